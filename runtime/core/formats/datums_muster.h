#pragma once

#include <string>
#include <string_view>

// A date pattern consists of the tokens "dd", "d", "MM", "M", "yyyy", "HH", "mm" and "ss"; "d" and "M" stand for one
// or two digits. Every other character is a separator, and so is "'T'", which stands for the letter T.

namespace durvanrules_39_0 {

class Pattern;

/// A part of a date: its pattern letter, and how it is written when it is not known.
struct DatumsBestandteil {
    char buchstabe;
    std::string_view nullText;

    bool kommtVorIn(std::string_view muster) const { return muster.find(buchstabe) != std::string_view::npos; }
    bool operator==(const DatumsBestandteil&) const = default;
};

inline constexpr DatumsBestandteil jahrTeil{'y', "0000"};
inline constexpr DatumsBestandteil monatTeil{'M', "00"};
inline constexpr DatumsBestandteil tagTeil{'d', "00"};
inline constexpr DatumsBestandteil stundeTeil{'H', "00"};

/// One token or separator of a pattern.
struct MusterElement {
    std::string_view token;      ///< As the pattern writes it.
    std::string_view regex{};    ///< Empty for a separator.
    char hoechsteErsteZiffer{};  ///< Of the part written at its full width.

    bool istTrenner() const { return regex.empty(); }
    /// The letter of the part, or the separator as a value writes it.
    char zeichen() const { return token[token.size() / 2]; }
};

/// Takes the first element off a pattern, which must not be empty.
MusterElement naechstesElement(std::string_view& muster);

/// The separators in their order.
std::string getTrennzeichen(std::string_view muster);

/// The first character that is no letter of day, month or year; empty if there is none. A view into `muster`.
std::string_view getErstesTrennzeichen(std::string_view muster);

/// The letters of the parts in their order.
std::string getTeilBuchstaben(std::string_view muster);

/// A regular expression with one group for each element; a separator's group takes any character.
const Pattern& erzeugeRegex(std::string_view muster);

bool istTagMonatOhneJahr(std::string_view muster);

}  // namespace durvanrules_39_0
