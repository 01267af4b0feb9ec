#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "runtime/core/ident/internal_identifier.h"

namespace durvanrules_39_0 {

/// Whether `identifier` is an instance of `pattern`, an identifier in which `anyIndex` stands for every value.
bool matches(const RtInternalIdentifier& pattern, const RtInternalIdentifier& identifier);

/// Like `matches`, but a level that has only one entry by `maxIndices` takes `anyIndex` in the identifier as 1.
bool matchesWithLimits(const RtInternalIdentifier& pattern, const RtInternalIdentifier& identifier,
                       IndexSpan maxIndices);

/// `pattern` with its wildcards filled from `concrete`; none when the two contradict each other at some level, or
/// when `concrete` has fewer levels.
std::optional<RtInternalIdentifier> instantiate(const RtInternalIdentifier& pattern,
                                                const RtInternalIdentifier& concrete);

/// Patterns, grouped by their path.
using PatternsByPath = std::map<std::string, std::set<RtInternalIdentifier>, std::less<>>;

/// Whether one of the patterns `matches` the identifier.
bool matchesAny(const PatternsByPath& patterns, const RtInternalIdentifier& identifier);

}  // namespace durvanrules_39_0
