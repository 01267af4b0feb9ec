#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

struct pcre2_real_match_data_8;

namespace durvanrules_39_0 {

/// A compiled regular expression over UTF-8 (PCRE2), anchored at both ends. Copies share the compiled code, and
/// threads may share a pattern. A subject that is not valid UTF-8 matches nothing.
class Pattern {
public:
    /// `options` are further PCRE2 compile options. Throws std::runtime_error when the text does not compile.
    explicit Pattern(std::string_view patternText, std::uint32_t options = 0);

    /// Whether the whole subject matches.
    bool matches(std::string_view subject) const;

private:
    friend class Matcher;
    class Code;

    std::shared_ptr<Code> code_;
};

/// The state of matching one subject, for callers that need the groups. Pattern and subject must outlive it.
class Matcher {
public:
    Matcher(const Pattern& pattern, std::string_view subject);

    /// Whether the whole subject matches.
    bool matches();

    /// Whether the subject matches from the end of the last match on.
    bool find();

    /// A capture group of the last match; empty when the group took no part or does not exist.
    std::string_view group(std::size_t number) const;

private:
    Pattern::Code& code_;
    std::string_view subject_;
    std::unique_ptr<pcre2_real_match_data_8, void (*)(pcre2_real_match_data_8*)> data_;
    std::size_t offset_ = 0;
    std::size_t groups_ = 0;
};

/// The pattern of this text, compiled on first use and kept until the library is unloaded. Thread-safe.
const Pattern& cachedPattern(std::string_view patternText);

}  // namespace durvanrules_39_0
