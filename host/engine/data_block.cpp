/*
 * Joins the filled values of the data block to the fields of a template and wraps them for the
 * print classes. `collectEntries` yields plain pointers in field order, and `makeDataField` turns
 * one such value into a full data field. `makeDataSetService` walks the block in the same way but
 * takes values whether or not the template has a field for them. Empty values are skipped in both
 * walks.
 */
#include "host/engine/data_block.h"

#include <algorithm>
#include <map>

#include "util/text/utf8.h"

namespace kalvo::host::engine {
namespace {

using plugin2::iface::IPrintDaten;
using plugin2::iface::IPrintIdentifier;
using print2::DataField;
using Property = print2::AbstractDataItem::Property;
using Names = print2::DataItemSetKalvoData2;

bool hasSubArea(const IPrintIdentifier& identifier) {
    return identifier.getNumber() != plugin2::iface::noSubArea;
}

// Requires at least one index, since the first and the last are read without a check. Indexes {2,
// 5} give 2 as `Lfdnr_vordruck`, 5 as `Mzi`, and both again as numbered index properties; with a
// single index the first two are equal.
std::vector<Property> propertiesOf(const DataField::Content& content, const IPrintDaten& data,
                                   const IPrintIdentifier& identifier) {
    std::vector<Property> properties;
    const auto add = [&](std::string_view name, auto value) { properties.push_back({std::string(name), value}); };
    // Leaves the property out altogether, so that an absent one differs from one that is there but
    // empty. The properties set with `add` are present even when their text is empty.
    const auto addUnlessEmpty = [&](std::string_view name, const std::string& text) {
        if (!text.empty()) {
            add(name, text);
        }
    };
    const auto& indexes = identifier.getIndexes();
    add(Names::getPropertyFeldkennung(), content.identifier);
    add(Names::getPropertyWert(), content.value);
    // Not `value.size()`, which counts bytes: in UTF-8 a letter such as ö takes two.
    add(Names::getPropertyWertlaenge(), static_cast<std::uint32_t>(util::characterCount(content.value)));
    add(Names::getPropertyFeldformat(), content.formatName);
    add(Names::getPropertyAnzahlnachkommastellen(), content.decimals);
    add(Names::getPropertyErste_seite_feld(), std::int32_t{data.isErsteSeiteFeld(identifier)});
    add(Names::getPropertyLfdnr_vordruck(), indexes.front());
    add(Names::getPropertyMzi(), indexes.back());
    addUnlessEmpty(Names::getPropertyFormat(), content.format);
    addUnlessEmpty(Names::getPropertySachbereich(), content.sachbereich);
    addUnlessEmpty(Names::getPropertyKennzahl(), content.kennzahl);
    addUnlessEmpty(Names::getPropertySonderdruck(), data.getSonderdruck(identifier));
    if (hasSubArea(identifier)) {
        add(Names::getPropertyUntersachbereich(), plugin2::iface::subAreaAsGiven(identifier.getNumber()));
    }
    // The level is appended to the property's name, counted from 0, so two indexes fill the names
    // ending in 0 and 1.
    for (std::size_t level = 0; level < indexes.size(); ++level) {
        add(std::string(Names::getPropertyIndex()) + std::to_string(level), indexes[level]);
    }
    return properties;
}

}  // namespace

// A multimap, because several fields may print the same id. A value with the path "a/b" goes to
// the fields declared as "a/b" and to those declared as "b"; with the field ids {"b", "a/b"} it
// yields two entries, for the positions 0 and 1.
std::vector<Entry> collectEntries(const IPrintDaten& data, std::span<const std::string> fieldIds) {
    std::multimap<std::string_view, std::size_t> positions;
    for (std::size_t position = 0; position < fieldIds.size(); ++position) {
        positions.emplace(fieldIds[position], position);
    }
    std::vector<Entry> entries;
    for (const auto iterator = data.createIterator(); iterator->hasNext(); iterator->next()) {
        if (iterator->getWert().empty()) {
            continue;
        }
        const auto addEntries = [&](std::string_view id) {
            for (auto [match, end] = positions.equal_range(id); match != end; ++match) {
                // The pointers are used long after the iterator is gone, so they must lead into
                // the block and not into the iterator.
                entries.push_back({match->second, &iterator->getIdentifier(), &iterator->getWert()});
            }
        };
        const std::string_view path = iterator->getIdentifier().getName();
        addEntries(path);
        // A path without a slash is its own bare id and has been looked up already; a second look
        // would print the value twice.
        if (const auto slash = path.rfind('/'); slash != std::string_view::npos) {
            addEntries(path.substr(slash + 1));
        }
    }
    // `DataWalker::walkChildren` cuts this list by binary search over `field`, so the order is a
    // requirement and not just a convenience.
    std::ranges::stable_sort(entries, {}, &Entry::field);
    return entries;
}

print2::BaseIntrusivePtr<DataField> makeDataField(const IPrintDaten& data, const IPrintIdentifier& identifier,
                                                  const std::string& value) {
    DataField::Content content{.identifier = identifier.getName(),
                               .value = value,
                               .formatName = data.getFeldtyp(identifier),
                               .format = data.getFormat(identifier),
                               .decimals = data.getNachkommastellen(identifier),
                               .sachbereich = data.getSachbereich(identifier),
                               .kennzahl = data.getKennzahl(identifier),
                               .mzi = identifier.getIndexes().back()};
    // Stands before the return, which moves `content` away; the properties are copies of the same
    // values.
    auto item = print2::makeObject<print2::DataItem>(content.identifier, propertiesOf(content, data, identifier));
    return print2::makeObject<print2::DataItemDataField>(std::move(content), hasSubArea(identifier), std::move(item));
}

print2::BaseIntrusivePtr<print2::DataSetServiceKalvoDataImpl> makeDataSetService(IPrintDaten& data) {
    auto service = print2::makeObject<print2::DataSetServiceKalvoDataImpl>(&data);
    std::string_view lastPath;
    // Comparing with the last path alone is enough as long as the block delivers the values of one
    // path in a row. The path is remembered only once a value is added: for a = "", a = "x", a =
    // "y" the service gets "x".
    for (const auto iterator = data.createIterator(); iterator->hasNext(); iterator->next()) {
        const IPrintIdentifier& identifier = iterator->getIdentifier();
        if (!iterator->getWert().empty() && identifier.getName() != lastPath) {
            service->addDataField(makeDataField(data, identifier, iterator->getWert()));
            lastPath = identifier.getName();
        }
    }
    return service;
}

}  // namespace kalvo::host::engine
