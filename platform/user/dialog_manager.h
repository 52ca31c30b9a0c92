// The dialog manager's shared steps: templates from resources, creation,
// keyboard navigation.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/user/dialog_template.h"
#include "vxplatform.h"

namespace vxp::user {

inline constexpr const char* kDialogClassName = "#32770";

// The dialog class and the standard control classes, registered once.
void EnsureStandardClasses();
// The template `name` of the module (the current resource module when none
// is given), and its id when the name is a number.
std::optional<DialogTemplate> LoadDialogTemplate(HINSTANCE instance, LPCSTR name, int& templateId);
HWND CreateDialogFromTemplate(HINSTANCE instance, const DialogTemplate& dialog, int templateId, HWND owner,
                              DLGPROC proc, LPARAM param, bool modal);
// The person's part in the run: the test interface's script for the dialog
// when `answer` is empty, else `answer` (a common dialog's queued answer).
INT_PTR RunModalDialog(HINSTANCE instance, const std::optional<DialogTemplate>& dialog, int templateId, HWND owner,
                       DLGPROC proc, LPARAM param, const std::function<void(HWND)>& answer = {});
// Tab, arrows, Enter, Esc and mnemonics inside the dialog; true when the
// message was one of them and has been acted on.
bool HandleDialogKey(HWND dialog, const MSG& msg);
// The controls of from's group in `order`: from the last WS_GROUP at or
// before it up to the next one.
std::vector<HWND> GroupOf(const std::vector<HWND>& order, HWND from);
// The default push button's id (IDOK when there is none).
int DefaultButtonId(HWND dialog);
// The first control that takes the tab, or none.
HWND FirstTabStop(HWND dialog);
// Focus to a control; an edit gets its whole text selected, as Tab does.
void FocusControl(HWND control);
// The dialog units of a template font: average width and height in pixels.
POINT FontBaseUnits(HFONT font);

}  // namespace vxp::user
