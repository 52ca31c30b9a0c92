/*
 * Runs the modal window shared by the colour and file dialogs, and holds their answer queues and
 * extended error. The caller's answer function runs inside the modal loop, and the button it
 * returns is sent back as a WM_COMMAND, so the dialog procedure ends the window the way a real
 * click would. Both queues live for the whole process and keep their answers until taken or reset.
 */
#include "platform/user/common_dialogs.h"

#include "platform/user/dialog_manager.h"
#include "platform/user/message_params.h"

namespace vxp::user {
namespace {

// One value per thread, so a failure on one thread is not seen by CommDlgExtendedError on another.
thread_local DWORD lastError = 0;

INT_PTR CALLBACK CommonDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) return TRUE;
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

DialogTemplate CommonTemplate(const char* caption) {
    DialogTemplate t;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER;
    t.cx = 180;
    t.cy = 70;
    t.caption = caption;
    t.face = "MS Sans Serif";
    t.pointSize = 8;
    DWORD button = static_cast<DWORD>(WS_CHILD | WS_VISIBLE | WS_TABSTOP);
    t.controls = {DialogControlTemplate{"BUTTON", "OK", IDOK, button | static_cast<DWORD>(BS_DEFPUSHBUTTON), 0, 66, 50, 50, 14},
                  DialogControlTemplate{"BUTTON", "Cancel", IDCANCEL, button, 0, 122, 50, 50, 14}};
    return t;
}

}  // namespace

ColorDialogAnswers& ColorDialogScript() {
    static ColorDialogAnswers answers;
    return answers;
}

FileDialogAnswers& FileDialogScript() {
    static FileDialogAnswers answers;
    return answers;
}

void SetCommonDialogError(DWORD error) { lastError = error; }

INT_PTR RunCommonDialog(HWND owner, const char* caption, const std::function<int(HWND dialog)>& answer) {
    return RunModalDialog(HINSTANCE(), CommonTemplate(caption), 0, owner, &CommonDialogProc, 0, [&](HWND dialog) {
        int button = answer(dialog);
        // The answer may have destroyed the dialog, so the click is sent only if the window still
        // exists.
        if (IsWindow(dialog)) SendMessage(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), HandleParam(GetDlgItem(dialog, button)));
    });
}

void ResetCommonDialogs() {
    ColorDialogScript().Clear();
    FileDialogScript().Clear();
    lastError = 0;
}

}  // namespace vxp::user

DWORD CommDlgExtendedError(void) { return vxp::user::lastError; }
