#pragma once

#include <string>

#include "rules/frame/language/rule_definition.h"
#include "rules/shapes/asset_register.h"
#include "rules/shapes/statement.h"

namespace kalvo_77_2017::carry_overs {

/// An amount that is formed in one place and entered again in another, with the messages of its three rules.
struct CarryOver {
    Field entry;
    Fields source;  ///< One field, or several whose sum is carried.
    std::string notCarried;
    std::string sourceMissing;
    std::string carriedWrongly;
};

/// The source is given, but not the entry.
RuleDefinition notCarried(const CarryOver& amount);
/// The entry is given, but not the source.
RuleDefinition sourceMissing(const CarryOver& amount);
/// Both are given, and they differ.
RuleDefinition carriedWrongly(const CarryOver& amount);

/// What is carried within a statement.
CarryOver releasedReserves(const Statement& form);
CarryOver formedReserves(const Statement& form);
CarryOver income(const Statement& form);
CarryOver expenses(const Statement& form);

/// A statement with its asset register, and the name and the lines by which messages refer to the register.
struct AssetAnnex {
    const Statement& form;
    const AssetRegister& sheet;
    const char* annexWord;
    const char* immovablesLine;
    const char* intangiblesLine;
    const char* movablesLine;
    const char* collectiveItemsLine;
    const char* currentAssetsLine;
};

/// What is carried from an asset register to its statement.
CarryOver immovablesDepreciation(const AssetAnnex& assets);
CarryOver intangiblesDepreciation(const AssetAnnex& assets);
CarryOver movablesDepreciation(const AssetAnnex& assets);
CarryOver specialDepreciation(const AssetAnnex& assets);
CarryOver collectiveItemsReleased(const AssetAnnex& assets);
CarryOver residualBookValues(const AssetAnnex& assets);

}  // namespace kalvo_77_2017::carry_overs
