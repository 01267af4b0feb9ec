#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "comp/kalvozub2/model/meta_lookup.h"
#include "plugin/steps/processing_step.h"

namespace kalvo::zub2 {

/// Copies a text of the block header, trimmed, into a field, unless it is empty.
class AnreichernContent final : public INutzdatenProcessingStep {
public:
    using Getter = const std::string& (ZUBDaten::*)() const;

    AnreichernContent(Getter getter, ZUBIdentifier target) : getter_(getter), target_(std::move(target)) {}

    HostResultCode process(iface::IVorgangParameter& parameters, ZUBDaten& block, const ProcessingContext& context,
                           ZubResultCollection& results) override;

private:
    Getter getter_;
    ZUBIdentifier target_;
};

/// Three random characters, none of them a zero or the letter O, that hold none of the forbidden texts.
std::string generateTeleNummer(const std::set<std::string>& forbidden);

/// Gives the declaration and the results a new tele number; with `writeField` also the field /Vorsatz/TeleNummer.
class AnreichernTeleNummer final : public IErklProcessingStep {
public:
    explicit AnreichernTeleNummer(bool writeField) : writeField_(writeField) {}

    HostResultCode process(iface::IVorgangParameter& parameters, ZUBErklDaten& declaration,
                           const ProcessingContext& context, ZubResultCollection& results) override;

private:
    bool writeField_;
};

/// Stores the tax number of one field, if there is one, in another as its state writes it.
class AnreichernDrucksteuernummer final : public IErklProcessingStep {
public:
    AnreichernDrucksteuernummer(ZUBIdentifier source, ZUBIdentifier target)
        : source_(std::move(source)), target_(std::move(target)) {}

    HostResultCode process(iface::IVorgangParameter& parameters, ZUBErklDaten& declaration,
                           const ProcessingContext& context, ZubResultCollection& results) override;

private:
    ZUBIdentifier source_;
    ZUBIdentifier target_;
};

/// Builds the order key of a form, which stands for the tax number that a new case does not have yet.
class IOrdnungsbegriff {
public:
    virtual ~IOrdnungsbegriff() = default;

    virtual std::string getOrdnungsbegriff(const iface::IVorgangParameter& parameters, const ZUBErklDaten& declaration,
                                           const ProcessingContext& context) const = 0;
};

/// Gives a new case (ordNrArt "O") and the results the order key: in place of StNr or, with `writeField`, as the field
/// /Vorsatz/Ordnungsbegriff. It refuses a key that is not 13 bytes long.
class AnreichernOrdnungsbegriff final : public IErklProcessingStep {
public:
    AnreichernOrdnungsbegriff(std::unique_ptr<IOrdnungsbegriff> builder, bool writeField)
        : builder_(std::move(builder)), writeField_(writeField) {}

    HostResultCode process(iface::IVorgangParameter& parameters, ZUBErklDaten& declaration,
                           const ProcessingContext& context, ZubResultCollection& results) override;

private:
    std::unique_ptr<IOrdnungsbegriff> builder_;
    bool writeField_;
};

/// Copies the tele number and the element Rueckuebermittlung into the fields of the form ESt1A.
class AnreichernESt1A final : public IErklProcessingStep {
public:
    explicit AnreichernESt1A(const IMetaDatenartVZApp& meta) : meta_(meta) {}

    HostResultCode process(iface::IVorgangParameter& parameters, ZUBErklDaten& declaration,
                           const ProcessingContext& context, ZubResultCollection& results) override;

private:
    const IMetaDatenartVZApp& meta_;
};

}  // namespace kalvo::zub2
