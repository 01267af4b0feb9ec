/*
 * Turns the open enumerations in a rule set's meta data into an XML document. A request with an
 * empty field name flattens the container tree and gathers the lists of all its fields, while one
 * with a name looks up just that field. Both paths fill the same sorted map. XML is written only
 * if the map holds something, so `out` stays untouched when no list was found.
 */
#include "plugin/services/select_list_service.h"

#include <map>
#include <vector>

#include "comp/kalvozub2/logging/trace_scope.h"
#include "util/xml/xml_stream_writer.h"

namespace kalvo::zub2 {
namespace {

using SelectLists = std::map<std::string, std::vector<std::string>>;

/// A name that is listed already keeps its first list.
void addIfOpenEnumeration(SelectLists& lists, const std::string& name, const IMetaFeld& field) {
    // A field with no type or another type is passed over silently, so the caller can tell only
    // from the map that nothing was added.
    const std::string* type = field.find(IMetaFeld::KEY_Feldtyp);
    if (type != nullptr && *type == "NichtAbgeschlosseneEnumeration") {
        lists.try_emplace(name, field.get(IMetaFeld::KEY_EnumerationWerte));
    }
}

void logUnknownField(LogLevel level, std::string_view name) {
    logAt(level, "Keine Informationen zu Feld ", name, " gefunden.");
}

// Appends depth first: a container's own fields come before those of its nested containers. As the
// first list under a name wins, this order decides which of two fields with the same name is
// listed.
void collectFields(const std::vector<const IMetaContainer*>& containers, std::vector<const IMetaFeld*>& fields) {
    for (const IMetaContainer* container : containers) {
        const auto& own = container->get(IMetaContainer::KEY_FelderListe);
        fields.insert(fields.end(), own.begin(), own.end());
        collectFields(container->get(IMetaContainer::KEY_ContainerListe), fields);
    }
}

HostResultCode addAllLists(SelectLists& lists, const IMetaDatenartVZApp& meta) {
    constexpr auto uniqueKey = IMetaDatenartVZApp::KEY_Feldnamen_Eindeutig;
    // An unset flag counts as true, so its text is tested before the typed value is read. Only an
    // explicit false switches the key to the path name, because plain names could then clash and
    // lose lists in the map.
    const bool hasUniqueNames = meta.getWert(uniqueKey).empty() || meta.get(uniqueKey);
    const auto nameKey = hasUniqueNames ? IMetaFeld::KEY_Name : IMetaFeld::KEY_PfadName;
    std::vector<const IMetaFeld*> fields;
    collectFields(meta.get(IMetaDatenartVZApp::KEY_ContainerListe), fields);
    for (const IMetaFeld* field : fields) {
        if (field->getWert(nameKey).empty()) {
            logUnknownField(LogLevel::Error, "Feldkennung");
            return HostResultCode::InternalFailure;
        }
        addIfOpenEnumeration(lists, field->get(nameKey), *field);
    }
    return HostResultCode::Success;
}

HostResultCode addListOf(SelectLists& lists, const std::string& name, const IMetaDatenartVZApp& meta) {
    const IMetaFeld* field = findMetaFeld(name, meta);
    if (field == nullptr) {
        logUnknownField(LogLevel::Debug, name);
        return HostResultCode::NoSelectList;
    }
    addIfOpenEnumeration(lists, name, *field);
    return HostResultCode::Success;
}

void writeSelectLists(const SelectLists& lists, std::string& out) {
    util::xml::XmlStreamWriter writer(&out, "UTF-8", true);
    writer.setDefaultNamespace("http://kalvo.example/KalvoXML/1.0/KalvoGetAuswahlListen");
    writer.writeStartDocument();
    writer.writeStartElement("KalvoGetAuswahlListen");
    for (const auto& [name, values] : lists) {
        writer.writeStartElement("AuswahlListe");
        writer.writeTextElement("Feldkennung", name);
        for (const std::string& value : values) {
            writer.writeTextElement("ListenElement", value);
        }
        writer.writeEndElement();
    }
    writer.writeEndDocument();
}

}  // namespace

HostResultCode SelectListService::getSelectList(const std::string& fieldName, std::string& out) const {
    const TraceScope trace(LogLevel::Info, "kalvo::zub2::SelectListService::getSelectList");
    SelectLists lists;
    const HostResultCode code = fieldName.empty() ? addAllLists(lists, meta_) : addListOf(lists, fieldName, meta_);
    if (!lists.empty()) {
        writeSelectLists(lists, out);
    }
    // A known field that is no open enumeration arrives here with Success and an empty map, and
    // its code becomes NoSelectList. Failure codes from the collecting functions pass through
    // unchanged.
    if (code == HostResultCode::Success && out.empty()) {
        logInfo("Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden.");
        return HostResultCode::NoSelectList;
    }
    return code;
}

}  // namespace kalvo::zub2
