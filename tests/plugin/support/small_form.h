#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "runtime/core/api/meta_datenart.h"
#include "runtime/core/api/validator.h"
#include "runtime/core/api/validierungs_modus.h"

namespace kalvo::test {

namespace rules = durvanrules_39_0;

/// A data kind with the fields that the pipeline names, and few others.
///
///     /Vorsatzdat/Vorsatzdaten  the 13 values of the Vorsatz; Bundesfinanzamtsnummer (mark J)
///     /ESt1A/A                  0100070 (first page) to 0100076
///     /ESt1A/A/B                nested (first page)
///     /EUER/Main                6000017, 6000021, 6000026, 6000027 (mark P), amount, colour (closed enumeration),
///                               town (open enumeration)
///     /AVSE/Rows                asset, brand (open enumeration without values), scratch (transient); sub-areas
std::unique_ptr<rules::IMetaDatenartVZApp> makeSmallForm(bool uniqueNames = true);

/// A rule set over the small form, whose rules are what a test puts into `onRun`.
class FakeValidator final : public rules::IZVValidator {
public:
    struct Run {
        const rules::IDaten& daten;
        const rules::IdentifierSet* changed;  ///< Null in a full check.
        const rules::ApplikationsBedingungen& conditions;
        const rules::ValidierungsModus& mode;
        rules::IErgebnis& ergebnis;
        rules::ILogger& logger;

        /// Reports a finding of the rule "Rule" on /EUER/Main/amount.
        void addError(const std::string& id) const;
        void addHint(const std::string& id) const;
    };

    std::unique_ptr<rules::IMetaDatenartVZApp> meta = makeSmallForm();
    std::function<void(const Run&)> onRun = [](const Run&) {};
    std::map<std::string, boost::any> values;
    mutable int runs = 0;

    void checkAll(const rules::IDaten& daten, const rules::ApplikationsBedingungen& conditions,
                  rules::IErgebnis& ergebnis, const rules::ValidierungsModus& mode,
                  rules::ILogger& logger) const override {
        ++runs;
        onRun({daten, nullptr, conditions, mode, ergebnis, logger});
    }

    void check(const rules::IDaten& daten, const rules::IdentifierSet& changed,
               const rules::ApplikationsBedingungen& conditions, rules::IErgebnis& ergebnis,
               const rules::ValidierungsModus& mode, rules::ILogger& logger) const override {
        ++runs;
        onRun({daten, &changed, conditions, mode, ergebnis, logger});
    }

    const rules::IMetaDatenartVZApp* getMetaDatenartVZApp() const override { return meta.get(); }

    boost::any getWert(const std::string& key) const override {
        return values.contains(key) ? values.at(key) : boost::any();
    }
};

}  // namespace kalvo::test
