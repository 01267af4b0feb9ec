#pragma once

#include "rules/frame/language/field.h"

/// The fields of the Anlage SZE, in the order of its lines. An excess is what is withdrawn beyond profit and
/// contributions; a shortfall is the opposite.
namespace kalvo_77_2017::sze {

inline constexpr Field profitOrLoss = 6012403;
inline constexpr Field taxFreeProfits = 6012502;
inline constexpr Field partnershipShares = 6012602;
inline constexpr Field gainOnSale = 6012702;
inline constexpr Field relevantProfit = 6012802;

inline constexpr Field withdrawals = 6012501;
inline constexpr Field profit = 6012201;
inline constexpr Field contributions = 6012301;
inline constexpr Field balanceOfYear = 6012601;

inline constexpr Field excess = 6012901;
inline constexpr Field earlierExcess = 6013001;
inline constexpr Field shortfall = 6013502;
inline constexpr Field earlierShortfall = 6013602;
inline constexpr Field loss = 6013702;
inline constexpr Field earlierLoss = 6013802;
inline constexpr Field remainder = 6013201;
inline constexpr Field positiveRemainder = 6013202;
inline constexpr Field cumulatedExcess = 6013301;
inline constexpr Field sixPercent = 6013401;

inline constexpr Field otherInterest = 6012202;
inline constexpr Field interestCorrection = 6012302;
inline constexpr Field maximum = 6013801;

inline constexpr Field nonDeductibleInterest = 6013901;

}  // namespace kalvo_77_2017::sze
