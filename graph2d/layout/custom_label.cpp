/*
 * Offers one tick's default label to the host through the chart's shared record, then takes over a
 * short enough reply.
 */
#include "graph2d/layout/custom_label.h"

#include <cstring>

#include "frame/chart_guard.h"
#include "vxgraphs_window.h"

namespace vx {

bool RequestCustomLabel(RBaseEnt& chart, int nAxisCode, int nAxisIndex, double dValue, std::string& text) {
    CUSTOMLABELREQUEST& request = chart.m_CustomLabel;
    request.nAxisCode = nAxisCode;
    if (!chart.GetSafeHwnd()) return true;  // an export without a window asks nobody
    request.nAxisIndex = nAxisIndex;
    request.dValue = dValue;
    std::memset(request.szText, 0, sizeof request.szText);
    // std::string::copy writes no terminator, so the cleared record ends a short label; a longer
    // one is cut to 47 characters.
    text.copy(request.szText, kCustomLabelTextMax);
    const HostRequest during(chart);
    if (!chart.Notify(VXWN_CUSTOMLABEL)) return false;
    // The host may leave the text unterminated.
    request.szText[kCustomLabelTextMax] = '\0';
    const size_t length = std::strlen(request.szText);
    if (length <= kCustomLabelReplyMax) text.assign(request.szText, length);
    return true;
}

}  // namespace vx
