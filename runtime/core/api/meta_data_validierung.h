#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/core/api/field_record.h"
#include "runtime/core/api/meta_tables.h"
#include "runtime/core/api/permitted_characters.h"
#include "runtime/core/ident/index.h"

namespace boost::posix_time {
class ptime;
}

namespace durvanrules_39_0 {

class IMetaContainer;
class RtInternalIdentifier;

/// For each group path, the names of the fields that sort the group, the most significant first.
using SortInfo = std::map<std::string, std::vector<std::pair<std::string, SortOrder>>>;

/// The typed view of a data kind's meta data. All it hands out lives as long as the data kind, and once the permitted
/// characters are set, threads may share it.
///
/// A `name` is a field's path when it begins with "/" and a unique name otherwise; a `uniqueName` is never a path.
/// An operation that has no answer for an unknown field or container throws std::invalid_argument.
class IMetaDataValidierung {
public:
    virtual ~IMetaDataValidierung() = default;

    /// Every field, at the position of its number.
    virtual std::span<const FieldRecord> getFields() const = 0;
    /// Null when there is no such field. Costs one hash lookup and allocates nothing.
    virtual const FieldRecord* findField(std::string_view name) const = 0;
    /// Every form part, at the position of its number.
    virtual std::span<const FormPartRecord> getFormParts() const = 0;
    /// The form part that is named ("EUER") or in which a path lies ("/EUER/Signatur"); null when there is none.
    virtual const FormPartRecord* findFormPart(std::string_view nameOrPath) const = 0;

    virtual void setErlaubteZeichen(const PermittedCharacters& characters) = 0;
    virtual const PermittedCharacters& getErlaubteZeichen() const = 0;

    virtual const std::string& getAnwendung() const = 0;
    virtual const std::string& getDatenart() const = 0;
    virtual const std::string& getVersion() const = 0;
    virtual bool isVZbasiert() const = 0;
    /// These two throw boost::bad_any_cast when the data kind has no such value.
    virtual const std::string& getVZ() const = 0;
    virtual const std::string& getAppVersion() const = 0;
    /// The assessment year; 2000 for a data kind that is not based on one.
    virtual int getJahr() const = 0;
    virtual const boost::posix_time::ptime* getVZFuerDatumsErgaenzung() const = 0;
    virtual char getDezimaltrenner() const = 0;
    virtual bool isQuelldatenart() const = 0;
    virtual bool isFeldnamenEindeutig() const = 0;
    /// Whether any container names index fields.
    virtual bool hasIndexFields() const = 0;
    /// The names of the fields that name a sub-area; never null.
    virtual const std::vector<std::string>* getUSBIndexFeldNamen() const = 0;
    virtual const SortInfo& getSortInfo() const = 0;

    bool isFeld(std::string_view name) const { return findField(name) != nullptr; }
    bool isUniqueName(std::string_view name) const { return findUnique(name) != nullptr; }
    const IMetaFeld* getMetaFeld(std::string_view name) const;
    /// False for an unknown field.
    bool isExplicitlyMandatory(std::string_view name) const;
    bool isIndexField(std::string_view uniqueName) const;
    const Indexes& getMaxIndices(std::string_view uniqueName) const;
    const Indexes& getFeldMaxIndices(const IMetaFeld* field) const;
    std::int32_t getValidierungsNummer(std::string_view uniqueName) const;
    /// Null for an unknown field.
    const IFormatDefinition* getFormatDefinition(std::string_view uniqueName) const;
    /// 0 for an unknown field.
    Index getMaxZeile(std::string_view uniqueName) const;

    /// The path of the field with that unique name; for a container its own path.
    const std::string& getPfadName(std::string_view uniqueNameOrContainerPath) const;
    /// The unique name of a field; for a container its own path.
    const std::string& getUniqueName(std::string_view name) const;
    /// The highest sub-area number; `noLevel` without sub-areas and for an unknown name.
    Index getMaxUSB(std::string_view uniqueNameOrContainerPath) const;

    /// Null when there is no such container.
    virtual const IMetaContainer* findContainer(std::string_view path) const = 0;
    bool isContainer(std::string_view path) const { return findContainer(path) != nullptr; }
    const Indexes& getContainerMaxIndices(std::string_view path) const;
    const std::vector<const IMetaFeld*>& getContainerIndexFields(std::string_view path) const;
    /// The unique names of a container's own fields, the paths of its children, and both; empty for an unknown path.
    std::set<std::string> getFelder(std::string_view path) const;
    std::set<std::string> getKindContainer(std::string_view path) const;
    std::set<std::string> getElemente(std::string_view path) const;

    /// The fields that a rule refers to; empty for an unknown rule.
    virtual const std::set<const RtInternalIdentifier*>& getReferenzierteFeldIdentifier(
        std::string_view rulePathOrName) const = 0;

private:
    const FieldRecord* findUnique(std::string_view uniqueName) const {
        return uniqueName.starts_with('/') ? nullptr : findField(uniqueName);
    }
    const FieldRecord& requireUnique(std::string_view uniqueName) const;
    const IMetaContainer& requireContainer(std::string_view path) const;
};

bool isFeldName(std::string_view name, const IMetaDataValidierung& meta);
std::string getUniqueNameKopie(std::string_view name, const IMetaDataValidierung& meta);
/// As `getMaxUSB`, but also for the path of a field.
Index getUsbWert(std::string_view name, const IMetaDataValidierung& meta);
/// Throws std::out_of_range for a level that the field does not have.
Index getMaxIndex(std::string_view uniqueName, std::size_t level, const IMetaDataValidierung& meta);
bool hasUSBIndexFelder(const IMetaDataValidierung& meta);
/// The assessment year, or the application's version for a data kind that is not based on one.
const std::string& getVersionOderVZ(const IMetaDataValidierung& meta);
/// Throws a ValidatorException that names the data kind.
[[noreturn]] void throwValidatorException(const std::string& text, const IMetaDataValidierung& meta);

}  // namespace durvanrules_39_0
