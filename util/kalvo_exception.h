#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <utility>

namespace kalvo::exception {

/// A failure that carries one of the host's result codes beside its German message.
class KalvoException : public std::exception {
public:
    /// The result codes that the utility library raises itself.
    static constexpr std::int32_t generalFailure = 610001001;
    static constexpr std::int32_t pathUnavailable = 610001014;
    static constexpr std::int32_t fileAccessFailure = 610001053;

    KalvoException(std::int32_t code, std::string message) : code_(code), message_(std::move(message)) {}
    explicit KalvoException(std::string message) : KalvoException(generalFailure, std::move(message)) {}

    /// A null message counts as an empty one.
    KalvoException(std::int32_t code, const char* message) : code_(code), message_(message ? message : "") {}
    explicit KalvoException(const char* message) : KalvoException(generalFailure, message) {}

    std::int32_t getCode() const { return code_; }
    const std::string& getMessage() const { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::int32_t code_;
    std::string message_;
};

}  // namespace kalvo::exception
