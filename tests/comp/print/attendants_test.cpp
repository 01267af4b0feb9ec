/*
 * Checks the attendants that prepare the variables of a printed line. The fixture plays the
 * engine: it opens a frame for a field, calls the start and end hooks, closes the frame and hands
 * it back for reading. What has to last longer than one line is looked up in the global frame, and
 * problems are read from the host's log. Later tests cover the texts spelled out for legal forms
 * and religions, and the publishing of a data item's properties.
 */
#include "comp/kalvozub2/print/attendants/erkl_iterator_attendant.h"
#include "comp/kalvozub2/print/attendants/property_publisher_attendant.h"
#include "sdk/print/variable_names.h"
#include "tests/comp/print/print_case.h"

namespace kalvo::test {
namespace {

using testing::HasSubstr;

// The text expected wherever a key is not in the table that applies.
const std::string unknown = "Schlüssel unbekannt";

struct Attendants : testing::Test, PrintCase {
    // The frame of the field's line, after the line.
    BaseIntrusivePtr<FormatStateVariables> print(IteratorAttendant& by, const DataField& field) {
        // The pointer shares ownership, so the frame can still be read after popFrame has let go
        // of it.
        BaseIntrusivePtr<FormatStateVariables> frame = &state.pushFrame();
        by.startField(state, field);
        by.endField(state, field);
        state.popFrame();
        return frame;
    }

