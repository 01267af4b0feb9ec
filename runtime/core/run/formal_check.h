#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "runtime/core/run/entry_checks.h"

namespace durvanrules_39_0 {

/// One pass over the data of a context: checks every entry, and fills the context with the values that pass.
/// All that it is given must outlive it.
class FormalCheck {
public:
    /// With a selection that is not empty, only the values of those fields are checked and kept.
    FormalCheck(CheckContext& context, const ValidationLogger& logger, IErgebnis& ergebnis,
                const std::set<RtInternalIdentifier>* selection);

    void run();

    /// How many values were reported as test numbers, and kept.
    int getTestNumberCount() const { return testNumberCount_; }

    /// The most sub-areas that the form of any entry allows; `noLevel` when none has sub-areas.
    Index getMaxUsb() const { return maxUsb_; }

private:
    struct HeldValue {
        std::string given;
        std::string converted;
    };

    void select(const std::set<RtInternalIdentifier>& selection);
    bool isSelected(const RtInternalIdentifier& id) const;

    const FieldRecord* findField(const std::string& name);
    void checkOtherName(const IIdentifier& entry);
    void checkField(const IIdentifier& entry, const FieldRecord& field, std::string_view value);
    void checkValue(const IIdentifier& entry, const FieldRecord& field, std::string_view value);

    void record(const IIdentifier& entry, const FieldRecord& field, std::string_view given, std::string_view converted);
    void addContainersOfHeldValues();

    CheckContext& context_;
    const IMetaDataValidierung& meta_;
    const ValidationLogger& logger_;
    EntryChecks checks_;
    PatternsByPath selection_;

    // Entries mostly come in runs of one name.
    std::string lastName_;
    const FieldRecord* lastField_ = nullptr;

    // Values go straight into the context, unless the data kind has container values or index fields: what those mean
    // is known only when all entries have been seen.
    const bool holdsValuesBack_;
    std::map<RtInternalIdentifier, HeldValue> heldValues_;

    int testNumberCount_ = 0;
    Index maxUsb_ = noLevel;
};

}  // namespace durvanrules_39_0
