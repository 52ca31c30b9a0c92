// The chart window's keyboard: single-key commands when their settings
// allow them, the paging and cursor keys, and which keys a dialog passes on.
#include <cctype>

#include "frame/chart_guard.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

namespace {

// Routes keys that reach the chart window to the host, the data cursor, the scroll handlers and
// the single-key commands. OnGetDlgCode first tells a surrounding dialog which messages the chart
// claims. OnKeyDown then records the key and notifies the host; if the window survives that and
// the focus mode allows commands, it tries a cursor step and passes what is left to KeyCommand.
// The popup menu and the end of a 3D scroll wait for OnKeyUp.
constexpr POINT kKeyboardMenuPoint = {1, 1};

// GetKeyState sets the high bit of its signed 16-bit result while a key is down, so a held key
// reads as negative.
bool KeyIsDown(int virtualKey) { return ::GetKeyState(virtualKey) < 0; }

bool CommandKeysOn(int focusKeyMode) { return focusKeyMode == VXFK_ALL || focusKeyMode == VXFK_KEYS; }

bool SteppableCursorMode(int mode) { return mode >= 1 && mode <= 4; }
// In these modes the vertical keys page instead of stepping the cursor.
bool VerticalKeysScroll(int mode) { return mode == 1 || mode == 4; }

bool IsArrowKey(UINT nChar) { return nChar == VK_LEFT || nChar == VK_UP || nChar == VK_RIGHT || nChar == VK_DOWN; }

// -1: the key is not a cursor step here (it scrolls, or is no navigation key).
int CursorActionOf(UINT nChar, bool shift, int mode) {
    // Shift+Page Down gives VXCA_SUBSETSDOWN5 in mode 2 but -1 in mode 1, where KeyCommand then
    // sends it as a WM_HSCROLL page.
    switch (nChar) {
        case VK_HOME: return shift ? VXCA_FIRSTSUBSET : VXCA_FIRSTPOINT;
        case VK_END: return shift ? VXCA_LASTSUBSET : VXCA_LASTPOINT;
        case VK_RIGHT: return VXCA_NEXTPOINT;
        case VK_LEFT: return VXCA_PREVPOINT;
        case VK_NEXT:
            if (!shift) return VXCA_PAGERIGHT;
            return VerticalKeysScroll(mode) ? -1 : VXCA_SUBSETSDOWN5;
        case VK_PRIOR:
            if (!shift) return VXCA_PAGELEFT;
            return VerticalKeysScroll(mode) ? -1 : VXCA_SUBSETSUP5;
        case VK_DOWN: return VerticalKeysScroll(mode) ? -1 : VXCA_NEXTSUBSET;
        case VK_UP: return VerticalKeysScroll(mode) ? -1 : VXCA_PREVSUBSET;
        default: return -1;
    }
}

}  // namespace

// True means the key is used up and must not scroll as well, whatever MoveCursor made of it. In a
// mode outside 1 to 4 every key is refused.
bool RBaseEnt::MoveDataCursorByKey(UINT nChar, bool shift) {
    if (!SteppableCursorMode(m_nCursorMode)) return false;
    const int action = CursorActionOf(nChar, shift, m_nCursorMode);
    if (action < 0) return false;
    MoveCursor(action);
    return true;
}

void RBaseEnt::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    // Stored ahead of Notify, so the values are in place when the host handles VXWN_KEYDOWN.
    m_nLastKey = {int(nChar), int(nRepCnt), int(nFlags)};
    if (m_hWndMaximizeDlg && nChar == VK_ESCAPE) {
        // Posted, not destroyed here: the copy handling this key lives in
        // that window and must return first.
        if (::IsWindow(m_hWndMaximizeDlg)) ::PostMessage(m_hWndMaximizeDlg, WM_CLOSE, 0, 0);
        return;
    }
    // FALSE means the host destroyed the chart or gave it another window while handling the
    // notification, so the key must not act on it any more.
    if (!Notify(VXWN_KEYDOWN)) return;
    if (!CommandKeysOn(m_nFocusKeyMode) || KeyIsDown(VK_CONTROL)) return;
    const bool shift = KeyIsDown(VK_SHIFT);
    if (MoveDataCursorByKey(nChar, shift)) return;
    // Shift turns the paging, Home and End keys to horizontal scrolling; the arrow keys keep their
    // own direction in KeyCommand.
    KeyCommand(nChar, shift ? WM_HSCROLL : WM_VSCROLL);
}

