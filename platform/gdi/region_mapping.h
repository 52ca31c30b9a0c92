// Regions given to drawing calls are in logical coordinates: their place on
// the DC's surface.
#pragma once

#include "platform/gdi/dc.h"

namespace vxp::gdi {

Region SurfaceRegion(const DcRecord& dc, const Region& logical);

}  // namespace vxp::gdi
