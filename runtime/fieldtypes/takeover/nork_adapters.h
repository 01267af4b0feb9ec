/*
 * Wraps the caller's result sink and logger so that a check can be run against them through the
 * usual interfaces. Both adapters forward to an object they do not own, which must outlive them.
 * The result adapter keeps no findings itself, while the logger adapter remembers which levels are
 * enabled.
 */
#pragma once

#include <string>

#include "runtime/core/api/ergebnis.h"
#include "runtime/core/api/logger.h"

namespace durvanrules_39_0 {

/// Passes every finding on to a sink, except that an identification number is a test number.
class NorkErgebnisImpl final : public IErgebnis {
public:
    explicit NorkErgebnisImpl(IErgebnis& inner) : inner_(inner) {}

    void addHinweis(const std::string& regelName, const std::string& id, const IIdentifier& feld,
                    const std::string& text, FehlerArt art, const IdentifierSet& referenzierteFelder,
                    const IdentifierSet& weitereFelder, const IdentifierSet& unaufgeloesteFelder) override;
    void addFehler(const std::string& regelName, const std::string& id, const IIdentifier& feld,
                   const std::string& text, FehlerArt art, const IdentifierSet& referenzierteFelder,
                   const IdentifierSet& weitereFelder, const IdentifierSet& unaufgeloesteFelder) override;
    // Counts what the wrapped sink holds, so findings that were there before this adapter are
    // included, and dropped ones are missing unless the sink has them from elsewhere.
    int getAnzahl(FehlerArt art) const override { return inner_.getAnzahl(art); }

private:
    IErgebnis& inner_;
};

/// Passes every line on to a logger, whose levels it asks for once. Without a logger it writes warnings and worse to
/// the standard error stream.
class NorkLoggerImpl final : public ILogger {
public:
    // Accepts null. A change of the logger's levels after construction is not noticed by the
    // `is...Enabled` methods.
    explicit NorkLoggerImpl(ILogger* inner);

    // The member pointer names the interface's method, but the call through it is still virtual
    // and reaches the override of the actual logger.
    void debug(const std::string& text) override { write(&ILogger::debug, debug_, "DEBUG::", text); }
    void info(const std::string& text) override { write(&ILogger::info, info_, "INFO::", text); }
    void trace(const std::string& text) override { write(&ILogger::trace, trace_, "TRACE::", text); }
    void warn(const std::string& text) override { write(&ILogger::warn, warn_, "WARN::", text); }
    void error(const std::string& text) override { write(&ILogger::error, error_, "ERROR::", text); }
    void fatal(const std::string& text) override { write(&ILogger::fatal, fatal_, "FATAL::", text); }

    bool isDebugEnabled() const override { return debug_; }
    bool isInfoEnabled() const override { return info_; }
    bool isTraceEnabled() const override { return trace_; }
    bool isWarnEnabled() const override { return warn_; }
    bool isErrorEnabled() const override { return error_; }
    bool isFatalEnabled() const override { return fatal_; }

private:
    void write(void (ILogger::*level)(const std::string&), bool enabled, const char* prefix, const std::string& text);

    // Not owned; null selects the output to standard error.
    ILogger* inner_;
    // These flags answer the `is...Enabled` queries and, without a logger, also decide which lines
    // are written.
    bool debug_;
    bool info_;
    bool trace_;
    bool warn_;
    bool error_;
    bool fatal_;
};

}  // namespace durvanrules_39_0
