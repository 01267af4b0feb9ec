/*
 * Carries one check from a list of entries to findings in `sink`. `run` clears the earlier
 * results, fills a ListedDaten, wraps the test's function in a RuleSet and hands both to a
 * ValidationCommand, which calls the rule set back with a controller. A set of changed fields
 * selects the partial check, a null pointer the full one. The rule set reports back through
 * `rulesRan` and `dispatched`.
 */
#include "tests/runtime/support/sample_run.h"

#include <stdexcept>
#include <utility>

#include "runtime/core/ident/template_text.h"
#include "runtime/core/run/validation_command.h"

namespace durvanrules_39_0::test {
namespace {

using Entries = std::vector<std::pair<RtExternalIdentifier, std::string>>;

RtExternalIdentifier identifierOf(const Entry& entry, const IMetaDataValidierung& meta) {
    const FieldRecord* field = meta.findField(entry.name);
    // A name that the meta data do not know is kept as given, so a test can also hand in unknown
    // fields.
    return {field != nullptr ? field->path : entry.name, entry.indexes, entry.number};
}

class ListIterator final : public IDatenIterator {
public:
    // The view shrinks from the front with each step. The entries must outlive it and must not
    // grow meanwhile, and the getters need hasNext() to be true, because front() of an empty span
    // is undefined.
    explicit ListIterator(const Entries& entries) : rest_(entries) {}

    bool hasNext() const override { return !rest_.empty(); }
    void next() override { rest_ = rest_.subspan(1); }
    const IIdentifier& getIdentifier() const override { return rest_.front().first; }
    const std::string& getWert() const override { return rest_.front().second; }

private:
    std::span<const Entries::value_type> rest_;
};

// Keeps the order and the repetitions of its entries, and names a field as `describe` does.
class ListedDaten final : public DatenImpl {
public:
    void addWert(const IIdentifier& field, std::string value) override {
        // This copy comes first, since the call below moves `value` away.
        entries_.emplace_back(RtExternalIdentifier(field), value);
        DatenImpl::addWert(field, std::move(value));
    }

    std::string getPfadText(const IIdentifier* field) const override {
        return describe(field->getName(), field->getIndexes(), field->getNumber());
    }

    std::unique_ptr<IDatenIterator> createIterator() const override { return std::make_unique<ListIterator>(entries_); }

private:
    Entries entries_;
};

}  // namespace

class SampleRun::RuleSet final : public IValidatorIntern {
public:
    RuleSet(SampleRun& run, const Rules& rules) : run_(run), rules_(rules) {}

    void prepareRun(MainValidatorController&) const override {}

    void alleRegeln(MainValidatorController& controller, const ValidierungsModus&) const override {
        run_.rulesRan = true;
        if (rules_) {
            rules_(controller);
        }
    }

    void teilValidierung(MainValidatorController& controller, const ValidierungsModus& modus,
                         const ChangedFieldsByPath& changed) const override {
        // A later full check leaves this value in place, as `run` does not clear it.
        run_.dispatched = changed;
        alleRegeln(controller, modus);
    }

private:
    SampleRun& run_;
    const Rules& rules_;
};

SampleRun::SampleRun(std::unique_ptr<MetaDatenartVZApp> dataKind) : dataKind_(std::move(dataKind)) {}

void SampleRun::checkAll(const std::vector<Entry>& entries, const Rules& rules) {
    run(entries, nullptr, rules);
}

void SampleRun::check(const std::vector<Entry>& entries, const std::vector<Entry>& changed, const Rules& rules) {
    std::set<RtExternalIdentifier> identifiers;
    for (const Entry& entry : changed) {
        identifiers.insert(identifierOf(entry, meta()));
    }
    // A field listed twice in `changed` counts once. The set made here refers to the elements of
    // `identifiers`, which must therefore live until `run` returns.
    const IdentifierSet pointers = toIdentifierSet(identifiers);
    run(entries, &pointers, rules);
}

void SampleRun::run(const std::vector<Entry>& entries, const IdentifierSet* changed, const Rules& rules) {
    sink = {};
    logger.lines.clear();
    rulesRan = false;
    ListedDaten daten;
    for (const Entry& entry : entries) {
        daten.addWert(identifierOf(entry, meta()), entry.value);
    }

    const RuleSet ruleSet(*this, rules);
    ValidationCommand command(ruleSet, modus, meta(), logger);
    if (changed != nullptr) {
        command.teilValidierung(daten, *changed, conditions, sink);
    } else {
        command.validate(daten, conditions, sink);
    }
    // Expectations inside a rule function that is never called would otherwise pass unnoticed.
    if (rules && !rulesRan) {
        throw std::logic_error("the rules did not run");
    }
}

const RtIdentifierTemplate& SampleRun::field(std::string_view text) {
    const RtIdentifierTemplate parsed = parseTemplate(text);
    RtIdentifierTemplateBuilder builder(parsed);
    if (const FieldRecord* record = meta().findField(parsed.getPath())) {
        builder.setField(*record);
    }
    // A deque keeps references to its elements valid when it grows at the end; a vector could
    // break templates handed out before. Each call adds an entry, even for a text seen before.
    return templates_.emplace_back(builder.setSemantic(parsed.getSemantic()).build());
}

std::vector<TemplateRef> SampleRun::fields(std::initializer_list<std::string_view> texts) {
    std::vector<TemplateRef> list;
    for (const std::string_view text : texts) {
        list.emplace_back(field(text));
    }
    return list;
}

std::string describe(const ZUBRationalNumber& number) {
    if (number.isUndefined()) {
        return "undefined";
    }
    // Both marks can appear, so a value that is uncertain both ways ends in "+-".
    return number.value().toFractionString() + (number.mayBeLarger() ? "+" : "") + (number.mayBeSmaller() ? "-" : "");
}

std::string describe(const RtInternalIdentifier& id) {
    return describe(id.getPath(), id.getIndexes(), id.getNumber());
}

}  // namespace durvanrules_39_0::test
