/*
 * Makes the host's log functions callable without qualification inside the print namespace, and
 * holds message texts shared by print classes.
 */
#pragma once

#include <string_view>

#include "comp/kalvozub2/logging/host_logger.h"

namespace kalvo::print2 {

using zub2::logDebug;
using zub2::logError;
using zub2::logInfo;
using zub2::logWarning;

/// The lines that several print classes log.
namespace messages {
// Being `inline`, these constants may stand in a header that many sources include. They are fixed
// texts; variable parts go to the log functions as further arguments.
inline constexpr std::string_view noLocalScope = "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch";
inline constexpr std::string_view noDataItem =
    "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit dem neuen Data API benutzt werden!";
inline constexpr std::string_view noCaseData =
    "Keine Steuerfalldaten vorhanden. Besteht eine KalvoData Anbindung? Klasse nicht funktionsfaehig!";
inline constexpr std::string_view caseNotSet = "Steuerfall ist nicht gesetzt!";
inline constexpr std::string_view taxNumberNotConverted =
    "Kann Steuernummer nicht in das laenderspezifische Format konvertieren";
}  // namespace messages

}  // namespace kalvo::print2
