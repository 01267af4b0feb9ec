/*
 * Maps the error numbers of the plug-in to German sentences for the user, through one switch
 * without any state. It checks nothing itself: limits and permitted values appear here only as
 * wording, so a text has to be changed along with the rule it describes.
 */
#include "host/services/error_texts.h"

#include "sdk/plugin/error_numbers.h"

namespace kalvo::host {

std::string ErrorTexts::getFehlerText(int number) const {
    using namespace plugin2::iface::errors;
    // The labels are the plug-in's named constants, and two of them with the same value would not
    // compile, so each number has exactly one text.
    switch (number) {
        case copyrightMissing:
            return "Das Element <Copyright> im Vorsatz fehlt oder ist leer.";
        case recipientDiffersFromTaxNumber:
            return "Das Finanzamt im Element <Empfaenger> stimmt nicht mit den ersten vier Stellen der Steuernummer überein.";
        case returnKindInvalid:
            // Quotation marks inside the text are escaped, and element names stand in angle
            // brackets as plain characters; a caller that puts the text into XML or HTML has to
            // escape it.
            return "Das Element <ArtRueckuebermittlung> muss \"INTERNET\" enthalten, wenn ein Bescheid gewünscht ist, und sonst leer sein.";
        case bescheidMissing:
            return "Das Attribut bescheid des Elements <Rueckuebermittlung> fehlt oder ist leer.";
        case bescheidInvalid:
            return "Das Attribut bescheid des Elements <Rueckuebermittlung> muss \"ja\" oder \"nein\" lauten.";
        case returnKeyMissing:
            return "Wird bei einer nicht authentifizierten Übermittlung ein Bescheid gewünscht, muss das Element <SchluesselRueckuebermittlung> angegeben werden.";
        case returnKeyUnwanted:
            return "Das Element <SchluesselRueckuebermittlung> muss leer sein, wenn kein Bescheid gewünscht ist.";
        case returnAddressUnwanted:
            return "Das Element <AdresseRueckuebermittlung> muss leer sein, wenn kein Bescheid gewünscht ist.";
        case copyrightTooLong:
            return "Das Element <Copyright> darf höchstens 50 Zeichen lang sein.";
        case returnKindTooLong:
            return "Das Element <ArtRueckuebermittlung> darf höchstens 10 Zeichen lang sein.";
        case returnKeyTooLong:
            return "Das Element <SchluesselRueckuebermittlung> darf höchstens 2997 Zeichen lang sein.";
        case returnAddressTooLong:
            return "Das Element <AdresseRueckuebermittlung> darf höchstens 290 Zeichen lang sein.";
        case versionMissing:
            return "Das Attribut version des Elements <Jahressteuererklaerung> fehlt oder ist leer.";
        case recipientMissing:
            return "Im Element <Empfaenger> muss ein Finanzamt angegeben werden (id \"F\" und die vierstellige Finanzamtsnummer).";
        case versionInvalid:
            return "Das Attribut version des Elements <Jahressteuererklaerung> muss den Wert 2 haben.";
        // This text and the next describe opposite cases of the same field: given without
        // authentication, and left out with it.
        case authenticationFieldUnwanted:
            return "Das Feld 6000021 darf nur bei einer authentifizierten Übermittlung angegeben werden.";
        case authenticationFieldMissing:
            return "Bei einer authentifizierten Übermittlung muss das Feld 6000021 angegeben werden.";
        // A number without a text of its own still gives a usable message, so 42 would read
        // "Fehler 42" and the result is never empty.
        default:
            return "Fehler " + std::to_string(number);
    }
}

}  // namespace kalvo::host
