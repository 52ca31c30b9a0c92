// The chart window's mouse: hit tests, focus, the popup menu, the start of
// a table drag, the mouse cursor by setting, and the host notifications.
#include <cstdlib>
#include <utility>

#include "frame/chart_guard.h"
#include "platform/user/cursors.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

namespace {

constexpr int kTables = 20;
constexpr int kFloatingTable = 16;
constexpr int kScaledMinimumAbove = 300;  // a minimum zoom box given in the 5000-unit space
// This is the last index of the table in SystemCursorOf. Raising it without adding an entry there
// would read past the array's end.
constexpr int kLastCursorType = 11;
constexpr int kArrowCursorType = 1;

// Gates more than focus: the same test decides whether a click may start a table drag, open the
// customize dialog or show the popup menu.
bool FocusFromClicks(int focusKeyMode) { return focusKeyMode == VXFK_ALL || focusKeyMode == VXFK_FOCUS; }

// The first record, from the first on, whose rectangle holds the point.
int FirstHit(const CHotSpotArray& spots, POINT logical) {
    // Where rectangles overlap, the lowest index wins. PtInRect leaves out the right and bottom
    // edges, so adjoining rectangles never both match.
    for (int i = 0; i < spots.GetSize(); ++i) {
        VXHOTSPOT spot;
        if (spots.GetAt(i, &spot) && ::PtInRect(&spot.rcArea, logical)) return i;
    }
    return -1;
}

// A setting above the type codes is a cursor handle; those of this run
// have a resource name.
bool IsCursorOfThisRun(unsigned code) { return !vxp::user::CursorResourceName(HCURSOR(code)).empty(); }

bool IsCursorSetting(int nType) {
    // The cast turns a negative setting into a large number, so -1 fails the range test and must
    // pass as a cursor handle instead of indexing the table.
    const auto code = static_cast<unsigned>(nType);
    return code <= unsigned(kLastCursorType) || IsCursorOfThisRun(code);
}

LPCSTR SystemCursorOf(int nType) {
    static const LPCSTR kCursors[] = {nullptr,     IDC_ARROW, IDC_IBEAM, IDC_WAIT,     IDC_CROSS,    IDC_UPARROW,
                                      IDC_SIZE,    IDC_ICON,  IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZEWE, IDC_SIZENS};
    return kCursors[nType];
}

}  // namespace

POINT RBaseEnt::ClientToLogical(POINT client) const {
    RECT rc{};
    // Without a window or with an empty client area the point comes back unconverted, which also
    // keeps the divisions below from a zero divisor.
    if (!m_hWnd || !::GetClientRect(m_hWnd, &rc) || rc.right <= 0 || rc.bottom <= 0) return client;
    // With a logical width of 5000 and a client 400 pixels wide, x = 100 gives 1250. There is no
    // offset, so a width or height converts as well as a position.
    return {int(float(m_nLogicalWidth) * float(client.x) / float(rc.right)),
            int(float(m_nLogicalHeight) * float(client.y) / float(rc.bottom))};
}

// Any value beyond the type codes is taken for a handle only when it is a
// cursor: settings come from the host and are no handles by themselves.
void RBaseEnt::SetCursorByType(int nType) {
    const auto code = static_cast<unsigned>(nType);
    // Type 0 leaves the current cursor as it is.
    if (code == 0) return;
    if (code <= kLastCursorType) {
        ::SetCursor(::LoadCursor(HINSTANCE(), SystemCursorOf(nType)));
        return;
    }
    if (IsCursorOfThisRun(code)) ::SetCursor(HCURSOR(code));
}

void RBaseEnt::DropStaleCursors() {
    if (!IsCursorSetting(m_nCursorDefault)) m_nCursorDefault = kArrowCursorType;
    // Each pair holds a pointer to the setting, so the assignment reaches the chart's field. A
    // handle not loaded yet gives 0, which LoadChartCursor replaces when the window is created.
    for (auto [setting, loaded] : {std::pair{&m_nCursorZoom, m_hCursorZoom}, std::pair{&m_nCursorNoZoom, m_hCursorNoZoom},
                                   std::pair{&m_nCursorHotSpot, m_hCursorHotSpot}}) {
        if (!IsCursorSetting(*setting)) *setting = int(loaded.value);
    }
}

bool RBaseEnt::ShowImageHotSpotCursor(POINT point, int nSkippedType) {
    if (!m_hWnd || m_aHotSpots.GetSize() == 0) return false;
    if (!SetImageHotSpotCursor(ClientToLogical(point), nSkippedType)) return false;
    // Both say the mouse is over something: the chart kinds read one, the
    // common mouse move keeps the other.
    m_bDefaultCursorShown = m_bMouseOverNothing = FALSE;
    Notify(VXWN_MOUSEMOVE);
    return true;
}

