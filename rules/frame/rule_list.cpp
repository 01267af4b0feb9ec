/*
 * Builds the table of rules at compile time from the lists in `all_rules.inc`. The same lists,
 * expanded with other macros, also yield `RuleId` and the member functions of `R_kalvo_77_2017`,
 * so an entry's index equals its `RuleId`, and a rule named in a list but not declared in the
 * class fails to compile. Each GROUP line sets the path and form part for the rules that follow
 * it. Readers get the finished table as a span and pick out entries by kind, sequence, form part
 * or reported field.
 */
#include "rules/frame/rule_list.h"

#include <array>
#include <cstddef>

#include "rules/frame/rule_set.h"
#include "runtime/core/rules/main_validator_controller.h"

namespace kalvo_77_2017 {
namespace {

// Takes the first segment of a group path. In "/AVSE/AnlAVSE851" the second slash is at 5, so the
// four characters from position 1 give "AVSE". A path with a single slash works too: `find` then
// returns `npos`, the count becomes huge, and `substr` cuts it to what is left. An empty path
// would make `substr` throw, which in this constant evaluation is a compile error.
constexpr FormPart formPartOfGroup(std::string_view group) {
    return formPartNamed(group.substr(1, group.find('/', 1) - 1));
}

// Fills in a number only where the list gives none, so a number in the list takes precedence. It
// is the part of the name between the first and the second underscore: a name like "Rule_4711_a"
// gives "4711", and "Rule_4711" gives the same, since a missing second underscore leaves the rest
// whole. Without any underscore `find` returns `npos`, adding 1 wraps to 0, and the whole name
// becomes the number.
constexpr RuleEntry withNumber(RuleEntry entry) {
    if (entry.number.empty()) {
        const std::string_view digits = entry.name.substr(entry.name.find('_') + 1);
        entry.number = digits.substr(0, digits.find('_'));
    }
    return entry;
}

// The array has exactly `RuleId::Count` slots, and the lists that define `RuleId` also fill it in
// the same order, so the two stay in step when a rule is added, moved or removed. `group` and
// `formPart` are running values: a rule takes those of the last GROUP before it, so moving a rule
// below another GROUP changes its form part and thereby when a full check runs it. Writing past
// the end would fail to compile, because the lambda runs in a constant expression.
constexpr auto entries = [] {
    std::array<RuleEntry, static_cast<std::size_t>(RuleId::Count)> list{};
    auto next = list.begin();
    std::string_view group;
    FormPart formPart{};
#define GROUP(path) \
    group = path;   \
    formPart = formPartOfGroup(group);
// The designated initializers must keep the order in which `RuleEntry` declares its fields. What a
// list line adds after the field name lands behind `.sequence`, so it can set only `.number` and
// `.kind`, in that order; fields left out keep their defaults. The rule and the field are turned
// into text by `#`, so they appear in the table exactly as the list spells them.
#define ENTRY(where, rule, field, ...)                        \
    *next++ = withNumber({.name = #rule,                      \
                          .group = group,                     \
                          .reportedField = #field,            \
                          .function = &R_kalvo_77_2017::rule, \
                          .formPart = formPart,               \
                          .sequence = where,                  \
                          __VA_ARGS__});
// The comma at the end passes ENTRY an empty last argument, so a list line with just a rule and a
// field still matches the variadic parameter. If the line has more, that comma merely ends the
// initializer list, where a trailing comma is allowed.
#define OWN(...) ENTRY(Sequence::Own, __VA_ARGS__, )
#define OVERALL(...) ENTRY(Sequence::Overall, __VA_ARGS__, )
#include "rules/frame/lists/all_rules.inc"
    return list;
}();

}  // namespace

// The span points into a constant with static storage, so it and the entries stay valid for the
// whole run of the program and can be read by several threads without a lock.
std::span<const RuleEntry> ruleList() {
    return entries;
}

}  // namespace kalvo_77_2017
