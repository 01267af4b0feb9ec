/*
 * Bundles the header checks into one block step. The constructor fills a composite of declaration
 * steps once; process then casts the block and hands it over, leaving the order, the merging of
 * codes and the stopping to the composite.
 */
#include "plugin/steps/check_vorsatz.h"

#include "plugin/steps/rueckuebermittlung_checks.h"
#include "plugin/steps/text_checks.h"
#include "sdk/plugin/error_numbers.h"

namespace kalvo::zub2 {

CheckVorsatz::CheckVorsatz() {
    namespace errors = iface::errors;
    // Each constant pairs a name with the getter that reads its text, so several checks of one
    // text share the same source.
    constexpr HeaderText version{"VersionsnummerDatensatz", &ZUBErklDaten::getErklaerungVersion};
    constexpr HeaderText copyright{"Copyright", &ZUBErklDaten::getCopyright};
    constexpr HeaderText address{"AdresseRueckuebermittlung", &ZUBErklDaten::getAdresseRueckuebermittlung};
    constexpr bool allowControlCharacters = false;

    // The order of adding is the order of running: if one of these steps refuses, those added
    // after it do not run.
    steps_.add<CheckNotEmpty>(version, errors::versionMissing);
    steps_.add<CheckErklContent>(version, "2", errors::versionInvalid);
    steps_.add<CheckNotEmpty>(copyright, errors::copyrightMissing);
    // The relation states what is allowed: a length of 50 passes, 51 is too long.
    steps_.add<CheckSize>(copyright, Relation::LessOrEqual, 50U, errors::copyrightTooLong);
    steps_.add<CheckSteuerungszeichen>(copyright, allowControlCharacters);
    steps_.add<CheckRueckuebermittlung>();
    steps_.add<CheckSchluesselRueckuebermittlung>();
    steps_.add<CheckSteuerungszeichen>(address, allowControlCharacters);
}

HostResultCode CheckVorsatz::process(iface::IVorgangParameter& parameters, ZUBDaten& block,
                                     const ProcessingContext& context, ZubResultCollection& results) {
    auto* declaration = dynamic_cast<ZUBErklDaten*>(&block);
    if (declaration == nullptr) {
        return HostResultCode::InternalFailure;
    }
    return steps_.process(parameters, *declaration, context, results);
}

}  // namespace kalvo::zub2
