#include "sdk/print/variables.h"

namespace kalvo::print2 {
namespace {

std::optional<std::string> asText(const VariableValue* value) {
    if (const auto* text = std::get_if<std::string>(value)) {
        return *text;
    }
    if (const auto* templateText = std::get_if<TemplateText>(value)) {
        return templateText->text;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> SimplyTypedMap::getStringVariable(std::string_view name) const {
    return asText(findVariable(name));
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

std::optional<std::int32_t> FormatStateVariables::getIntVariable(std::string_view name) const {
    const auto* number = std::get_if<std::int32_t>(findVariable(name));
    return number != nullptr ? std::optional(*number) : std::nullopt;
}

const VariableValue* FormatStateVariables::findVariable(std::string_view name) const {
    for (const auto* frame = this; frame != nullptr; frame = frame->enclosing_.get()) {
        if (const auto* value = frame->own_.findVariable(name)) {
            return value;
        }
    }
    return nullptr;
}

}  // namespace kalvo::print2
