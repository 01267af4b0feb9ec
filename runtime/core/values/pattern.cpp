/*
 * Compiles regular expressions with PCRE2 and runs them against whole subjects. A pattern holds
 * shared compiled code, and a matcher adds the state of one subject: the match data, the next
 * start offset and the number of groups set. Groups are therefore meaningful only after a
 * successful match, and a matcher belongs to one thread while the code behind it may serve
 * several. The cache at the end hands out patterns by text, so that repeated uses count towards
 * the switch to machine code.
 */
#include "runtime/core/values/pattern.h"

#include <atomic>
#include <map>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string>

// PCRE2 picks its function names by this width, so it must be defined before the header is
// included.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace durvanrules_39_0 {
namespace {

using CodePointer = std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)>;

PCRE2_SPTR bytesOf(std::string_view text) {
    // An empty view may carry a null pointer, so PCRE2 gets a valid one instead.
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

CodePointer compile(std::string_view patternText, std::uint32_t options) {
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    pcre2_code* code =
        pcre2_compile(bytesOf(patternText), patternText.size(),
                      options | PCRE2_ANCHORED | PCRE2_ENDANCHORED | PCRE2_UTF, &error, &errorOffset, nullptr);
    if (code == nullptr) {
        throw std::runtime_error("Pattern " + std::string(patternText) + " nicht valide");
    }
    return {code, pcre2_code_free};
}

}  // namespace

/// Interprets a pattern at first, and turns to machine code once it has been used often enough to repay making that.
class Pattern::Code {
public:
    explicit Code(CodePointer interpreted) : interpreted_(std::move(interpreted)) {}

    const pcre2_code* interpreted() const { return interpreted_.get(); }

    int match(std::string_view subject, std::size_t offset, pcre2_match_data* data) {
        const auto run = [&](const pcre2_code* code) {
            return pcre2_match(code, bytesOf(subject), subject.size(), offset, 0, data, nullptr);
        };
        const int result = run(fastest());
        // Machine code has a small stack, and running out of it says nothing about the subject.
        return result == PCRE2_ERROR_JIT_STACKLIMIT ? run(interpreted()) : result;
    }

private:
    static constexpr unsigned usesBeforeJit = 64;

    const pcre2_code* fastest() {
        // The count is only a threshold, so relaxed order suffices; racing threads may push it
        // slightly past 64.
        if (uses_.load(std::memory_order_relaxed) < usesBeforeJit) {
            uses_.fetch_add(1, std::memory_order_relaxed);
            return interpreted();
        }
        // Other threads may be reading the interpreted code, so the machine code goes into a copy.
        std::call_once(jitOnce_, [this] {
            jitted_.reset(pcre2_code_copy(interpreted()));
            pcre2_jit_compile(jitted_.get(), PCRE2_JIT_COMPLETE);
        });
        // Without memory for the copy, the interpreted code goes on serving. If only the JIT step
        // failed, the copy is interpreted by pcre2_match as well.
        return jitted_ ? jitted_.get() : interpreted();
    }

    CodePointer interpreted_;
    CodePointer jitted_{nullptr, pcre2_code_free};
    std::once_flag jitOnce_;
    std::atomic<unsigned> uses_ = 0;
};

Pattern::Pattern(std::string_view patternText, std::uint32_t options)
    : code_(std::make_shared<Code>(compile(patternText, options))) {}

bool Pattern::matches(std::string_view subject) const {
    return Matcher(*this, subject).matches();
}

// The match data is sized from the pattern, so every group has room and a successful match never
// returns 0.
Matcher::Matcher(const Pattern& pattern, std::string_view subject)
    : code_(*pattern.code_),
      subject_(subject),
      data_(pcre2_match_data_create_from_pattern(code_.interpreted(), nullptr), pcre2_match_data_free) {
    if (!data_) {
        throw std::bad_alloc();
    }
}

bool Matcher::matches() {
    offset_ = 0;
    // The anchors already force a match from start to end, but \K can move the reported start; the
    // length check then answers false.
    return find() && group(0).size() == subject_.size();
}

bool Matcher::find() {
    const int result = offset_ <= subject_.size() ? code_.match(subject_, offset_, data_.get()) : PCRE2_ERROR_NOMATCH;
    // Errors are negative and count as no match. Setting the count to 0 also makes group() return
    // empty views after a failure.
    groups_ = result > 0 ? static_cast<std::size_t>(result) : 0;
    if (groups_ == 0) {
        return false;
    }
    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(data_.get());
    // An empty match steps one further, or the next call would find it again. With a* on "aa" the
    // offsets go 2, then 3, and the third call fails because 3 lies past the end.
    offset_ = bounds[1] > bounds[0] ? bounds[1] : bounds[1] + 1;
    return true;
}

std::string_view Matcher::group(std::size_t number) const {
    if (number >= groups_) {
        return {};
    }
    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(data_.get()) + 2 * number;
    return bounds[0] == PCRE2_UNSET ? std::string_view{} : subject_.substr(bounds[0], bounds[1] - bounds[0]);
}

const Pattern& cachedPattern(std::string_view patternText) {
    static std::mutex mutex;
    static std::map<std::string, Pattern, std::less<>> patterns;

    const std::lock_guard lock(mutex);
    auto entry = patterns.find(patternText);
    if (entry == patterns.end()) {
        entry = patterns.emplace(patternText, Pattern(patternText)).first;
    }
    // The reference stays valid after the lock is released, because map nodes do not move and no
    // entry is erased.
    return entry->second;
}

}  // namespace durvanrules_39_0
