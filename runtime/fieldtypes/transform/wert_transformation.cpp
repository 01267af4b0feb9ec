/*
 * Turns the value of a source field into one for a target field, with a transformation object for
 * each kind of source field. `getWertTransformation` finds the object in a table by the source's
 * field type. Its `transformiere` answers a constant at once, refuses a conversion outside the
 * object's own set, and leaves the rest to the virtual `transform`. The transforms defined here
 * hand the value on unchanged where they have no rule for it. The objects hold nothing but their
 * set of conversions, so one can serve any number of fields.
 */
#include "runtime/fieldtypes/transform/wert_transformation.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/core/text/utf8.h"
#include "runtime/fieldtypes/transform/datum_transformation.h"
#include "runtime/fieldtypes/transform/zahl_transformation.h"
#include "runtime/fieldtypes/type_names.h"

namespace durvanrules_39_0 {
namespace {

using Art = Konvertierungsart;

class WertTransformationString final : public WertTransformation {
public:
    WertTransformationString() : WertTransformation({Art::NONE, Art::KONSTANTE_ZUORDNUNG, Art::TRUNCATE}) {}

private:
    std::string transform(const std::string& value, const KonvertierungsInformation& information, const IMetaFeld&,
                          const IMetaFeld& zielFeld) const override {
        // Without `TRUNCATE` a value that is too long for the target keeps its length.
        return information.getKonvertierungsart() == Art::TRUNCATE ? kuerzeAufMaxLaenge(value, zielFeld) : value;
    }
};

class WertTransformationJa final : public WertTransformation {
public:
    WertTransformationJa() : WertTransformation({Art::NONE, Art::KONSTANTE_ZUORDNUNG}) {}

private:
    std::string transform(const std::string& value, const KonvertierungsInformation&, const IMetaFeld& quellFeld,
                          const IMetaFeld& zielFeld) const override {
        const std::string& zielTyp = zielFeld.get(IMetaFeld::KEY_Feldtyp);
        // Source and target may write yes differently: if the source has X and the target 1, an X
        // becomes 1. Any value other than the source's yes goes on as it is.
        if ((zielTyp == "Ja" || zielTyp == "JaNein") && value == quellFeld.get(IMetaFeld::KEY_WertWahr)) {
            return zielFeld.get(IMetaFeld::KEY_WertWahr);
        }
        return value;
    }
};

class WertTransformationJaNein final : public WertTransformation {
public:
    WertTransformationJaNein() : WertTransformation({Art::NONE, Art::KONSTANTE_ZUORDNUNG}) {}

private:
    std::string transform(const std::string& value, const KonvertierungsInformation&, const IMetaFeld& quellFeld,
                          const IMetaFeld& zielFeld) const override {
        // Each answer is looked up in the source and written as the target has it. With 1 and 2 in
        // the source and J and N in the target, a 2 fails the first round and becomes N in the
        // second.
        for (const MetaKey<std::string> answer : {IMetaFeld::KEY_WertWahr, IMetaFeld::KEY_WertFalsch}) {
            if (zielFeld.get(IMetaFeld::KEY_Feldtyp) == "JaNein" && value == quellFeld.get(answer)) {
                return zielFeld.get(answer);
            }
        }
        return value;
    }
};

class WertTransformationEnumeration final : public WertTransformation {
public:
    WertTransformationEnumeration() : WertTransformation({Art::NONE, Art::KONSTANTE_ZUORDNUNG, Art::WERTE_ZUORDNUNG}) {}

private:
    std::string transform(const std::string& value, const KonvertierungsInformation& information,
                          const IMetaFeld& quellFeld, const IMetaFeld& zielFeld) const override {
        const std::string& zielTyp = zielFeld.get(IMetaFeld::KEY_Feldtyp);
        // A value mapping takes effect only for these two target types; for others it is accepted,
        // but the value stays.
        if (information.getKonvertierungsart() != Art::WERTE_ZUORDNUNG ||
            (zielTyp != "String" && zielTyp != "Enumeration")) {
            return value;
        }
        // The mapping depends on the target field, so the source field is asked for it by the
        // target's name. If the answer holds another type, the cast throws boost::bad_any_cast.
        const auto zuordnung = boost::any_cast<IMetaFeld::TextMap>(
            quellFeld.getWertParams(IMetaFeld::KEY_WertZuordnung, {zielFeld.getName()}));
        // A value without an entry is no error and is passed on.
        const auto found = zuordnung.find(value);
        return found != zuordnung.end() ? found->second : value;
    }
};

// For source types whose values are passed on as they are, whatever the target.
class WertTransformationVordefiniert final : public WertTransformation {
public:
    WertTransformationVordefiniert() : WertTransformation({Art::NONE, Art::KONSTANTE_ZUORDNUNG}) {}

private:
    std::string transform(const std::string& value, const KonvertierungsInformation&, const IMetaFeld&,
                          const IMetaFeld&) const override {
        return value;
    }
};

// Makes one object per class on the first call, and C++ guarantees that this happens once even
// when threads meet here. Rows that name the same class, such as the three for numbers, share that
// object.
template <typename Transformation>
const WertTransformation& shared() {
    static const Transformation transformation;
    return transformation;
}

struct TypeRow {
    std::string_view feldtyp;
    // A function and not an object, so that the table can be constexpr and an object is built only
    // when its row is used. A row that gives just the type gets the transformation that changes
    // nothing.
    const WertTransformation& (*transformation)() = shared<WertTransformationVordefiniert>;
};

// A type can be a source only if it has a row here. If a type had two, the first would count.
constexpr TypeRow typeRows[] = {
    {"String", shared<WertTransformationString>},
    {"NichtAbgeschlosseneEnumeration", shared<WertTransformationString>},
    {"Zahl", shared<WertTransformationZahl>},
    {"GeldBetragOhneCent", shared<WertTransformationZahl>},
    {"GeldBetragMitCent", shared<WertTransformationZahl>},
    {"Datum", shared<WertTransformationDatum>},
    {"DatumBereich", shared<WertTransformationDatumBereich>},
    {"Ja", shared<WertTransformationJa>},
    {"JaNein", shared<WertTransformationJaNein>},
    {"Enumeration", shared<WertTransformationEnumeration>},
    {feldtyp::eMail},
    {feldtyp::bic},
    {feldtyp::iban},
    {feldtyp::bundesfinanzamtsnummer},
    {feldtyp::laenderkuerzel},
    {feldtyp::steuernummer},
    {feldtyp::uStIdNr},
    {feldtyp::datumMMJJ},
    {feldtyp::datumTTMMJJ},
    {feldtyp::bundessteuernummer},
    {feldtyp::deutscheUStIdNr},
    {feldtyp::verfahrenskennung},
    {feldtyp::registrierungsnummer},
    {feldtyp::idNr},
};

}  // namespace

std::string WertTransformation::transformiere(const std::string& value, const KonvertierungsInformation& information,
                                              const IMetaFeld& quellFeld, const IMetaFeld& zielFeld) const {
    // The constant goes out as it stands: neither the value nor the format of the target plays a
    // part.
    if (information.getKonvertierungsart() == Art::KONSTANTE_ZUORDNUNG) {
        return information.getKonstanterWert();
    }
    // Has to run before `transform`, because some implementations treat a conversion they do not
    // know like `NONE` and would ignore it silently.
    pruefeKonvertierungsart(information.getKonvertierungsart(), quellFeld.getName());
    return transform(value, information, quellFeld, zielFeld);
}

void WertTransformation::pruefeKonvertierungsart(Konvertierungsart art, const std::string& feldName) const {
    if (!arten_.contains(art)) {
        throw std::runtime_error("Die Konvertierungsart '" + konvertierungsartToString(art) + "' wird fuer das Feld '" +
                                 feldName + "' nicht unterstuetzt\n");
    }
}

const WertTransformation& getWertTransformation(std::string_view feldtyp) {
    const TypeRow* row = std::ranges::find(typeRows, feldtyp, &TypeRow::feldtyp);
    if (row == std::end(typeRows)) {
        throw std::runtime_error("Der Feldtyp '" + std::string(feldtyp) + "' wird nicht unterstuetzt.");
    }
    // The search comes first because `row` may be the end of the table, which must not be
    // dereferenced.
    return row->transformation();
}

std::string kuerzeAufMaxLaenge(const std::string& value, const IMetaFeld& feld) {
    const int maxLaenge = feld.get(IMetaFeld::KEY_MaxLaenge);
    // A limit below 1 means that there is none. Otherwise length and cut go by UTF-8 characters
    // and not bytes, so no character is split: a limit of 3 turns ABCDE into ABC.
    const bool fits = maxLaenge < 1 || std::cmp_less_equal(utf8Laenge(value), maxLaenge);
    return fits ? value : std::string(utf8Teilstring(value, 0, maxLaenge));
}

}  // namespace durvanrules_39_0
