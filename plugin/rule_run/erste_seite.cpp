/*
 * Walks the tree of meta containers depth first and gathers the identifiers of the first-page
 * fields, a container's own before those of its children.
 */
#include "plugin/rule_run/erste_seite.h"

#include "comp/kalvozub2/logging/host_logger.h"

namespace kalvo::zub2 {

void collectErsteSeiteFelder(const std::string& path, const IMetaDatenartVZApp& meta,
                             std::vector<ZUBIdentifier>& fields) {
    using durvanrules_39_0::anyIndex;
    // A path without a container ends only this branch; the caller's loop goes on with the next
    // child.
    const IMetaContainer* container = findMetaContainer(path, meta);
    if (container == nullptr) {
        logError("Unerwarteter Fehler: MetaContainer für Kontext ", path, " ist NULL.");
        return;
    }
    for (const IMetaFeld* field : container->get(IMetaContainer::KEY_FelderListe)) {
        if (field == nullptr) {
            logError("Unerwarteter Fehler: MetaFeld in Kontext ", path, " ist NULL.");
        } else if (field->get(IMetaFeld::KEY_ErsteSeiteFeld)) {
            fields.emplace_back(field->get(IMetaFeld::KEY_PfadName), Indexes{anyIndex, anyIndex});
        }
    }
    for (const IMetaContainer* child : container->get(IMetaContainer::KEY_ContainerListe)) {
        if (child == nullptr) {
            logError("Unerwarteter Fehler: MetaContainer in Kontext ", path, " ist NULL.");
        } else {
            // Each child is looked up again by its path name. The recursion ends only because no
            // container may lie below itself.
            collectErsteSeiteFelder(child->get(IMetaContainer::KEY_PfadName), meta, fields);
        }
    }
}

}  // namespace kalvo::zub2
