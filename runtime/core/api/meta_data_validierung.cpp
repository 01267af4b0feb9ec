/*
 * Answers typed questions about fields and containers on top of the lookups that a concrete data
 * kind supplies. Each question goes through findField, findUnique or findContainer and then reads
 * the record or the container's keys. An unknown name either ends in std::invalid_argument or
 * gives a neutral answer such as null, 0, false or an empty set, depending on the question.
 * Answers returned by reference point into the meta data, while the name sets are built anew for
 * each call.
 */
#include "runtime/core/api/meta_data_validierung.h"

#include <stdexcept>

#include "runtime/core/api/exceptions.h"
#include "runtime/core/api/meta_container.h"
#include "runtime/core/api/meta_feld.h"

namespace durvanrules_39_0 {
namespace {

// Being noreturn, it lets getUniqueName end in this call without a return statement.
[[noreturn]] void throwUndefined(const std::string& kind, std::string_view name) {
    throw std::invalid_argument(kind + " <" + std::string(name) + "> in Regelmenge nicht definiert");
}

}  // namespace

const IMetaFeld* IMetaDataValidierung::getMetaFeld(std::string_view name) const {
    const FieldRecord* field = findField(name);
    if (field == nullptr) {
        throw std::invalid_argument("The set of fields does not contain <" + std::string(name) + ">.");
    }
    return field->metaFeld;
}

bool IMetaDataValidierung::isExplicitlyMandatory(std::string_view name) const {
    const FieldRecord* field = findField(name);
    return field != nullptr && field->traits->explicitlyMandatory;
}

bool IMetaDataValidierung::isIndexField(std::string_view uniqueName) const {
    const FieldRecord* field = findUnique(uniqueName);
    return field != nullptr && field->traits->indexField;
}

const Indexes& IMetaDataValidierung::getMaxIndices(std::string_view uniqueName) const {
    return requireUnique(uniqueName).maxIndices;
}

// Needs a non-null field; no lookup takes place here.
const Indexes& IMetaDataValidierung::getFeldMaxIndices(const IMetaFeld* field) const {
    return field->getRecord().maxIndices;
}

std::int32_t IMetaDataValidierung::getValidierungsNummer(std::string_view uniqueName) const {
    return requireUnique(uniqueName).number;
}

const IFormatDefinition* IMetaDataValidierung::getFormatDefinition(std::string_view uniqueName) const {
    const FieldRecord* field = findUnique(uniqueName);
    return field != nullptr ? field->format : nullptr;
}

// The 0 for an unknown field differs from the default of 1 row in a record.
Index IMetaDataValidierung::getMaxZeile(std::string_view uniqueName) const {
    const FieldRecord* field = findUnique(uniqueName);
    return field != nullptr ? field->maxRows : 0;
}

// findUnique rejects a leading "/", so the path of a field is looked up as a container here and
// throws unless a container has that path.
const std::string& IMetaDataValidierung::getPfadName(std::string_view uniqueNameOrContainerPath) const {
    if (const FieldRecord* field = findUnique(uniqueNameOrContainerPath)) {
        return field->path;
    }
    return requireContainer(uniqueNameOrContainerPath).get(IMetaEntity::KEY_PfadName);
}

const std::string& IMetaDataValidierung::getUniqueName(std::string_view name) const {
    if (const FieldRecord* field = findField(name)) {
        return field->uniqueName;
    }
    if (const IMetaContainer* container = findContainer(name)) {
        return container->get(IMetaEntity::KEY_PfadName);
    }
    throwUndefined("Feld", name);
}

Index IMetaDataValidierung::getMaxUSB(std::string_view uniqueNameOrContainerPath) const {
    if (const FieldRecord* field = findUnique(uniqueNameOrContainerPath)) {
        return field->maxUsb;
    }
    // The container check comes first because findFormPart also accepts a path that merely lies in
    // a form part: an unknown path below "/EUER" must give noLevel, not the form part's number.
    // The dereference relies on every container lying in a form part.
    return isContainer(uniqueNameOrContainerPath) ? findFormPart(uniqueNameOrContainerPath)->maxUsb : noLevel;
}

const Indexes& IMetaDataValidierung::getContainerMaxIndices(std::string_view path) const {
    return requireContainer(path).get(IMetaContainer::KEY_MaxIndices);
}

// The key holds a pointer to the list, hence the dereference; the other container keys read here
// hold their values directly.
const std::vector<const IMetaFeld*>& IMetaDataValidierung::getContainerIndexFields(std::string_view path) const {
    return *requireContainer(path).get(IMetaContainer::KEY_IndexFields);
}

// The set sorts by name, so the table order of the list is lost.
std::set<std::string> IMetaDataValidierung::getFelder(std::string_view path) const {
    std::set<std::string> names;
    if (const IMetaContainer* container = findContainer(path)) {
        for (const IMetaFeld* field : container->get(IMetaContainer::KEY_FelderListe)) {
            names.insert(field->getRecord().uniqueName);
        }
    }
    return names;
}

std::set<std::string> IMetaDataValidierung::getKindContainer(std::string_view path) const {
    std::set<std::string> paths;
    if (const IMetaContainer* container = findContainer(path)) {
        for (const IMetaContainer* child : container->get(IMetaContainer::KEY_ContainerListe)) {
            paths.insert(child->get(IMetaEntity::KEY_PfadName));
        }
    }
    return paths;
}

std::set<std::string> IMetaDataValidierung::getElemente(std::string_view path) const {
    std::set<std::string> elements = getFelder(path);
    // merge moves the nodes out of the temporary set without copying strings; a path equal to a
    // name already present is dropped.
    elements.merge(getKindContainer(path));
    return elements;
}

const FieldRecord& IMetaDataValidierung::requireUnique(std::string_view uniqueName) const {
    const FieldRecord* field = findUnique(uniqueName);
    if (field == nullptr) {
        throwUndefined("Feld", uniqueName);
    }
    return *field;
}

const IMetaContainer& IMetaDataValidierung::requireContainer(std::string_view path) const {
    const IMetaContainer* container = findContainer(path);
    if (container == nullptr) {
        throwUndefined("Container", path);
    }
    return *container;
}

bool isFeldName(std::string_view name, const IMetaDataValidierung& meta) {
    return meta.isFeld(name);
}

std::string getUniqueNameKopie(std::string_view name, const IMetaDataValidierung& meta) {
    return meta.getUniqueName(name);
}

// getMaxUSB does not know field paths, so a leading "/" is first turned into a unique name; a
// container path comes back unchanged. An unknown path therefore throws, whereas an unknown name
// without "/" gives noLevel.
Index getUsbWert(std::string_view name, const IMetaDataValidierung& meta) {
    return name.starts_with('/') ? meta.getMaxUSB(meta.getUniqueName(name)) : meta.getMaxUSB(name);
}

// Levels count from 0, the form instance: with two levels, 1 is the row and 2 throws.
Index getMaxIndex(std::string_view uniqueName, std::size_t level, const IMetaDataValidierung& meta) {
    return meta.getMaxIndices(uniqueName).at(level);
}

bool hasUSBIndexFelder(const IMetaDataValidierung& meta) {
    return !meta.getUSBIndexFeldNamen()->empty();
}

// Asks only for the value that applies, since the other getter may throw boost::bad_any_cast.
const std::string& getVersionOderVZ(const IMetaDataValidierung& meta) {
    return meta.isVZbasiert() ? meta.getVZ() : meta.getAppVersion();
}

void throwValidatorException(const std::string& text, const IMetaDataValidierung& meta) {
    throw ValidatorException(meta.getAnwendung(), getVersionOderVZ(meta), meta.getDatenart(), text);
}

}  // namespace durvanrules_39_0
