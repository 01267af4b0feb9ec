/*
 * Builds the linked model of containers, fields and rules from flat tables and answers look-ups by
 * name or path. The constructor does all the building, in the order containers, fields, sub-area
 * index fields, rules, because each step looks up what earlier ones have made. The look-up tables
 * hold pointers into the object's own collections, so their elements must keep their addresses.
 * Faulty tables end construction with std::invalid_argument.
 */
#include "runtime/core/meta/meta_data_validierung_intern.h"

#include <algorithm>
#include <stdexcept>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "runtime/core/formats/field_format.h"
#include "runtime/core/formats/format_factory.h"
#include "runtime/core/text/paths.h"

namespace durvanrules_39_0 {
namespace {

// Being `[[noreturn]]`, it lets callers go on after their check as if the value were there.
[[noreturn]] void rejectTables(std::string_view name, const std::string& fault) {
    throw std::invalid_argument("Fehlerhafte Metadaten: <" + std::string(name) + "> " + fault);
}

// For maps whose values are pointers: null means that there is no entry. Unlike `operator[]`, the
// search adds none.
template <typename Map>
typename Map::mapped_type findOrNull(const Map& map, std::string_view key) {
    const auto found = map.find(key);
    return found != map.end() ? found->second : nullptr;
}

bool isFormPart(const MetaContainerBeschreibung& record) {
    return pathDepth(record.path) == 0;
}

// Taken over all tables, since the field indexes and the reserved space must be large enough
// before the first field is added.
std::size_t fieldCount(const MetaTables& tables) {
    std::size_t count = 0;
    for (const FieldTable& table : tables.fields) {
        count += table.fields.size();
    }
    return count;
}

std::string pathOf(std::string_view containerPath, const MetaFeldBeschreibung& field) {
    // A field without a name of its own goes by its id. Container `/A/B` and name `F` give
    // `/A/B/F`; the extra 1 reserved below is for the slash.
    const std::string_view name = field.traits->name.empty() ? field.id : field.traits->name;
    std::string path;
    path.reserve(containerPath.size() + 1 + name.size());
    path.append(containerPath).append(1, '/').append(name);
    return path;
}

}  // namespace

MetaDataValidierungIntern::MetaDataValidierungIntern(const IMetaDatenartVZApp& datenart,
                                                     const MetaDatenartBeschreibung& description,
                                                     const MetaTables& tables)
    : datenart_(datenart),
      description_(description),
      fieldsByName_(fieldCount(tables)),
      fieldsByPath_(fieldCount(tables)) {
    for (const MetaContainerBeschreibung& record : tables.containers) {
        addContainer(record);
    }

    // Must come before the first addFields: both field indexes keep the address of each record,
    // and growing the collection later would move the records.
    records_.reserve(fieldCount(tables));
    for (const FieldTable& table : tables.fields) {
        addFields(table);
    }

    // A second pass over the containers, because the index field can be looked up only once all
    // fields exist.
    for (const MetaContainerBeschreibung& record : tables.containers) {
        if (isFormPart(record) && !record.usbIndexField.empty()) {
            addUsbIndexField(record);
        }
    }
    for (const MetaRegelBeschreibung& record : tables.rules) {
        addRule(record);
    }
}

MetaDataValidierungIntern::~MetaDataValidierungIntern() = default;

const FieldRecord* MetaDataValidierungIntern::findField(std::string_view name) const {
    // The leading slash alone decides which index is searched, so a path must begin with one and a
    // unique name must not.
    return name.starts_with('/') ? fieldsByPath_.find(name) : fieldsByName_.find(name);
}

const FormPartRecord* MetaDataValidierungIntern::findFormPart(std::string_view nameOrPath) const {
    // A path may lead to anything inside the form part: `/A/B/F` is cut to `/A` and then to `A`. A
    // name without a slash is compared as it is.
    const std::string_view name = nameOrPath.starts_with('/') ? pathPrefix(nameOrPath, 0).substr(1) : nameOrPath;
    const auto found = std::ranges::find(formParts_, name, &FormPartRecord::name);
    return found != formParts_.end() ? &*found : nullptr;
}

const IMetaContainer* MetaDataValidierungIntern::findContainer(std::string_view path) const {
    return findOrNull(containersByPath_, path);
}

const IMetaRegel* MetaDataValidierungIntern::findRegel(std::string_view pathOrName) const {
    return findOrNull(rulesByNameOrPath_, pathOrName);
}

const std::set<const RtInternalIdentifier*>& MetaDataValidierungIntern::getReferenzierteFeldIdentifier(
    std::string_view rulePathOrName) const {
    // Static, so that the reference returned for an unknown rule stays valid after the call.
    static const std::set<const RtInternalIdentifier*> none;
    const IMetaRegel* rule = findRegel(rulePathOrName);
    return rule != nullptr ? rule->get(IMetaRegel::KEY_ReferenzierteFeldIdentifierIntern) : none;
}

const boost::posix_time::ptime* MetaDataValidierungIntern::getVZFuerDatumsErgaenzung() const {
    return datenart_.find(IMetaDatenartVZApp::KEY_VZFuerDatumsErgaenzung);
}

void MetaDataValidierungIntern::addContainer(const MetaContainerBeschreibung& record) {
    // The parent must already be registered, so the tables have to list `/A` before `/A/B`;
    // otherwise containerAt throws.
    MetaContainer* parent = isFormPart(record) ? nullptr : &containerAt(parentPath(record.path));
    MetaContainer& container = containers_.emplace_back(record, parent);
    containersByPath_.emplace(record.path, &container);
    hasIndexFields_ = hasIndexFields_ || !record.indexFields.empty();
    if (parent != nullptr) {
        parent->addContainer(container);
        return;
    }
    topLevelContainers_.push_back(&container);
    // The number is the count before the insertion, so form parts are numbered from 0 in table
    // order. Fields point to these records, which is why all containers are added before any
    // field.
    formParts_.push_back({.number = static_cast<std::int32_t>(formParts_.size()),
                          .name = std::string(lastSegment(record.path)),
                          .maxUsb = record.maxUsb != notGiven ? record.maxUsb : noLevel});
}

void MetaDataValidierungIntern::addFields(const FieldTable& table) {
    MetaContainer& container = containerAt(table.containerPath);
    // Not checked for null: containerAt has just thrown for an unknown path, and a known container
    // descends from a registered form part.
    const FormPartRecord* formPart = findFormPart(table.containerPath);
    // A container without a maximum adds no level; the last level is the field's row.
    Indexes maxIndices = container.getMaxIndices();
    std::erase(maxIndices, 0);
    // A placeholder that each field overwrites with its own row count. Container maxima {1, 0, 5}
    // become {1, 5, 1}, and a field with 99 rows gets {1, 5, 99}.
    maxIndices.push_back(1);

    for (const MetaFeldBeschreibung& row : table.fields) {
        maxIndices.back() = row.maxRows;
        // Must precede the making of the record, which reads `row.format->mark`: this call throws
        // when the format is null.
        const IFormatDefinition& format = formatDefinition(row);
        FieldRecord& record = records_.emplace_back(FieldRecord{.number = static_cast<std::int32_t>(records_.size()),
                                                                .uniqueName = std::string(row.id),
                                                                .path = pathOf(table.containerPath, row),
                                                                .maxIndices = maxIndices,
                                                                .maxRows = row.maxRows,
                                                                .maxUsb = formPart->maxUsb,
                                                                .formPart = formPart,
                                                                .format = &format,
                                                                .formatMark = row.format->mark,
                                                                .traits = row.traits,
                                                                .description = &row});
        // The record and its IMetaFeld refer to each other, so the link back can be set only after
        // both exist. addFeld then reads the path through it.
        record.metaFeld = &fields_.emplace_back(datenart_, record);
        container.addFeld(*record.metaFeld);
        // Either clash, of unique names or of paths, rejects the tables as a whole, since the
        // exception leaves the constructor.
        if (!fieldsByName_.add(record) || !fieldsByPath_.add(record)) {
            rejectTables(record.path, "ist mehrfach definiert");
        }
    }
}

void MetaDataValidierungIntern::addUsbIndexField(const MetaContainerBeschreibung& formPart) {
    containerAt(formPart.path).setUSBIndexFeld(*getMetaFeld(formPart.usbIndexField));
    usbIndexFieldNames_.emplace_back(lastSegment(formPart.usbIndexField));
}

void MetaDataValidierungIntern::addRule(const MetaRegelBeschreibung& record) {
    const MetaRegel& rule = rules_.emplace_back(*this, record);
    containerAt(parentPath(record.path)).addRegel(rule);
    // Name and path share one map, so findRegel needs no case distinction. `emplace` keeps an
    // existing entry: if two rules have the same name, the name leads to the first and the path
    // still finds the second.
    rulesByNameOrPath_.emplace(record.name, &rule);
    rulesByNameOrPath_.emplace(record.path, &rule);
}

MetaContainer& MetaDataValidierungIntern::containerAt(std::string_view path) {
    MetaContainer* container = findOrNull(containersByPath_, path);
    if (container == nullptr) {
        rejectTables(path, "ist kein Container");
    }
    return *container;
}

const IFormatDefinition& MetaDataValidierungIntern::formatDefinition(const MetaFeldBeschreibung& field) {
    if (field.format == nullptr) {
        rejectTables(field.id, "hat kein Format");
    }
    // Fields that point to the same format share one definition, made for the first of them. The
    // map owns it through a unique_ptr, so the returned reference stays valid when further formats
    // are added.
    std::unique_ptr<IFormatDefinition>& definition = formats_[field.format];
    if (!definition) {
        definition = createFormatDefinition(field.format->record);
    }
    return *definition;
}

}  // namespace durvanrules_39_0
