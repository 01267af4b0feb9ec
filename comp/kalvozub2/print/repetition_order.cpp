/*
 * Renumbers the repetitions of keyed containers in a block so that they print in the order of
 * their index field's values. The constructor walks the metadata tree and stores a context per
 * container whose first index field has a value list, reading the block's present values where the
 * order depends on them. Then apply builds a second field map with new indexes and surface texts
 * and hands it to the block in one step. Until that step the block keeps its old numbers, on which
 * the lookups of index values rely.
 */
#include "comp/kalvozub2/print/repetition_order.h"

#include <algorithm>
#include <limits>
#include <set>

#include "comp/kalvozub2/logging/host_logger.h"
#include "util/text/conversions.h"

namespace kalvo::zub2 {
namespace {

using Texts = std::vector<std::string>;

// For a path with a leading slash this is its depth: /A/B gives 2. It is also how many indexes
// lead down to that path.
std::size_t levelsOf(std::string_view path) {
    return static_cast<std::size_t>(std::ranges::count(path, '/'));
}

// How the repetitions of one container are ordered.
struct IndexContext {
    std::string fieldPath{};
    std::size_t containerLevels = 0;
    std::map<std::string, Index> positions{};
    // Counts the entries of the value list, a repeated value included: 5, 5, 7 put 5 at position 1
    // and 7 at position 3.
    Index lastPosition = 0;

    Index positionOf(const std::string& value, Index oldIndex) const {
        const auto found = positions.find(value);
        if (found != positions.end()) {
            return found->second;
        }
        // An unlisted value goes behind the list by its old index: with three positions, old index
        // 2 becomes 5. The lower bound keeps an index of 0 or less from landing on a listed
        // position, the upper bound keeps the sum from overflowing.
        return lastPosition + std::clamp(oldIndex, 1, std::numeric_limits<Index>::max() - lastPosition);
    }
};

class RepetitionOrder {
public:
    RepetitionOrder(ZUBDaten& block, const IMetaDatenartVZApp& meta) : block_(block), meta_(meta) {
        const auto& formParts = meta.get(IMetaDatenartVZApp::KEY_ContainerListe);
        for (std::size_t position = 0; position < formParts.size(); ++position) {
            if (formParts[position] == nullptr) {
                logError("Unerwarteter Fehler: MetaContainer[", position, "] ist NULL.");
            } else {
                collectContexts(formParts[position]->get(IMetaContainer::KEY_PfadName));
            }
        }
    }

    IndexValues apply() {
        IndexValues indexValues;
        if (contexts_.empty()) {
            return indexValues;
        }
        // A separate map, because renumber still searches the block by old indexes while the loop
        // runs.
        FieldMap renumbered;
        for (const auto& [field, value] : block_.getFelder()) {
            std::string indexValue;
            const ZUBIdentifier moved = renumber(field, indexValue);
            // The value is stored under the new identifier and in its raw form, not as surface
            // text. A field without a keyed container around it, or with an empty index value,
            // gets no entry.
            if (!indexValue.empty()) {
                indexValues.emplace(moved, indexValue);
            }
            renumbered.insert(moved, printedValue(field.getName(), value));
        }
        block_.setFelder(renumbered);
        return indexValues;
    }

private:
    void collectContexts(const std::string& path) {
        const IMetaContainer* container = findMetaContainer(path, meta_);
        if (container == nullptr) {
            logError("Unerwarteter Fehler: MetaContainer für Kontext ", path, " ist NULL.");
            return;
        }
        const auto& indexFields = *container->get(IMetaContainer::KEY_IndexFields);
        // Just the first index field decides the order. Its value list must be filled even for
        // types whose order is then taken from the block.
        if (!indexFields.empty() && !indexFields.front()->getWert(IMetaFeld::KEY_EnumerationWerte).empty()) {
            addContext(path, *indexFields.front());
        }
        for (const IMetaContainer* child : container->get(IMetaContainer::KEY_ContainerListe)) {
            if (child == nullptr) {
                logError("Unerwarteter Fehler: MetaContainer in Kontext ", path, " ist NULL.");
            } else {
                collectContexts(child->get(IMetaContainer::KEY_PfadName));
            }
        }
    }

