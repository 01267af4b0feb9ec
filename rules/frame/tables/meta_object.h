#pragma once

#include "runtime/core/meta/meta_datenart.h"

namespace kalvo_77_2017 {

/// The meta data of the income-surplus statement of 2017, built from the tables of this folder.
class Meta_kalvo_77_2017 final : public durvanrules_39_0::MetaDatenartVZApp {
public:
    /// Built on first use; it lives until the library is unloaded, and threads may share it.
    static const durvanrules_39_0::IMetaDatenartVZApp& getInstance();

private:
    Meta_kalvo_77_2017();
};

}  // namespace kalvo_77_2017
