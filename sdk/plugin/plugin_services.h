#pragma once

#include <string>

#include "sdk/plugin/api.h"
#include "sdk/plugin/defdaten.h"
#include "sdk/plugin/host_result_code.h"
#include "sdk/plugin/host_services.h"
#include "sdk/plugin/print_daten.h"
#include "sdk/plugin/vorgang.h"

namespace kalvo::plugin2::iface {

/// What the plug-in's four services have in common. The host owns a service and destroys it, and any exception that
/// it threw, before it unloads the plug-in.
class KALVO_SDK_API IPluginService {
public:
    virtual ~IPluginService() = default;

    /// The context that the service was created with.
    virtual IHostContext* getServiceContext() const = 0;
};

/// Reads, processes, writes and prints declarations. It keeps no state, so threads may share it, each with requests
/// of its own. The host initialises Xerces first. The reason for a failure is in the log; what the plug-in cannot
/// name by a code leaves as a `std::exception`.
class KALVO_SDK_API IDurvanDataProcessingService : public IPluginService {
public:
    /// Reads the request's input, in the ZDS or the NDS form. On success it sets the request's data and data span.
    virtual HostResultCode readZds(IVorgang& request) const = 0;
    virtual HostResultCode readNds(IVorgang& request) const = 0;

    /// Sets the request's output to its data in the NDS form.
    virtual HostResultCode writeNutzdaten(IVorgang& request) const = 0;

    /// Checks and enriches the data that were read, once for each request. `resultXml` comes in empty or as a result
    /// document whose findings are kept (`std::runtime_error` when it cannot be read). It is replaced by the result
    /// document when the code `isProcessingOk`, and left alone otherwise. `secondText` is emptied.
    virtual HostResultCode process(IVorgang& request, const IDefdaten& defdaten, const IFehlerTextProvider& texts,
                                   std::string& resultXml, std::string& secondText) const = 0;

    /// Has `engine` make one PDF for each data block.
    virtual HostResultCode print(IVorgang& request, const IDefdaten& defdaten, IPrintEngine& engine) const = 0;
};

/// The keys that `IProcessingInfoService` knows. All but `verfahren` and `datenArt` are "true" or "false".
namespace properties {
inline constexpr char isBetaVersion[] = "isBetaVersion";
inline constexpr char verfahren[] = "verfahren";
inline constexpr char datenArt[] = "datenArt";
inline constexpr char allowNonAuthenticatedTransmission[] = "allowNonAuthenticatedTransmission";
inline constexpr char allowAuthenticatedTransmission[] = "allowAuthenticatedTransmission";
inline constexpr char allowPrinting[] = "allowPrinting";
inline constexpr char allowFirstPagePrinting[] = "allowFirstPagePrinting";
inline constexpr char forcePrintForSendNoSig[] = "forcePrintForSendNoSig";
inline constexpr char transformNutzdaten[] = "transformNutzdaten";
inline constexpr char allowTransportSchluessel[] = "allowTransportSchluessel";
}  // namespace properties

/// Fixed facts about one data kind. Threads may share it as long as none sets a property.
class KALVO_SDK_API IProcessingInfoService : public IPluginService {
public:
    /// False, with `value` unchanged, for an unknown key.
    virtual bool getProperty(const std::string& key, std::string& value) const = 0;

    /// Adds a property; a key that is known keeps its value.
    virtual void setProperty(const std::string& key, const std::string& value) = 0;
};

/// The XML schemas of the declaration document.
class KALVO_SDK_API ISchemaResolverService : public IPluginService {
public:
    /// The main schema, as "./" and its name. False, with `location` unchanged, when the data version has none.
    virtual bool getSchemaLocation(std::string& location) const = 0;
    virtual bool getAdditionalSchemaLocation(std::string& location) const = 0;

    /// Points `data` to the schema with this file name, a zlib stream that lives as long as the library is loaded.
    /// For an unknown name it is false, and only `inflatedSize` is set, to 0.
    virtual bool resolveSchema(const std::string& name, const void*& data, unsigned& inflatedSize,
                               unsigned& compressedSize) const = 0;

    virtual std::string getSchemaNumber() const = 0;
    virtual std::string getSchemaLabel() const = 0;
};

/// The suggested values of fields that are open enumerations.
class KALVO_SDK_API ISelectListService : public IPluginService {
public:
    /// Appends the select-list document of one field, or of all when `fieldName` is empty, to `out`.
    virtual HostResultCode getSelectList(const std::string& fieldName, std::string& out) const = 0;
};

}  // namespace kalvo::plugin2::iface
