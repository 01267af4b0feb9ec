#pragma once

#include "comp/kalvozub2/print/print_template_descriptor.h"
#include "util/compressed_file.h"

namespace kalvo::euer {

/// The print template of the EUER. The build makes it from euer.xml and the field table.
util::CompressedFile builtInTemplate();

inline zub2::PrintTemplateDescriptor builtInTemplateDescriptor() {
    return {.label = "3.6",
            .dataKind = "77",
            .year = "2017",
            .name = "2017_77.xml",
            .inflatedSize = builtInTemplate().inflatedSize};
}

}  // namespace kalvo::euer
