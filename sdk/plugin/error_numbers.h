#pragma once

/// The errors that the plug-in reports by number, with the text that the host's `IFehlerTextProvider` gives.
namespace kalvo::plugin2::iface::errors {

inline constexpr int copyrightMissing = 6;
/// With ordNrArt "S", the tax number does not begin with the receiving tax office.
inline constexpr int recipientDiffersFromTaxNumber = 10010;
/// ArtRueckuebermittlung must be "INTERNET" when bescheid is "ja", and empty otherwise.
inline constexpr int returnKindInvalid = 10150;
inline constexpr int bescheidMissing = 10151;
/// bescheid is neither "ja" nor "nein".
inline constexpr int bescheidInvalid = 10152;
/// An unsigned transmission asks for a notice without SchluesselRueckuebermittlung.
inline constexpr int returnKeyMissing = 10153;
/// SchluesselRueckuebermittlung is given although bescheid is "nein".
inline constexpr int returnKeyUnwanted = 10155;
/// AdresseRueckuebermittlung is given although bescheid is "nein".
inline constexpr int returnAddressUnwanted = 10158;
/// More than 50 characters.
inline constexpr int copyrightTooLong = 10411;
/// More than 10 characters.
inline constexpr int returnKindTooLong = 10412;
/// More than 2997 characters.
inline constexpr int returnKeyTooLong = 10413;
/// More than 290 characters.
inline constexpr int returnAddressTooLong = 10414;
/// Jahressteuererklaerung has no version.
inline constexpr int versionMissing = 10421;
/// Empfaenger is empty, or is a state (id "L") and not a tax office.
inline constexpr int recipientMissing = 10422;
/// The version of Jahressteuererklaerung is not 2.
inline constexpr int versionInvalid = 10432;
/// Field 6000021 is filled although the transmission is not authenticated.
inline constexpr int authenticationFieldUnwanted = 10441;
/// Field 6000021 is empty although the transmission is authenticated.
inline constexpr int authenticationFieldMissing = 10442;

}  // namespace kalvo::plugin2::iface::errors
