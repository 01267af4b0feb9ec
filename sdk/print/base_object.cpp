/*
 * Gives shared print objects their virtual destructor and a dump naming the most derived class.
 */
#include "sdk/print/base_object.h"

#include <ostream>
#include <typeinfo>

#include <boost/core/demangle.hpp>

namespace kalvo::print2 {

BaseObject::~BaseObject() = default;

void BaseObject::dump(std::ostream& out) const {
    out << boost::core::demangle(typeid(*this).name());
}

}  // namespace kalvo::print2
