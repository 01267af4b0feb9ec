/*
 * Holds the rows for the header data and for seven fields of the main declaration in two constant
 * tables, each paired with the path of the form part it belongs to. headerFields() hands both
 * groups out as a view, and allFields() in meta_object.cpp puts them ahead of the groups of the
 * other form parts when the meta data are built. A row refers to its format and traits by address,
 * so a change to a shared format such as text999 reaches each row that names it.
 */
#include "rules/frame/tables/field_rows.h"
#include "rules/frame/tables/fields.h"

namespace kalvo_77_2017::tables {
namespace {

// clang-format off
constexpr MetaFeldBeschreibung headerData[] = {
    {.id = "ordNrArt", .format = &orderKeyKind, .traits = &mandatoryHeaderValue},
    {.id = "unterfallart", .format = &caseKind, .traits = &mandatoryHeaderValue},
    {.id = "vorgang", .format = &procedure, .traits = &mandatoryHeaderValue},
    {.id = "Erstelldatum", .format = &creationDate, .traits = &headerValue},
    {.id = "Erstellzeit", .format = &creationTime, .traits = &headerValue},
    {.id = "StNr", .format = &taxNumber, .traits = &headerValue},
    {.id = "ID", .format = &taxId, .traits = &headerValue},
    {.id = "IDEhefrau", .format = &taxId, .traits = &headerValue},
    {.id = "Zeitraum", .format = &assessmentYear, .traits = &mandatoryHeaderValue},
    {.id = "AbsName", .format = &text45, .traits = &mandatoryHeaderValue},
    {.id = "AbsStr", .format = &text30, .traits = &mandatoryHeaderValue},
    {.id = "AbsPlz", .format = &senderPostcode, .traits = &headerValue},
    {.id = "AbsOrt", .format = &text29, .traits = &mandatoryHeaderValue},
    {.id = "Bundesfinanzamtsnummer", .format = &taxOffice, .traits = &addedForTheCheck,
     .label = "Bundesfinanzamtsnummer"},
};

constexpr MetaFeldBeschreibung leadDeclaration[] = {
    {.id = "0100070", .format = &text999, .traits = &addedByProcessing},
    {.id = "0100071", .format = &text999, .traits = &addedByProcessing},
    {.id = "0100072", .format = &text999, .traits = &addedByProcessing},
    {.id = "0100073", .format = &text999, .traits = &addedByProcessing},
    {.id = "0100074", .format = &text999, .traits = &addedByProcessing},
    {.id = "0100075", .format = &text999, .traits = &addedByProcessing},
    {.id = "0100076", .format = &yesOrNo, .traits = &addedByProcessing},
};
// clang-format on

constexpr FieldTable groups[] = {
    {"/Vorsatzdat/Vorsatzdaten", headerData},
    {"/ESt1A/Allgemeine_Angaben", leadDeclaration},
};

}  // namespace

// The view points into the constant array above, which has static storage, so it stays valid after
// the return and the caller owns nothing.
std::span<const FieldTable> headerFields() {
    return groups;
}

}  // namespace kalvo_77_2017::tables
