// The dialog manager's record of each live dialog, the modal runs in
// progress, and what the test interface scripts for them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "vxplatform.h"

namespace vxp::user {

struct DialogRecord {
    DLGPROC proc = nullptr;
    HFONT font;          // the template's font, owned; none: the system font
    POINT baseUnits{8, 16};
    int templateId = 0;  // 0 for a template given in memory
    bool modal = false;
    bool ended = false;
    INT_PTR result = 0;
    HWND lastFocus;  // given back when the dialog is activated again
};

DialogRecord* FindDialogRecord(HWND dialog);
void AddDialogRecord(HWND dialog, const DialogRecord& record);
// Forgets the dialog and deletes its font.
void RemoveDialogRecord(HWND dialog);
std::vector<HWND> LiveDialogs();

// The dialog's controls in tab order (the order they were created), the
// controls of WS_EX_CONTROLPARENT children in their place.
std::vector<HWND> DialogControls(HWND dialog);

// What a modal dialog's script sees once the dialog is shown.
struct DialogShown {
    HWND dialog;
    HWND owner;
    int templateId = 0;
    std::string caption;
};
struct DialogScript {
    std::optional<int> templateId;  // matched when set
    std::optional<std::string> caption;
    std::function<void(HWND dialog)> run;
};
void AddDialogScript(DialogScript script);
// The first queued script that matches, taken off the queue.
std::optional<DialogScript> TakeDialogScript(const DialogShown& shown);
const std::vector<DialogShown>& DialogsShown();
// The next dialog creation fails once.
void FailNextDialogCreation();
bool TakeCreationFailure();
void ResetDialogScripts();

}  // namespace vxp::user
