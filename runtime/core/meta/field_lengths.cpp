/*
 * Works out how short and how long a field's values can be. Free texts and enumerations are
 * answered by shownTextLengths from the format alone, dates and yes/no values by displayLengths,
 * which also needs the display options. hasDisplayLengths tells which formats the latter accepts,
 * so it has to be asked first.
 */
#include "runtime/core/meta/field_lengths.h"

#include <algorithm>

#include "runtime/core/api/meta_feld.h"
#include "runtime/core/formats/format_datum_bereich.h"
#include "runtime/core/formats/format_string.h"
#include "runtime/core/text/utf8.h"

namespace durvanrules_39_0 {
namespace {

template <typename T>
const T& attribute(const IFormatDefinition& format, MetaKey<T> key) {
    // Throws boost::bad_any_cast unless the stored value has exactly the type `T` of its key.
    return boost::any_cast<const T&>(format.getWert(key));
}

template <typename Texts>
Lengths lengthsOf(const Texts& texts) {
    // An empty range has no extremes to dereference, so it gives {0, 0}. The texts `A` and `ABC`
    // give {1, 3}.
    if (texts.empty()) {
        return {};
    }
    const auto extremes = std::ranges::minmax_element(texts, {}, utf8Laenge);
    return {static_cast<int>(utf8Laenge(*extremes.min)), static_cast<int>(utf8Laenge(*extremes.max))};
}

Lengths yesNoLengths(const IFormatDefinition& format, const DarstellungsInformationIntern& darstellung) {
    std::vector<std::string_view> texts{darstellung.getWertWahr(attribute(format, IMetaFeld::KEY_WertWahr))};
    // For formats other than JaNein only the text for true counts, so minimum and maximum are
    // equal.
    if (format.getTyp() == FormatTyp::JaNein) {
        texts.push_back(darstellung.getWertFalsch(attribute(format, IMetaFeld::KEY_WertFalsch)));
    }
    return lengthsOf(texts);
}

}  // namespace

std::optional<Lengths> shownTextLengths(const IFormatDefinition& format) {
    const auto* text = dynamic_cast<const FormatDefinitionString*>(&format);
    // Tested before the field type, so that an enumeration is measured by its values even if its
    // field type is `String`.
    if (text != nullptr && text->isEnumeration()) {
        return lengthsOf(attribute(format, IMetaFeld::KEY_EnumerationWerte));
    }
    if (text != nullptr && format.getFeldtyp() == "String") {
        return Lengths{text->getAngezeigteMinLaenge(), text->getAngezeigteMaxLaenge()};
    }
    return std::nullopt;
}

bool hasDisplayLengths(const IFormatDefinition& format) {
    const FormatTyp typ = format.getTyp();
    return typ == FormatTyp::Datum || typ == FormatTyp::DatumBereich || typ == FormatTyp::Ja ||
           typ == FormatTyp::JaNein;
}

Lengths displayLengths(const IFormatDefinition& format, const DarstellungsInformationIntern& darstellung) {
    const DatumDarstellung& dates = darstellung.getDatumDarstellung();
    if (const auto* range = dynamic_cast<const FormatDefinitionDatumBereich*>(&format)) {
        return {dates.getMinDarstellungsLaengeBereich(range->getDatumsFormat(), range->getBereichTrenner()),
                dates.getMaxDarstellungsLaengeBereich(range->getDatumsFormat(), range->getBereichTrenner())};
    }
    if (const auto* date = dynamic_cast<const FormatDefinitionDatum*>(&format)) {
        return {dates.getMinDarstellungsLaenge(date->getDatumsFormat()),
                dates.getMaxDarstellungsLaenge(date->getDatumsFormat())};
    }
    // Whatever is neither of the two date classes is treated as yes and no, hence the precondition
    // on the format.
    return yesNoLengths(format, darstellung);
}

}  // namespace durvanrules_39_0
