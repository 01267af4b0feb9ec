/*
 * Walks all entries of the data, checks each one, and registers the good values in the context.
 * For data with unique field names and no index fields, a value is registered at once. Otherwise
 * it is held back until the walk is over, when containers are added and sub-areas renumbered. A
 * selection narrows the value checks and, for names that are not unique, is extended by the
 * containers above its fields.
 */
#include "runtime/core/run/formal_check.h"

#include <algorithm>

#include "runtime/core/api/validierungs_modus.h"
#include "runtime/core/formats/darstellungs_information_intern.h"
#include "runtime/core/formats/format_string.h"
#include "runtime/core/run/feld_werte_iterator_wrapper.h"
#include "runtime/core/text/strings.h"

namespace durvanrules_39_0 {
namespace {

// Stands for the value of a container, and of a field whose value does not matter.
constexpr std::string_view presenceMark = "X";

bool hasNoValueValidation(const IFormatDefinition& format) {
    return format.getTyp() == FormatTyp::String &&
           static_cast<const FormatDefinitionString&>(format).isNoValueValidation();
}

RtInternalIdentifier toInternal(const IIdentifier& entry, const FieldRecord& field) {
    return {field.uniqueName, entry.getIndexes(), entry.getNumber()};
}

}  // namespace

FormalCheck::FormalCheck(CheckContext& context, const ValidationLogger& logger, IErgebnis& ergebnis,
                         const std::set<RtInternalIdentifier>* selection)
    : context_(context),
      meta_(context.getMetaData()),
      logger_(logger),
      checks_(context, logger, ergebnis),
      holdsValuesBack_(!meta_.isFeldnamenEindeutig() || meta_.hasIndexFields() || hasUSBIndexFelder(meta_)) {
    if (selection != nullptr) {
        select(*selection);
    }
}

void FormalCheck::run() {
    for (FeldWerteIteratorWrapper entries(logger_, context_.getDaten().createIterator()); entries.hasNext();
         entries.next()) {
        const IIdentifier& entry = entries.getIdentifier();
        if (const FieldRecord* field = findField(entry.getName())) {
            checkField(entry, *field, entries.getWert());
        } else {
            checkOtherName(entry);
        }
    }

    // The order matters from here on: containers join the held values before these are registered,
    // and renumber is called only when the walk has noted every value. Default index values come
    // after the real ones.
    if (!meta_.isFeldnamenEindeutig()) {
        addContainersOfHeldValues();
    }
    for (const auto& [id, value] : heldValues_) {
        context_.registerValue(context_.renumber(id), value.given, value.converted);
    }
    context_.addDefaultIndexValues();
    context_.finishInvalid();

    for (const auto& [name, entry] : context_.getUnknownFields()) {
        checks_.reportUnknown(entry);
    }
}

void FormalCheck::select(const std::set<RtInternalIdentifier>& selection) {
    // The answer tells addContainersAbove whether the identifier was new.
    const auto add = [this](const RtInternalIdentifier& id) { return selection_[id.getPath()].insert(id).second; };
    std::ranges::for_each(selection, add);
    if (!meta_.isFeldnamenEindeutig()) {
        // Iterates over the argument, not over selection_, which `add` changes meanwhile.
        for (const RtInternalIdentifier& id : selection) {
            addContainersAbove(id, meta_.getPfadName(id.getPath()), add);
        }
    }
}

bool FormalCheck::isSelected(const RtInternalIdentifier& id) const {
    // No selection, whether null or empty, means that everything is selected.
    return selection_.empty() || matchesAny(selection_, id);
}

const FieldRecord* FormalCheck::findField(const std::string& name) {
    // Entries of one field often follow each other, so the last lookup is kept, including one that
    // found nothing.
    if (name != lastName_) {
        lastName_ = name;
        lastField_ = meta_.findField(name);
    }
    return lastField_;
}

void FormalCheck::checkOtherName(const IIdentifier& entry) {
    const std::string& name = entry.getName();
    // Containers may stand in the data only where field names are not unique. One with an empty
    // value is passed over without an error.
    if (meta_.isFeldnamenEindeutig() || !meta_.isContainer(name)) {
        context_.recordUnknown(entry);
    } else if (checks_.checkIndexes(entry, meta_.getContainerMaxIndices(name))) {
        if (const std::string value = context_.getDaten().getWert(&entry); !value.empty()) {
            record(entry, context_.recordOf(name), value, value);
        }
    }
}

void FormalCheck::checkField(const IIdentifier& entry, const FieldRecord& field, std::string_view value) {
    if (!checks_.checkIndexes(entry, field.maxIndices)) {
        return;
    }
    // Raised before the sub-area check and the selection, so entries that fail the one or are left
    // out by the other count as well.
    maxUsb_ = std::max(maxUsb_, field.maxUsb);
    if (!checks_.checkSubArea(entry, field.maxUsb)) {
        return;
    }
    if (logger_.isTraceEnabled()) {
        logger_.trace("Field == " + context_.getDaten().getPfadText(&entry));
    }
    // Position errors are reported before this point, even for entries outside the selection.
    if (!selection_.empty() && !isSelected(toInternal(entry, field))) {
        return;
    }
    if (hasNoValueValidation(*field.format)) {
        record(entry, field, presenceMark, presenceMark);
    } else if (!checks_.checkLength(entry, value)) {
        context_.recordInvalidValue(entry);
    } else if (value.find('\r') == std::string_view::npos) {
        checkValue(entry, field, value);
    } else {
        // "a\r\nb" is checked as "a\nb", while a lone '\r' stays in the value. The copy lives
        // until checkValue returns.
        checkValue(entry, field, replaceAll(value, "\r\n", "\n"));
    }
}

void FormalCheck::checkValue(const IIdentifier& entry, const FieldRecord& field, std::string_view value) {
    const PruefErgebnis verdict = checks_.checkValue(entry, value, *field.format);
    if (verdict == PruefErgebnis::FormalerFehler) {
        context_.recordInvalidValue(entry);
        return;
    }
    // A test number is counted but, unlike a formal error, its value is still recorded.
    if (verdict == PruefErgebnis::TestIdNummer) {
        ++testNumberCount_;
    }
    const DarstellungsInformationIntern& darstellung = context_.getDarstellung();
    if (darstellung.isLeer()) {
        record(entry, field, value, value);
    } else {
        record(entry, field, value, field.format->konvertiere(value, darstellung, false, context_.getModus().defdaten));
    }
}

void FormalCheck::record(const IIdentifier& entry, const FieldRecord& field, std::string_view given,
                         std::string_view converted) {
    // Slot 0 holds the sub-area number, which newNumber may replace below; the entry's indexes
    // follow.
    LevelIndexes position(entry.getNumber(), entry.getIndexes());
    UsbNumbering& numbering = context_.getUsbNumbering();
    if (!holdsValuesBack_) {
        position[0] = numbering.newNumber(field, position);
        context_.registerValue(field, position, given, converted);
        return;
    }
    const HeldValue value{std::string(given), std::string(converted)};
    // If the same identifier comes twice, the first value stays and the second is not noted for
    // the numbering.
    if (heldValues_.try_emplace(toInternal(entry, field), value).second && field.maxUsb != noLevel) {
        numbering.noteValue(field, position, converted);
    }
}

void FormalCheck::addContainersOfHeldValues() {
    const HeldValue present{std::string(presenceMark), std::string(presenceMark)};
    const auto add = [&](const RtInternalIdentifier& id) { return heldValues_.try_emplace(id, present).second; };
    // `add` inserts into the collection being walked, which needs one whose iterators survive
    // insertion, as those of std::map do. try_emplace leaves a container's own value in place, so
    // the mark does not overwrite it.
    for (const auto& [id, value] : heldValues_) {
        if (isSelected(id)) {
            addContainersAbove(id, meta_.getPfadName(id.getPath()), add);
        }
    }
}

}  // namespace durvanrules_39_0
