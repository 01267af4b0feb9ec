/*
 * Builds the messages of the formal check and reports them. A message starts as a looked-up text,
 * gets its placeholders filled, then the field's path, and goes to the sink through the first
 * `reportFormal`, where the other two end up. That one also chooses the verdict.
 */
#include "runtime/core/formats/formal_error.h"

#include "runtime/core/api/daten.h"
#include "runtime/core/api/ergebnis.h"
#include "runtime/core/text/strings.h"
#include "runtime/fieldtypes/error_lookup.h"

namespace durvanrules_39_0 {

std::string formalErrorText(FormalText nummer, bool quelldatenart, std::initializer_list<Placeholder> placeholders) {
    std::string text(fehlerLookup(quelldatenart).getFormalerFehlerText(nummer));
    // Each step searches the result of the one before, so a value that contains a later
    // placeholder's name has it filled too.
    for (const Placeholder& placeholder : placeholders) {
        if (text.find(placeholder.name) != std::string::npos) {
            text = replaceAll(text, placeholder.name, placeholder.value);
        }
    }
    return text;
}

std::string_view predefinedErrorText(std::string_view key, FehlerId fehlerId, bool quelldatenart) {
    return fehlerLookup(quelldatenart).getFehlerText(key, fehlerId);
}

std::string pathText(const PruefInformation& info) {
    return info.daten.getPfadText(&info.identifier);
}

std::string replaceFieldName(std::string_view text, const PruefInformation& info) {
    return replaceAll(text, "<fieldName>", pathText(info));
}

std::string replaceFieldAndValue(std::string_view text, const PruefInformation& info) {
    // The dollar signs around the value disappear, while those around the path are put back.
    return replaceAll(replaceAll(text, "$Feld.Wert$", info.wert), "$Feld$", "$" + pathText(info) + "$");
}

PruefErgebnis reportFormal(IErgebnis& ergebnis, std::string_view key, const IIdentifier& feld, const std::string& text,
                           bool nurPruefen) {
    if (!nurPruefen) {
        ergebnis.addFehler(std::string(IFormaleFehlerConstants::formalePruefung), std::string(key), feld, text,
                           FehlerArt::WertFehler, {&feld}, {}, {});
    }
    // The key alone decides the verdict, so a test ID number stays distinguishable from other
    // formal errors even when nothing is reported.
    return key == IFeldtypVordefiniertFehlerIds::testIDNummer ? PruefErgebnis::TestIdNummer
                                                              : PruefErgebnis::FormalerFehler;
}

PruefErgebnis reportFormal(std::string_view key, std::string_view text, const PruefInformation& info) {
    return reportFormal(info.ergebnis, key, info.identifier, replaceFieldName(text, info), info.nurPruefen);
}

PruefErgebnis reportFormal(std::string_view key, FormalText nummer, const PruefInformation& info,
                           std::initializer_list<Placeholder> placeholders) {
    // The given placeholders are filled first and "<fieldName>" afterwards, in the overload called
    // here.
    return reportFormal(key, formalErrorText(nummer, info.quelldatenart, placeholders), info);
}

}  // namespace durvanrules_39_0
