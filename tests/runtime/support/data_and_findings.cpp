/*
 * Turns short test entries into input data, and identifiers and findings into one-line texts that
 * expectations can compare.
 */
#include "tests/runtime/support/data_and_findings.h"

#include "runtime/core/text/paths.h"
#include "runtime/core/text/strings.h"

namespace durvanrules_39_0::test {

DatenImpl makeDaten(const IMetaDataValidierung& meta, const std::vector<Entry>& entries) {
    DatenImpl daten;
    for (const Entry& entry : entries) {
        // A name known to the metadata is replaced by its full path; any other goes in as given,
        // which lets tests use containers and unknown names.
        const FieldRecord* field = meta.findField(entry.name);
        daten.addWert(RtExternalIdentifier(field != nullptr ? field->path : entry.name, entry.indexes, entry.number),
                      entry.value);
    }
    return daten;
}

std::string describe(const std::string& name, const Indexes& indexes, Index number) {
    std::vector<std::string> levels;
    for (const Index index : indexes) {
        levels.push_back(std::to_string(index));
    }
    const std::string text = std::string(lastSegment(name)) + '[' + join(levels, ",") + ']';
    // noLevel drops the number, whereas 0 is still shown, as in Z[0,0,0]@0.
    return number != noLevel ? text + '@' + std::to_string(number) : text;
}

std::vector<std::string> describe(const ErgebnisFacade& findings) {
    std::vector<std::string> lines;
    for (const ErgebnisFacade::Finding& finding : findings.getErgebnisse()) {
        const RtInternalIdentifier& feld = finding.feld;
        // Only hints are marked; a finding of another kind starts with its id.
        lines.push_back((finding.kind == ErgebnisFacade::Kind::Hinweis ? "hint " : "") + finding.id + ' ' +
                        describe(feld.getPath(), feld.getIndexes(), feld.getNumber()));
    }
    return lines;
}

}  // namespace durvanrules_39_0::test
