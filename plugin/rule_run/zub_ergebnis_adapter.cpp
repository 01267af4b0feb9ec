/*
 * Translates what the rules report into result records and keeps the tallies from which the
 * outcome of the run is judged. Both kinds of finding pass through makeRecord, which combines the
 * rule's arguments with data of the block, and then go to the shared result collection.
 */
#include "plugin/rule_run/zub_ergebnis_adapter.h"

namespace kalvo::zub2 {
namespace {

// A missing key counts as not unique, so that records then carry the full indexed path instead of
// the bare field name.
bool hasUniqueNames(const IMetaDatenartVZApp& meta) {
    const bool* unique = meta.find(IMetaDatenartVZApp::KEY_Feldnamen_Eindeutig);
    return unique != nullptr && *unique;
}

}  // namespace

// The block's type is settled once for the run. For a block that is no declaration the cast yields
// null, and makeRecord leaves the private Kennnummer empty.
ZubErgebnisAdapter::ZubErgebnisAdapter(const iface::IVorgangParameter& parameters, const ZUBDaten& block,
                                       const IMetaDatenartVZApp& meta, ZubResultCollection& results)
    : hasUniqueNames_(hasUniqueNames(meta)),
      isTestCase_(parameters.isTestCase()),
      block_(block),
      declaration_(dynamic_cast<const ZUBErklDaten*>(&block)),
      results_(results) {}

void ZubErgebnisAdapter::addHinweis(const std::string& regelName, const std::string& id, const IIdentifier& feld,
                                    const std::string& text) {
    results_.addHinweis(makeRecord(regelName, id, feld, text));
    ++hints_;
}

void ZubErgebnisAdapter::addFehler(const std::string& regelName, const std::string& id, const IIdentifier& feld,
                                   const std::string& text, FehlerArt art) {
    // Left before both the record and the count, so this finding cannot make the run count as
    // faulty.
    if (isTestCase_ && id == "testIDNummer") {
        return;
    }
    results_.addFehler(makeRecord(regelName, id, feld, text));
    if (art == FehlerArt::AuslassungsFehler) {
        ++omissionErrors_;
    } else if (art == FehlerArt::WertFehler) {
        ++valueErrors_;
    }
}

int ZubErgebnisAdapter::getAnzahl(FehlerArt art) const {
    if (art == FehlerArt::AuslassungsFehler) {
        return omissionErrors_;
    }
    return art == FehlerArt::WertFehler ? valueErrors_ : 0;
}

ZubResultRecord ZubErgebnisAdapter::makeRecord(const std::string& regelName, const std::string& id,
                                               const IIdentifier& feld, const std::string& text) {
    ZubResultRecord record{
        .nutzdatenticket = texts_.share(block_.getNutzdatenTicket()),
        .feldidentifikator = hasUniqueNames_ ? getFeldName(feld) : getIndizierterPfad(feld),
        .untersachbereich = subAreaText(feld.getNumber()),
        .regelName = regelName,
        .fachlicheId = id,
        .text = text,
    };
    if (const Indexes& indexes = feld.getIndexes(); !indexes.empty()) {
        record.mehrfachzeilenindex = std::to_string(indexes.back());
        record.lfdNrVordruck = indexText(indexes.front());
        if (declaration_ != nullptr) {
            record.privateKennnummer = texts_.share(declaration_->getPrivateKennnummer(feld));
        }
    }
    return record;
}

}  // namespace kalvo::zub2
