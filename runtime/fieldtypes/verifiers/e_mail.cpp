#include "runtime/fieldtypes/verifiers/e_mail.h"

#include <algorithm>

#include "runtime/core/text/strings.h"
#include "runtime/core/values/pattern.h"

namespace durvanrules_39_0 {

FehlerId EMailVerifier::pruefe(std::string_view value, const IDefdatenSteuernummer*) const {
    static const Pattern localPart("[a-zA-Z0-9.!#$%&'*+/=?^_`{|}~-]+");
    static const Pattern label("[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?");

    // Label by label, so that the matcher's stack does not grow with the number of labels.
    const std::size_t at = value.find('@');
    const bool valid = at != std::string_view::npos && localPart.matches(value.substr(0, at)) &&
                       std::ranges::all_of(split(value.substr(at + 1), '.'),
                                           [](const std::string& text) { return label.matches(text); });
    return valid ? FehlerId::Gueltig : FehlerId::EMail;
}

}  // namespace durvanrules_39_0
