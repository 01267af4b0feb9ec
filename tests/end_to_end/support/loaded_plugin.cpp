/*
 * Drives the plugin as a host would: it gets the service for the request's data kind, reads the
 * declaration in the chosen form and processes it. The overload that takes a string builds a
 * request that lives for that one call.
 */
#include "tests/end_to_end/support/loaded_plugin.h"

#include "host/services/error_texts.h"
#include "host/services/tax_number_data.h"

namespace kalvo::host {

std::string LoadedPlugin::takeLog() {
    std::string text = log_.str();
    log_.str({});
    return text;
}

Answer LoadedPlugin::check(Request& request, Form form, std::string incomingResult) const {
    const auto service = plugin_.dataProcessing(request.getParameters().getDataKind());
    // `process` gets this same string as its document, so the incoming result goes in and the
    // outcome comes back in one place. When reading fails, the caller gets the incoming result
    // back unchanged.
    Answer answer{form == Form::Nds ? service->readNds(request) : service->readZds(request), std::move(incomingResult)};
    if (answer.code == HostResultCode::Success) {
        std::string secondText;
        answer.code = service->process(request, TaxNumberData(), ErrorTexts(), answer.document, secondText);
    }
    return answer;
}

Answer LoadedPlugin::check(std::string declaration, RequestOptions options) const {
    Request request(std::move(declaration), std::move(options));
    return check(request);
}

}  // namespace kalvo::host
