/*
 * String constants that give code one shared spelling for each predefined field type. Each is a
 * view of a literal, so it stays valid for the whole run, and `inline` lets every file that
 * includes the header share one object.
 */
#pragma once

#include <string_view>

/// The names of the predefined field types, which are also the "Feldtyp" of their fields.
namespace durvanrules_39_0::feldtyp {

inline constexpr std::string_view idNr = "IDNr";
inline constexpr std::string_view steuernummer = "Steuernummer";
inline constexpr std::string_view bundesfinanzamtsnummer = "Bundesfinanzamtsnummer";
inline constexpr std::string_view laenderkuerzel = "Laenderkuerzel";
inline constexpr std::string_view uStIdNr = "UStIdNr";
inline constexpr std::string_view bundessteuernummer = "Bundessteuernummer";
inline constexpr std::string_view eMail = "EMail";
inline constexpr std::string_view iban = "IBAN";
inline constexpr std::string_view bic = "BIC";
// The text differs from the constant's name in case and underscore, so compare with the constant,
// not with a retyped name.
inline constexpr std::string_view datumMMJJ = "DATUM_MMJJ";
inline constexpr std::string_view datumTTMMJJ = "DATUM_TTMMJJ";
inline constexpr std::string_view deutscheUStIdNr = "deutscheUStIdNr";
inline constexpr std::string_view einheitswertAktenzeichen = "EinheitswertAktenzeichen";
inline constexpr std::string_view verfahrenskennung = "Verfahrenskennung";
inline constexpr std::string_view registrierungsnummer = "Registrierungsnummer";
inline constexpr std::string_view famkaSchluessel = "FAMKASchluessel";
// The value is longer than the constant's name suggests: it ends in "NurNumerischerTeil".
inline constexpr std::string_view famkaSchluesselNumerisch = "FAMKASchluesselNurNumerischerTeil";

}  // namespace durvanrules_39_0::feldtyp
