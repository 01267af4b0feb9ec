#pragma once

#include <array>
#include <string_view>

#include "rules/frame/language/field.h"
#include "rules/shapes/statement.h"

/// The fields that only the main form has, and the codes that they hold. Those that it shares with the Anlage SE are
/// the members of `euer`.
namespace kalvo_77_2017 {

inline constexpr Field taxpayerName = 6000016;
inline constexpr Field street = 6000023;
inline constexpr Field postcode = 6000024;
inline constexpr Field town = 6000025;
inline constexpr Field leadTaxNumber = 6000026;
inline constexpr Field businessYearBegin = 6000302;
inline constexpr Field businessYearEnd = 6000303;
inline constexpr Field kindOfBusiness = 6000017;
inline constexpr Field legalForm = 6000602;
inline constexpr Field kindOfIncome = 6000603;
inline constexpr Field owner = 6000604;
inline constexpr Field businessGivenUp = 6000502;
inline constexpr Field landDisposedOf = 6000019;

inline constexpr Field smallBusinessIncome = 6000101;
inline constexpr Field smallBusinessExemptIncome = 6000201;
inline constexpr Field averageRateIncome = 6000301;
inline constexpr Field taxableIncome = 6000401;
inline constexpr Field vatFreeIncome = 6000501;

inline constexpr Field nonDeductibleHomeOffice = 6005102;
inline constexpr Field deductibleTradeTax = 6005303;

/// The interest that is added back under the new law; `euer.interestAddedBack` is that under the old law.
inline constexpr Field newLawInterestAddedBack = 6007003;
inline constexpr Field newLawExplanation = 6007004;

inline constexpr Field reservesExplanation = 6006320;
inline constexpr Field withdrawals = 6006601;
inline constexpr Field contributions = 6006701;

/// Codes of `kindOfIncome`.
inline constexpr auto agriculture = std::to_array<std::string_view>({"1"});

/// Codes of `legalForm`.
inline constexpr auto individuals = std::to_array<std::string_view>({"11", "12", "13", "14", "15", "16", "19"});
inline constexpr auto partnerships =
    std::to_array<std::string_view>({"20", "21", "22", "23", "24", "25", "26", "27", "28", "29"});
inline constexpr auto corporateBodies =
    std::to_array<std::string_view>({"31", "32", "35", "36", "37", "39", "41", "42", "43", "44", "45", "49",
                                     "51", "59", "61", "71", "72", "73", "74", "79", "81", "82", "83", "91"});

}  // namespace kalvo_77_2017
