/*
 * Holds the constant tables of a small form and turns tables of that shape into a ready data kind.
 * The tables refer to each other: a field row points at its format, a field table at its rows, and
 * the result of sampleTables at the arrays here. Static storage keeps those references good for
 * the whole program.
 */
#include "tests/runtime/support/sample_data_kind.h"

namespace durvanrules_39_0::test {
namespace {

constexpr std::string_view tone[] = {"Ton"};
constexpr std::string_view warm[] = {"warm"};
constexpr std::string_view cold[] = {"kalt"};
constexpr EnumerationsWert colours[] = {{"r", "rot", warm}, {"g", "grün", cold}, {"bl", "blau", cold}};

constexpr MetaContainerBeschreibung containers[] = {
    {.path = "/Main", .maxIndex = 1}, {.path = "/Main/Head"},
    {.path = "/Main/Items"},          {.path = "/Partner", .maxIndex = 1, .maxUsb = 99},
    {.path = "/Partner/Data"},
};

constexpr MetaFeldBeschreibung head[] = {
    {.id = "name", .format = &textFormat},
    {.id = "date", .format = &dateFormat},
    {.id = "colour", .format = &colourFormat},
    {.id = "answer", .format = &yesNoFormat},
    {.id = "total", .format = &amountFormat, .sbKz = {"20", "111"}, .line = "7", .label = "Summe"},
};

constexpr MetaFeldBeschreibung items[] = {
    {.id = "label", .format = &textFormat, .maxRows = 9},
    {.id = "price", .format = &amountFormat, .maxRows = 9},
};

constexpr MetaFeldBeschreibung partner[] = {
    {.id = "partner", .format = &textFormat},
    {.id = "share", .format = &amountFormat},
    {.id = "asset", .format = &amountFormat, .maxRows = 9},
};

constexpr FieldTable fields[] = {{"/Main/Head", head}, {"/Main/Items", items}, {"/Partner/Data", partner}};

}  // namespace

// Constant initialisation makes the format ready before any dynamic initialiser runs; `head` above
// needs only its address.
constinit const FieldFormat colourFormat{"H", EnumerationFormat{.werte = colours, .kategorien = tone}};

MetaTables sampleTables() {
    return {.containers = containers, .fields = fields};
}

std::unique_ptr<MetaDatenartVZApp> makeDataKind(const MetaTables& tables, const MetaDatenartBeschreibung& description) {
    auto dataKind = std::make_unique<MetaDatenartVZApp>(description, tables);
    // The gaps between the ranges shut out tabs and U+007F to U+00A0, so a no-break space is not
    // permitted.
    dataKind->getMetaDataValidierung().setErlaubteZeichen({{u'\n', u'\n'}, {u'\r', u'\r'}, {u' ', u'~'}, {u'¡', u'ÿ'}});
    return dataKind;
}

}  // namespace durvanrules_39_0::test
