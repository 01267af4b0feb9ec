#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "runtime/core/formats/konvertierung.h"
#include "runtime/core/ident/external_identifier.h"
#include "runtime/core/ident/internal_identifier.h"
#include "runtime/fieldtypes/takeover/if_condition.h"

// How the rule set of a source data kind describes the take-over of its values into a target data kind.

namespace durvanrules_39_0 {

class IMetaDatenartVZApp;
class IZVValidator;

using Identifiers = std::vector<RtExternalIdentifier>;
using InternalValueMap = std::map<RtInternalIdentifier, std::string>;

/// Target fields that get one value.
struct ZielZeile {
    /// At least one; the first gives the format. In each, the first `currentIndex` stands for the target group.
    Identifiers felder{};
    KonvertierungsInformation konvertierung{Konvertierungsart::NONE};
    /// A source value that fails it gives an empty target value.
    IfCondition bedingung{};
    /// Left out when the target holds that value already.
    bool nurBeiAenderung = false;
};

/// The targets of a row. Without any the row takes no part.
struct ZielBeschreibung {
    std::vector<ZielZeile> zeilen{};
    bool benutzerEntscheidet = false;
};

/// What a row makes of the source instances to which a target alternative applies.
enum class Wiederholungsart {
    ErsteInstanz = 0,   ///< One mapping, from the first instance.
    JedeInstanz = 1,    ///< One mapping from each instance.
    FestJeInstanz = 2,  ///< One mapping for each instance, from sources that do not repeat.
    FestEinmal = 3,     ///< One mapping from such sources, if the alternative has the first instance of all.
    Summe = 4,          ///< One mapping with the sum over all instances.
};

struct ZuordnungsZeile {
    /// The values of several are joined with blanks, unless they are summed.
    Identifiers quellen{};
    Wiederholungsart wiederholungsart = Wiederholungsart::ErsteInstanz;
    /// Which of a source's indexes numbers the instances, counted from 0.
    std::size_t wiederholungsPosition = 0;
    /// One for each target alternative of the definition.
    std::vector<ZielBeschreibung> alternativen{};
};

struct ZuordnungsDefinition {
    std::uint32_t bedingung = 0;  ///< Means something only to `werteBedingungAus`.
    std::vector<ZuordnungsZeile> zeilen{};
    const IMetaDatenartVZApp* quellMetaDaten = nullptr;  ///< Must be set, as must the target's.
    const IMetaDatenartVZApp* zielMetaDaten = nullptr;
    /// The target fields whose present values the evaluation needs.
    Identifiers zielFelderA{};
    Identifiers zielFelderB{};
    /// Whether `FestJeInstanz` gives its value to every instance, and not only to the first of all.
    bool festerWertFuerAlle = false;
};

struct BedingungsErgebnis {
    Index zielGruppe = 1;
    /// For each target alternative that applies, by its position, the source instances to which it does.
    std::map<std::size_t, Indexes> instanzen{};
};

/// The take-over of a source data kind. All that it hands out lives as long as it does.
class IZuordnungsQuelle {
public:
    virtual ~IZuordnungsQuelle() = default;

    virtual BedingungsErgebnis werteBedingungAus(std::uint32_t bedingung, const InternalValueMap& quellWerte,
                                                 const InternalValueMap& zielWerte) const = 0;
    virtual std::vector<const ZuordnungsDefinition*> getZuordnungsDefinitionen() const = 0;
    /// Their `KEY_ZielDatenart` names the target data kind.
    virtual const IMetaDatenartVZApp& getQuellMetaDaten() const = 0;
    virtual const IZVValidator& getQuellValidator() const = 0;
};

}  // namespace durvanrules_39_0