BOOL RBaseEnt::NotifyMouse(UINT nFlags, UINT nCode) {
    // Stored before the report, so the flags are already current while the host handles it.
    m_nLastMouseFlags = int(nFlags);
    return Notify(nCode);
}

BOOL RBaseEnt::BeginTableDrag(int x, int y) {
    // A nonzero field means a drag is under way, and a second one must not start beside it.
    if (m_nTableMoving || m_nTableSizingLeft || m_nTableSizingRight) return FALSE;
    if (!m_hWnd || m_aHotSpots.GetSize() == 0) return FALSE;
    const POINT logical = ClientToLogical({x, y});
    // Both loops run backwards, unlike FirstHit: the higher table wins over the lower, and within
    // one table the later record wins.
    for (int table = kTables - 1; table >= 0; --table) {
        if (!m_abTableMovable[table] || m_anTableLocation[table] != kFloatingTable) continue;
        for (int i = m_aHotSpots.GetSize() - 1; i >= 0; --i) {
            VXHOTSPOT spot;
            if (!m_aHotSpots.GetAt(i, &spot) || spot.nType != table + VXHS_TABLEANNOTATION) continue;
            // nIndex1 tells which part was grabbed, and other values start no drag. The chosen
            // field receives table + 1, so that 0 can mean no drag: table 0 is stored as 1.
            int* drag = spot.nIndex1 == -1 ? &m_nTableMoving
                        : spot.nIndex1 == -2 ? &m_nTableSizingLeft
                        : spot.nIndex1 == -3 ? &m_nTableSizingRight
                                             : nullptr;
            if (!drag || !::PtInRect(&spot.rcArea, logical)) continue;
            *drag = table + 1;
            // The grab offset uses the client point, not the logical one: a press at x = 130 on a
            // table at 100 keeps 30.
            m_ptTableGrab = {x - m_anTableX[table], y - m_anTableY[table]};
            return TRUE;
        }
    }
    return FALSE;
}

void RBaseEnt::OnLButtonDown(UINT nFlags, CPoint point) {
    const bool focusFromClicks = FocusFromClicks(m_nFocusKeyMode);
    if (focusFromClicks) BeginTableDrag(point.x, point.y);
    // Cleared first, so that the type of an earlier hit cannot pass for a hit of this click.
    m_hsLastHit.nType = 0;
    HitTest(point.x, point.y);
    if (focusFromClicks) {
        const HWND target = ::IsWindow(m_hWndHost) ? m_hWndHost : m_hWnd;
        if (::GetFocus() != target) ::SetFocus(target);
    }
    NotifyMouse(nFlags, VXWN_LBUTTONDOWN);
}

// The host reads the drag's index while it handles the report, so the index
// is cleared after it; it is cleared too when the host gave the chart a new
// window meanwhile, else that chart could never start a drag again.
void RBaseEnt::OnLButtonUp(UINT nFlags, CPoint) {
    // Set here rather than through NotifyMouse, because drag reports may go out before the button
    // report and need the same flags.
    m_nLastMouseFlags = int(nFlags);
    ChartBusy busy(*this);
    const struct {
        int RBaseEntFields::*drag;
        UINT code;
    } kDrags[] = {{&RBaseEnt::m_nTableMoving, VXWN_TABLEMOVED},
                  {&RBaseEnt::m_nTableSizingLeft, VXWN_TABLESIZEDLEFT},
                  {&RBaseEnt::m_nTableSizingRight, VXWN_TABLESIZEDRIGHT}};
    for (const auto& drag : kDrags) {
        if (!(this->*drag.drag)) continue;
        const BOOL stillOurs = Notify(drag.code);
        // The host may destroy the chart while handling the report, so this test must precede any
        // further access to a member.
        if (!busy.Alive()) return;
        this->*drag.drag = 0;
        if (!stillOurs) return;
    }
    // A finished drag is reported first and the button release after it, so the host gets both.
    Notify(VXWN_LBUTTONUP);
}

void RBaseEnt::OnLButtonDblClk(UINT nFlags, CPoint point) {
    m_hsLastHit.nType = 0;
    HitTest(point.x, point.y);
    // Customizing opens only for a double click that hit nothing, and never for a 3D scatter
    // graph.
    if (FocusFromClicks(m_nFocusKeyMode) && m_wObjectType != VXOT_SGRAPH3D && m_bAllowCustomize &&
        m_hsLastHit.nType == 0) {
        ChartBusy busy(*this);
        LaunchCustomize();
        if (!busy.Alive()) return;
    }
    NotifyMouse(nFlags, VXWN_LBUTTONDBLCLK);
}

