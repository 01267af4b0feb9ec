#pragma once

#include <map>
#include <string_view>

#include "comp/kalvozub2/print/formatters/formatters.h"

namespace kalvo::print2::businesslogic::formatter {

/// Owns the formatters of the process. Threads may share it.
class FormatterFactory {
public:
    static const FormatterFactory& instance();

    /// The formatter for a field type; for an unknown one, after an error in the log, that for "String".
    const Formatter& getFormatter(std::string_view formatName) const;

private:
    FormatterFactory();

    BaseIntrusivePtr<Formatter> default_;
    std::map<std::string_view, BaseIntrusivePtr<Formatter>> byName_;
};

}  // namespace kalvo::print2::businesslogic::formatter
