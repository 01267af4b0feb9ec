#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace durvanrules_39_0 {

/// The display options: how a caller writes values, where that differs from the declaration's own form. Empty, it
/// stands for the declaration's own form. The options are checked when a `DarstellungsInformationIntern` is made.
class DarstellungsInformation {
public:
    /// One character or none, not a blank. This key and the next two are given all three or not at all.
    static constexpr std::string_view datumTrenner = "DatumTrenner";
    /// The one character between the two dates of a range.
    static constexpr std::string_view datumBereichTrenner = "DatumBereichTrenner";
    /// The letters T (day), M (month) and J (year) in any order.
    static constexpr std::string_view datumReihenfolge = "DatumReihenfolge";
    /// "j" or "n": day and month may lack their leading zero.
    static constexpr std::string_view datumNullenOptional = "DatumNullenOptional";
    static constexpr std::string_view wertWahr = "WertWahr";
    static constexpr std::string_view wertFalsch = "WertFalsch";
    /// "j": tax numbers are written as their state writes them.
    static constexpr std::string_view konvertiereSteuernummer = "KonvertiereSteuernummer";
    /// "j": enumeration values are written as their display texts.
    static constexpr std::string_view konvertiereEnumerationen = "KonvertiereEnumerationen";
    /// "." or ",".
    static constexpr std::string_view dezimalTrenner = "DezimalTrenner";

    /// What an absent key reads as. An option set to this text counts as not given.
    static constexpr std::string_view absent = "null";

    /// The last value set for a key wins. Throws std::runtime_error for an empty key.
    void setWert(std::string_view key, std::string_view value) { setWert(key, "", value); }
    void setWert(std::string_view key, std::string_view qualifier, std::string_view value);

    /// The value set without a qualifier, or `absent`.
    std::string_view getWert(std::string_view key) const;

    bool isLeer() const { return werte_.empty(); }

    /// All options, by key and qualifier.
    using Werte = std::map<std::pair<std::string, std::string>, std::string>;
    const Werte& getWerte() const { return werte_; }

private:
    Werte werte_;
};

inline std::string_view getWert(const DarstellungsInformation& darstellung, std::string_view key) {
    return darstellung.getWert(key);
}

}  // namespace durvanrules_39_0