    ErklIteratorAttendant attendant;
    // Has no identifier, Sachbereich or Kennzahl, so only its value can be printed.
    const DataField plain{{.value = "text", .formatName = "String"}};
};

TEST_F(Attendants, AFieldLineGetsItsVariablesAndTheLastSachbereichOutlivesIt) {
    // The format "TT.MM." carries no year. The 2017 set here completes "01.07." to "01.07.2017",
    // while the value beside the Kennzahl is reduced to the digits 0107.
    globals->setStringVariable("export.meta.veranlagungszeitraum", "2017");
    const auto first = print(
        attendant,
        DataField(
            {.value = "01.07.", .formatName = "Datum", .format = "TT.MM.", .sachbereich = "3", .kennzahl = "131"}));
    for (const auto& [name, text] : Texts{{"feld.sbkey", "99"},
                                          {"feld.sb", "3"},
                                          {"feld.wert", "01.07.2017"},
                                          {"feld.kz", "131"},
                                          {"feld.kzwert", "0107"}}) {
        EXPECT_EQ(first->getText(name), text);
    }
    const auto second = print(attendant, plain);
    EXPECT_EQ(second->getText("feld.wert"), "text");
    // hasVariable also searches the enclosing frames, so this shows too that the first line left
    // none of these in the global frame.
    EXPECT_FALSE(second->hasVariable("feld.sb") || second->hasVariable("feld.kz") ||
                 second->hasVariable("feld.kzwert"));
    // The second field has no Sachbereich and must not clear the one noted before it.
    EXPECT_EQ(globals->getText(getContext_KEY_LETZTER_SB()), "3");
}

TEST_F(Attendants, OnlyTheFirstFieldOfABlockOrRowAsksForSpace) {
    // Each call prints one more field in a frame of its own. That frame is closed after the line,
    // so the request for space has to be remembered outside it.
    const auto nextSpace = [&] { return print(attendant, plain)->getText("haru.platzDavor"); };
    state.pushFrame();
    attendant.startBlock(state);
    EXPECT_EQ(nextSpace(), "5");
    EXPECT_EQ(nextSpace(), "");
    // Replaces the default of 5 seen above.
    globals->setStringVariable("layout.pdf.zeilenabstand.erstesFeldImBlock", "2");
    // The row opens inside the block, whose first field is already printed, and still gets space
    // of its own.
    state.pushFrame();
    attendant.startMzi(state, 12);
    EXPECT_EQ(nextSpace(), "2");
    EXPECT_EQ(nextSpace(), "");
}

TEST_F(Attendants, FormSubAreaAndRowAreNoted) {
    struct : IteratorAttendant::FormInstance {
        formatting::templates::indexed::FormatTemplate form{"AVSE"};
        const formatting::templates::indexed::FormatTemplate& getTemplate() const override { return form; }
    } instance;
    const auto& frame = state.pushFrame();
    attendant.startVordruck(state, instance, 3);
    attendant.startUntersachbereich(state, 7);
    attendant.startMzi(state, 12);
    for (const auto& [name, text] : Texts{{"vordrucknr", "3"},
                                          {"vordruck.name", "AVSE"},
                                          {"untersachbereich.aktuellerUSB", "7"},
                                          {"mzibereich.aktuellerMZI", "12"}}) {
        // getText is empty for a number, so the attendant has to store these numbers as text.
        EXPECT_EQ(frame.getText(name), text);
    }
}

TEST_F(Attendants, WhatTheStateLacksIsLoggedAndStopsNothing) {
    // Built without global variables, this state has no frame in either scope. The four calls log
    // one error each, in this order; the 2 in the last message is Scope::Local.
    FormatState empty;
    attendant.startBlock(empty);
    attendant.startField(empty, plain);
    PropertyPublisherAttendant().startField(empty, plain);
    attendant.startMzi(empty, 1);
    EXPECT_THAT(host.errors(), ElementsAre(HasSubstr("Abbruch"), HasSubstr("Abbruch"), HasSubstr("Abbruch"),
                                           HasSubstr("Gueltigkeitsbereich 2 nicht")));

    // Here only the service is missing. No local frame is open, so the innermost frame is the
    // global one and the line's variables land there.
    FormatState withoutService(globals);
    attendant.startField(withoutService, plain);
    EXPECT_EQ(globals->getText("feld.wert"), "text");
    EXPECT_EQ(host.errors().back(), "DataSetService nicht gefunden - wird ignoriert");
    EXPECT_EQ(attendant.getReligionText(withoutService, DataField({.value = "01"}), 2017), "");
}

TEST_F(Attendants, TheEuerAttendantSpellsOutTheLegalForm) {
    euer::EUERGenericIteratorAttendant generic;
    // The field is recognised with or without a path, but only by its whole number: 60006021
    // merely begins with it and keeps its plain value. A key may have a sign and leading zeros, as
    // "+013" shows; a leading blank makes it unknown.
    const std::string cases[][3] = {
        {"/EUER/6000602", "21", "Offene Handelsgesellschaft"},
        {"6000602", "+013", "Land- oder Forstwirt"},
        {"6000602", "99", "Sonstige ausländische Rechtsform"},
        {"6000602", "17", unknown},
        {"6000602", " 11", unknown},
        {"6000602", "", unknown},
        {"/EUER/60006021", "21", "21"},
    };
    for (const auto& [id, key, text] : cases) {
        const auto line =
            print(generic, DataField({.identifier = id, .value = key, .formatName = "String", .kennzahl = "1"}));
        EXPECT_EQ(line->getText("feld.wert"), text);
        // The value beside the Kennzahl stays the key, even where the text is unknown.
        EXPECT_EQ(line->getText("feld.kzwert"), key);
    }
}

TEST_F(Attendants, ReligionsHaveTheTextsOfTheirYear) {
    // The tables change with the year: "01" is written differently in 2011 and 2012, and "24" is
    // known in 2006 but not in 2005. Keys are compared as text, so "1" does not stand for "01".
    const std::tuple<std::string, int, std::string> cases[] = {
        {"01", 2012, "Evangelisch-lutherisch"},
        {"01", 2011, "evangelisch-lutherisch"},
        {"06", 2012, unknown},
        {"24", 2005, unknown},
        {"24", 2006, "jüdische Gemeinde Hamburg"},
        {"20", 1999, unknown},
        {"29", 2011, unknown},
        {"1", 2017, unknown},
        {"10", 2011, "sonstige"},
    };
    for (const auto& [key, year, text] : cases) {
        EXPECT_EQ(attendant.getReligionText(state, DataField({.value = key}), year), text);
    }
    // For key "10" the text can come from a second field, whose number is higher by 20: 0100402
    // leads to 0100422 and so to "A". "C" and "D" lie 20 above 0100409 and 0100422, which must
    // give "Sonstige" all the same, so the step may not be applied to every field.
    addFields({{"0100422", "A"}, {"0101041", "B"}, {"0100429", "C"}, {"0100442", "D"}});
    for (const auto& [id, text] : Texts{{"0100402", "A"},
                                        {"0101021", "B"},
                                        {"0100409", "Sonstige"},
                                        {"0100422", "Sonstige"},
                                        {"0100410", "Sonstige"}}) {
        EXPECT_EQ(attendant.getReligionText(state, DataField({.identifier = "/Form/" + id, .value = "10"}), 2017),
                  text);
    }
}

TEST_F(Attendants, PropertiesArePublishedUnderTheirOwnOrTheTemplatesNames) {
    // A variable can hold texts and 32-bit integers but no bool, which is why "mzi" is left out
    // with a warning.
    const std::vector<AbstractDataItem::Property> properties = {
        {"wert", std::string("x")}, {"wertlaenge", 1U}, {"index0", -3}, {"fremd", 1}, {"mzi", true}};
    const DataItemDataField field({}, false, makeObject<DataItem>("id", properties));
    PropertyPublisherAttendant publisher;
    publisher.configure();
    // Without parameters the properties are published under their own names.
    EXPECT_EQ(print(publisher, field)->getIntVariable("fremd"), 1);
    EXPECT_THAT(host.warnings(), ElementsAre("Property nicht exportiert: mzi"));

    // In this mode the properties get the template's names, such as "feld.index.0" for "index0".
    // "fremd" has no such name and causes the first of the two errors below.
    publisher.setParameters(makeMap({{"exportModus", "mapping"}}));
    publisher.configure();
    const auto line = print(publisher, field);
    EXPECT_EQ(line->getText("feld.wert"), "x");
    // Read through the variant, because getIntVariable finds nothing for an unsigned number.
    EXPECT_EQ(std::get<std::uint32_t>(*line->findVariable("feld.wert.laenge")), 1U);
    EXPECT_EQ(line->getIntVariable("feld.index.0"), -3);
    // A plain DataField has no properties to publish; this is logged as an error and does not end
    // the print.
    print(publisher, plain);
    EXPECT_THAT(host.errors(), ElementsAre(HasSubstr("Property [fremd]"), HasSubstr("das keine DataItem ist")));
}

}  // namespace
}  // namespace kalvo::test
