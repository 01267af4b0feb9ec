/*
 * Builds the XML text of a declaration and hands it to the request. The declaration is first
 * looked up in the request's delivery; then the header, the Vorsatz and the fields, grouped by
 * `buildVordruckGruppen`, go through one stream writer into a local string. The helpers share that
 * writer and each ends the elements it starts, so the order of their calls is the order of the
 * output. The string reaches the request only after the document is closed.
 */
#include "plugin/declaration/erkl_steuer_writer.h"

#include <stdexcept>

#include "comp/kalvozub2/logging/progress_reporter.h"
#include "comp/kalvozub2/model/zub_erkl_daten.h"
#include "comp/kalvozub2/model/zub_nutzdaten_liste.h"
#include "plugin/declaration/data_version.h"
#include "util/text/edit.h"
#include "util/time/kalvo_date.h"
#include "util/xml/xml_stream_writer.h"

namespace kalvo::zub2 {
namespace {

using util::xml::XmlStreamWriter;

// A 7 at width 2 becomes "07".
std::string zeroPadded(int number, std::size_t width) {
    return util::padLeft(std::to_string(number), width, u'0');
}

/// The request's one declaration; null, after a log line, when it holds anything else.
const ZUBErklDaten* findDeclaration(iface::IVorgang& request) {
    const ZUBNutzdatenListe* delivery = ZUBNutzdatenListe::of(request);
    // A missing delivery passes this test and is refused below with the type message. The size
    // must be settled before `at(0)` is reached.
    if (delivery != nullptr && delivery->size() != 1) {
        logError("Falsche Anzahl an Nutzdaten Elementen in der Nutzdatenliste");
        return nullptr;
    }
    const auto* declaration = delivery != nullptr ? dynamic_cast<const ZUBErklDaten*>(&delivery->at(0)) : nullptr;
    if (declaration == nullptr) {
        logError("Nutzdatenliste entspricht nicht dem richtigen Typ");
    }
    return declaration;
}

void writeNutzdatenHeader(XmlStreamWriter& writer, const ZUBDaten& block) {
    writer.writeStartElement("NutzdatenHeader");
    writer.writeAttribute("version", block.getHeaderVersion());
    writer.writeTextElement("NutzdatenTicket", block.getNutzdatenTicket());
    writer.writeStartElement("Empfaenger");
    writer.writeAttribute("id", block.getEmpfaengerId());
    writer.writeCharacters(block.getEmpfaenger());
    writer.writeEndElement();
    // One of the two values is enough for a Hersteller; with both empty the element would have no
    // content.
    if (!block.getProduktName().empty() || !block.getProduktVersion().empty()) {
        writer.writeStartElement("Hersteller");
        writer.writeOptionalTextElement("ProduktName", block.getProduktName());
        writer.writeOptionalTextElement("ProduktVersion", block.getProduktVersion());
        writer.writeEndElement();
    }
    writer.writeOptionalTextElement("DatenLieferant", block.getDatenLieferant());
    if (!block.getZusatzInfos().empty()) {
        writer.writeStartElement("Zusatz");
        for (const std::string& info : block.getZusatzInfos()) {
            writer.writeTextElement("Info", info);
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
}

// A default `KalvoDate` stands for the moment of writing and stays in use when there is no
// Erstelldatum, even if an Erstellzeit is set. Otherwise date and time are joined and parsed as
// one timestamp, and a text that does not parse ends the writing with an exception that `write`
// turns into a result code.
void writeErstellzeitpunkt(XmlStreamWriter& writer, const ZUBErklDaten& declaration) {
    util::KalvoDate moment;
    const std::string date = declaration.getErstelldatum();
    if (!date.empty() && !util::parseTimestamp(date + declaration.getErstellzeit(), moment)) {
        throw std::runtime_error("Erstellzeit ist falsch und kann im ErklSteuerWriter nicht geparst werden");
    }
    // 5 March 2024, 07:08:09 is written as 20240305 and 070809.
    writer.writeTextElement("Erstelldatum", zeroPadded(moment.getYear(), 4) + zeroPadded(moment.getMonth(), 2) +
                                                zeroPadded(moment.getDay(), 2));
    writer.writeTextElement("Erstellzeit", zeroPadded(moment.getHour(), 2) + zeroPadded(moment.getMinute(), 2) +
                                               zeroPadded(moment.getSecond(), 2));
}

void writeVorsatz(XmlStreamWriter& writer, const ZUBErklDaten& declaration) {
    writer.writeStartElement("Vorsatz");
    writer.writeAttribute("ordNrArt", declaration.getOrdNrArt());
    writer.writeAttribute("unterfallart", declaration.getUnterfallart());
    writer.writeAttribute("vorgang", declaration.getVorgang());
    writer.writeOptionalTextElement("StNr", declaration.getStNr());
    writer.writeOptionalTextElement("ID", declaration.getID());
    writer.writeOptionalTextElement("IDEhefrau", declaration.getIDEhefrau());
    writer.writeTextElement("Zeitraum", declaration.getZeitraum());
    writeErstellzeitpunkt(writer, declaration);
    writer.writeTextElement("AbsName", declaration.getAbsName());
    writer.writeTextElement("AbsStr", declaration.getAbsStr());
    writer.writeTextElement("AbsPlz", declaration.getAbsPlz());
    writer.writeTextElement("AbsOrt", declaration.getAbsOrt());
    writer.writeTextElement("Copyright", declaration.getCopyright());
    writer.writeTextElement("TeleNummer", declaration.getTeleNummer());
    writer.writeEndElement();
}

/// `usb` is empty for a field outside any sub-area.
void writeFeld(XmlStreamWriter& writer, const VordruckFeld& feld, const std::string& usb) {
    // Without a sub-area the Feld has no children and needs no end call. With one it is a started
    // element, and its attributes must all be written before the Kz begins, because an attribute
    // goes to the element started last.
    if (usb.empty()) {
        writer.writeEmptyElement("Feld");
    } else {
        writer.writeStartElement("Feld");
    }
    writer.writeAttribute("format", feld.kennung->format);
    writer.writeAttribute("index", zeroPadded(feld.index, 2));
    writer.writeAttribute("nr", feld.kennung->nr);
    writer.writeAttribute("wert", feld.wert);
    if (!usb.empty()) {
        writer.writeEmptyElement("Kz");
        writer.writeAttribute("usb", usb);
        // Ends the Feld; the Kz was written as an empty element and needs no end call.
        writer.writeEndElement();
    }
}

void writeVordrucke(XmlStreamWriter& writer, const std::map<VordruckSchluessel, Vordruck>& groups,
                    iface::IHostContext* context) {
    const ProgressReporter progress(context, iface::ProgressPhase::Writing, groups.size());
    std::size_t written = 0;
    // The map yields the groups in key order. The key holds both lfdNr and sub-area, so one lfdNr
    // with two sub-areas comes out as two Vordruck elements, and all fields of a group share one
    // usb text.
    for (const auto& [key, vordruck] : groups) {
        // Reports the groups finished so far: three groups give 0, 1 and 2, then the end.
        progress.report(written++);
        writer.writeStartElement("Vordruck");
        writer.writeAttribute("lfdNr", std::to_string(key.lfdNr));
        writer.writeAttribute("name", vordruck.name);
        const std::string usb = subAreaText(key.usb);
        for (const VordruckFeld& feld : vordruck.felder) {
            writeFeld(writer, feld, usb);
        }
        writer.writeEndElement();
    }
    progress.reportEnd();
}

}  // namespace

HostResultCode ErklSteuerWriter::write(iface::IHostContext* context, iface::IVorgang& request,
                                       const IMetaDatenartVZApp& meta, const VordruckNamen& vordruckNamen) {
    const ZUBErklDaten* declaration = findDeclaration(request);
    if (declaration == nullptr) {
        return HostResultCode::GeneralFailure;
    }
    std::string text;
    XmlStreamWriter writer(&text, "UTF-8", true);
    // The host puts the block into an envelope that declares the namespace.
    writer.setDefaultNamespace(getSchemaNamespace(context));
    writer.setDefaultNamespaceWritten(true);
    writer.writeStartElement("Nutzdatenblock");
    writeNutzdatenHeader(writer, *declaration);
    writer.writeStartElement("Nutzdaten");
    // From here on a `runtime_error`, such as the one for an Erstellzeit that does not parse,
    // becomes a result code; exceptions of other types reach the caller. The half-written text
    // goes away with the local string, and the request stays as it was.
    try {
        writer.writeStartElement("Jahressteuererklaerung");
        writer.writeAttribute("version", "1");
        writeVorsatz(writer, *declaration);
        writeVordrucke(writer, buildVordruckGruppen(*declaration, meta, vordruckNamen), context);
    } catch (const std::runtime_error& error) {
        logError("Fehler beim Schreiben der NDS-XML: ", error.what());
        return HostResultCode::DeclarationNotWritten;
    }
    // Jahressteuererklaerung, Nutzdaten and Nutzdatenblock are still open here; this call ends
    // them, so the text must not be handed over before it.
    writer.writeEndDocument();
    request.setOutputXml(std::move(text));
    return HostResultCode::Success;
}

}  // namespace kalvo::zub2
