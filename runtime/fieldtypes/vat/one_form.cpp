/*
 * Checks VAT numbers of the countries that need one test each. A struct gets the number without
 * its prefix, settles length and characters first, and only then reads digits by position and
 * compares a weighted sum or remainder with the check digits. That order matters, because `&&`
 * stops before an index or a conversion meets text of the wrong shape. The validators hold no
 * state. The function at the end puts them into a map under the prefix from their base class, so a
 * new struct must also be added to its list.
 */
#include <string>

#include "runtime/fieldtypes/check_digits.h"
#include "runtime/fieldtypes/vat/countries.h"

namespace durvanrules_39_0 {
namespace {

// The weights cover the seven digits after the "U"; index 8 is the last digit because the "U"
// takes index 0.
struct AustriaValidator final : UstIdNrValidatorBase<'A', 'T'> {
    bool validate(std::string_view t) const override {
        return t.starts_with('U') && isDigits(t.substr(1), 8) &&
               complement(4 + weightedCrossSum(t.substr(1), {1, 2, 1, 2, 1, 2, 1}), 10) == digitAt(t, 8);
    }
};

// The last two digits are 97 minus the remainder of the first eight, so they lie between 01 and
// 97. For 01234567 the remainder is 48, which makes 0123456749 valid.
struct BelgienValidator final : UstIdNrValidatorBase<'B', 'E'> {
    bool validate(std::string_view t) const override {
        return isDigits(t, 10) && isOneOf(t[0], "01") && 97 - numberAt(t, 0, 8) % 97 == numberAt(t, 8, 2);
    }
};

// The check digit takes part in the sum with weight 1, so the whole sum has to be divisible by 11.
struct DaenemarkValidator final : UstIdNrValidatorBase<'D', 'K'> {
    bool validate(std::string_view t) const override {
        return isDigits(t, 8) && t[0] != '0' && weightedSum(t, {2, 7, 6, 5, 4, 3, 2, 1}) % 11 == 0;
    }
};

struct DeutschlandValidator final : UstIdNrValidatorBase<'D', 'E'> {
    bool validate(std::string_view t) const override { return isDigits(t, 9) && t[0] != '0' && endsInMod11Mod10(t); }
};

struct EstlandValidator final : UstIdNrValidatorBase<'E', 'E'> {
    bool validate(std::string_view t) const override {
        return isDigits(t, 9) && t.starts_with("10") &&
               complement(weightedSum(t, {3, 7, 1, 3, 7, 1, 3, 7}), 10) == digitAt(t, 8);
    }
};

// A result of 10 equals no single digit, so a number that leads to it is refused.
struct FinnlandValidator final : UstIdNrValidatorBase<'F', 'I'> {
    bool validate(std::string_view t) const override {
        return isDigits(t, 8) && complement(weightedSum(t, {7, 9, 10, 5, 8, 4, 2}), 11) == digitAt(t, 7);
    }
};

// A remainder of 10 counts as 0 through the final `% 10`.
struct GriechenlandValidator final : UstIdNrValidatorBase<'E', 'L'> {
    bool validate(std::string_view t) const override {
        return isDigits(t, 9) && weightedSum(t, {256, 128, 64, 32, 16, 8, 4, 2}) % 11 % 10 == digitAt(t, 8);
    }
};

struct ItalienValidator final : UstIdNrValidatorBase<'I', 'T'> {
    bool validate(std::string_view t) const override {
        return isDigits(t, 11) && isTaxOffice(numberAt(t, 7, 3)) &&
               complement(weightedCrossSum(t, {1, 2, 1, 2, 1, 2, 1, 2, 1, 2}), 10) == digitAt(t, 10);
    }

