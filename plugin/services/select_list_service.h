#pragma once

#include <string>
#include <utility>

#include "comp/kalvozub2/model/meta_lookup.h"
#include "plugin/services/base_plugin_service.h"
#include "runtime/core/api/validator.h"

namespace kalvo::zub2 {

/// Lists the values of a rule set's open enumerations as the document KalvoGetAuswahlListen, sorted by field name.
/// Without any such list it writes nothing.
class SelectListService final : public BasePluginService<iface::ISelectListService> {
public:
    /// The validator must outlive the service.
    SelectListService(const durvanrules_39_0::IZVValidator& validator, OwnedHostContext context)
        : BasePluginService(std::move(context)), meta_(*validator.getMetaDatenartVZApp()) {}

    HostResultCode getSelectList(const std::string& fieldName, std::string& out) const override;

private:
    const IMetaDatenartVZApp& meta_;
};

}  // namespace kalvo::zub2
