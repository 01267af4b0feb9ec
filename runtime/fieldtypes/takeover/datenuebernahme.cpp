/*
 * Maps each entry of the given data onto the field of the same name, or records it as not
 * transferable. Both public functions check the number of parameters and the nulls before they
 * unpack anything, then share one loop that sorts the entries. Accepted entries end up in the
 * returned mappings, rejected ones in the map that the caller passes as the last parameter.
 */
#include "runtime/fieldtypes/takeover/datenuebernahme.h"

#include <algorithm>

#include "runtime/core/api/daten.h"
#include "runtime/fieldtypes/defdaten_steuernummer.h"
#include "runtime/fieldtypes/takeover/meta_zuordnung.h"
#include "runtime/fieldtypes/takeover/parameters.h"

namespace durvanrules_39_0 {
namespace {

constexpr std::string_view valueMapName = "std::map<PIIdentifier, std::string>*";

// The numbers of indexes must match too, because ranges of different length are never equal: with
// the limits {1, 3}, {1, 3} passes, while {1, 4}, {1, 0} and {1} fail. A field without sub-areas
// demands an identifier without one.
bool isWithinLimits(const IIdentifier& identifier, const FieldRecord& field) {
    const auto within = [](Index index, Index max) { return index >= 1 && index <= max; };
    const Index number = identifier.getNumber();
    return std::ranges::equal(identifier.getIndexes(), field.maxIndices, within) &&
           (field.maxUsb == noLevel ? number == noLevel : within(number, field.maxUsb));
}

bool istNichtUebernehmbar(const IIdentifier& identifier, const std::string& value, const IMetaDatenartVZApp& datenart,
                          const IDefdatenSteuernummer* defdaten) {
    const FieldRecord* field = datenart.getMetaDataValidierung().findField(identifier.getName());
    // The null test must come first, since the other two conditions dereference the field.
    return field == nullptr || !field->metaFeld->accepts(value, defdaten) || !isWithinLimits(identifier, *field);
}

boost::any uebernehmeDaten(const IDaten& daten, const IMetaDatenartVZApp& datenart, ValueMap& nichtUebernehmbar,
                           const IDefdatenSteuernummer* defdaten) {
    OwnedZuordnungen zuordnungen;
    for (const auto entry = daten.createIterator(); entry->hasNext(); entry->next()) {
        const IIdentifier* identifier = &entry->getIdentifier();
        const std::string& value = entry->getWert();
        if (istNichtUebernehmbar(*identifier, value, datenart, defdaten)) {
            // The key is the address of the entry's identifier and not a copy, so it depends on
            // the lifetime of that identifier.
            nichtUebernehmbar.try_emplace(identifier, value);
        } else {
            const IMetaZuordnung::Quelleinheit field{identifier};
            const IMetaZuordnung::Zieleinheit target{{field, value}};
            // Each entry gets a list of its own with one mapping, whose source and target are the
            // same identifier; the user has nothing to decide, and the group is 1.
            zuordnungen.emplace_back().push_back(std::make_unique<MetaZuordnung>(field, target, false, 1));
        }
    }
    return handOver(std::move(zuordnungen));
}

/// Only the definition data may be null.
void requireNoneNull(const MetaParams& params) {
    // Tests each parameter for the two types that must not be null; a null IDefdatenSteuernummer
    // passes.
    for (const boost::any& parameter : params) {
        require(!isNull<IDaten>(parameter) && !isNull<ValueMap>(parameter), mustNotBeNull);
    }
}

}  // namespace

boost::any einfuelldatenAusVorjahr(const IMetaDatenartVZApp& datenart, const MetaParams& params) {
    require(params.size() == 4, parameterCountMustBe("4 sein"));
    requireNoneNull(params);
    const IDaten& daten = *pointerAt<IDaten>(params, 0, "IDaten*");
    // This map is read from the parameters but has no influence on the mappings.
    pointerAt<ValueMap>(params, 1, valueMapName);
    const auto* defdaten = pointerAt<IDefdatenSteuernummer>(params, 2, "IDefdatenSteuernummer*");
    return uebernehmeDaten(daten, datenart, *pointerAt<ValueMap>(params, 3, valueMapName), defdaten);
}

boost::any datenuebernahmeInnerhalbVonVZ(const IMetaDatenartVZApp& datenart, const MetaParams& params) {
    require(params.size() == 3, parameterCountMustBe("3 sein."));
    requireNoneNull(params);
    const IDaten& daten = *pointerAt<IDaten>(params, 0, "IDaten*");
    const auto* defdaten = pointerAt<IDefdatenSteuernummer>(params, 1, "IDefdatenSteuernummer");
    return uebernehmeDaten(daten, datenart, *pointerAt<ValueMap>(params, 2, valueMapName), defdaten);
}

}  // namespace durvanrules_39_0
