// Metafile DCs beyond the system's calls: what the library knows ahead of
// a recording that the system's calls cannot say.
#pragma once

#include <cstddef>

#include "vxplatform.h"

namespace vxp::gdi {

// Room for about `bytes` of records in a metafile DC's recording, so that
// one known to come out that large grows without a chain of copies; any
// other DC is left alone.
VXPLATFORM_API void ReserveMetafileBytes(HDC dc, size_t bytes);

}  // namespace vxp::gdi
