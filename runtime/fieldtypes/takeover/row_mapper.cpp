/*
 * Turns one row of a definition into mappings from source fields to target fields. The constructor
 * checks the field names, `filledInstances` tells which source instances have entries, and `map`
 * chooses sources and instances by the row's repetition kind. Each mapping then gets one combined
 * source value, from which `targetValue` derives the value of each target row. The context, row
 * and targets are held by reference and must outlive the mapper.
 */
#include "runtime/fieldtypes/takeover/row_mapper.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/core/text/strings.h"
#include "runtime/fieldtypes/transform/zahl_transformation.h"

namespace durvanrules_39_0 {
namespace {

/// Empty for a field without an entry.
std::string valueOf(const IIdentifier& field, const InternalValueMap& values) {
    const auto found = values.find(asValueKey(field));
    return found != values.end() ? found->second : std::string();
}

// Works on its own copy of the fields. In each field just the first index equal to `currentIndex`
// is replaced by the group; fixed indexes stay as they are.
Identifiers inGroup(Identifiers fields, Index group) {
    for (RtExternalIdentifier& field : fields) {
        Indexes indexes = field.getIndexes();
        if (const auto open = std::ranges::find(indexes, currentIndex); open != indexes.end()) {
            *open = group;
        }
        field.setIndexes(std::move(indexes));
    }
    return fields;
}

void requireFields(const IMetaDatenartVZApp& datenart, const Identifiers& fields) {
    for (const RtExternalIdentifier& field : fields) {
        requireField(datenart, field.getName());
    }
}

}  // namespace

RowMapper::RowMapper(const MappingContext& context, const ZuordnungsZeile& row, const ZielBeschreibung& targets)
    : context_(context), row_(row), targets_(targets) {
    requireFields(*context.definition.quellMetaDaten, row.quellen);
    for (const ZielZeile& target : targets.zeilen) {
        // `targetValue` and `makeMapping` call `front()` on these fields, so an empty list has to
        // be refused here.
        if (target.felder.empty()) {
            throw std::runtime_error("Zielzeile ohne Zielfeld.");
        }
        requireFields(*context.definition.zielMetaDaten, target.felder);
    }
}

// Goes through the entries rather than the fields, since the instances are not known beforehand.
// With repetition position 0, an entry with indexes 2 and 5 yields instance 2. The set removes
// duplicates and sorts ascending; an entry counts even if its text is empty.
std::set<Index> RowMapper::filledInstances() const {
    std::set<Index> instances;
    for (const auto& entry : context_.sourceValues) {
        const RtInternalIdentifier& field = entry.first;
        if (std::ranges::find(row_.quellen, field.getPath(), &RtExternalIdentifier::getName) != row_.quellen.end()) {
            instances.insert(field.getIndexes()[positionIn(field.getIndexes())]);
        }
    }
    return instances;
}

// For instances 2 and 3, `ErsteInstanz` makes one mapping from 2, `JedeInstanz` one from each, and
// `Summe` a single one over both, with group 2. An unknown kind leaves the switch and throws.
std::vector<Mapping> RowMapper::map(const Indexes& instances, Index firstOfAll) const {
    std::vector<Mapping> mappings;
    const auto add = [&](const Identifiers& sources, Index instance) {
        mappings.push_back(makeMapping(sources, combinedValue(sources), instance));
    };
    const Index first = instances.front();
    switch (row_.wiederholungsart) {
        case Wiederholungsart::ErsteInstanz:
            add(sourcesAt({first}), first);
            return mappings;
        case Wiederholungsart::JedeInstanz:
            for (const Index instance : instances) {
                add(sourcesAt({instance}), instance);
            }
            return mappings;
        case Wiederholungsart::FestJeInstanz:
            return mapFixedSources(instances, firstOfAll);
        case Wiederholungsart::FestEinmal:
            // If the alternatives begin at instances 1 and 3, just the one beginning at 1 makes
            // the mapping; otherwise the fixed value would be taken over once per alternative.
            if (first == firstOfAll) {
                add(row_.quellen, first);
            }
            return mappings;
        case Wiederholungsart::Summe:
            add(sourcesAt(instances), first);
            return mappings;
    }
    throw std::runtime_error("Unbekannte Wiederholungsart " + std::to_string(static_cast<int>(row_.wiederholungsart)));
}

// The sources keep the indexes of the definition, so the value is read once. For instances 1, 2
// and 3 with `firstOfAll` 1, instance 1 gets the value, and 2 and 3 get an empty one unless
// `festerWertFuerAlle` is set. An alternative that begins later gets the empty value throughout.
std::vector<Mapping> RowMapper::mapFixedSources(const Indexes& instances, Index firstOfAll) const {
    const std::string value = combinedValue(row_.quellen);
    const std::string laterValue = context_.definition.festerWertFuerAlle ? value : std::string();
    const Index first = instances.front();
    std::vector<Mapping> mappings{makeMapping(row_.quellen, first == firstOfAll ? value : laterValue, first)};
    for (const Index instance : instances) {
        if (instance != first) {
            mappings.push_back(makeMapping(row_.quellen, laterValue, instance));
        }
    }
    return mappings;
}

std::size_t RowMapper::positionIn(const Indexes& indexes) const {
    // Callers use the result with an unchecked `operator[]`, so the range has to be tested here.
    if (row_.wiederholungsPosition >= indexes.size()) {
        throw std::runtime_error("Ungueltige Wiederholungsposition " + std::to_string(row_.wiederholungsPosition));
    }
    return row_.wiederholungsPosition;
}

// Instances form the outer loop: sources A and B at instances 1 and 2 give A1, B1, A2, B2.
Identifiers RowMapper::sourcesAt(const Indexes& instances) const {
    Identifiers sources;
    for (const Index instance : instances) {
        for (const RtExternalIdentifier& source : row_.quellen) {
            Indexes indexes = source.getIndexes();
            indexes[positionIn(indexes)] = instance;
            sources.emplace_back(source.getName(), std::move(indexes), source.getNumber());
        }
    }
    return sources;
}

const IMetaFeld& RowMapper::firstSourceField() const {
    return requireField(*context_.definition.quellMetaDaten, row_.quellen.front().getName());
}

bool RowMapper::joinsValues() const {
    // A sum is one number even when it has several sources, so it goes through the conversion like
    // a single value.
    return row_.quellen.size() > 1 && row_.wiederholungsart != Wiederholungsart::Summe;
}

std::string RowMapper::combinedValue(const Identifiers& sources) const {
    std::vector<std::string> values;
    for (const RtExternalIdentifier& source : sources) {
        // Skipping empty values avoids doubled spaces: "a", "" and "b" become "a b".
        if (std::string value = valueOf(source, context_.sourceValues); !isNullOrEmpty(value)) {
            values.push_back(std::move(value));
        }
    }
    // Without any value there is nothing to add up, and the result stays empty instead of becoming
    // a zero.
    const bool sums = row_.wiederholungsart == Wiederholungsart::Summe && !values.empty();
    return sums ? summiere(values, firstSourceField()) : join(values, " ");
}

std::string RowMapper::targetValue(const std::string& value, const ZielZeile& target) const {
    // The condition is tested on the combined source value, before any conversion. An empty result
    // does not remove the target; `makeMapping` still decides about that.
    if (value.empty() || !target.bedingung.holds(value)) {
        return {};
    }
    // The first target field stands for the whole target row: its properties govern the shortening
    // or conversion, and all fields of the row receive the same value.
    const IMetaFeld& field = requireField(*context_.definition.zielMetaDaten, target.felder.front().getName());
    if (joinsValues()) {
        return kuerzeAufMaxLaenge(value, field);
    }
    const KonvertierungsInformation& conversion = target.konvertierung;
    return boost::any_cast<std::string>(firstSourceField().getWertParams(
        IMetaFeld::KEY_WertTransformation, {value, &field, konvertierungsartToString(conversion.getKonvertierungsart()),
                                            conversion.getKonstanterWert(), conversion.isNullWennNegativ()}));
}

Mapping RowMapper::makeMapping(const Identifiers& sources, const std::string& value, Index instance) const {
    Mapping mapping{.sources = sources, .userDecides = targets_.benutzerEntscheidet, .group = instance};
    for (const ZielZeile& zeile : targets_.zeilen) {
        Mapping::Target target{inGroup(zeile.felder, context_.targetGroup), targetValue(value, zeile)};
        // Compares with the current value of the first target field, where a missing entry equals
        // an empty text. If all targets are unchanged, the mapping is still returned, with no
        // targets.
        if (!zeile.nurBeiAenderung || valueOf(target.fields.front(), context_.targetValues) != target.value) {
            mapping.targets.push_back(std::move(target));
        }
    }
    return mapping;
}

const IMetaFeld& requireField(const IMetaDatenartVZApp& datenart, const std::string& name) {
    const FieldRecord* field = datenart.getMetaDataValidierung().findField(name);
    if (field == nullptr) {
        throw std::runtime_error("Feld " + name + " unbekannt.");
    }
    return *field->metaFeld;
}

RtInternalIdentifier asValueKey(const IIdentifier& identifier) {
    return {identifier.getName(), identifier.getIndexes(), identifier.getNumber()};
}

}  // namespace durvanrules_39_0
