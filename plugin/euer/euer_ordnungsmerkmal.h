#pragma once

#include <string>

#include "plugin/steps/block_enrichments.h"

namespace kalvo::euer {

/// The order key of an EÜR, such as 9198BCKR17K7Q: tax office, four letters for the kind of business, year and tele
/// number. A part that is missing is logged and left out.
class EUEROrdnungsmerkmal final : public zub2::IOrdnungsbegriff {
public:
    explicit EUEROrdnungsmerkmal(const zub2::IMetaDatenartVZApp& meta) : meta_(meta) {}

    std::string getOrdnungsbegriff(const zub2::iface::IVorgangParameter& parameters,
                                   const zub2::ZUBErklDaten& declaration,
                                   const zub2::ProcessingContext& context) const override;

private:
    const zub2::IMetaDatenartVZApp& meta_;
};

}  // namespace kalvo::euer
