/*
 * Prints with a template that comes from the settings instead of the library. One small template
 * is used intact, once as text and once as a file, and then with a single fault at a time, where
 * the reason must reach the log. The failing prints, including one stopped by a file size limit,
 * must also leave an existing PDF untouched and no other file beside it.
 */
#include <csignal>

#include <sys/resource.h>

#include "host/services/files.h"
#include "tests/end_to_end/printing/printout.h"
#include "tests/end_to_end/support/documents.h"

namespace kalvo::host {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Kept small, yet it uses variables, conditions, a block, partners and fixed output. The line
// template tries its alternatives in order: a value below 3000 gets an empty template and prints
// nothing, and whatever remains is printed as Kennzahl, colon and value. The low running area, 14
// high, forces page breaks after a few lines. Many faults further down replace pieces of this
// text, so its wording must keep matching them.
const std::string outsideTemplate = R"(<?xml version="1.0"?>
<kalvoprint>
  <registrierklasse klassenname="XMLHaruDruckZeile" elementname="Z"/>
  <registrierklasse klassenname="XMLHaruDruckText" elementname="T"/>
  <registrierklasse klassenname="XMLHaruLaufdatenbereich" elementname="L"/>
  <konfigurationen><konfiguration klienten="andere, swhersteller">
    <komponente klassenname="FormatTemplateRendererIndexed"><variable name="benutzeKomponenten" wert="main"/></komponente>
    <komponente name="main" klassenname="EUERGenericIteratorAttendant"/>
  </konfiguration></konfigurationen>
  <fixierungen>
    <fixierungsklasse klassenname="EUERVorbereitung">
      <variable name="feldvariablen.feldids" wert="6000016,/Vorsatzdat/Vorsatzdaten/AbsOrt"/>
    </fixierungsklasse>
    <globalevariablen><variable name="greeting" wert="${6000016} in ${/Vorsatzdat/Vorsatzdaten/AbsOrt}"/></globalevariablen>
    <ausgabe vorlageRef="start"/>
    <ausgabe vorlageRef="frame"><variable name="druckbereich" wert="2"/></ausgabe>
  </fixierungen>
  <laufdaten>
    <feld id="6000602" vorlageRef="line"/>
    <block vorlageRef="heading"><feld id="6006320" vorlageRef="line"/></block>
    <untersachbereich vorlageRef="heading">
      <feld id="/SE/SE_Beteiligter/6300001" vorlageRef="line"/>
      <feld id="6300003" vorlageRef="line"/>
    </untersachbereich>
  </laufdaten>
  <formatvorlagen>
    <vorlage id="start"><L x="20" y="20" breite="170" hoehe="14"/><Z><T breite="170" inhalt="greeting"/></Z></vorlage>
    <vorlage id="frame"><Z><T breite="170">${haru.seitennummer}/${haru.seitengesamt}</T></Z></vorlage>
    <vorlage id="heading"><Z mitFolgezeile="ja"><T breite="170">No. ${untersachbereich.aktuellerUSB}</T></Z></vorlage>
    <bedingtevorlage id="line"><alternativen>
      <alternative>
        <bedingung auswerten="Bedingung_arithmetisch" wert1="${feld.wert}" operation="kleiner" wert2="3000"/>
        <vorlage/>
      </alternative>
      <alternative>
        <bedingung auswerten="Bedingung_istWahr"/>
        <vorlage><Z><T breite="170">${feld.kz}:${feld.wert}</T></Z></vorlage>
      </alternative>
    </alternativen></bedingtevorlage>
  </formatvorlagen>
</kalvoprint>)";

TEST_F(Printout, AnOutsideTemplateWorksAsTextAndAsFile) {
    replaceFile(folder / "template.xml", outsideTemplate);
    // The setting takes either the XML itself or the path of a file, and both must give the same
    // pages.
    for (const std::string& setting : {outsideTemplate, folder / "template.xml"}) {
        settings().assign("druck.vorlage=" + setting);
        ASSERT_EQ(print(edited(example("full.xml"), R"(wert="12")", R"(wert="13")")), HostResultCode::Success)
            << takeLog();
        // The variable greeting resolves to the first line. The frame has print range 2, so 2/3
        // stands on the second page and the third has no such line. A field without a Kennzahl
        // starts with the bare colon. Headings keep together with the line that follows, so No. 2
        // opens a new page.
        EXPECT_THAT(pages(), ElementsAre(Page{"Mustermann in München", ":Land- oder Forstwirt"},
                                         Page{"2/3", "No. 1", "010:Anna Beispiel"},
                                         Page{"No. 2", "010:Jürgen Probst-Öztürk", ":5133"}));
    }
}

