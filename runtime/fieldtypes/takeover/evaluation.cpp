/*
 * Evaluates one mapping definition into finished mappings. The condition first answers which
 * target alternatives apply to which source instances; each alternative then becomes an Element,
 * whose rows produce the mappings. Sums over the same source and target are merged next, and
 * groups left without a value are dropped last. That order matters, because merging moves values
 * from later mappings into the first one and can leave a group empty.
 */
#include "runtime/fieldtypes/takeover/evaluation.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <numeric>
#include <set>
#include <stdexcept>

#include "runtime/core/text/strings.h"
#include "runtime/fieldtypes/takeover/row_mapper.h"
#include "runtime/fieldtypes/transform/zahl_transformation.h"

namespace durvanrules_39_0 {
namespace {

using Mappings = std::vector<Mapping>;

/// The rows that take part in a target alternative, and the source instances that it applies to and that hold values.
struct Element {
    std::vector<RowMapper> rows;
    // Keeps the order of the condition's answer; collectMappings relies on the first entry.
    Indexes instances;
};

/// Rows that take only the first instance count only if no other row has a value.
std::set<Index> filledInstances(const std::vector<RowMapper>& rows) {
    // With {2, 3} from rows that take only the first instance and nothing from the others, the
    // result is {2}. As soon as another row has a value in instance 3, the result is {3}, and the
    // first set is ignored.
    std::set<Index> repeated;
    std::set<Index> single;
    for (const RowMapper& row : rows) {
        (row.getWiederholungsart() != Wiederholungsart::ErsteInstanz ? repeated : single).merge(row.filledInstances());
    }
    return repeated.empty() && !single.empty() ? std::set{*single.begin()} : repeated;
}

Element makeElement(const MappingContext& context, std::size_t alternative, Indexes instances) {
    std::vector<RowMapper> rows;
    for (const ZuordnungsZeile& zeile : context.definition.zeilen) {
        // Each row of the definition must know the alternative, even if it contributes nothing to
        // it; an empty alternative is the way to leave a row out.
        if (alternative >= zeile.alternativen.size()) {
            throw std::runtime_error("Unbekannte Zielalternative " + std::to_string(alternative));
        }
        if (!zeile.alternativen[alternative].zeilen.empty()) {
            rows.emplace_back(context, zeile, zeile.alternativen[alternative]);
        }
    }
    const std::set<Index> filled = filledInstances(rows);
    // Works on the function's own copy, so the answer of the condition stays unchanged.
    std::erase_if(instances, [&](Index instance) { return !filled.contains(instance); });
    return {std::move(rows), std::move(instances)};
}

/// In the order of their groups, and within one group in the order of their making.
Mappings collectMappings(const MappingContext& context, const BedingungsErgebnis& answer) {
    std::vector<Element> elements;
    Index firstOfAll = std::numeric_limits<Index>::max();
    for (const auto& [alternative, instances] : answer.instanzen) {
        // An alternative without a filled instance is left out entirely and so has no influence on
        // the first instance either.
        if (Element element = makeElement(context, alternative, instances); !element.instances.empty()) {
            firstOfAll = std::min(firstOfAll, element.instances.front());
            elements.push_back(std::move(element));
        }
    }
    Mappings mappings;
    // Needs a second loop because the rows must be given the first instance across all elements:
    // with {2, 3} and {1, 4}, both get 1, which is known only after the last element is made.
    for (const Element& element : elements) {
        for (const RowMapper& row : element.rows) {
            std::ranges::move(row.map(element.instances, firstOfAll), std::back_inserter(mappings));
        }
    }
    std::ranges::stable_sort(mappings, {}, &Mapping::group);
    return mappings;
}

/// Only mappings with a single target are merged.
bool canMerge(const Mapping& mapping, const std::string& source) {
    // The test for sources comes first because front() must not be called on an empty list.
    return !mapping.sources.empty() && mapping.sources.front().getName() == source && mapping.targets.size() == 1;
}

const std::string& firstTargetName(const Mapping& mapping) {
    return mapping.targets.front().fields.front().getName();
}

// Starts at 1, so an identifier without indexes counts as 1.
Index largestIndex(const RtExternalIdentifier& identifier) {
    return std::accumulate(identifier.getIndexes().begin(), identifier.getIndexes().end(), Index{1}, std::ranges::max);
}

Mapping sumOf(const Mappings& parts, const IMetaFeld& zielFeld) {
    Identifiers sources;
    std::vector<std::string> amounts;
    for (const Mapping& part : parts) {
        std::ranges::copy(part.sources, std::back_inserter(sources));
        amounts.push_back(part.targets.front().value);
    }
    // Orders the sources by instance rather than by alternative: {1, 3} counts as 3 and {1, 2} as
    // 2, so the latter comes first. Equal numbers keep their order.
    std::ranges::stable_sort(sources, {}, largestIndex);

    Mapping::Target target{{parts.front().targets.front().fields.front()}};
    // If all amounts are empty, the value stays empty instead of becoming a sum, so the group can
    // still be dropped later.
    if (!std::ranges::all_of(amounts, isNullOrEmpty)) {
        target.value = summiere(amounts, zielFeld);
        zielFeld.getWertParams(IMetaFeld::KEY_Validierung, {target.value});
    }
    // Target field and group come from the first part. Members not named here, userDecides among
    // them, take their defaults.
    return {.sources = std::move(sources), .targets = {std::move(target)}, .group = parts.front().group};
}

/// Alternatives that sum the same source into the same target field must not overwrite each other: their mappings
/// become one, in the place of the first.
void mergeSums(Mappings& mappings, const std::string& source, const IMetaDatenartVZApp& zielMetaDaten) {
    for (auto first = mappings.begin(); first != mappings.end(); ++first) {
        if (!canMerge(*first, source)) {
            continue;
        }
        // The target name is captured as a copy, because the mapping it comes from is overwritten
        // before the predicate is used for the last time.
        const auto isPart = [&source, target = firstTargetName(*first)](const Mapping& mapping) {
            return canMerge(mapping, source) && firstTargetName(mapping) == target;
        };
        Mappings parts;
        // The search starts at the mapping itself, so it becomes the first part. A single part
        // means that there is nothing to sum, and the mapping stays as it is.
        std::copy_if(first, mappings.end(), std::back_inserter(parts), isPart);
        if (parts.size() > 1) {
            *first = sumOf(parts, requireField(zielMetaDaten, firstTargetName(*first)));
            // Erasing begins behind the merged mapping, which may match the predicate itself.
            // Iterators before the erased range stay valid, so the loop can go on from there.
            mappings.erase(std::remove_if(std::next(first), mappings.end(), isPart), mappings.end());
        }
    }
}

// A group stays or goes as a whole: with the values "" and "5" both mappings remain, with only ""
// none does. A mapping without targets does not count as filled.
void dropGroupsWithoutValue(Mappings& mappings) {
    std::set<Index> filled;
    for (const Mapping& mapping : mappings) {
        if (!std::ranges::all_of(mapping.targets, isNullOrEmpty, &Mapping::Target::value)) {
            filled.insert(mapping.group);
        }
    }
    std::erase_if(mappings, [&](const Mapping& mapping) { return !filled.contains(mapping.group); });
}

// The addresses point into the given list and are valid only as long as it exists and is not
// changed.
std::vector<PIIdentifier> addressesOf(const Identifiers& identifiers) {
    std::vector<PIIdentifier> addresses;
    for (const RtExternalIdentifier& identifier : identifiers) {
        addresses.push_back(&identifier);
    }
    return addresses;
}

std::unique_ptr<MetaZuordnung> toMetaZuordnung(const Mapping& mapping) {
    IMetaZuordnung::Zieleinheit ziele;
    for (const Mapping::Target& target : mapping.targets) {
        ziele.emplace_back(addressesOf(target.fields), target.value);
    }
    return std::make_unique<MetaZuordnung>(addressesOf(mapping.sources), std::move(ziele), mapping.userDecides,
                                           mapping.group);
}

}  // namespace

std::vector<std::unique_ptr<MetaZuordnung>> werteDefinitionAus(const ZuordnungsDefinition& definition,
                                                               const IZuordnungsQuelle& quelle,
                                                               const InternalValueMap& quellWerte,
                                                               const InternalValueMap& zielWerte) {
    const BedingungsErgebnis answer = quelle.werteBedingungAus(definition.bedingung, quellWerte, zielWerte);
    Mappings mappings = collectMappings({definition, quellWerte, zielWerte, answer.zielGruppe}, answer);
    for (const ZuordnungsZeile& zeile : definition.zeilen) {
        // Each summing row starts a merge for its first source; a row without sources has no name
        // to search for.
        if (zeile.wiederholungsart == Wiederholungsart::Summe && !zeile.quellen.empty()) {
            mergeSums(mappings, zeile.quellen.front().getName(), *definition.zielMetaDaten);
        }
    }
    dropGroupsWithoutValue(mappings);

    std::vector<std::unique_ptr<MetaZuordnung>> zuordnungen;
    std::ranges::transform(mappings, std::back_inserter(zuordnungen), toMetaZuordnung);
    return zuordnungen;
}

}  // namespace durvanrules_39_0