void RBaseEnt::OnRButtonDown(UINT nFlags, CPoint point) {
    if (FocusFromClicks(m_nFocusKeyMode)) {
        // With the menu allowed, this handler makes no hit test of its own. In the other focus
        // modes neither branch runs, and m_hsLastHit still holds an earlier result when the host
        // is told.
        if (m_bAllowPopupMenu) {
            ::SetFocus(::IsWindow(m_hWndHost) ? m_hWndHost : m_hWnd);
            ChartBusy busy(*this);
            ShowPopupMenu(point.x, point.y);
            // NotifyMouse writes to the chart, so nothing is reported once the menu has led to its
            // destruction.
            if (!busy.Alive()) return;
        } else {
            m_hsLastHit.nType = 0;
            HitTest(point.x, point.y);
        }
    }
    NotifyMouse(nFlags, VXWN_RBUTTONDOWN);
}

void RBaseEnt::OnRButtonDblClk(UINT nFlags, CPoint point) {
    m_hsLastHit.nType = 0;
    HitTest(point.x, point.y);
    NotifyMouse(nFlags, VXWN_RBUTTONDBLCLK);
}

// These four handlers make no hit test, so m_hsLastHit stays as the last test left it.
void RBaseEnt::OnRButtonUp(UINT nFlags, CPoint) { NotifyMouse(nFlags, VXWN_RBUTTONUP); }
void RBaseEnt::OnMButtonDown(UINT nFlags, CPoint) { NotifyMouse(nFlags, VXWN_MBUTTONDOWN); }
void RBaseEnt::OnMButtonUp(UINT nFlags, CPoint) { NotifyMouse(nFlags, VXWN_MBUTTONUP); }
void RBaseEnt::OnMButtonDblClk(UINT nFlags, CPoint) { NotifyMouse(nFlags, VXWN_MBUTTONDBLCLK); }

void RBaseEnt::OnMouseMove(UINT, CPoint point) {
    m_ptMouse = point;
    const POINT logical = ClientToLogical(point);
    // A separator drag takes precedence over a zoom drag, and hot spots count only when neither is
    // active. The drag branches leave m_bDefaultCursorShown unchanged.
    if (m_bSeparatorDragging) {
        SetCursorByType(m_nCursorSeparator);
        m_bMouseOverNothing = FALSE;
    } else if (m_bZoomDragging) {
        if (m_bLineDrag) {
            SetCursorByType(m_nCursorDefault);
            m_bMouseOverNothing = TRUE;
        } else {
            // This is a size, not a position; the absolute values allow dragging in any direction.
            POINT box = {std::abs(m_ptDragStart.x - m_ptDragEnd.x), std::abs(m_ptDragStart.y - m_ptDragEnd.y)};
            if (m_szMinZoomBox.cx > kScaledMinimumAbove || m_szMinZoomBox.cy > kScaledMinimumAbove)
                box = ClientToLogical(box);
            // Both sides must exceed the minimum. With a minimum of 400 x 400, a 5000 x 5000
            // logical space and a 500 x 500 client, a box of 60 x 30 pixels becomes 600 x 300 and
            // shows the no-zoom cursor.
            const bool bigEnough = box.x > m_szMinZoomBox.cx && box.y > m_szMinZoomBox.cy;
            SetCursorByType(bigEnough ? m_nCursorZoom : m_nCursorNoZoom);
            m_bMouseOverNothing = FALSE;
        }
    } else {
        int cursor = m_nCursorDefault;
        m_bMouseOverNothing = TRUE;
        m_bDefaultCursorShown = TRUE;
        // The order settles overlaps: the first list with a hit ends the search, so a legend entry
        // hides an axis beneath it.
        for (const CHotSpotArray* spots : {&m_aLegendHotSpots, &m_aLabelHotSpots, &m_aTitleHotSpots, &m_aAxisHotSpots}) {
            const int hit = FirstHit(*spots, logical);
            if (hit < 0) continue;
            VXHOTSPOT spot;
            spots->GetAt(hit, &spot);
            // Axis records other than the Y axis act as separators while axis sizing is allowed;
            // otherwise they get the ordinary hot spot cursor.
            const bool separator = spots == &m_aAxisHotSpots && spot.nType != VXHS_YAXIS && m_bAllowAxisSizing;
            cursor = separator ? m_nCursorSeparator : m_nCursorHotSpot;
            m_bMouseOverNothing = FALSE;
            m_bDefaultCursorShown = FALSE;
            break;
        }
        SetCursorByType(cursor);
    }
    // Sent after the cursor and both flags are set, so the host's handler sees the state for this
    // position.
    Notify(VXWN_MOUSEMOVE);
}
