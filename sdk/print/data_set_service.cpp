/*
 * Finds the data-set service in a print's state and answers field lookups from one map, in which a
 * field is entered under its full and its bare identifier.
 */
#include "sdk/print/data_set_service.h"

namespace kalvo::print2 {

DataSetServiceKalvoDataImpl* DataSetServiceKalvoDataImpl::find(const FormatState& state) {
    return dynamic_cast<DataSetServiceKalvoDataImpl*>(state.getService(getDataSetServiceName()));
}

DataSetServiceKalvoDataImpl::DataSetServiceKalvoDataImpl(plugin2::iface::IPrintDaten* printDaten)
    : printDaten_(printDaten) {}

const DataField* DataSetServiceKalvoDataImpl::getDataField(std::string_view id) const {
    const auto found = fields_.find(id);
    return found == fields_.end() ? nullptr : found->second.get();
}

void DataSetServiceKalvoDataImpl::addDataField(const BaseIntrusivePtr<DataField>& field) {
    // emplace leaves an existing entry alone, so a contested key stays with the earlier field.
    fields_.emplace(field->getIdentifier(), field);
    fields_.emplace(field->getBareIdentifier(), field);
}

}  // namespace kalvo::print2
