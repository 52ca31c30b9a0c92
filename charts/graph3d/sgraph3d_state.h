// The rows of the 3D chart's state section that take more than a field's
// own bytes, called through VX_ROW_RECORD (frame/state_row_macros.h) from
// charts/graph3d/sgraph3d_state_rows.h.
#pragma once

#include "frame/state_rows.h"

class SGraph3D;

namespace vx::state {

// The host's polygon list, in its own stored form: only in the host-polygon
// mode and only in a whole state.  The list is stored unturned, so that a
// loaded chart turns it once to the stored rotation.
void TransferHostPolygons(RowTransfer& rows, SGraph3D& chart, int, int since);

// The contour range mode, a double that the state holds as a 32-bit
// integer, cut toward zero.
void TransferContourRangeMode(RowTransfer& rows, SGraph3D& chart, int, int since);

}  // namespace vx::state
