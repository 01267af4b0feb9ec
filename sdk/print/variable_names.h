#pragma once

#include <cstdint>
#include <string_view>

namespace kalvo::print2 {

/// The variables of a field line: the Kennzahl under which a Sachbereich is announced, the Sachbereich, the formatted
/// value, the Kennzahl, and the value as it stands beside the Kennzahl.
constexpr std::string_view getPrintOutput_VAR_FIELD_SBKEY() {
    return "feld.sbkey";
}
constexpr std::string_view getPrintOutput_VAR_FIELD_SB() {
    return "feld.sb";
}
constexpr std::string_view getPrintOutput_VAR_FIELD_VALUE() {
    return "feld.wert";
}
constexpr std::string_view getPrintOutput_VAR_FIELD_KZ() {
    return "feld.kz";
}
constexpr std::string_view getPrintOutput_VAR_FIELD_KZVALUE() {
    return "feld.kzwert";
}

/// The global variable that holds the Sachbereich printed last.
constexpr std::string_view getContext_KEY_LETZTER_SB() {
    return "kalvoprint.letzterSachbereich";
}

/// The global integer variable that holds the `PrintMode`.
constexpr std::string_view getKALVOPRINT2_CONTEXT_PRINT_MODE() {
    return "kalvoprint.druckmodus";
}

enum class PrintMode : std::int32_t { Unknown = 0, Preview = 1, Live = 2, Debug = 3 };

/// The global variable that holds the `OperatingMode`, as a decimal text.
inline constexpr std::string_view operatingModeVariable = "kalvo.betriebsmodus";

enum class OperatingMode : std::int32_t { Server = 1, Client = 2 };

/// The global variable that holds the print library's version: four numbers, separated by commas.
inline constexpr std::string_view printVersionVariable = "kalvo.print.kalvoPrintVersion";

/// The type of the printed document, where the host gives one: a global variable, and an export of every fixation.
inline constexpr std::string_view documentTypeVariable = "export.dokument.typ";

/// The local variable that asks for space above a field's line, in millimetres.
inline constexpr std::string_view spaceBeforeVariable = "haru.platzDavor";

}  // namespace kalvo::print2
