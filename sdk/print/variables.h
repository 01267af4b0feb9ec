#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "sdk/print/base_object.h"

namespace kalvo::print2 {

/// A text that the template itself defines. Only in such a text does the engine expand `${name}`; every other text
/// is printed as it stands.
struct TemplateText {
    std::string text;
};

using VariableValue = std::variant<std::string, TemplateText, std::int32_t, std::uint32_t>;

/// Named values without a scope: the parameters of a print class, or the exports of a fixation.
class KALVO_SDK_API SimplyTypedMap {
public:
    using Entries = std::map<std::string, VariableValue, std::less<>>;

    /// The text of that name; nothing when the variable is missing or a number.
    std::optional<std::string> getStringVariable(std::string_view name) const;
    /// The same without a copy, valid until the variable is set again; empty in place of nothing.
    const std::string& getText(std::string_view name) const;
    const VariableValue* findVariable(std::string_view name) const;

    /// Creates or replaces the variable.
    void setVariable(std::string_view name, VariableValue value);
    void setStringVariable(std::string_view name, std::string value) { setVariable(name, std::move(value)); }

    const Entries& entries() const { return entries_; }

private:
    Entries entries_;
};

/// One frame of print variables. A read that finds nothing here goes on in the enclosing frame, and so ends in the
/// global one; a write always goes to this frame.
class KALVO_SDK_API FormatStateVariables final : public BaseObject {
public:
    explicit FormatStateVariables(std::uint32_t contextId = 0,
                                  BaseIntrusivePtr<FormatStateVariables> enclosing = nullptr);

    /// The text of that name; nothing when the variable is missing or a number.
    std::optional<std::string> getStringVariable(std::string_view name) const;
    /// The same without a copy, valid until the variable is set again; empty in place of nothing.
    const std::string& getText(std::string_view name) const;
    /// The number of that name; nothing when the variable is missing or no signed integer.
    std::optional<std::int32_t> getIntVariable(std::string_view name) const;
    const VariableValue* findVariable(std::string_view name) const;
    bool hasVariable(std::string_view name) const { return findVariable(name) != nullptr; }

    /// Creates or replaces the variable in this frame.
    void setVariable(std::string_view name, VariableValue value) { own_.setVariable(name, std::move(value)); }
    void setStringVariable(std::string_view name, std::string value) { setVariable(name, std::move(value)); }
    void setIntVariable(std::string_view name, std::int32_t value) { setVariable(name, value); }
    void setUnsignedVariable(std::string_view name, std::uint32_t value) { setVariable(name, value); }

    /// Tells the frames of one print apart in log lines.
    std::uint32_t getContextId() const { return contextId_; }
    /// Null for the global frame.
    const BaseIntrusivePtr<FormatStateVariables>& getEnclosing() const { return enclosing_; }

private:
    std::uint32_t contextId_;
    BaseIntrusivePtr<FormatStateVariables> enclosing_;
    SimplyTypedMap own_;
};

}  // namespace kalvo::print2
