#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "comp/kalvozub2/model/meta_lookup.h"
#include "comp/kalvozub2/model/zub_daten.h"

namespace kalvo::zub2 {

/// The name to write for a form. A form that is not listed keeps its own; one with the empty name is left out.
using VordruckNamen = std::map<std::string, std::string, std::less<>>;

/// One Vordruck element: an instance of a form in one sub-area.
struct VordruckSchluessel {
    Index usb = noSubArea;
    std::size_t vordruckPosition = 0;  ///< Among the data kind's forms.
    Index lfdNr = 0;

    bool operator<(const VordruckSchluessel& other) const {
        return std::tie(usb, vordruckPosition, lfdNr) < std::tie(other.usb, other.vordruckPosition, other.lfdNr);
    }
};

/// What all Feld elements of one field have in common.
struct FeldKennung {
    std::string nr{};
    std::string format{};
};

struct VordruckFeld {
    std::shared_ptr<const FeldKennung> kennung;
    Index index;
    std::string_view wert;
};

struct Vordruck {
    std::string name{};
    std::vector<VordruckFeld> felder{};  ///< In the block's order, without the transient ones.
};

/// The values of a block, which must outlive the answer, as the NDS form groups them. Throws `std::runtime_error` for
/// a field that has no meta data, or not exactly two indexes.
std::map<VordruckSchluessel, Vordruck> buildVordruckGruppen(const ZUBDaten& block, const IMetaDatenartVZApp& meta,
                                                            const VordruckNamen& vordruckNamen);

}  // namespace kalvo::zub2
