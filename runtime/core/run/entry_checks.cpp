/*
 * Tests one entry for its position, sub-area, length, characters and format, and reports what
 * fails. The public checks are independent of each other, so the caller chooses their order and
 * stops at the first false. Failures found here run through reportFormalError, which may log, or
 * straight to reportFormalErrorQuiet, which writes to the result sink; the format check gets the
 * sink itself. In a run for hints nothing is reported, yet the verdicts stay the same.
 */
#include "runtime/core/run/entry_checks.h"

#include <string>

#include "runtime/core/api/validierungs_modus.h"
#include "runtime/core/formats/darstellungs_information_intern.h"
#include "runtime/core/formats/format_string.h"
#include "runtime/core/text/paths.h"
#include "runtime/core/text/strings.h"
#include "runtime/fieldtypes/error_keys.h"

namespace durvanrules_39_0 {
namespace {

using Key = IFormaleFehlerConstants;

constexpr std::size_t maxValueLength = 99999;

std::string_view groupName(const IIdentifier& entry, std::size_t level) {
    return pathPrefix(entry.getName(), static_cast<std::int32_t>(level));
}

bool isEnumeration(const IFormatDefinition& format) {
    // The type test must come first, as the static_cast is valid only for a String format.
    return format.getTyp() == FormatTyp::String && static_cast<const FormatDefinitionString&>(format).isEnumeration();
}

}  // namespace

// The reporting mode and the kind of data are read once here, so a later change of the context's
// mode would not alter whether errors are reported.
EntryChecks::EntryChecks(const CheckContext& context, const ValidationLogger& logger, IErgebnis& ergebnis)
    : context_(context),
      logger_(logger),
      ergebnis_(ergebnis),
      zeichenTester_(context.getMetaData().getErlaubteZeichen()),
      meldeFormaleFehler_(context.getModus().regelart != Regelart::Hinweis),
      quelldatenart_(context.getMetaData().isQuelldatenart()) {}

bool EntryChecks::checkIndexes(const IIdentifier& entry, const Indexes& maxIndices) const {
    const Indexes& indexes = entry.getIndexes();
    // The counts must agree before the loops below, which use a level of the one list to index the
    // other.
    if (indexes.size() != maxIndices.size()) {
        return reportFormalError(entry, Key::falscheAnzahlIndices, FormalText::FalscheAnzahlIndices,
                                 {{"<fieldPathName>", entry.getName()},
                                  {"<numberOfIndicesSpecified>", std::to_string(indexes.size())},
                                  {"<numberOfIndicesExpected>", std::to_string(maxIndices.size())}});
    }
    // All lower bounds are tested before any upper bound: for {9,0} with limits {5,5}, the 0 at
    // the second level is reported, not the 9 at the first.
    for (std::size_t level = 0; level < indexes.size(); ++level) {
        if (indexes[level] < 1) {
            return reportIndexTooSmall(entry, level);
        }
    }
    for (std::size_t level = 0; level < indexes.size(); ++level) {
        if (indexes[level] > maxIndices[level]) {
            return reportIndexTooLarge(entry, level, maxIndices[level]);
        }
    }
    return true;
}

bool EntryChecks::checkSubArea(const IIdentifier& entry, Index maxUsb) const {
    const Index number = entry.getNumber();
    // Where the field has no sub-areas, the entry must not name one. The reporting methods answer
    // false, so `condition || report` both reports and gives the verdict.
    if (maxUsb == noLevel) {
        return number == noLevel ||
               reportFormalError(entry, Key::usbAngegebenBeiMaxUsbNull, FormalText::UsbAngegebenBeiMaxUsbNull);
    }
    // A missing number is sorted out before the range is tested, so that it gets its own error and
    // not one about the range.
    if (number == noLevel) {
        return reportFormalError(entry, Key::keinUsbAngegeben, FormalText::KeinUsbAngegeben);
    }
    if (number < 1) {
        return reportFormalErrorQuiet(entry, Key::zuKleinerUsb, FormalText::ZuKleinerUsb);
    }
    return number <= maxUsb || reportFormalError(entry, Key::zuGrosserUsb, FormalText::ZuGrosserUsb);
}

bool EntryChecks::checkLength(const IIdentifier& entry, std::string_view value) const {
    // UTF-8 never has more characters than bytes, so the characters need counting only above the
    // limit in bytes. A value of 120000 bytes still passes if utf8Laenge gives 60000.
    return value.size() <= maxValueLength || utf8Laenge(value) <= maxValueLength ||
           reportFormalError(entry, Key::wertZuLang, FormalText::WertZuLang);
}

PruefErgebnis EntryChecks::checkValue(const IIdentifier& entry, std::string_view value,
                                      const IFormatDefinition& format) const {
    // The format sees only values that passed the text check, so it is never given an empty one.
    if (!checkText(entry, value, format)) {
        return PruefErgebnis::FormalerFehler;
    }
    // The format reports its own errors into the same sink, so it has to be told through
    // nurPruefen when to keep silent. The debug logger is null unless debug output is on.
    const PruefInformation info{.wert = value,
                                .identifier = entry,
                                .ergebnis = ergebnis_,
                                .nurPruefen = !meldeFormaleFehler_,
                                .darstellung = context_.getDarstellung(),
                                .steuernummerDaten = context_.getModus().defdaten,
                                .debugLogger = logger_.isDebugEnabled() ? &logger_.getLogger() : nullptr,
                                .daten = context_.getDaten(),
                                .quelldatenart = quelldatenart_};
    return format.pruefeFormat(info, context_.getMetaData());
}

void EntryChecks::reportUnknown(const IIdentifier& entry) const {
    // Every index becomes a wildcard but their count stays, so {2,5} turns into {any,any}. A
    // missing sub-area number stays missing; a wildcard there would claim that the entry had one.
    const RtExternalIdentifier allInstances(entry.getName(), Indexes(entry.getIndexes().size(), anyIndex),
                                            entry.getNumber() == noLevel ? noLevel : anyIndex);
    reportFormalError(allInstances, Key::feldUnbekannt, FormalText::FeldUnbekannt);
}

bool EntryChecks::checkText(const IIdentifier& entry, std::string_view value, const IFormatDefinition& format) const {
    // Emptiness is ruled out first because front() and back() below are undefined on an empty
    // value.
    if (value.empty()) {
        return reportFormalError(entry, Key::feldLeer, FormalText::FeldLeer);
    }
    // The display text of an enumeration value is not what is transmitted.
    const bool isDisplayText = context_.getDarstellung().isKonvertiereEnumerationen() && isEnumeration(format);
    if (!isDisplayText && !zeichenTester_.isLegal(value)) {
        return reportFormalError(entry, Key::zeichenNichtImZeichensatz, FormalText::ZeichenNichtImZeichensatz);
    }
    if (value.front() == ' ') {
        return reportFormalError(entry, Key::fuehrendesBlank, FormalText::FuehrendesBlank);
    }
    return value.back() != ' ' || reportFormalError(entry, Key::nachfolgendesBlank, FormalText::NachfolgendesBlank);
}

// The first index is the form instance, the last the row, and those between belong to groups. In
// {1,0,1} level 1 is therefore reported as a group index, with the group's name and the value 0.
// An entry with a single index takes the first branch.
bool EntryChecks::reportIndexTooSmall(const IIdentifier& entry, std::size_t level) const {
    if (level == 0) {
        return reportFormalErrorQuiet(entry, Key::zuKleineLfdNummer, FormalText::ZuKleineLfdNummer);
    }
    if (level + 1 == entry.getIndexes().size()) {
        return reportFormalErrorQuiet(entry, Key::zuKleineZeile, FormalText::ZuKleineZeile);
    }
    return reportFormalErrorQuiet(entry, Key::zuKleineKontextnummer, FormalText::ZuKleineKontextnummer,
                                  {{"<groupName>", groupName(entry, level)},
                                   {"<groupIndexSpecified>", std::to_string(entry.getIndexes()[level])}});
}

// Sorts the levels as reportIndexTooSmall does; maxIndex goes only into the text for a group
// level.
bool EntryChecks::reportIndexTooLarge(const IIdentifier& entry, std::size_t level, Index maxIndex) const {
    if (level == 0) {
        return reportFormalError(entry, Key::zuGrosseLfdNummer, FormalText::ZuGrosseLfdNummer);
    }
    if (level + 1 == entry.getIndexes().size()) {
        return reportFormalError(entry, Key::zuGrosseZeile, FormalText::ZuGrosseZeile);
    }
    return reportFormalError(entry, Key::zuGrosseKontextnummer, FormalText::ZuGrosseKontextnummer,
                             {{"<groupName>", groupName(entry, level)},
                              {"<groupIndexSpecified>", std::to_string(entry.getIndexes()[level])},
                              {"<maxGroupIndex>", std::to_string(maxIndex)}});
}

bool EntryChecks::reportFormalError(const IIdentifier& entry, std::string_view key, FormalText text,
                                    Placeholders placeholders) const {
    // The level is asked first, so that the path and the text are not built for a line that nobody
    // writes.
    if (meldeFormaleFehler_ && logger_.isInfoEnabled()) {
        logger_.info("Feld <" + context_.getDaten().getPfadText(&entry) + "> hat formalen Fehler " + std::string(key) +
                     ": " + formalErrorText(text, quelldatenart_, placeholders));
    }
    return reportFormalErrorQuiet(entry, key, text, placeholders);
}

bool EntryChecks::reportFormalErrorQuiet(const IIdentifier& entry, std::string_view key, FormalText text,
                                         Placeholders placeholders) const {
    // Without reporting, the answer is still false, so the entry counts as wrong in a run for
    // hints as well.
    if (meldeFormaleFehler_) {
        // The `<fieldName>` mark is filled in last, after formalErrorText has dealt with the other
        // placeholders.
        const std::string message = replaceAll(formalErrorText(text, quelldatenart_, placeholders), "<fieldName>",
                                               context_.getDaten().getPfadText(&entry));
        reportFormal(ergebnis_, key, entry, message, false);
    }
    return false;
}

}  // namespace durvanrules_39_0
