/*
 * Plays the person in dialogs: scripts and answers are queued before a dialog opens, and helpers
 * find live dialogs and work their controls. The acting helpers inject mouse or key input through
 * the test interface and then run the message loop until idle, so the input has been handled when
 * they return. Scripts and records live in the user layer, where ResetDialogs clears them.
 */
#include "platform/testing/dialog_testing.h"

#include <strings.h>

#include "platform/user/control_list_box.h"
#include "platform/user/control_support.h"

namespace vxp::testing {
namespace {

// In client coordinates, as Click expects: a 75 by 23 control gives (37, 11).
POINT CentreOf(HWND control) {
    RECT client;
    GetClientRect(control, &client);
    return POINT{(client.left + client.right) / 2, (client.top + client.bottom) / 2};
}

// The zeroed buffer reads as an empty name, which matches no class asked for here, if GetClassName
// writes nothing.
bool IsClass(HWND control, const char* name) {
    char buffer[32] = {};
    GetClassName(control, buffer, sizeof(buffer));
    return strcasecmp(buffer, name) == 0;
}

template <class Accept>
HWND FirstDialog(Accept accept) {
    for (HWND dialog : user::LiveDialogs())
        if (accept(dialog)) return dialog;
    return HWND();
}

}  // namespace

void ScriptDialog(std::function<void(HWND dialog)> script, DialogMatch match) {
    user::AddDialogScript(user::DialogScript{match.templateId, std::move(match.caption), std::move(script)});
}

const std::vector<user::DialogShown>& DialogsShown() { return user::DialogsShown(); }
void FailNextDialogCreation() { user::FailNextDialogCreation(); }
size_t LiveDialogs() { return user::LiveDialogs().size(); }

HWND FindDialog(int templateId) {
    return FirstDialog([&](HWND dialog) { return user::FindDialogRecord(dialog)->templateId == templateId; });
}

HWND FindDialogByCaption(const std::string& caption) {
    return FirstDialog([&](HWND dialog) { return user::WindowTextOf(dialog) == caption; });
}

std::vector<HWND> DialogsOwnedBy(HWND owner) {
    std::vector<HWND> owned;
    for (HWND dialog : user::LiveDialogs())
        if (GetWindow(dialog, GW_OWNER) == owner) owned.push_back(dialog);
    return owned;
}

void ClickControl(HWND control) {
    // Also covers ClickDialogItem with an id the dialog lacks: GetDlgItem then gives a null
    // window, and nothing is clicked.
    if (!IsWindow(control)) return;
    Click(control, CentreOf(control));
    RunUntilIdle();
}

void ClickDialogItem(HWND dialog, int id) { ClickControl(GetDlgItem(dialog, id)); }

void PressKeys(std::initializer_list<int> virtualKeys) {
    for (int key : virtualKeys) PressKey(key);
    RunUntilIdle();
}

void PressWithShift(int virtualKey) {
    // Shift stays down across the key's press and release, since the events are delivered in the
    // order injected.
    KeyDown(VK_SHIFT);
    PressKey(virtualKey);
    KeyUp(VK_SHIFT);
    RunUntilIdle();
}

void TypeInto(HWND control, const std::string& text) {
    // Focus must move first, because the keys go to whichever window has it.
    SetFocus(control);
    TypeText(text);
    RunUntilIdle();
}

bool PickItem(HWND control, int index) {
    bool combo = IsClass(control, "COMBOBOX");
    UINT countMessage = combo ? CB_GETCOUNT : LB_GETCOUNT;
    // With three items, indexes 0 to 2 pass and 3 is refused before any input is injected.
    if (!IsWindow(control) || index < 0 || index >= SendMessage(control, countMessage, 0, 0)) return false;
    if (combo) {
        // ClickControl also delivers the click, so the list can be looked up right after it. From
        // then on control is that list, and the LB_ messages below serve both kinds of box.
        ClickControl(control);  // drops the list
        HWND list = user::ComboListOf(control);
        if (!IsWindow(list)) return false;
        control = list;
    }
    RECT item{};
    // Scrolling comes before the rectangle is read, because the rectangle depends on the scroll
    // position and a click on an item out of view would miss it.
    if (SendMessage(control, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0) == LB_ERR ||
        SendMessage(control, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)) == LB_ERR)
        return false;
    Click(control, POINT{(item.left + item.right) / 2, (item.top + item.bottom) / 2});
    RunUntilIdle();
    return true;
}

bool PickItem(HWND control, const std::string& text) {
    bool combo = IsClass(control, "COMBOBOX");
    // A start of -1 searches from the first item; a negative result means no match.
    LRESULT index = SendMessage(control, combo ? CB_FINDSTRINGEXACT : LB_FINDSTRINGEXACT, WPARAM(-1),
                                reinterpret_cast<LPARAM>(text.c_str()));
    return index >= 0 && PickItem(control, static_cast<int>(index));
}

std::string ControlText(HWND control) { return user::WindowTextOf(control); }
UINT ControlCheck(HWND control) { return static_cast<UINT>(SendMessage(control, BM_GETCHECK, 0, 0)); }

int ControlSelection(HWND control) {
    // Without this check a missing window could answer 0, which reads as the first item.
    if (!IsWindow(control)) return -1;
    return static_cast<int>(SendMessage(control, IsClass(control, "COMBOBOX") ? CB_GETCURSEL : LB_GETCURSEL, 0, 0));
}

bool ControlEnabled(HWND control) { return IsWindowEnabled(control) != FALSE; }
bool ControlVisible(HWND control) { return IsWindowVisible(control) != FALSE; }

void AnswerNextColorDialog(std::optional<COLORREF> color) {
    // The colour is captured by value because the answer runs later, when the dialog is shown.
    user::ColorDialogScript().Push([color](const user::ColorDialogShown&) { return color; });
}
const std::vector<user::ColorDialogShown>& ColorDialogsShown() { return user::ColorDialogScript().History(); }

void AnswerNextFileDialog(std::optional<std::string> path) {
    user::FileDialogScript().Push([path](const user::FileDialogShown&) { return path; });
}
const std::vector<user::FileDialogShown>& FileDialogsShown() { return user::FileDialogScript().History(); }

void ResetDialogs() {
    user::ResetDialogScripts();
    user::ResetCommonDialogs();
}

}  // namespace vxp::testing
