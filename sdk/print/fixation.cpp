/*
 * Gives the fixations their shared helpers: exporting a field's value as a variable, reaching the
 * state's frames and services, and splitting a text. exportDataField goes through
 * getDataSetService to the field map, so a missing service ends in the same way as a missing
 * field.
 */
#include "sdk/print/fixation.h"

#include <algorithm>

namespace kalvo::print2 {

bool FormatFixationExternalClass::exportDataField(const FormatState& state, std::string_view fieldId,
                                                  SimplyTypedMap& exports, std::string_view variable, bool optional,
                                                  std::string_view prefix) const {
    const auto* service = getDataSetService(state);
    const auto* field = service != nullptr ? service->getDataField(fieldId) : nullptr;
    if (field != nullptr) {
        // The prefix goes only before a value that was found; the empty text below is exported
        // without it.
        exports.setStringVariable(variable, std::string(prefix) + field->getValue());
    } else if (!optional) {
        exports.setStringVariable(variable, "");
    }
    return field != nullptr;
}

FormatStateVariables* FormatFixationExternalClass::getVariables(const FormatState& state, Scope scope) {
    return state.getVariables(scope);
}

const DataSetServiceKalvoDataImpl* FormatFixationExternalClass::getDataSetService(const FormatState& state) {
    return DataSetServiceKalvoDataImpl::find(state);
}

std::vector<std::string> PrintUtil_splitStringX(std::string_view text, char separator) {
    constexpr std::string_view whiteSpace = " \t\r\n";
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const auto piece = text.substr(0, text.find(separator));
        if (const auto first = piece.find_first_not_of(whiteSpace); first != std::string_view::npos) {
            pieces.emplace_back(piece.substr(first, piece.find_last_not_of(whiteSpace) + 1 - first));
        }
        // The separator is removed with its piece; min covers the last piece, which has none
        // behind it. With ',' the text " a,, b" gives "a" and "b".
        text.remove_prefix(std::min(text.size(), piece.size() + 1));
    }
    return pieces;
}

}  // namespace kalvo::print2
