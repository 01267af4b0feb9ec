/*
 * Changes a prepared declaration, lets the writer turn it into XML and compares the text left in
 * the request's output. The tests share one request, so state set by an earlier step stays in
 * force for the later ones of the same test. They cover the header elements, the dating, the
 * grouping of values into forms, a round trip through the reader, and the failures. Comparisons of
 * the XML go through output(), which takes out the layout, whereas the round trip uses the raw
 * text.
 */
#include "plugin/declaration/erkl_steuer_writer.h"
#include "plugin/declaration/erklaerungssteuer_reader.h"
#include "tests/plugin/support/request_case.h"

namespace kalvo::zub2 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Writer : public test::RequestTest {
protected:
    HostResultCode write(const VordruckNamen& names = {{"Vorsatzdat", ""}}) {
        return ErklSteuerWriter::write(nullptr, request, meta, names);
    }

    std::string output() const { return test::withoutLayout(request.output.value()); }

    // Can be called several times in a test: clearing the log first lets ElementsAre demand
    // exactly one error per call. The output check holds as long as no earlier write in the test
    // succeeded.
    void expectRefusal(HostResultCode code, const std::string& message) {
        host.log.clear();
        EXPECT_EQ(write(), code);
        EXPECT_THAT(host.errors(), ElementsAre(message));
        EXPECT_FALSE(request.output);
    }
};

TEST_F(Writer, WritesTheHeadersWithTheirOptionalElements) {
    declaration.setProduktVersion("1.0");
    // The character < has to come out as &lt; in the Info element.
    declaration.addZusatzInfo("a<b");
    declaration.setIDEhefrau("12345678901");
    declaration.setErstelldatum("20180514");
    declaration.setTeleNummer("K7Q");
    ASSERT_EQ(write(), HostResultCode::Success);
    EXPECT_EQ(output(),
              R"(<Nutzdatenblock><NutzdatenHeader version=""><NutzdatenTicket>T1</NutzdatenTicket>)"
              R"(<Empfaenger id="F">9181</Empfaenger><Hersteller><ProduktVersion>1.0</ProduktVersion></Hersteller>)"
              R"(<Zusatz><Info>a&lt;b</Info></Zusatz></NutzdatenHeader>)"
              R"(<Nutzdaten><Jahressteuererklaerung version="1"><Vorsatz ordNrArt="S" unterfallart="" vorgang="">)"
              R"(<StNr>9181081508155</StNr><IDEhefrau>12345678901</IDEhefrau><Zeitraum>2017</Zeitraum>)"
              R"(<Erstelldatum>20180514</Erstelldatum><Erstellzeit>000000</Erstellzeit>)"
              R"(<AbsName/><AbsStr/><AbsPlz/><AbsOrt/><Copyright>Software</Copyright><TeleNummer>K7Q</TeleNummer>)"
              R"(</Vorsatz></Jahressteuererklaerung></Nutzdaten></Nutzdatenblock>)");
}

TEST_F(Writer, DatesADeclarationWithoutErstelldatumNow) {
    // A time without a date must be ignored. The pattern below wants an hour that starts with 0 to
    // 2, so 999999 could not pass it.
    declaration.setErstellzeit("999999");
    ASSERT_EQ(write(), HostResultCode::Success);
    EXPECT_THAT(output(), testing::ContainsRegex("<Erstelldatum>2[0-9]{7}</Erstelldatum><Erstellzeit>[0-2][0-9]{5}<"));
}

