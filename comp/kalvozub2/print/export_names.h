/*
 * Keeps the shared variable names in one place so that writer and reader cannot drift apart:
 * BaseFixation2 stores the operating mode under its constant, and the transmission conditions look
 * it up under the same one.
 */
#pragma once

#include <string_view>

// The print variables that one print class writes and another reads.

namespace kalvo::print2::exported {

inline constexpr std::string_view operatingMode = "export.kalvoprint.betriebsmodus";
inline constexpr std::string_view isSigned = "export.steuerfall.istSigniert";
inline constexpr std::string_view transmissionDate = "export.meta.datenuebermittlung.datum";
inline constexpr std::string_view assessmentPeriod = "export.meta.veranlagungszeitraum";
inline constexpr std::string_view copyright = "export.meta.copyright";
inline constexpr std::string_view pluginName = "kalvo.print.PluginName";
inline constexpr std::string_view pluginVersion = "kalvo.print.PluginVersion";

}  // namespace kalvo::print2::exported
