#include "sdk/plugin/entry_points.h"

namespace kalvo::plugin2::iface {

PluginPropertyMap makePluginPropertyMap() {
    // Made here, the code that frees the map is still loaded when the host lets go of it.
    return std::make_shared<PluginPropertyMap::element_type>();
}

}  // namespace kalvo::plugin2::iface
