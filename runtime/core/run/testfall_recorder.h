#pragma once

#include <string>
#include <string_view>

#include "runtime/core/api/applikations_bed.h"
#include "runtime/core/api/meta_data_validierung.h"
#include "runtime/core/run/ergebnis_wrapper.h"

namespace durvanrules_39_0 {

struct ValidierungsModus;

/// Describes a finished run in one line of the debug log, so that it can be replayed as a test: the call, the mode,
/// the names of the entries and the findings, but no values. It refers to all that it is given.
struct TestfallRecorder {
    const ErgebnisWrapper& wrapper;
    const IDaten& daten;
    const IdentifierSet& geaenderteFelder;
    const ApplikationsBedingungen& applikationsBedingungen;
    const ValidierungsModus& modus;
    ILogger& logger;
    const IMetaDataValidierung& meta;
    bool vollpruefung = true;

    /// Does nothing unless the logger has debug enabled. A failure is logged in place of the test case, or dropped.
    void write() const noexcept;
};

/// What precedes the document in the log: the name and the version of the rule set.
std::string testfallHeader(const IMetaDataValidierung& meta);

std::string testfallDocument(const TestfallRecorder& run);

/// How the document names a field, such as "/[2]/A[1]/B[]/C[3]".
std::string feldNameText(const IIdentifier& field);

std::string xmlEscape(std::string_view text);

}  // namespace durvanrules_39_0
