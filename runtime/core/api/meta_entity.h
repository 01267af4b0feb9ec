#pragma once

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <boost/any.hpp>

namespace durvanrules_39_0 {

/// A key of the meta data together with the type of its value, so that whoever stores a value and whoever reads it
/// agree. It converts to its text.
template <typename T>
struct MetaKey {
    using Value = T;

    std::string_view text;

    constexpr operator std::string_view() const { return text; }
};

using MetaKeySet = std::set<std::string, std::less<>>;

/// The arguments of a key that is read with `getWertParams`.
using MetaParams = std::vector<boost::any>;

/// A piece of meta data (the data kind, a field, a container, a rule), seen as values under fixed keys.
/// Entities never change once they are built, and threads may share them.
class IMetaEntity {
public:
    static constexpr MetaKey<std::string> KEY_Name{"Name"};
    static constexpr MetaKey<std::string> KEY_PfadName{"PfadName"};

    virtual ~IMetaEntity() = default;

    virtual const MetaKeySet& getErlaubteSchluessel() const = 0;
    virtual const std::string& getName() const = 0;

    /// The value under `key`, valid as long as the entity; empty for an allowed key that has no value.
    /// Throws SchluesselNichtDefiniertException for a key that is not allowed.
    virtual const boost::any& getWert(std::string_view key) const = 0;

    /// The value under `key` in its type. Throws boost::bad_any_cast when the key has no value.
    template <typename T>
    const T& get(MetaKey<T> key) const {
        return boost::any_cast<const T&>(getWert(key));
    }

    /// The value under `key` in its type, or null when the key has no value.
    template <typename T>
    const T* find(MetaKey<T> key) const {
        return boost::any_cast<T>(&getWert(key));
    }
};

/// A key outside an entity's allowed keys was read or written.
class SchluesselNichtDefiniertException : public std::runtime_error {
public:
    SchluesselNichtDefiniertException(std::string_view key, const IMetaEntity* entity)
        : std::runtime_error("Unbekannter Schluessel '" + std::string(key) +
                             "' beim Zugriff auf die Metadatenschnittstelle."),
          key_(key),
          entity_(entity) {}

    const std::string& getKey() const { return key_; }
    const IMetaEntity* getEntity() const { return entity_; }

private:
    std::string key_;
    const IMetaEntity* entity_;
};

}  // namespace durvanrules_39_0
