#pragma once

#include <span>
#include <string_view>

#include "rules/frame/language/form_part.h"
#include "runtime/core/ident/index.h"

namespace durvanrules_39_0 {
class MainValidatorController;
enum class RuleKind;
}  // namespace durvanrules_39_0

namespace kalvo_77_2017 {

using durvanrules_39_0::Indexes;
using durvanrules_39_0::MainValidatorController;
using durvanrules_39_0::RuleKind;

class R_kalvo_77_2017;

/// Each rule's position in `ruleList`.
enum class RuleId {
#define GROUP(path)
#define OWN(name, ...) name,
#define OVERALL OWN
#include "rules/frame/lists/all_rules.inc"
    Count
};

/// Where a full check runs a rule: with its own form part, if the declaration holds that, or always and first.
enum class Sequence { Own, Overall };

/// What the lists say of a rule.
struct RuleEntry {
    std::string_view name{};
    std::string_view group{};
    std::string_view reportedField{};  ///< Its unique name.
    void (R_kalvo_77_2017::*function)(MainValidatorController&, const Indexes&) const = nullptr;
    FormPart formPart{};
    Sequence sequence{};
    std::string_view number{};
    RuleKind kind{};  ///< `Error` unless the list says otherwise.
};

/// All rules, form part by form part.
std::span<const RuleEntry> ruleList();

}  // namespace kalvo_77_2017
