#include "comp/kalvozub2/logging/host_logger.h"

namespace kalvo::zub2 {

iface::IHostLogger* getHostLogger() {
    const auto factory = iface::getFactoryFuncById<iface::HostServiceId::Logger>();
    return factory != nullptr ? factory() : nullptr;
}

bool isLogged(LogLevel level) noexcept {
    try {
        const iface::IHostLogger* logger = getHostLogger();
        return logger != nullptr && logger->isEnabled(level);
    } catch (...) {
        return false;
    }
}

void writeLogLine(LogLevel level, const std::string& line) noexcept {
    try {
        if (iface::IHostLogger* logger = getHostLogger()) {
            logger->log(level, line);
        }
    } catch (...) {
        // There is nowhere left to report this, and lines are also written while the stack unwinds.
    }
}

}  // namespace kalvo::zub2
