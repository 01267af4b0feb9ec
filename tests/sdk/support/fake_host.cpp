/*
 * Backs the plug-in's host services with the sets, maps and vectors of one `FakeHost`. Its
 * constructor publishes the object through `currentHost` and installs the factories; code that
 * asks those for a service gets a small adapter, which finds its way back to the host through the
 * same pointer. Factories and services therefore work only between constructor and destructor. Two
 * hosts must not overlap: the later one takes over, and the end of either clears the pointer and
 * the factories for both.
 */
#include "tests/sdk/support/fake_host.h"

#include <stdexcept>

namespace kalvo::test {
namespace {

using iface::HostServiceId;

FakeHost* currentHost = nullptr;

/// The host, for an operation of `service`.
FakeHost& use(HostServiceId service) {
    // Checked before the host is handed out, so an operation that throws leaves no record behind.
    if (currentHost->throwing.contains(service)) {
        throw std::runtime_error("kaputt");
    }
    return *currentHost;
}

class Logger final : public iface::IHostLogger {
public:
    void log(iface::LogLevel level, const std::string& text) override {
        use(HostServiceId::Logger).log.emplace_back(level, text);
    }
    // Goes past `use`, so it answers even while the logger is set to throw. `log` does not ask it:
    // a text below `logLevel` is recorded all the same.
    bool isEnabled(iface::LogLevel level) const override { return level >= currentHost->logLevel; }
};

class Settings final : public iface::IEinstellungen {
public:
    HostResultCode getString(const std::string& key, std::string& value) const override {
        return read(use(HostServiceId::Settings).textSettings, key, value);
    }
    HostResultCode getInt(const std::string& key, int& value) const override {
        return read(use(HostServiceId::Settings).intSettings, key, value);
    }
    HostResultCode getBool(const std::string& key, bool& value) const override {
        return read(use(HostServiceId::Settings).boolSettings, key, value);
    }

private:
    // Each value type has its own map, so a number in `intSettings` is not found by `getString`.
    // For a missing key, `value` keeps what the caller put there.
    template <class Value>
    static HostResultCode read(const std::map<std::string, Value>& values, const std::string& key, Value& value) {
        if (!values.contains(key)) {
            return HostResultCode::GeneralFailure;
        }
        value = values.at(key);
        return HostResultCode::Success;
    }
};

class File final : public iface::IFileSystemObject {
public:
    void setPath(const std::string& path) override { path_ = path; }
    std::string getPath() const override { return path_; }
    bool create() override { return check(iface::FileCheck::Writable); }
    // The file appears here and not in `create`, which only tells whether the path may be written.
    // `emplace` keeps the contents of a file that already exists.
    void finishCreate(int /*mode*/) override { currentHost->files.emplace(path_, ""); }

    bool check(iface::FileCheck mode) const override {
        const FakeHost& host = use(HostServiceId::FileSystem);
        // A path is writable unless it is listed, whether or not a file exists there.
        return mode == iface::FileCheck::Exists ? host.files.contains(path_) : !host.unwritable.contains(path_);
    }

    bool readFile(std::string& content) override {
        // Asks through `check` so that reading obeys `throwing` too. A missing file leaves
        // `content` as it was.
        const bool exists = check(iface::FileCheck::Exists);
        if (exists) {
            content = currentHost->files.at(path_);
        }
        return exists;
    }

private:
    std::string path_;
};

class Progress final : public iface::IProgress {
public:
    void report(iface::ProgressPhase phase, int position, int total) override {
        use(HostServiceId::Progress).progress.emplace_back(phase, position, total);
    }
};

class KeyValidator final : public iface::IPublicKeyValidator {
public:
    HostResultCode validate(const std::string& key) override {
        use(HostServiceId::PublicKeyValidator).validatedKeys.push_back(key);
        return currentHost->keyVerdict;
    }
};

class Hersteller final : public iface::IHersteller {
public:
    // Only remembers the value; `throwing` takes effect in `checkValue`.
    void selectValue(const std::string& value) override { value_ = value; }
    bool checkValue(iface::HerstellerQuery /*query*/) const override {
        return use(HostServiceId::Hersteller).knownHerstellerValues.contains(value_);
    }

private:
    std::string value_;
};

// Gives the caller a new object on each call. `withoutObject` is looked up at that moment, so a
// test may still change it after the host is built.
template <class Interface, class Service, HostServiceId Id>
std::unique_ptr<Interface> make(iface::IHostContext* /*context*/) {
    return currentHost->withoutObject.contains(Id) ? nullptr : std::make_unique<Service>();
}

// Lends one static object that the caller must not delete. It outlives the host but holds no state
// of its own, so nothing carries over to the next test. The parameter pack lets the template match
// the parameter list that the factory field asks for.
template <class Interface, class Service, HostServiceId Id, class... Context>
Interface* lend(Context... /*context*/) {
    static Service service;
    return currentHost->withoutObject.contains(Id) ? nullptr : &service;
}

}  // namespace

FakeHost::FakeHost() {
    currentHost = this;
    iface::setHostFactories({
        .settings = lend<iface::IEinstellungen, Settings, HostServiceId::Settings>,
        .fileSystem = make<iface::IFileSystemObject, File, HostServiceId::FileSystem>,
        .progress = make<iface::IProgress, Progress, HostServiceId::Progress>,
        .publicKeyValidator = make<iface::IPublicKeyValidator, KeyValidator, HostServiceId::PublicKeyValidator>,
        .hersteller = make<iface::IHersteller, Hersteller, HostServiceId::Hersteller>,
        .logger = lend<iface::IHostLogger, Logger, HostServiceId::Logger>,
    });
}

FakeHost::~FakeHost() {
    iface::setHostFactories({});
    currentHost = nullptr;
}

void FakeHost::remove(HostServiceId service) {
    // Works on a copy of the installed factories and puts it back, so earlier removals stay in
    // force. The factory itself becomes null here, whereas `withoutObject` leaves a factory that
    // answers null.
    iface::HostFactories factories = iface::getHostFactories();
    const auto removeIf = [service](HostServiceId id, auto& factory) {
        if (service == id) {
            factory = nullptr;
        }
    };
    removeIf(HostServiceId::Settings, factories.settings);
    removeIf(HostServiceId::FileSystem, factories.fileSystem);
    removeIf(HostServiceId::Progress, factories.progress);
    removeIf(HostServiceId::PublicKeyValidator, factories.publicKeyValidator);
    removeIf(HostServiceId::Hersteller, factories.hersteller);
    removeIf(HostServiceId::Logger, factories.logger);
    iface::setHostFactories(factories);
}

std::vector<std::string> FakeHost::logged(iface::LogLevel level) const {
    std::vector<std::string> lines;
    for (const auto& [lineLevel, text] : log) {
        if (lineLevel == level) {
            lines.push_back(text);
        }
    }
    return lines;
}

}  // namespace kalvo::test
