#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "runtime/core/formats/pruef_information.h"
#include "runtime/fieldtypes/error_keys.h"
#include "runtime/fieldtypes/formal_text.h"

namespace durvanrules_39_0 {

/// A placeholder of a message text, such as "<maxLength>", and what stands for it.
struct Placeholder {
    std::string_view name;
    std::string_view value;
};

/// A text of the formal check, in the wording for the data kind, with the given placeholders filled in their order.
std::string formalErrorText(FormalText nummer, bool quelldatenart,
                            std::initializer_list<Placeholder> placeholders = {});

/// The text for a verifier's verdict, in the wording for the data kind.
std::string_view predefinedErrorText(std::string_view key, FehlerId fehlerId, bool quelldatenart);

/// How messages name the field that is being checked.
std::string pathText(const PruefInformation& info);

/// Fills "<fieldName>".
std::string replaceFieldName(std::string_view text, const PruefInformation& info);

/// Fills "$Feld.Wert$", then "$Feld$".
std::string replaceFieldAndValue(std::string_view text, const PruefInformation& info);

/// Hands a finished text to the sink as a formal error, unless `nurPruefen` is set. The verdict is the same either way.
PruefErgebnis reportFormal(IErgebnis& ergebnis, std::string_view key, const IIdentifier& feld, const std::string& text,
                           bool nurPruefen);

/// Reports the value being checked, with the field's name filled in.
PruefErgebnis reportFormal(std::string_view key, std::string_view text, const PruefInformation& info);
PruefErgebnis reportFormal(std::string_view key, FormalText nummer, const PruefInformation& info,
                           std::initializer_list<Placeholder> placeholders = {});

}  // namespace durvanrules_39_0
