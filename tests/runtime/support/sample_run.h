#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/api/validator_intern.h"
#include "runtime/core/api/validierungs_modus.h"
#include "runtime/core/rules/main_validator_controller.h"
#include "tests/runtime/support/data_and_findings.h"
#include "tests/runtime/support/recording_logger.h"
#include "tests/runtime/support/sample_data_kind.h"

namespace durvanrules_39_0::test {

/// Runs whole checks whose rule set is a function of the test. Each run starts with no findings and no log lines.
class SampleRun {
public:
    using Rules = std::function<void(MainValidatorController&)>;

    explicit SampleRun(std::unique_ptr<MetaDatenartVZApp> dataKind = makeDataKind());

    const IMetaDataValidierung& meta() const { return dataKind_->getMetaDataValidierung(); }

    /// The entries arrive in the order given. Rules that are given but never called are a std::logic_error.
    void checkAll(const std::vector<Entry>& entries, const Rules& rules = {});

    /// The values of `changed` do not matter.
    void check(const std::vector<Entry>& entries, const std::vector<Entry>& changed, const Rules& rules = {});

    /// A template from its text form, bound to its field. It lives as long as this object.
    const RtIdentifierTemplate& field(std::string_view text);
    std::vector<TemplateRef> fields(std::initializer_list<std::string_view> texts);

    std::vector<std::string> findings() const { return describe(sink); }
    const std::string& lastText() const { return sink.getErgebnisse().at(sink.getErgebnisse().size() - 1).text; }

    ValidierungsModus modus;
    ApplikationsBedingungen conditions;
    RecordingLogger logger;
    ErgebnisFacade sink;
    bool rulesRan = false;
    ChangedFieldsByPath dispatched;

private:
    class RuleSet;

    void run(const std::vector<Entry>& entries, const IdentifierSet* changed, const Rules& rules);

    std::unique_ptr<MetaDatenartVZApp> dataKind_;
    std::deque<RtIdentifierTemplate> templates_;
};

/// A position, by default the first row of a form without sub-areas.
inline IterationState at(Index subArea = noLevel, Index instance = 1, Index row = 1) {
    return IterationState({subArea, instance, row});
}

/// The fraction, then "+" if it may be larger and "-" if it may be smaller; or "undefined".
std::string describe(const ZUBRationalNumber& number);

std::string describe(const RtInternalIdentifier& id);

}  // namespace durvanrules_39_0::test
