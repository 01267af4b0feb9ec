/*
 * Fills the placeholders that stand between dollar signs in a rule's message. The text is split at
 * each dollar sign, so plain segments and placeholders alternate, and the filler chooses by prefix
 * and suffix between position data, semantic keys and field values or names. Relative field names
 * are bound to the current position and stand for their first instance. The fields that findings
 * are reported at get their sub-area number here as well, so messages and findings name fields
 * alike.
 */
#include "runtime/core/rules/placeholders.h"

#include <algorithm>

#include "runtime/core/api/meta_feld.h"
#include "runtime/core/api/validierungs_modus.h"
#include "runtime/core/formats/field_format.h"
#include "runtime/core/formats/format_definition.h"
#include "runtime/core/ident/template_text.h"
#include "runtime/core/rules/bound_template.h"
#include "runtime/core/text/strings.h"
#include "runtime/core/values/pattern.h"

namespace durvanrules_39_0 {
namespace {

constexpr std::string_view valueSuffix = ".Wert";
constexpr std::string_view categoryArrow = "->";
constexpr std::string_view indexFieldPrefix = "index(";

std::string personOf(Index formInstance) {
    switch (formInstance) {
        case 1:
            return "steuerpflichtige Person/Ehemann/Person A";
        case 2:
            return "Ehefrau/Person B";
        // Other form instances yield an empty text, so the placeholder vanishes from the message.
        default:
            return {};
    }
}

class PlaceholderFiller {
public:
    PlaceholderFiller(const IterationState& position, const RuntimeController& controller, bool keepNumber)
        : position_(position),
          controller_(controller),
          context_(controller.getCheckContext()),
          keepNumber_(keepNumber) {}

    std::string textFor(std::string_view placeholder) const {
        // Tested before trimming, so only two adjacent dollar signs produce a literal one.
        if (placeholder.empty()) {
            return "$";
        }
        placeholder = trim(placeholder, " ");
        if (placeholder.starts_with('#')) {
            return positionText(placeholder.substr(1));
        }
        return placeholder.starts_with(indexFieldPrefix) ? semanticKeyText(placeholder) : fieldText(placeholder);
    }

private:
    std::string positionText(std::string_view what) const {
        if (what == "LfdNr.AnlageNBez") {
            return personOf(position_.getIndex(1));
        }
        if (what == "Usb") {
            return context_.getUsbNumbering().valueText(position_.getIndex(0));
        }
        if (!what.empty() && isAllDigits(what)) {
            // The number is shifted by one: "#1" gives the position's index 2, as indexes 0 and 1
            // have placeholders of their own above.
            return std::to_string(position_.getIndex(static_cast<std::size_t>(toLong(what)) + 1));
        }
        static const Pattern rowWithOffset(R"(\d+[+-]\d+)");
        if (rowWithOffset.matches(what)) {
            // Only the sign and what follows it count: "3+2" at a last index of 5 gives 7, and
            // "1-9" at 4 is raised from -5 to 0. The digits in front merely have to be there.
            const std::int64_t offset = toLong(what.substr(what.find_first_of("+-")));
            return std::to_string(std::max<std::int64_t>(position_.getIndexes().back() + offset, 0));
        }
        // Anything else is taken as a template, of which the last index is shown, or "?" when it
        // stays unresolved.
        const Index last = context_.resolve(firstInstance(what)).getLevels().back();
        return last == unresolvedIndex ? "?" : std::to_string(last);
    }

    std::string semanticKeyText(std::string_view placeholder) const {
        const std::string_view inner = placeholder.substr(indexFieldPrefix.size());
        const IMetaFeld& field = *context_.getMetaData().getMetaFeld(inner.substr(0, inner.find(')')));
        const FieldRecord& record = field.getRecord();
        // The key that the walk carries in its position wins. Without one, the value is read from
        // the instance with every index set to 1 and no sub-area.
        std::string key = position_.getText();
        if (key.empty()) {
            key = context_.getConvertedValue({record.uniqueName, Indexes(record.maxIndices.size(), 1), noLevel});
        }
        if (key.empty()) {
            return {};
        }
        if (placeholder.ends_with(valueSuffix)) {
            return field.konvertiereWert(key, &context_.getModus().darstellung, true, context_.getModus().defdaten);
        }
        const std::size_t arrow = placeholder.find(categoryArrow);
        if (arrow == std::string_view::npos) {
            return {};
        }
        // For "index(F)->C" the category is "C"; a placeholder with neither this arrow nor the
        // value suffix gives an empty text.
        const std::string category(placeholder.substr(arrow + categoryArrow.size()));
        return getFormatAttribut(context_.getMetaData(), record.uniqueName, key, category);
    }

    std::string fieldText(std::string_view placeholder) const {
        if (placeholder.ends_with(valueSuffix)) {
            return givenValueOrZero(firstInstance(placeholder.substr(0, placeholder.size() - valueSuffix.size())));
        }
        const RtInternalIdentifier field = firstInstance(placeholder);
        // The arrow is part of the template text handed to the parser, so the controller resolves
        // it while reading, unlike for semantic keys.
        if (placeholder.find(categoryArrow) != std::string_view::npos) {
            return std::string(controller_.getString(field).text());
        }
        const RtExternalIdentifier reported = reportedIdentifier(field, context_, keepNumber_);
        // These dollar signs stay in the finished message, because only the original message is
        // split and inserted text is not scanned again.
        return '$' + context_.getDaten().getPfadText(&reported) + '$';
    }

    std::string givenValueOrZero(const RtInternalIdentifier& field) const {
        const std::string_view value = context_.getValue(field);
        const IFormatDefinition* format = context_.recordOf(field.getPath()).format;
        if (!value.empty() || format == nullptr) {
            return std::string(value);
        }
        // A field without a value shows its format's null value; without a format it shows
        // nothing.
        return format->getNullwert(context_.getMetaData(), &context_.getModus().darstellung);
    }

    RtInternalIdentifier firstInstance(std::string_view templateText) const {
        return BoundIdentifierTemplate(parseTemplate(templateText), position_).firstIdentifier();
    }

    const IterationState& position_;
    const RuntimeController& controller_;
    const CheckContext& context_;
    bool keepNumber_;
};

}  // namespace

std::string replacePlaceholders(std::string_view message, const IterationState& position,
                                const RuntimeController& controller, bool keepNumber) {
    const PlaceholderFiller filler(position, controller, keepNumber);
    std::string text;
    bool isPlaceholder = false;
    // "A $X$ B" splits into "A ", "X" and " B", and the flag is true only for "X". Empty segments
    // have to be kept, or the alternation would shift; they also carry the literal dollar sign.
    for (const std::string& segment : split(message, '$')) {
        text += isPlaceholder ? filler.textFor(segment) : segment;
        isPlaceholder = !isPlaceholder;
    }
    return text;
}

RtExternalIdentifier reportedIdentifier(const RtInternalIdentifier& field, const CheckContext& context,
                                        bool keepNumber) {
    RtExternalIdentifier reported = context.toExternal(field);
    if (!keepNumber) {
        // Replaces the number that the conversion gave with the one from the internal identifier.
        reported.setNumber(field.getNumber());
    }
    return reported;
}

}  // namespace durvanrules_39_0
