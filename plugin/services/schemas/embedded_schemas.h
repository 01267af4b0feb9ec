#pragma once

#include "util/compressed_file.h"

namespace kalvo::euer {

/// The two schemas of this folder, which the build compresses.
util::CompressedFile envelopeSchema();
util::CompressedFile declarationSchema();

}  // namespace kalvo::euer
