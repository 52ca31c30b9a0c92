#include "output/maximize_dlg.h"

#include <span>

#include "frame/chart_registry.h"
#include "resources/dialog_templates.h"
#include "vxgraphs.h"

BEGIN_MESSAGE_MAP(CMaximizeDlg, CDialog)
    ON_WM_NCLBUTTONDOWN()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_ACTIVATE()
END_MESSAGE_MAP()

namespace {

constexpr RECT kCopyStartRect = {0, 0, 400, 400};
constexpr UINT kCopyId = 10000;

// The switches without a name of their own in the property header.
constexpr UINT kNoSubsetScrolling = 3065;
constexpr UINT kGraphAnnotHotSpots = 3229;
constexpr UINT kPromptOnDblClk = 3200;

// The hot spots and scrolling of each kind that the enlarged view leaves
// out.
std::span<const UINT> SwitchesOff(WORD wObjectType) {
    static constexpr UINT kGraph[] = {kNoSubsetScrolling,          VXP_bGRAPHHOTSPOT,         VXP_bTABLEHOTSPOTS,
                                      VXP_bPOINTHOTSPOTS,          kGraphAnnotHotSpots,       VXP_bVERTLINEANNOTHOTSPOTS,
                                      VXP_bHORZLINEANNOTHOTSPOTS};
    static constexpr UINT kScientific[] = {kNoSubsetScrolling, VXP_bGRAPHHOTSPOT, kGraphAnnotHotSpots,
                                           VXP_bVERTLINEANNOTHOTSPOTS, VXP_bHORZLINEANNOTHOTSPOTS};
    static constexpr UINT kPolar[] = {kNoSubsetScrolling, VXP_bGRAPHHOTSPOT, kGraphAnnotHotSpots};
    static constexpr UINT kPie[] = {VXP_bPOINTHOTSPOTS};
    switch (wObjectType) {
        case VXOT_GRAPH: return kGraph;
        case VXOT_SGRAPH: return kScientific;
        case VXOT_PGRAPH: return kPolar;
        case VXOT_PIECHART: return kPie;
        default: return {};
    }
}

// Data hot spots stay only where the view still uses them: for the prompt
// on a double click, or for a cursor the mouse moves in the modes that
// find points (the polar graph's point box only).
bool KeepsDataHotSpots(HWND copy, WORD wObjectType) {
    if (!VXnget(copy, VXP_bDATAHOTSPOTS)) return false;
    if (VXnget(copy, kPromptOnDblClk)) return true;
    const int mode = VXnget(copy, VXP_nCURSORMODE);
    const bool findsPoints = mode == VXCM_POINTBOX || (mode == VXCM_POINTCROSS && wObjectType != VXOT_PGRAPH);
    return VXnget(copy, VXP_bMOUSEMOVESCURSOR) && findsPoints;
}

}  // namespace

CMaximizeDlg::CMaximizeDlg(WORD wObjectType, HGLOBAL* phChartState, CWnd* pOwnerWnd)
    : CDialog(vx::kMaximizeDialogTemplate, pOwnerWnd), m_phChartState(phChartState), m_wObjectType(wObjectType) {}

// CWnd's destructor would destroy a window still open without reaching
// OnDestroy, and leave the copy registered.  A block the chart holds now
// was stored for a later window, so a window already closed leaves it.
CMaximizeDlg::~CMaximizeDlg() {
    if (GetSafeHwnd()) DestroyWindow();
    DestroyChartCopy();
}

// Without a copy the window keeps its template size and shows nothing.
BOOL CMaximizeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (!CreateChartCopy()) return TRUE;
    MoveWindow(0, 0, ::GetSystemMetrics(SM_CXSCREEN) + 2 * ::GetSystemMetrics(SM_CXBORDER),
               ::GetSystemMetrics(SM_CYSCREEN), FALSE);
    return FALSE;  // the copy has the focus
}

