/*
 * Runs the rule set over a declaration as of a fixed day and condenses the findings into one line
 * that tests can compare as text. A run is either full or limited to the changed places, and uses
 * a logger and sink of its own unless the options lend some. The expectations chain both steps for
 * each case, always starting again from the unchanged base.
 */
#include "tests/rules/support/check.h"

#include <set>

#include <gtest/gtest.h>

#include "rules/frame/validator.h"
#include "runtime/core/facades/logger_impl.h"
#include "runtime/core/text/strings.h"
#include "tests/runtime/support/test_defdaten.h"

namespace kalvo_77_2017::test {
namespace {

using namespace durvanrules_39_0;

// Stands in for the application's side of a condition: the data and identifiers it is asked about
// have no influence on the answer.
class FixedAnswer : public IApplikationsBed {
public:
    explicit FixedAnswer(bool answer) : answer_(answer) {}

    bool evaluate(const IDaten&, const IIdentifier&, const IdentifierSet&, const IdentifierSet&, ILogger&) override {
        return answer_;
    }

private:
    bool answer_;
};

std::set<RtExternalIdentifier> identifiersOf(const std::string& places) {
    std::set<RtExternalIdentifier> identifiers;
    for (const std::string& place : split(places, ' ')) {
        // An empty piece, as a leading blank may leave, names no field and must not reach the
        // lookup.
        if (!place.empty()) {
            identifiers.insert(identifierOf(place));
        }
    }
    return identifiers;
}

}  // namespace

std::vector<Finding> check(const Declaration& declaration, const CheckOptions& options) {
    // Static, so the rule set is built on the first call and shared by all later ones.
    static const ZVValidator_kalvo_77_2017 ruleSet;
    const IZVValidator& validator = ruleSet;

    const durvanrules_39_0::test::TestDefdaten defdaten;
    const ValidierungsModus modus{.defdaten = &defdaten,
                                  .regelart = options.regelart,
                                  .aktuellesDatumFuerTest = boost::posix_time::ptime({2018, 9, 1})};
    // The conditions keep only the address of this object, so it has to live in this scope until
    // the run is over. The fallback value is never asked for, because without an option the object
    // is not entered.
    FixedAnswer noticeWanted(options.noticeWanted.value_or(false));
    ApplikationsBedingungen conditions;
    if (options.noticeWanted) {
        conditions["Bescheid_gewuenscht"] = &noticeWanted;
    }
    LoggerImpl silent;
    ILogger& logger = options.logger != nullptr ? *options.logger : silent;

    ErgebnisFacade ownSink;
    ErgebnisFacade& findings = options.sink != nullptr ? *options.sink : ownSink;
    if (options.changed) {
        validator.check(declaration.daten(), toIdentifierSet(identifiersOf(*options.changed)), conditions, findings,
                        modus, logger);
    } else {
        validator.checkAll(declaration.daten(), conditions, findings, modus, logger);
    }
    return findings.getErgebnisse();
}

std::string summary(const std::vector<Finding>& findings) {
    std::vector<std::string> words;
    for (const Finding& finding : findings) {
        // Keeps what follows the last slash, so "/Left/R" becomes "R". Without a slash, rfind
        // gives npos, and adding 1 wraps to 0, which keeps the whole name.
        std::string word = finding.regelName.substr(finding.regelName.rfind('/') + 1);
        // The row is the last index, so a finding needs at least one index here.
        if (const Index row = finding.feld.getIndexes().back(); row != 1) {
            word += "[" + std::to_string(row) + "]";
        }
        if (const Index partner = finding.feld.getNumber(); partner != noLevel) {
            word += "@" + std::to_string(partner);
        }
        words.push_back(word);
    }
    return join(words, " ");
}

void expectFindings(const Declaration& base, std::initializer_list<Case> cases, const CheckOptions& options) {
    for (const Case& entry : cases) {
        // The comparison is on the whole text, so an additional finding or another order fails the
        // case as well.
        EXPECT_EQ(summary(check(base.with(entry.changes), options)), entry.findings) << "after " << entry.changes;
    }
}

}  // namespace kalvo_77_2017::test
