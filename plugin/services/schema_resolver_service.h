#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "plugin/services/base_plugin_service.h"
#include "util/compressed_file.h"

namespace kalvo::zub2 {

struct SchemaTableEntry {
    std::string_view name;
    util::CompressedFile (*file)();
};

/// Hands out the schemas of a table, which must outlive it, by their exact names.
class BaseResolverService : public BasePluginService<iface::ISchemaResolverService> {
public:
    BaseResolverService(OwnedHostContext context, std::span<const SchemaTableEntry> schemas)
        : BasePluginService(std::move(context)), schemas_(schemas) {}

    bool resolveSchema(const std::string& name, const void*& data, unsigned& inflatedSize,
                       unsigned& compressedSize) const override;
    std::string getSchemaNumber() const override { return "NN"; }
    std::string getSchemaLabel() const override { return {}; }

private:
    std::span<const SchemaTableEntry> schemas_;
};

}  // namespace kalvo::zub2

namespace kalvo::euer {

/// The schemas of the ZDS form, for both data kinds.
class SchemaResolverService final : public zub2::BaseResolverService {
public:
    explicit SchemaResolverService(zub2::OwnedHostContext context);

    bool getSchemaLocation(std::string& location) const override;
    bool getAdditionalSchemaLocation(std::string& /*location*/) const override { return false; }
    std::string getSchemaNumber() const override { return "000002"; }
};

}  // namespace kalvo::euer
