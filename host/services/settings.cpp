/*
 * Keeps the settings in a map from key to variant, where the constructor's defaults decide which
 * keys exist and which type each one holds. Assigning finds the entry and lets the parse overload
 * for the held type read the text; the typed getters answer from the same map. Nothing after
 * construction adds a key or changes an entry's type.
 */
#include "host/services/settings.h"

#include <sstream>
#include <stdexcept>

#include "host/services/number_text.h"
#include "sdk/plugin/setting_keys.h"

namespace kalvo::host {
namespace {

void parse(const std::string&, const std::string& text, std::string& value) {
    value = text;
}

// The value is written after the check, so a bad text leaves the old setting in force.
void parse(const std::string& key, const std::string& text, int& value) {
    const std::optional<int> number = parseNumber<int>(text);
    if (!number) {
        throw std::invalid_argument("the setting " + key + " takes a whole number, not \"" + text + "\"");
    }
    value = *number;
}

// Only the exact lower-case words count: "TRUE" and "1" are refused.
void parse(const std::string& key, const std::string& text, bool& value) {
    if (text != "true" && text != "false") {
        throw std::invalid_argument("the setting " + key + " takes true or false, not \"" + text + "\"");
    }
    value = text == "true";
}

}  // namespace

Settings::Settings() {
    using namespace plugin2::iface::settings;
    values_[maxErrors] = 20;
    values_[maxHints] = 20;
    values_[dataVersion] = 11;
    // Spelled as std::string, so that the entry's type does not hang on how a variant converts a
    // literal.
    values_[testDate] = std::string();
    values_[ruleDebugLog] = false;
    values_[printTemplate] = std::string();
}

void Settings::assign(const std::string& assignment) {
    // The first sign splits, so a value may contain more of them: "a=b=c" gives the key "a" and
    // the value "b=c".
    const auto equals = assignment.find('=');
    if (equals == std::string::npos) {
        throw std::invalid_argument("a setting is given as KEY=VALUE, not as \"" + assignment + "\"");
    }
    const std::string key = assignment.substr(0, equals);
    const auto entry = values_.find(key);
    if (entry == values_.end()) {
        throw std::invalid_argument("there is no setting \"" + key + "\"");
    }
    std::visit([&](auto& value) { parse(key, assignment.substr(equals + 1), value); }, entry->second);
}

std::string Settings::describe() const {
    std::ostringstream text;
    for (const auto& [key, setting] : values_) {
        text << key << '=';
        // With boolalpha a flag prints as true or false, the words that assign takes back.
        std::visit([&](const auto& value) { text << std::boolalpha << value << '\n'; }, setting);
    }
    return text.str();
}

// A key of another type fails just like an unknown one, and on failure the caller's variable keeps
// its content.
template <typename Value>
HostResultCode Settings::get(const std::string& key, Value& value) const {
    const auto entry = values_.find(key);
    if (entry == values_.end() || !std::holds_alternative<Value>(entry->second)) {
        return HostResultCode::GeneralFailure;
    }
    value = std::get<Value>(entry->second);
    return HostResultCode::Success;
}

HostResultCode Settings::getString(const std::string& key, std::string& value) const {
    return get(key, value);
}

HostResultCode Settings::getInt(const std::string& key, int& value) const {
    return get(key, value);
}

HostResultCode Settings::getBool(const std::string& key, bool& value) const {
    return get(key, value);
}

}  // namespace kalvo::host
