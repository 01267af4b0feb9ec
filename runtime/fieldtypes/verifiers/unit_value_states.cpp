/*
 * Holds the table that tells for each state which tax offices it has, how its file numbers are
 * laid out and how their check digit is computed. A row's check function gets the whole stored
 * number and pairs digits with factors by position, so length and digits must have been tested
 * before. Each factor list is one shorter than the stored length of the layouts it is used with,
 * which keeps the check digit itself out of the sum.
 */
#include "runtime/fieldtypes/verifiers/unit_value_states.h"

#include "runtime/core/text/strings.h"
#include "runtime/fieldtypes/check_digits.h"

namespace durvanrules_39_0 {
namespace {

// The two zeros in front keep the state's two digits out of the sum.
bool passesElfer(std::string_view digits, int checkDigit) {
    static constexpr int factors[] = {0, 0, 4, 3, 2, 7, 6, 5, 4, 3, 2};
    return passesElferVerfahren(digits, factors, checkDigit);
}

// Each factor from the third on is 2 to the power of its summand, from 512 with 9 down to 2 with
// 1; the two lists must stay aligned.
bool passesZweier(std::string_view digits, int checkDigit) {
    static constexpr int factors[] = {0, 0, 512, 256, 128, 64, 32, 16, 8, 4, 2};
    static constexpr int summands[] = {0, 0, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    return passesZweierVerfahren(digits, factors, summands, checkDigit);
}

// For 9102 followed by 13 zeros the sum is 1*5 + 0*4 + 2*3 = 11, so the check digit is 1.
bool passesA1(std::string_view digits, int checkDigit) {
    return weightedSum(digits, {0, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2}) % 10 == checkDigit;
}

// From the third digit on the factors alternate between 2 and 1. The check digit is the complement
// of the total, not its last digit as in passesA1 and passesA3.
bool passesA2(std::string_view digits, int checkDigit) {
    return complement(weightedCrossSum(digits, {0, 0, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2}), 10) == checkDigit;
}

// For 2311 followed by 13 zeros the sum is 1*1 + 1*3 = 4, so the check digit is 4.
bool passesA3(std::string_view digits, int checkDigit) {
    return weightedSum(digits, {0, 0, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7}) % 10 == checkDigit;
}

// The leading 5 has the factor 0; the rest of office 5101 adds 1*1 + 0*2 + 1*3 = 4.
bool passesNW(std::string_view digits, int checkDigit) {
    return weightedSum(digits, {0, 1, 2, 3, 4, 7, 8, 9, 2, 3, 4, 7, 8}) % 10 == checkDigit;
}

// Index 7 is the one-digit group that follows the office's four digits and a group of three.
bool isPlausibleInNW(std::string_view digits) {
    return digits[7] == '1' || digits[7] == '3';
}

// The group of three runs from 001 to 898, the group of four from 8500 to 9999.
bool isPlausibleInSH(std::string_view digits) {
    const int firstGroup = toLong(digits.substr(4, 3));
    return firstGroup >= 1 && firstGroup <= 898 && toLong(digits.substr(7, 4)) >= 8500;
}

// Both alternatives hold ten digits and differ only in where separators may stand, so the length
// is 4 + 3 + 10 + 1 = 18 either way. The "_" at the end allows a separator before the check digit.
constexpr EWAzState::Layout longForm{18, R"(\d{3}_(\d{4}_\d{3}_\d{3}|9\d{2}_\d{4}_\d{3})_)"};
constexpr EWAzState::Layout longFormHE{18, R"(\d{3}_(\d{4}_\d{3}_\d{3}|\d_\d{5}_\d{4})_)"};
// Without a "_" at the end, the check digit must follow the last group directly.
constexpr EWAzState::Layout shortForm{12, R"(\d{3}_\d{4})"};
constexpr EWAzState::Layout shortFormSH{shortForm.storedLength, shortForm.groups, isPlausibleInSH};
constexpr EWAzState::Layout formNW{14, R"(\d{3}_\d_\d{5}_)", isPlausibleInNW};

// A single number in braces is a range of one, because last defaults to first. Numbers in the gaps
// between ranges are refused as unknown offices.
constexpr OfficeRange officesBB[] = {{3046}, {3048, 3053}, {3056, 3058}, {3061, 3065}};
constexpr OfficeRange officesBE[] = {{1100, 1127}, {1129, 1137}, {1139, 1190}, {1192, 1199}};
constexpr OfficeRange officesBW[] = {{2801},       {2804, 2812}, {2814, 2816}, {2818, 2823}, {2830, 2859},
                                     {2861, 2872}, {2874},       {2876, 2891}, {2894},       {2899}};
constexpr OfficeRange officesBY[] = {{9102},       {9104, 9115}, {9117},       {9119},       {9121},       {9123},
                                     {9125, 9127}, {9131, 9132}, {9134},       {9138, 9142}, {9151, 9154}, {9156, 9157},
                                     {9159},       {9161, 9163}, {9168, 9171}, {9201, 9208}, {9211, 9212}, {9216, 9218},
                                     {9220, 9223}, {9227, 9231}, {9235},       {9244},       {9247, 9249}, {9252},
                                     {9254, 9255}, {9257, 9259}};
constexpr OfficeRange officesHB[] = {{2457}, {2477}};
constexpr OfficeRange officesHE[] = {{2601, 2647}};
constexpr OfficeRange officesHH[] = {{2216}};
constexpr OfficeRange officesMV[] = {{4072}, {4075}, {4079, 4082}, {4084}, {4086, 4087}, {4090}};
constexpr OfficeRange officesNI[] = {{2311, 2336}, {2338}, {2340, 2358}, {2360, 2371}};
constexpr OfficeRange officesNW[] = {{5101, 5183}, {5201, 5283}, {5301, 5384}};
constexpr OfficeRange officesRP[] = {{2701, 2703}, {2706, 2710}, {2713, 2716}, {2718, 2719},
                                     {2721, 2732}, {2735, 2736}, {2738, 2745}};
constexpr OfficeRange officesSH[] = {{2171, 2192}};
constexpr OfficeRange officesSL[] = {{1010}, {1055}, {1060}, {1075}};
constexpr OfficeRange officesSN[] = {{3202}, {3204},       {3207, 3210}, {3213, 3214}, {3217, 3218},
                                     {3220}, {3222, 3224}, {3227, 3228}, {3232},       {3236, 3239}};
constexpr OfficeRange officesST[] = {{3102, 3103}, {3105, 3108}, {3110}, {3112}, {3114, 3119}};
constexpr OfficeRange officesTH[] = {{4151}, {4154, 4157}, {4159}, {4161, 4162}, {4165, 4166}, {4171}};

// The number must be the digits that all offices of the row begin with, and must be unique, since
// findState takes the first match. stateOfStored reads one digit for 5 and 9 and two otherwise, so
// another one-digit state would need a change there too.
constexpr EWAzState states[] = {
    {"BB", 30, 3, longForm, passesA1, officesBB},     {"BE", 11, 2, shortForm, passesElfer, officesBE},
    {"BW", 28, 2, longForm, passesA2, officesBW},     {"BY", 9, 3, longForm, passesA1, officesBY},
    {"HB", 24, 2, shortForm, passesElfer, officesHB}, {"HE", 26, 2, longFormHE, passesA2, officesHE},
    {"HH", 22, 2, shortForm, passesElfer, officesHH}, {"MV", 40, 3, longForm, passesA1, officesMV},
    {"NI", 23, 2, longForm, passesA3, officesNI},     {"NW", 5, 3, formNW, passesNW, officesNW},
    {"RP", 27, 3, longForm, passesA1, officesRP},     {"SH", 21, 2, shortFormSH, passesZweier, officesSH},
    {"SL", 10, 3, longForm, passesA1, officesSL},     {"SN", 32, 3, longForm, passesA1, officesSN},
    {"ST", 31, 3, longForm, passesA1, officesST},     {"TH", 41, 3, longForm, passesA1, officesTH},
};

}  // namespace

std::span<const EWAzState> ewAzStates() {
    return states;
}

}  // namespace durvanrules_39_0
