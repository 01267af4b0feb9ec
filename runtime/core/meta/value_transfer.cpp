/*
 * Carries a value from a source field to a target field. transformiereWert unpacks positional
 * parameters, lets the transformation registered for the source's field type do the work, and has
 * pruefeZielwert check the result before it is returned.
 */
#include "runtime/core/meta/value_transfer.h"

#include <stdexcept>

#include "runtime/core/meta/value_check.h"
#include "runtime/fieldtypes/takeover/parameters.h"
#include "runtime/fieldtypes/transform/wert_transformation.h"

namespace durvanrules_39_0 {
namespace {

constexpr std::string_view wrongParameters =
    "Der zweite Parameter muss drei Referencen in der Reihenfolge [String, IMetaFeld, KonvertierungsInformation] beinhalten.";

// A result from a tax-number field is tested only for not being empty; other results must also be
// accepted by the target. An empty result fails in both cases.
void pruefeZielwert(const std::string& value, const IMetaFeld& quellFeld, const IMetaFeld& zielFeld) {
    // What comes from a tax-number field cannot be checked without the host's definition data.
    const bool valid = istSteuernummerTyp(quellFeld.get(IMetaFeld::KEY_Feldtyp)) || zielFeld.accepts(value, nullptr);
    require(valid && !value.empty(),
            "Der Wert '" + value + "' ist fuer das Zielfeld '" + zielFeld.getRecord().path + "' nicht gueltig.");
}

}  // namespace

std::string transformiereWert(const IMetaFeld& quellFeld, const MetaParams& params) {
    // Must come first: the lines below index up to params[4] and dereference the target field.
    // Further parameters are ignored.
    require(params.size() >= 5 && !isNull<const IMetaFeld>(params[1]), wrongParameters);
    const auto& value = parameterAs<std::string>(params[0], wrongParameters);
    const IMetaFeld& zielFeld = *parameterAs<const IMetaFeld*>(params[1], wrongParameters);
    const auto& art = parameterAs<std::string>(params[2], wrongParameters);
    const auto& konstanterWert = parameterAs<std::string>(params[3], wrongParameters);
    const bool nullWennNegativ = parameterAs<bool>(params[4], wrongParameters);

    std::string result;
    // Covers the parsing of the conversion kind as well as the transformation, so either failure
    // ends in the same message, which names both fields and drops the original text.
    try {
        const KonvertierungsInformation information(stringToKonvertierungsart(art), konstanterWert, nullWennNegativ);
        result = getWertTransformation(quellFeld.get(IMetaFeld::KEY_Feldtyp))
                     .transformiere(value, information, quellFeld, zielFeld);
    } catch (const std::exception&) {
        throw std::runtime_error("Der Wert '" + value + "' kann nicht vom Quellfeld '" + quellFeld.getRecord().path +
                                 "' ins Zielfeld '" + zielFeld.getRecord().path + "' transformiert werden.");
    }
    // Stays outside the try block, so that its more precise message is not replaced by the general
    // one.
    pruefeZielwert(result, quellFeld, zielFeld);
    return result;
}

}  // namespace durvanrules_39_0
