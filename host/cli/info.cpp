/*
 * Builds the text of the info command from what the plug-in reports about itself. After the
 * versions and types comes one section per data kind, made of its registrations, their merged
 * properties and the answers of its processing information. The parts write to one string stream
 * in turn, so the order of the calls is the order of the text.
 */
#include "host/cli/info.h"

#include <iomanip>
#include <set>
#include <sstream>

namespace kalvo::host {
namespace {

using namespace plugin2::iface;

// Processing information is queried by key, so a property missing from this list does not show up.
// The order here is the order of the rows.
constexpr const char* processingProperties[] = {
    properties::verfahren,
    properties::datenArt,
    properties::isBetaVersion,
    properties::allowNonAuthenticatedTransmission,
    properties::allowAuthenticatedTransmission,
    properties::allowPrinting,
    properties::allowFirstPagePrinting,
    properties::forcePrintForSendNoSig,
    properties::transformNutzdaten,
    properties::allowTransportSchluessel,
};

std::string nameOf(ServiceType type) {
    switch (type) {
        case ServiceType::SelectList:
            return "select lists";
        case ServiceType::DataProcessing:
            return "data processing";
        case ServiceType::ProcessingInfo:
            return "processing information";
        case ServiceType::SchemaResolver:
            return "schemas";
    }
    // Reached for a number outside the enumeration; the row still shows that number before the
    // name.
    return "unknown";
}

// The width holds for the key alone, because setw lasts for one output: "type" gets 31 blanks
// after it. A key of 35 or more characters is not cut, and the value follows it directly.
void writeRow(std::ostream& out, const std::string& key, const std::string& value) {
    out << "  " << std::left << std::setw(35) << key << value << '\n';
}

void writeRegistrations(std::ostream& out, const Plugin& plugin, const std::string& dataKind) {
    std::map<std::string, std::string> allProperties;
    out << '\n' << dataKind << ": services\n";
    for (const Plugin::Registration& registration : plugin.registrations()) {
        if (registration.dataKind == dataKind) {
            writeRow(out, std::to_string(static_cast<int>(registration.type)) + " " + nameOf(registration.type),
                     registration.factoryName);
            // Inserting keeps the value already there, so for a key that several registrations
            // share, the first one counts. The map also sorts the rows by key.
            allProperties.insert(registration.properties->begin(), registration.properties->end());
        }
    }
    out << dataKind << ": properties of these registrations\n";
    for (const auto& [key, value] : allProperties) {
        writeRow(out, key, value);
    }
}

void writeProcessingProperties(std::ostream& out, const Plugin& plugin, const std::string& dataKind) {
    out << dataKind << ": processing properties\n";
    const auto info = plugin.processingInfo(Plugin::shortName(dataKind));
    for (const char* key : processingProperties) {
        // A key for which getProperty returns false gets no row.
        if (std::string value; info->getProperty(key, value)) {
            writeRow(out, key, value);
        }
    }
}

}  // namespace

std::string describePlugin(const Plugin& plugin) {
    std::ostringstream out;
    out << "Plug-in\n";
    writeRow(out, "product version", plugin.versions().product);
    writeRow(out, "file version", plugin.versions().file);
    writeRow(out, "interface version", plugin.versions().api);
    for (const int type : plugin.types()) {
        writeRow(out, "type", std::to_string(type));
    }

    std::set<std::string> described;
    for (const Plugin::Registration& registration : plugin.registrations()) {
        // The insertion succeeds just once per data kind: registrations for A, B and A give a
        // section for A and then one for B.
        if (described.insert(registration.dataKind).second) {
            writeRegistrations(out, plugin, registration.dataKind);
            writeProcessingProperties(out, plugin, registration.dataKind);
        }
    }
    return out.str();
}

}  // namespace kalvo::host
