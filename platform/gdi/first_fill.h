// Where a metafile's playback starts by painting pixels over, whatever they
// held: a caller that fills a DC before playing a picture onto it can leave
// those pixels out.
#pragma once

#include "vxplatform.h"

namespace vxp::gdi {

// The device pixels of dc that the metafile's first polygon fills, when
// that polygon is an upright rectangle filled with a solid brush at
// R2_COPYPEN within a clip of one rectangle, and nothing before it draws
// on them: only records that change the DC's state, and pattern blits
// beside it.  Played onto dc as it stands, the metafile gives those pixels
// the same values whatever they held.  Empty when its first records show
// no such fill, for a metafile DC and for a DC without pixels.
VXPLATFORM_API RECT FirstOpaqueFill(HDC dc, HMETAFILE metafile);

}  // namespace vxp::gdi
