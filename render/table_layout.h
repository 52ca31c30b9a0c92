// Layout of the table annotations in an image build: every table of the
// pass is measured (shrunk until it fits), and the tables around the plot,
// inside it and floating are placed; the tables around the plot take their
// room from the plot rectangle.  Axis-anchored tables are only measured.
#pragma once

#include "frame/rbase_ent_fields.h"

class RBaseEnt;

namespace vx {

inline constexpr int kTablePassInside = 0;   // VXTD_INSIDE
inline constexpr int kTablePassOutside = 1;  // VXTD_OUTSIDE

// nAxisWidth: the width axis-anchored tables may take, 0 for the plot
// width.  pClient: the client size of the chart's window, null for a
// windowless chart; a client area of zero width or height scales nothing.
void LayoutTableAnnotations(RBaseEntFields& chart, int nPass, int nAxisWidth, int nReserved, const SIZE* pClient);
// The same with the client size of the chart's own window, if it has one.
void LayoutTableAnnotations(RBaseEnt& chart, int nPass, int nAxisWidth, int nReserved);

}  // namespace vx
