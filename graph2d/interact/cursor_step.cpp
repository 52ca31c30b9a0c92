// The keyboard step of the 2D graphs' data cursor: one VXCA_ action moves
// the point or subset index, then the search walks on in the action's
// direction until the cursor rests on a point that holds data.
#include <algorithm>

#include "graph2d/model/base_grph.h"
#include "graph2d/model/data_cells.h"
#include "vxgraphs_window.h"

namespace {

constexpr int kSubsetActions = 6;
constexpr int kFiveSubsets = 5;
constexpr int kMostSearchSteps = 29999;

bool IsPointAction(int action) { return action >= VXCA_FIRSTPOINT && action <= VXCA_PAGELEFT; }
bool IsSubsetAction(int action) { return action >= VXCA_FIRSTSUBSET && action <= VXCA_SUBSETSDOWN5; }

// +1 or -1 along the point or subset list; 0 for VXCA_NONE.
int SearchDirection(int action) {
    switch (action) {
        case VXCA_FIRSTPOINT: case VXCA_NEXTPOINT: case VXCA_PAGERIGHT:
        case VXCA_FIRSTSUBSET: case VXCA_NEXTSUBSET: case VXCA_SUBSETSUP5: return 1;
        case VXCA_LASTPOINT: case VXCA_PREVPOINT: case VXCA_PAGELEFT:
        case VXCA_LASTSUBSET: case VXCA_PREVSUBSET: case VXCA_SUBSETSDOWN5: return -1;
        default: return 0;
    }
}

// The cursor subset runs round the active list in the modes that show it.
bool WrapsSubsets(int mode) { return mode < VXCM_POINTMOUSEY; }
// In these modes the cursor takes the first subset with data at its point.
bool FindsSubset(int mode) { return mode == VXCM_POINTLINE || mode == VXCM_POINTMOUSEY; }

int ListSize(const NCUIntArray* list) { return list ? list->GetSize() : 0; }

int EntryOr0(const NCUIntArray* list, int index) {
    return index >= 0 && index < ListSize(list) ? int(list->GetAt(index)) : 0;
}

}  // namespace

int BaseGrph::CursorPointAt(int nIndex) const {
    return m_wObjectType == VXOT_GRAPH ? nIndex : EntryOr0(m_pActivePoints, nIndex);
}

int BaseGrph::CursorSubsetAt(int nIndex) const { return EntryOr0(m_paActiveSubsets, nIndex); }

bool BaseGrph::IsNullCell(int nSubset, int nPoint) const {
    if (nSubset < 0 || nPoint < 0) return false;
    const size_t i = vx::CellLayoutOf(*this).Index(size_t(nSubset), size_t(nPoint));
    bool isNull = false;
    vx::WithYCells(*this, [&](auto cells) { isNull = double(cells.At(i)) == m_dNullValue; });
    if (isNull || m_wObjectType == VXOT_GRAPH) return isNull;
    vx::WithXCells(*this, [&](auto cells) { isNull = double(cells.At(i)) == m_dNullXValue; });
    return isNull;
}

bool BaseGrph::IsCursorOnNullPoint() {
    if (m_nCursorMode >= VXCM_MOUSECROSS) return false;
    const int point = CursorPointAt(m_nCursorPointIndex);
    m_nCursorPoint = point;
    if (FindsSubset(m_nCursorMode)) {
        for (int pos = 0; pos < ListSize(m_paActiveSubsets); ++pos) {
            const int subset = CursorSubsetAt(pos);
            if (IsNullCell(subset, point)) continue;
            m_nCursorSubsetIndex = pos;
            m_nCursorSubset = subset;
            return false;
        }
        return true;
    }
    m_nCursorSubset = CursorSubsetAt(m_nCursorSubsetIndex);
    return IsNullCell(m_nCursorSubset, point);
}

void BaseGrph::MoveCursor(int nAction) {
    int pageStep = m_nCursorPageStep;
    if (m_wObjectType == VXOT_GRAPH && m_nCurPointsPerPage != 0 && m_nCurPointsPerPage < pageStep)
        pageStep = m_nCurPointsPerPage;
    if (m_bAxesRotated && (IsPointAction(nAction) || IsSubsetAction(nAction)))
        nAction += IsPointAction(nAction) ? kSubsetActions : -kSubsetActions;

    const int subsets = ListSize(m_paActiveSubsets);
    const int points = m_nPoints;
    // The Scientific and Polar Graphs search the list of points in the image.
    const int searchable = m_wObjectType == VXOT_GRAPH ? points : ListSize(m_pActivePoints);
    int& point = m_nCursorPointIndex;
    int& subset = m_nCursorSubsetIndex;
    const int startPoint = point;
    switch (nAction) {
        case VXCA_FIRSTPOINT: point = 0; break;
        case VXCA_LASTPOINT: point = points - 1; break;
        case VXCA_NEXTPOINT: ++point; break;
        case VXCA_PAGERIGHT: point += pageStep; break;
        case VXCA_PREVPOINT: --point; break;
        case VXCA_PAGELEFT: point -= pageStep; break;
        case VXCA_FIRSTSUBSET: subset = 0; break;
        case VXCA_LASTSUBSET: subset = subsets - 1; break;
        case VXCA_NEXTSUBSET: ++subset; break;
        case VXCA_SUBSETSUP5: subset += kFiveSubsets; break;
        case VXCA_PREVSUBSET: --subset; break;
        case VXCA_SUBSETSDOWN5: subset -= kFiveSubsets; break;
        default: break;
    }
    point = std::max(0, std::min(point, points - 1));
    const auto wrapSubset = [&] {
        if (!WrapsSubsets(m_nCursorMode)) return;
        if (subset < 0) subset = std::max(subsets - 1, 0);
        else if (subset >= subsets) subset = 0;
    };
    wrapSubset();

    // VXCA_NONE only tests the position (which picks the subset in modes 1 and 4).
    const int direction = SearchDirection(nAction);
    for (int steps = 0; IsCursorOnNullPoint(); ++steps) {
        if (direction == 0) return;
        if (steps == kMostSearchSteps) {
            point = startPoint;
            return;
        }
        if (IsPointAction(nAction)) {
            point += direction;
            if (point < 0 || point >= searchable) {
                point = startPoint;
                return;
            }
        } else {
            subset += direction;
            wrapSubset();
        }
    }
}
