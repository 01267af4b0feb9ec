#pragma once

#include <span>

#include "runtime/core/api/meta_tables.h"

// The field table, form part by form part. A field's number is its position, counted through the form parts in the
// order in which they stand here.

namespace kalvo_77_2017::tables {

using durvanrules_39_0::FieldTable;

/// The header data, and the fields of the income tax return (ESt1A) that the processing adds.
std::span<const FieldTable> headerFields();
std::span<const FieldTable> euerFields();
std::span<const FieldTable> aveuerFields();
std::span<const FieldTable> szeFields();
std::span<const FieldTable> seFields();
std::span<const FieldTable> avseFields();
std::span<const FieldTable> erFields();

}  // namespace kalvo_77_2017::tables
