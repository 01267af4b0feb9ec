/*
 * Stands between a check and the caller's result sink and logger. Findings are filtered by their
 * id alone and otherwise go on with their arguments unchanged. Log lines go to the logger if there
 * is one, else to standard error.
 */
#include "runtime/fieldtypes/takeover/nork_adapters.h"

#include <cstdio>

#include "runtime/fieldtypes/error_keys.h"

namespace durvanrules_39_0 {

void NorkErgebnisImpl::addHinweis(const std::string& regelName, const std::string& id, const IIdentifier& feld,
                                  const std::string& text, FehlerArt art, const IdentifierSet& referenzierteFelder,
                                  const IdentifierSet& weitereFelder, const IdentifierSet& unaufgeloesteFelder) {
    if (id != IFeldtypVordefiniertFehlerIds::testIDNummer) {
        inner_.addHinweis(regelName, id, feld, text, art, referenzierteFelder, weitereFelder, unaufgeloesteFelder);
    }
}

void NorkErgebnisImpl::addFehler(const std::string& regelName, const std::string& id, const IIdentifier& feld,
                                 const std::string& text, FehlerArt art, const IdentifierSet& referenzierteFelder,
                                 const IdentifierSet& weitereFelder, const IdentifierSet& unaufgeloesteFelder) {
    if (id != IFeldtypVordefiniertFehlerIds::testIDNummer) {
        inner_.addFehler(regelName, id, feld, text, art, referenzierteFelder, weitereFelder, unaufgeloesteFelder);
    }
}

// Without a logger, debug, info and trace are off and warn, error and fatal are on. The null test
// comes first in each expression, so a null logger is never asked for its level.
NorkLoggerImpl::NorkLoggerImpl(ILogger* inner)
    : inner_(inner),
      debug_(inner != nullptr && inner->isDebugEnabled()),
      info_(inner != nullptr && inner->isInfoEnabled()),
      trace_(inner != nullptr && inner->isTraceEnabled()),
      warn_(inner == nullptr || inner->isWarnEnabled()),
      error_(inner == nullptr || inner->isErrorEnabled()),
      fatal_(inner == nullptr || inner->isFatalEnabled()) {}

void NorkLoggerImpl::write(void (ILogger::*level)(const std::string&), bool enabled, const char* prefix,
                           const std::string& text) {
    // With a logger the flag is not looked at: the line is handed over even for a disabled level,
    // and the logger itself decides. The flag and the prefix matter just for standard error, where
    // a warning "x" appears as "WARN::x".
    if (inner_ != nullptr) {
        (inner_->*level)(text);
    } else if (enabled) {
        // Not std::cerr, whose header would run code whenever the library is loaded.
        std::fprintf(stderr, "%s%s\n", prefix, text.c_str());
        std::fflush(stderr);
    }
}

}  // namespace durvanrules_39_0
