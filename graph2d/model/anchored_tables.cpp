/*
 * Filters requests to draw one table annotation, so that a table anchored to an axis or group
 * appears only while that anchor is in view. DrawTable tests the location against the numbers from
 * TableAnchorsInView, gathered anew for each such request. Requests that pass go on to the base
 * operation.
 */
#include <algorithm>

#include "graph2d/model/base_grph.h"
#include "render/table_drawing.h"
#include "vxgraphs.h"

namespace {

// The data-table location 300 lies among the axis ranges, so it is excluded explicitly.
bool AnchoredToAnAxis(int location) { return location >= VXTA_AXIS && location != VXTA_DATATABLE; }

}  // namespace

std::vector<int> BaseGrph::TableAnchorsInView() const {
    std::vector<int> anchors;
    // Keeps the index inside the fixed per-group lists.
    const int groups = std::min(int(m_aAxisGroups.GetSize()), vx::kAxisAreaCount);
    for (int group = 0; group < groups; ++group) {
        for (int i = 0; i < ShownAxisCount(); ++i) {
            if (!m_aGroupAxes[size_t(group)].Contains(m_aShownAxes.GetAt(i))) continue;
            anchors.push_back(group);
            break;
        }
    }
    if (groups == 0)
        for (int i = 0; i < ShownAxisCount(); ++i) anchors.push_back(int(m_aShownAxes.GetAt(i)));
    return anchors;
}

void BaseGrph::DrawTable(int nMode, int nTable, HDC hDC) {
    if (!m_bShowTableAnnotations) return;
    // The other modes draw whole classes of tables, none of them anchored.
    if (nMode != vx::kTableDrawOne) return RBaseEnt::DrawTable(nMode, nTable, hDC);
    if (nTable < 0 || nTable >= vx::kTableAnnotationCount) return;
    const int location = m_anTableLocation[size_t(nTable)];
    if (AnchoredToAnAxis(location)) {
        if (!m_abTableShow[size_t(nTable)]) return;
        const std::vector<int> anchors = TableAnchorsInView();
        // With groups 0 and 2 in view, location 202 matches as 200 + 2; 101 matches nothing.
        const bool inView = std::any_of(anchors.begin(), anchors.end(), [location](int anchor) {
            return location == VXTA_AXIS + anchor || location == VXTA_AXISOUTSIDE + anchor ||
                   location == VXTA_AXISEDGE + anchor;
        });
        if (!inView) return;
    }
    RBaseEnt::DrawTable(nMode, nTable, hDC);
}
