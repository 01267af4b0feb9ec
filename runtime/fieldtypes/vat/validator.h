#pragma once

#include <map>
#include <memory>
#include <string_view>

namespace durvanrules_39_0 {

/// One country's rule for its VAT identification numbers. Stateless.
class IUstIdNrValidator {
public:
    virtual ~IUstIdNrValidator() = default;

    /// Whether `nummer`, given without the country's prefix, is well-formed. Never throws.
    virtual bool validate(std::string_view nummer) const = 0;

    /// The prefix, such as "AT".
    virtual std::string_view getLaendercode() const = 0;
};

using UstIdNrValidatoren = std::map<std::string_view, std::unique_ptr<const IUstIdNrValidator>>;

/// The validators of all 28 countries by their prefix, made on first use. Thread-safe.
const UstIdNrValidatoren& getUstIdNrValidatoren();

/// Null for a prefix that has no validator.
const IUstIdNrValidator* findValidator(const UstIdNrValidatoren& validatoren, std::string_view laendercode);

}  // namespace durvanrules_39_0
