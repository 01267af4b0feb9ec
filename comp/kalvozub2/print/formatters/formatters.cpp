/*
 * Turns the stored value of a form field into two texts: the returned one for the value column
 * and, through `kzValue`, one for the Kennzahl column. A `format` call reads the field from its
 * context; some formatters also look up template variables or ask the print data for a text. A
 * missing template text, a malformed number or a failed tax number conversion falls back to the
 * stored value, so the reader still sees what the data hold. The helpers in the unnamed namespace
 * do the text work and keep no state.
 */
#include "comp/kalvozub2/print/formatters/formatters.h"

#include "comp/kalvozub2/print/print_log.h"
#include "util/text/cut.h"
#include "util/text/edit.h"
#include "util/text/number_text.h"
#include "util/text/special_text.h"
#include "util/text/trim.h"
#include "util/text/utf8.h"

namespace kalvo::print2::businesslogic::formatter {
namespace {

// These are names of global template variables, not the printed words; `inWords` looks the words
// up.
constexpr std::string_view yesText = "k_true_drucktext";
constexpr std::string_view noText = "k_false_drucktext";

void store(std::string* kzValue, std::string text) {
    if (kzValue != nullptr) {
        *kzValue = std::move(text);
    }
}

// A scope that is not there reads like an empty text, so callers need to test for emptiness alone.
std::string variableOf(const FieldContext& context, Scope scope, std::string_view name) {
    const auto* variables = context.state.getVariables(scope);
    return variables != nullptr ? variables->getText(name) : "";
}

std::string inWords(const FieldContext& context, std::string_view textVariable) {
    const std::string text = variableOf(context, Scope::Global, textVariable);
    // The template text may quote the value: "Ja (${wert})" with the value 1 prints "Ja (1)".
    return text.empty() ? context.field.getValue() : util::replaceAll(text, "${wert}", context.field.getValue());
}

std::string areaText(const std::string& squareMetres) {
    // Padding to five digits leaves at least one for the hectares once two pairs are cut off the
    // end. 12345 gives 1/23/45, and 7 becomes 00007 and then 0/00/07.
    std::string hectares = util::padLeft(squareMetres, 5, u'0');
    const std::string rest = util::takeRight(hectares, 2);
    const std::string ares = util::takeRight(hectares, 2);
    return hectares + "/" + ares + "/" + rest;
}

std::string fromCents(std::string_view amount) {
    // The sign is set aside first, because padding "-5" as a whole would put the zero before the
    // minus. Here 5 becomes 005, and the result is -0,05.
    const std::size_t signLength = amount.starts_with('-') || amount.starts_with('+') ? 1 : 0;
    std::string euros = util::padLeft(amount.substr(signLength), 3, u'0');
    const std::string cents = util::takeRight(euros, 2);
    return std::string(amount.substr(0, signLength)) + euros + "," + cents;
}

bool isNumber(std::string_view text) {
    // Beyond the decimal check, this refuses surrounding blanks and a text without a single digit,
    // such as a lone sign.
    return util::isDecimal(text) && util::trimView(text) == text && !util::keepDigits(text).empty();
}

std::string numberText(const DataField& field) {
    std::string number = util::replaceAll(field.getValue(), ".", ",");
    // A draft may hold anything, and its reader has to recognise the faulty value.
    if (!number.empty() && !isNumber(number)) {
        // The original is returned, not `number`, whose points have already become commas: "1.2.x"
        // must not print as "1,2,x".
        return field.getValue();
    }
    // A comma shows that the value already has its decimals. With two decimals, 123456 becomes
    // 1234,56 and then 1.234,56, while 1234.5 skips this step and prints as 1.234,5.
    if (field.getDecimals() == 2 && number.find(',') == std::string::npos) {
        number = fromCents(number);
    }
    return util::insertThousandsSeparators(number);
}

bool isCutToTheYear(const DataField& field) {
    constexpr std::size_t fullRangeLength = std::string_view("TT.MM.JJJJ-TT.MM.JJJJ").size();
    const std::string& id = field.getIdentifier();
    // The length test lets through ranges with both dates written in full, as `partWithinYear`
    // reads its parts from fixed positions.
    return util::characterCount(field.getValue()) == fullRangeLength &&
           (id.ends_with("/0500703") || id.ends_with("/0501903") || id.ends_with("/0503903"));
}

// Day and month of the first and of the last day that the range has in the year.
std::string partWithinYear(const std::string& digits, std::string_view year) {
    // The range 15.11.2016-20.03.2017 arrives as 1511201620032017, so its years start at positions
    // 4 and 12. Comparing them as text gives the numeric order because they have four digits.
    const std::string startYear = digits.substr(4, 4);
    const std::string endYear = digits.substr(12, 4);
    // Both years on the same side of the assessment year mean that the range has no day in it.
    if ((startYear < year && endYear < year) || (startYear > year && endYear > year)) {
        return "keinWert";
    }
    // For 2017 the range above gives 0101 and 2003, hence 01012003. If it ended in 2018, the
    // second half would be 3112.
    return (startYear < year ? "0101" : digits.substr(0, 4)) + (endYear > year ? "3112" : digits.substr(8, 4));
}

}  // namespace

std::string DefaultFormatter::format(const FieldContext& context, std::string* kzValue) const {
    store(kzValue, context.field.getValue());
    return context.field.getValue();
}

std::string ZahlFormatter::format(const FieldContext& context, std::string* kzValue) const {
    const DataField& field = context.field;
    // This must come before the number formatting, which would print the year 2017 as 2.017.
    if (field.getFormat() == "JJJJ") {
        return field.getValue();
    }
    std::string text = field.getFormat() == "ha/a/m" ? areaText(field.getValue()) : numberText(field);
    store(kzValue, text);
    return text;
}

std::string JaFormatter::format(const FieldContext& context, std::string* kzValue) const {
    store(kzValue, context.field.getValue());
    return inWords(context, yesText);
}

std::string JaNeinFormatter::format(const FieldContext& context, std::string* kzValue) const {
    const std::string& value = context.field.getValue();
    store(kzValue, value);
    if (value == variableOf(context, Scope::Local, "jaWert")) {
        return inWords(context, yesText);
    }
    // Without a "neinWert", whatever differs from "jaWert" counts as no.
    const std::string no = variableOf(context, Scope::Local, "neinWert");
    return no.empty() || value == no ? inWords(context, noText) : value;
}

std::string DatumFormatter::format(const FieldContext& context, std::string* kzValue) const {
    const std::string& value = context.field.getValue();
    const std::string& pattern = context.field.getFormat();
    if (pattern == "MM") {
        // For the assessment year 2017, 03 becomes 03.2017 in both columns.
        std::string month = value + "." + std::string(context.veranlagungszeitraum);
        store(kzValue, month);
        return month;
    }
    if (pattern == "JJJJMMTT") {
        store(kzValue, "");
        // 20170315 is cut into day, month and year and prints as 15.03.2017.
        return value.substr(6, 2) + "." + value.substr(4, 2) + "." + value.substr(0, 4);
    }
    // The Kennzahl column gets bare digits without the added year: 15.03. prints as 15.03.2017,
    // but is stored as 1503.
    store(kzValue, util::keepDigits(value));
    return pattern == "TT.MM." ? value + std::string(context.veranlagungszeitraum) : value;
}

std::string DatumBereichFormatter::format(const FieldContext& context, std::string* kzValue) const {
    const std::string digits = util::keepDigits(context.field.getValue());
    store(kzValue, isCutToTheYear(context.field) ? partWithinYear(digits, context.veranlagungszeitraum) : digits);
    return context.field.getValue();
}

std::string VordefiniertFormatter::format(const FieldContext& context, std::string* kzValue) const {
    const std::string& value = context.field.getValue();
    const std::string& type = context.field.getFormatName();
    if (type.empty()) {
        logError("Illegales Feldformat für VordefiniertFormatter: ", context.field.getIdentifier());
        store(kzValue, "");
        return value;
    }
    store(kzValue, type == "DATUM_MMJJ" || type == "DATUM_TTMMJJ" ? util::keepDigits(value) : value);
    std::string printForm;
    // `printForm` counts only if the conversion reports success. The Kennzahl column has already
    // received the unconverted number.
    if (type == "Steuernummer" && context.printDaten != nullptr &&
        context.printDaten->getDefdaten().getDruckSteuernummer(value, printForm) == HostResultCode::Success) {
        return printForm;
    }
    return value;
}

std::string EnumerationFormatter::format(const FieldContext& context, std::string* kzValue) const {
    const std::string& value = context.field.getValue();
    store(kzValue, value);
    const auto* locals = context.state.getVariables(Scope::Local);
    // The presence of the variable is enough; its text is not read. Without print data there is no
    // source for the surface text, so the value itself is printed.
    if (locals == nullptr || !locals->hasVariable("oberflaechenwertDrucken") || context.printDaten == nullptr) {
        return value;
    }
    return context.printDaten->getOberflaechenwert(context.field.getIdentifier(), value);
}

}  // namespace kalvo::print2::businesslogic::formatter
