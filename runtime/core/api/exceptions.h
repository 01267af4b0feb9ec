#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace durvanrules_39_0 {

/// The base of the runtime's own failures. It names the rule set in which the failure occurred.
class DurvanRulesException : public std::runtime_error {
public:
    DurvanRulesException(std::string anwendung, std::string versionOderVZ, std::string datenart,
                         const std::string& message)
        : std::runtime_error(message),
          anwendung_(std::move(anwendung)),
          versionOderVZ_(std::move(versionOderVZ)),
          datenart_(std::move(datenart)) {}

    const std::string& getAnwendung() const { return anwendung_; }
    const std::string& getVersionOderVZ() const { return versionOderVZ_; }
    const std::string& getDatenart() const { return datenart_; }
    std::string getMessage() const { return what(); }

private:
    std::string anwendung_;
    std::string versionOderVZ_;
    std::string datenart_;
};

/// An application condition is missing or has failed.
class ValidatorException : public DurvanRulesException {
public:
    using DurvanRulesException::DurvanRulesException;
};

/// A value that was to be converted does not satisfy its field's format.
class FormalUngueltigException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Display options that cannot be read or contradict each other.
class UngueltigeDarstellungsInformationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace durvanrules_39_0
