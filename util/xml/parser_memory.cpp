/*
 * Takes each block from the global Xerces manager with a header in front, and links the header
 * into an intrusive list, so that keeping track needs no allocation of its own.
 */
#include "util/xml/parser_memory.h"

#include <new>

#include <xercesc/util/PlatformUtils.hpp>

namespace kalvo::util::xml {

using xercesc::XMLPlatformUtils;

ParserMemory::~ParserMemory() {
    blocks_.clear_and_dispose(release);
}

xercesc::MemoryManager* ParserMemory::getExceptionMemoryManager() {
    return XMLPlatformUtils::fgMemoryManager->getExceptionMemoryManager();
}

void* ParserMemory::allocate(XMLSize_t size) {
    auto* const header = new (XMLPlatformUtils::fgMemoryManager->allocate(sizeof(Header) + size)) Header;
    blocks_.push_back(*header);
    // `deallocate` steps back by one header from this address, which the header's alignment keeps
    // suitably aligned.
    return header + 1;
}

void ParserMemory::deallocate(void* block) {
    if (block != nullptr) {
        blocks_.erase_and_dispose(blocks_.iterator_to(*(static_cast<Header*>(block) - 1)), release);
    }
}

void ParserMemory::release(Header* header) {
    XMLPlatformUtils::fgMemoryManager->deallocate(header);
}

}  // namespace kalvo::util::xml
