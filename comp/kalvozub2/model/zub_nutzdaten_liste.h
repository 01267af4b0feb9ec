#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "comp/kalvozub2/model/zub_daten.h"
#include "sdk/plugin/vorgang.h"

namespace kalvo::zub2 {

/// One delivery: its data blocks in document order.
class ZUBNutzdatenListe final : public iface::INutzdaten {
public:
    /// The delivery of a request; null when the request holds none, or data of another kind.
    static ZUBNutzdatenListe* of(iface::IVorgang& request) {
        return dynamic_cast<ZUBNutzdatenListe*>(request.getNutzdaten());
    }

    void add(std::unique_ptr<ZUBDaten> block) { blocks_.push_back(std::move(block)); }
    std::size_t size() const { return blocks_.size(); }

    /// Counted from 0; throws `std::out_of_range` beyond the list.
    ZUBDaten& at(std::size_t position) { return *blocks_.at(position); }
    const ZUBDaten& at(std::size_t position) const { return *blocks_.at(position); }

    void logContent() const override;

private:
    std::vector<std::unique_ptr<ZUBDaten>> blocks_;
};

}  // namespace kalvo::zub2
