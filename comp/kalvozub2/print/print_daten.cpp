/*
 * Answers the print engine's questions about one data block by joining two sources: the block for
 * values and paths, and the rule set's meta data for the properties of a field. Property queries
 * go through `findField`, which also decides whether a gap is logged; Kennzahl and Sachbereich
 * take the further step through `getSbKz`. The constructor orders the block's repetitions and
 * keeps the resulting index values, which `getSbKz` needs later. Path queries look for the first
 * instance of a field.
 */
#include "comp/kalvozub2/print/print_daten.h"

#include <algorithm>

#include "comp/kalvozub2/logging/host_logger.h"
#include "comp/kalvozub2/model/zub_daten_iterator.h"

namespace kalvo::zub2 {

// Members are initialised in the order of their declaration, so `meta_` must stay declared before
// `indexValues_`, which is computed from it. The ordering step needs the modifiable `block`, since
// `block_` is a reference to const.
PrintDaten::PrintDaten(ZUBDaten& block, unsigned index, unsigned count, const durvanrules_39_0::IZVValidator* validator,
                       const iface::IVorgangParameter& parameters, std::string fileName,
                       const iface::IDefdaten& defdaten)
    : block_(block),
      index_(index),
      count_(count),
      meta_(validator != nullptr ? validator->getMetaDatenartVZApp() : nullptr),
      parameters_(parameters),
      defdaten_(defdaten),
      fileName_(std::move(fileName)),
      indexValues_(meta_ != nullptr ? orderRepetitions(block, *meta_) : IndexValues{}) {}

std::string PrintDaten::getWert(const Identifier& field) const {
    // The pointer form of the cast yields null for an identifier of another type instead of
    // throwing.
    return block_.getWert(dynamic_cast<const ZUBIdentifier*>(&field));
}

std::unique_ptr<iface::IPrintDatenIterator> PrintDaten::createIterator() const {
    return block_.createPrintIterator();
}

std::string PrintDaten::getPfadText(const Identifier& field) const {
    return block_.getPfadText(dynamic_cast<const ZUBIdentifier*>(&field));
}

std::string PrintDaten::getKennzahl(const Identifier& field) const {
    // Here a gap in the meta data is logged for internal fields too, whereas `getSachbereich`
    // passes over them silently.
    return getSbKz(field, Report::AllFields).second;
}

std::string PrintDaten::getSachbereich(const Identifier& field) const {
    return getSbKz(field, Report::OrdinaryFields).first;
}

std::string PrintDaten::getFeldtyp(const Identifier& field) const {
    const auto* meta = findField(getName(field));
    return meta != nullptr ? meta->get(IMetaFeld::KEY_Feldtyp) : "";
}

std::string PrintDaten::getSonderdruck(const Identifier& field) const {
    const auto* meta = findField(getName(field));
    return meta != nullptr ? meta->get(IMetaFeld::KEY_Sonderdruck) : "";
}

std::string PrintDaten::getFormat(const Identifier& field) const {
    const auto* meta = findField(getName(field));
    // `find` answers null for a missing entry, so a field without a format gets an empty text;
    // `get` would throw.
    const auto* format = meta != nullptr ? meta->find(IMetaFeld::KEY_Format) : nullptr;
    return format != nullptr ? *format : "";
}

int PrintDaten::getNachkommastellen(const Identifier& field) const {
    const auto* meta = findField(getName(field));
    if (meta == nullptr) {
        return 0;
    }
    const int* decimals = meta->find(IMetaFeld::KEY_Nachkommastellen);
    // -1 tells a field whose meta data give no decimals from one without meta data, which gets 0.
    return decimals != nullptr ? *decimals : -1;
}

bool PrintDaten::isErsteSeiteFeld(const Identifier& field) const {
    const auto* meta = findField(getName(field));
    return meta != nullptr && meta->get(IMetaFeld::KEY_ErsteSeiteFeld);
}

std::string PrintDaten::getOberflaechenwert(const std::string& fieldName, const std::string& value) const {
    const auto* meta = findField(fieldName);
    if (meta == nullptr) {
        return value;
    }
    const auto* values = meta->find(IMetaFeld::KEY_EnumerationWerte);
    const auto* texts = meta->find(IMetaFeld::KEY_EnumerationOberflaechenwerte);
    if (values == nullptr || texts == nullptr) {
        logError("Oberflaechenwerte konnte nicht bestimmt werden, Feldname: ", fieldName);
        return {};
    }
    // The lists are read in parallel, so equal lengths are what keeps the index below in range.
    if (values->size() != texts->size()) {
        logWarning("Oberflaechenwerte sind inkonsistent für Feld ", fieldName);
        return value;
    }
    // With the values 1 and 2 and the texts Ja and Nein, 2 is found at position 1 and gives Nein.
    // A value that is not listed, such as 3, comes back unchanged.
    const auto found = std::ranges::find(*values, value);
    return found == values->end() ? value : (*texts)[static_cast<std::size_t>(found - values->begin())];
}

bool PrintDaten::hasUniqueNames() const {
    return meta_ != nullptr && meta_->get(IMetaDatenartVZApp::KEY_Feldnamen_Eindeutig);
}

bool PrintDaten::createIteratorAt(const std::string& path,
                                  std::shared_ptr<iface::IPrintDatenIterator>& iterator) const {
    const FieldMap& fields = block_.getFelder();
    const auto found = fields.find(firstInstanceOf(path));
    if (found == fields.end()) {
        return false;
    }
    // The iterator starts at the field found and runs to the end of the block's fields, not just
    // to the end of this path. When nothing is found, the caller's iterator stays untouched.
    iterator = std::make_unique<ZUBDatenIterator>(found, fields.end());
    return true;
}

bool PrintDaten::hasField(const std::string& path) const {
    return block_.containsWert(firstInstanceOf(path));
}

bool PrintDaten::getPfadName(const std::string& fieldName, std::string& path) const {
    if (!hasUniqueNames()) {
        return false;
    }
    try {
        path = getMetaFeldPfadName(fieldName, *meta_);
        return true;
    } catch (const std::runtime_error&) {
        // A name that cannot be resolved is an ordinary answer here. Exceptions of other kinds
        // still reach the caller.
        return false;
    }
}

const IMetaFeld* PrintDaten::findField(const std::string& name, Report report) const {
    const auto* field = meta_ != nullptr ? findMetaFeld(name, *meta_) : nullptr;
    // Position 0 holds the slash, so "/_x" is internal and "/x" is not. The length test protects
    // the access to the second character.
    const bool isInternal = name.size() > 1 && name[1] == '_';
    if (field == nullptr && (report == Report::AllFields || !isInternal)) {
        logWarning("Meta-Informationen zum Feld ", name, " nicht gefunden");
    }
    return field;
}

durvanrules_39_0::SbKz PrintDaten::getSbKz(const Identifier& field, Report report) const {
    // Suppression skips the lookup altogether, so Kennzahl and Sachbereich are both empty and
    // nothing is logged.
    const auto* meta = suppressKennzahl_ ? nullptr : findField(getName(field), report);
    if (meta == nullptr) {
        return {};
    }
    // Stays empty for a field without an entry. Otherwise it is a view into `indexValues_`, which
    // outlives the call.
    std::string_view indexValue;
    if (!indexValues_.empty()) {
        const auto found = indexValues_.find({field.getName(), field.getIndexes(), field.getNumber()});
        if (found != indexValues_.end()) {
            indexValue = found->second;
        }
    }
    return meta->getSbKz(field.getIndexes(), indexValue);
}

ZUBIdentifier PrintDaten::firstInstanceOf(const std::string& path) const {
    // One index of 1 is needed for each level of the path: "/A/B/C" has three slashes and gets
    // three. With unique names the number is fixed at two, whatever the path looks like.
    const auto levels = hasUniqueNames() ? 2 : std::ranges::count(path, '/');
    return {path, Indexes(static_cast<std::size_t>(levels), 1)};
}

}  // namespace kalvo::zub2