    void addContext(const std::string& containerPath, const IMetaFeld& indexField) {
        IndexContext context{.fieldPath = indexField.get(IMetaFeld::KEY_PfadName),
                             .containerLevels = levelsOf(containerPath)};
        const std::string& type = indexField.get(IMetaFeld::KEY_Feldtyp);
        Texts values = indexField.get(IMetaFeld::KEY_EnumerationWerte);
        // An enumeration follows the order of its value list in the metadata. Other types are
        // ordered by the values that occur in the block, numerically for Zahl.
        if (type == "Enumeration") {
            addSurfaceTexts(context.fieldPath, values, indexField.get(IMetaFeld::KEY_EnumerationOberflaechenwerte));
        } else {
            values = sortedValuesOf(context.fieldPath, type == "Zahl");
        }
        for (const std::string& value : values) {
            context.positions.emplace(value, ++context.lastPosition);
        }
        contexts_.emplace(containerPath, std::move(context));
    }

    // Values and texts are paired by position. With fewer texts than values the rest print as they
    // are; with more, at() throws while the block is still unchanged.
    void addSurfaceTexts(const std::string& fieldPath, const Texts& values, const Texts& texts) {
        std::map<std::string, std::string> textByValue;
        for (std::size_t position = 0; position < texts.size(); ++position) {
            textByValue.emplace(values.at(position), texts[position]);
        }
        surfaceTexts_.emplace(fieldPath, std::move(textByValue));
    }

    // The number is the first sort key and the text the second. As numbers, 9 comes before 10;
    // otherwise the first key is 0 throughout, and the text 10 comes before 9.
    Texts sortedValuesOf(const std::string& fieldPath, bool asNumbers) const {
        std::multiset<std::pair<std::int32_t, std::string>> sorted;
        for (const auto& [field, value] : block_.getFelder()) {
            if (field.getName() == fieldPath) {
                sorted.emplace(asNumbers ? util::fromString<std::int32_t>(value) : 0, value);
            }
        }
        Texts values;
        for (const auto& [number, value] : sorted) {
            values.push_back(value);
        }
        return values;
    }

    ZUBIdentifier renumber(const ZUBIdentifier& field, std::string& indexValue) const {
        const std::string_view name = field.getName();
        Indexes indexes = field.getIndexes();
        // Tries the containers around the field from the outside in: /A/B/C looks up /A, then
        // /A/B, but not the full name. Each hit overwrites indexValue, so the innermost one
        // remains.
        for (auto cut = name.find('/', 1); cut != std::string_view::npos; cut = name.find('/', cut + 1)) {
            if (const auto found = contexts_.find(name.substr(0, cut)); found != contexts_.end()) {
                const IndexContext& context = found->second;
                Index& index = indexes.at(context.containerLevels - 1);
                indexValue = indexValueAround(field, context);
                index = context.positionOf(indexValue, index);
            }
        }
        return {field.getName(), std::move(indexes), field.getNumber()};
    }

    // The block still has its old numbers, so the index field is looked up by those, on the outer levels too.
    std::string indexValueAround(const ZUBIdentifier& field, const IndexContext& context) const {
        Indexes indexes = field.getIndexes();
        // Keeps the indexes down to the container and fills up with 1 for the levels below it.
        // With container /A/B and index field /A/B/K, the indexes 2, 3, 4 become 2, 3 and then 2,
        // 3, 1.
        indexes.resize(context.containerLevels);
        indexes.resize(levelsOf(context.fieldPath), 1);
        const ZUBIdentifier indexField(context.fieldPath, std::move(indexes), field.getNumber());
        return block_.getWert(&indexField);
    }

    // Returns a reference to the argument or to a stored text, so the value passed in must outlive
    // the use of the result.
    const std::string& printedValue(const std::string& fieldPath, const std::string& value) const {
        const auto texts = surfaceTexts_.find(fieldPath);
        if (texts == surfaceTexts_.end()) {
            return value;
        }
        const auto text = texts->second.find(value);
        return text == texts->second.end() ? value : text->second;
    }

    ZUBDaten& block_;
    const IMetaDatenartVZApp& meta_;
    // The transparent comparison lets renumber search with a string_view, without building a
    // string per path prefix.
    std::map<std::string, IndexContext, std::less<>> contexts_;
    std::map<std::string, std::map<std::string, std::string>> surfaceTexts_;
};

}  // namespace

IndexValues orderRepetitions(ZUBDaten& block, const IMetaDatenartVZApp& meta) {
    return RepetitionOrder(block, meta).apply();
}

}  // namespace kalvo::zub2
