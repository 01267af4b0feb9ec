#pragma once

#include <stdexcept>
#include <string>

#include "sdk/plugin/api.h"

namespace kalvo::print2 {

/// A failure that ends a print. `what()` is the message alone.
class KALVO_SDK_API PrintException : public std::runtime_error {
public:
    /// `source` names the throwing unit and must be a string literal.
    PrintException(const std::string& message, const char* source, int line)
        : std::runtime_error(message), source_(source), line_(line) {}

    const char* getSource() const { return source_; }
    int getLine() const { return line_; }

private:
    const char* source_;
    int line_;
};

/// A print class was called in a state that it cannot work in.
class KALVO_SDK_API IllegalStateException : public PrintException {
public:
    using PrintException::PrintException;
};

}  // namespace kalvo::print2
