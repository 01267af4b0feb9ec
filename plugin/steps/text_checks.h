#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "plugin/steps/processing_step.h"

namespace kalvo::zub2 {

/// A text of the declaration's header that is no field, with the name that messages call it by.
struct HeaderText {
    std::string_view name;
    const std::string& (ZUBErklDaten::*getter)() const;

    const std::string& of(const ZUBErklDaten& declaration) const { return (declaration.*getter)(); }
};

/// Reports a text that is empty or blank.
class CheckNotEmpty final : public IErklProcessingStep {
public:
    CheckNotEmpty(HeaderText text, int errorNumber) : text_(text), errorNumber_(errorNumber) {}

    HostResultCode process(iface::IVorgangParameter& parameters, ZUBErklDaten& declaration,
                           const ProcessingContext& context, ZubResultCollection& results) override;

private:
    HeaderText text_;
    int errorNumber_;
};

/// Reports a text that, trimmed, is none of the allowed values. These are separated by one of ",:;".
class CheckErklContent final : public IErklProcessingStep {
public:
    CheckErklContent(HeaderText text, std::string_view allowedValues, int errorNumber);

    HostResultCode process(iface::IVorgangParameter& parameters, ZUBErklDaten& declaration,
                           const ProcessingContext& context, ZubResultCollection& results) override;

private:
    HeaderText text_;
    std::vector<std::string> allowedValues_;
    int errorNumber_;
};

enum class Relation { Less = 0, LessOrEqual = 1, Equal = 2, GreaterOrEqual = 3, Greater = 4, NotEqual = 5 };

/// Reports a text whose number of characters does not stand in the relation to the bound.
class CheckSize final : public IErklProcessingStep {
public:
    CheckSize(HeaderText text, Relation relation, std::size_t bound, int errorNumber)
        : text_(text), relation_(relation), bound_(bound), errorNumber_(errorNumber) {}

    HostResultCode process(iface::IVorgangParameter& parameters, ZUBErklDaten& declaration,
                           const ProcessingContext& context, ZubResultCollection& results) override;

private:
    HeaderText text_;
    Relation relation_;
    std::size_t bound_;
    int errorNumber_;
};

/// Reports a text with a character that a declaration may not hold.
class CheckSteuerungszeichen final : public IErklProcessingStep {
public:
    CheckSteuerungszeichen(HeaderText text, bool allowControlCharacters)
        : text_(text), allowControlCharacters_(allowControlCharacters) {}

    HostResultCode process(iface::IVorgangParameter& parameters, ZUBErklDaten& declaration,
                           const ProcessingContext& context, ZubResultCollection& results) override;

private:
    HeaderText text_;
    bool allowControlCharacters_;
};

}  // namespace kalvo::zub2
