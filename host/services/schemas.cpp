/*
 * Asks the plug-in's resolver for a zlib-compressed schema and unpacks it in one call into a
 * string of the announced size.
 */
#include "host/services/schemas.h"

#include <stdexcept>

#include <zlib.h>

namespace kalvo::host {

std::optional<std::string> inflateSchema(const plugin2::iface::ISchemaResolverService& resolver,
                                         const std::string& name) {
    const void* data = nullptr;
    unsigned inflatedSize = 0;
    unsigned compressedSize = 0;
    // A location such as "./a.xsd" is looked up as "a.xsd"; one leading "./" is dropped, no more.
    if (!resolver.resolveSchema(name.starts_with("./") ? name.substr(2) : name, data, inflatedSize, compressedSize)) {
        return std::nullopt;
    }
    std::string text(inflatedSize, '\0');
    uLongf size = inflatedSize;
    const int result =
        uncompress(reinterpret_cast<Bytef*>(text.data()), &size, static_cast<const Bytef*>(data), compressedSize);
    // A stream that unpacks to fewer bytes than announced still gives Z_OK, so the size is
    // compared too; otherwise the text would end in zero bytes.
    if (result != Z_OK || size != inflatedSize) {
        throw std::runtime_error("the plug-in's schema " + name + " is damaged");
    }
    return text;
}

}  // namespace kalvo::host
