/*
 * Checks how `ErklaerungssteuerReader` turns a declaration in XML into `ZUBErklDaten`, in the Zds
 * and the Nds form. Small builders nest content into the needed elements, and the fixture feeds
 * the text through one request and a recording host. Tests then compare the stored fields,
 * warnings, errors, progress and the text span that the reader leaves in the request. In listings,
 * "asset 1.2@3=v" means field asset, instance 1, index 2, sub-area 3, value v.
 */
#include "plugin/declaration/erklaerungssteuer_reader.h"
#include "tests/plugin/support/request_case.h"

namespace kalvo::zub2 {
namespace {

using test::Texts;
using testing::ElementsAre;
using testing::IsEmpty;

// Picks the method that `read` calls. The forms differ in where the instance and the sub-area of a
// field are written.
enum class Form { Zds, Nds };

std::string block(const std::string& content) {
    return "<Nutzdatenblock>" + content + "</Nutzdatenblock>";
}

std::string header(const std::string& content) {
    return block("<NutzdatenHeader>" + content + "</NutzdatenHeader>");
}

// Content lands directly in the declaration, beside a possible `Vorsatz` or `Vordruck`, which is
// where Zds fields stand.
std::string erklaerung(const std::string& content) {
    return block("<Nutzdaten><Jahressteuererklaerung>" + content + "</Jahressteuererklaerung></Nutzdaten>");
}

std::string vorsatz(const std::string& content) {
    return erklaerung("<Vorsatz>" + content + "</Vorsatz>");
}

// Sets instance 1, which the Nds fields inside take over.
std::string vordruck(const std::string& content) {
    return erklaerung("<Vordruck lfdNr='1'>" + content + "</Vordruck>");
}

/// The start of a field in either form, open for more attributes.
const std::string zdsFeld = "<Feld nr='asset' lfdNr='1' index='2' wert='v' ";
// Has no lfdNr, because in this form the instance comes from the surrounding `Vordruck`.
const std::string ndsFeld = "<Feld nr='asset' index='2' wert='v' ";

/// The lines with "@" in place of a position in the first line of the document.
Texts withoutColumns(Texts lines) {
    for (std::string& line : lines) {
        // Exact columns would tie each expected message to the length of its test document. "Zeile
        // 1 (Spalte 57): X" becomes "@: X"; lines without a position stay as they are.
        if (const std::size_t start = line.find("Zeile 1 (Spalte "); start != std::string::npos) {
            line.replace(start, line.find(')', start) + 1 - start, "@");
        }
    }
    return lines;
}

// One request and one host serve all documents of a test, so `read` clears what the previous
// document left. Otherwise a refused document could seem to have delivered the data of the one
// before.
class Reader : public test::RequestTest {
protected:
    HostResultCode read(Form form, std::string text) {
        host.log.clear();
        request.nutzdaten.reset();
        request.dataSpan.reset();
        request.input = std::move(text);
        const ErklaerungssteuerReader reader(nullptr);
        return form == Form::Zds ? reader.readZds(request, meta) : reader.readNds(request, meta);
    }

