#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "rules/frame/tables/meta_object.h"
#include "runtime/core/api/field_record.h"
#include "runtime/core/api/meta_data_validierung.h"
#include "runtime/core/api/meta_feld.h"
#include "runtime/core/rules/runtime_controller.h"
#include "tests/rules/support/check.h"

namespace durvanrules_39_0 {

/// While it lives, every walk of a rule takes each position in turn.
struct PlainWalkForTests {
    PlainWalkForTests() { RuntimeController::plainWalk_ = true; }
    ~PlainWalkForTests() { RuntimeController::plainWalk_ = false; }
    PlainWalkForTests(const PlainWalkForTests&) = delete;
    PlainWalkForTests& operator=(const PlainWalkForTests&) = delete;
};

}  // namespace durvanrules_39_0

namespace kalvo_77_2017::test {
namespace {

using durvanrules_39_0::FieldRecord;
using durvanrules_39_0::IMetaFeld;
using durvanrules_39_0::Index;
using durvanrules_39_0::PlainWalkForTests;
using testing::Contains;
using testing::Gt;
using testing::IsSupersetOf;

/// Draws by modulo, so that every standard library yields the same declarations.
class Draw {
public:
    explicit Draw(std::uint32_t seed) : engine_(seed) {}

    std::uint32_t below(std::uint32_t bound) { return engine_() % bound; }
    bool chance(std::uint32_t percent) { return below(100) < percent; }

    template <typename Range>
    const auto& among(const Range& choices) {
        return choices[below(static_cast<std::uint32_t>(std::size(choices)))];
    }

private:
    std::mt19937 engine_;
};

constexpr std::string_view formParts[] = {"EUER", "SZE", "AVEUER", "SE", "AVSE", "ER"};

/// The fields of the form parts under test, grouped by their container, so that neighbours can be filled together.
struct Containers {
    std::vector<std::vector<const FieldRecord*>> members;

    Containers() {
        std::map<std::string, std::vector<const FieldRecord*>> byPath;
        const auto& fields = Meta_kalvo_77_2017::getInstance().getMetaDataValidierung().getFields();
        for (const FieldRecord& field : fields) {
            if (field.formPart != nullptr &&
                std::ranges::find(formParts, field.formPart->name) != std::end(formParts)) {
                byPath[field.path.substr(0, field.path.rfind('/'))].push_back(&field);
            }
        }
        for (auto& [path, group] : byPath) {
            members.push_back(std::move(group));
        }
    }
};

const Containers& containers() {
    static const Containers all;
    return all;
}

/// A value that suits the field's format, and now and then one that does not.
std::string valueFor(const FieldRecord& field, Draw& draw) {
    static constexpr std::string_view amounts[] = {"120,00", "7,50", "15000,00", "1,00", "410,00", "0,00"};
    static constexpr std::string_view signedAmounts[] = {"-5,00", "-120,00", "300,00", "2,50", "0,00"};
    static constexpr std::string_view texts[] = {"Acker", "Kran", "Ware", "Gebaeude"};
    static constexpr std::string_view dates[] = {"01.02.2017", "31.12.2017", "15.06.2016", "01.01.2018"};
    static constexpr std::string_view choices[] = {"1", "2", "3", "12"};
    static constexpr std::string_view wrong[] = {"abc", "1,234", "-0,5", "32.13.2017", "99999999999999"};
    if (draw.chance(6)) {
        return std::string(draw.among(wrong));
    }
    const char mark = field.formatMark.empty() ? 'C' : field.formatMark.front();
    switch (mark) {
        case '%':
        case 'R':
            return std::string(draw.among(amounts));
        case 'P':
        case 'S':
            return std::string(draw.chance(50) ? draw.among(signedAmounts) : draw.among(amounts));
        case 'A':
            return "9181081508155";
        case 'I':
            return "86095742719";
        case 'D':
            return std::string(draw.among(dates));
        case 'T':
            return "01.02.";
        case 'X':
            return "X";
        case 'J':
            return "1";
        case 'Y':
            return draw.chance(50) ? "1" : "2";
        case 'H':
            return std::string(draw.among(choices));
        case 'O':
            return "12345";
        default:
            return field.metaFeld->get(IMetaFeld::KEY_Feldtyp) == "Bundesfinanzamtsnummer"
                       ? "9181"
                       : std::string(draw.among(texts));
    }
}

std::string place(const FieldRecord& field, Index row, Index partner) {
    std::string text = field.uniqueName;
    if (row != 1) {
        text += "[" + std::to_string(row) + "]";
    }
    if (field.maxUsb != durvanrules_39_0::noLevel) {
        text += "@" + std::to_string(partner);
    }
    return text;
}

struct Sample {
    Declaration declaration;
    std::string filled;  ///< The places that the draw filled, separated by blanks.
};

/// A declaration of a few partners, numbered with gaps, and a handful of fields filled sparsely: each with some of its
/// neighbours in one of a few rows, up to the last.
Sample randomDeclaration(std::uint32_t seed) {
    Draw draw(seed);
    std::set<Index> partners;
    for (std::uint32_t count = 1 + draw.below(4); partners.size() < count;) {
        partners.insert(1 + static_cast<Index>(draw.below(12)));
    }
    const std::vector<Index> partnerList(partners.begin(), partners.end());
    const Index rows[] = {1, 2 + static_cast<Index>(draw.below(98)),
                          draw.chance(30) ? 99 : 2 + static_cast<Index>(draw.below(20))};

    std::string changes;
    for (const Index partner : partners) {
        if (draw.chance(80)) {
            changes += minimalSe(partner);
        }
        if (draw.chance(20)) {
            changes += seTotals(partner, static_cast<int>(draw.below(3)) * 100, static_cast<int>(draw.below(3)) * 50);
        }
    }
    if (draw.chance(30)) {
        changes += totals(static_cast<int>(draw.below(3)) * 100, static_cast<int>(draw.below(3)) * 50);
    }

    std::string filled;
    for (std::uint32_t anchors = 2 + draw.below(5); anchors > 0; --anchors) {
        const auto& group = draw.among(containers().members);
        const Index partner = draw.among(partnerList);
        const Index row = draw.among(rows);
        for (std::uint32_t neighbours = 1 + draw.below(4); neighbours > 0; --neighbours) {
            const FieldRecord& field = *draw.among(group);
            const std::string at = place(field, std::min(row, field.maxRows), partner);
            changes += " " + at + "=" + valueFor(field, draw);
            filled += " " + at;
        }
    }
    return {minimalDeclaration().with(changes), filled};
}

/// All that a finding tells, on one line.
std::string describe(const Finding& finding) {
    std::string text = finding.regelName + " " + finding.id + " " + std::to_string(static_cast<int>(finding.kind)) +
                       " " + std::to_string(static_cast<int>(finding.art)) + " " + finding.feld.getPath();
    for (const Index index : finding.feld.getIndexes()) {
        text += "[" + std::to_string(index) + "]";
    }
    return text + "@" + std::to_string(finding.feld.getNumber()) + " " + finding.text;
}

std::vector<std::string> described(const std::vector<Finding>& findings) {
    std::vector<std::string> lines;
    for (const Finding& finding : findings) {
        lines.push_back(describe(finding));
    }
    return lines;
}

/// The first finding in which two runs differ, or a note on which run has more.
std::string firstDifference(const std::vector<std::string>& skipping, const std::vector<std::string>& plain) {
    const auto [a, b] = std::ranges::mismatch(skipping, plain);
    const auto side = [](const std::vector<std::string>& lines, auto at) {
        return at == lines.end() ? std::string("(none)") : *at;
    };
    return "finding " + std::to_string(a - skipping.begin()) + "\n  skipping: " + side(skipping, a) +
           "\n  plain:    " + side(plain, b);
}

/// What the findings of many runs name, to show that the comparison was not one of near-empty lists.
struct Coverage {
    std::set<std::string> rules;
    std::set<std::string> formParts;
    bool laterRow = false;
    bool laterPartner = false;

