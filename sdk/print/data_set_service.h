#pragma once

#include <map>
#include <string>
#include <string_view>

#include "sdk/print/data_field.h"
#include "sdk/print/format_state.h"

namespace kalvo::plugin2::iface {
class IPrintDaten;
}

namespace kalvo::print2 {

/// Gives the print classes the data block that is being printed. The engine fills it and puts it into the
/// `FormatState`.
class KALVO_SDK_API DataSetServiceKalvoDataImpl final : public BaseObject {
public:
    static constexpr std::string_view getDataSetServiceName() { return "DataSetServiceKalvoData"; }

    /// The service of that name in `state`; null when it is missing or of another class.
    static DataSetServiceKalvoDataImpl* find(const FormatState& state);

    /// `printDaten` may be null and is not owned.
    explicit DataSetServiceKalvoDataImpl(plugin2::iface::IPrintDaten* printDaten);

    plugin2::iface::IPrintDaten* getPrintDaten() const { return printDaten_; }

    /// The field of that path or bare identifier, or null.
    const DataField* getDataField(std::string_view id) const;
    /// Makes a field known to `getDataField`. Of two fields with one identifier, the first stays.
    void addDataField(const BaseIntrusivePtr<DataField>& field);

    /// The field that is being laid out, or null.
    const DataField* getCurrentField() const { return current_.get(); }
    void setCurrentField(BaseIntrusivePtr<DataField> field) { current_ = std::move(field); }

private:
    plugin2::iface::IPrintDaten* printDaten_;
    std::map<std::string, BaseIntrusivePtr<DataField>, std::less<>> fields_;
    BaseIntrusivePtr<DataField> current_;
};

}  // namespace kalvo::print2
