/*
 * Answers requests for schemas from a fixed table that maps file names to functions yielding
 * compressed data. Lookup by name sits in the base class, which gets its table from the ZDS
 * service; that service only decides which schema is the entry point and for which data version.
 */
#include "plugin/services/schema_resolver_service.h"

#include <algorithm>

#include "comp/kalvozub2/logging/host_access.h"
#include "plugin/declaration/data_version.h"
#include "plugin/services/schemas/embedded_schemas.h"

namespace kalvo::zub2 {

bool BaseResolverService::resolveSchema(const std::string& name, const void*& data, unsigned& inflatedSize,
                                        unsigned& compressedSize) const {
    // Only this size is reset up front. For an unknown name the result is false, and `data` and
    // `compressedSize` keep what the caller had in them.
    inflatedSize = 0;
    const auto schema = std::ranges::find(schemas_, name, &SchemaTableEntry::name);
    if (schema == schemas_.end()) {
        return false;
    }
    const util::CompressedFile file = schema->file();
    data = file.bytes.data();
    inflatedSize = static_cast<unsigned>(file.inflatedSize);
    compressedSize = static_cast<unsigned>(file.bytes.size());
    return true;
}

}  // namespace kalvo::zub2

namespace kalvo::euer {
namespace {

constexpr std::string_view mainSchemaName = "durvan11_zds_000002_extern.xsd";

constexpr zub2::SchemaTableEntry schemaTable[] = {
    {mainSchemaName, envelopeSchema},
    {"zds_000002_11.xsd", declarationSchema},
};

}  // namespace

SchemaResolverService::SchemaResolverService(zub2::OwnedHostContext context)
    : BaseResolverService(std::move(context), schemaTable) {}

bool SchemaResolverService::getSchemaLocation(std::string& location) const {
    try {
        // Any other data version yields false just as a failed query of the host does, and
        // `location` is then left as it was.
        if (zub2::getDatenVersion(getContext()) == zub2::supportedDatenVersion) {
            location = zub2::joinParts("./", mainSchemaName);
            return true;
        }
    } catch (const zub2::HostServiceError& error) {
        zub2::logError(error.what());
    }
    return false;
}

}  // namespace kalvo::euer
