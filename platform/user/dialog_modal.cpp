// Modal dialog runs: the owner disabled for the run, the test interface's
// script (or the cancel path) inside the loop, the keyboard navigation
// offered every message retrieved meanwhile, the owner enabled and active
// again at the end.
#include <utility>
#include <vector>

#include "platform/user/dialog_manager.h"
#include "platform/user/display_bridge.h"
#include "platform/user/dialog_state.h"
#include "platform/user/message_params.h"
#include "platform/user/message_queue.h"
#include "platform/user/window.h"

namespace vxp::user {
namespace {

struct ModalRun {
    HWND dialog;
    bool ended = false;
    INT_PTR result = IDCANCEL;
    HWND disabledOwner{};  // enabled again when the dialog ends
};

// As on the system, the owner is enabled before the dialog hides, so that
// the activation goes back to it and to no other window.
void EnableOwnerOf(ModalRun& run) {
    if (IsWindow(run.disabledOwner)) EnableWindow(run.disabledOwner, TRUE);
    run.disabledOwner = HWND();
}

std::vector<ModalRun*>& Runs() {
    static std::vector<ModalRun*> runs;
    return runs;
}

// One message hook serves all the modal runs in progress.
HHOOK& ModalHook() {
    static HHOOK hook;
    return hook;
}

ModalRun* RunOf(HWND dialog) {
    for (ModalRun* run : Runs())
        if (run->dialog == dialog) return run;
    return nullptr;
}

// Messages retrieved while a modal dialog runs get its navigation first:
// whichever loop pumps them (the run's own, or a test's), Tab and Enter
// behave as the person expects.
LRESULT CALLBACK ModalMessageHook(int code, WPARAM removing, LPARAM lParam) {
    LRESULT next = CallNextHookEx(ModalHook(), code, removing, lParam);
    MSG* msg = ParamPointer<MSG>(lParam);
    if (code == HC_ACTION && removing && !Runs().empty()) {
        HWND dialog = Runs().back()->dialog;
        if (msg->hwnd && IsWindow(dialog) && (msg->hwnd == dialog || IsChild(dialog, msg->hwnd)) &&
            HandleDialogKey(dialog, *msg))
            msg->message = WM_NULL;
    }
    return next;
}

bool RunEnded(const ModalRun& run) { return run.ended || !IsWindow(run.dialog); }

void Cancel(const ModalRun& run) {
    HWND cancel = GetDlgItem(run.dialog, IDCANCEL);
    SendMessage(run.dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), HandleParam(cancel));
}

std::string CaptionOf(HWND dialog) {
    std::string caption(static_cast<size_t>(GetWindowTextLength(dialog)) + 1, '\0');
    caption.resize(static_cast<size_t>(GetWindowText(dialog, caption.data(), static_cast<int>(caption.size()))));
    return caption;
}

// The person at the screen works the dialog until it ends, or the display
// goes away (headless, nothing can arrive).
void WaitForPerson(const ModalRun& run) {
    while (!RunEnded(run)) {
        PumpUntilIdle();
        if (RunEnded(run) || QuitPending() || !WaitForDisplay()) return;
    }
}

// Shown, scripted (or worked by the person at the screen), and cancelled when
// left open; a dialog procedure that ignores the cancel is ended for it, so
// nothing hangs.
void Converse(ModalRun& run, HWND owner, int templateId, const std::function<void(HWND)>& answer) {
    ShowWindow(run.dialog, SW_SHOW);
    SetActiveWindow(run.dialog);
    PumpUntilIdle();
    if (RunEnded(run)) return;
    if (answer) {
        answer(run.dialog);
    } else if (std::optional<DialogScript> script =
                   TakeDialogScript(DialogShown{run.dialog, owner, templateId, CaptionOf(run.dialog)});
               script && script->run) {
        script->run(run.dialog);
    } else if (DisplayInteractive()) {
        WaitForPerson(run);
    }
    PumpUntilIdle();
    if (RunEnded(run)) return;
    Cancel(run);
    PumpUntilIdle();
    if (!RunEnded(run)) EndDialog(run.dialog, IDCANCEL);
}

}  // namespace

INT_PTR RunModalDialog(HINSTANCE instance, const std::optional<DialogTemplate>& dialog, int templateId, HWND owner,
                       DLGPROC proc, LPARAM param, const std::function<void(HWND)>& answer) {
    if (!dialog) return -1;
    HWND ownerTop = owner && IsWindow(owner) ? TopLevelOf(owner) : HWND();
    ModalRun run;
    Runs().push_back(&run);
    if (Runs().size() == 1) ModalHook() = SetWindowsHookEx(WH_GETMESSAGE, &ModalMessageHook, HINSTANCE(), 0);
    run.dialog = CreateDialogFromTemplate(instance, *dialog, templateId, ownerTop, proc, param, true);
    if (DialogRecord* record = FindDialogRecord(run.dialog); record != nullptr && record->ended) {
        run.ended = true;  // EndDialog inside WM_INITDIALOG
        run.result = record->result;
    }
    if (run.dialog && ownerTop && IsWindowEnabled(ownerTop)) {
        run.disabledOwner = ownerTop;
        EnableWindow(ownerTop, FALSE);
    }
    if (run.dialog && !RunEnded(run)) Converse(run, ownerTop, templateId, answer);
    EnableOwnerOf(run);
    if (IsWindow(run.dialog)) DestroyWindow(run.dialog);
    if (ownerTop && IsWindow(ownerTop)) SetActiveWindow(ownerTop);
    Runs().pop_back();
    if (Runs().empty()) UnhookWindowsHookEx(std::exchange(ModalHook(), HHOOK()));
    return run.dialog ? run.result : -1;
}

}  // namespace vxp::user

using namespace vxp::user;

BOOL EndDialog(HWND dialog, INT_PTR result) {
    DialogRecord* record = FindDialogRecord(dialog);
    if (record == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    record->ended = true;
    record->result = result;
    if (ModalRun* run = RunOf(dialog)) {
        run->ended = true;
        run->result = result;
        EnableOwnerOf(*run);
    }
    ShowWindow(dialog, SW_HIDE);
    return TRUE;
}
