/*
 * Joins both groups of validators into one map and looks them up by prefix.
 */
#include "runtime/fieldtypes/vat/validator.h"

#include "runtime/fieldtypes/vat/countries.h"

namespace durvanrules_39_0 {

const UstIdNrValidatoren& getUstIdNrValidatoren() {
    static const UstIdNrValidatoren validatoren = [] {
        UstIdNrValidatoren all = countriesWithOneForm();
        // merge() moves the entries over without copying the validators; an entry whose prefix is
        // already present would stay behind and be destroyed.
        all.merge(countriesWithSeveralForms());
        return all;
    }();
    return validatoren;
}

const IUstIdNrValidator* findValidator(const UstIdNrValidatoren& validatoren, std::string_view laendercode) {
    const auto found = validatoren.find(laendercode);
    return found != validatoren.end() ? found->second.get() : nullptr;
}

}  // namespace durvanrules_39_0
