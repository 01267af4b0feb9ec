/*
 * Rewrites dates, and ranges of two dates, from the pattern of a source field into that of a
 * target field. `transformiereDatum` cuts the parts out of the value where their letters stand in
 * the source pattern, moves the year on if asked, and puts them in place of the letters in the
 * target pattern. For a range, `RangeLayout` splits value and patterns, and each half goes through
 * it separately. A value must therefore be laid out character for character like its source
 * pattern.
 */
#include "runtime/fieldtypes/transform/datum_transformation.h"

#include <chrono>
#include <stdexcept>

#include "runtime/core/text/strings.h"
#include "runtime/fieldtypes/type_names.h"

namespace durvanrules_39_0 {
namespace {

using Art = Konvertierungsart;

constexpr std::string_view unknownYear = "0000";

/// The formats are patterns in the letters T, M and J.
std::string transformiereDatum(std::string_view value, const KonvertierungsInformation& information,
                               std::string_view quellFormat, std::string_view zielFormat) {
    // Empty for a part that the target does not ask for.
    const auto part = [&](char letter, std::size_t length) {
        if (zielFormat.find(letter) == std::string_view::npos) {
            return std::string();
        }
        // A part that only the source has is dropped, but one that only the target has is an
        // error: TT.MM.JJJJ can become MM.JJJJ, not the reverse.
        if (quellFormat.find(letter) == std::string_view::npos) {
            throw std::invalid_argument("Dem Format '" + std::string(quellFormat) + "' fehlt '" + letter + "'.");
        }
        // In TT.MM.JJJJ the J starts at position 6, so 05.11.2023 gives 2023. A value that ends
        // before the position makes `substr` throw std::out_of_range.
        return std::string(value.substr(quellFormat.find(letter), length));
    };
    std::string day = part('T', 2);
    const std::string month = part('M', 2);
    std::string year = part('J', 4);

    // If the target shows no year, `year` is empty and the day stays as it is too.
    if (information.getKonvertierungsart() == Art::FOLGE_JAHR && !year.empty() && year != unknownYear) {
        // Tested before the year changes, because no leap year follows another: 29.02.2024 becomes
        // 28.02.2025.
        if (day == "29" && month == "02" && std::chrono::year(toLong(year)).is_leap()) {
            day = "28";
        }
        year = std::to_string(toLong(year) + 1);
    }

    // JJJJ has to go before JJ, which would otherwise match twice within it. A JJ still left then
    // stands for a short year and gets what follows the first two digits: 2023 gives 23.
    const std::string date = replaceAll(replaceAll(replaceAll(zielFormat, "TT", day), "MM", month), "JJJJ", year);
    return date.find("JJ") != std::string::npos ? replaceAll(date, "JJ", year.substr(2)) : date;
}

/// Where the two dates lie in a range. The separator is the middle character of a pattern of odd length.
class RangeLayout {
public:
    // TT.MM.JJJJ-TT.MM.JJJJ has 21 characters, so the halves have 10 and the second starts at 11.
    // A pattern of 16 characters has halves of 8 and an empty separator.
    explicit RangeLayout(std::string_view format) : half_(format.size() / 2), separatorLength_(format.size() % 2) {}

    std::string_view from(std::string_view text) const { return text.substr(0, half_); }
    std::string_view separator(std::string_view text) const { return text.substr(half_, separatorLength_); }
    std::string_view to(std::string_view text) const { return text.substr(half_ + separatorLength_); }

private:
    std::size_t half_;
    std::size_t separatorLength_;
};

}  // namespace

WertTransformationDatum::WertTransformationDatum()
    : WertTransformation({Art::NONE, Art::FOLGE_JAHR, Art::KONSTANTE_ZUORDNUNG}) {}

std::string WertTransformationDatum::transform(const std::string& value, const KonvertierungsInformation& information,
                                               const IMetaFeld& quellFeld, const IMetaFeld& zielFeld) const {
    const auto rewrite = [&](std::string_view zielFormat) {
        return transformiereDatum(value, information, quellFeld.get(IMetaFeld::KEY_Format), zielFormat);
    };
    const std::string& zielTyp = zielFeld.get(IMetaFeld::KEY_Feldtyp);
    if (zielTyp == feldtyp::datumMMJJ) {
        return rewrite("MM.JJ");
    }
    if (zielTyp == feldtyp::datumTTMMJJ) {
        return rewrite("TT.MM.JJ");
    }
    // For any other target type even `FOLGE_JAHR` changes nothing.
    return zielTyp == "Datum" ? rewrite(zielFeld.get(IMetaFeld::KEY_Format)) : value;
}

WertTransformationDatumBereich::WertTransformationDatumBereich()
    : WertTransformation({Art::NONE, Art::KONSTANTE_ZUORDNUNG}) {}

std::string WertTransformationDatumBereich::transform(const std::string& value,
                                                      const KonvertierungsInformation& information,
                                                      const IMetaFeld& quellFeld, const IMetaFeld& zielFeld) const {
    if (zielFeld.get(IMetaFeld::KEY_Feldtyp) != "DatumBereich") {
        return value;
    }
    const std::string& quellFormat = quellFeld.get(IMetaFeld::KEY_Format);
    const std::string& zielFormat = zielFeld.get(IMetaFeld::KEY_Format);
    const RangeLayout quelle(quellFormat);
    const RangeLayout ziel(zielFormat);
    // The value is cut by the layout of the source pattern, while the separator is taken from the
    // target's.
    return transformiereDatum(quelle.from(value), information, quelle.from(quellFormat), ziel.from(zielFormat))
        .append(ziel.separator(zielFormat))
        .append(transformiereDatum(quelle.to(value), information, quelle.to(quellFormat), ziel.to(zielFormat)));
}

}  // namespace durvanrules_39_0
