#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "sdk/plugin/host_services.h"

namespace kalvo::test {

namespace iface = plugin2::iface;

/// A host whose services answer from its members and record what they are told. It is the process's host while it
/// lives, whatever context its factories are given.
class FakeHost {
public:
    FakeHost();
    ~FakeHost();
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;

    /// Takes the factory of a service away.
    void remove(iface::HostServiceId service);

    /// The lines that were logged at exactly this level.
    std::vector<std::string> logged(iface::LogLevel level) const;
    std::vector<std::string> errors() const { return logged(iface::LogLevel::Error); }
    std::vector<std::string> warnings() const { return logged(iface::LogLevel::Warning); }

    std::set<iface::HostServiceId> withoutObject;  ///< Their factories answer null.
    std::set<iface::HostServiceId> throwing;       ///< Their operations throw `std::runtime_error` "kaputt".

    iface::LogLevel logLevel = iface::LogLevel::Trace;
    std::vector<std::pair<iface::LogLevel, std::string>> log;

    /// A setting that is not here cannot be read.
    std::map<std::string, std::string> textSettings;
    std::map<std::string, int> intSettings;
    std::map<std::string, bool> boolSettings;

    std::map<std::string, std::string> files;  ///< Contents by path; creating a file adds it.
    std::set<std::string> unwritable;          ///< Paths that can be neither written nor created.

    std::vector<std::tuple<iface::ProgressPhase, int, int>> progress;

    HostResultCode keyVerdict = HostResultCode::Success;
    std::vector<std::string> validatedKeys;
    std::set<std::string> knownHerstellerValues;
};

}  // namespace kalvo::test
