/*
 * Adds this plug-in's identity and the adviser's fields around the shared declaration run.
 * `evaluate` sets name and version as global variables, lets `ErklVorbereitung` fill the exports,
 * and then copies the adviser's fields into the same map.
 */
#include "comp/kalvozub2/print/fixations/euer_vorbereitung.h"

#include "comp/kalvozub2/logging/trace_scope.h"
#include "comp/kalvozub2/print/export_names.h"
#include "comp/kalvozub2/print/fixations/erkl_vorbereitung.h"

namespace kalvo::euer {
namespace {

// Pairs a field id with its variable; another adviser field needs only a new entry.
constexpr std::pair<std::string_view, std::string_view> adviserFields[] = {
    {"6000028", "export.mitwirkung.nachname"}, {"6000029", "export.mitwirkung.vorname"},
    {"6000030", "export.mitwirkung.strasse"},  {"6000031", "export.mitwirkung.ort"},
    {"6000032", "export.mitwirkung.freitext"},
};

}  // namespace

void EUERVorbereitung::evaluate(print2::FormatState& state, std::span<const std::string> names,
                                const print2::SimplyTypedMap& parameters, print2::SimplyTypedMap& exports) {
    const zub2::TraceScope trace(zub2::LogLevel::Trace, "kalvo::euer::EUERVorbereitung::evaluate");
    // Set before the shared run, so that code reading the globals there finds them. Without a
    // global scope the run goes on unchanged.
    if (auto* globals = getVariables(state, print2::Scope::Global)) {
        globals->setStringVariable(print2::exported::pluginName, "Ostrel");
        globals->setStringVariable(print2::exported::pluginVersion, "33, 3, 6, 0");
    }
    print2::ErklVorbereitung().evaluate(state, names, parameters, exports);
    // Runs even if `ErklVorbereitung` returned early. All fields are passed as optional.
    for (const auto& [id, variable] : adviserFields) {
        exportDataField(state, id, exports, variable, true, "");
    }
}

}  // namespace kalvo::euer
