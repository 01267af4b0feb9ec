/*
 * Runs the preparation of a printout and compares the variables it exports, first as a whole
 * through EUERVorbereitung and then step by step through BaseFixation2. Most fixture tests change
 * the declaration, the request, the fields or the parameters and then call prepare(), which
 * returns the exports as texts. The global variables live as long as the test, so a decision
 * stored there by one run is still present in the next. The sender tests use a helper of their own
 * that squeezes the result of one export into a single string.
 */
#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "comp/kalvozub2/print/fixations/base_fixation2.h"
#include "comp/kalvozub2/print/fixations/euer_vorbereitung.h"
#include "sdk/print/print_exception.h"
#include "tests/comp/print/print_case.h"

namespace kalvo::test {
namespace {

using namespace businesslogic;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Key;
using testing::Not;
using testing::StartsWith;

// Starts each test from a declaration that can be printed without errors; the tests then spoil or
// extend single values. The blanks around the recipient values are deliberate input: " 9181 "
// still leads to the name of the office.
struct Fixations : testing::Test, PrintCase {
    Fixations() {
        globals->setIntVariable(getKALVOPRINT2_CONTEXT_PRINT_MODE(), 2);
        globals->setStringVariable(operatingModeVariable, "2");
        // Only the first three of the four numbers are printed, as "4.5.6".
        globals->setStringVariable(printVersionVariable, "4, 5, 6, 7");
        declaration.setOrdNrArt("S");
        declaration.setStNr("9181081508155");
        declaration.setEmpfaengerId(" F");
        declaration.setEmpfaenger(" 9181 ");
    }

    // Clears the log first, so host.errors() afterwards describes the latest run alone. The
    // parameters are converted on each call, so a test may change them between two runs. Globals
    // and fields are not reset. What is passed as given is already in the export map when the
    // evaluation starts, and it comes back as part of the result.
    Texts prepare(const Texts& given = {}) {
        host.log.clear();
        auto exported = makeMap(given);
        euer::EUERVorbereitung().evaluate(state, {}, makeMap(parameters), exported);
        return textsOf(exported);
    }

