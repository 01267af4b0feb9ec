/*
 * Stores print variables in a flat map and looks them up through a chain of frames. Both classes
 * turn a found value into text with the same local helpers, so they agree on what counts as a
 * text. A lookup passes on a pointer to the stored value, null when there is none.
 */
#include "sdk/print/variables.h"

namespace kalvo::print2 {
namespace {

// get_if answers null for a null pointer too, so a missing variable needs no check of its own.
const std::string* textIn(const VariableValue* value) {
    const auto* templateText = std::get_if<TemplateText>(value);
    return templateText != nullptr ? &templateText->text : std::get_if<std::string>(value);
}

std::optional<std::string> asText(const VariableValue* value) {
    const auto* text = textIn(value);
    return text != nullptr ? std::optional(*text) : std::nullopt;
}

const std::string& textOrEmpty(const VariableValue* value) {
    // Static, so that the returned reference stays valid after the call.
    static const std::string empty;
    const auto* text = textIn(value);
    return text != nullptr ? *text : empty;
}

}  // namespace

std::optional<std::string> SimplyTypedMap::getStringVariable(std::string_view name) const {
    return asText(findVariable(name));
}

const std::string& SimplyTypedMap::getText(std::string_view name) const {
    return textOrEmpty(findVariable(name));
}

const VariableValue* SimplyTypedMap::findVariable(std::string_view name) const {
    const auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : &found->second;
}

void SimplyTypedMap::setVariable(std::string_view name, VariableValue value) {
    entries_.insert_or_assign(std::string(name), std::move(value));
}

FormatStateVariables::FormatStateVariables(std::uint32_t contextId, BaseIntrusivePtr<FormatStateVariables> enclosing)
    : contextId_(contextId), enclosing_(std::move(enclosing)) {}

std::optional<std::string> FormatStateVariables::getStringVariable(std::string_view name) const {
    return asText(findVariable(name));
}

const std::string& FormatStateVariables::getText(std::string_view name) const {
    return textOrEmpty(findVariable(name));
}

std::optional<std::int32_t> FormatStateVariables::getIntVariable(std::string_view name) const {
    // Matches the signed alternative only; a number stored by setUnsignedVariable gives nothing,
    // even if it would fit.
    const auto* number = std::get_if<std::int32_t>(findVariable(name));
    return number != nullptr ? std::optional(*number) : std::nullopt;
}

const VariableValue* FormatStateVariables::findVariable(std::string_view name) const {
    // The nearest frame with the name wins, whatever the type of its value: a local number hides a
    // global text, and getText is then empty.
    for (const auto* frame = this; frame != nullptr; frame = frame->enclosing_.get()) {
        if (const auto* value = frame->own_.findVariable(name)) {
            return value;
        }
    }
    return nullptr;
}

}  // namespace kalvo::print2
