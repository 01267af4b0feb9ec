/*
 * Extends a data block with the header of a declaration. Header values that the rules may test
 * pass through getVorsatzWert and setVorsatzWert into the base class's fields; the others sit in
 * plain string members. Since the field-backed accessors end in the virtual getWert and addWert, a
 * subclass that overrides those two changes the behaviour of the whole group. Two tables keyed by
 * identifier stand beside the fields: one for private Kennnummern, which refuses a second entry,
 * and one for unreadable sub-areas, which accepts repeats.
 */
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "comp/kalvozub2/model/zub_daten.h"

namespace kalvo::zub2 {

/// A field was given a second private Kennnummer.
class PrivateKennnummerFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The data block of an annual tax declaration, with its header, the Vorsatz.
class ZUBErklDaten : public ZUBDaten {
public:
    /// Fields whose sub-area could not be read, each with the text that was given for it.
    using NotParsableUntersachbereiche = std::multimap<ZUBIdentifier, std::string>;

    /// The short form, such as AbsName/1.1.
    std::string getPfadText(const IIdentifier* field) const override;
    // Writes a heading and leaves the rest to the base class; the members that are no fields are
    // not logged here.
    void logContent() const override;

    /// These values of the Vorsatz are fields below /Vorsatzdat/Vorsatzdaten, so the rules see them.
    std::string getUnterfallart() const { return getVorsatzWert("unterfallart"); }
    // Ends in addWert, so on a BlockWrapper this setter, like the other field-backed ones, throws
    // `std::runtime_error` and leaves the wrapped block unchanged.
    void setUnterfallart(std::string text) { setVorsatzWert("unterfallart", std::move(text)); }
    // The name becomes the last segment of the path, and paths are compared as text, so its exact
    // spelling counts: ordNrArt begins in lower case, StNr does not.
    std::string getOrdNrArt() const { return getVorsatzWert("ordNrArt"); }
    void setOrdNrArt(std::string text) { setVorsatzWert("ordNrArt", std::move(text)); }
    std::string getVorgang() const { return getVorsatzWert("vorgang"); }
    void setVorgang(std::string text) { setVorsatzWert("vorgang", std::move(text)); }
    std::string getStNr() const { return getVorsatzWert("StNr"); }
    void setStNr(std::string text) { setVorsatzWert("StNr", std::move(text)); }
    std::string getID() const { return getVorsatzWert("ID"); }
    void setID(std::string text) { setVorsatzWert("ID", std::move(text)); }
    std::string getIDEhefrau() const { return getVorsatzWert("IDEhefrau"); }
    void setIDEhefrau(std::string text) { setVorsatzWert("IDEhefrau", std::move(text)); }
    std::string getZeitraum() const { return getVorsatzWert("Zeitraum"); }
    void setZeitraum(std::string text) { setVorsatzWert("Zeitraum", std::move(text)); }
    std::string getErstelldatum() const { return getVorsatzWert("Erstelldatum"); }
    void setErstelldatum(std::string text) { setVorsatzWert("Erstelldatum", std::move(text)); }
    std::string getErstellzeit() const { return getVorsatzWert("Erstellzeit"); }
    void setErstellzeit(std::string text) { setVorsatzWert("Erstellzeit", std::move(text)); }
    std::string getAbsName() const { return getVorsatzWert("AbsName"); }
    void setAbsName(std::string text) { setVorsatzWert("AbsName", std::move(text)); }
    std::string getAbsStr() const { return getVorsatzWert("AbsStr"); }
    void setAbsStr(std::string text) { setVorsatzWert("AbsStr", std::move(text)); }
    std::string getAbsPlz() const { return getVorsatzWert("AbsPlz"); }
    void setAbsPlz(std::string text) { setVorsatzWert("AbsPlz", std::move(text)); }
    std::string getAbsOrt() const { return getVorsatzWert("AbsOrt"); }
    void setAbsOrt(std::string text) { setVorsatzWert("AbsOrt", std::move(text)); }

    /// These are no fields.
    const std::string& getCopyright() const { return copyright_; }
    // Replaces the earlier text. On a wrapper it changes the wrapper's own copy, not the wrapped
    // block.
    void setCopyright(std::string text) { copyright_ = std::move(text); }
    const std::string& getBescheid() const { return bescheid_; }
    void setBescheid(std::string text) { bescheid_ = std::move(text); }
    const std::string& getArtRueckuebermittlung() const { return artRueckuebermittlung_; }
    void setArtRueckuebermittlung(std::string text) { artRueckuebermittlung_ = std::move(text); }
    const std::string& getSchluesselRueckuebermittlung() const { return schluesselRueckuebermittlung_; }
    void setSchluesselRueckuebermittlung(std::string text) { schluesselRueckuebermittlung_ = std::move(text); }
    const std::string& getAdresseRueckuebermittlung() const { return adresseRueckuebermittlung_; }
    void setAdresseRueckuebermittlung(std::string text) { adresseRueckuebermittlung_ = std::move(text); }
    const std::string& getTeleNummer() const { return teleNummer_; }
    void setTeleNummer(std::string text) { teleNummer_ = std::move(text); }
    const std::string& getErklaerungVersion() const { return erklaerungVersion_; }
    void setErklaerungVersion(std::string text) { erklaerungVersion_ = std::move(text); }

    /// The sender's own reference for a field, returned with the field's findings; empty when it has none.
    virtual const std::string& getPrivateKennnummer(const ZUBIdentifier& field) const;

    /// Throws `PrivateKennnummerFehler` when the field has one already.
    void setPrivateKennnummer(const ZUBIdentifier& field, std::string kennnummer);

    // Not virtual, unlike getPrivateKennnummer, so a wrapper answers with the table as it stood
    // when the wrapper was made. Entries come sorted by name, then sub-area, then indexes.
    const NotParsableUntersachbereiche& getNotParsableUntersachbereiche() const { return notParsable_; }
    void addNotParsableUntersachbereich(ZUBIdentifier field, std::string usbText);

private:
    // Reader and writer build their identifier in the same way, path and indexes alike; if one of
    // them changed alone, stored values would no longer be found.
    std::string getVorsatzWert(std::string_view name) const;
    void setVorsatzWert(std::string_view name, std::string text);

    std::string copyright_;
    std::string bescheid_;
    std::string artRueckuebermittlung_;
    std::string schluesselRueckuebermittlung_;
    std::string adresseRueckuebermittlung_;
    std::string teleNummer_;
    std::string erklaerungVersion_;
    // Keyed by the whole identifier, not by the path alone. The getter returns references to the
    // strings held here.
    FieldMap privateKennnummern_;
    // A multimap, so that several unreadable texts for one identifier are all kept, in the order
    // they were added.
    NotParsableUntersachbereiche notParsable_;
};

}  // namespace kalvo::zub2
