/*
 * Fills a collection of findings, writes it as a result document and checks either the text or
 * what the reader gets back from it. Limits and wishes are looked up again at every write, so the
 * tests change settings between two calls and keep the same findings. The success element depends
 * on what gets listed and not on what was found.
 */
#include "plugin/result/result_document.h"

#include "sdk/plugin/setting_keys.h"
#include "tests/plugin/support/request_case.h"

namespace kalvo::zub2 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ResultDocument : public test::RequestTest {
protected:
    std::string write() const { return writeResultDocument(nullptr, parameters, results); }

    // Counts by reading the written document back, so the pair, errors first, shows what a
    // receiver would see and not what the collection holds.
    std::pair<std::size_t, std::size_t> listedErrorsAndHints() const {
        const ZubResultCollection listed = readResultDocument(write());
        return {listed.getFehlerAnzahl(), listed.getHinweisAnzahl()};
    }
};

TEST_F(ResultDocument, ListsErrorsThenHintsWithTheTextsThatAreNotEmpty) {
    const ZubResultRecord full{"T", "6000101", "2", "1", "7", "mine", "/EUER/Rule", "600", "a < b & ü"};
    // Added first but expected last, as errors go before hints whatever the order of adding. Its
    // empty members leave no elements behind.
    results.addHinweis({.fachlicheId = "5"});
    results.addFehler(full);
    // The text comes from the number 6, and the error is listed with a dash for its ticket.
    results.addFehler("", 6, texts);
    EXPECT_EQ(test::withoutLayout(write()),
              R"(<?xml version="1.0" encoding="UTF-8"?>)"
              R"(<KalvoBearbeiteVorgang xmlns="http://kalvo.example/KalvoXML/1.0/KalvoBearbeiteVorgang">)"
              "<FehlerRegelpruefung><Nutzdatenticket>T</Nutzdatenticket><Feldidentifikator>6000101</Feldidentifikator>"
              "<Mehrfachzeilenindex>2</Mehrfachzeilenindex><LfdNrVordruck>1</LfdNrVordruck>"
              "<Untersachbereich>7</Untersachbereich><PrivateKennnummer>mine</PrivateKennnummer>"
              "<RegelName>/EUER/Rule</RegelName><FachlicheFehlerId>600</FachlicheFehlerId>"
              "<Text>a &lt; b &amp; ü</Text></FehlerRegelpruefung>"
              "<FehlerRegelpruefung><Nutzdatenticket>-</Nutzdatenticket><FachlicheFehlerId>6</FachlicheFehlerId>"
              "<Text>Text 6</Text></FehlerRegelpruefung>"
              "<Hinweis><FachlicheHinweisId>5</FachlicheHinweisId></Hinweis></KalvoBearbeiteVorgang>");

    const ZubResultCollection read = readResultDocument(write());
    // The escaped characters of the text must come back as they were, since the whole record is
    // compared.
    EXPECT_EQ(read.getFehler(0), full);
    EXPECT_EQ(read.getHinweis(0), results.getHinweis(0));
}

TEST_F(ResultDocument, KeepsToTheLimitsAndToWhatTheRequestWants) {
    for (int count = 0; count < 25; ++count) {
        results.addFehler({.text = "error"});
        results.addHinweis({.text = "hint"});
    }
    EXPECT_THAT(listedErrorsAndHints(), testing::Pair(20, 20));
    // A limit above the 25 findings lists them all, whereas -1 works like no setting and gives 20
    // again.
    host.intSettings = {{iface::settings::maxErrors, 30}, {iface::settings::maxHints, -1}};
    EXPECT_THAT(listedErrorsAndHints(), testing::Pair(25, 20));
    host.intSettings[iface::settings::maxHints] = 3;
    parameters.errorsWanted = false;
    EXPECT_THAT(listedErrorsAndHints(), testing::Pair(0, 3));
    // Hints are still listed, so the document must not report success.
    EXPECT_THAT(write(), testing::Not(HasSubstr("Erfolg")));
    parameters.hintsWanted = false;
    // With nothing wanted, nothing is listed, and the document reports success although the
    // collection still holds 50 findings.
    EXPECT_THAT(write(), HasSubstr("<Erfolg/>"));
}

TEST_F(ResultDocument, NamesTheGeneratedValuesOnlyOnRequest) {
    results.setTelenummer("K7Q");
    EXPECT_THAT(write(), HasSubstr("<Erfolg/>"));
    parameters.successDetailsA = true;
    EXPECT_THAT(test::withoutLayout(write()), HasSubstr("<Erfolg><Telenummer>K7Q</Telenummer></Erfolg>"));
    // Now just the second switch is on, and it has to give the tele number as well as the key.
    std::swap(parameters.successDetailsA, parameters.successDetailsB);
    results.setOrdnungsbegriff("KEY");
    EXPECT_THAT(test::withoutLayout(write()), HasSubstr("</Telenummer><Ordnungsbegriff>KEY</Ordnungsbegriff>"));
}

TEST_F(ResultDocument, RefusesAnIncomingDocumentThatCannotBeRead) {
    EXPECT_EQ(readResultDocument("").getFehlerAnzahl(), 0U);
    // A blank has no root element, the second text never closes its root, and the third is well
    // formed but declares an encoding other than UTF-8.
    for (const char* text : {" ", "<KalvoBearbeiteVorgang>", R"(<?xml version="1.0" encoding="ISO-8859-1"?><a/>)"}) {
        // The reader logs and throws as well, and each text has to cause exactly one message.
        host.log.clear();
        EXPECT_THROW(readResultDocument(text), XmlError) << text;
        EXPECT_THAT(host.errors(), ElementsAre("Fehler beim Einlesen des Ergebnis-XML-Dokuments"));
    }
}

}  // namespace
}  // namespace kalvo::zub2
