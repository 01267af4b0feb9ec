/*
 * Builds three data kinds for cases that the sample form does not cover: nested groups with index
 * fields, sub-areas numbered by a field, and rarer formats. Each function declares its tables from
 * the inside out, with the rows before the field table that refers to them, and passes them to
 * makeDataKind. The tables are static because the meta data go on using the rows after the
 * function has returned.
 */
#include "tests/runtime/support/special_data_kinds.h"

#include "tests/runtime/support/sample_data_kind.h"

namespace durvanrules_39_0::test {
namespace {

// Whole numbers of up to 12 digits that may start with zeros, used for `code` and for the fields
// that number the sub-areas.
constexpr FieldFormat numberFormat{"N", ZahlFormat{.fuehrendeNullen = true, .vorkommastellen = 12}};

}  // namespace

std::unique_ptr<MetaDatenartVZApp> makeNestedDataKind() {
    static constexpr std::string_view categories[] = {"Rolle"};
    static constexpr std::string_view buyer[] = {"Käufer"};
    static constexpr std::string_view partner[] = {"Partner"};
    static constexpr EnumerationsWert persons[] = {{"A", "Anna", buyer}, {"B", "Bert", partner}};
    // The default "A" is the first row of `persons`, with "Käufer" as its "Rolle".
    static constexpr FieldFormat personFormat{
        "H", EnumerationFormat{.werte = persons, .kategorien = categories, .sValue = "A"}};
    static constexpr FieldFormat costFormat{"P", ZahlFormat{.vorkommastellen = 12, .nachkommastellen = 2}};
    static constexpr FieldTraits indexField{.indexField = true};

    // A line lies inside an order, so 2 orders of 200 lines give `cost` room for 400 values.
    static constexpr MetaContainerBeschreibung containers[] = {
        {.path = "/Order", .maxIndex = 2, .indexFields = "person"},
        {.path = "/Order/Line", .maxIndex = 200, .indexFields = "code"},
        {.path = "/Order/Note", .maxIndex = 2},
    };
    static constexpr MetaFeldBeschreibung order[] = {{.id = "person", .format = &personFormat, .traits = &indexField},
                                                     {.id = "wanted", .format = &textFormat}};
    static constexpr MetaFeldBeschreibung line[] = {{.id = "code", .format = &numberFormat, .traits = &indexField},
                                                    {.id = "cost", .format = &costFormat}};
    static constexpr MetaFeldBeschreibung note[] = {{.id = "text", .format = &textFormat},
                                                    {.id = "author", .format = &textFormat}};
    static constexpr FieldTable fields[] = {{"/Order", order}, {"/Order/Line", line}, {"/Order/Note", note}};

    static constexpr ReferenzBeschreibung references[] = {
        {.fieldNumber = 1, .indexes = "-1,1"}, {.fieldNumber = 3, .indexes = "-1,-4,1", .semanticIndex = "404"}};
    static constexpr MetaRegelBeschreibung rules[] = {{.name = "R1", .path = "/Order/R1", .references = references}};

    // The lambda changes a copy at compile time, so all other settings follow sampleDescription.
    static constexpr MetaDatenartBeschreibung description = [] {
        MetaDatenartBeschreibung nested = sampleDescription;
        nested.feldnamenEindeutig = false;
        return nested;
    }();
    return makeDataKind({containers, fields, rules}, description);
}

std::unique_ptr<MetaDatenartVZApp> makeNumberedDataKind() {
    // `usbIndexField` takes a full path, whereas `indexFields` in the nested kind takes the bare
    // id.
    static constexpr MetaContainerBeschreibung containers[] = {
        {.path = "/Left", .maxIndex = 1, .maxUsb = 9, .usbIndexField = "/Left/leftNumber"},
        {.path = "/Right", .maxIndex = 1, .maxUsb = 9, .usbIndexField = "/Right/rightNumber"},
    };
    static constexpr MetaFeldBeschreibung left[] = {{.id = "leftNumber", .format = &numberFormat},
                                                    {.id = "left", .format = &amountFormat}};
    static constexpr MetaFeldBeschreibung right[] = {{.id = "rightNumber", .format = &numberFormat},
                                                     {.id = "right", .format = &amountFormat}};
    static constexpr FieldTable fields[] = {{"/Left", left}, {"/Right", right}};
    // With no description given, sampleDescription applies and field names count as unique, so the
    // two number fields have different ids.
    return makeDataKind({containers, fields});
}

std::unique_ptr<MetaDatenartVZApp> makeRareFormatsDataKind() {
    // The letter "C" does not tell these formats apart; the struct behind it does.
    static constexpr FieldFormat idNumber{"C", VordefiniertFormat{.typ = "IDNr"}};
    static constexpr FieldFormat flag{"C", StringFormat{.noValueValidation = true}};
    static constexpr FieldFormat memo{"C", StringFormat{.zeilenumbruch = true}};
    static constexpr FieldFormat since{
        "D", DatumFormat{.muster = "dd.MM.yyyy", .teilBekanntArt = TeilBekanntArt::MonatOptional}};

    static constexpr MetaContainerBeschreibung containers[] = {{.path = "/Main", .maxIndex = 1}};
    // Only `memo` is given several rows; the other fields keep the default.
    static constexpr MetaFeldBeschreibung main[] = {{.id = "idNumber", .format = &idNumber},
                                                    {.id = "flag", .format = &flag},
                                                    {.id = "memo", .format = &memo, .maxRows = 9},
                                                    {.id = "since", .format = &since}};
    static constexpr FieldTable fields[] = {{"/Main", main}};
    return makeDataKind({containers, fields});
}

}  // namespace durvanrules_39_0::test
