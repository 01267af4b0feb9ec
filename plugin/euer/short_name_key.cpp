/*
 * Reduces a name to a short key in two stages: company words and separators go first, then the
 * remaining letters are picked by kind. "Schuhhaus Müller GmbH" becomes "YUHHAUSMÜLLER", whose
 * consonants begin with "YHHS", the key of length 4.
 */
#include "plugin/euer/short_name_key.h"

#include <algorithm>
#include <iterator>

#include "util/text/characters.h"
#include "util/text/edit.h"

namespace kalvo::euer {
namespace {

// The order matters: each word is removed, also inside other words, from what those before it have left.
// clang-format off
constexpr std::string_view companyWords[] = {
    "& PARTNER", "& SÖHNE", "AG", "AKTIENGESELLSCHAFT", "ARBEITSGEMEINSCHAFT", "ARCHITEKTENGEMEINSCHAFT", "ARGE",
    "AUTOHAUS", "BAVARIA", "BAYERISCHE", "BGB-GESELLSCHAFT", "DRES.", "DR.", "ERBENGEMEINSCHAFT", "FIRMA", "FONDS",
    "FOND", "GBR", "GDBR", "GEBR.", "GEBRÜDER", "GEMEINDE", "GEMEINSCHAFT", "GMBH & CO KG", "GMBH",
    "HAUSGEMEINSCHAFT", "HAUSVERWALTUNG", "IMMOBILIENFOND", "IMMOBILIENGESELLSCHAFT", "KANZLEI", "KG", "KLINIKUM",
    "LABORGEMEINSCHAFT", "MARKT", "MIETPOOLGESELLSCHAFT", "MODERNISIERUNG", "NORDBAYERISCHE", "NORDDEUTSCHE",
    "OBJEKTGESELLSCHAFT", "RADIO", "SANIERUNGSOBJEKT", "SANIERUNG", "SOZIETÄT", "STADT", "STEUERBERATER",
    "STEUERBERATUNGSGESELLSCHAFT", "STUDIO", "SÜDBAYERISCHE", "SÜDDEUTSCHE", "SÜDMILCH", "TERRAPLAN", "TERRA",
    "THESAURUS", "UNIVERSAL", "UNIVERSA", "UNI", "VEREIN DER", "VEREIN FÜR", "VERLAG", "VERMIETUNGSPOOL",
    "VERMÖGENSVERWALTUNG", "VERWALTUNGSGESELLSCHAFT", "WOHNBAU", "WOHNUNGSEIGENTÜMERGEMEINSCHAFT",
    "WOHNUNGSEIGENTÜMER-GEMEINSCHAFT", "ZWECKBAU", "ZWECKVERBAND",
};
// clang-format on

bool isVowel(char byte) {
    // Tests single bytes, so the bytes of an umlaut are neither vowel nor consonant.
    return std::string_view("AEIOU").find(byte) != std::string_view::npos;
}

bool isConsonant(char byte) {
    return byte >= 'A' && byte <= 'Z' && !isVowel(byte);
}

}  // namespace

std::string ShortNameKey(std::string_view name, std::size_t length) {
    std::string text = util::toUpper(name);
    for (const std::string_view word : companyWords) {
        // The space keeps the text on both sides from joining into another listed word. Longer
        // entries must precede those they contain: with "GMBH" before "GMBH & CO KG", the C of
        // "CO" would get into the key.
        text = util::replaceAll(text, word, " ");
    }
    // Separators go first, so "SCH" is also found across a word boundary: "HANS CHRIST" becomes
    // "HANYRIST".
    text = util::replaceAll(util::removeCharacters(text, " -."), "SCH", "Y");

    std::string key;
    std::copy_if(text.begin(), text.end(), std::back_inserter(key), isConsonant);
    std::copy_if(text.rbegin(), text.rend(), std::back_inserter(key), isVowel);
    // Cuts or pads: "Bau" gives B, then U and A from the end, then one X, so "BUAX".
    key.resize(length, 'X');
    return key;
}

}  // namespace kalvo::euer
