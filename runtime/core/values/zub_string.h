#pragma once

#include <compare>
#include <set>
#include <string_view>

namespace durvanrules_39_0 {

/// A text as a rule sees it, with the reason why it may be missing.
///
/// It is a view: the text is a constant or lies in the check context of the run, and must outlive the value.
/// Values compare by their text alone.
class ZUBString {
public:
    static const ZUBString EMPTY;      ///< Of a field that is applicable but holds no value.
    static const ZUBString UNDEFINED;  ///< Of a field that is not applicable.

    constexpr explicit ZUBString(std::string_view text, bool empty = false, bool undefined = false)
        : text_(empty || undefined ? std::string_view{} : text), empty_(empty), undefined_(undefined) {}

    constexpr std::string_view text() const { return text_; }
    constexpr bool isEmpty() const { return empty_; }
    constexpr bool isUndefined() const { return undefined_; }
    constexpr bool hasText() const { return !text_.empty(); }

    constexpr bool operator==(const ZUBString& other) const { return text_ == other.text_; }
    constexpr std::strong_ordering operator<=>(const ZUBString& other) const { return text_ <=> other.text_; }

private:
    std::string_view text_;
    bool empty_;
    bool undefined_;
};

inline constexpr ZUBString ZUBString::EMPTY{{}, true, false};
inline constexpr ZUBString ZUBString::UNDEFINED{{}, false, true};

/// Adds a code to a rule's list of codes. The text must outlive the set.
inline std::set<ZUBString>& addToStringSet(std::set<ZUBString>& set, std::string_view text) {
    set.emplace(text);
    return set;
}

}  // namespace durvanrules_39_0
