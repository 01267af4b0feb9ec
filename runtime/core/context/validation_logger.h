#pragma once

#include <string>
#include <string_view>

#include <boost/date_time/posix_time/ptime.hpp>

#include "runtime/core/api/daten.h"
#include "runtime/core/api/logger.h"

namespace durvanrules_39_0 {

/// The logging front of one run: adds the rule trace and timings to the caller's logger, which must outlive it.
/// It asks for the enabled levels once, so a run without tracing pays nothing for either.
class ValidationLogger {
public:
    using Time = boost::posix_time::ptime;

    explicit ValidationLogger(ILogger& logger);

    ILogger& getLogger() const { return *logger_; }

    bool isDebugEnabled() const { return debug_; }
    bool isInfoEnabled() const { return info_; }
    bool isTraceEnabled() const { return trace_; }
    bool isWarnEnabled() const { return warn_; }
    bool isErrorEnabled() const { return error_; }
    bool isFatalEnabled() const { return fatal_; }

    /// These pass the text on whatever is enabled.
    void debug(const std::string& text) const { logger_->debug(text); }
    void info(const std::string& text) const { logger_->info(text); }
    void trace(const std::string& text) const { logger_->trace(text); }
    void warn(const std::string& text) const { logger_->warn(text); }
    void error(const std::string& text) const { logger_->error(text); }
    void fatal(const std::string& text) const { logger_->fatal(text); }

    /// These write only when tracing is on.
    void ruleChecked(const std::string& ruleName) const;
    void ruleFires(const std::string& ruleName, const IIdentifier& field, const IDaten& daten) const;
    void ruleNotEvaluated(const std::string& ruleName, std::string_view reason) const;

    /// The start of something to time; not-a-date-time when tracing is off.
    Time now() const { return trace_ ? readClock() : Time(); }

    /// Traces the microseconds since `start`. A count other than 1 follows the text in parentheses.
    void logDuration(std::string_view text, Time start) const { logDuration(text, 1, start); }
    void logDuration(std::string_view text, int count, Time start) const {
        if (trace_) {
            traceDuration(text, count, start);
        }
    }

private:
    static Time readClock();
    void traceDuration(std::string_view text, int count, Time start) const;

    ILogger* logger_;
    bool debug_;
    bool info_;
    bool trace_;
    bool warn_;
    bool error_;
    bool fatal_;
};

}  // namespace durvanrules_39_0