TEST_F(Printout, AFaultyTemplateIsLoggedAndLeavesTheOldFile) {
    std::string deep;
    for (int level = 0; level < 100; ++level) {
        deep = "<block>" + deep + "</block>";
    }
    // Each entry gives the text to replace, its replacement and the reason expected in the log.
    // Some replacements are valid elsewhere: EUERVorbereitung exists, but not as a component, and
    // greeting exists, but refers to itself here and never stops expanding. The line template is
    // likewise made to contain itself. Without the start output there is no running area left.
    const std::string faults[][3] = {
        {outsideTemplate, "no such file", "kein lesbares XML"},
        {"</kalvoprint>", "", "kein lesbares XML"},
        {"<kalvoprint>", R"(<!DOCTYPE k [<!ENTITY e SYSTEM "/etc/passwd">]><kalvoprint>)", "kein lesbares XML"},
        {"<laufdaten>", "<laufdaten>" + deep, "zu tief"},
        {"<laufdaten>", "<laufdaten><fremd/>", "Unbekanntes Element fremd"},
        {"XMLHaruDruckText", "XMLHaruBild", "Klasse XMLHaruBild"},
        {"Bedingung_istWahr", "Bedingung_fremd", "Klasse Bedingung_fremd"},
        {"EUERGenericIteratorAttendant", "EUERVorbereitung", "Klasse EUERVorbereitung"},
        {R"(vorlageRef="heading")", R"(vorlageRef="fehlt")", "Vorlage fehlt ist unbekannt"},
        {"<vorlage/>", R"(<vorlage vorlageRef="line"/>)", "enthaelt sich selbst"},
        {"${6000016}", "${greeting}", "Zu viele Ersetzungen"},
        {R"(<T breite="170")", R"(<T breite="nan")", "Attribut breite"},
        {R"(hoehe="14")", R"(hoehe="5")", "kein Platz"},
        {"<Z><T", R"(<T breite="1"/><Z><T)", "in keiner Zeile"},
        {"kleiner", "etwa", "Operation etwa"},
        {R"(wert="2")", R"(wert="-")", "Druckbereich -"},
        {R"(<ausgabe vorlageRef="start"/>)", "", "Laufdatenbereich"},
    };
    // Stands for an earlier print; its content is compared after all the failures.
    replaceFile(pdf, "old");
    for (const auto& [from, to, reason] : faults) {
        settings().assign("druck.vorlage=" + edited(outsideTemplate, from, to));
        // An EXPECT, so that one wrong reason does not hide the faults after it.
        EXPECT_EQ(print(example("full.xml")), HostResultCode::GeneralFailure) << reason;
        EXPECT_THAT(takeLog(), HasSubstr(reason));
    }
    settings().assign("druck.vorlage=");
    EXPECT_EQ(print(example("small.xml"), {.dataKind = "EUERDueKTX"}), HostResultCode::GeneralFailure);
    EXPECT_THAT(takeLog(), HasSubstr("Die Druckvorlage ist leer"));

    EXPECT_EQ(readWholeFile(pdf), "old");
    // No half-written or temporary file may remain next to the old one.
    EXPECT_THAT(folder.names(), ElementsAre("out.pdf"));
}

TEST_F(Printout, AFullDiskLeavesTheOldFileAndNoOther) {
    replaceFile(pdf, "old");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered, to 1000 bytes. The hard limit stays, since an ordinary
    // process could not raise it again afterwards.
    const rlimit small{1000, usual.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write fail with an error the
    // library can report, so it must be set before the limit.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const HostResultCode code = print(example("full.xml"));
    // The limit holds for the whole process, so it is lifted before the signal's handler returns
    // and before any expectation writes output.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(code, HostResultCode::PdfNotWritable);
    EXPECT_EQ(readWholeFile(pdf), "old");
    EXPECT_THAT(folder.names(), ElementsAre("out.pdf"));
}

}  // namespace
}  // namespace kalvo::host
