#pragma once

#include <stdexcept>

namespace kalvo::host::engine {

/// The template cannot be used, or the PDF library failed. The text is German and goes into the log.
class EngineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace kalvo::host::engine
