/*
 * Sorts the repeated groups of a data set by the keys in its metadata. The data is first checked
 * formally, then turned into a tree, sorted level by level and written to a new object. If there
 * are no sort keys, the check finds errors or no tree results, the original object comes back
 * unchanged.
 */
#include "runtime/fieldtypes/takeover/sorter.h"

#include <algorithm>

#include "runtime/core/formats/format_definition.h"
#include "runtime/core/run/check_command.h"
#include "runtime/fieldtypes/takeover/nork_adapters.h"
#include "runtime/fieldtypes/takeover/parameters.h"

namespace durvanrules_39_0 {
namespace {

/// A rule set without rules, for a check that is only formal.
struct ValidatorInternDummy final : IValidatorIntern {
    void prepareRun(MainValidatorController&) const override {}
    void alleRegeln(MainValidatorController&, const ValidierungsModus&) const override {}
    void teilValidierung(MainValidatorController&, const ValidierungsModus&,
                         const ChangedFieldsByPath&) const override {}
};

/// Whether one instance of a group comes before another. One that lacks a key comes after those that have it, in
/// either order; equal keys keep the order of the instances' numbers.
struct DataGroupNodeComparator {
    const std::string& groupPath;
    const SortInfo::mapped_type& keys;
    const IMetaDataValidierung& meta;

    bool operator()(const DataGroupNode& a, const DataGroupNode& b) const {
        for (const auto& [fieldName, order] : keys) {
            if (const int result = compare(a, b, groupPath + '/' + fieldName, order); result != 0) {
                return result < 0;
            }
        }
        return a.number < b.number;
    }

    int compare(const DataGroupNode& a, const DataGroupNode& b, const std::string& path, SortOrder order) const {
        if (!a.fields.contains(path) || !b.fields.contains(path)) {
            // If just `a` has the field, this is 0 - 1 = -1 and `a` comes first; if neither has
            // it, 0 passes on to the next key. It returns before the sort order is applied, so
            // descending order does not move the gaps to the front.
            return static_cast<int>(b.fields.contains(path)) - static_cast<int>(a.fields.contains(path));
        }
        // The field's format compares the values, so their order follows the format and need not
        // be that of the plain texts.
        const int ascending =
            meta.findField(path)->format->vergleiche(a.fields.at(path).value, b.fields.at(path).value);
        return order == SortOrder::Ascending ? ascending : -ascending;
    }
};

void renumber(std::vector<DataGroupNode>& instances) {
    Index number = 0;
    for (DataGroupNode& instance : instances) {
        instance.number = ++number;
    }
}

template <typename T>
T& objectAt(const boost::any& parameter, std::string_view message) {
    // Catches an empty parameter and a null pointer; a parameter of another type gets past this
    // and is refused below, with the same message.
    require(!isNull<T>(parameter), message);
    return *parameterAs<T*>(parameter, message);
}

}  // namespace

// Takes over `daten`, which must come from `new`. The caller must go on with the returned pointer:
// it is either the same object or a new one, in which case the old one is gone.
IDaten* StandardSorter::sort(IDaten* daten, IErgebnis& ergebnis, ILogger* logger) const {
    if (meta_.getSortInfo().empty() || !checkData(*daten, ergebnis, logger)) {
        return daten;
    }
    std::optional<TreeLevel> root = buildTree(*daten, meta_);
    if (!root) {
        return daten;
    }
    sortLevel(*root);
    std::unique_ptr<IDaten> sorted = writeTree(*root);
    // Deleted after the new object is complete, so an exception while writing leaves the caller's
    // data alive.
    delete daten;
    return sorted.release();
}

bool StandardSorter::checkData(const IDaten& daten, IErgebnis& ergebnis, ILogger* logger) const {
    const ValidatorInternDummy noRules;
    NorkLoggerImpl log(logger);
    NorkErgebnisImpl findings(ergebnis);
    CheckCommand(noRules, meta_, log, daten).formalePruefung(nullptr, findings);
    // The counts come from the caller's sink, so value or omission errors that it held before also
    // prevent the sorting. Test number findings are dropped on the way and do not count.
    return findings.getAnzahl(FehlerArt::WertFehler) + findings.getAnzahl(FehlerArt::AuslassungsFehler) <= 0;
}

void StandardSorter::sortLevel(TreeLevel& level) const {
    const SortInfo& sortInfo = meta_.getSortInfo();
    for (auto& [path, instances] : level) {
        if (const auto keys = sortInfo.find(path); keys != sortInfo.end() && !keys->second.empty()) {
            std::ranges::stable_sort(instances, DataGroupNodeComparator{path, keys->second, meta_});
            // The position after sorting becomes the instance number: values 30, 10 and 20 in
            // instances 1, 2 and 3, sorted ascending, become 10, 20 and 30 in 1, 2 and 3. Groups
            // without keys keep their numbers.
            renumber(instances);
        }
        // Descends even where this level has no keys, as a group further down may have some.
        for (DataGroupNode& instance : instances) {
            sortLevel(instance.subgroups);
        }
    }
}

const IDaten* sortedData(const IMetaDataValidierung& meta, const MetaParams& params) {
    // Must precede the access to the first two parameters below.
    require(
        params.size() >= 2,
        "To sort data, at least 2 parameters have to be specified (IDaten *, IErgebnis *). Additionally an optional Logger can be specified.");
    auto& daten = objectAt<IDaten>(params[0], "The first parameter for sorting must be the data to sort (IDaten*).");
    auto& ergebnis = objectAt<IErgebnis>(
        params[1], "The second parameter for sorting must be an IErgebnis* taking possible errors.");
    ILogger* logger = nullptr;
    if (params.size() > 2) {
        // A null `ILogger*` is accepted and leads to output on standard error, but an empty
        // parameter is refused because it has no type.
        logger = parameterAs<ILogger*>(params[2], "The third parameter for sorting must be a logger (ILogger*).");
    }
    return StandardSorter(meta).sort(&daten, ergebnis, logger);
}

}  // namespace durvanrules_39_0
