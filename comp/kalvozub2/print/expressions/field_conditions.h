#pragma once

#include "comp/kalvozub2/print/expressions/basic_bedingung.h"

// The conditions on the field that is being laid out; each name lists the tests of `Basic_Bedingung` that must hold.
// Those that ask for the Untersachbereich (USB) throw `IllegalStateException` unless that field is a data item's.

namespace kalvo::print2 {

class Bedingung_hatKennzahl_istSachbereichswechsel final : public Basic_Bedingung {
public:
    bool evaluate(const FormatState& state) const override;
};

class Bedingung_hatKennzahl_keinSachbereichswechsel final : public Basic_Bedingung {
public:
    bool evaluate(const FormatState& state) const override;
};

class Bedingung_hatMZI_1 final : public Basic_Bedingung {
public:
    bool evaluate(const FormatState& state) const override;
};

class Bedingung_hatMZI_1_istSachbereichswechsel final : public Basic_Bedingung {
public:
    bool evaluate(const FormatState& state) const override;
};

class Bedingung_hatUSB final : public Basic_Bedingung {
public:
    bool evaluate(const FormatState& state) const override;
};

class Bedingung_hatUSB_hatKennzahl final : public Basic_Bedingung {
public:
    bool evaluate(const FormatState& state) const override;
};

class Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel final : public Basic_Bedingung {
public:
    bool evaluate(const FormatState& state) const override;
};

}  // namespace kalvo::print2
