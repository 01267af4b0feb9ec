#pragma once

#include "runtime/core/api/meta_tables.h"

namespace kalvo_77_2017::tables {

using durvanrules_39_0::FieldFormat;

/// Amounts in euros and cents. Only the signed ones may be negative.
extern const FieldFormat amount, signedAmount, nonZeroAmount, signedNonZeroAmount, cappedAmount;

/// Free texts, by their greatest length.
extern const FieldFormat text25, text29, text30, text45, text55, text60, text120, text999;

/// Values of the header data.
extern const FieldFormat orderKeyKind, caseKind, procedure, creationDate, creationTime, assessmentYear, senderPostcode;

extern const FieldFormat postcode, taxNumber, taxId, taxOffice;
extern const FieldFormat date, dayAndMonth;
extern const FieldFormat crossed, yes, yesOrNo;
extern const FieldFormat legalForm, kindOfIncome, owner;

}  // namespace kalvo_77_2017::tables
