/*
 * Formats rule messages and timings and passes them to the wrapped logger. The enabled levels are
 * read in the constructor, so a level switched later in that logger does not change what is
 * written here.
 */
#include "runtime/core/context/validation_logger.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace durvanrules_39_0 {

ValidationLogger::ValidationLogger(ILogger& logger)
    : logger_(&logger),
      debug_(logger.isDebugEnabled()),
      info_(logger.isInfoEnabled()),
      trace_(logger.isTraceEnabled()),
      warn_(logger.isWarnEnabled()),
      error_(logger.isErrorEnabled()),
      fatal_(logger.isFatalEnabled()) {}

void ValidationLogger::ruleChecked(const std::string& ruleName) const {
    if (trace_) {
        trace("Regel '" + ruleName + "' wird geprueft.");
    }
}

void ValidationLogger::ruleFires(const std::string& ruleName, const IIdentifier& field, const IDaten& daten) const {
    // Tracing decides, although the text goes out at info level; without it the path text is not
    // even requested.
    if (trace_) {
        info("Regel '" + ruleName + "' feuert fuer '" + daten.getPfadText(&field) + "'");
    }
}

void ValidationLogger::ruleNotEvaluated(const std::string& ruleName, std::string_view reason) const {
    if (trace_) {
        info("Regel <" + ruleName + "> wird nicht ausgewertet. " + std::string(reason));
    }
}

ValidationLogger::Time ValidationLogger::readClock() {
    return boost::posix_time::microsec_clock::local_time();
}

void ValidationLogger::traceDuration(std::string_view text, int count, Time start) const {
    // Needs a real start time, which now() gives under the same trace flag.
    const std::string microseconds = std::to_string((readClock() - start).total_microseconds());
    // A count of 3 yields "text(3): 250 microsec".
    const std::string detail = count == 1 ? "" : "(" + std::to_string(count) + ")";
    trace(std::string(text) + detail + ": " + microseconds + " microsec");
}

}  // namespace durvanrules_39_0
