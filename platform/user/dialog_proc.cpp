// DefDlgProc: the dialog procedure is asked first; what it leaves gets the
// system's defaults (WM_CLOSE as IDCANCEL, focus kept across activation,
// the default button id, the dialog font).
#include <cstring>

#include "platform/user/dialog_manager.h"
#include "platform/user/dialog_state.h"
#include "platform/user/message_params.h"

namespace vxp::user {
namespace {

// Messages whose answer is the dialog procedure's own return value rather
// than DWL_MSGRESULT.
bool AnswersDirectly(UINT message) {
    switch (message) {
        case WM_CTLCOLORMSGBOX:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSCROLLBAR:
        case WM_CTLCOLORSTATIC:
        case WM_COMPAREITEM:
        case WM_INITDIALOG: return true;
        default: return false;
    }
}

bool IsControlOf(HWND dialog, HWND control) { return control && IsChild(dialog, control); }

void RestoreFocus(HWND dialog, DialogRecord& record) {
    // The remembered control may have been destroyed since, so it is checked before use; the first
    // tab stop stands in for it.
    HWND target = IsControlOf(dialog, record.lastFocus) ? record.lastFocus : FirstTabStop(dialog);
    if (target) SetFocus(target);
}

void MoveToNextControl(HWND dialog, WPARAM wParam, LPARAM lParam) {
    // wParam has two meanings: with lParam set it is the window to focus, otherwise it is a
    // direction, nonzero for backward.
    HWND target = lParam ? HwndParam(wParam) : GetNextDlgTabItem(dialog, GetFocus(), wParam != 0);
    if (IsControlOf(dialog, target)) FocusControl(target);
}

LRESULT DefaultAnswer(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogRecord* record = FindDialogRecord(dialog);
    switch (message) {
        case WM_CLOSE: {
            HWND cancel = GetDlgItem(dialog, IDCANCEL);
            // A disabled Cancel button blocks closing. Otherwise the dialog only receives
            // IDCANCEL, and nothing here destroys it.
            if (cancel && !IsWindowEnabled(cancel)) return 0;
            SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), HandleParam(cancel));
            return 0;
        }
        case WM_ACTIVATE:
            if (record == nullptr) break;
            if (LOWORD(wParam) == WA_INACTIVE) {
                // The focus is noted while it still lies in the dialog; RestoreFocus gives it back
                // on the next activation.
                if (IsControlOf(dialog, GetFocus())) record->lastFocus = GetFocus();
            } else if (!IsControlOf(dialog, GetFocus())) {
                RestoreFocus(dialog, *record);
            }
            return 0;
        case WM_SETFOCUS:
            if (record != nullptr) RestoreFocus(dialog, *record);
            return 0;
        case WM_SHOWWINDOW:
            if (wParam && record != nullptr && GetActiveWindow() == dialog && !IsControlOf(dialog, GetFocus()))
                RestoreFocus(dialog, *record);
            break;
        case WM_INITDIALOG: return TRUE;  // no procedure: the first tab stop takes the focus
        case WM_NEXTDLGCTL: MoveToNextControl(dialog, wParam, lParam); return 0;
        case DM_GETDEFID: {
            int id = DefaultButtonId(dialog);
            // An id of 7 comes back as 7 in the low word and DC_HASDEFID in the high word. Zero
            // says no control has that id, and Enter then falls back to IDOK.
            return GetDlgItem(dialog, id) ? MAKELONG(id, DC_HASDEFID) : 0;
        }
        case WM_GETFONT: return record != nullptr ? HandleParam(record->font) : 0;
        case WM_NCDESTROY: {
            // The default processing runs while the record and its font still exist; removal comes
            // last and leaves `record` dangling.
            LRESULT result = DefWindowProc(dialog, message, wParam, lParam);
            RemoveDialogRecord(dialog);
            return result;
        }
        default: break;
    }
    return DefWindowProc(dialog, message, wParam, lParam);
}

}  // namespace
}  // namespace vxp::user

using namespace vxp::user;

LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogRecord* record = FindDialogRecord(dialog);
    if (record != nullptr && record->proc != nullptr) {
        DLGPROC proc = record->proc;
        // Cleared before each call, so a procedure that sets no result does not return one left by
        // an earlier message.
        SetWindowLong(dialog, DWL_MSGRESULT, 0);
        INT_PTR handled = proc(dialog, message, wParam, lParam);
        // The procedure may have destroyed the dialog, and its record with it. From here `record`
        // is not touched, and DWL_MSGRESULT can no longer be read.
        if (!IsWindow(dialog)) return handled;
        // WM_INITDIALOG stops here even on FALSE, because DefaultAnswer would turn that answer
        // into TRUE.
        if (handled || message == WM_INITDIALOG) {  // FALSE there: the procedure placed the focus
            // A procedure that handles WM_NCDESTROY itself bypasses DefaultAnswer, so the record
            // and font are released here.
            if (message == WM_NCDESTROY) RemoveDialogRecord(dialog);
            return AnswersDirectly(message) ? handled : GetWindowLong(dialog, DWL_MSGRESULT);
        }
    }
    return DefaultAnswer(dialog, message, wParam, lParam);
}
