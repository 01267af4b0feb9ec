/*
 * Copies the properties of a field's data item into the local print variables. configure fixes the
 * naming mode from a parameter, startField walks the properties, mapName turns each name into a
 * variable name by that mode, and publish writes the value with the setter for its type. A
 * property that cannot be named or stored is logged and skipped, so the others are still
 * published.
 */
#include "comp/kalvozub2/print/attendants/property_publisher_attendant.h"

#include <utility>

#include "comp/kalvozub2/print/print_log.h"
#include "util/text/characters.h"

namespace kalvo::print2 {
namespace {

using Names = DataItemSetKalvoData2;

// Searched by exact name, and only in the mapping mode. The last two entries are set like the
// others, whatever their variable names say. Index properties have no entry because mapName
// handles them by prefix.
constexpr std::pair<std::string_view, std::string_view> templateNames[] = {
    {Names::getPropertyFeldkennung(), "feld.kennung"},
    {Names::getPropertyKennzahl(), "feld.kennzahl"},
    {Names::getPropertyKennzahl_ignoriert(), "feld.kennzahlIgnoriert"},
    {Names::getPropertyLfdnr_vordruck(), "feld.lfdnrvordruck"},
    {Names::getPropertyMzi(), "feld.mzi"},
    {Names::getPropertySachbereich(), "feld.sachbereich"},
    {Names::getPropertySonderdruck(), "feld.sonderdruck"},
    {Names::getPropertyUntersachbereich(), "feld.untersachbereich"},
    {Names::getPropertyWert(), "feld.wert"},
    {Names::getPropertyWertlaenge(), "feld.wert.laenge"},
    {Names::getPropertyFormat(), "feld.format"},
    {Names::getPropertyAnzahlnachkommastellen(), "feld.anzahlNachkommastellen"},
    {Names::getPropertyFeldformat(), "feld.feldformat.wird.nicht.exportiert"},
    {Names::getPropertyErste_seite_feld(), "feld.ersteSeiteFeld.wird.nicht.exportiert"},
};

}  // namespace

void PropertyPublisherAttendant::configure() {
    // Upper and lower case count as the same, so "mapping" works too. Any other text passes the
    // names through.
    const bool maps = util::toUpper(getParameters().getText("exportModus")) == "MAPPING";
    exportModus_ = maps ? ExportModus::Mapping : ExportModus::Durchreichen;
}

void PropertyPublisherAttendant::startField(FormatState& state, const DataField& field) {
    auto* locals = state.getVariables(Scope::Local);
    if (locals == nullptr) {
        logError(messages::noLocalScope);
        return;
    }
    // The cast works on a pointer, so a field of another type gives null and a log line instead of
    // an exception.
    const auto* itemField = dynamic_cast<const DataItemDataField*>(&field);
    if (itemField == nullptr || itemField->getDataItem() == nullptr) {
        logError(messages::noDataItem);
        return;
    }
    for (const auto& property : itemField->getDataItem()->getProperties()) {
        publish(property, *locals);
    }
}

std::optional<std::string> PropertyPublisherAttendant::mapName(std::string_view propertyName) const {
    if (exportModus_ == ExportModus::Durchreichen) {
        return std::string(propertyName);
    }
    // Keeps what follows the prefix: the prefix with "7" behind it gives "feld.index.7".
    if (propertyName.starts_with(Names::getPropertyIndex())) {
        return "feld.index." + std::string(propertyName.substr(Names::getPropertyIndex().size()));
    }
    for (const auto& [property, variable] : templateNames) {
        if (property == propertyName) {
            return std::string(variable);
        }
    }
    return std::nullopt;
}

void PropertyPublisherAttendant::publish(const AbstractDataItem::Property& property,
                                         FormatStateVariables& locals) const {
    const auto name = mapName(property.name);
    if (!name) {
        logError("Fehlende Information, worunter die Property [", property.name,
                 "] veroeffentlicht werden soll - wird ignoriert");
    } else if (const auto* text = std::get_if<std::string>(&property.value)) {
        locals.setStringVariable(*name, *text);
    } else if (const auto* number = std::get_if<std::int32_t>(&property.value)) {
        locals.setIntVariable(*name, *number);
    } else if (const auto* count = std::get_if<std::uint32_t>(&property.value)) {
        // Counts have a setter of their own because a value such as 3000000000 does not fit a
        // signed 32-bit integer.
        locals.setUnsignedVariable(*name, *count);
    } else {
        logWarning("Property nicht exportiert: ", property.name);
    }
}

}  // namespace kalvo::print2
