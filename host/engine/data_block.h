#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "sdk/plugin/print_daten.h"
#include "sdk/print/data_set_service.h"

namespace kalvo::host::engine {

/// A filled value of the data block, and the position of the template's field that prints it.
struct Entry {
    std::size_t field = 0;
    const plugin2::iface::IPrintIdentifier* identifier = nullptr;
    const std::string* value = nullptr;
};

/// The values that the fields with these paths or bare ids print, ordered by field and then as the block has them.
/// They stay valid while the block is unchanged.
std::vector<Entry> collectEntries(const plugin2::iface::IPrintDaten& data, std::span<const std::string> fieldIds);

/// A value with all that the print data know about it.
print2::BaseIntrusivePtr<print2::DataField> makeDataField(const plugin2::iface::IPrintDaten& data,
                                                          const plugin2::iface::IPrintIdentifier& identifier,
                                                          const std::string& value);

/// A service that finds the first filled value of every field of the block.
print2::BaseIntrusivePtr<print2::DataSetServiceKalvoDataImpl> makeDataSetService(plugin2::iface::IPrintDaten& data);

}  // namespace kalvo::host::engine
