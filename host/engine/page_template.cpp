/*
 * Turns the XML of a print template into a PageTemplate. Formats are read first, because outputs,
 * page frames and content nodes all keep pointers to them. Then come the attendants from the
 * configuration that lists this client, the fixations with the global variables and outputs, and
 * last the tree of running data. The helpers fill one shared result as they go, and a fault that
 * they find ends the reading with an EngineError.
 */
#include "host/engine/page_template.h"

#include <algorithm>
#include <array>
#include <limits>

#include "host/services/number_text.h"

namespace kalvo::host::engine {
namespace {

using print2::PrintUtil_splitStringX;
using print2::SimplyTypedMap;
using Kind = ContentNode::Kind;

// The stand-in host is software on a user's machine, not a server.
constexpr std::string_view client = "swhersteller";
constexpr std::string_view rendererClass = "FormatTemplateRendererIndexed";

// The root of the running data, laufdaten, is not listed, since its kind is given by the caller. A
// further laufdaten inside it is therefore rejected as unknown.
constexpr std::array<std::pair<std::string_view, Kind>, 7> contentElements{{
    {"vordruck", Kind::Form},
    {"untersachbereich", Kind::SubArea},
    {"block", Kind::Block},
    {"mzi", Kind::Rows},
    {"feld", Kind::Field},
    {"statischerinhalt", Kind::Static},
    {"vorlagentrigger", Kind::Static},
}};

SimplyTypedMap readVariables(const XmlElement& parent) {
    SimplyTypedMap variables;
    for (const auto* variable : parent.childrenNamed("variable")) {
        variables.setVariable(variable->get("name"), print2::TemplateText{variable->get("wert")});
    }
    return variables;
}

// Takes the first configuration whose comma-separated list has an entry equal to the client. Whole
// entries are compared, so a longer name that merely contains the client's does not match.
const XmlElement& findConfiguration(const XmlElement& root) {
    for (const auto* configuration : root.child("konfigurationen").childrenNamed("konfiguration")) {
        const auto clients = PrintUtil_splitStringX(configuration->get("klienten"), ',');
        if (std::ranges::find(clients, client) != clients.end()) {
            return *configuration;
        }
    }
    throw EngineError("Keine Konfiguration fuer den Klienten " + std::string(client));
}

const XmlElement& findComponent(const XmlElement& configuration, std::string_view attribute, std::string_view value) {
    for (const auto* component : configuration.childrenNamed("komponente")) {
        if (component->has(attribute, value)) {
            return *component;
        }
    }
    throw EngineError("Die Komponente " + std::string(value) + " fehlt");
}

// The renderer component does not become an attendant itself. Its variable benutzeKomponenten
// names the components that do, and they are kept in the order of that list. Each one gets its
// parameters before configure is called.
void readAttendants(const XmlElement& configuration, const ClassLoader& classes, PageTemplate& result) {
    const XmlElement& renderer = findComponent(configuration, "klassenname", rendererClass);
    for (const auto& name : PrintUtil_splitStringX(readVariables(renderer).getText("benutzeKomponenten"), ',')) {
        const XmlElement& component = findComponent(configuration, "name", name);
        auto attendant = classes.create<print2::IteratorAttendant>(component.get("klassenname"));
        attendant->setParameters(readVariables(component));
        attendant->configure();
        result.attendants.push_back(std::move(attendant));
    }
}

// A range is "3", "2-5" or "2-".
PageFrame readFrame(const Format& format, std::string_view range) {
    // For "3" there is no dash: substr takes the whole text, and the last page equals the first.
    // "2-5" gives 2 and 5, and "2-" gives 2 and the largest number, which means every page from
    // the second on.
    const auto dash = range.find('-');
    const auto first = parseNumber<std::size_t>(range.substr(0, dash));
    auto last = first;
    if (dash != std::string_view::npos) {
        last = range.ends_with('-') ? std::numeric_limits<std::size_t>::max()
                                    : parseNumber<std::size_t>(range.substr(dash + 1));
    }
    if (!first || !last) {
        throw EngineError("Unzulaessiger Druckbereich " + std::string(range));
    }
    return {&format, *first, *last};
}

// Needs result.formats to be filled, because each output is resolved to a format there and kept as
// a pointer.
void readFixations(const XmlElement& fixations, const ClassLoader& classes, PageTemplate& result) {
    for (const auto* fixation : fixations.childrenNamed("fixierungsklasse")) {
        const auto* names = fixation->find("exportvariablen");
        result.fixations.push_back({classes.create<print2::FormatFixationExternalClass>(fixation->get("klassenname")),
                                    PrintUtil_splitStringX(names != nullptr ? *names : "", ','),
                                    readVariables(*fixation)});
    }
    if (const auto globals = fixations.childrenNamed("globalevariablen"); !globals.empty()) {
        result.globals = readVariables(*globals.front());
    }
    for (const auto* output : fixations.childrenNamed("ausgabe")) {
        const Format& format = result.formats.referredToBy(*output);
        // The variable druckbereich decides what an output becomes: with it, a frame repeated on
        // the pages of the range; without it, a part of the flow that is laid out once.
        if (const auto range = readVariables(*output).getStringVariable("druckbereich")) {
            result.frames.push_back(readFrame(format, *range));
        } else {
            result.outputs.push_back(&format);
        }
    }
    // The running data is printed once for each output that holds it, so none would lose the data
    // and two would print it twice. Formats used as page frames do not count here.
    if (std::ranges::count_if(result.outputs, &Format::holdsRunningData) != 1) {
        throw EngineError("Genau eine Ausgabe muss den Laufdatenbereich enthalten");
    }
}

Kind kindOf(const XmlElement& element) {
    const auto found = std::ranges::find_if(contentElements, [&](const auto& e) { return e.first == element.name; });
    if (found == contentElements.end()) {
        throw EngineError("Unbekanntes Element " + element.name);
    }
    return found->second;
}

// Reads an element and, depth first, everything below it. Field ids are collected in document
// order in the shared result, so the order of this recursion fixes each field's position.
ContentNode readContent(const XmlElement& element, Kind kind, PageTemplate& result) {
    ContentNode node{.kind = kind};
    const bool isLeaf = kind == Kind::Field || kind == Kind::Static;
    // A field or static content must name a format, and the lookup throws if it cannot be
    // resolved. For the other kinds the attribute is optional and the format stays null without
    // it.
    if (isLeaf || element.find("vorlageRef")) {
        node.format = &result.formats.referredToBy(element);
    }
    if (kind == Kind::Field) {
        result.fieldIds.push_back(element.get("id"));
    }
    for (const auto& [name, value] : element.attributes) {
        node.variables.setVariable(name, print2::TemplateText{value});
    }
    for (const auto& child : element.children) {
        if (child.name == "textvariable") {
            node.variables.setVariable(child.get("varname"), print2::TemplateText{child.text});
        } else if (isLeaf) {
            throw EngineError("Das Element " + child.name + " darf nicht in " + element.name + " stehen");
        } else {
            node.children.push_back(readContent(child, kindOf(child), result));
        }
    }
    // Taken after the children, so that the node's range covers theirs. If the first block holds
    // two fields, they end at 1 and 2 and the block at 2. A following block with one field ends at
    // 3 and so holds position 2 alone.
    node.endOfFields = result.fieldIds.size();
    return node;
}

}  // namespace

PageTemplate readTemplate(const std::string& pageDescription, const print2::ObjectFactory& pluginClasses) {
    if (pageDescription.empty()) {
        throw EngineError("Die Druckvorlage ist leer");
    }
    const XmlElement root = parseXml(pageDescription);
    if (root.name != "kalvoprint") {
        throw EngineError("Das Wurzelelement der Druckvorlage ist nicht kalvoprint");
    }
    const ClassLoader classes(pluginClasses);
    // The pointers to formats stay valid when the result is moved, because moving a deque leaves
    // its elements where they are. Copying the formats would break them, and the declared move
    // constructor of Formats rules that out.
    PageTemplate result{.formats = readFormats(root, classes)};
    readAttendants(findConfiguration(root), classes, result);
    readFixations(root.child("fixierungen"), classes, result);
    result.content = readContent(root.child("laufdaten"), Kind::Block, result);
    return result;
}

}  // namespace kalvo::host::engine
