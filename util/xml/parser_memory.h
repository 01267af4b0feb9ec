#pragma once

#include <cstddef>

#include <boost/intrusive/list.hpp>
#include <xercesc/framework/MemoryManager.hpp>

namespace kalvo::util::xml {

/// The memory of one parser, which it must outlive. It frees the blocks that the parser loses when an exception
/// interrupts it, as happens inside an element declaration.
class ParserMemory final : public xercesc::MemoryManager {
public:
    ~ParserMemory() override;

    /// The number of blocks in use.
    std::size_t blockCount() const { return blocks_.size(); }

    xercesc::MemoryManager* getExceptionMemoryManager() override;
    void* allocate(XMLSize_t size) override;
    void deallocate(void* block) override;

private:
    /// Stands in front of each block.
    struct alignas(std::max_align_t) Header : boost::intrusive::list_base_hook<> {};

    static void release(Header* header);

    boost::intrusive::list<Header> blocks_;
};

}  // namespace kalvo::util::xml
