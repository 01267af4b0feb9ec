/*
 * Asks the meta data of a data kind for fields and containers by name, through one shared lookup.
 * The finders give null for an empty answer, whereas `getMetaFeldPfadName` turns that into an
 * exception, on which `identifierOf` relies.
 */
#include "comp/kalvozub2/model/meta_lookup.h"

#include <stdexcept>

#include "comp/kalvozub2/logging/host_logger.h"

namespace kalvo::zub2 {
namespace {

template <class Entity>
const Entity* lookUp(durvanrules_39_0::MetaKey<const Entity*> key, const std::string& name,
                     const IMetaDatenartVZApp& meta) {
    durvanrules_39_0::MetaParams params;
    params.emplace_back(name);
    const boost::any answer = meta.getWertParams(key, params);
    // The cast needs exactly this pointer type; an answer of another type throws
    // `boost::bad_any_cast`.
    return answer.empty() ? nullptr : boost::any_cast<const Entity*>(answer);
}

}  // namespace

const IMetaFeld* findMetaFeld(const std::string& name, const IMetaDatenartVZApp& meta) {
    return lookUp(IMetaDatenartVZApp::KEY_MetaFeld, name, meta);
}

const IMetaContainer* findMetaContainer(const std::string& path, const IMetaDatenartVZApp& meta) {
    return lookUp(IMetaDatenartVZApp::KEY_MetaContainer, path, meta);
}

std::string getMetaFeldPfadName(const std::string& fieldName, const IMetaDatenartVZApp& meta) {
    // A lambda, so that the text is put together only on failure.
    const auto subject = [&] { return joinParts("Meta-Informationen zum Feld \"", fieldName, '"'); };
    try {
        const IMetaFeld* field = findMetaFeld(fieldName, meta);
        if (field == nullptr) {
            throw std::runtime_error(subject() + " koennen nicht geladen werden");
        }
        return field->get(IMetaFeld::KEY_PfadName);
    } catch (const boost::bad_any_cast& error) {
        throw std::runtime_error(subject() + " liegen nicht im richtigen Format vor: " + error.what());
    } catch (const std::runtime_error& error) {
        // Also catches the exception thrown above for a missing field, whose message then follows
        // the colon. `bad_any_cast` is no `runtime_error`, so the two handlers do not overlap.
        throw std::runtime_error("Es liegen keine entsprechenden " + subject() + " vor: " + error.what());
    }
}

ZUBIdentifier identifierOf(const std::string& fieldName, const IMetaDatenartVZApp& meta) {
    return ZUBIdentifier::firstInstance(getMetaFeldPfadName(fieldName, meta));
}

}  // namespace kalvo::zub2
