#pragma once

#include <memory>
#include <string>

#include "runtime/core/api/daten.h"
#include "runtime/core/context/validation_logger.h"

namespace durvanrules_39_0 {

/// Owns the cursor with which the formal check walks the data, and traces its steps. The logger must outlive it.
class FeldWerteIteratorWrapper {
public:
    FeldWerteIteratorWrapper(const ValidationLogger& logger, std::unique_ptr<IDatenIterator> iterator);

    bool hasNext() const { return iterator_->hasNext(); }
    void next();

    /// Logs and throws std::runtime_error past the last entry.
    const IIdentifier& getIdentifier() const;

    /// Requires `hasNext()`.
    const std::string& getWert() const { return iterator_->getWert(); }

private:
    [[noreturn]] void failPastTheEnd() const;

    const ValidationLogger& logger_;
    std::unique_ptr<IDatenIterator> iterator_;
};

}  // namespace durvanrules_39_0
