#pragma once

#include "sdk/print/object_factory.h"

namespace kalvo::euer {

/// Registers, each under its own name, the attendants, the fixation and the conditions that a template may name.
void registerPrintClasses(print2::ObjectFactory& factory);

}  // namespace kalvo::euer
