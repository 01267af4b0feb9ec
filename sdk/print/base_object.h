#pragma once

#include <iosfwd>

#include <boost/smart_ptr/intrusive_ptr.hpp>
#include <boost/smart_ptr/intrusive_ref_counter.hpp>

#include "sdk/plugin/api.h"

namespace kalvo::print2 {

/// Base of every object that the print engine and a plug-in hand to each other. An object on the heap is shared
/// through `BaseIntrusivePtr`; one that no such pointer ever holds may as well live on the stack.
class KALVO_SDK_API BaseObject : public boost::intrusive_ref_counter<BaseObject> {
public:
    BaseObject() = default;
    BaseObject(const BaseObject&) = delete;
    BaseObject& operator=(const BaseObject&) = delete;
    virtual ~BaseObject();

    /// Describes the object for diagnostics: by default, the name of its class.
    virtual void dump(std::ostream& out) const;
};

template <typename T>
using BaseIntrusivePtr = boost::intrusive_ptr<T>;

/// Makes an object on the heap, with the result as its first owner.
template <typename T, typename... Arguments>
BaseIntrusivePtr<T> makeObject(Arguments&&... arguments) {
    return BaseIntrusivePtr<T>(new T(std::forward<Arguments>(arguments)...));
}

}  // namespace kalvo::print2
