#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace kalvo::zub2 {

/// An unchangeable text whose copies share their bytes. Implicitly made from any text, so that it stands in for one.
class SharedText {
public:
    SharedText() = default;
    SharedText(const char* text) : SharedText(std::string(text)) {}  // NOLINT(google-explicit-constructor)
    SharedText(std::string text)                                     // NOLINT(google-explicit-constructor)
        : text_(text.empty() ? nullptr : std::make_shared<const std::string>(std::move(text))) {}

    std::string_view view() const { return text_ ? *text_ : std::string_view(); }

    friend bool operator==(const SharedText& a, const SharedText& b) { return a.view() == b.view(); }

private:
    std::shared_ptr<const std::string> text_;
};

/// Copies each text once, however many findings repeat it. It knows a text by its address, so that the length costs
/// nothing either: the texts must stay where and as they are while the pool is used.
class SharedTextPool {
public:
    const SharedText& share(const std::string& text) { return copies_.try_emplace(&text, text).first->second; }
    const SharedText& share(const std::string&& temporary) = delete;

private:
    std::unordered_map<const std::string*, SharedText> copies_;
};

}  // namespace kalvo::zub2
