/*
 * Tests how a mandatory-field record turns a set of asked fields into further demanded ones. The
 * fixture builds a record that demands an asset at the current row and number, hands it to
 * `evaluate` together with the asked fields, and returns the result as text; `summarize` is tested
 * apart from that.
 */
#include "runtime/core/run/additive_mandatory_fields.h"

#include <gmock/gmock.h>

#include "tests/runtime/support/sample_run.h"

namespace durvanrules_39_0::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Asked = std::set<RtInternalIdentifier>;

class AdditiveMandatoryFields : public testing::Test {
protected:
    std::vector<std::string> demanded(const std::vector<PflichtInfoFeld>& given, const Asked& asked,
                                      Index number = noLevel) const {
        const MetaLokalePflichtInfo record(run.meta(), given, {{"asset", {1, currentIndex}, currentIndex}}, "1-1",
                                           "2-8");
        Asked result;
        evaluate(record, asked, number, result);
        std::vector<std::string> fields;
        for (const RtInternalIdentifier& field : result) {
            fields.push_back(describe(field));
        }
        return fields;
    }

    SampleRun run;
    const PflichtInfoFeld labelInRow{"label", {1, currentIndex}};
};

TEST_F(AdditiveMandatoryFields, AreDemandedWhereTheConditionsAccountForAllThatIsAsked) {
    const RtInternalIdentifier label("label", {1, 3}, noLevel);
    // The asked label matches the condition in row 3, which becomes the row of the demanded asset.
    // The number passed in becomes its number, except that anyIndex leaves it without one.
    EXPECT_THAT(demanded({labelInRow}, {label}, 4), ElementsAre("asset[1,3]@4"));
    EXPECT_THAT(demanded({labelInRow}, {{"label", {anyIndex, 3}, noLevel}}, anyIndex), ElementsAre("asset[1,3]"));
    EXPECT_THAT(demanded({labelInRow}, {label, {"name", {1, 1}, noLevel}}), IsEmpty());
}

TEST_F(AdditiveMandatoryFields, AFreeLevelTakesTheSmallestIndexWithinItsRange) {
    const Asked rows = {{"label", {1, 1}, noLevel}, {"label", {1, 5}, noLevel}, {"label", {1, 3}, noLevel}};
    // The second level is limited to 2-8, so of rows 1, 5 and 3 the smallest usable one is 3; row
    // 9 below yields nothing.
    EXPECT_THAT(demanded({{"label", {1, anyIndex}}}, rows), ElementsAre("asset[1,3]"));
    EXPECT_THAT(demanded({labelInRow}, {{"label", {1, 9}, noLevel}}), IsEmpty());
}

TEST_F(AdditiveMandatoryFields, ASummaryKeepsWhatTheAskedFieldsShare) {
    const PflichtFeldKontext alike = summarize({{"asset", {2, 1}, 7}, {"share", {2, 1}, 7}}, run.meta());
    EXPECT_THAT(alike.formulare, ElementsAre("Partner"));
    EXPECT_EQ(std::pair(alike.ersterIndex, alike.number), std::pair(2, 7));

    const PflichtFeldKontext mixed =
        summarize({{"name", {1, 1}, noLevel}, {"asset", {2, 1}, 7}, {"nothing", {2, 1}, noLevel}}, run.meta());
    EXPECT_THAT(mixed.formulare, ElementsAre("", "Main", "Partner"));
    // First indexes 1 and 2 differ and become anyIndex, while 7 stays because the other two fields
    // have no number.
    EXPECT_EQ(std::pair(mixed.ersterIndex, mixed.number), std::pair(anyIndex, 7));
}

}  // namespace
}  // namespace durvanrules_39_0::test