    // Takes the eighth to tenth digits as a number; 000 is refused because the range starts at 1.
    static bool isTaxOffice(int office) {
        return isBetween(office, 1, 100) || office == 120 || office == 121 || office == 888 || office == 999;
    }
};

struct KroatienValidator final : UstIdNrValidatorBase<'H', 'R'> {
    bool validate(std::string_view t) const override { return isDigits(t, 11) && endsInMod11Mod10(t); }
};

// The first six digits modulo 89 give the last two: 100000 leaves 53, so 10000053 is valid.
struct LuxemburgValidator final : UstIdNrValidatorBase<'L', 'U'> {
    bool validate(std::string_view t) const override {
        return isDigits(t, 8) && numberAt(t, 0, 6) % 89 == numberAt(t, 6, 2);
    }
};

// The check number lies between 1 and 37. For 100001 the sum is 3 + 9 = 12 and 37 - 12 = 25, so
// 10000125 is valid.
struct MaltaValidator final : UstIdNrValidatorBase<'M', 'T'> {
    bool validate(std::string_view t) const override {
        return isDigits(t, 8) && numberAt(t, 0, 6) > 100'000 &&
               37 - weightedSum(t, {3, 4, 6, 7, 8, 9}) % 37 == numberAt(t, 6, 2);
    }
};

// Unlike the Greek rule, a remainder of 10 is not mapped to 0, so it matches no digit and the
// number is refused.
struct PolenValidator final : UstIdNrValidatorBase<'P', 'L'> {
    bool validate(std::string_view t) const override {
        return isDigits(t, 10) && weightedSum(t, {6, 5, 7, 2, 3, 4, 5, 6, 7}) % 11 == digitAt(t, 9);
    }
};

struct PortugalValidator final : UstIdNrValidatorBase<'P', 'T'> {
    bool validate(std::string_view t) const override {
        return isDigits(t, 9) && complement(weightedSum(t, {9, 8, 7, 6, 5, 4, 3, 2}), 11) % 10 == digitAt(t, 8);
    }
};

struct RumaenienValidator final : UstIdNrValidatorBase<'R', 'O'> {
    bool validate(std::string_view t) const override {
        if (t.size() < 5 || t.size() > 10 || !isAllDigits(t)) {
            return false;
        }
        // Zeros in front bring shorter numbers to ten digits, so that the weights line up from the
        // right. 12340 becomes 0000012340 with the sum 7 + 10 + 9 + 8 = 34; 340 % 11 is 10, which
        // counts as 0 and matches the last digit.
        const std::string padded = std::string(10 - t.size(), '0').append(t);
        return 10 * weightedSum(padded, {7, 5, 3, 2, 1, 7, 5, 3, 2}) % 11 % 10 == digitAt(padded, 9);
    }
};

struct SchwedenValidator final : UstIdNrValidatorBase<'S', 'E'> {
    bool validate(std::string_view t) const override {
        return isDigits(t, 12) && t.ends_with("01") &&
               complement(weightedCrossSum(t, {2, 1, 2, 1, 2, 1, 2, 1, 2}), 10) == digitAt(t, 9);
    }
};

// Ten digits can exceed an int, so the remainder is taken from the text and not through
// numberAt().
struct SlowakeiValidator final : UstIdNrValidatorBase<'S', 'K'> {
    bool validate(std::string_view t) const override {
        return isDigits(t, 10) && t[0] != '0' && isOneOf(t[2], "234789") && modText(t, 11) == 0;
    }
};

struct SlowenienValidator final : UstIdNrValidatorBase<'S', 'I'> {
    bool validate(std::string_view t) const override {
        if (!isDigits(t, 8) || t[0] == '0') {
            return false;
        }
        const int check = complement(weightedSum(t, {8, 7, 6, 5, 4, 3, 2}), 11);
        // Zero is tested before `% 10`, because 10 is accepted as the check digit 0 while a plain
        // 0 is refused. After the `% 10` the two could not be told apart.
        return check != 0 && check % 10 == digitAt(t, 7);
    }
};

struct UngarnValidator final : UstIdNrValidatorBase<'H', 'U'> {
    bool validate(std::string_view t) const override {
        return isDigits(t, 8) && complement(weightedSum(t, {9, 7, 3, 1, 9, 7, 3}), 10) == digitAt(t, 7);
    }
};

struct ZypernValidator final : UstIdNrValidatorBase<'C', 'Y'> {
    bool validate(std::string_view t) const override {
        if (!isDigits(withoutLast(t), 8) || t.starts_with("12")) {
            return false;
        }
        // Replaces the digits at the even indexes 0, 2, 4 and 6; the others are added as they are.
        // 10000000 gives 0 + 1 + 1 + 1 = 3, so its letter is D.
        static constexpr int substitutes[] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
        int sum = 0;
        for (std::size_t i = 0; i < 8; i += 2) {
            sum += substitutes[digitAt(t, i)] + digitAt(t, i + 1);
        }
        return 'A' + sum % 26 == t[8];
    }
};

}  // namespace

UstIdNrValidatoren countriesWithOneForm() {
    return makeValidatoren<AustriaValidator, BelgienValidator, DaenemarkValidator, DeutschlandValidator,
                           EstlandValidator, FinnlandValidator, GriechenlandValidator, ItalienValidator,
                           KroatienValidator, LuxemburgValidator, MaltaValidator, PolenValidator, PortugalValidator,
                           RumaenienValidator, SchwedenValidator, SlowakeiValidator, SlowenienValidator,
                           UngarnValidator, ZypernValidator>();
}

}  // namespace durvanrules_39_0
