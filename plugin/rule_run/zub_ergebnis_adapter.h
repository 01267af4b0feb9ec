#pragma once

#include <string>

#include "comp/kalvozub2/model/meta_lookup.h"
#include "comp/kalvozub2/model/zub_erkl_daten.h"
#include "plugin/result/result_collection.h"
#include "runtime/core/api/ergebnis.h"

namespace kalvo::zub2 {

using durvanrules_39_0::FehlerArt;
using durvanrules_39_0::IdentifierSet;

/// Turns the findings of one rule run into records of the request's results, and counts them. In a test case it drops
/// the error that an identification number is one for tests. Block and results must outlive it, and the block's ticket
/// must not change meanwhile.
class ZubErgebnisAdapter final : public durvanrules_39_0::IErgebnis {
public:
    ZubErgebnisAdapter(const iface::IVorgangParameter& parameters, const ZUBDaten& block,
                       const IMetaDatenartVZApp& meta, ZubResultCollection& results);

    void addHinweis(const std::string& regelName, const std::string& id, const IIdentifier& feld,
                    const std::string& text, FehlerArt /*art*/, const IdentifierSet& /*referenzierteFelder*/,
                    const IdentifierSet& /*weitereFelder*/, const IdentifierSet& /*unaufgeloesteFelder*/) override {
        addHinweis(regelName, id, feld, text);
    }

    void addFehler(const std::string& regelName, const std::string& id, const IIdentifier& feld,
                   const std::string& text, FehlerArt art, const IdentifierSet& /*referenzierteFelder*/,
                   const IdentifierSet& /*weitereFelder*/, const IdentifierSet& /*unaufgeloesteFelder*/) override {
        addFehler(regelName, id, feld, text, art);
    }

    /// The same with only the arguments that matter here.
    void addHinweis(const std::string& regelName, const std::string& id, const IIdentifier& feld,
                    const std::string& text);
    void addFehler(const std::string& regelName, const std::string& id, const IIdentifier& feld,
                   const std::string& text, FehlerArt art);

    /// Counts errors only.
    int getAnzahl(FehlerArt art) const override;
    int getAnzahlHinweise() const { return hints_; }

private:
    ZubResultRecord makeRecord(const std::string& regelName, const std::string& id, const IIdentifier& feld,
                               const std::string& text);

    bool hasUniqueNames_;
    bool isTestCase_;
    const ZUBDaten& block_;
    const ZUBErklDaten* declaration_;  ///< The block, if it is one.
    ZubResultCollection& results_;
    SharedTextPool texts_;
    int hints_ = 0;
    int omissionErrors_ = 0;
    int valueErrors_ = 0;
};

}  // namespace kalvo::zub2
