/*
 * Parses the request's input text with the handler for the ZDS or the NDS form and stores the
 * result in the request. Both entry points run the same two templates: the inner one parses and
 * turns exceptions into a result code or passes them on, the outer one owns the new declaration
 * and hands it over only on success. After a refusal the request keeps the Nutzdaten and data span
 * it had.
 */
#include "plugin/declaration/erklaerungssteuer_reader.h"

#include <memory>
#include <new>

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLException.hpp>

#include "comp/kalvozub2/logging/trace_scope.h"
#include "comp/kalvozub2/model/zub_nutzdaten_liste.h"
#include "plugin/declaration/erkl_nds_handler.h"
#include "plugin/declaration/erkl_zds_handler.h"
#include "util/text/utf8.h"

namespace kalvo::zub2 {
namespace {

constexpr std::string_view parseOperation = "kalvo::zub2::ErklaerungssteuerReader::readErklXmlDaten";

HostResultCode refuse(std::string_view reason, HostResultCode code = HostResultCode::DeclarationUnreadable) {
    logError("XML Reader: ", reason);
    return code;
}

/// The code for the exception being handled; one that says nothing about the document is passed on.
HostResultCode codeOfFailedParse() {
    // Rethrows the current exception to sort it by type, so this may run only inside a catch
    // block; with no exception in flight, `throw` ends the program. `ReaderException` must be
    // caught before `std::exception`, its base, or its own code would be lost.
    try {
        throw;
    } catch (const ReaderException& error) {
        return refuse(error.what(), error.code());
    } catch (const xercesc::OutOfMemoryException&) {
        logError(parseOperation, ": Nicht genuegend Arbeitsspeicher ");
        // The Xerces exception does not derive from `std::exception`; callers get the standard
        // type for the same condition.
        throw std::bad_alloc();
    } catch (const xercesc::XMLException& error) {
        return refuse(util::toUtf8(error.getMessage()));
    } catch (const HostServiceError&) {
        throw;
    } catch (const std::exception& error) {
        return refuse(error.what());
    } catch (...) {
        logError("Exception in ", parseOperation);
        throw;
    }
}

}  // namespace

HostResultCode ErklaerungssteuerReader::readZds(iface::IVorgang& request, const IMetaDatenartVZApp& meta) const {
    const TraceScope trace(LogLevel::Info, "kalvo::zub2::ErklaerungssteuerReader::readZds");
    return read<ErklZdsHandler>(request, meta);
}

HostResultCode ErklaerungssteuerReader::readNds(iface::IVorgang& request, const IMetaDatenartVZApp& meta) const {
    const TraceScope trace(LogLevel::Info, "kalvo::zub2::ErklaerungssteuerReader::readNds");
    return read<ErklNdsHandler>(request, meta);
}

template <class Handler>
HostResultCode ErklaerungssteuerReader::read(iface::IVorgang& request, const IMetaDatenartVZApp& meta) const {
    auto declaration = std::make_unique<ZUBErklDaten>();
    std::string_view span;
    const HostResultCode code = readErklXmlDaten<Handler>(*declaration, request.getInputXml(), meta, span);
    if (code == HostResultCode::Success) {
        auto delivery = std::make_unique<ZUBNutzdatenListe>();
        delivery->add(std::move(declaration));
        request.setNutzdaten(std::move(delivery));
        // A view into the input text and not a copy, so it is valid only as long as that text.
        request.setDataSpan(span);
    }
    return code;
}

template <class Handler>
HostResultCode ErklaerungssteuerReader::readErklXmlDaten(ZUBErklDaten& target, std::string_view text,
                                                         const IMetaDatenartVZApp& meta, std::string_view& span) const {
    const TraceScope trace(LogLevel::Info, parseOperation);
    const ProgressReporter progress(context_, iface::ProgressPhase::Reading, text.size());
    progress.report(0);
    try {
        // The handler lives for this statement only, which fits its single `read`; the span points
        // into `text` and may outlive it. When this throws, `target` may be partly filled, and
        // `read` discards it.
        span = Handler(target, meta, progress).read(text);
    } catch (...) {
        return codeOfFailedParse();
    }
    progress.reportEnd();
    return HostResultCode::Success;
}

}  // namespace kalvo::zub2