BOOL CMaximizeDlg::CreateChartCopy() {
    m_hChartCopy = VXcreate(m_wObjectType, WS_CHILD, &kCopyStartRect, m_hWnd, kCopyId);
    if (!m_hChartCopy) {
        FreeChartState();
        return FALSE;
    }
    VXload(m_hChartCopy, m_phChartState);
    FreeChartState();
    // Esc in the copy closes this window.
    VXnset(m_hChartCopy, VXP_hMAXIMIZEWND, INT(m_hWnd.value));
    SwitchOffExtras();
    VXreinitialize(m_hChartCopy);
    if (RBaseEnt* copy = vx::FindChart(m_hChartCopy)) copy->ResetImage(VXRI_TOTAL, 0, 0);
    RECT client{};
    GetClientRect(&client);
    ::MoveWindow(m_hChartCopy, 0, 0, client.right, client.bottom, FALSE);
    ::ShowWindow(m_hChartCopy, SW_SHOW);
    ::SetFocus(m_hChartCopy);
    return TRUE;
}

// No maximize inside the maximized view, none of the host's menu items,
// and the small font unless the host fixed the size.
void CMaximizeDlg::SwitchOffExtras() {
    const HWND copy = m_hChartCopy;
    VXnset(copy, VXP_bALLOWMAXIMIZE, 0);
    VXnset(copy, VXP_bSUBSETHOTSPOTS, 0);
    if (!VXnget(copy, VXP_bFIXEDFONTSIZE)) {
        VXnset(copy, VXP_nFONTSIZE, VXFS_SMALL);
        VXnset(copy, VXP_nCUSTOMFONTSIZE, VXFS_SMALL);
    }
    for (UINT menuList : {VXP_anUSERMENUSTATE, VXP_anUSERMENUCHECK, VXP_anUSERMENULOCATION, VXP_aszUSERMENUTEXT})
        VXvset(copy, menuList, nullptr, 0);
    for (UINT id : SwitchesOff(m_wObjectType)) VXnset(copy, id, 0);
    const bool pointGraph = m_wObjectType == VXOT_GRAPH || m_wObjectType == VXOT_SGRAPH || m_wObjectType == VXOT_PGRAPH;
    if (pointGraph && !KeepsDataHotSpots(copy, m_wObjectType)) VXnset(copy, VXP_bDATAHOTSPOTS, 0);
}

void CMaximizeDlg::DestroyChartCopy() {
    if (m_hChartCopy) VXdestroy(m_hChartCopy);
    m_hChartCopy = HWND();
}

void CMaximizeDlg::FreeChartState() {
    if (!m_phChartState || !*m_phChartState) return;
    ::GlobalFree(*m_phChartState);
    *m_phChartState = HGLOBAL();
}

void CMaximizeDlg::Close() {
    if (m_bModal)
        EndDialog(IDCANCEL);
    else
        DestroyWindow();
}

void CMaximizeDlg::OnCancel() { Close(); }

void CMaximizeDlg::OnNcLButtonDown(UINT nHitTest, CPoint point) {
    if (nHitTest == HTCAPTION) {
        Close();
        return;
    }
    CDialog::OnNcLButtonDown(nHitTest, point);
}

void CMaximizeDlg::OnDestroy() {
    DestroyChartCopy();
    FreeChartState();
    CDialog::OnDestroy();
}

void CMaximizeDlg::OnSize(UINT nType, int cx, int cy) {
    CDialog::OnSize(nType, cx, cy);
    if (m_hChartCopy) ::MoveWindow(m_hChartCopy, 0, 0, cx, cy, FALSE);
}

// Posted: the window that takes the activation finishes taking it first.
void CMaximizeDlg::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
    CDialog::OnActivate(nState, pWndOther, bMinimized);
    if (nState == WA_INACTIVE && m_bAutoClose && !m_bModal) PostMessage(WM_CLOSE);
}
