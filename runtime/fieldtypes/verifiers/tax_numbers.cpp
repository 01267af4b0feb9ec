/*
 * Checks German tax numbers in their 13-digit stored form and converts them to and from the way a
 * state writes them. A check runs from general to specific: the digit layout, then the tax office,
 * then in checkTaxNumber the district, the state's exclusion patterns and the check digit. The
 * first two digits stand for the state and select its format and patterns from the definition
 * data. Both conversions build on arrange, which is given patterns when a number is read and
 * digits when one is written.
 */
#include "runtime/fieldtypes/verifiers/tax_numbers.h"

#include <optional>
#include <span>
#include <stdexcept>

#include "runtime/core/text/strings.h"
#include "runtime/core/values/pattern.h"
#include "runtime/fieldtypes/check_digits.h"
#include "runtime/fieldtypes/defdaten_steuernummer.h"
#include "runtime/fieldtypes/error_lookup.h"

namespace durvanrules_39_0 {
namespace {

constexpr std::size_t prefixDigits = 2;
constexpr std::size_t officeDigits = 4;
// Index 4 holds the fixed "0", so the district starts behind it; district and taxpayer fill the
// indexes 5 to 11.
constexpr std::size_t districtPosition = 5;
constexpr std::size_t checkDigitPosition = 12;

/// Stands for an office or a district that the number does not name.
constexpr int none = -1;

// The length has to be tested first: it makes sure that index 4 exists, and that later code may
// cut the value at fixed positions.
bool hasUniformLayout(std::string_view value) {
    return isDigits(value, checkDigitPosition + 1) && value[officeDigits] == '0';
}

// An empty view gives none rather than 0, which keeps "no district" apart from "district 0".
int readNumber(std::string_view digits) {
    return digits.empty() ? none : toLong(digits);
}

// Rethrows a syntax error with the text of the pattern, so that the faulty entry in the definition
// data can be found. The exception leaves pruefe; it is not turned into an error id.
bool matchesNegativmuster(std::string_view value, const std::string& muster) {
    try {
        return cachedPattern(muster).matches(value);
    } catch (const std::runtime_error&) {
        throw std::runtime_error("Das Negativmuster \"" + muster + "\" hat eine ungueltige Syntax.");
    }
}

bool passesModifiziertesElferVerfahren(std::string_view digits, std::span<const int> factors, int checkDigit) {
    int sum = 0;
    for (std::size_t i = 0; i < factors.size(); ++i) {
        // A product of 10 or more counts as its last digit plus one: 7 times 2 is 14 and adds 5,
        // while 4 times 2 adds 8.
        const int product = digitAt(digits, i) * factors[i];
        sum += product < 10 ? product : product % 10 + 1;
    }
    return complement(sum, 10) == checkDigit;
}

bool hasValidCheckDigit(std::string_view value, const IPruefziffernverfahrenDefinition& verfahren) {
    const std::vector<int>& factors = verfahren.getFaktoren();
    // Digit i is paired with factor i. Twelve factors therefore cover the indexes 0 to 11 and
    // leave out index 12, the check digit itself.
    if (factors.size() != checkDigitPosition) {
        throw std::runtime_error(
            "Der Array mit den im Pruefziffernverfahren notwendigen Faktoren hat nicht die erwartete Laenge 12.");
    }
    const std::vector<int>& summands = verfahren.getSummanden();
    // Fewer than twelve summands are let through, because only "2er-Verfahren" uses them.
    if (summands.size() > checkDigitPosition) {
        throw std::runtime_error(
            "Der Array mit den im Pruefziffernverfahren notwendigen Summanden hat mehr als 12 Eintraege.");
    }
    const std::string& name = verfahren.getBezeichnung();
    const int checkDigit = digitAt(value, checkDigitPosition);
    if (name == "11er-Verfahren") {
        return passesElferVerfahren(value, factors, checkDigit);
    }
    if (name == "2er-Verfahren") {
        return passesZweierVerfahren(value, factors, summands, checkDigit);
    }
    if (name == "modifiziertes 11er-Verfahren") {
        return passesModifiziertesElferVerfahren(value, factors, checkDigit);
    }
    // Here the remainder itself must be the check digit: a sum of 95 leaves 7. A remainder of 10
    // equals no single digit, so such a number fails, as does a number whose method has a name not
    // listed here.
    return name == "11er-Verfahren-NRW" && weightedSum(value, factors) % 11 == checkDigit;
}

/// Checks a number that has the uniform layout against the rules of its state.
FehlerId checkTaxNumber(std::string_view value, const IDefdatenSteuernummer& defdaten, int office) {
    const int prefix = readNumber(value.substr(0, prefixDigits));
    const int district =
        readNumber(value.substr(districtPosition, defdaten.getFormatierung(prefix).getStellenBezirk()));
    // Refuses a district that is present and consists of zeros. A state without district digits
    // yields -1 and goes on.
    if (district == 0) {
        return FehlerId::SteuernummerBezirk;
    }
    // The patterns see all 13 digits. They come before the check digit, so an excluded number is
    // reported as excluded even if its check digit is wrong too.
    for (const auto& negativmuster : defdaten.getNegativmuster(prefix)) {
        if (matchesNegativmuster(value, negativmuster.first)) {
            return FehlerId::SteuernummerAusgeschlossen;
        }
    }
    const bool valid = hasValidCheckDigit(value, defdaten.getPruefziffernverfahren(prefix, office, district));
    return valid ? FehlerId::Gueltig : FehlerId::SteuernummerPruefziffer;
}

void requireDefdaten(const IDefdatenSteuernummer* defdaten) {
    if (defdaten == nullptr) {
        throw std::runtime_error(
            "Die Convert-Methode im SteuernummerVerifier benoetigt eine gueltige defdatenSteuernummer! (IMetafeld::convert)");
    }
}

/// Puts the parts of a tax number, or patterns for them, together as its state does.
std::string arrange(const IFormatierung& format, std::string_view office, std::string_view district,
                    std::string_view taxpayer, std::string_view checkDigit, std::string_view prefix) {
    std::string text = format.getPraefix();
    text.append(office).append(format.getTrenner1());
    text.append(district).append(format.getTrenner2());
    text.append(taxpayer).append(format.getSuffix());
    return text.append(checkDigit).append("@").append(prefix);
}

// With two office, three district and four taxpayer digits, "/" as both separators and the other
// texts empty, this gives ([0-9]{2})/([0-9]{3})/([0-9]{4})([0-9]{1})@([0-9]{2}). toUniformForm
// reads the groups by number, so the texts of the format must not add capturing groups.
const Pattern& displayPattern(const IFormatierung& format) {
    const auto group = [](int digits) { return "([0-9]{" + std::to_string(digits) + "})"; };
    return cachedPattern(arrange(format, group(format.getStellenFinanzamt()), group(format.getStellenBezirk()),
                                 group(format.getStellenUnterscheidung()), group(1), group(prefixDigits)));
}

// Returns nothing for a value that cannot be read. The number is only put together here; whether
// its office exists and its check digit is right is a matter for pruefe.
std::optional<std::string> toUniformForm(std::string_view value, std::string_view prefix,
                                         const IDefdatenSteuernummer& defdaten) {
    if (!isDigits(prefix, prefixDigits)) {
        return std::nullopt;
    }
    try {
        const IFormatierung& format = defdaten.getFormatierung(readNumber(prefix));
        Matcher parts(displayPattern(format), value);
        if (!parts.matches()) {
            return std::nullopt;
        }
        // The display form may leave out leading digits of the office, which the prefix then
        // supplies. With prefix "91" and the three shown digits "181", "9" goes in front and gives
        // "9181".
        std::string number(prefix.substr(0, officeDigits - format.getStellenFinanzamt()));
        // The shown digits can contradict the prefix: "91" with "281" gives "9281", which does not
        // begin with "91" and is refused.
        if (!number.append(parts.group(1)).starts_with(prefix)) {
            return std::nullopt;
        }
        return number.append("0").append(parts.group(2)).append(parts.group(3)).append(parts.group(4));
    } catch (const std::runtime_error&) {
        // The definition data do not know the prefix, or have no usable pattern for it.
        return std::nullopt;
    }
}

}  // namespace

FehlerId SteuernummerVerifier::pruefe(std::string_view value, const IDefdatenSteuernummer* defdaten) const {
    if (!hasUniformLayout(value)) {
        return FehlerId::SteuernummerAufbau;
    }
    if (defdaten == nullptr) {
        return FehlerId::Gueltig;
    }
    const int office = readNumber(value.substr(0, officeDigits));
    // An unknown office ends the check here, before a format or a check-digit method is requested
    // for it.
    return defdaten->isFinanzamtsnummerBekannt(office) ? checkTaxNumber(value, *defdaten, office)
                                                       : FehlerId::SteuernummerFinanzamt;
}

Conversion SteuernummerVerifier::convertFromOberflaeche(std::string_view value,
                                                        const IDefdatenSteuernummer* defdaten) const {
    requireDefdaten(defdaten);
    const std::size_t at = value.find('@');
    if (at == std::string_view::npos) {
        throw std::runtime_error("Der uebergebene String \"" + std::string(value) +
                                 "\" muss neben der Steuernummer in Oberflaechendarstellung, getrennt durch das "
                                 "Zeichen '@', auch die Bundeslandnummer enthalten.");
    }
    // The whole value goes in, because the pattern covers "@" and the prefix as well. The text
    // after the first "@" must be exactly two digits, so a second "@" leads to the error below.
    if (const std::optional<std::string> number = toUniformForm(value, value.substr(at + 1), *defdaten)) {
        return {*number};
    }
    const std::string_view message = DefaultFehlerLookup().getFehlerText(
        IFeldtypVordefiniertFehlerIds::ungueltigeSteuernummer, FehlerId::SteuernummerAufbau);
    return {std::string(value), std::string(message)};
}

Conversion SteuernummerVerifier::convertToOberflaeche(std::string_view value,
                                                      const IDefdatenSteuernummer* defdaten) const {
    requireDefdaten(defdaten);
    // The cuts below need this check: it guarantees 13 digits and has already obtained a format
    // for the prefix.
    if (pruefe(value, defdaten) != FehlerId::Gueltig) {
        return {std::string(value), "Konvertiere nur gültige Steuernummmern."};
    }
    const std::string_view prefix = value.substr(0, prefixDigits);
    const IFormatierung& format = defdaten->getFormatierung(readNumber(prefix));
    // Keeps the last digits of the office: with three shown, "9181" becomes "181".
    const std::string_view office = value.substr(0, officeDigits).substr(officeDigits - format.getStellenFinanzamt());
    const std::string_view district = value.substr(districtPosition, format.getStellenBezirk());
    // With three district digits this starts at index 8. Four taxpayer digits then leave just
    // index 12, the check digit, as the remainder of rest.
    const std::string_view rest = value.substr(districtPosition + district.size());
    const std::string_view taxpayer = rest.substr(0, format.getStellenUnterscheidung());
    return {arrange(format, office, district, taxpayer, rest.substr(taxpayer.size()), prefix)};
}

// The office is handed on as none although it is known to be 9116, so the method is requested by
// prefix and district. Each broken rule gives the same id, but an exception about faulty
// definition data still gets through.
FehlerId BundessteuernummerVerifier::pruefe(std::string_view value, const IDefdatenSteuernummer* defdaten) const {
    const bool valid = defdaten == nullptr || (hasUniformLayout(value) && value.starts_with("9116") &&
                                               checkTaxNumber(value, *defdaten, none) == FehlerId::Gueltig);
    return valid ? FehlerId::Gueltig : FehlerId::Bundessteuernummer;
}

FehlerId BundesfinanzamtsnummerVerifier::pruefe(std::string_view value, const IDefdatenSteuernummer* defdaten) const {
    if (defdaten == nullptr) {
        return FehlerId::Gueltig;
    }
    if (!isDigits(value, officeDigits)) {
        return FehlerId::FinanzamtsnummerAufbau;
    }
    return defdaten->isFinanzamtsnummerBekannt(readNumber(value)) ? FehlerId::Gueltig
                                                                  : FehlerId::FinanzamtsnummerUnbekannt;
}

FehlerId LaenderkuerzelVerifier::pruefe(std::string_view value, const IDefdatenSteuernummer* defdaten) const {
    const bool valid = defdaten == nullptr || defdaten->isLaenderkuerzelGueltig(std::string(value));
    return valid ? FehlerId::Gueltig : FehlerId::Laenderkuerzel;
}

}  // namespace durvanrules_39_0
