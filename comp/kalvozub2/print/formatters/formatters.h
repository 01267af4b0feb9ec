#pragma once

#include <string>
#include <string_view>

#include "sdk/plugin/print_daten.h"
#include "sdk/print/data_field.h"
#include "sdk/print/format_state.h"

namespace kalvo::print2::businesslogic::formatter {

/// What a formatter works on; it owns none of it.
struct FieldContext {
    const DataField& field;
    const FormatState& state;
    std::string_view veranlagungszeitraum{};
    const plugin2::iface::IPrintDaten* printDaten = nullptr;
};

/// Turns a stored value into its printed form. Formatters keep no state, so threads may share them.
class Formatter : public BaseObject {
public:
    /// The text of the value column. `kzValue`, which may be null, receives the text of the Kennzahl column.
    virtual std::string format(const FieldContext& context, std::string* kzValue) const = 0;
};

/// The value as it stands.
class DefaultFormatter : public Formatter {
public:
    std::string format(const FieldContext& context, std::string* kzValue) const override;
};

class StringFormatter final : public DefaultFormatter {};

/// Thousands points and a decimal comma; with two decimals, a value without a comma counts in cents. A text that
/// is no number stays as it is. An area ("ha/a/m") is split into its units; a year ("JJJJ") stays as it is and leaves
/// `kzValue` alone.
class ZahlFormatter : public Formatter {
public:
    std::string format(const FieldContext& context, std::string* kzValue) const override;
};

class GeldMitCentFormatter final : public ZahlFormatter {};
class GeldOhneCentFormatter final : public ZahlFormatter {};

/// The template's "k_true_drucktext", where it has one.
class JaFormatter : public DefaultFormatter {
public:
    std::string format(const FieldContext& context, std::string* kzValue) const override;
};

/// As `JaFormatter` for the field's "jaWert", and with "k_false_drucktext" for any other value. Where the field
/// also names its "neinWert", a value that is neither stays as it is.
class JaNeinFormatter final : public JaFormatter {
public:
    std::string format(const FieldContext& context, std::string* kzValue) const override;
};

/// Completes a date without a year with the assessment year, and puts the day first. Throws `std::out_of_range` for a
/// value far too short for the pattern "JJJJMMTT".
class DatumFormatter : public DefaultFormatter {
public:
    std::string format(const FieldContext& context, std::string* kzValue) const override;
};

/// The range as it stands. For three fields, `kzValue` is the part of it that lies in the assessment year.
class DatumBereichFormatter final : public DatumFormatter {
public:
    std::string format(const FieldContext& context, std::string* kzValue) const override;
};

/// A tax number as its state writes it; any other predefined type as it stands.
class VordefiniertFormatter final : public DefaultFormatter {
public:
    std::string format(const FieldContext& context, std::string* kzValue) const override;
};

/// The value's surface text, where the field has the attribute "oberflaechenwertDrucken".
class EnumerationFormatter final : public DefaultFormatter {
public:
    std::string format(const FieldContext& context, std::string* kzValue) const override;
};

}  // namespace kalvo::print2::businesslogic::formatter
