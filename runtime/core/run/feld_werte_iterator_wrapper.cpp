/*
 * Forwards to the data's own cursor and writes a trace line when it is created, moved on or asked
 * for its identifier. The lines carry the cursor's address, so that those of several cursors can
 * be told apart.
 */
#include "runtime/core/run/feld_werte_iterator_wrapper.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace durvanrules_39_0 {
namespace {

std::string addressText(const void* address) {
    // Two hex digits for each byte: an 8-byte pointer needs at most 16, so to_chars cannot run out
    // of room. It writes no terminating zero, hence the end pointer.
    std::array<char, 2 * sizeof(address)> digits{};
    char* const first = digits.data();
    char* const last = std::to_chars(first, first + digits.size(), reinterpret_cast<std::uintptr_t>(address), 16).ptr;
    return std::string("0x").append(first, last);
}

}  // namespace

FeldWerteIteratorWrapper::FeldWerteIteratorWrapper(const ValidationLogger& logger,
                                                   std::unique_ptr<IDatenIterator> iterator)
    : logger_(logger), iterator_(std::move(iterator)) {
    // The parameter has been moved from by now, so the address comes from the member.
    if (logger_.isTraceEnabled()) {
        logger_.trace("Neuer FeldWerteIteratorWrapper fuer iterator @" + addressText(iterator_.get()));
    }
}

void FeldWerteIteratorWrapper::next() {
    if (logger_.isTraceEnabled()) {
        logger_.trace("FeldWerteIterator @" + addressText(iterator_.get()) + " wird weitergeschaltet.");
    }
    iterator_->next();
}

const IIdentifier& FeldWerteIteratorWrapper::getIdentifier() const {
    // The end is tested on every call, since the inner cursor is not to be asked for an entry that
    // does not exist.
    if (!hasNext()) {
        failPastTheEnd();
    }
    const IIdentifier& identifier = iterator_->getIdentifier();
    if (logger_.isTraceEnabled()) {
        logger_.trace("Aktuelles Element des FeldWerteIterators @" + addressText(iterator_.get()) + " liefert <" +
                      addressText(&identifier) + ">.");
    }
    return identifier;
}

void FeldWerteIteratorWrapper::failPastTheEnd() const {
    // Built whatever the log level, because the exception carries the same text.
    const std::string message = "Es wird versucht das aktuelle Element fuer den FeldWerteIterator @" +
                                addressText(iterator_.get()) + " abzufragen, aber dieser iterator ist nicht gueltig.";
    if (logger_.isErrorEnabled()) {
        logger_.error(message);
    }
    throw std::runtime_error(message);
}

}  // namespace durvanrules_39_0
