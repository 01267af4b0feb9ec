#pragma once

#include <memory>
#include <string>

#include "sdk/plugin/api.h"
#include "sdk/plugin/host_result_code.h"

namespace kalvo::plugin2::iface {

/// Whatever the host wants its factories to know about the caller. The host makes one for each service object that
/// it creates; the plug-in owns it from then on and only hands it back to the host's factories.
class KALVO_SDK_API IHostContext {
public:
    virtual ~IHostContext() = default;
};

enum class LogLevel : int { Trace = 0, Debug = 1, Info = 2, Warning = 3, Error = 4 };

/// Takes the plug-in's log lines, from every thread that calls the plug-in.
class KALVO_SDK_API IHostLogger {
public:
    virtual ~IHostLogger() = default;

    /// `text` is UTF-8 and may quote a document, control characters included.
    virtual void log(LogLevel level, const std::string& text) = 0;

    /// Whether lines of `level` are wanted; the plug-in neither builds nor logs the others.
    virtual bool isEnabled(LogLevel level) const = 0;
};

/// The host's settings; setting_keys.h lists the keys. Each getter answers `Success` when it has stored the setting in
/// `value`, and any other code when it has not.
class KALVO_SDK_API IEinstellungen {
public:
    virtual ~IEinstellungen() = default;

    virtual HostResultCode getString(const std::string& key, std::string& value) const = 0;
    virtual HostResultCode getInt(const std::string& key, int& value) const = 0;
    virtual HostResultCode getBool(const std::string& key, bool& value) const = 0;
};

enum class FileCheck : int { Exists = 0, Writable = 2 };

/// One file of the host's file system, chosen with `setPath`.
class KALVO_SDK_API IFileSystemObject {
public:
    virtual ~IFileSystemObject() = default;

    virtual void setPath(const std::string& path) = 0;
    virtual std::string getPath() const = 0;

    /// Creates the file, which does not exist yet, to learn whether that is possible.
    virtual bool create() = 0;

    /// Follows each successful `create`, with the mode 0. The host may keep the empty file or remove it again.
    virtual void finishCreate(int mode) = 0;

    virtual bool check(FileCheck mode) const = 0;

    /// True when `content` now holds the whole file.
    virtual bool readFile(std::string& content) = 0;
};

/// What is counted: bytes of the document while reading, form instances while writing, blocks while processing.
enum class ProgressPhase : int { Reading = 10, Writing = 20, Processing = 30 };

class KALVO_SDK_API IProgress {
public:
    virtual ~IProgress() = default;

    /// `position` runs from 0 to `total`, which may be 0. A phase that fails need not report its end.
    virtual void report(ProgressPhase phase, int position, int total) = 0;
};

/// Checks the public key with which a tax notice is to be sent back.
class KALVO_SDK_API IPublicKeyValidator {
public:
    virtual ~IPublicKeyValidator() = default;

    /// `key` holds the decoded bytes. Any answer but `Success` becomes the code of the check.
    virtual HostResultCode validate(const std::string& key) = 0;
};

enum class HerstellerQuery : int { StandsForPublicKey = 4 };

/// The host's register of software manufacturers, asked when a short value stands in the place of a public key.
class KALVO_SDK_API IHersteller {
public:
    virtual ~IHersteller() = default;

    /// Chooses the value that `checkValue` is about: the short key, then the request's manufacturer id.
    virtual void selectValue(const std::string& value) = 0;
    virtual bool checkValue(HerstellerQuery query) const = 0;
};

/// The host's factories. Each may be null, and each may answer null; the context is the one that the calling service
/// was created with. Settings and logger stay the host's and must outlive every call of the plug-in.
struct HostFactories {
    IEinstellungen* (*settings)(IHostContext*) = nullptr;
    std::unique_ptr<IFileSystemObject> (*fileSystem)(IHostContext*) = nullptr;
    std::unique_ptr<IProgress> (*progress)(IHostContext*) = nullptr;
    std::unique_ptr<IPublicKeyValidator> (*publicKeyValidator)(IHostContext*) = nullptr;
    std::unique_ptr<IHersteller> (*hersteller)(IHostContext*) = nullptr;
    IHostLogger* (*logger)() = nullptr;
};

/// Sets the factories for the whole process. No call of the plug-in may be running meanwhile.
KALVO_SDK_API void setHostFactories(const HostFactories& factories);
KALVO_SDK_API const HostFactories& getHostFactories();

enum class HostServiceId : int {
    Settings = 1,
    FileSystem = 3,
    Progress = 4,
    PublicKeyValidator = 6,
    Hersteller = 7,
    Logger = 8,
};

/// The factory of a host service with its own type, or null when the host offers none.
template <HostServiceId Id>
auto getFactoryFuncById() {
    const HostFactories& factories = getHostFactories();
    if constexpr (Id == HostServiceId::Settings) {
        return factories.settings;
    } else if constexpr (Id == HostServiceId::FileSystem) {
        return factories.fileSystem;
    } else if constexpr (Id == HostServiceId::Progress) {
        return factories.progress;
    } else if constexpr (Id == HostServiceId::PublicKeyValidator) {
        return factories.publicKeyValidator;
    } else if constexpr (Id == HostServiceId::Hersteller) {
        return factories.hersteller;
    } else {
        static_assert(Id == HostServiceId::Logger);
        return factories.logger;
    }
}

}  // namespace kalvo::plugin2::iface
