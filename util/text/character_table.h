#pragma once

#include <cstdint>

namespace kalvo::util {

/// Stands for "no character": the end of a text, bytes that do not decode, a code that the table does not hold.
inline constexpr char16_t noCharacter = 0xFFFF;

/// Main classes and subclasses of characters, after Unicode's general categories.
enum class CharacterClass : std::uint8_t {
    Other = 0,
    Control = 1,
    Number = 2,
    DecimalDigit = 3,
    Punctuation = 4,
    Letter = 5,
    UpperCase = 6,
    LowerCase = 7,
    Symbol = 8,
    Modifier = 9,
    Mathematical = 10,
    InitialQuote = 11,
    FinalQuote = 12,
    Currency = 13,
    Separator = 14,
    Space = 15,
    Opening = 16,
    Closing = 17,
    Dash = 18,
    Connector = 19,
    None = 20,
};

/// What the library knows of one character. The default values are the placeholder for an unknown one.
struct CharacterInfo {
    char16_t code = noCharacter;
    CharacterClass characterClass = CharacterClass::None;
    CharacterClass subClass = CharacterClass::None;
    std::uint8_t isoByte = 0;  ///< The code in ISO-8859-15; 0 when it has none.
    bool allowed = false;      ///< Whether a declaration may hold it.
    char16_t casePartner = 0;  ///< The same letter in the other case; 0 when there is none.
};

/// The record of `code`, or a placeholder when the table of Latin characters does not hold it.
const CharacterInfo& getCharacterInfo(char16_t code);

}  // namespace kalvo::util
