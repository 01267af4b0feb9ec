/*
 * Sets up a print without an engine: fakes for the host and the request, a declaration, a rule set
 * and the print data that reads them. The rule set checks nothing and serves only the meta data
 * made from the given tables. A data set service wraps the print data and is entered in the format
 * state under its own name. Two helpers turn plain text maps into typed maps and back, so that
 * tests can compare whole maps at once.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "comp/kalvozub2/model/zub_erkl_daten.h"
#include "comp/kalvozub2/print/print_daten.h"
#include "sdk/print/data_set_service.h"
#include "tests/runtime/support/sample_data_kind.h"
#include "tests/sdk/support/fake_host.h"
#include "tests/sdk/support/fake_request.h"

namespace kalvo::test {

using namespace print2;
using iface::LogLevel;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// A rule set that has meta data and no rules.
class MetaDataOnly final : public durvanrules_39_0::IZVValidator {
public:
    explicit MetaDataOnly(
        const durvanrules_39_0::MetaTables& tables = durvanrules_39_0::test::sampleTables(),
        const durvanrules_39_0::MetaDatenartBeschreibung& description = durvanrules_39_0::test::sampleDescription)
        : meta_(durvanrules_39_0::test::makeDataKind(tables, description)) {}

    const durvanrules_39_0::IMetaDatenartVZApp* getMetaDatenartVZApp() const override { return meta_.get(); }

    /// Gives a field a value that no table could.
    void patch(const std::string& field, std::string_view key, boost::any value) {
        // getWert hands out a const reference into the meta data, so casting the const away
        // changes the stored value itself, and later lookups see it. The field must exist in the
        // tables, because the search result is dereferenced at once.
        const_cast<boost::any&>(zub2::findMetaFeld(field, *meta_)->getWert(key)) = std::move(value);
    }

private:
    void checkAll(const durvanrules_39_0::IDaten&, const durvanrules_39_0::ApplikationsBedingungen&,
                  durvanrules_39_0::IErgebnis&, const durvanrules_39_0::ValidierungsModus&,
                  durvanrules_39_0::ILogger&) const override {}
    void check(const durvanrules_39_0::IDaten&, const durvanrules_39_0::IdentifierSet&,
               const durvanrules_39_0::ApplikationsBedingungen&, durvanrules_39_0::IErgebnis&,
               const durvanrules_39_0::ValidierungsModus&, durvanrules_39_0::ILogger&) const override {}
    boost::any getWert(const std::string&) const override { return {}; }

    std::unique_ptr<durvanrules_39_0::MetaDatenartVZApp> meta_;
};

/// A print as an engine has set it up before it calls the first print class.
struct PrintCase {
    // The body runs after the members are built, so service and state are both ready here.
    PrintCase() { state.setService(service->getDataSetServiceName(), service); }

    void addFields(const std::map<std::string, std::string>& valuesById) {
        for (const auto& [id, value] : valuesById) {
            // An id such as "name" becomes the identifier "/Form/name".
            service->addDataField(
                makeObject<DataField>(DataField::Content{.identifier = "/Form/" + id, .value = value}));
        }
    }

    FakeHost host;
    FakeParameters request;
    FakeDefdaten defdaten;
    MetaDataOnly ruleSet;
    zub2::ZUBErklDaten declaration;
    // Members are built in the order of their declaration. data takes the declaration, the rule
    // set and the request from above, and service takes the address of data, so these lines must
    // keep their order.
    zub2::PrintDaten data{declaration, 0, 1, &ruleSet, request, "a.pdf", defdaten};
    BaseIntrusivePtr<DataSetServiceKalvoDataImpl> service = makeObject<DataSetServiceKalvoDataImpl>(&data);
    BaseIntrusivePtr<FormatStateVariables> globals = makeObject<FormatStateVariables>();
    FormatState state{globals};
};

using Texts = std::map<std::string, std::string>;

inline SimplyTypedMap makeMap(const Texts& texts) {
    SimplyTypedMap map;
    for (const auto& [name, text] : texts) {
        map.setStringVariable(name, text);
    }
    return map;
}

inline Texts textsOf(const SimplyTypedMap& map) {
    Texts texts;
    for (const auto& entry : map.entries()) {
        texts[entry.first] = map.getText(entry.first);
    }
    return texts;
}

}  // namespace kalvo::test
