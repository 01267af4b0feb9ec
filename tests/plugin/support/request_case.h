#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "comp/kalvozub2/model/meta_lookup.h"
#include "comp/kalvozub2/model/zub_nutzdaten_liste.h"
#include "plugin/steps/processing_step.h"
#include "tests/plugin/support/small_form.h"
#include "tests/sdk/support/fake_host.h"
#include "tests/sdk/support/fake_request.h"

namespace kalvo::test {

using Texts = std::vector<std::string>;

/// A request whose delivery holds one declaration with a faultless header, and all that is needed to process it.
struct Case {
    FakeHost host;
    FakeValidator validator;
    const zub2::IMetaDatenartVZApp& meta = *validator.meta;
    FakeRequest request;
    FakeParameters& parameters = request.parameters;
    FakeDefdaten defdaten;
    FakeFehlerTexts texts;
    zub2::ProcessingContext context{nullptr, defdaten, texts};
    zub2::ZubResultCollection results;
    zub2::ZUBErklDaten& declaration = addDeclaration("T1");

    zub2::ZUBErklDaten& addDeclaration(const std::string& ticket);

    HostResultCode run(zub2::IProcessingStep&& step) { return step.process(request, context, results); }

    HostResultCode run(zub2::INutzdatenProcessingStep&& step) {
        return step.process(parameters, declaration, context, results);
    }

    HostResultCode run(zub2::IErklProcessingStep&& step) {
        return step.process(parameters, declaration, context, results);
    }

    /// The first instance of a field of the small form; "(none)" when the block does not hold it.
    void set(const std::string& field, const std::string& value);
    std::string get(const std::string& field) const;

    Texts errorIds() const;
};

class RequestTest : public testing::Test, public Case {};

/// Each value of a block as "path instance.row@sub-area=value".
Texts listFields(const zub2::ZUBDaten& block);

/// Expects that two records hold their ticket and their Kennnummer in the same memory.
void expectSharedTexts(const zub2::ZubResultRecord& a, const zub2::ZubResultRecord& b);

/// The text without the line breaks and tabs that indent written XML.
std::string withoutLayout(std::string xml);

}  // namespace kalvo::test
