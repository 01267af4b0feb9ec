/*
 * Produces a PDF from a template and print data and writes it to the file that the data names. The
 * template is read completely before rendering starts. Fixations then run and export variables to
 * the globals, which the title, the page frames and the outputs rely on. One paginator receives
 * the rows of all outputs, with the running data inserted behind the output that holds it.
 * Failures are logged and answered as result codes, separately for rendering and for writing.
 */
#include "host/engine/print_engine.h"

#include <system_error>

#include "host/engine/data_walker.h"
#include "host/engine/expansion.h"
#include "host/engine/win_ansi.h"
#include "host/services/files.h"
#include "sdk/print/variable_names.h"

namespace kalvo::host {
namespace {

using namespace engine;
using plugin2::iface::IPrintDaten;
using plugin2::iface::LogLevel;
using print2::FormatStateVariables;

constexpr char engineVersion[] = "1, 0, 0, 0";

void copyVariables(const print2::SimplyTypedMap& source, FormatStateVariables& target) {
    for (const auto& [name, value] : source.entries()) {
        target.setVariable(name, value);
    }
}

// The template's own globals are copied last, after print mode, operating mode and version have
// been set.
print2::BaseIntrusivePtr<FormatStateVariables> makeGlobals(const PageTemplate& pageTemplate, const IPrintDaten& data) {
    const auto mode = data.getParameter().isPreviewPrint() ? print2::PrintMode::Preview : print2::PrintMode::Live;
    auto globals = print2::makeObject<FormatStateVariables>();
    globals->setIntVariable(print2::getKALVOPRINT2_CONTEXT_PRINT_MODE(), static_cast<std::int32_t>(mode));
    globals->setStringVariable(print2::operatingModeVariable,
                               std::to_string(static_cast<int>(print2::OperatingMode::Client)));
    globals->setStringVariable(print2::printVersionVariable, engineVersion);
    copyVariables(pageTemplate.globals, *globals);
    return globals;
}

// Passes the document type, if one is set, to the fixation by way of the exports. Whatever the
// exports hold afterwards goes into the globals, so fixations run in template order and a later
// one can build on an earlier one.
void runFixation(const Fixation& fixation, print2::FormatState& state) {
    FormatStateVariables& globals = *state.getVariables(print2::Scope::Global);
    print2::SimplyTypedMap exports;
    if (const auto* documentType = globals.findVariable(print2::documentTypeVariable)) {
        exports.setVariable(print2::documentTypeVariable, *documentType);
    }
    fixation.object->evaluate(state, fixation.exportNames, fixation.parameters, exports);
    copyVariables(exports, globals);
}

std::string render(const PageTemplate& pageTemplate, IPrintDaten& data) {
    const auto globals = makeGlobals(pageTemplate, data);
    const auto service = makeDataSetService(data);
    print2::FormatState state(globals);
    state.setService(service->getDataSetServiceName(), service);
    for (const Fixation& fixation : pageTemplate.fixations) {
        runFixation(fixation, state);
    }

    PdfDocument document;
    // Expanded only now, because the title may use variables that the fixations have exported.
    document.setTitle(toWinAnsi(expand(pageTemplate.formats.title, *globals)));
    // The constructor already starts the first page and typesets its frames, so the globals must
    // be complete by then.
    Paginator paginator(pageTemplate, state, document);
    for (const Format* output : pageTemplate.outputs) {
        paginator.add(typeset(*output, state, document));
        if (output->holdsRunningData) {
            // Runs between two outputs and adds to the same paginator, so outputs after this one
            // follow directly behind the data.
            DataWalker(pageTemplate, state, *service, document, paginator).run();
        }
    }
    // Draws the frames of all pages and has to precede document.finish, which turns the pages into
    // bytes.
    paginator.finish();

    // Reached only when all pages were drawn. If an exception ends the rendering earlier, the
    // fixations get no finish call.
    for (const Fixation& fixation : pageTemplate.fixations) {
        fixation.object->finish(state);
    }
    return document.finish();
}

}  // namespace

HostResultCode PrintEngine::createPdf(plugin2::iface::IVorgang& /*request*/, IPrintDaten& data,
                                      print2::ObjectFactory& factory, const std::string& pageDescription,
                                      bool /*severalBlocks*/, int /*reserved*/, int /*engineArgument*/) {
    // The PDF is complete in memory before the file is touched, so a failed rendering leaves an
    // existing file as it was.
    std::string pdf;
    try {
        // The template is a temporary that lives until render returns, which covers all the
        // references and format pointers used meanwhile. Exceptions other than EngineError pass on
        // to the caller.
        pdf = render(readTemplate(pageDescription, factory), data);
    } catch (const EngineError& error) {
        logger_.log(LogLevel::Error, std::string("Druck nicht moeglich: ") + error.what());
        return HostResultCode::GeneralFailure;
    }
    try {
        replaceFile(data.getFileName(), pdf);
    } catch (const std::system_error& error) {
        logger_.log(LogLevel::Error, std::string("Die PDF-Datei kann nicht geschrieben werden: ") + error.what());
        return HostResultCode::PdfNotWritable;
    }
    return HostResultCode::Success;
}

}  // namespace kalvo::host
