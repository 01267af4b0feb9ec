#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "comp/kalvozub2/model/field_map.h"
#include "comp/kalvozub2/model/zub_identifier.h"
#include "runtime/core/api/daten.h"
#include "sdk/plugin/print_daten.h"
#include "sdk/plugin/vorgang.h"

namespace kalvo::zub2 {

/// One data block: the texts of its NutzdatenHeader and the values of its fields, all in UTF-8 and as they were read.
/// It belongs to one request, and so to one thread at a time.
class ZUBDaten : public durvanrules_39_0::IDaten, public iface::INutzdatenblock {
public:
    /// `pfadPrefix` is put before every path text.
    explicit ZUBDaten(std::string pfadPrefix = {}) : pfadPrefix_(std::move(pfadPrefix)) {}

    std::string getWert(const IIdentifier* field) const override;
    std::string getPfadText(const IIdentifier* field) const override;
    std::unique_ptr<durvanrules_39_0::IDatenIterator> createIterator() const override;
    std::unique_ptr<iface::IPrintDatenIterator> createPrintIterator() const;

    /// Replaces a value that the field has already.
    void addWert(const IIdentifier& field, std::string value) override;

    /// False, and nothing changes, when the field has a value already.
    bool insertWert(ZUBIdentifier field, std::string value);

    bool containsWert(const ZUBIdentifier& field) const { return felder_.find(field) != felder_.end(); }

    const FieldMap& getFelder() const { return felder_; }

    /// Replaces all values, which ends the life of every iterator and of the identifiers that they handed out.
    void setFelder(const FieldMap& felder) { felder_ = felder; }

    /// Lists the fields, without their values, in the host's log.
    virtual void logContent() const;

    const std::string& getNutzdatenTicket() const override { return nutzdatenTicket_; }
    void setNutzdatenTicket(std::string text) { nutzdatenTicket_ = std::move(text); }
    const std::string& getHeaderVersion() const { return headerVersion_; }
    void setHeaderVersion(std::string text) { headerVersion_ = std::move(text); }
    const std::string& getEmpfaengerId() const { return empfaengerId_; }
    void setEmpfaengerId(std::string text) { empfaengerId_ = std::move(text); }
    const std::string& getEmpfaenger() const { return empfaenger_; }
    void setEmpfaenger(std::string text) { empfaenger_ = std::move(text); }
    const std::string& getProduktName() const { return produktName_; }
    void setProduktName(std::string text) { produktName_ = std::move(text); }
    const std::string& getProduktVersion() const { return produktVersion_; }
    void setProduktVersion(std::string text) { produktVersion_ = std::move(text); }
    const std::string& getDatenLieferant() const { return datenLieferant_; }
    void setDatenLieferant(std::string text) { datenLieferant_ = std::move(text); }
    const std::vector<std::string>& getZusatzInfos() const { return zusatzInfos_; }
    void addZusatzInfo(std::string text) { zusatzInfos_.push_back(std::move(text)); }

private:
    std::string pfadPrefix_;
    std::string nutzdatenTicket_;
    std::string headerVersion_;
    std::string empfaengerId_;
    std::string empfaenger_;
    std::string produktName_;
    std::string produktVersion_;
    std::string datenLieferant_;
    std::vector<std::string> zusatzInfos_;
    FieldMap felder_;
};

}  // namespace kalvo::zub2