    void add(const std::vector<Finding>& findings) {
        for (const Finding& finding : findings) {
            rules.insert(finding.regelName);
            if (finding.regelName.starts_with('/')) {
                formParts.insert(finding.regelName.substr(1, finding.regelName.find('/', 1) - 1));
            }
            laterRow = laterRow || finding.feld.getIndexes().back() > 1;
            laterPartner = laterPartner || finding.feld.getNumber() > 1;
        }
    }
};

// A walk may pass over positions only while every read that its condition makes narrows how far it may go; a
// primitive that reads the data some other way makes rules miss findings here.
TEST(PositionSkipping, FindsWhatThePlainWalkFindsInRandomDeclarations) {
    Coverage coverage;
    for (std::uint32_t seed = 1; seed <= 500; ++seed) {
        const Sample sample = randomDeclaration(seed);
        std::vector<CheckOptions> runs{{}};
        if (seed % 10 == 0) {
            runs.push_back({.changed = sample.filled});
        }
        for (const CheckOptions& options : runs) {
            const std::vector<Finding> skipping = check(sample.declaration, options);
            const std::vector<std::string> plain = [&] {
                const PlainWalkForTests switched;
                return described(check(sample.declaration, options));
            }();
            const std::vector<std::string> found = described(skipping);
            ASSERT_TRUE(found == plain) << "declaration " << seed << (options.changed ? ", partial" : "") << ", "
                                        << firstDifference(found, plain);
            coverage.add(skipping);
        }
    }
    EXPECT_THAT(coverage.rules.size(), Gt(300u));
    EXPECT_THAT(coverage.rules, Contains("formalePruefung"));
    EXPECT_THAT(coverage.formParts, IsSupersetOf({"EUER", "SZE", "AVEUER", "SE", "AVSE", "ER"}));
    EXPECT_TRUE(coverage.laterRow);
    EXPECT_TRUE(coverage.laterPartner);
}

}  // namespace
}  // namespace kalvo_77_2017::test
