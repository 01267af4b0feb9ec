/*
 * Works out what a take-over from a source data kind into its target needs: either the mappings,
 * made from given source and target values, or the target fields that these mappings depend on.
 * Both ways check their input first, reduce the source data to a set of field names, and let
 * `definitionsFor` pick the definitions that draw on one of them. One way then evaluates each
 * picked definition with `werteDefinitionAus`, the other collects the target fields it names.
 * Nothing is kept between calls.
 */
#include "runtime/fieldtypes/takeover/zuordnungs_helper.h"

#include <algorithm>
#include <set>

#include "runtime/core/api/validator.h"
#include "runtime/core/api/validierungs_modus.h"
#include "runtime/core/text/paths.h"
#include "runtime/core/text/strings.h"
#include "runtime/fieldtypes/takeover/evaluation.h"
#include "runtime/fieldtypes/takeover/nork_adapters.h"
#include "runtime/fieldtypes/takeover/parameters.h"
#include "runtime/fieldtypes/takeover/row_mapper.h"

namespace durvanrules_39_0 {
namespace {

constexpr std::string_view holdSourceFields = "die Quellfelder enthalten und darf nicht empty sein.";

/// Of two identifiers that name the same field, the first counts.
InternalValueMap readValues(const boost::any& parameter) {
    InternalValueMap values;
    for (
        const auto& [identifier, value] : parameterAs<ValueMap>(
            parameter,
            "Die zusaetzlich zum Schluessel uebergebenen Parameter muessen vom Typ std::map<PIIdentifier, std::string> sein.")) {
        // Has to come before the key is made, because that dereferences the identifier.
        require(identifier != nullptr, mustNotBeNull);
        values.try_emplace(asValueKey(*identifier), value);
    }
    return values;
}

// Stops at the first value that does not fit. An empty map passes.
void pruefeZuordnungsWerte(const InternalValueMap& values, const IMetaDatenartVZApp& datenart) {
    const bool uniqueNames = datenart.get(IMetaDatenartVZApp::KEY_Feldnamen_Eindeutig);
    for (const auto& [identifier, value] : values) {
        const std::string& path = identifier.getPath();
        require(!isBlank(value), "Fuer das Feld " + path +
                                     " wurde ein ungueltiger Wert uebergeben. "
                                     "Der Leerstring und nur aus Leerzeichen bestehende Werte sind nicht erlaubt.");
        const IMetaFeld& field = requireField(datenart, path);
        // One index for each group level of the path: two slashes ask for two indexes, a path
        // without slashes for none. Where field names are unique the path is not consulted and the
        // number is 2.
        const int levels = uniqueNames ? 2 : countSlashes(path);
        require(std::ssize(identifier.getIndexes()) == levels,
                "Anzahl der Indizes fuer Feld " + path + " muss " + std::to_string(levels) + " sein.");
        // The answer is not used, so this call can refuse a value only by throwing.
        field.getWertParams(IMetaFeld::KEY_Validierung, {value});
    }
}

/// The definitions that have one of these fields among their sources.
std::vector<const ZuordnungsDefinition*> definitionsFor(const std::set<std::string>& names,
                                                        const IZuordnungsQuelle& quelle) {
    // Names are compared as text with `getName`, so a name in another spelling matches nothing,
    // and its definitions drop out without a message.
    const auto isNamed = [&](const IIdentifier& source) { return names.contains(source.getName()); };
    const auto drawsOnThem = [&](const ZuordnungsZeile& zeile) { return std::ranges::any_of(zeile.quellen, isNamed); };
    std::vector<const ZuordnungsDefinition*> definitions = quelle.getZuordnungsDefinitionen();
    // One matching source in one row is enough to keep a definition; one without rows goes. Those
    // left keep their order.
    std::erase_if(definitions,
                  [&](const auto* definition) { return std::ranges::none_of(definition->zeilen, drawsOnThem); });
    return definitions;
}

std::set<std::string> namesIn(const InternalValueMap& values) {
    std::set<std::string> names;
    for (const auto& entry : values) {
        names.insert(entry.first.getPath());
    }
    return names;
}

std::set<std::string> namesIn(const IDaten& daten) {
    std::set<std::string> names;
    // The iterator is itself the current entry: `hasNext` is asked before reading and `next` comes
    // after, so the first entry is not skipped. The set folds repeated instances of a field into
    // one name.
    for (const auto entry = daten.createIterator(); entry->hasNext(); entry->next()) {
        names.insert(entry->getIdentifier().getName());
    }
    return names;
}

ValidierungsModus initBenoetigteZielFelderModus() {
    return {.pruefungsart = Pruefungsart::GesamtPruefung, .regelart = Regelart::Alle};
}

// Only findings of the kind `WertFehler` count; any other kind lets the take-over go on.
bool hasErrors(const IDaten& daten, const IZVValidator& validator, IErgebnis& ergebnis, ILogger* logger) {
    NorkErgebnisImpl findings(ergebnis);
    NorkLoggerImpl log(logger);
    validator.checkAll(daten, {}, findings, initBenoetigteZielFelderModus(), log);
    return findings.getAnzahl(FehlerArt::WertFehler) > 0;
}

/// Adds each field once, however many definitions name it.
void addTargetFields(const std::vector<const ZuordnungsDefinition*>& definitions, IdentifierSet& zielFelder) {
    // `zielFelder` takes pointers, and equal fields of two definitions have different addresses,
    // so duplicates are recognised here by value. The set starts empty on each call and knows
    // nothing of what `zielFelder` held before.
    std::set<RtExternalIdentifier> added;
    const auto add = [&](const RtExternalIdentifier& field) {
        if (added.insert(field).second) {
            // The pointer leads into the definition itself, so `zielFelder` must not be used after
            // the `IZuordnungsQuelle` is gone.
            zielFelder.insert(&field);
        }
    };
    for (const ZuordnungsDefinition* definition : definitions) {
        std::ranges::for_each(definition->zielFelderA, add);
        std::ranges::for_each(definition->zielFelderB, add);
    }
}

}  // namespace

const ZuordnungsHelper& ZuordnungsHelper::instance() {
    static constexpr ZuordnungsHelper helper;
    return helper;
}

boost::any ZuordnungsHelper::zuordnungEinfuelldaten(const IZuordnungsQuelle& quelle, const MetaParams& params) const {
    require(params.size() == 2, parameterCountMustBe("2 sein"));
    // This asks only whether the parameter holds something. An empty map is let through, and as it
    // names no source field, no definition is picked.
    require(!params[0].empty(), parameterMust(0, holdSourceFields));
    require(!params[1].empty(), parameterMust(1, "die Zielfelder enthalten und darf nicht empty sein."));
    const InternalValueMap quellWerte = readValues(params[0]);
    const InternalValueMap zielWerte = readValues(params[1]);
    const IMetaDatenartVZApp& quellMetaDaten = quelle.getQuellMetaDaten();
    pruefeZuordnungsWerte(quellWerte, quellMetaDaten);
    // Target values are checked against the target data kind, which the source data kind has to
    // name.
    pruefeZuordnungsWerte(zielWerte, *quellMetaDaten.get(IMetaDatenartVZApp::KEY_ZielDatenart));

    OwnedZuordnungen zuordnungen;
    for (const ZuordnungsDefinition* definition : definitionsFor(namesIn(quellWerte), quelle)) {
        // A definition can be picked and still yield no mapping; its empty list is left out, so
        // the position in the result says nothing about the definition.
        if (auto made = werteDefinitionAus(*definition, quelle, quellWerte, zielWerte); !made.empty()) {
            zuordnungen.push_back(std::move(made));
        }
    }
    // The lists are handed over only when all definitions are done; if one throws, the caller gets
    // no partial result.
    return handOver(std::move(zuordnungen));
}

bool ZuordnungsHelper::zuordnungBenoetigteZielFelder(const IZuordnungsQuelle& quelle, const MetaParams& params,
                                                     IdentifierSet& zielFelder) const {
    require(params.size() == 2 || params.size() == 3, parameterCountMustBe("zwei oder drei sein."));
    require(!isNull<IDaten>(params[0]), parameterMust(0, holdSourceFields));
    require(!isNull<IErgebnis>(params[1]),
            parameterMust(1, "eine Instanz von IErgebnis enthalten und darf nicht null sein."));
    const IDaten& daten = *pointerAt<IDaten>(params, 0, "IDaten*");
    IErgebnis& ergebnis = *pointerAt<IErgebnis>(params, 1, "IErgebnis*");
    ILogger* logger = params.size() == 3 ? pointerAt<ILogger>(params, 2, "const ILogger*") : nullptr;

    // True is also the answer for faulty data, and then `zielFelder` is left as it was. The caller
    // has to look into `ergebnis` to tell the two cases apart.
    if (hasErrors(daten, quelle.getQuellValidator(), ergebnis, logger)) {
        return true;
    }
    const std::vector<const ZuordnungsDefinition*> definitions = definitionsFor(namesIn(daten), quelle);
    addTargetFields(definitions, zielFelder);
    return !definitions.empty();
}

}  // namespace durvanrules_39_0
