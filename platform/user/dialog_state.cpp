/*
 * Holds a map from window handle to dialog record, and apart from it the scripts queued for modal
 * dialogs with a log of the dialogs shown. DefDlgProc looks records up and drops them on
 * WM_NCDESTROY; adding or listing dialogs first sweeps out those whose window is gone. Asking for
 * a script logs the dialog, then hands over the first queued script that fits. The flattened
 * control order that keyboard navigation walks is built here too.
 */
#include "platform/user/dialog_state.h"

#include <algorithm>
#include <deque>
#include <map>
#include <utility>

#include "platform/user/window.h"

namespace vxp::user {
namespace {

std::map<uint32_t, DialogRecord>& Records() {
    // Allocated once and not destroyed at exit, so a dialog torn down late in shutdown still finds
    // a valid map.
    static std::map<uint32_t, DialogRecord>& records = *new std::map<uint32_t, DialogRecord>;
    return records;
}

struct Scripts {
    std::deque<DialogScript> queued;
    std::vector<DialogShown> shown;
    bool failNextCreation = false;
};
Scripts& ScriptState() {
    static Scripts scripts;
    return scripts;
}

// A dialog whose WM_NCDESTROY never reached DefDlgProc (a subclass kept it)
// leaves its record behind; it goes, with its font, once its window is gone.
void ForgetDeadDialogs() {
    for (auto it = Records().begin(); it != Records().end();) {
        if (IsWindow(HWND(it->first))) {
            ++it;
            continue;
        }
        if (it->second.font) DeleteObject(it->second.font);
        it = Records().erase(it);
    }
}

bool Matches(const DialogScript& script, const DialogShown& shown) {
    // An unset field matches anything, so a script with neither set fits the next dialog whatever
    // it is.
    return (!script.templateId || *script.templateId == shown.templateId) &&
           (!script.caption || *script.caption == shown.caption);
}

}  // namespace

DialogRecord* FindDialogRecord(HWND dialog) {
    auto found = Records().find(dialog.value);
    // A record whose window is gone counts as absent even before it is swept. The pointer stays
    // good until that record is erased, as map entries do not move.
    return found != Records().end() && IsWindow(dialog) ? &found->second : nullptr;
}

void AddDialogRecord(HWND dialog, const DialogRecord& record) {
    ForgetDeadDialogs();
    Records()[dialog.value] = record;
}

void RemoveDialogRecord(HWND dialog) {
    auto found = Records().find(dialog.value);
    if (found == Records().end()) return;
    if (found->second.font) DeleteObject(found->second.font);
    Records().erase(found);
}

std::vector<HWND> LiveDialogs() {
    ForgetDeadDialogs();
    std::vector<HWND> dialogs;
    for (const auto& [value, record] : Records()) dialogs.push_back(HWND(value));
    return dialogs;
}

std::vector<HWND> DialogControls(HWND dialog) {
    std::vector<HWND> children = ChildList(dialog);
    std::reverse(children.begin(), children.end());  // new children go on top
    std::vector<HWND> controls;
    for (HWND child : children) {
        // A child dialog of WS_EX_CONTROLPARENT (a property page) lends its
        // controls to the navigation of the dialog around it.
        if ((GetWindowLong(child, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) && IsWindowVisible(child)) {
            std::vector<HWND> inner = DialogControls(child);
            controls.insert(controls.end(), inner.begin(), inner.end());
        } else {
            // A hidden page stands in the list as itself, and navigation then skips it as
            // invisible.
            controls.push_back(child);
        }
    }
    return controls;
}

void AddDialogScript(DialogScript script) { ScriptState().queued.push_back(std::move(script)); }

std::optional<DialogScript> TakeDialogScript(const DialogShown& shown) {
    Scripts& state = ScriptState();
    // Logged before the search, so dialogs without a script are recorded too.
    state.shown.push_back(shown);
    auto found = std::find_if(state.queued.begin(), state.queued.end(),
                              [&](const DialogScript& script) { return Matches(script, shown); });
    if (found == state.queued.end()) return std::nullopt;
    // Moved out first, since erasing destroys the queued element.
    DialogScript script = std::move(*found);
    state.queued.erase(found);
    return script;
}

const std::vector<DialogShown>& DialogsShown() { return ScriptState().shown; }

void FailNextDialogCreation() { ScriptState().failNextCreation = true; }

// Reading clears the flag, so one request fails one creation.
bool TakeCreationFailure() { return std::exchange(ScriptState().failNextCreation, false); }

void ResetDialogScripts() { ScriptState() = Scripts{}; }

}  // namespace vxp::user