    // The 1030 texts serve unsigned and the 1031 texts signed transmissions. The trailing blank in
    // "A. B. " matters: it yields the empty third part when the text is split.
    Texts parameters = {{"prefix.steuernummer", "StNr "},
                        {"prefix.ordnungsbegriff", "OB "},
                        {"1030_kurz", "30k"},
                        {"1030_lang", "30l"},
                        {"1031_kurz", "A. B. "},
                        {"1031_lang", "31l"},
                        {"1030_unterschriftlinie", "line"},
                        {"schluesselbereich.prefixFuerSteuerIds", "ID: "},
                        {"mitwirkung.telefon.feldid", "phone"},
                        {"mitwirkung.telefon.prefixWennNumerisch", "Tel. "}};
    // These two serve the tests that call single steps; prepare() uses neither of them.
    BaseFixation2 general;
    SimplyTypedMap exports;
};

TEST_F(Fixations, ADeclarationGivesAllItsVariables) {
    declaration.setZeitraum("2017");
    declaration.setUnterfallart("77");
    declaration.setVorgang("01");
    declaration.setIDEhefrau("42");
    declaration.setTeleNummer("ABC");
    declaration.setCopyright("(c)");
    request.transmissionTime = "20180102030405";
    // Is cut into a date and a time: "20180102030405" becomes "02.01.2018" and "03:04:05".
    request.hashCode = "f00";
    request.footerText = "foot";
    // This marker makes the case "nein" for istTestfall; the marker "1" in the next test makes it
    // "ja".
    request.testMarker = "000000000";
    defdaten.address.nameSuffix = "Nord";
    addFields({{"6000028", "Rat"}, {"6000031", "Ulm"}, {"phone", "0731"}});
    // The first digit and the fifth are dropped and the rest is grouped 3/3/5: 9 181 0 815 08155
    // becomes 181/815/08155.
    const std::string taxNumber = "StNr 181/815/08155";
    // Compares the whole map, so a variable that is exported in addition fails the test just like
    // a missing one. The file name is joined from year, "EUER", tax number and the ID after an
    // underscore.
    EXPECT_EQ(prepare(), (Texts{
                             {"datensatz.testmerker", "000000000"},
                             {"export.block1030.unterschriftlinie", "line"},
                             {"export.block103031.beschreibung", "30k"},
                             {"export.druckmodus", "LIVE"},
                             {"export.druckmodus.hinweis", " "},
                             {"export.hashcode", "f00"},
                             {"export.ist_erste_seite_druck", "0"},
                             {"export.meta.ausfertigungsdatum", "02.01.2018"},
                             {"export.meta.copyright", "(c)"},
                             {"export.meta.datenuebermittlung.datum", "02.01.2018"},
                             {"export.meta.datenuebermittlung.zeit", "03:04:05"},
                             {"export.meta.finanzamtname", "Finanzamt Musterstadt Nord"},
                             {"export.meta.fusstext", "foot"},
                             {"export.meta.programmversion", "gedruckt mit Kalvo-Print 4.5.6/Ostrel 33.3.6"},
                             {"export.meta.telenummer", "ABC"},
                             {"export.meta.unterfallart", "77"},
                             {"export.meta.veranlagungszeitraum", "2017"},
                             {"export.meta.veranlagungszeitraum.kurzform", "17"},
                             {"export.meta.vorgang", "01"},
                             {"export.mitwirkung.aufbereiteteTelefonNr", "Tel. 0731"},
                             {"export.mitwirkung.nachname", "Rat"},
                             {"export.mitwirkung.ort", "Ulm"},
                             {"export.schluesselbereich.herstellerid", "ID: 74931"},
                             {"export.steuerfall.istTestfall", "nein"},
                             {"kalvoprint.output.filename", "2017EUER9181081508155_42.pdf"},
                             {"steuernummer_oder_ordnungsbegriff_seite1", taxNumber},
                             {"steuernummer_oder_ordnungsbegriff_seite1_sb", taxNumber},
                             {"steuernummer_oder_ordnungsbegriff_seite2ff", taxNumber},
                         }));
    EXPECT_THAT(host.errors(), IsEmpty());
}

TEST_F(Fixations, AFaultyHeaderIsPrintedAsItIsGiven) {
    declaration.setStNr("123");
    declaration.setEmpfaenger("1111");
    // The preview puts "_Preview" into the file name. With no period and no ID set, the rest
    // shrinks to "EUER123".
    request.previewPrint = request.firstPagePrint = true;
    request.testMarker = "1";
    // Without an ID the export is a single blank, and the prefix "ID: " is dropped as well.
    request.manufacturerId = "";
    auto exported = prepare();
    EXPECT_THAT(exported, IsSupersetOf(Texts{{"steuernummer_oder_ordnungsbegriff_seite2ff", "StNr 123"},
                                             {"export.meta.finanzamtname", "1111"},
                                             {"export.meta.veranlagungszeitraum.kurzform", ""},
                                             {"export.steuerfall.istTestfall", "ja"},
                                             {"export.ist_erste_seite_druck", "1"},
                                             {"export.schluesselbereich.herstellerid", " "},
                                             {"kalvoprint.output.filename", "EUER123_Preview.pdf"}}));
    // No transmission time is set here, so the date is not fixed by the test and only its form can
    // be checked.
    EXPECT_THAT(exported["export.meta.ausfertigungsdatum"], testing::MatchesRegex(R"([0-3].\.[01].\.2...)"));
    // The transmission date is left out entirely instead of being exported as an empty text.
    EXPECT_THAT(exported, Not(Contains(Key("export.meta.datenuebermittlung.datum"))));
    // Both faults are only logged, and the given number takes the place of the name or of the
    // formatted tax number. The office is looked up before the tax number is converted, which
    // fixes the order.
    EXPECT_THAT(host.errors(), ElementsAre("Kann Namen fuer Finanzamt mit Nr=1111 nicht ermitteln - vermerke Nummer",
                                           "Kann Steuernummer nicht in das laenderspezifische Format konvertieren"));
}

TEST_F(Fixations, AnOrderKeyTakesTheTaxNumbersPlace) {
    // The same number is now printed as given, behind the other prefix and without slashes.
    declaration.setOrdNrArt("O");
    EXPECT_EQ(prepare()["steuernummer_oder_ordnungsbegriff_seite1"], "OB 9181081508155");
    // This text replaces the number on the first page only; the following pages keep it, and the
    // "_sb" variant becomes a blank.
    parameters["ordnungsbegriff.text.stb_erste_seite_druck"] = "neu";
    EXPECT_THAT(prepare(), IsSupersetOf(Texts{{"steuernummer_oder_ordnungsbegriff_seite1", "OB neu"},
                                              {"steuernummer_oder_ordnungsbegriff_seite1_sb", " "},
                                              {"steuernummer_oder_ordnungsbegriff_seite2ff", "OB 9181081508155"}}));
    // With a kind that is neither "S" nor "O" none of the three variables is exported.
    declaration.setOrdNrArt("X");
    EXPECT_THAT(prepare(), Not(Contains(Key(StartsWith("steuernummer")))));
    EXPECT_THAT(host.errors(), ElementsAre("Weder Steuernummer noch Ordnungsbegriff sind verfuegbar!"));
}

TEST_F(Fixations, TheClosingTextDependsOnSignatureNoticeAndDocumentType) {
    const std::string text = "export.block103031.beschreibung";
    // The trailing blank does not keep "ja " from choosing the long text.
    declaration.setBescheid("ja ");
    EXPECT_EQ(prepare()[text], "30l");

    declaration.setBescheid("nein");
    // Switches from the 1030 to the 1031 texts. The signature line belongs to the former, so no
    // key with "linie" may remain.
    request.authenticated = true;
    // The slash makes this number non-numeric, so it is exported without the "Tel. " prefix that
    // "0731" receives.
    addFields({{"phone", "0731/1"}});
    EXPECT_THAT(prepare(), AllOf(IsSupersetOf(Texts{{text, "A. B. "}}), Not(Contains(Key(HasSubstr("linie"))))));
    // For this document type the text is split at its blanks into numbered parts, and the variable
    // itself holds just "-". The phone number moves to a name ending in ".ende".
    EXPECT_THAT(prepare({{"export.dokument.typ", "FZD"}}),
                IsSupersetOf(Texts{{text, "-"},
                                   {text + ".1", "A."},
                                   {text + ".2", "B."},
                                   {text + ".3", ""},
                                   {"export.mitwirkung.aufbereiteteTelefonNr.ende", "0731/1"}}));
    // This field asks for the long text even though the notice is still "nein".
    addFields({{"0100076", "1"}});
    EXPECT_EQ(prepare()[text], "31l");
    // The first run was unsigned and its answer stays in the globals. The texts above changed
    // nevertheless, so they do not depend on this variable.
    EXPECT_EQ(globals->getText("export.steuerfall.istSigniert"), "nein") << "the first evaluation decides";
}

// Each of the three states lacks exactly one thing, so the start of the message shows which check
// failed.
TEST_F(Fixations, MissingPrerequisitesStopOnlyTheGeneralFixation) {
    FormatState withoutService(globals);
    FormatState withoutData(globals);
    withoutData.setService(service->getDataSetServiceName(), makeObject<DataSetServiceKalvoDataImpl>(nullptr));
    FormatState withoutGlobals;
    withoutGlobals.setService(service->getDataSetServiceName(), service);
    for (const auto& [incomplete, start] : {std::pair{&withoutService, "DataSetService nicht"},
                                            {&withoutData, "Keine Steuerfalldaten"},
                                            {&withoutGlobals, "Keine globalen"}}) {
        FormatState& given = *incomplete;
        EXPECT_THAT([&] { general.evaluate(given, {}, {}, exports); },
                    testing::ThrowsMessage<PrintException>(StartsWith(start)));
    }
    EXPECT_THROW(general.isSignedTransmission(nullptr), PrintException);

    // Here data are present but hold no declaration. The error is logged, and the contact
    // variables are still exported.
    zub2::ZUBDaten noDeclaration;
    zub2::PrintDaten otherData(noDeclaration, 0, 1, nullptr, request, "", defdaten);
    service = makeObject<DataSetServiceKalvoDataImpl>(&otherData);
    // The state has to be given the new service under the same name, or the evaluation would go on
    // using the one with the full declaration.
    state.setService(service->getDataSetServiceName(), service);
    addFields({{"6000029", "Eva"}});
    EXPECT_EQ(prepare(), (Texts{{"export.mitwirkung.vorname", "Eva"}}));
    EXPECT_THAT(host.errors(), ElementsAre("Steuerfalldaten liegen in einem unbekannten Format vor"));
    // Unlike the general fixation, this one neither throws nor exports anything when service or
    // data are missing.
    euer::EUERVorbereitung().evaluate(withoutService, {}, {}, exports);
    euer::EUERVorbereitung().evaluate(withoutData, {}, {}, exports);
    EXPECT_THAT(exports.entries(), IsEmpty());
}

TEST_F(Fixations, TheOperatingModeIsDecidedOnceAndCallsItsHook) {
    // Records the hook calls as letters, so that both their number and their order can be
    // compared.
    struct : BaseFixation2 {
        std::string hooks;
        void onClientMode(FormatStateVariables&) override { hooks += "c"; }
        void onServerMode(FormatStateVariables&) override { hooks += "s"; }
    } observed;
    for (const auto& [given, mode] :
         Texts{{"1", "server"}, {"2", "client"}, {"3", "unbekannt"}, {"missing", "client"}, {"x", "unbekannt"}}) {
        // Needs new variables in each round, because a mode that was already exported would
        // otherwise be kept.
        FormatStateVariables variables;
        if (given != "missing") {
            variables.setStringVariable(operatingModeVariable, given);
        }
        observed.exportOperatingMode(state, variables);
        // The repeated call must change nothing: ten calls lead to three hooks only, "s" for "1"
        // and "c" for "2" and for the missing variable. An unknown mode calls no hook.
        observed.exportOperatingMode(state, variables);
        EXPECT_EQ(variables.getText("export.kalvoprint.betriebsmodus"), mode);
    }
    EXPECT_EQ(observed.hooks, "scc");
    EXPECT_EQ(host.warnings().size(), 1U);
    EXPECT_THAT(host.errors(), ElementsAre(testing::EndsWith("kalvoprint: 3"), testing::EndsWith("kalvoprint: 0")));
}

TEST_F(Fixations, OnlyTheDebugModeExportsDebugItems) {
    const std::string base = "KalvoPrintDebugVariable";
    // Number 2 has a property with another name, and number 4 is not defined at all, which leaves
    // a gap between 3 and 5.
    for (const auto& [number, key] : Texts{{"2", "other"}, {"3", base}, {"5", base}}) {
        const std::vector<AbstractDataItem::Property> properties{{key, "debug" + number}};
        service->addDataField(
            makeObject<DataItemDataField>(DataField::Content{.identifier = base + "." + number, .value = "v"}, false,
                                          makeObject<DataItem>("item", properties)));
    }
    // Number 1 exists as a field, but without a data item behind it.
    addFields({{base + ".1", "no item"}});
    const std::tuple<int, std::string, std::size_t> cases[] = {
        {0, "UNKNOWN", 1}, {1, "PREVIEW", 0}, {3, "DEBUG", 2}, {4, "UNGUELTIG", 1}};
    for (const auto& [mode, name, errors] : cases) {
        globals->setIntVariable(getKALVOPRINT2_CONTEXT_PRINT_MODE(), mode);
        auto exported = prepare();
        EXPECT_EQ(exported["export.druckmodus"], name);
        // The expected sum is "v" and not "vv", so just one of the two items is exported in mode
        // 3. In the other modes both lookups give an empty text.
        EXPECT_EQ(exported["debug3"] + exported["debug5"], mode == 3 ? "v" : "");
        EXPECT_EQ(host.errors().size(), errors);
    }
}

TEST_F(Fixations, ParametersChooseFieldsAndNames) {
    addFields({{"s1", "Meier "}, {"f1", "Eva"}, {"s2", "Kunz"}, {"f2", "Udo"}});
    // The blank after the comma is ignored, and the trailing comma adds no empty name "P". A
    // listed field that does not exist is exported as empty text, while an optional one is left
    // out.
    parameters = {{"feldvariablen.feldids", "f1, gone,"},
                  {"feldvariablen.feldids.optional", "absent,/Form/f2"},
                  {"prefix.feldvariablen", "P"}};
    EXPECT_THAT(prepare(), AllOf(IsSupersetOf(Texts{{"Pf1", "Eva"}, {"Pgone", ""}, {"P/Form/f2", "Udo"}}),
                                 Not(Contains(Key("Pabsent"))), Not(Contains(Key("P")))));

    // The columns are surname and first name of the first person, then of the second, then the
    // result. "Meier " loses its blank, and a surname field that does not exist is skipped. If the
    // first person has neither name, the result is empty even though the second has both.
    const std::string cases[][5] = {{"s2", "f1", "", "", "Kunz Eva"},
                                    {"s1", "", "gone", "f2", "Meier und Udo"},
                                    {"gone", "f1", "s2", "f2", "Eva und Kunz Udo"},
                                    {"gone", "", "s2", "f2", ""}};
    for (const auto& [surname, firstName, secondSurname, secondFirstName, expected] : cases) {
        parameters = {{"feldid.stpfl1.nachname", surname},
                      {"feldid.stpfl1.vorname", firstName},
                      {"feldid.stpfl2.nachname", secondSurname},
                      {"feldid.stpfl2.vorname", secondFirstName}};
        EXPECT_EQ(prepare()["export.steuernamen"], expected);
    }
    // Belongs to the last row, because each prepare() clears the log.
    EXPECT_THAT(host.errors(), ElementsAre(HasSubstr("Entweder >gone< oder >< muss")));
    // The parameters still hold the last row, so the same names are missing again, but now without
    // an error.
    parameters["stpfl.name.optional"] = "ja";
    prepare();
    EXPECT_THAT(host.errors(), IsEmpty());
}

TEST_F(Fixations, PeriodsTaxNumbersAndVersionsBecomeTexts) {
    // Codes 1 to 12 are months and 41 to 44 quarters, so 44 gives the fourth. The values 0, 13, 40
    // and 45 lie just outside these ranges: the text stays empty, leaving " 2017", and each logs
    // one error.
    for (const auto& [code, text] : Texts{{"", "Kalenderjahr"},
                                          {"19", "Kalenderjahr"},
                                          {"3", "März"},
                                          {"12", "Dezember"},
                                          {"41", "1. Kalendervierteljahr"},
                                          {"44", "4. Kalendervierteljahr"},
                                          {"0", ""},
                                          {"13", ""},
                                          {"40", ""},
                                          {"45", ""}}) {
        general.exportVeranlagungszeitraum(exports, "period", "2017", code);
        EXPECT_EQ(exports.getText("period"), text + " 2017");
    }
    EXPECT_EQ(host.errors().size(), 4U);
    // A code that is no number is not logged; the exception of the conversion reaches the caller.
    EXPECT_THROW(general.exportVeranlagungszeitraum(exports, "period", "2017", "x"), boost::bad_lexical_cast);

    EXPECT_TRUE(general.exportSteuernummer(defdaten, "9181081508155", makeMap(parameters), exports, "number"));
    EXPECT_FALSE(general.exportSteuernummer(defdaten, "1", makeMap(parameters), exports, "number"));
    // The failed call has left the number of the successful one in place.
    EXPECT_EQ(exports.getText("number"), "StNr 181/815/08155");
    // The lower-case "check" is cut from the front of "checkEUER", while "Check" is kept whole.
    EXPECT_EQ(general.formatVersion("3.6") + general.formatPluginName("checkEUER") + general.formatPluginName("Check"),
              "3.6EUERCheck");
}

// Every field's value is its id. The exports are given without their common start.
template <typename Export>
std::string sender(std::initializer_list<std::string> present, const Export& run) {
    PrintCase print;
    for (const std::string& id : present) {
        print.addFields({{id, id}});
    }
    SimplyTypedMap exports;
    const auto parameters = makeMap({{"absender.prefix.telefonnr", "T:"}, {"absender.prefix.email", "E:"}});
    // The export has to run before its map is read. A refusal is marked at the front, and whatever
    // was exported in spite of it still follows.
    std::string text = run(print.state, parameters, exports) ? "" : "failed|";
    for (const auto& [name, value] : textsOf(exports)) {
        // Cuts off the common start by its length and keeps three letters of the rest. The callers
        // must therefore pass 2, or at least one digit, as the number of the sender.
        text += name.substr(std::string_view("export.absender.2.").size(), 3) + "=" + value + "|";
    }
    return text;
}

TEST(Sender, IsComposedOfTheFieldsThatExist) {
    const AbsenderFields fields{"n1", "n2", "n3",  "st", "007", "a",  "p1",  "t1",
                                "l2", "p2", "box", "bp", "t2",  "p3", "tel", "mail"};
    const auto run = [&](const auto& state, const auto& parameters, auto& exports) {
        return BaseFixation2().exportAbsender(state, parameters, exports, 2, "H", fields);
    };
    // Neither n1 nor n3 exists, so n2 alone gives no sender and nothing is exported.
    EXPECT_EQ(sender({"n2", "st"}, run), "failed|");
    // A missing part of the address gives an empty "plz", but no "str" at all. The blank after n1
    // remains.
    EXPECT_EQ(sender({"n1"}, run), "nam=n1 |plz=|ueb=H|");
    // Leading zeros of the house number are dropped, so "007" becomes 7. The street is preferred
    // to the box here.
    EXPECT_EQ(sender({"n1", "n3", "st", "007", "a", "p1", "t1", "box", "tel", "mail"}, run),
              "ema=E:mail|nam=n1 n3|plz=p1 t1|str=st 7 a|tel=T:tel|ueb=H|");
    // With p1 missing, p2 is taken before p3, and l2 follows the town.
    EXPECT_EQ(sender({"n1", "n2", "p2", "t1", "l2", "p3"}, run), "nam=n1 n2|plz=p2 t1 l2|ueb=H|");
    EXPECT_EQ(sender({"n3", "p3", "t1", "t2"}, run), "nam=n3|plz=p3 t2|ueb=H|");
    // With the postcode bp present and no p1, the box replaces the street.
    EXPECT_EQ(sender({"n3", "st", "box", "bp", "t1"}, run), "nam=n3|plz=bp t1|str=Postfach box|ueb=H|");
}

TEST(Sender, IsComposedOfANumberedSet) {
    AbsenderFieldSet fields{.prefix = "f"};
    for (std::size_t i = 0; i < fields.ids.size(); ++i) {
        // The ids count from 1, so with the prefix the first field is called "f1".
        fields.ids[i] = std::to_string(i + 1);
    }
    const auto ofKind = [&](int kind) {
        // The kind is copied because the parameter is gone once ofKind returns; the fields outlive
        // each of the calls.
        return [&fields, kind](const auto& state, const auto& parameters, auto& exports) {
            return BaseFixation2().exportAbsenderFromFieldSet(state, parameters, exports, 2, "H", AbsenderKind{kind},
                                                              fields);
        };
    };
    // Unlike exportAbsender, this variant has already exported the heading when it fails.
    EXPECT_EQ(sender({"f5"}, ofKind(4)), "failed|ueb=H|");
    EXPECT_EQ(sender({"f5"}, ofKind(2)), "failed|ueb=H|");
    EXPECT_EQ(sender({"f1", "f4", "f5", "f8", "f9"}, ofKind(0)), "ema=E:f9|nam=f1 f4 f5|plz=|tel=T:f8|ueb=H|");
    EXPECT_EQ(sender({"f5", "f10", "f12", "f14", "f15", "f22"}, ofKind(1)), "nam=f5|plz=f14 f15|str=f10 f12|ueb=H|");
    // The kind decides which numbers count: f33 is ignored here beside the street f19, but becomes
    // the box for kind 3.
    EXPECT_EQ(sender({"f2", "f19", "f22", "f23", "f24", "f33"}, ofKind(2)), "nam=f2|plz=f24 f22 f23|str=f19|ueb=H|");
    EXPECT_EQ(sender({"f5", "f30", "f31", "f33"}, ofKind(3)), "nam=f5|plz=f30 f31|str=Postfach f33|ueb=H|");
}

}  // namespace
}  // namespace kalvo::test
