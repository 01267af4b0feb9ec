/*
 * Runs the rule set on a set of data and answers questions about the data kind. Both checkAll and
 * check pack their arguments into one Check and hand it to run(), which decides by the log level
 * whether the run is recorded. From there validateAndLogFailure() wraps validate(), which builds
 * the rule tree and starts the full or the partial validation. Results go to the caller's
 * IErgebnis, while exceptions are logged and passed on. The getters need no validation and hold no
 * state in the validator.
 */
#include "rules/frame/validator.h"

#include <exception>
#include <map>
#include <stdexcept>
#include <string_view>

#include "rules/frame/rule_set.h"
#include "rules/frame/tables/data_kind.h"
#include "rules/frame/tables/meta_object.h"
#include "runtime/core/run/ergebnis_wrapper.h"
#include "runtime/core/run/testfall_recorder.h"
#include "runtime/core/run/validation_command.h"

namespace kalvo_77_2017 {
namespace {

using namespace durvanrules_39_0;

/// One call of `checkAll` or `check`.
struct Check {
    // The members are references, so a Check must not outlive the call that made it.
    const IDaten& daten;
    const IdentifierSet& geaenderteFelder;
    const ApplikationsBedingungen& applikationsBedingungen;
    const ValidierungsModus& modus;
    ILogger& logger;
    // Chooses between full and partial validation, and also the operation named in the error log.
    bool isFull;
    // Neither caller supplies this member, so its default applies; making the first Check
    // therefore builds the meta data if nothing has done so before.
    const IMetaDataValidierung& meta = Meta_kalvo_77_2017::getInstance().getMetaDataValidierung();
};

void validate(const Check& check, IErgebnis& ergebnis) {
    // Declared before the command that receives it, so that it is destroyed after the command.
    const R_kalvo_77_2017 root(check.meta);
    ValidationCommand command(root, check.modus, check.meta, check.logger);
    if (check.isFull) {
        command.validate(check.daten, check.applikationsBedingungen, ergebnis);
    } else {
        command.teilValidierung(check.daten, check.geaenderteFelder, check.applikationsBedingungen, ergebnis);
    }
}

void validateAndLogFailure(const Check& check, IErgebnis& ergebnis) {
    const std::string operation = check.isFull ? "checkAll()" : "check()";
    try {
        validate(check, ergebnis);
    } catch (const std::exception& error) {
        if (check.logger.isErrorEnabled()) {
            check.logger.error("Unerwarteter Fehler in Validator_kalvo_77_2017::" + operation + ": " + error.what());
        }
        // A bare throw passes on the original exception with its own type, so logging does not
        // change what the caller can catch.
        throw;
    } catch (...) {
        // Catches what does not derive from std::exception and so has no what() to log.
        if (check.logger.isErrorEnabled()) {
            check.logger.error("Unbekannte exception in Validator_kalvo_77_2017::" + operation + ".");
        }
        throw;
    }
}

void run(const Check& check, IErgebnis& ergebnis) {
    if (!check.logger.isDebugEnabled()) {
        validateAndLogFailure(check, ergebnis);
        return;
    }
    // The validation must write to the wrapper rather than to ergebnis, because the recorder is
    // given the wrapper to read the run from.
    ErgebnisWrapper wrapper(ergebnis);
    const TestfallRecorder recorder{
        wrapper,    check.daten, check.geaenderteFelder, check.applikationsBedingungen, check.modus, check.logger,
        check.meta, check.isFull};
    try {
        validateAndLogFailure(check, wrapper);
    } catch (...) {
        // Written before the exception goes on, so that a failed run is recorded as well.
        recorder.write();
        throw;
    }
    recorder.write();
}

}  // namespace

void ZVValidator_kalvo_77_2017::checkAll(const IDaten& daten, const ApplikationsBedingungen& applikationsBedingungen,
                                         IErgebnis& ergebnis, const ValidierungsModus& modus, ILogger& logger) const {
    // A full validation has no changed fields; the empty temporary set lives until run() has
    // returned, which is as long as the Check needs it.
    run({daten, IdentifierSet(), applikationsBedingungen, modus, logger, /*isFull=*/true}, ergebnis);
}

void ZVValidator_kalvo_77_2017::check(const IDaten& daten, const IdentifierSet& geaenderteFelder,
                                      const ApplikationsBedingungen& applikationsBedingungen, IErgebnis& ergebnis,
                                      const ValidierungsModus& modus, ILogger& logger) const {
    run({daten, geaenderteFelder, applikationsBedingungen, modus, logger, /*isFull=*/false}, ergebnis);
}

const IMetaDatenartVZApp* ZVValidator_kalvo_77_2017::getMetaDatenartVZApp() const {
    // Points to the one instance of the process, so the caller must not delete it.
    return &Meta_kalvo_77_2017::getInstance();
}

boost::any ZVValidator_kalvo_77_2017::getWert(const std::string& key) const {
    return getMetaWert(key);
}

boost::any getMetaWert(const std::string& key) {
    using tables::dataKind;
    // Built on the first call and only read afterwards. The texts are stored as std::string, and a
    // boost::any gives its value back only as the exact type stored: "VZ" must be read as a
    // std::string, not as a number. An empty appVersion becomes an empty any, so a caller has to
    // test for that before casting.
    static const std::map<std::string_view, boost::any> properties{
        {"Datenart", std::string(dataKind.datenart)},
        {"LangName", std::string(dataKind.langName)},
        {"AppVersion", dataKind.appVersion.empty() ? boost::any() : std::string(dataKind.appVersion)},
        {"Version", std::string(dataKind.version)},
        {"Anwendung", std::string(dataKind.anwendung)},
        {"BranchUrsprung", std::string(dataKind.branchUrsprung)},
        {"ZVVersion", std::string(dataKind.zvVersion)},
        {"Dezimaltrenner", dataKind.dezimaltrenner},
        {"VZbasiert", dataKind.vzBasiert},
        {"MaxAnzahlUSB", dataKind.maxAnzahlUsb},
        {"ZVServletname", std::string(dataKind.zvServletname)},
        {"ZVHostname", std::string(dataKind.zvHostname)},
        {"Feldnamen_Eindeutig", dataKind.feldnamenEindeutig},
        {"MitOberflaeche", dataKind.mitOberflaeche},
        {"Teilgenerierung", dataKind.teilgenerierung},
        {"Jahressteuer", dataKind.jahressteuer},
        {"VZ", std::to_string(dataKind.vz)},
    };
    // The key must match exactly, including its case: "VZ" is found, "vz" ends in the exception
    // below.
    const auto property = properties.find(key);
    if (property == properties.end()) {
        throw std::runtime_error("Der Schlüssel wird nicht unterstützt!");
    }
    return property->second;
}

}  // namespace kalvo_77_2017
