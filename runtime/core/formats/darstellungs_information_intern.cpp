/*
 * Evaluates the display options once, in the constructor, so that the getters only hand out
 * results. Invalid date options are refused while the date member is built and an invalid decimal
 * separator in the constructor's body, so no object exists with either.
 */
#include "runtime/core/formats/darstellungs_information_intern.h"

#include "runtime/core/api/exceptions.h"

namespace durvanrules_39_0 {

// The two conversion switches are on only for "j"; other text turns them off without an exception.
DarstellungsInformationIntern::DarstellungsInformationIntern(char standardDezimalTrenner,
                                                             const DarstellungsInformation& darstellung, int vz)
    : leer_(darstellung.isLeer()),
      datum_(darstellung, vz),
      wertWahr_(darstellung.getWert(DarstellungsInformation::wertWahr)),
      wertFalsch_(darstellung.getWert(DarstellungsInformation::wertFalsch)),
      konvertiereSteuernummer_(darstellung.getWert(DarstellungsInformation::konvertiereSteuernummer) == "j"),
      konvertiereEnumerationen_(darstellung.getWert(DarstellungsInformation::konvertiereEnumerationen) == "j"),
      standardDezimalTrenner_(standardDezimalTrenner),
      dezimalTrenner_(standardDezimalTrenner) {
    // A separator that equals the default still counts as given. Without the option, the default
    // set above stays and the flag remains false.
    const std::string_view trenner = darstellung.getWert(DarstellungsInformation::dezimalTrenner);
    if (trenner == "." || trenner == ",") {
        dezimalTrenner_ = trenner.front();
        dezimalTrennerAngegeben_ = true;
    } else if (trenner != DarstellungsInformation::absent) {
        throw UngueltigeDarstellungsInformationException("Ungueltiger Dezimaltrenner '" + std::string(trenner) +
                                                         "' in Darstellungsinformation.");
    }
}

// A missing option is stored as the absent marker itself, so each call can bring its own fallback.
std::string_view DarstellungsInformationIntern::getWertWahr(std::string_view standard) const {
    return wertWahr_ == DarstellungsInformation::absent ? standard : wertWahr_;
}

std::string_view DarstellungsInformationIntern::getWertFalsch(std::string_view standard) const {
    return wertFalsch_ == DarstellungsInformation::absent ? standard : wertFalsch_;
}

}  // namespace durvanrules_39_0
