/*
 * Answers which fields become mandatory once a given set of fields is present. getPflichtFelder
 * checks the question, turns its identifiers into internal ones, lets mandatoryBeside collect the
 * mandatory fields in a set, and turns that set back into external identifiers for the caller. The
 * set merges fields that several sources demand. Questions that cannot be answered yield an empty
 * boost::any, not an exception. Additive records are kept apart in one list for the whole process.
 */
#include "runtime/core/meta/mandatory_fields.h"

#include <exception>
#include <memory>
#include <utility>

#include "runtime/core/ident/external_identifier.h"

namespace durvanrules_39_0 {
namespace {

using Fields = std::set<RtInternalIdentifier>;

std::vector<MetaLokalePflichtInfo>& registeredRecords() {
    // Made at the first call, so a registration works even while other translation units still
    // initialise their statics. Nothing locks the list, so registering must not overlap with
    // reading.
    static std::vector<MetaLokalePflichtInfo> records;
    return records;
}

Fields toInternal(const IdentifierSet& identifiers, const IMetaDataValidierung& meta) {
    Fields fields;
    for (const IIdentifier* identifier : identifiers) {
        const FieldRecord& field = meta.getMetaFeld(identifier->getName())->getRecord();
        fields.emplace(field.uniqueName, identifier->getIndexes(), identifier->getNumber());
    }
    return fields;
}

bool spansSeveralSubAreas(const Fields& fields) {
    std::set<Index> numbers;
    for (const RtInternalIdentifier& field : fields) {
        numbers.insert(field.getNumber());
    }
    // Fields without a sub-area fit beside any other: the numbers {noLevel, 1} count as one
    // sub-area, {1, 2} as two.
    numbers.erase(noLevel);
    return numbers.size() > 1;
}

/// The field in one instance of its form part, in any group and row.
RtInternalIdentifier inInstance(const FieldRecord& field, Index instance, Index number) {
    // With three levels, instance 2 becomes {2, anyIndex, anyIndex}. `front()` needs at least one
    // level, which the row level of a field provides.
    Indexes indexes(field.maxIndices.size(), anyIndex);
    indexes.front() = instance;
    return {field.uniqueName, std::move(indexes), number};
}

void addMandatoryInFormPart(const IMetaDataValidierung& meta, const PflichtFeldKontext& present, Fields& mandatory) {
    // `formulare` must not be empty here; the caller makes sure of it with hasOneFormPart().
    // Fields are then matched by the address of their form part record.
    const FormPartRecord* formPart = meta.findFormPart(*present.formulare.begin());
    for (const FieldRecord& field : meta.getFields()) {
        if (field.formPart != formPart) {
            continue;
        }
        for (const std::uint32_t listed : field.traits->formMandatoryIn) {
            const auto instance = static_cast<Index>(listed);
            // If the question leaves the instance open, each listed instance counts. Otherwise
            // only the one asked about does: with 1 and 3 listed and 3 asked, only 3 is added. A
            // listed `anyIndex` stands for the instance asked about, so asking for 3 adds the
            // field in instance 3.
            if (present.ersterIndex == anyIndex || instance == present.ersterIndex) {
                mandatory.insert(inInstance(field, instance, present.number));
            } else if (instance == anyIndex) {
                mandatory.insert(inInstance(field, present.ersterIndex, present.number));
            }
        }
    }
}

void addMandatoryInDeclaration(const IMetaDataValidierung& meta, Fields& mandatory) {
    for (const FieldRecord& field : meta.getFields()) {
        for (const std::uint32_t instance : field.traits->mandatoryIn) {
            mandatory.insert(inInstance(field, static_cast<Index>(instance), noLevel));
        }
    }
}

Fields mandatoryBeside(const Fields& present, const IMetaDatenartVZApp& datenart) {
    const IMetaDataValidierung& meta = datenart.getMetaDataValidierung();
    const PflichtFeldKontext summary = summarize(present, meta);
    Fields mandatory;
    for (const MetaLokalePflichtInfo& record : datenart.get(IMetaDatenartVZApp::KEY_AdditivPflichtfeld)) {
        evaluate(record, present, summary.number, mandatory);
    }
    // Only a question within a single form part uses that part's own lists; otherwise the lists
    // for the whole declaration apply, whose fields carry no sub-area.
    if (summary.hasOneFormPart()) {
        addMandatoryInFormPart(meta, summary, mandatory);
    } else {
        addMandatoryInDeclaration(meta, mandatory);
    }
    return mandatory;
}

/// Hands the identifiers over to the caller only when all of them are made, so that a failure leaks none.
IdentifierSet handOver(const Fields& fields, const IMetaDataValidierung& meta) {
    std::vector<std::unique_ptr<const IIdentifier>> identifiers;
    for (const RtInternalIdentifier& field : fields) {
        // Internal identifiers carry the unique name, while the caller gets the path.
        const std::string& path = meta.getMetaFeld(field.getPath())->getRecord().path;
        identifiers.push_back(std::make_unique<RtExternalIdentifier>(path, field.getIndexes(), field.getNumber()));
    }
    IdentifierSet result;
    for (std::unique_ptr<const IIdentifier>& identifier : identifiers) {
        result.insert(identifier.release());
    }
    return result;
}

}  // namespace

const std::vector<MetaLokalePflichtInfo>& getLokalePflichtInfos() {
    return registeredRecords();
}

void registerLokalePflichtInfo(MetaLokalePflichtInfo record) {
    registeredRecords().push_back(std::move(record));
}

boost::any getPflichtFelder(const IMetaDatenartVZApp& datenart, const MetaParams& params) {
    // The pointer form of any_cast gives null for a parameter of another type instead of throwing.
    // Null identifiers must be ruled out here, because toInternal dereferences each one.
    const auto* identifiers = params.empty() ? nullptr : boost::any_cast<IdentifierSet>(&params.front());
    if (identifiers == nullptr || identifiers->empty() || identifiers->contains(nullptr)) {
        return {};
    }
    try {
        const IMetaDataValidierung& meta = datenart.getMetaDataValidierung();
        const Fields present = toInternal(*identifiers, meta);
        if (spansSeveralSubAreas(present)) {
            return {};
        }
        return handOver(mandatoryBeside(present, datenart), meta);
    } catch (const std::exception&) {
        // A question about an unknown field has no answer.
        return {};
    }
}

}  // namespace durvanrules_39_0
