/*
 * Supplies the constant list of form parts and groups that make up the tree of paths for this data
 * kind. One array holds the rows and a single function hands it out as a read-only view. The tree
 * is carried only by the path text: a child repeats its parent's path and adds one segment, and
 * its row stands after the parent's. Limits are set on the top-level rows alone. The paths under
 * /ER reappear in er_fields.cpp, which attaches field lists to them.
 */
#include "rules/frame/tables/containers.h"

namespace kalvo_77_2017::tables {
namespace {

using durvanrules_39_0::MetaContainerBeschreibung;

// Shared upper bound for maxUsb on the three parts /SE, /AVSE and /ER, so that they cannot drift
// apart. It is independent of maxAnzahlUsb, which data_kind.h sets to 500; changing one leaves the
// other as it is.
constexpr durvanrules_39_0::Index maxPartnerNumber = 99999;

// Rows must stay in parent-first order: /ER, then /ER/Mehrbetraege, then
// /ER/Mehrbetraege/Gebaeude. Copy the spelling of a path exactly, since umlauts are written out in
// some segments and kept in others: /EUER/AnlEÜR803/Ergaenzende_Angaben, but
// /SE/SE_Ergänzende_Angaben. Rows without maxIndex or maxUsb keep the default of the description
// type.
constexpr MetaContainerBeschreibung table[] = {
    {.path = "/Vorsatzdat", .maxIndex = 1},
    {.path = "/Vorsatzdat/Vorsatzdaten"},

    {.path = "/ESt1A", .maxIndex = 1},
    {.path = "/ESt1A/Allgemeine_Angaben"},

    {.path = "/EUER", .maxIndex = 1},
    {.path = "/EUER/Signatur"},
    {.path = "/EUER/AnlEÜR801"},
    {.path = "/EUER/AnlEÜR801/AllgemeineAngaben"},
    {.path = "/EUER/AnlEÜR801/Sachbereich15"},
    {.path = "/EUER/AnlEÜR801/Gewinnermittlung_Betriebseinnahmen"},
    {.path = "/EUER/AnlEÜR801/Gewinnermittlung_Betriebsausgaben"},
    {.path = "/EUER/AnlEÜR801/PruefungUebertraege"},
    {.path = "/EUER/AnlEÜR801/PruefungUebertraege_von_AVEUER"},
    {.path = "/EUER/AnlEÜR802"},
    {.path = "/EUER/AnlEÜR803"},
    {.path = "/EUER/AnlEÜR803/Ergaenzende_Angaben"},
    {.path = "/EUER/AnlEÜR803/Zusaetzliche_Angaben"},
    {.path = "/EUER/MitwirkungSteuererklaerung"},

    {.path = "/AVEUER", .maxIndex = 1},
    {.path = "/AVEUER/AnlEÜRAnlV811"},
    {.path = "/AVEUER/AnlEÜRAnlV811/WirtschaftsgutEinzelaufstellung"},
    {.path = "/AVEUER/AnlEÜRAnlV811/Pruefung_Summe_angegeben"},
    {.path = "/AVEUER/AnlEÜRAnlV811/Summenpruefung"},
    {.path = "/AVEUER/AnlEÜRAnlV811/Sonstige"},

    {.path = "/SZE", .maxIndex = 1},
    {.path = "/SZE/AnlSZE821"},
    {.path = "/SZE/AnlSZE821/Schuldzinsen"},

    {.path = "/SE", .maxIndex = 1, .maxUsb = maxPartnerNumber},
    {.path = "/SE/SE_Beteiligter"},
    {.path = "/SE/SE_Gewinnermittlung_Sonderbetriebseinnahmen"},
    {.path = "/SE/SE_Gewinnermittlung_Sonderbetriebsausgaben"},
    {.path = "/SE/SE_Ergänzende_Angaben"},
    {.path = "/SE/SE_PruefungUebertraege"},
    {.path = "/SE/SE_PruefungUebertraege_von_AVSE"},

    {.path = "/AVSE", .maxIndex = 1, .maxUsb = maxPartnerNumber},
    {.path = "/AVSE/AVSE_Beteiligter"},
    {.path = "/AVSE/AnlAVSE851"},
    {.path = "/AVSE/AnlAVSE851/WirtschaftsgutEinzelaufstellung"},
    {.path = "/AVSE/AnlAVSE851/Pruefung_Summe_angegeben"},
    {.path = "/AVSE/AnlAVSE851/Summenpruefung"},

    {.path = "/ER", .maxIndex = 1, .maxUsb = maxPartnerNumber},
    {.path = "/ER/ER_Beteiligter"},
    {.path = "/ER/Mehrbetraege"},
    {.path = "/ER/Mehrbetraege/Grund_und_Boden"},
    {.path = "/ER/Mehrbetraege/Gebaeude"},
    {.path = "/ER/Mehrbetraege/Andere"},
    {.path = "/ER/Mehrbetraege/Immaterielle_WG"},
    {.path = "/ER/Mehrbetraege/Kraftfahrzeuge"},
    {.path = "/ER/Mehrbetraege/Bueroausstattung"},
    {.path = "/ER/Mehrbetraege/Andere_bewegliche_WG"},
    {.path = "/ER/Mehrbetraege/Sammelposten"},
    {.path = "/ER/Mehrbetraege/Geringwertige_WG"},
    {.path = "/ER/Mehrbetraege/Anteile_an_Unternehmen"},
    {.path = "/ER/Mehrbetraege/Andere_Finanzanlagen"},
    {.path = "/ER/Mehrbetraege/Umlaufvermoegen"},
    {.path = "/ER/Mehrbetraege/Ruecklagen"},
    {.path = "/ER/Mehrbetraege/Sonstige_Korrekturen"},
    {.path = "/ER/Mehrbetraege/Gesamtsumme"},
    {.path = "/ER/Minderbetraege"},
    {.path = "/ER/Minderbetraege/Grund_und_Boden"},
    {.path = "/ER/Minderbetraege/Gebaeude"},
    {.path = "/ER/Minderbetraege/Andere"},
    {.path = "/ER/Minderbetraege/Immaterielle_WG"},
    {.path = "/ER/Minderbetraege/Kraftfahrzeuge"},
    {.path = "/ER/Minderbetraege/Bueroausstattung"},
    {.path = "/ER/Minderbetraege/Andere_bewegliche_WG"},
    {.path = "/ER/Minderbetraege/Sammelposten"},
    {.path = "/ER/Minderbetraege/Anteile_an_Unternehmen"},
    {.path = "/ER/Minderbetraege/Andere_Finanzanlagen"},
    {.path = "/ER/Minderbetraege/Umlaufvermoegen"},
    {.path = "/ER/Minderbetraege/Ruecklagen"},
    {.path = "/ER/Minderbetraege/Sonstige_Korrekturen"},
    {.path = "/ER/Minderbetraege/Summenfelder"},
};

}  // namespace

// The span takes its length from the array, so a new row needs no count to be updated. The array
// has static storage, so the view stays valid for the whole program run.
std::span<const MetaContainerBeschreibung> containers() {
    return table;
}

}  // namespace kalvo_77_2017::tables
