/*
 * Looks up predefined field types in a constant table that ties each name to an error key, a
 * verifier and a flag for definition data. The table holds function pointers instead of verifiers,
 * so finding an entry constructs nothing; the verifier comes into being when its pointer is first
 * called. The factory has no state of its own, as the table and the verifiers are shared by all
 * callers.
 */
#include "runtime/fieldtypes/feldtyp_factory.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/fieldtypes/type_names.h"
#include "runtime/fieldtypes/verifiers/bank_numbers.h"
#include "runtime/fieldtypes/verifiers/e_mail.h"
#include "runtime/fieldtypes/verifiers/identification_numbers.h"
#include "runtime/fieldtypes/verifiers/short_dates.h"
#include "runtime/fieldtypes/verifiers/tax_numbers.h"
#include "runtime/fieldtypes/verifiers/unit_value_numbers.h"
#include "runtime/fieldtypes/verifiers/vat_numbers.h"

namespace durvanrules_39_0 {
namespace {

using Keys = IFeldtypVordefiniertFehlerIds;

// Each verifier class gets its own instantiation and so its own static object: repeated calls
// answer the same reference, and concurrent first calls construct it just once.
template <typename Verifier>
const IFeldtypVordefiniert& the() {
    static const Verifier verifier{};
    return verifier;
}

// Names the fourth column of the table. Rows that leave it out, such as uStIdNr, get false from
// the member initializer.
constexpr bool needsDefdaten = true;

// Names must stay unique, since the search stops at the first match and would never reach a second
// row.
constexpr VordefiniertTypeInfo types[] = {
    {feldtyp::idNr, Keys::ungueltigeIDNummer, the<IdNrVerifier>},
    {feldtyp::steuernummer, Keys::ungueltigeSteuernummer, the<SteuernummerVerifier>, needsDefdaten},
    {feldtyp::bundesfinanzamtsnummer, Keys::ungueltigeBundesfinanzamtsnummer, the<BundesfinanzamtsnummerVerifier>,
     needsDefdaten},
    {feldtyp::laenderkuerzel, Keys::ungueltigesLaenderkuerzel, the<LaenderkuerzelVerifier>, needsDefdaten},
    {feldtyp::bundessteuernummer, Keys::ungueltigeBundessteuernummer, the<BundessteuernummerVerifier>, needsDefdaten},
    {feldtyp::einheitswertAktenzeichen, Keys::ungueltigesEinheitswertAktenzeichen, the<EWAzVerifier>, needsDefdaten},
    {feldtyp::uStIdNr, Keys::ungueltigeUStIDNr, the<UStIdNrVerifier>},
    {feldtyp::deutscheUStIdNr, Keys::ungueltigeDeutscheUStIDNr, the<DeutscheUStIdNrVerifier>},
    {feldtyp::eMail, Keys::ungueltigeEmail, the<EMailVerifier>},
    {feldtyp::iban, Keys::ungueltigeIBAN, the<IBANVerifier>},
    {feldtyp::bic, Keys::ungueltigeBIC, the<BICVerifier>},
    {feldtyp::datumMMJJ, Keys::ungueltigesDatumMMJJ, the<DatumMMJJVerifier>},
    {feldtyp::datumTTMMJJ, Keys::ungueltigesDatumTTMMJJ, the<DatumTTMMJJVerifier>},
    {feldtyp::verfahrenskennung, Keys::ungueltigeVerfahrenskennung, the<VerfahrenskennungVerifier>},
    {feldtyp::registrierungsnummer, Keys::ungueltigeRegistrierungsnummer, the<RegistrierungsnummerVerifier>},
    {feldtyp::famkaSchluessel, Keys::ungueltigerFAMKASchluessel, the<FAMKASchluesselVerifier>},
    {feldtyp::famkaSchluesselNumerisch, Keys::ungueltigerFAMKASchluesselNurNumerischerTeil,
     the<FAMKASchluesselNumerischVerifier>},
};

}  // namespace

const FeldtypVordefiniertFactory& FeldtypVordefiniertFactory::instance() {
    static const FeldtypVordefiniertFactory factory{};
    return factory;
}

const VordefiniertTypeInfo& FeldtypVordefiniertFactory::getTypeInfo(std::string_view typeName) const {
    // On a miss the result is the end pointer, which must not be dereferenced.
    const auto* type = std::ranges::find(types, typeName, &VordefiniertTypeInfo::name);
    if (type == std::end(types)) {
        throw std::runtime_error("Ungueltiger Vordefinierter Typ");
    }
    // The reference points into the constant table, so it stays valid after the call.
    return *type;
}

}  // namespace durvanrules_39_0
