#pragma once

#include <array>

#include "rules/frame/language/field.h"

namespace kalvo_77_2017 {

/// The assets for which an investment deduction of one year is added back (§ 7g Absatz 2 Satz 1 EStG).
struct InvestmentDeductions {
    int year;
    Field total;
    Field asset;  ///< This and the following are the columns of the table.
    Field costs;
    Field addition;
    Field reduction;
};

/// The additions and deductions on a change of the method by which the profit is determined.
struct MethodChange {
    Field total;
    Field description;  ///< This and the following are the columns of the table.
    Field amount;
};

/// What the main form and a partner's Anlage SE have in common. Both state income, expenses and profit in the same
/// way, and a field of one has its counterpart at a fixed distance in the other.
struct Statement {
    int offset;  ///< What is added to the main form's field ids.

    /// The words by which messages tell the two apart.
    const char* annexWord;
    const char* incomeWord;
    const char* expensesWord;

    // Income
    Field vatReceived = 6000601 + offset;
    Field vatRefunded = 6000701 + offset;
    Field fixedAssetProceeds = 6000801 + offset;
    Field privateVehicleUse = 6000901 + offset;
    Field otherWithdrawals = 6001001 + offset;
    Field releaseCarried = 6001101 + offset;
    Field incomeTotal = 6001201 + offset;

    // Expenses
    Field flatRateExpenses = 6001401 + offset;
    Field flatRateFarmingExpenses = 6001501 + offset;
    Field goods = 6001601 + offset;
    Field servicesBought = 6001701 + offset;
    Field staff = 6001801 + offset;
    Field immovablesDepreciation = 6001901 + offset;
    Field intangiblesDepreciation = 6002001 + offset;
    Field movablesDepreciation = 6002101 + offset;
    Field specialDepreciation = 6002201 + offset;
    Field investmentReductions = 6003102 + offset;
    Field lowValueAssets = 6002301 + offset;
    Field collectiveItemsReleased = 6003302 + offset;
    Field residualBookValues = 6002401 + offset;
    Field nonDeductibleDepreciation = 6003601 + offset;
    Field premisesRent = 6003201 + offset;
    Field doubleHousehold = 6003703 + offset;
    Field otherPremisesCosts = 6003301 + offset;
    Field telecommunication = 6003901 + offset;
    Field accommodation = 6004004 + offset;
    Field training = 6004003 + offset;
    Field advice = 6004801 + offset;
    Field movablesRent = 6004304 + offset;
    Field feesAndInsurance = 6004402 + offset;
    Field advertising = 6004501 + offset;
    Field fixedAssetInterest = 6004202 + offset;
    Field otherInterest = 6004303 + offset;
    Field inputVat = 6005001 + offset;
    Field vatPaid = 6005101 + offset;
    Field formationCarried = 6005201 + offset;
    Field otherExpenses = 6004901 + offset;
    Field deductibleGifts = 6004002 + offset;
    Field deductibleHospitality = 6004102 + offset;
    Field subsistence = 6005002 + offset;
    Field deductibleHomeOffice = 6003101 + offset;
    Field otherDeductibleShares = 6004302 + offset;
    Field vehicleLeasing = 6005801 + offset;
    Field vehicleTaxesAndInsurance = 6005903 + offset;
    Field otherTravelCosts = 6006003 + offset;
    Field privateVehicleTravel = 6006103 + offset;
    Field commutingCosts = 6002701 + offset;
    Field distanceAllowance = 6003702 + offset;
    Field expensesTotal = 6005301 + offset;

    // Profit
    Field incomeCarried = 6005501 + offset;
    Field expensesCarried = 6005601 + offset;
    InvestmentDeductions deductions2014{
        2014, 6007302 + offset, 6007305 + offset, 6007306 + offset, 6007307 + offset, 6007308 + offset};
    InvestmentDeductions deductions2015{
        2015, 6007402 + offset, 6007405 + offset, 6007406 + offset, 6007407 + offset, 6007408 + offset};
    InvestmentDeductions deductions2016{
        2016, 6007502 + offset, 6007505 + offset, 6007506 + offset, 6007507 + offset, 6007508 + offset};
    Field profitSurcharge = 6006401 + offset;
    Field newInvestmentDeductions = 6004804 + offset;
    MethodChange methodChange{6006702 + offset, 6006705 + offset, 6006706 + offset};
    Field partnershipShares = 6006703 + offset;
    Field correctedProfit = 6006801 + offset;
    Field partialIncomeTotal = 6006902 + offset;
    Field partialIncomeCorrection = 6006903 + offset;
    Field profitBeforeInterest = 6007002 + offset;
    Field interestAddedBack = 6007102 + offset;
    Field taxableProfit = 6007202 + offset;
    Field applicableProfit = 6008503 + offset;

    // Reserves and compensating items (§ 4g EStG)
    Field reserveFormed = 6005901 + offset;
    Field reserveReleased = 6005902 + offset;
    Field hiddenReservesTransferred = 6006901 + offset;
    Field compensatingItemFormed = 6005401 + offset;
    Field compensatingItemReleased = 6005402 + offset;
    Field formationTotal = 6006301 + offset;
    Field releaseTotal = 6006302 + offset;

    /// The income lines that both have; each has further ones ahead of these.
    constexpr auto commonIncome() const {
        return std::array{vatReceived,       vatRefunded,      fixedAssetProceeds,
                          privateVehicleUse, otherWithdrawals, releaseCarried};
    }

    constexpr auto vehicleCosts() const {
        return std::array{vehicleLeasing, vehicleTaxesAndInsurance, otherTravelCosts, privateVehicleTravel};
    }

    constexpr auto investmentAdditions() const {
        return std::array{deductions2014.total, deductions2015.total, deductions2016.total};
    }
};

inline constexpr Statement euer{0, "EÜR", "Betriebseinnahmen", "Betriebsausgaben"};
inline constexpr Statement se{300000, "SE", "Sonderbetriebseinnahmen", "Sonderbetriebsausgaben"};

}  // namespace kalvo_77_2017
