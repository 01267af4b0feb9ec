#pragma once

#include <memory>
#include <string>

#include "comp/kalvozub2/print/repetition_order.h"
#include "runtime/core/api/validator.h"
#include "sdk/plugin/print_daten.h"

namespace kalvo::zub2 {

/// One data block as the print engine reads it, with its fields' properties from the rule set's meta data. A field
/// without meta data is logged and answered with defaults; meta data that lack a required value throw
/// `boost::bad_any_cast`.
class PrintDaten final : public iface::IPrintDaten {
public:
    using Identifier = iface::IPrintIdentifier;

    /// Prepares `block` for good with `orderRepetitions`. Without a validator no field has meta data. All arguments
    /// must outlive the object.
    PrintDaten(ZUBDaten& block, unsigned index, unsigned count, const durvanrules_39_0::IZVValidator* validator,
               const iface::IVorgangParameter& parameters, std::string fileName, const iface::IDefdaten& defdaten);

    std::string getWert(const Identifier& field) const override;
    std::unique_ptr<iface::IPrintDatenIterator> createIterator() const override;
    std::string getPfadText(const Identifier& field) const override;
    const std::string& getName(const Identifier& field) const { return field.getName(); }

    std::string getKennzahl(const Identifier& field) const override;
    std::string getFeldtyp(const Identifier& field) const override;
    std::string getSachbereich(const Identifier& field) const override;
    std::string getOberflaechenwert(const std::string& fieldName, const std::string& value) const override;
    std::string getSonderdruck(const Identifier& field) const override;
    std::string getFormat(const Identifier& field) const override;
    int getNachkommastellen(const Identifier& field) const override;
    bool isErsteSeiteFeld(const Identifier& field) const override;
    bool checkField(const Identifier& /*field*/) const override { return false; }
    bool hasUniqueNames() const override;

    const iface::IVorgangParameter& getParameter() const override { return parameters_; }
    const iface::IDefdaten& getDefdaten() const override { return defdaten_; }
    const iface::INutzdatenblock& getNutzdatenblock() const override { return block_; }

    bool createIteratorAt(const std::string& path,
                          std::shared_ptr<iface::IPrintDatenIterator>& iterator) const override;
    bool hasField(const std::string& path) const override;
    bool getPfadName(const std::string& fieldName, std::string& path) const override;

    unsigned getIndex() const override { return index_; }
    unsigned getCount() const override { return count_; }
    std::string getFileName() const override { return fileName_; }
    void setSuppressKennzahl(bool suppress) override { suppressKennzahl_ = suppress; }

private:
    /// Whose missing meta data are logged: a path whose first step begins with "_" names an internal field.
    enum class Report { OrdinaryFields, AllFields };

    const IMetaFeld* findField(const std::string& name, Report report = Report::OrdinaryFields) const;
    durvanrules_39_0::SbKz getSbKz(const Identifier& field, Report report) const;
    ZUBIdentifier firstInstanceOf(const std::string& path) const;

    const ZUBDaten& block_;
    unsigned index_;
    unsigned count_;
    const IMetaDatenartVZApp* meta_;
    const iface::IVorgangParameter& parameters_;
    const iface::IDefdaten& defdaten_;
    std::string fileName_;
    bool suppressKennzahl_ = false;
    IndexValues indexValues_;
};

}  // namespace kalvo::zub2
