/*
 * Checks single header texts of a declaration for being filled, for allowed values, for length and
 * for allowed characters. Each step reads its text through the getter in HeaderText, returns
 * Success if the rule holds, and otherwise logs the name of the text and adds one finding. The
 * steps do not change the declaration and do not depend on each other's order.
 */
#include "plugin/steps/text_checks.h"

#include <algorithm>
#include <stdexcept>

#include "comp/kalvozub2/logging/host_logger.h"
#include "util/text/characters.h"
#include "util/text/cut.h"
#include "util/text/edit.h"
#include "util/text/trim.h"
#include "util/text/utf8.h"

namespace kalvo::zub2 {
namespace {

// The outcome of a comparison together with the German words for its relation, so that the log
// line always matches the test made.
struct Comparison {
    bool holds;
    std::string_view words;
};

Comparison compare(std::size_t count, Relation relation, std::size_t bound) {
    switch (relation) {
        case Relation::Less:
            return {count < bound, "kleiner als"};
        case Relation::LessOrEqual:
            return {count <= bound, "kleiner als oder gleich"};
        case Relation::Equal:
            return {count == bound, "gleich"};
        case Relation::GreaterOrEqual:
            return {count >= bound, "groesser als oder gleich"};
        case Relation::Greater:
            return {count > bound, "groesser als"};
        case Relation::NotEqual:
            return {count != bound, "ungleich"};
    }
    // Reached only by a value outside the six enumerators, such as one cast from the number 6. A
    // new enumerator needs its own case above or it ends here.
    throw std::runtime_error("Ungueltige Relation");
}

}  // namespace

HostResultCode CheckNotEmpty::process(iface::IVorgangParameter& /*parameters*/, ZUBErklDaten& declaration,
                                      const ProcessingContext& context, ZubResultCollection& results) {
    if (!util::trimView(text_.of(declaration)).empty()) {
        return HostResultCode::Success;
    }
    logError('"', text_.name, "\" ist leer");
    return reportError(errorNumber_, declaration, context, results);
}

// The list is split once, at construction, into strings of its own, so the text passed in need not
// outlive the call.
CheckErklContent::CheckErklContent(HeaderText text, std::string_view allowedValues, int errorNumber)
    : text_(text), allowedValues_(util::split(allowedValues, ",:;")), errorNumber_(errorNumber) {}

HostResultCode CheckErklContent::process(iface::IVorgangParameter& /*parameters*/, ZUBErklDaten& declaration,
                                         const ProcessingContext& context, ZubResultCollection& results) {
    // The match is exact after trimming the declaration's text, so upper and lower case differ. A
    // value listed twice does no harm.
    if (std::ranges::count(allowedValues_, util::trimView(text_.of(declaration))) > 0) {
        return HostResultCode::Success;
    }
    logError('"', text_.name, "\" ist nicht ", util::joinAlternatives(allowedValues_));
    return reportError(errorNumber_, declaration, context, results);
}

HostResultCode CheckSize::process(iface::IVorgangParameter& /*parameters*/, ZUBErklDaten& declaration,
                                  const ProcessingContext& context, ZubResultCollection& results) {
    // Counts characters, not bytes, and does not trim, so blanks count. With LessOrEqual and a
    // bound of 10, a text of 10 characters passes and one of 11 is reported.
    const Comparison comparison = compare(util::characterCount(text_.of(declaration)), relation_, bound_);
    if (comparison.holds) {
        return HostResultCode::Success;
    }
    logError("Die Laenge von \"", text_.name, "\" ist nicht ", comparison.words, bound_);
    return reportError(errorNumber_, declaration, context, results);
}

HostResultCode CheckSteuerungszeichen::process(iface::IVorgangParameter& /*parameters*/, ZUBErklDaten& declaration,
                                               const ProcessingContext& /*context*/, ZubResultCollection& results) {
    if (util::findNotAllowedCharacter(text_.of(declaration), allowControlCharacters_) == util::noPosition) {
        return HostResultCode::Success;
    }
    logError('"', text_.name, "\" enthaelt ungueltige Zeichen");
    // Built by hand because this finding carries a rule name and a textual id instead of the error
    // number that reportError needs. Designated initialisers must keep the order in which the
    // members are declared.
    results.addFehler({
        .nutzdatenticket = declaration.getNutzdatenTicket(),
        .feldidentifikator = "name",
        .regelName = formalCheckRuleName,
        .fachlicheId = "ZeichenNichtImZeichensatz",
        .text = joinParts("Das Feld '$", text_.name, "$' enthält ein oder mehrere ungültige Zeichen."),
    });
    return HostResultCode::ErrorsFound;
}

}  // namespace kalvo::zub2
