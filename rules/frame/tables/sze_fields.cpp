#include "rules/frame/tables/field_rows.h"
#include "rules/frame/tables/fields.h"

namespace kalvo_77_2017::tables {
namespace {

// clang-format off
constexpr MetaFeldBeschreibung interest[] = {
    {.id = "6012201", .format = &amount, .line = "10", .label = "Gewinn (positiver Betrag aus Zeile 8)"},
    {.id = "6012301", .format = &amount, .sbKz = {"41", "210"}, .line = "11",
     .label = "Einlagen (Übertrag aus Zeile 91 der Anlage EÜR)"},
    {.id = "6012403", .format = &signedAmount, .line = "4", .traits = &mandatoryInItsForm,
     .label = "Gewinn/Verlust (Übertrag aus Zeile 82 der Anlage EÜR)"},
    {.id = "6012501", .format = &amount, .sbKz = {"41", "100"}, .line = "9",
     .label = "Entnahmen (Übertrag aus Zeile 90 der Anlage EÜR)"},
    {.id = "6012502", .format = &amount, .sbKz = {"41", "161"}, .line = "5", .label = "zuzüglich steuerfreie Gewinne"},
    {.id = "6012601", .format = &signedAmount, .line = "12",
     .label = "Über-/Unterentnahme des laufenden Wirtschaftsjahres"},
    {.id = "6012602", .format = &signedAmount, .sbKz = {"41", "162"}, .line = "6",
     .label = "abzüglich Gewinnanteile, zuzüglich Verlustanteile aus Mitunternehmerschaften"},
    {.id = "6012702", .format = &signedAmount, .sbKz = {"41", "163"}, .line = "7",
     .label = "zuzüglich Veräußerungs-/Aufgabegewinn, abzüglich Veräußerungs-/Aufgabeverlust"},
    {.id = "6012802", .format = &signedAmount, .line = "8", .traits = &mandatoryInItsForm,
     .label = "Maßgeblicher Gewinn/Verlust für Zwecke des § 4 Absatz 4a EStG"},
    {.id = "6012901", .format = &amount, .line = "13", .label = "Überentnahme des laufenden Wirtschaftsjahres"},
    {.id = "6013001", .format = &amount, .sbKz = {"41", "310"}, .line = "14",
     .label = "Überentnahmen der vorangegangenen Wirtschaftsjahre"},
    {.id = "6013801", .format = &amount, .line = "25",
     .label = "Höchstbetrag der nicht abziehbaren Schuldzinsen (nach Abzug von 2.050,00 Euro)"},
    {.id = "6013201", .format = &signedAmount, .line = "19",
     .label = "Verbleibender Betrag aus Unterentnahmen und Verlust"},
    {.id = "6013202", .format = &amount, .line = "19", .label = "Verbleibender Betrag, soweit positiv"},
    {.id = "6013301", .format = &signedAmount, .line = "20", .label = "Kumulierte Über-/Unterentnahme"},
    {.id = "6013401", .format = &amount, .line = "21", .label = "davon 6 Prozent"},
    {.id = "6012202", .format = &amount, .line = "22",
     .label = "Übrige Schuldzinsen (Übertrag aus Zeile 48 der Anlage EÜR)"},
    {.id = "6012302", .format = &amount, .sbKz = {"41", "405"}, .line = "23",
     .label = "Korrekturbetrag zu den übrigen Schuldzinsen"},
    {.id = "6013502", .format = &amount, .line = "15", .label = "Unterentnahme des laufenden Wirtschaftsjahres"},
    {.id = "6013602", .format = &amount, .sbKz = {"41", "322"}, .line = "16",
     .label = "Unterentnahmen der vorangegangenen Wirtschaftsjahre"},
    {.id = "6013702", .format = &amount, .line = "17", .label = "Verlust des laufenden Wirtschaftsjahres"},
    {.id = "6013802", .format = &amount, .sbKz = {"41", "332"}, .line = "18",
     .label = "Verlust der vorangegangenen Wirtschaftsjahre"},
    {.id = "6013901", .format = &amount, .line = "26",
     .label = "Nicht abziehbare Schuldzinsen: der niedrigere Betrag aus den Zeilen 21 und 25 (Übertrag in Zeile 83 "
              "der Anlage EÜR)"},
};
// clang-format on

constexpr FieldTable groups[] = {
    {"/SZE/AnlSZE821", interest},
};

}  // namespace

std::span<const FieldTable> szeFields() {
    // The array turns into a span that knows its length, so another group added above reaches the
    // meta data without a change here.
    return groups;
}

}  // namespace kalvo_77_2017::tables
