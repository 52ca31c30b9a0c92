// The common dialogs' shared part: what each was asked (for the test
// interface's record), the answers queued for them, the extended error, and
// the modal window they run as.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/user/scripted_answers.h"
#include "vxplatform.h"

namespace vxp::user {

struct ColorDialogShown {
    HWND owner;
    COLORREF initial = 0;
    DWORD flags = 0;
    std::vector<COLORREF> customColors;
};
// The colour chosen, or none for Cancel.
using ColorDialogAnswers = AnswerQueue<ColorDialogShown, std::optional<COLORREF>>;
ColorDialogAnswers& ColorDialogScript();

struct FileDialogShown {
    HWND owner;
    bool save = true;
    std::vector<std::pair<std::string, std::string>> filter;  // (description, pattern)
    std::string defaultExtension;
    std::string initialName;
    std::string title;
    DWORD flags = 0;
};
// The path typed, or none for Cancel.
using FileDialogAnswers = AnswerQueue<FileDialogShown, std::optional<std::string>>;
FileDialogAnswers& FileDialogScript();

void SetCommonDialogError(DWORD error);

// Runs a common dialog as a modal window owned by `owner` with OK and
// Cancel; `answer` plays the person inside the run and returns the button
// pressed.  IDOK, IDCANCEL, or -1 when the window could not be made.
INT_PTR RunCommonDialog(HWND owner, const char* caption, const std::function<int(HWND dialog)>& answer);

void ResetCommonDialogs();

}  // namespace vxp::user
