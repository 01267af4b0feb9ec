#pragma once

#include <sstream>
#include <string>

#include "host/services/host_services.h"
#include "host/services/plugin.h"
#include "host/services/request.h"
#include "host/services/xerces_session.h"

namespace kalvo::host {

enum class Form { Zds, Nds };

struct Answer {
    HostResultCode code{};
    std::string document{};
};

/// The built library inside the stand-in host. Threads may share it, each with requests of its own.
class LoadedPlugin {
public:
    Settings& settings() { return settings_; }
    const Plugin& plugin() const { return plugin_; }

    /// The warnings and errors logged since the last call.
    std::string takeLog();

    /// Reads the request and, when that succeeds, processes it.
    Answer check(Request& request, Form form = Form::Zds, std::string incomingResult = {}) const;
    Answer check(std::string declaration, RequestOptions options = {}) const;

private:
    XercesSession xerces_;
    Settings settings_;
    std::ostringstream log_;
    Console console_{log_};
    HostServices services_{settings_, console_};
    Plugin plugin_{KALVO_PLUGIN};
};

}  // namespace kalvo::host
