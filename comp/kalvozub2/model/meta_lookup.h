#pragma once

#include <string>

#include "comp/kalvozub2/model/zub_identifier.h"
#include "runtime/core/api/meta_datenart.h"

namespace kalvo::zub2 {

using durvanrules_39_0::IMetaContainer;
using durvanrules_39_0::IMetaDatenartVZApp;
using durvanrules_39_0::IMetaFeld;

/// The field with this path or unique name; null when the data kind has none.
const IMetaFeld* findMetaFeld(const std::string& name, const IMetaDatenartVZApp& meta);

/// The container with this path; null when the data kind has none.
const IMetaContainer* findMetaContainer(const std::string& path, const IMetaDatenartVZApp& meta);

/// The path of a field. Throws `std::runtime_error` when the meta data do not give it.
std::string getMetaFeldPfadName(const std::string& fieldName, const IMetaDatenartVZApp& meta);

/// The identifier of a field's first instance. Throws as `getMetaFeldPfadName` does.
ZUBIdentifier identifierOf(const std::string& fieldName, const IMetaDatenartVZApp& meta);

}  // namespace kalvo::zub2
