/*
 * Keeps one allocator for each class name and creates objects through it; a name that nobody
 * registered gives null, which the caller has to check.
 */
#include "sdk/print/object_factory.h"

namespace kalvo::print2 {

ObjectAllocatorBase::~ObjectAllocatorBase() = default;

void ObjectFactory::registerAllocator(std::string name, std::unique_ptr<ObjectAllocatorBase> allocator) {
    allocators_.insert_or_assign(std::move(name), std::move(allocator));
}

BaseIntrusivePtr<BaseObject> ObjectFactory::create(std::string_view name) const {
    const auto found = allocators_.find(name);
    return found == allocators_.end() ? nullptr : found->second->create();
}

}  // namespace kalvo::print2
