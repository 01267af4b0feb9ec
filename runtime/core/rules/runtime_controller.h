#pragma once

#include <set>
#include <string_view>

#include "runtime/core/context/check_context.h"
#include "runtime/core/context/validation_logger.h"
#include "runtime/core/formats/datums_text.h"
#include "runtime/core/rules/combiners.h"
#include "runtime/core/rules/field_reader.h"
#include "runtime/core/values/tri_state.h"
#include "runtime/core/values/zub_date.h"
#include "runtime/core/values/zub_rational_number.h"
#include "runtime/core/values/zub_string.h"

namespace durvanrules_39_0 {

/// The primitives with which a rule reads and tests the data of one run. Context and logger must outlive it.
///
/// A field is filled, empty, or not applicable: its value failed the formal check, or a partial check leaves it out.
/// No primitive throws for any of these; they end as flags on a value and as `TriState`.
class RuntimeController {
public:
    RuntimeController(const CheckContext& context, const ValidationLogger& logger);
    RuntimeController(const RuntimeController&) = delete;
    RuntimeController& operator=(const RuntimeController&) = delete;
    virtual ~RuntimeController() = default;

    /// Logs why the current rule is skipped.
    virtual void ruleNotEvaluated(std::string_view reason) const = 0;

    const CheckContext& getCheckContext() const { return context_; }
    const IMetaDataValidierung& getMetaData() const { return context_.getMetaData(); }
    const ValidationLogger& getLogger() const { return logger_; }
    const FieldReader& getReader() const { return reader_; }
    bool isPartialCheck() const { return !reader_.getLevelMask().isEmpty(); }

    /// Calls `action` with every position of `range` at which `condition` answers true, in order.
    ///
    /// Where the condition is false, the walk goes straight to the next row or sub-area in which one of the fields
    /// that it has just read is stored, so its cost follows the values present and not the size of the space. That is
    /// exact provided that the position reaches the condition's answer only through this controller's primitives.
    /// A test can have it take every position instead, to compare the two walks; see `plainWalk_`.
    template <typename Condition, typename Action>
    void forEachPositionWhere(const IterationRange& range, Condition&& condition, Action&& action) const {
        Lookahead& lookahead = reader_.getLookahead();
        lookahead = {};
        const bool plainWalk = plainWalk_;
        for (IterationRangeIterator walk = range.begin(); walk.hasNext();) {
            const IterationState& position = walk.current();
            if (condition(position)) {
                action(position);
                lookahead.stop();
            } else if (plainWalk) {
                lookahead.stop();
            }
            if (walk.skipAhead(lookahead.row, lookahead.subArea)) {
                lookahead.subArea = Lookahead::end;
            }
            lookahead.row = Lookahead::end;
        }
    }

    /// The value of a field in the declaration's own form. The template must not be repeatable.
    ZUBString getString(const RtIdentifierTemplate& field, const IterationState& position) const;
    ZUBString getString(const RtInternalIdentifier& field) const;

    /// An empty field is a 0 that may be larger, and smaller too unless the field's format has no minus sign.
    ZUBRationalNumber getNumber(const RtIdentifierTemplate& field, const IterationState& position) const;
    ZUBRationalNumber getNumber(const RtInternalIdentifier& field) const;

    /// Not-a-date-time when the field has no date format or its text does not parse. A date that lacks some of its
    /// parts stands for a period, and `completion` chooses its start or its end.
    ZUBDate getDate(const RtIdentifierTemplate& field, const IterationState& position,
                    DatumsErgaenzung completion = DatumsErgaenzung::Anfang) const;
    ZUBDate getDate(const RtInternalIdentifier& field, DatumsErgaenzung completion = DatumsErgaenzung::Anfang) const;

    /// The characters from `first` up to, not including, `end`, counted from 0; none when the text is shorter.
    ZUBString getSubstring(const RtInternalIdentifier& field, std::size_t first, std::size_t end) const;

    /// That substring as a number; 0 unless it is all digits.
    ZUBRationalNumber getSubstringNumber(const RtInternalIdentifier& field, std::size_t first, std::size_t end) const;

