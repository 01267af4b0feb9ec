#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "sdk/print/base_object.h"

namespace kalvo::print2 {

/// Makes the objects of one class.
class KALVO_SDK_API ObjectAllocatorBase {
public:
    virtual ~ObjectAllocatorBase();
    virtual BaseIntrusivePtr<BaseObject> create() const = 0;
};

template <typename T>
class ObjectAllocator final : public ObjectAllocatorBase {
public:
    BaseIntrusivePtr<BaseObject> create() const override { return makeObject<T>(); }
};

/// The classes that a print template may name. A plug-in fills the factory, the print engine creates from it.
class KALVO_SDK_API ObjectFactory {
public:
    /// Keeps the allocator under `name`, in place of an earlier one of that name.
    void registerAllocator(std::string name, std::unique_ptr<ObjectAllocatorBase> allocator);

    template <typename T>
    void registerClass(std::string name) {
        registerAllocator(std::move(name), std::make_unique<ObjectAllocator<T>>());
    }

    /// A new object of the named class, or null for a name that is not registered.
    BaseIntrusivePtr<BaseObject> create(std::string_view name) const;

private:
    std::map<std::string, std::unique_ptr<ObjectAllocatorBase>, std::less<>> allocators_;
};

}  // namespace kalvo::print2
