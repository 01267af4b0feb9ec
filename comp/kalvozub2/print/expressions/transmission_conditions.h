#pragma once

#include "comp/kalvozub2/print/expressions/basic_bedingung.h"

namespace kalvo::print2 {

/// The printout is to be signed and sent to the tax office: a client's live print of an unsigned transmission.
class Bedingung_fuerFABestimmt final : public Basic_Bedingung {
public:
    bool evaluate(const FormatState& state) const override;
};

/// The printout is not meant for the tax office: a client's draft, or its record of a signed transmission.
class Bedingung_nichtFuerFABestimmt final : public Basic_Bedingung {
public:
    bool evaluate(const FormatState& state) const override;
};

/// A signed transmission has taken place.
class Bedingung_mitSendAuthVersendet final : public Basic_Bedingung {
public:
    bool evaluate(const FormatState& state) const override;
};

}  // namespace kalvo::print2
