#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/core/api/meta_entity.h"

namespace durvanrules_39_0 {

/// The values of an entity, guarded by its allowed keys. Its owner fills it and then only reads it.
class MetaEntity final : public IMetaEntity {
public:
    /// All entities of one class share their key set, which must outlive them.
    explicit MetaEntity(const MetaKeySet& allowedKeys) : allowedKeys_(allowedKeys) {}

    const MetaKeySet& getErlaubteSchluessel() const override { return allowedKeys_; }
    const std::string& getName() const override;
    const boost::any& getWert(std::string_view key) const override;

    /// Replaces any earlier value. Throws SchluesselNichtDefiniertException for a key that is not allowed.
    void setWert(std::string_view key, boost::any value);

    /// Stores `value` converted to the key's type.
    template <typename T, typename Value>
    void set(MetaKey<T> key, Value&& value) {
        setWert(key, T(std::forward<Value>(value)));
    }

private:
    const std::string& requireAllowed(std::string_view key) const;

    const MetaKeySet& allowedKeys_;
    std::map<std::string_view, boost::any> values_;  ///< The keys point into `allowedKeys_`.
};

/// A `MetaEntity` that is filled when it is first asked for: most fields and containers are never asked by key.
/// Threads may share it.
class LazyMetaEntity {
public:
    /// `make` answers the filled `MetaEntity`; only the first call uses it.
    template <typename Make>
    const MetaEntity& get(Make make) const {
        std::call_once(made_, [&] { entity_ = std::make_unique<const MetaEntity>(make()); });
        return *entity_;
    }

private:
    mutable std::once_flag made_;
    mutable std::unique_ptr<const MetaEntity> entity_;
};

/// The texts of some keys.
template <typename... Keys>
MetaKeySet keySet(const Keys&... keys) {
    return {std::string(std::string_view(keys))...};
}

}  // namespace durvanrules_39_0
