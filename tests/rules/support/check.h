#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/api/logger.h"
#include "runtime/core/api/validierungs_modus.h"
#include "runtime/core/facades/ergebnis_facade.h"
#include "tests/rules/support/declaration.h"

namespace kalvo_77_2017::test {

using durvanrules_39_0::Regelart;
using Finding = durvanrules_39_0::ErgebnisFacade::Finding;

struct CheckOptions {
    Regelart regelart = Regelart::Alle;
    /// Makes it a partial check of these places, which are separated by blanks.
    std::optional<std::string> changed{};
    /// What the application condition "Bescheid_gewuenscht" answers; without a value the run lacks the condition.
    std::optional<bool> noticeWanted = false;
    durvanrules_39_0::ILogger* logger = nullptr;
    /// Takes the findings in place of a sink of the check's own.
    durvanrules_39_0::ErgebnisFacade* sink = nullptr;
};

/// Checks the declaration through the rule set's `IZVValidator`, on 1 September 2018. Rules run despite formal errors.
std::vector<Finding> check(const Declaration& declaration, const CheckOptions& options = {});

/// The findings in their order, each as its rule's name with the row, unless that is 1, and the partner:
/// "Euer_600250 SE_630664[2]@3". A formal error has the name "formalePruefung".
std::string summary(const std::vector<Finding>& findings);

struct Case {
    std::string changes;
    std::string findings;  ///< Their `summary`.
};

/// Expects of each case that `base` with its changes has exactly its findings.
void expectFindings(const Declaration& base, std::initializer_list<Case> cases, const CheckOptions& options = {});

}  // namespace kalvo_77_2017::test