TEST_F(Writer, GroupsBySubAreaThenFormThenInstance) {
    // The first index becomes lfdNr and the second the two-digit index attribute: {2, 7} gives
    // lfdNr 2 and index 07.
    const auto add = [&](const ZUBIdentifier& field, const char* value) { declaration.addWert(field, value); };
    add({"/AVSE/Rows/asset", {1, 10}, 3}, "c");
    add({"/AVSE/Rows/asset", {1, 1}, subAreaMinusTwo}, "m");
    // The scratch value is expected to be missing from the output, yet its form still appears as
    // an empty Vordruck. That form stands between the values without a sub-area and those of
    // sub-area 3.
    add({"/AVSE/Rows/scratch", {1, 1}, 1}, "transient");
    add({"/AVSE/Rows/asset", {1, 1}}, "\"");
    add({"/EUER/Main/amount", {2, 7}}, "2,00");
    add({"/EUER/Main/amount", {1, 1}}, "1,00");
    ASSERT_EQ(write({{"Vorsatzdat", ""}, {"EUER", "Renamed"}}), HostResultCode::Success);
    EXPECT_THAT(
        output(),
        HasSubstr(
            R"(</Vorsatz><Vordruck lfdNr="1" name="AVSE">)"
            R"(<Feld format="C" index="01" nr="asset" wert="m"><Kz usb="-2"/></Feld></Vordruck>)"
            R"(<Vordruck lfdNr="1" name="Renamed"><Feld format="P" index="01" nr="amount" wert="1,00"/></Vordruck>)"
            R"(<Vordruck lfdNr="2" name="Renamed"><Feld format="P" index="07" nr="amount" wert="2,00"/></Vordruck>)"
            R"(<Vordruck lfdNr="1" name="AVSE"><Feld format="C" index="01" nr="asset" wert="&quot;"/></Vordruck>)"
            R"(<Vordruck lfdNr="1" name="AVSE"></Vordruck><Vordruck lfdNr="1" name="AVSE">)"
            R"(<Feld format="C" index="10" nr="asset" wert="c"><Kz usb="3"/></Feld></Vordruck></Jahressteuererklaerung>)"));
    // There is one report more than the total of six, and the last one must say that all six are
    // done.
    EXPECT_EQ(host.progress.size(), 7U);
    EXPECT_EQ(host.progress.back(), std::tuple(iface::ProgressPhase::Writing, 6, 6));
}

TEST_F(Writer, WritesWhatTheNdsReaderReadsBack) {
    declaration.addWert(ZUBIdentifier("/AVSE/Rows/asset", {1, 2}, 7), "Kräne & <Bagger> \"gelb\"");
    ASSERT_EQ(write(), HostResultCode::Success);
    test::FakeRequest again;
    again.input = request.output.value();
    ASSERT_EQ(ErklaerungssteuerReader(nullptr).readNds(again, meta), HostResultCode::Success);
    EXPECT_THAT(host.warnings(), testing::IsEmpty());
    // A superset is enough because the reader may add fields of its own, but a field that is lost
    // or altered on the way still fails the test.
    EXPECT_THAT(test::listFields(ZUBNutzdatenListe::of(again)->at(0)),
                testing::IsSupersetOf(test::listFields(declaration)));
}

// Nothing is undone between the steps, so a new fault must be reported ahead of the ones already
// there. This also fixes the order of the checks: list type, number of declarations, creation
// time, number of indices, then the metadata of the field.
TEST_F(Writer, HandsOverNothingWhenItFails) {
    const std::string failed = "Fehler beim Schreiben der NDS-XML: ";
    declaration.addWert(ZUBIdentifier("42", {1, 1}), "v");
    expectRefusal(HostResultCode::DeclarationNotWritten, failed + "Metainformationen für Feld \"42\" nicht gefunden");
    // One index where two are demanded. The message changes although field 42 is still there.
    declaration.addWert(ZUBIdentifier("/EUER/Main/amount", {1}), "v");
    expectRefusal(HostResultCode::DeclarationNotWritten, failed + "IIdentifier indices Größe != 2!");
    declaration.setErstelldatum(" ");
    expectRefusal(HostResultCode::DeclarationNotWritten,
                  failed + "Erstellzeit ist falsch und kann im ErklSteuerWriter nicht geparst werden");
    addDeclaration("T2");
    expectRefusal(HostResultCode::GeneralFailure, "Falsche Anzahl an Nutzdaten Elementen in der Nutzdatenliste");
    request.nutzdaten.reset();
    expectRefusal(HostResultCode::GeneralFailure, "Nutzdatenliste entspricht nicht dem richtigen Typ");
}

}  // namespace
}  // namespace kalvo::zub2
