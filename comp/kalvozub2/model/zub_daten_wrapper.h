#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "comp/kalvozub2/model/meta_lookup.h"
#include "comp/kalvozub2/model/zub_erkl_daten.h"

namespace kalvo::zub2 {

/// A read-only view of a block in which every container counts as filled. Values, the runtime's iterator and the ticket
/// are the wrapped block's; all else is a copy taken at construction. Block and meta data must outlive it.
template <class Block>
class BlockWrapper : public Block {
public:
    BlockWrapper(const Block& wrapped, const IMetaDatenartVZApp& meta)
        : Block(wrapped), wrapped_(wrapped), meta_(meta) {}

    std::string getWert(const IIdentifier* field) const override {
        const bool isContainer = field != nullptr && findMetaContainer(field->getName(), meta_) != nullptr;
        return isContainer ? "x" : wrapped_.getWert(field);
    }

    std::unique_ptr<durvanrules_39_0::IDatenIterator> createIterator() const override {
        return wrapped_.createIterator();
    }

    void addWert(const IIdentifier& /*field*/, std::string /*value*/) override {
        throw std::runtime_error("Die Methode 'addWert()' wird vom ZUBDatenWrapper nicht unterstuetzt");
    }

    const std::string& getNutzdatenTicket() const override { return wrapped_.getNutzdatenTicket(); }

    std::string getWrappedPfadText(const IIdentifier* field) const { return wrapped_.getPfadText(field); }

protected:
    const Block& wrapped() const { return wrapped_; }

private:
    const Block& wrapped_;
    const IMetaDatenartVZApp& meta_;
};

using ZUBDatenWrapper = BlockWrapper<ZUBDaten>;

class ZUBErklDatenWrapper final : public BlockWrapper<ZUBErklDaten> {
public:
    using BlockWrapper::BlockWrapper;

    const std::string& getPrivateKennnummer(const ZUBIdentifier& field) const override {
        return wrapped().getPrivateKennnummer(field);
    }
};

}  // namespace kalvo::zub2
