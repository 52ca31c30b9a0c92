// The test interface's side of dialogs: scripts that play the person in
// modal dialogs, the failure switch, finding open dialogs, and driving and
// reading controls through the input a person gives.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/testing/test_interface.h"
#include "platform/user/common_dialogs.h"
#include "platform/user/dialog_state.h"
#include "vxplatform.h"

namespace vxp::testing {

// Which modal dialog a script is for; an empty match takes the next one.
struct DialogMatch {
    std::optional<int> templateId;
    std::optional<std::string> caption;
};
// Runs inside the modal loop once the dialog is initialised and shown; a
// script that returns without ending the dialog cancels it.  Scripts are
// taken in order, each by the first dialog it matches.
void ScriptDialog(std::function<void(HWND dialog)> script, DialogMatch match = {});
const std::vector<user::DialogShown>& DialogsShown();
void FailNextDialogCreation();

size_t LiveDialogs();
HWND FindDialog(int templateId);
HWND FindDialogByCaption(const std::string& caption);
std::vector<HWND> DialogsOwnedBy(HWND owner);

// A click at the control's centre, delivered.
void ClickControl(HWND control);
void ClickDialogItem(HWND dialog, int id);
// Keys to the focus, delivered.
void PressKeys(std::initializer_list<int> virtualKeys);
void PressWithShift(int virtualKey);
void TypeInto(HWND control, const std::string& text);
// Picks an item of a list box or combo box as the person would (a click on
// it, with the list dropped first for a combo); false when there is none.
bool PickItem(HWND control, int index);
bool PickItem(HWND control, const std::string& text);

std::string ControlText(HWND control);
UINT ControlCheck(HWND control);
// The current selection of a list or combo box, or -1.
int ControlSelection(HWND control);
bool ControlEnabled(HWND control);
bool ControlVisible(HWND control);

// The choice made in the next colour dialog: a colour, or none (Cancel).
void AnswerNextColorDialog(std::optional<COLORREF> color);
const std::vector<user::ColorDialogShown>& ColorDialogsShown();
// The path typed in the next file dialog, or none (Cancel).
void AnswerNextFileDialog(std::optional<std::string> path);
const std::vector<user::FileDialogShown>& FileDialogsShown();

// Scripts and records cleared (dialogs themselves go with Reset's windows).
void ResetDialogs();

}  // namespace vxp::testing