    /// Reads a document that must be accepted.
    const ZUBErklDaten& accept(Form form, const std::string& text) {
        // Throws because there would be no data to return a reference to. The message carries the
        // document and the logged errors.
        if (read(form, text) != HostResultCode::Success) {
            throw std::runtime_error("refused: " + text + testing::PrintToString(host.errors()));
        }
        // The reference points into the data held for the request, so use it only until the next
        // `read` or `accept`.
        return dynamic_cast<const ZUBErklDaten&>(ZUBNutzdatenListe::of(request)->at(0));
    }
};

// The prefix d and elements without one are treated alike, and of two tickets the later one wins.
// Blanks around a value are kept, and text, entity and CDATA are joined to one value. The byte
// 0xA4 is the euro sign in ISO-8859-15 and must arrive as UTF-8. The inner `StNr` must not
// overwrite the one of the `Vorsatz`.
TEST_F(Reader, StoresTheHeadersAsTheyStand) {
    const ZUBErklDaten& read = accept(Form::Zds, R"(<?xml version="1.0" encoding="ISO-8859-15"?>
        <d:Nutzdatenblock xmlns:d="urn:any" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:type="t">
          <d:NutzdatenHeader version="11" xsi:schemaLocation="urn:any file:///nowhere.xsd">
            <NutzdatenTicket>old</NutzdatenTicket><NutzdatenTicket>T</NutzdatenTicket>
            <Empfaenger id="F"> 9181 </Empfaenger><SigUser any="1"/>
            <Hersteller><ProduktName>N</ProduktName><ProduktVersion>V</ProduktVersion></Hersteller>
            <DatenLieferant>a&amp;<![CDATA[<b>]]>)"
                                                 "\xA4"
                                                 R"(</DatenLieferant>
          </d:NutzdatenHeader>
          <Nutzdaten><Jahressteuererklaerung version="2"><Vorsatz unterfallart="77" ordNrArt="S" vorgang="01">
            <StNr> 1 </StNr><ID>2</ID><IDEhefrau>3</IDEhefrau><Zeitraum>4</Zeitraum><Erstelldatum>5</Erstelldatum>
            <Erstellzeit>6</Erstellzeit><AbsName>7</AbsName><AbsStr>8</AbsStr><AbsPlz/><AbsOrt>9</AbsOrt>
            <Copyright>C</Copyright>
            <Rueckuebermittlung bescheid="ja"><StNr>dropped</StNr><ArtRueckuebermittlung>A</ArtRueckuebermittlung>
              <SchluesselRueckuebermittlung>K</SchluesselRueckuebermittlung>
              <AdresseRueckuebermittlung>M</AdresseRueckuebermittlung></Rueckuebermittlung>
          </Vorsatz></Jahressteuererklaerung></Nutzdaten>
        </d:Nutzdatenblock>)");
    // The xsi attributes, `SigUser` and the dropped inner `StNr` are passed over without a word.
    EXPECT_THAT(host.warnings(), IsEmpty());
    EXPECT_EQ((Texts{read.getHeaderVersion(), read.getNutzdatenTicket(), read.getEmpfaengerId(), read.getEmpfaenger(),
                     read.getProduktName(), read.getProduktVersion(), read.getDatenLieferant()}),
              (Texts{"11", "T", "F", " 9181 ", "N", "V", "a&<b>€"}));
    EXPECT_EQ(
        (Texts{read.getErklaerungVersion(), read.getCopyright(), read.getBescheid(), read.getArtRueckuebermittlung(),
               read.getSchluesselRueckuebermittlung(), read.getAdresseRueckuebermittlung()}),
        (Texts{"2", "C", "ja", "A", "K", "M"}));
    // Entries of the `Vorsatz` become ordinary fields with instance 1 and index 1, whether they
    // were elements or attributes. An empty element such as `AbsPlz` still gives a field. The
    // order is by byte, so capitals come before small letters.
    Texts expected{"AbsName 1.1=7",      "AbsOrt 1.1=9",      "AbsPlz 1.1=",    "AbsStr 1.1=8",
                   "Erstelldatum 1.1=5", "Erstellzeit 1.1=6", "ID 1.1=2",       "IDEhefrau 1.1=3",
                   "StNr 1.1= 1 ",       "Zeitraum 1.1=4",    "ordNrArt 1.1=S", "unterfallart 1.1=77",
                   "vorgang 1.1=01"};
    for (std::string& line : expected) {
        line.insert(0, "/Vorsatzdat/Vorsatzdaten/");
    }
    EXPECT_EQ(test::listFields(read), expected);
}

// The same field may appear three times because its sub-area is part of its key: 3, -2 and none. A
// `Usb` without nr counts as none. Numbers are stored by value, so "+2" and "07" become 2 and 7,
// while a value of blanks is kept as it is. The unknown field 42 keeps its bare number in place of
// a path.
TEST_F(Reader, TakesTheSubAreaOfAZdsFieldFromTheUsbAroundIt) {
    const ZUBErklDaten& read = accept(
        Form::Zds, erklaerung("<Usb nr='3'>" + zdsFeld + "alias='mine'/></Usb><Usb nr='-2'>" + zdsFeld + "/></Usb>" +
                              zdsFeld + "/><Usb><Feld nr='42' lfdNr='+2' index='07' wert='   '/></Usb>"));
    EXPECT_THAT(test::listFields(read), ElementsAre("/AVSE/Rows/asset 1.2@-2=v", "/AVSE/Rows/asset 1.2=v",
                                                    "/AVSE/Rows/asset 1.2@3=v", "42 2.7=   "));
    // The alias belongs to the full key, so the same field without a sub-area has none.
    EXPECT_EQ(read.getPrivateKennnummer({"/AVSE/Rows/asset", {1, 2}, 3}), "mine");
    EXPECT_EQ(read.getPrivateKennnummer({"/AVSE/Rows/asset", {1, 2}}), "");
}

// A sub-area that is no usable number does not make the reader refuse the document. The field is
// left out of the normal ones and kept in a list of its own, together with the text of the
// sub-area.
TEST_F(Reader, SetsAsideFieldsWhoseSubAreaIsUnreadable) {
    // 4294967297 is 2^32 + 1 and would turn into 1 if it were cut to 32 bits. The smallest int and
    // a number with a leading blank count as unreadable too. "abc" comes twice to show that equal
    // entries are neither merged nor refused as duplicates.
    const Texts unreadable{"abc", "4294967297", "-2147483648", " 1", "abc"};
    std::string content;
    for (const std::string& usb : unreadable) {
        content += "<Usb nr='" + usb + "'>" + zdsFeld + "/></Usb>";
    }
    const ZUBErklDaten& read = accept(Form::Zds, erklaerung(content));
    EXPECT_THAT(test::listFields(read), IsEmpty());
    Texts setAside;
    for (const auto& [field, usb] : read.getNotParsableUntersachbereiche()) {
        EXPECT_EQ(getKurzText(field), "asset/1.2");
        setAside.push_back(usb);
    }
    // Also fixes the order, which is that of the document.
    EXPECT_EQ(setAside, unreadable);
}

// The limit is 64 bytes, not counting the ellipsis. With 63 x, an ü would fill bytes 64 and 65, so
// it is dropped whole and not split. Texts of exactly 64 bytes, ending in x or in ü, stay complete
// and get no ellipsis.
TEST_F(Reader, KeepsOnlyTheBeginningOfALongUnreadableSubArea) {
    const std::string beginning(63, 'x');
    const std::pair<std::string, std::string> cases[] = {
        {beginning + "üxx", beginning + "…"},
        {beginning + "xy", beginning + "x…"},
        {beginning + "x", beginning + "x"},
        {beginning.substr(1) + "ü", beginning.substr(1) + "ü"},
    };
    for (const auto& [usb, kept] : cases) {
        const ZUBErklDaten& read = accept(Form::Zds, erklaerung("<Usb nr='" + usb + "'>" + zdsFeld + "/></Usb>"));
        EXPECT_THAT(read.getNotParsableUntersachbereiche(), ElementsAre(testing::Pair(testing::_, kept)));
    }
}

// Instance 4 comes from the `Vordruck`, and sub-areas 5 and 6 come from the `Kz` in the field; the
// field without a `Kz` has none. The wert of the `Kz` does not replace the field's own value v. A
// `TeleNummer` is accepted here, while the Zds form warns of it and drops it.
TEST_F(Reader, TakesTheInstanceOfAnNdsFieldFromItsVordruckAndTheSubAreaFromItsKz) {
    const ZUBErklDaten& read =
        accept(Form::Nds, erklaerung("<Vorsatz><TeleNummer>K7Q</TeleNummer></Vorsatz><Vordruck lfdNr='4' name='AVSE'>" +
                                     ndsFeld + "format='C'><Kz usb='5' nr='1' sb='2' wert='3'/></Feld>" + ndsFeld +
                                     "/>" + ndsFeld + "><Kz usb='6'/></Feld></Vordruck>"));
    EXPECT_THAT(test::listFields(read),
                ElementsAre("/AVSE/Rows/asset 4.2=v", "/AVSE/Rows/asset 4.2@5=v", "/AVSE/Rows/asset 4.2@6=v"));
    EXPECT_EQ(read.getTeleNummer(), "K7Q");
    EXPECT_THAT(host.warnings(), IsEmpty());
}

// Unknown parts lead to warnings, never to a refusal, and the cases fix their wording and order.
// Outside the `Nutzdatenblock` nothing is reported, as the first case shows. Warnings are not
// merged: two fields with the unknown number 42 give two. Some messages for the Nds form carry no
// position and so have no "@".
TEST_F(Reader, WarnsOfWhatItIgnores) {
    // Both helpers add the position mark that `withoutColumns` leaves, so the cases list just what
    // differs.
    const auto unknown = [](const std::string& rest) { return "@: Unbekanntes Element " + rest + " wird ignoriert"; };
    const auto attribute = [](const std::string& rest) { return "@: Unbekanntes Attribut a in " + rest; };
    const struct {
        Form form;
        std::string text;
        Texts warnings;
    } cases[] = {
        {Form::Zds, "<Any a='1'><StNr/></Any>", {}},
        {Form::Zds, block("<X/>"), {unknown("X in Nutzdatenblock")}},
        {Form::Zds, "<Nutzdatenblock a=''/>", {attribute("Nutzdatenblock wird ignoriert")}},
        {Form::Zds, block("<NutzdatenHeader a=''/>"), {attribute("Element Nutzdatenheader")}},
        {Form::Zds, header("<Empfaenger a=''/>"), {attribute("Element Empfaenger")}},
        {Form::Zds, header("<RC/>"), {"@: Element RC soll nicht gesetzt werden - wird ignoriert"}},
        {Form::Zds,
         header("<Zusatz><Info/></Zusatz>"),
         {"@: Element Zusatz wird ignoriert", unknown("Info Nutzdatenheader")}},
        {Form::Zds, header("<Hersteller><DatenLieferant/></Hersteller>"), {unknown("DatenLieferant in Hersteller")}},
        {Form::Zds, block("<Nutzdaten><X/></Nutzdaten>"), {unknown(": X"), unknown("X in Nutzdaten")}},
        {Form::Zds, erklaerung("<Vorsatz a=''/>"), {attribute("Element Vorsatz")}},
        {Form::Zds, vorsatz("<StNr a=''/>"), {attribute("StNr wird ignoriert")}},
        {Form::Zds, vorsatz("<ArtRueckuebermittlung/>"), {unknown("ArtRueckuebermittlung in Vorsatz")}},
        {Form::Zds,
         vorsatz(
             "<Rueckuebermittlung xmlns:i='http://www.w3.org/2001/XMLSchema-instance' i:a=''><X/></Rueckuebermittlung>"),
         {attribute("Element Rueckuebermittlung"), unknown("X in Rückübermittlung")}},
        {Form::Zds,
         vorsatz("<TeleNummer>K7Q</TeleNummer>"),
         {unknown("TeleNummer in Vorsatz"),
          "@: Element TeleNummer wird von Kalvo gebildet und darf nicht übergeben werden. Wert K7Q wird nicht verwendet."}},
        {Form::Zds, erklaerung("<Vordruck/><Usb a=''/>"), {unknown("Vordruck"), attribute("Element Usb")}},
        {Form::Zds,
         erklaerung(zdsFeld + "a=''><Kz/></Feld>"),
         {"@: Unbekanntes Feldattribut a  wird ignoriert", unknown("Kz in Feld")}},
        {Form::Zds,
         erklaerung("<Feld nr='42' lfdNr='1' index='1' wert=''/><Feld nr='42' lfdNr='1' index='2' wert=''/>"),
         {"@: Feld 42 unbekannt", "@: Feld 42 unbekannt"}},
        {Form::Nds, erklaerung("<Usb/>"), {unknown("Usb in Jahressteuer")}},
        {Form::Nds,
         erklaerung("<Vordruck a=''><X/></Vordruck>"),
         {"Unbekanntes Attribut a in Vordruck wird ignoriert", unknown("X in Vordruck")}},
        {Form::Nds,
         vordruck(ndsFeld + "alias=''><X/><Kz a=''><Y/></Kz></Feld>"),
         {"Unbekanntes Feldattribut alias wird ignoriert", unknown("X in Feld"),
          "Unbekanntes Attribut a in Kennzahl wird ignoriert", unknown("Y in Kennzahl")}},
    };
    for (const auto& [form, text, warnings] : cases) {
        // `accept` throws on a refusal, so each case also proves that the document was read. The
        // empty `TeleNummer` matters for the case that passes K7Q in the Zds form.
        EXPECT_EQ(accept(form, text).getTeleNummer(), "");
        EXPECT_EQ(withoutColumns(host.warnings()), warnings) << text;
    }
}

// When several attributes are missing, index is reported first and wert last. Duplicates are found
// by value, so `Usb` 3 and 03 collide, though the message quotes 03. A field with an unreadable
// sub-area shares its alias slot with the field that has no sub-area. A `Vordruck` without lfdNr
// does not take over the 1 of the one before it.
TEST_F(Reader, HandsOverNothingOfADocumentThatItRefuses) {
    const struct {
        Form form;
        std::string text;
        std::string message;
        // Applies where a case names no code of its own; the two with too many blocks or too many
        // `Nutzdaten` do.
        HostResultCode code = HostResultCode::DeclarationUnreadable;
    } cases[] = {
        {Form::Zds, "<a>" + block("") + block("") + "</a>",
         "@: Mehr als ein Nutzdatenblock gefunden. Sammeldaten sind bei dieser Datenart nicht erlaubt.",
         HostResultCode::TooManyDataBlocks},
        {Form::Zds, block("<Nutzdaten/><Nutzdaten/>"), "@: Zu Viele Nutzdaten Elemente gefunden",
         HostResultCode::TooManyNutzdaten},
        {Form::Zds, block(block("")), "@: Element Nutzdatenblock darf nicht verschachtelt werden"},
        {Form::Zds, erklaerung("<Vorsatz/><Vorsatz/>"), "@: Zu Viele Vorsatz Elemente gefunden"},
        {Form::Zds, erklaerung("<Usb><Usb/></Usb>"), "@: Element Usb darf nicht verschachtelt werden"},
        {Form::Zds, erklaerung(zdsFeld + "/><Feld/>"), "@: Feld  hat kein Attribut index."},
        {Form::Zds, erklaerung("<Feld nr='7' index='1'/>"), "@: Feld 7 hat kein Attribut lfdNr."},
        {Form::Zds, erklaerung("<Feld lfdNr='1' index='1'/>"), "@: Feld hat kein Attribut nr."},
        {Form::Zds, erklaerung("<Feld nr='7' lfdNr='1' index='1'/>"), "@: Feld 7 hat kein Attribut wert."},
        {Form::Zds, erklaerung("<Feld nr='7' lfdNr=' 1' index='x' wert=''/>"), "@: lfdNr in Feld 7 nicht numerisch"},
        {Form::Zds, erklaerung("<Feld nr='7' lfdNr='1' index='2147483648' wert=''/>"),
         "@: Index in Feld 7 nicht numerisch"},
        {Form::Zds, vorsatz(zdsFeld + "/>"), "@: lfdNr in Feld  nicht numerisch"},
        {Form::Zds, erklaerung(zdsFeld + "/>" + zdsFeld + "/>"), "@: Feld asset lfdNr 1 Index 2 doppelt vorhanden"},
        {Form::Zds, erklaerung("<Usb nr='3'>" + zdsFeld + "/></Usb><Usb nr='03'>" + zdsFeld + "/></Usb>"),
         "@: Feld asset Usb 03 lfdNr 1 Index 2 doppelt vorhanden"},
        {Form::Zds, erklaerung(zdsFeld + "alias='a'/><Usb nr='x'>" + zdsFeld + "alias='b'/></Usb>"),
         "Unter /AVSE/Rows/asset ist bereits eine private Kennnummer hinterlegt worden"},
        {Form::Nds, erklaerung(zdsFeld + "/>"), "@: lfdNr in Feld  nicht numerisch"},
        {Form::Nds, erklaerung("<Vordruck lfdNr='1'/><Vordruck>" + ndsFeld + "/></Vordruck>"),
         "@: lfdNr in Feld asset nicht numerisch"},
        {Form::Nds, vordruck("<Feld nr='7' index='1'/>"), "@: Feld 7 hat kein Attribut wert."},
        {Form::Nds, vordruck(ndsFeld + "><Kz/><Kz/></Feld>"), "@: Zu Viele Kz Elemente gefunden"},
    };
    for (const auto& [form, text, message, code] : cases) {
        EXPECT_EQ(read(form, text), code) << text;
        // Exactly one error is expected, so reading must stop at the first.
        EXPECT_THAT(withoutColumns(host.errors()), ElementsAre("XML Reader: " + message));
        // Has to hold even when the error comes after a complete block or a valid field.
        EXPECT_FALSE(request.nutzdaten || request.dataSpan);
    }
}

// Covers empty input, an element left open, a byte that is not UTF-8 and an unknown encoding.
// Declaring an entity is enough for a refusal, even if it is never used, so an external one is not
// read either.
TEST_F(Reader, RefusesMalformedXmlAndEntities) {
    for (const char* text :
         {"", "<a>\n<b>", "<a>\xFF</a>", "<?xml version='1.0' encoding='nonsense'?><a/>",
          "<!DOCTYPE a [<!ENTITY e 'x'>]><a/>", "<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>"}) {
        EXPECT_EQ(read(Form::Zds, text), HostResultCode::DeclarationUnreadable) << text;
        // The dots match the parentheses around the column, which would form a group if written
        // plainly.
        EXPECT_THAT(host.errors(), ElementsAre(testing::MatchesRegex("XML Reader: Zeile [0-9]+ .Spalte [0-9]+. : .+")));
    }
}

// The span begins right behind the `DatenTeil` start tag, with its line break, and ends with the
// block's end tag, without the break after it. The ü in `Kopf` and the byte order mark take more
// than one byte, so a position counted in characters would shift the span. It is empty when the
// block lies outside a `DatenTeil`, even behind one that is already closed, and when there is no
// block.
TEST_F(Reader, HandsOverTheTextOfTheDataBlock) {
    const std::string data = "\n" + vorsatz("<AbsOrt>München</AbsOrt>");
    const std::string document = "<Durvan><Kopf>ü</Kopf><DatenTeil>" + data + "\n</DatenTeil></Durvan>";
    const std::pair<std::string, std::string> cases[] = {
        {document, data},
        {"\xEF\xBB\xBF" + document, data},
        {"<Durvan>" + data + "</Durvan>", ""},
        {"<Durvan><DatenTeil><a/></DatenTeil><b>" + data + "</b></Durvan>", ""},
        {"<DatenTeil><a/></DatenTeil>", ""},
    };
    for (const auto& [text, span] : cases) {
        accept(Form::Zds, text);
        // After an accepted document the span is set even if it is empty; an unset one would not
        // equal "".
        EXPECT_EQ(request.dataSpan, span) << text;
    }
}

// 257 is 2 * 128 + 1, so reports are due at fields 1, 129 and 257, besides one at the start and
// one at the end of the text.
TEST_F(Reader, ReportsProgressOnceIn128Fields) {
    std::string fields;
    for (int row = 1; row <= 257; ++row) {
        // The index comes last so that "'129'/>" occurs once in the text and marks the end of that
        // field.
        fields += "<Feld nr='asset' lfdNr='1' wert='v' index='" + std::to_string(row) + "'/>";
    }
    const std::string text = erklaerung(fields);
    accept(Form::Zds, text);
    const auto reached = [&](std::size_t offset) {
        return std::tuple(iface::ProgressPhase::Reading, static_cast<int>(offset), static_cast<int>(text.size()));
    };
    // Progress is given as the offset just behind the field's tag, measured against the size of
    // the whole text.
    const auto behind = [&](const std::string& tagEnd) { return reached(text.find(tagEnd) + tagEnd.size()); };
    EXPECT_THAT(host.progress,
                ElementsAre(reached(0), behind("'1'/>"), behind("'129'/>"), behind("'257'/>"), reached(text.size())));
}

}  // namespace
}  // namespace kalvo::zub2
