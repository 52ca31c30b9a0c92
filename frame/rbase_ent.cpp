/*
 * Supplies the base bodies of a chart's virtual operations, routes its window messages and menu
 * commands, and passes host bitmaps between charts. Several operations do nothing here and wait
 * for a chart kind to override them. ShowPopupMenu refreshes the menu and tracks it with this
 * window as owner, so the choice comes back through OnCommand, whose id ranges pick the handler.
 */
#include "frame/rbase_ent.h"

#include "frame/chart_state.h"
#include "frame/handle_maps.h"
#include "vxgraphs_window.h"

namespace {

constexpr UINT kFirstMenuCommand = 52994;
constexpr UINT kLastMenuCommand = 54145;
constexpr UINT kFirstUserMenuCommand = 53144;
constexpr UINT kLastUserMenuCommand = 54045;

}  // namespace

IMPLEMENT_SERIAL(RBaseEnt, CWnd, 1)

BEGIN_MESSAGE_MAP(RBaseEnt, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_GETDLGCODE()
    ON_WM_GETMINMAXINFO()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_RBUTTONDBLCLK()
    ON_WM_MBUTTONDOWN()
    ON_WM_MBUTTONUP()
    ON_WM_MBUTTONDBLCLK()
    ON_MESSAGE(VXWM_LAYOUT, OnLayout)
END_MESSAGE_MAP()

RBaseEnt::RBaseEnt() = default;

// The fields' own destructor releases the handles and buffers afterwards,
// and CWnd's destroys a window still attached.
RBaseEnt::~RBaseEnt() { DeleteModelessDialogs(); }

void RBaseEnt::DrawCursor(HDC, int) {}

void RBaseEnt::HitTest(int x, int y) { FindLegendOrLabelHotSpot(ClientToLogical({x, y})); }

BOOL RBaseEnt::ResetImage(int, int, int) { return TRUE; }

BOOL RBaseEnt::PartialResetImage(int, int) { return TRUE; }

BOOL RBaseEnt::ShowPopupMenu(int x, int y) {
    if (!::IsMenu(m_hPopupMenu) || !m_hWnd) return FALSE;
    UpdateCommonMenuItems();
    // Client point to screen through the window rectangle of the window
    // that shows the chart, 3 pixels down and right.
    RECT frame{};
    ::GetWindowRect(::IsWindow(m_hWndHost) ? m_hWndHost : m_hWnd, &frame);
    // Without TPM_RETURNCMD the choice arrives at m_hWnd as WM_COMMAND, not as the return value.
    // With the frame at (100, 50) and a click at (20, 10), the menu opens at (123, 63).
    return ::TrackPopupMenu(m_hPopupMenu, TPM_LEFTALIGN | TPM_RIGHTBUTTON, frame.left + x + 3, frame.top + y + 3, 0,
                            m_hWnd, nullptr);
}

BOOL RBaseEnt::OnMenuCommand(UINT) { return TRUE; }

// A polar chart is taken as stacked here, which withholds page 2931 from a VXOT_PGRAPH.
std::vector<int> RBaseEnt::CustomizePages() const { return CustomizePageIds({.bStackedPolar = true}); }

int RBaseEnt::GetCustomizePage(int nPageId) const { return vx::PagePosition(CustomizePages(), nPageId); }

void RBaseEnt::FindWidestValue() {}

// FALSE when memory runs out, so VXcreate discards the object whatever
// the chart kind.
BOOL RBaseEnt::InitDefaults() {
    TRY { SetNewChartDefaults(); }
    CATCH_ALL(e) {
        // The exception is caught by pointer, so it has to be released before the early return.
        e->Delete();
        return FALSE;
    }
    END_CATCH_ALL
    return TRUE;
}

void RBaseEnt::Serialize(CArchive& ar, BOOL bPartial) { vx::SerializeChartBase(*this, ar, bPartial); }

int RBaseEnt::LaunchTextExport(BOOL, LPCSTR) { return 1; }

int RBaseEnt::DoTextExport(TEXTEXPORTOPTIONS*, BOOL, LPCSTR, BOOL) { return 0; }

void RBaseEnt::BuildLegendEntries() {}

BOOL RBaseEnt::GetPromptText(POINT*, LPSTR) { return FALSE; }

void RBaseEnt::MoveCursor(int) {}

void RBaseEnt::TakeHostBitmap(HBITMAP& slot, HBITMAP hBitmap) {
    if (hBitmap && dllChartRegistry) {
        POSITION position = dllChartRegistry->GetStartPosition();
        while (position) {
            HWND hChart;
            void* pChart;
            dllChartRegistry->GetNextAssoc(position, hChart, pChart);
            auto* chart = static_cast<CObject*>(pChart);
            // The registry hands out untyped pointers, so IsKindOf has to pass before the
            // downcast. The other charts only forget the handle and do not delete it, because this
            // chart is about to own it. This chart is skipped, as AdoptHostBitmap deals with its
            // own slots.
            if (chart != this && chart->IsKindOf(RUNTIME_CLASS(RBaseEnt)))
                static_cast<RBaseEnt*>(chart)->ReleaseHostBitmapClaim(hBitmap);
        }
    }
    AdoptHostBitmap(slot, hBitmap);
}

BOOL RBaseEnt::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT nID = LOWORD(wParam);
    // The user range lies inside the common range, so it must be tested first: 53200 goes to
    // OnUserMenuCommand, 53000 to OnCommonMenuCommand and 52000 to CWnd.
    if (nID >= kFirstUserMenuCommand && nID <= kLastUserMenuCommand) return OnUserMenuCommand(nID);
    if (nID >= kFirstMenuCommand && nID <= kLastMenuCommand) return OnCommonMenuCommand(nID);
    return CWnd::OnCommand(wParam, lParam);
}
