#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/core/api/meta_entity.h"

// The parameters of the keys that transform, take over and sort. Whatever is wrong with them throws std::runtime_error.

namespace durvanrules_39_0 {

inline constexpr std::string_view mustNotBeNull = "Die zum Schluessel uebergebenen Parameter duerfen nicht null sein.";

/// Throws the message unless the condition holds.
void require(bool condition, std::string_view message);

/// A complaint about the number of parameters: "Anzahl der ... Parameter muss " and the demand.
std::string parameterCountMustBe(std::string_view demand);

/// A complaint about one of the first four parameters: "Der erste ... Parameter muss " and the demand.
std::string parameterMust(std::size_t position, std::string_view demand);

/// Whether a parameter is empty or a null pointer to a `T`.
template <typename T>
bool isNull(const boost::any& parameter) {
    T* const* pointer = boost::any_cast<T*>(&parameter);
    return parameter.empty() || (pointer != nullptr && *pointer == nullptr);
}

/// The parameter, which must be a `T`.
template <typename T>
const T& parameterAs(const boost::any& parameter, std::string_view message) {
    const T* value = boost::any_cast<T>(&parameter);
    if (value == nullptr) {
        throw std::runtime_error(std::string(message));
    }
    return *value;
}

/// The parameter at a position, which must be a pointer to a `T` and may be null. `typeName` is for the message.
template <typename T>
T* pointerAt(const MetaParams& params, std::size_t position, std::string_view typeName) {
    return parameterAs<T*>(params[position], parameterMust(position, "vom Typ " + std::string(typeName) + " sein."));
}

}  // namespace durvanrules_39_0
