// A floating table annotation under the mouse: moved by its handle or
// sized by either edge, kept inside the image, and the chart rebuilt and
// repainted at once; every chart kind's mouse-move handler runs it first,
// and over the image's hot spots the cursor shows what a press would do.
#include <algorithm>

#include "frame/chart_guard.h"
#include "frame/rbase_ent.h"
#include "vxgraphs_window.h"

namespace {

// A table keeps room for this many of its characters when sized.
constexpr int kNarrowestTableChars = 15;
// The hot spots of the floating tables' handles, and what each handle does.
constexpr int kFirstTableHandle = VXHS_TABLEANNOTATION, kLastTableHandle = 43;
constexpr int kMoveHandle = -1, kLeftEdge = -2, kRightEdge = -3;

// At least `low`, and at most `high` (which wins in an image too small for both).
int Bounded(int value, int low, int high) { return std::min(std::max(value, low), high); }

}  // namespace

bool RBaseEnt::TrackTableDrag(POINT point) {
    const int moving = m_nTableMoving, left = m_nTableSizingLeft, right = m_nTableSizingRight;
    const int table = (moving ? moving : left ? left : right) - 1;
    if (table < 0 || table >= int(m_anTableX.size())) return false;
    const size_t t = size_t(table);
    const int narrowest = kNarrowestTableChars * m_anTableCharWidth[t];
    if (moving) {
        ::SetCursor(m_hCursorSize);
        m_anTableX[t] = Bounded(point.x - m_ptTableGrab.x, m_nTextWidth,
                                m_nImageWidth - m_nTextWidth - m_anTableWidth[t]);
        m_anTableY[t] = Bounded(point.y - m_ptTableGrab.y, m_nTextHeight / 2,
                                m_nImageHeight - m_nTextHeight / 2 - m_anTableHeight[t]);
    } else if (left) {
        // A sized table keeps its other edge where the last image drew it.
        const int edge = m_rcTables[t].right;
        const int newLeft = Bounded(point.x - m_ptTableGrab.x, m_nTextWidth, edge - narrowest);
        m_anTableX[t] = newLeft;
        m_anTableFloatWidth[t] = edge - newLeft;
    } else {
        const int newRight = Bounded(point.x, m_anTableX[t] + narrowest, m_nImageWidth - m_nTextWidth);
        m_anTableFloatWidth[t] = newRight - m_rcTables[t].left;
    }
    const ChartBusy busy(*this);
    if (!Notify(VXWN_MOUSEMOVE) || !vx::RebuildWithSettingsInUse(*this)) return true;
    RepaintNow();
    return true;
}

bool RBaseEnt::SetImageHotSpotCursor(POINT at, int nSkippedType) {
    const int i = m_aHotSpots.FindLast(at, nSkippedType);
    if (i < 0) return false;
    VXHOTSPOT spot;
    m_aHotSpots.GetAt(i, &spot);
    const bool tableHandle =
        !m_aHotSpots.GetRegion(i) && spot.nType >= kFirstTableHandle && spot.nType <= kLastTableHandle;
    if (tableHandle && (spot.nIndex1 == kLeftEdge || spot.nIndex1 == kRightEdge))
        ::SetCursor(::LoadCursor(HINSTANCE(), IDC_SIZEWE));
    else if (tableHandle && spot.nIndex1 == kMoveHandle) ::SetCursor(m_hCursorMove);
    else SetCursorByType(m_nCursorHotSpot);
    return true;
}
