#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "runtime/core/formats/darstellungs_information_intern.h"
#include "runtime/core/formats/format_factory.h"

namespace durvanrules_39_0 {

using Options = std::vector<std::pair<std::string, std::string>>;

DarstellungsInformation toDarstellung(const Options& options);
Options dateOptions(const char* trenner, const char* bereichTrenner, const char* reihenfolge,
                    const char* nullenOptional = "n");

/// A data kind of the year 2017 with a decimal comma.
const IMetaDataValidierung& testMeta();

/// What a check answered and reported; key and text are empty if it reported nothing.
struct Outcome {
    PruefErgebnis verdict;
    std::string key{};
    std::string text{};
};

/// A field named F with the given format, under the given display options.
class TestField {
public:
    explicit TestField(const MetaFormatBeschreibung& record, const Options& options = {});

    const IFormatDefinition* operator->() const { return format_.get(); }

    template <typename T>
    std::optional<T> get(MetaKey<T> key) const {
        const boost::any& value = format_->getWert(key);
        return value.empty() ? std::nullopt : std::optional(boost::any_cast<T>(value));
    }

    Outcome check(std::string_view value) const;
    std::string toInternal(std::string_view displayed) const;

    /// Expects, for each value, the key of its error; an empty key for a valid value.
    void expectKeys(std::initializer_list<std::pair<std::string_view, std::string_view>> cases) const;
    /// Expects that each form converts to the other, and that the displayed one is valid.
    void expectDisplayedAs(std::string_view internal, std::string_view displayed) const;
    void expectAscending(const std::vector<std::string_view>& values) const;

    bool nurPruefen = false;
    bool quelldatenart = false;
    const IDefdatenSteuernummer* defdaten = nullptr;

private:
    std::unique_ptr<IFormatDefinition> format_;
    DarstellungsInformationIntern darstellung_;
};

}  // namespace durvanrules_39_0