// Letters arrive as virtual key codes, which equal the capitals, so one case serves both with and
// without Shift.
void RBaseEnt::KeyCommand(UINT nChar, UINT nScrollMessage) {
    switch (nChar) {
        case VK_SPACE: if (m_bAllowCustomize) LaunchCustomize(); break;
        case VK_PRIOR: SendMessage(nScrollMessage, SB_PAGEUP, 0); break;
        case VK_NEXT: SendMessage(nScrollMessage, SB_PAGEDOWN, 0); break;
        case VK_END: SendMessage(nScrollMessage, SB_BOTTOM, 0); break;
        case VK_HOME: SendMessage(nScrollMessage, SB_TOP, 0); break;
        case VK_LEFT: SendMessage(WM_HSCROLL, SB_LINEUP, 0); break;
        case VK_RIGHT: SendMessage(WM_HSCROLL, SB_LINEDOWN, 0); break;
        case VK_UP: SendMessage(WM_VSCROLL, SB_LINEUP, 0); break;
        case VK_DOWN: SendMessage(WM_VSCROLL, SB_LINEDOWN, 0); break;
        case 'C': if (m_bAllowCustomize) SendMessage(WM_COMMAND, VXMC_COLORPAGE, 0); break;
        case 'F': if (m_bAllowCustomize) SendMessage(WM_COMMAND, VXMC_FONTPAGE, 0); break;
        case 'D': if (m_bAllowExport) LaunchTextExport(FALSE, nullptr); break;
        case 'M': LaunchMaximize(); break;
        case 'P': if (m_bAllowExport) LaunchPrintDialog(0, 0, TRUE); break;
        case 'X': if (m_bAllowExport) LaunchExportDialog(); break;
        case 'S': CycleViewingStyle(); break;
        case 'T': ToggleCustomSet(); break;
        case 'U':
            if (m_bKeyUClears) ::SendMessage(::GetParent(m_hWnd), WM_CLEAR, 0, 0);
            break;
        case 'Z': SendMessage(WM_COMMAND, VXMC_UNDOZOOM, 0); break;
        default: break;
    }
}

void RBaseEnt::CycleViewingStyle() {
    // A reference to the style of the set in use, so the other set keeps its own. Any style but
    // VXVS_COLOR goes back to color.
    int& style = m_bUseCustomSet == 1 ? m_nViewingStyleCustom : m_nViewingStyleOrig;
    if (style == VXVS_COLOR)
        style = m_bMonoWithSymbols ? VXVS_MONOSYMBOL : VXVS_MONO;
    else
        style = VXVS_COLOR;
    // The rebuild notifies the host and returns false if the chart was destroyed there; repainting
    // must then be skipped.
    if (vx::RebuildWithSettingsInUse(*this)) RepaintNow();
}

void RBaseEnt::ToggleCustomSet() {
    if (!m_bHasCustomSet) return;
    // The negation yields exactly 0 or 1, which the == 1 test in CycleViewingStyle relies on.
    m_bUseCustomSet = !m_bUseCustomSet;
    if (vx::RebuildWithSettingsInUse(*this)) RepaintNow();
}

