#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/core/api/meta_zuordnung.h"
#include "runtime/core/text/strings.h"
#include "tests/runtime/support/data_and_findings.h"

namespace durvanrules_39_0 {

using Lines = std::vector<std::string>;

inline std::string describe(const std::vector<PIIdentifier>& identifiers) {
    Lines names;
    for (const IIdentifier* identifier : identifiers) {
        names.push_back(test::describe(identifier->getName(), identifier->getIndexes(), identifier->getNumber()));
    }
    return join(names, " ");
}

/// Deletes the mappings of an answer and gives a line for each, as in "2: price[1,2] > total[1,1]=3,00", where 2 is the
/// group and a final "?" leaves the decision to the user. A line "-" stands between two lists.
inline Lines consume(const boost::any& answer) {
    Lines lines;
    for (const auto& list : boost::any_cast<MetaZuordnungen>(answer)) {
        if (!lines.empty()) {
            lines.emplace_back("-");
        }
        for (const IMetaZuordnung* handedOver : list) {
            const std::unique_ptr<const IMetaZuordnung> mapping(handedOver);
            std::string line = std::to_string(mapping->get(IMetaZuordnung::KEY_GruppenIDFuerNaechsteFreie)) + ": " +
                               describe(mapping->get(IMetaZuordnung::KEY_Quelleinheit)) + " >";
            for (const auto& [fields, value] : mapping->get(IMetaZuordnung::KEY_Zieleinheit)) {
                line += ' ' + describe(fields) + '=' + value;
            }
            lines.push_back(mapping->get(IMetaZuordnung::KEY_BenutzerEntscheidet) ? line + '?' : line);
        }
    }
    return lines;
}

}  // namespace durvanrules_39_0
