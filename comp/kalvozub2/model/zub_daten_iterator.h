#pragma once

#include <string>

#include "comp/kalvozub2/model/field_map.h"
#include "runtime/core/api/daten.h"
#include "sdk/plugin/print_daten.h"

namespace kalvo::zub2 {

/// Walks a range of a block's field map, for the rule runtime and for the print engine. It must not outlive the block.
class ZUBDatenIterator final : public durvanrules_39_0::IDatenIterator, public iface::IPrintDatenIterator {
public:
    ZUBDatenIterator(FieldMap::Iterator current, FieldMap::Iterator end) : current_(current), end_(end) {}

    bool hasNext() const override { return current_ != end_; }
    void next() override { ++current_; }
    const ZUBIdentifier& getIdentifier() const override { return current_->first; }
    const std::string& getWert() const override { return current_->second; }

private:
    FieldMap::Iterator current_;
    FieldMap::Iterator end_;
};

}  // namespace kalvo::zub2