    static RtInternalIdentifier toRtInternalIdentifier(const RtIdentifierTemplate& field,
                                                       const IterationState& position) {
        return resolveTemplate(field, position);
    }

    /// Tests over every instance that the templates name. `noneFilled` is not the negation of `anyFilled`: both fail
    /// when the only field is not applicable. `notTogether` holds when some fields are filled and some are empty.
    TriState allFilled(const IterationState& position, TemplateList fields) const;
    TriState anyFilled(const IterationState& position, TemplateList fields) const;
    TriState noneFilled(const IterationState& position, TemplateList fields) const;
    TriState notTogether(const IterationState& position, TemplateList fields) const;

    /// Both fail for a field without a text.
    TriState isInSet(const RtIdentifierTemplate& field, const IterationState& position,
                     const std::set<ZUBString>& codes) const;
    TriState isNotInSet(const RtIdentifierTemplate& field, const IterationState& position,
                        const std::set<ZUBString>& codes) const;

    /// The sum of all instances. Empty ones make it uncertain, and one that is not applicable makes it UNDEFINED.
    ZUBRationalNumber summe(const IterationState& position, TemplateList fields) const;

    /// The same for any combiner, such as the one for the largest value.
    ZUBRationalNumber aggregate(const IterationState& position, TemplateList fields,
                                const BedingungsOperatorHelper::Combiner& combiner) const;

    /// The highest row in use in any field.
    Index getMaxIndex() const { return context_.getExtent().getHighestRow(); }

    /// The highest index in use at a level other than the row.
    Index getMaxIndex(std::size_t level) const { return context_.getExtent().getLevelBound(level); }

    /// The number of sub-areas, and that of a form part's instances in one. UNDEFINED in a partial check.
    ZUBRationalNumber getOccurrenceCount() const;
    ZUBRationalNumber getInstanceCount(std::string_view formPart, Index subArea) const;

    /// What the sub-area of a field is known by: its number in the data, or the value of its index field.
    ZUBRationalNumber getUsbIndex(const RtInternalIdentifier& field) const;

    /// Whether the form part, named without "/", holds a value in that instance and sub-area. Either may be `anyIndex`.
    TriState formExists(std::string_view formPart, Index instance, Index subArea) const;

    /// The same, but `instance` may also be `textLevel` or `semanticIndex`, for the instance whose semantic key is the
    /// position's text or the template's semantic part.
    TriState formInstanceExists(std::string_view formPart, Index instance, Index subArea,
                                const IterationState& position, const RtIdentifierTemplate& keySource = {}) const;

    /// Holds uncertainly where `formInstanceExists` fails, but never in a partial check.
    TriState formInstanceMissing(std::string_view formPart, Index instance, Index subArea,
                                 const IterationState& position, const RtIdentifierTemplate& keySource = {}) const;

    /// Whether a rule that reads across form parts may run: the sub-areas are numbered consistently. Logs it if not.
    bool checkUsbIndexFields() const;

    /// The run's today at midnight, and its now.
    ZUBDate getCurrentDate() const;
    ZUBDate getCurrentDateTime() const;

    /// Time a rule for the trace. `count` follows the name in parentheses unless it is 1.
    ValidationLogger::Time startRuleTimer() const { return logger_.now(); }
    void logRuleDuration(std::string_view ruleName, int count, ValidationLogger::Time start) const {
        logger_.logDuration(ruleName, count, start);
    }

protected:
    void setLevelMask(LevelMask mask) { reader_.setLevelMask(std::move(mask)); }

private:
    /// The only way to `plainWalk_`. Only the tests define it, so neither a host nor the plug-in's own code can reach
    /// the switch.
    friend struct PlainWalkForTests;

    /// When set, every walk takes each position in turn, as if no read told it how far it could move on. It starts
    /// false without any work at load time and is read once for each walk; a test may flip it only while no check runs.
    static constinit inline bool plainWalk_ = false;

    Index resolveInstance(std::string_view formPart, Index instance, const IterationState& position,
                          const RtIdentifierTemplate& keySource) const;

    const CheckContext& context_;
    const ValidationLogger& logger_;
    FieldReader reader_;
};

}  // namespace durvanrules_39_0
