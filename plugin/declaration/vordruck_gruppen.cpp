/*
 * Sorts the values of a block into Vordruck elements, each keyed by sub-area, form position and
 * first index. For every run of values with the same field name, the field's meta data gives its
 * form, and a rename table may change that form's name or drop it. The resulting placement is
 * reused until the name changes, so values of one field share a single `FeldKennung`.
 */
#include "plugin/declaration/vordruck_gruppen.h"

#include <optional>
#include <stdexcept>

#include "util/text/cut.h"

namespace kalvo::zub2 {
namespace {

/// Where and how the values of one field are written.
struct Placement {
    std::string vordruckName{};
    std::size_t vordruckPosition = 0;
    std::shared_ptr<const FeldKennung> kennung{};  ///< Null for a transient field, which only opens its Vordruck.
};

const IMetaFeld& getMetaFeld(const ZUBIdentifier& field, const IMetaDatenartVZApp& meta) {
    const IMetaFeld* metaFeld = findMetaFeld(getFeldName(field), meta);
    if (metaFeld == nullptr) {
        throw std::runtime_error("Metainformationen für Feld \"" + field.getName() + "\" nicht gefunden");
    }
    return *metaFeld;
}

std::string getFormatKennzeichen(const IMetaFeld& metaFeld) {
    // The text is tested before the typed value is read. Only the first character of the mark
    // counts, and a field without one gets "C".
    const bool hasMark = !metaFeld.getWert(IMetaFeld::KEY_FormatKennzeichen).empty();
    return hasMark ? util::left(metaFeld.get(IMetaFeld::KEY_FormatKennzeichen), 1) : "C";
}

bool isTransient(const ZUBIdentifier& field, const IMetaFeld& metaFeld) {
    // A missing mark is an error and does not count as "not transient".
    if (metaFeld.getWert(IMetaFeld::KEY_TransientField).empty()) {
        throw std::runtime_error("Nutzdatenfeld-Kennzeichen für Feld \"" + field.getName() + "\" nicht gefunden");
    }
    return metaFeld.get(IMetaFeld::KEY_TransientField);
}

/// The form in which a path lies; one that the data kind does not list has the empty name and the first position.
Placement placeInForm(const std::string& path, const IMetaDatenartVZApp& meta) {
    // The form is the first step of the path: "/EUER/Feld" loses its first character and is cut at
    // the next slash, which leaves "EUER".
    const std::string formName = util::beforeFirst(util::dropLeft(path, 1), "/");
    const auto& forms = meta.get(IMetaDatenartVZApp::KEY_ContainerListe);
    for (std::size_t position = 0; position < forms.size(); ++position) {
        if (forms[position]->get(IMetaContainer::KEY_Name) == formName) {
            return {formName, position};
        }
    }
    return {};
}

/// Nothing for a field whose form is left out.
std::optional<Placement> place(const ZUBIdentifier& field, const IMetaDatenartVZApp& meta,
                               const VordruckNamen& vordruckNamen) {
    const IMetaFeld& metaFeld = getMetaFeld(field, meta);
    Placement placement = placeInForm(metaFeld.get(IMetaFeld::KEY_PfadName), meta);
    if (const auto renamed = vordruckNamen.find(placement.vordruckName); renamed != vordruckNamen.end()) {
        // An empty new name leaves the form out, which differs from a form that the table does not
        // list.
        if (renamed->second.empty()) {
            return std::nullopt;
        }
        placement.vordruckName = renamed->second;
    }
    if (!isTransient(field, metaFeld)) {
        placement.kennung =
            std::make_shared<const FeldKennung>(FeldKennung{getFeldName(field), getFormatKennzeichen(metaFeld)});
    }
    return placement;
}

}  // namespace

std::map<VordruckSchluessel, Vordruck> buildVordruckGruppen(const ZUBDaten& block, const IMetaDatenartVZApp& meta,
                                                            const VordruckNamen& vordruckNamen) {
    std::map<VordruckSchluessel, Vordruck> groups;
    // Points into the block's own identifiers. It detects a change of field, so lookups are saved
    // only while equal names follow each other.
    const std::string* placedName = nullptr;
    std::optional<Placement> placement;
    for (const auto& [field, value] : block.getFelder()) {
        const Indexes& indexes = field.getIndexes();
        // Tested before the form is placed, so a wrong number of indexes throws even for a field
        // whose form is left out.
        if (indexes.size() != 2) {
            throw std::runtime_error("IIdentifier indices Größe != 2!");
        }
        if (placedName == nullptr || *placedName != field.getName()) {
            placedName = &field.getName();
            placement = place(field, meta, vordruckNamen);
        }
        if (!placement) {
            continue;
        }
        // The first index selects the Vordruck and the second goes into the Feld. In sub-area 3, a
        // field of the form at position 1 with indexes 2 and 5 lands in group {3, 1, 2} with index
        // 5.
        const auto [group, isNew] = groups.try_emplace({field.getNumber(), placement->vordruckPosition, indexes[0]});
        if (isNew) {
            group->second.name = placement->vordruckName;
        }
        // The group exists by now, so a form that holds only transient fields still yields a
        // Vordruck, with no Feld inside.
        if (placement->kennung) {
            group->second.felder.push_back({placement->kennung, indexes[1], value});
        }
    }
    return groups;
}

}  // namespace kalvo::zub2