void RBaseEnt::OnKeyUp(UINT nChar, UINT, UINT) {
    if (nChar == 'Q' && CommandKeysOn(m_nFocusKeyMode) && m_bAllowPopupMenu) {
        ShowPopupMenu(kKeyboardMenuPoint.x, kKeyboardMenuPoint.y);
    } else if (IsArrowKey(nChar) && m_wObjectType == VXOT_SGRAPH3D) {
        // KeyCommand sends only line steps while an arrow is held; releasing it tells the 3D chart
        // that the scroll is over.
        SendMessage(WM_VSCROLL, SB_ENDSCROLL, 0);
    }
}

namespace {

// With only m_bScrollSubsets set, Home and Page Down are claimed but Left and Right are not,
// unless the axes are rotated and subsets run horizontally.
bool KeyWanted(const RBaseEnt& chart, UINT key) {
    const bool paging = chart.m_bScrollSubsets || chart.m_bScrollPoints || chart.m_nCursorMode != 0;
    switch (key) {
        case VK_HOME: case VK_END: case VK_PRIOR: case VK_NEXT: return paging;
        case VK_UP: case VK_DOWN: return true;
        case VK_LEFT: case VK_RIGHT:
            return chart.m_bScrollPoints || (chart.m_bAxesRotated && chart.m_bScrollSubsets) ||
                   chart.m_nCursorMode != 0;
        case VK_SPACE: return chart.m_bAllowCustomize;
        case 'X': case 'P': case 'D': return chart.m_bAllowExport;
        case 'M': return chart.m_bAllowMaximize;
        case 'U': return chart.m_bKeyUClears;
        case 'C': case 'F': case 'Q': case 'S': case 'T': case 'Z': return true;
        default: return false;
    }
}

bool CharWanted(const RBaseEnt& chart, UINT ch) {
    // WM_CHAR carries characters, not key codes, so x and X must be folded together. The mask
    // keeps the argument within the range toupper accepts.
    switch (std::toupper(int(ch & 0xFF))) {
        case 'X': case 'P': case 'D': return chart.m_bAllowExport;
        case 'M': return chart.m_bAllowMaximize;
        case 'U': return chart.m_bKeyUClears;
        case 'S': case 'T': case 'C': case 'F': case 'Z': case 'Q': return true;
        default: return false;
    }
}

UINT WantedCode(const RBaseEnt& chart, const MSG& msg) {
    // With command keys off, every key and character is claimed, Tab included; with them on, Tab
    // falls to the default case and stays with the dialog.
    const bool commandKeys = CommandKeysOn(chart.m_nFocusKeyMode);
    switch (msg.message) {
        case WM_KEYDOWN:
            return !commandKeys || KeyWanted(chart, UINT(msg.wParam)) ? DLGC_WANTMESSAGE : 0;
        case WM_CHAR:
            return !commandKeys || CharWanted(chart, UINT(msg.wParam)) ? DLGC_WANTCHARS : 0;
        // Rotated axes swap which setting counts for each direction. Cursor mode 1 by itself
        // claims horizontal scrolling but not vertical.
        case WM_VSCROLL:
            return chart.m_bScrollSubsets || (chart.m_bAxesRotated && chart.m_bScrollPoints) ||
                           chart.m_nCursorMode > 1
                       ? DLGC_WANTMESSAGE
                       : 0;
        case WM_HSCROLL:
            return chart.m_bScrollPoints || (chart.m_bAxesRotated && chart.m_bScrollSubsets) ||
                           chart.m_nCursorMode != 0
                       ? DLGC_WANTMESSAGE
                       : 0;
        default: return 0;
    }
}

}  // namespace

// The dialog manager names the message it asks about in lParam.
UINT RBaseEnt::OnGetDlgCode() {
    const UINT code = CWnd::OnGetDlgCode();
    // The pointer is null when the query concerns no particular message; the base class's code is
    // then the whole answer.
    const auto* msg = reinterpret_cast<const MSG*>(GetCurrentMessage()->lParam);
    return msg ? code | WantedCode(*this, *msg) : code;
}
