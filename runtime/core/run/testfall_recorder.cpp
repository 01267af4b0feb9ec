/*
 * Renders a finished validation run as one line of markup and hands it to the debug log. Control
 * goes from write() through writeTestfall to testfallDocument, which strings together small
 * element builders that rest on tag or attributeText. Fields get in by name only, through
 * feldNameText. The whole text is built before the logger sees it, so a failure on the way leaves
 * a short note and not half a document.
 */
#include "runtime/core/run/testfall_recorder.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "runtime/core/api/validierungs_modus.h"
#include "runtime/core/formats/datums_text.h"
#include "runtime/core/text/strings.h"

namespace durvanrules_39_0 {
namespace {

using Attributes = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// The value goes in as it stands. Text that may hold quotes or markup has to pass through
// xmlEscape first, as the finding text does.
std::string attributeText(std::string_view name, std::string_view value) {
    return std::string(" ").append(name).append("=\"").append(value).append("\"");
}

// With the default end the element is complete. With ">" it stays open and the caller must close
// it, as testfallDocument does with its last piece. The attributes are views, so the strings
// behind them need to live only until the calling expression ends.
std::string tag(std::string_view name, Attributes attributes, std::string_view end = "/>") {
    std::string text = std::string("<").append(name);
    for (const auto& [attribute, value] : attributes) {
        text += attributeText(attribute, value);
    }
    return text.append(end);
}

std::string_view nameOf(Pruefungsart art) {
    switch (art) {
        case Pruefungsart::NurFormalOhnePflichtFeldPruefung:
            return "nurFormalOhnePflichtFeldPruefung";
        case Pruefungsart::GesamtPruefungMitAbbruchBeiFormalenFehlern:
            return "gesamtPruefungMitAbbruchBeiFormalenFehlern";
        case Pruefungsart::GesamtPruefung:
            return "gesamtPruefung";
    }
    // Reached with a value that none of the cases names; the attribute is then written empty.
    return {};
}

std::string_view nameOf(Regelart art) {
    switch (art) {
        case Regelart::Fehler:
            return "FEHLER";
        case Regelart::Hinweis:
            return "HINWEIS";
        case Regelart::Alle:
            return "ALLE";
    }
    return {};
}

std::string fieldElement(const IIdentifier& field) {
    return tag("Feld", {{"name", feldNameText(field)}});
}

std::string displayOptionsElement(const DarstellungsInformation& darstellung, ILogger& logger) {
    if (darstellung.isLeer()) {
        return {};
    }
    std::string text = "<DarstellungsInfo";
    for (const auto& [option, value] : darstellung.getWerte()) {
        const auto& [key, field] = option;
        if (!field.empty()) {
            // An option bound to one field draws a warning but is still written, by its key alone,
            // so the field does not show in the document.
            logger.warn("Die DarstellungsInformation '" + key + "' wurde fuer das Feld '" + field +
                        "' definiert. Es wird nicht erwartet, dass eine Darstellungsinformation fuer nur ein Feld "
                        "definiert ist.");
        }
        text += attributeText(key, value);
    }
    return text + " />";
}

std::string modeElement(const ValidierungsModus& modus) {
    return tag("Modus", {{"pruefungsart", nameOf(modus.pruefungsart)},
                         {"regelart", nameOf(modus.regelart)},
                         {"aktuellesDatumFuerTest", formatiereDatum(modus.aktuellesDatumFuerTest, "dd.MM.yyyy")}});
}

std::string dataElement(const IDaten& daten) {
    std::string text = "<Daten>";
    // The iterator stands on an entry from the start: getIdentifier() reads the current one and
    // next() only moves on.
    for (const auto entries = daten.createIterator(); entries->hasNext(); entries->next()) {
        text += fieldElement(entries->getIdentifier());
    }
    return text + "</Daten>";
}

std::string findingsElement(const ErgebnisWrapper& wrapper) {
    std::string text = "<Ergebnis>";
    for (const ErgebnisEintrag& finding : wrapper.getEintraege()) {
        // Both two-way choices have a fallback: a kind other than Fehler is written as "Hinweis",
        // and an art other than WertFehler as "AUSLASSUNGS_FEHLER".
        text +=
            tag("Fehler", {{"name", feldNameText(finding.feld)},
                           {"meldungsart", finding.kind == ErgebnisEintrag::Kind::Fehler ? "Fehler" : "Hinweis"},
                           {"id", finding.id},
                           {"regel", finding.regelName},
                           {"kategory", finding.art == FehlerArt::WertFehler ? "WERT_FEHLER" : "AUSLASSUNGS_FEHLER"},
                           {"fehlerText", xmlEscape(finding.text)}});
    }
    return text + "</Ergebnis>";
}

void writeTestfall(const TestfallRecorder& run) {
    try {
        // Asked first, because building the document walks through all entries and findings.
        if (run.logger.isDebugEnabled()) {
            run.logger.debug(testfallHeader(run.meta) + testfallDocument(run));
        }
    } catch (...) {
        // The header is built anew here and may throw again; write() catches that.
        run.logger.debug(testfallHeader(run.meta) + "Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: ");
    }
}

}  // namespace

// An exception that left this noexcept method would end the process through std::terminate, hence
// the outer catch.
void TestfallRecorder::write() const noexcept {
    try {
        writeTestfall(*this);
    } catch (...) {
        // Not even the note could be logged. That must not change the outcome of the run.
    }
}

std::string testfallHeader(const IMetaDataValidierung& meta) {
    return "Validierungsergebnis (" + meta.getAnwendung() + "_" + meta.getDatenart() + "_" + getVersionOderVZ(meta) +
           " " + meta.getVersion() + "): ";
}

std::string testfallDocument(const TestfallRecorder& run) {
    const std::string_view method = run.vollpruefung ? "checkAll" : "check";
    std::string text =
        tag("Testfall", {{"aktiv", "ja"}, {"nr", "0"}, {"beschreibung", ""}, {"methodName", method}}, ">");
    // Only a partial check has changed fields to name. They come in the order of
    // sortedIdentifiers, not in that of the set.
    if (!run.vollpruefung) {
        for (const IIdentifier* field : sortedIdentifiers(run.geaenderteFelder)) {
            text += fieldElement(*field);
        }
    }
    for (const auto& [name, condition] : run.applikationsBedingungen) {
        text += tag("ApplBed", {{"appl", name}});
    }
    text += displayOptionsElement(run.modus.darstellung, run.logger);
    return text + modeElement(run.modus) + dataElement(run.daten) + findingsElement(run.wrapper) + "</Testfall>";
}

std::string feldNameText(const IIdentifier& field) {
    std::vector<std::string> segments = split(field.getName(), '/');
    // The leading "/" of a name makes the first part empty. The erase is valid even for an empty
    // name, since split returns at least one part.
    segments.erase(segments.begin());
    std::vector<std::string> indexes;
    for (const Index index : field.getIndexes()) {
        indexes.push_back(std::to_string(index));
    }
    // Two indexes are the form instance and the row: the groups between them have none.
    if (indexes.size() == 2 && segments.size() > 2) {
        // For "/A/B/C" with the indexes 1 and 3, one empty text (3 - 2) goes in after the first
        // index, which gives A[1], B[] and C[3].
        indexes.insert(indexes.begin() + 1, segments.size() - 2, "");
    }
    // Both lists grow to the longer length, so that the loop below can read them in step. What is
    // missing shows as an empty name or empty brackets.
    segments.resize(std::max(segments.size(), indexes.size()));
    indexes.resize(segments.size());

    std::string text = "/[";
    text.append(field.getNumber() == noLevel ? "" : std::to_string(field.getNumber())).append("]");
    for (std::size_t k = 0; k < segments.size(); ++k) {
        text.append("/").append(segments[k]).append("[").append(indexes[k]).append("]");
    }
    return text;
}

// Text that is already escaped is escaped again: "&lt;" becomes "&amp;lt;".
std::string xmlEscape(std::string_view text) {
    // The ampersand comes first, so that those of the other entities stay as they are.
    constexpr std::pair<std::string_view, std::string_view> entities[] = {
        {"&", "&amp;"}, {"\"", "&quot;"}, {"'", "&apos;"}, {"<", "&lt;"}, {">", "&gt;"}};
    std::string escaped(text);
    for (const auto& [character, entity] : entities) {
        escaped = replaceAll(escaped, character, entity);
    }
    return escaped;
}

}  // namespace durvanrules_39_0
