// ChooseColor: the colour dialog as a modal window; the test interface's
// queued answer is the person's choice (none: Cancel).
#include "platform/user/common_dialogs.h"

using namespace vxp::user;

// Refusals happen in order: a bad size ends before any window is made, while Cancel returns FALSE
// with the extended error still 0.
BOOL ChooseColor(LPCHOOSECOLOR choose) {
    SetCommonDialogError(0);
    if (choose == nullptr || choose->lStructSize != sizeof(CHOOSECOLOR)) {
        SetCommonDialogError(CDERR_STRUCTSIZE);
        return FALSE;
    }
    ColorDialogShown shown{choose->hwndOwner, (choose->Flags & CC_RGBINIT) ? choose->rgbResult : 0, choose->Flags, {}};
    // The caller's array must hold 16 colours, since that many are copied without a check.
    if (choose->lpCustColors != nullptr) shown.customColors.assign(choose->lpCustColors, choose->lpCustColors + 16);
    std::optional<COLORREF> chosen;
    INT_PTR result = RunCommonDialog(choose->hwndOwner, "Color", [&](HWND) {
        std::optional<std::optional<COLORREF>> answer = ColorDialogScript().Take(shown);
        // No queued answer and a queued Cancel both end up as an empty choice.
        chosen = answer ? *answer : std::nullopt;
        return chosen ? IDOK : IDCANCEL;
    });
    if (result == -1) {
        SetCommonDialogError(CDERR_DIALOGFAILURE);
        return FALSE;
    }
    if (result != IDOK || !chosen) return FALSE;
    // Clears the top byte: 0x12345678 is stored as 0x00345678.
    choose->rgbResult = *chosen & 0x00FFFFFF;
    return TRUE;
}
