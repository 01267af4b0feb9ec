/*
 * Expands template texts by recursion into a single result string. `appendText` copies plain
 * stretches and passes names to `appendVariable`, whose value's type picks an `append` overload;
 * template text leads back into `appendText`. The replacement counter and the length limit span
 * the whole recursion and are never reset, so each expansion needs a new object.
 */
#include "host/engine/expansion.h"

#include "host/engine/engine_error.h"

namespace kalvo::host::engine {
namespace {

// Bounds the depth and the breadth of one expansion at once.
constexpr int maxReplacements = 100;

class Expansion {
public:
    Expansion(const print2::FormatStateVariables& variables, std::size_t maxLength)
        : variables_(variables), maxLength_(maxLength) {}

    void appendText(std::string_view text) {
        for (auto open = text.find("${"); open != std::string_view::npos; open = text.find("${")) {
            // An opening without a closing brace stays in the text as it is: "a ${b" comes out
            // unchanged.
            const auto close = text.find('}', open);
            if (close == std::string_view::npos) {
                break;
            }
            append(text.substr(0, open));
            appendVariable(text.substr(open + 2, close - open - 2));
            text.remove_prefix(close + 1);
        }
        append(text);
    }

    void appendVariable(std::string_view name) {
        // Counts missing variables too. A variable `a` with the text "${a}" is replaced 100 times
        // and fails at the 101st.
        if (++replacements_ > maxReplacements) {
            throw EngineError("Zu viele Ersetzungen in einem Text, zuletzt die Variable " + std::string(name));
        }
        if (const auto* value = variables_.findVariable(name)) {
            std::visit([this](const auto& content) { append(content); }, *value);
        }
    }

    std::string take() { return std::move(result_); }

private:
    // The result never grows beyond `maxLength_`, so the subtraction cannot wrap. With a limit of
    // 10 and 8 bytes present, a text of 5 adds 2.
    void append(std::string_view text) { result_ += text.substr(0, maxLength_ - result_.size()); }
    // The one overload that expands again. Giving it plain strings as well would interpret a "${"
    // inside a printed value.
    void append(const print2::TemplateText& text) { appendText(text.text); }
    void append(std::int64_t number) { append(std::to_string(number)); }

    const print2::FormatStateVariables& variables_;
    std::size_t maxLength_;
    std::string result_;
    int replacements_ = 0;
};

}  // namespace

std::string expand(std::string_view templateText, const print2::FormatStateVariables& variables,
                   std::size_t maxLength) {
    Expansion expansion(variables, maxLength);
    expansion.appendText(templateText);
    return expansion.take();
}

std::string expandVariable(std::string_view name, const print2::FormatStateVariables& variables) {
    Expansion expansion(variables, std::string::npos);
    expansion.appendVariable(name);
    return expansion.take();
}

}  // namespace kalvo::host::engine
