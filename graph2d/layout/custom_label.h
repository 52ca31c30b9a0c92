// The custom tick-label exchange that every number axis of the 2D graphs
// offers its host: the default label goes out in RBaseEnt::m_CustomLabel
// with VXWN_CUSTOMLABEL, and the host may write a reply into the same
// record (VXP_clCUSTOMLABEL) before it returns.
#pragma once

#include <string>

class RBaseEnt;

namespace vx {

// The record's axis codes.
enum CustomLabelAxis { kCustomLeftY = 0, kCustomRightY = 1, kCustomBottomX = 2, kCustomTopX = 3 };

// Longest text the record carries, and the longest reply taken: a reply
// of 46 or 47 characters leaves the default label.
inline constexpr size_t kCustomLabelTextMax = 47;
inline constexpr size_t kCustomLabelReplyMax = 45;

// Writes the axis code, and for a chart with a window sends the request
// and replaces `text` by a reply short enough.  FALSE: the host destroyed
// the chart or gave it a new window meanwhile; the caller stops its walk
// and, guarded by its own ChartBusy, returns without touching the chart
// further.
bool RequestCustomLabel(RBaseEnt& chart, int nAxisCode, int nAxisIndex, double dValue, std::string& text);

}  // namespace vx
