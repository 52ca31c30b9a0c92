// GetSaveFileName and GetOpenFileName: the file dialog as a modal window;
// the test interface's queued answer is the path typed (none: Cancel).  The
// default extension goes onto a name without one; an existing file to be
// overwritten is confirmed by a message box first, and a refusal leaves the
// person in the dialog for the next answer.
#include <sys/stat.h>

#include <algorithm>
#include <cstring>

#include "platform/user/common_dialogs.h"

namespace vxp::user {
namespace {

constexpr size_t kMaxFilterPairs = 256;

// Pairs of terminated texts, ended by an empty one; never read past a
// missing end beyond a sane count.
std::vector<std::pair<std::string, std::string>> ReadFilter(LPCSTR filter) {
    std::vector<std::pair<std::string, std::string>> pairs;
    while (filter != nullptr && *filter != '\0' && pairs.size() < kMaxFilterPairs) {
        std::string description = filter;
        filter += description.size() + 1;
        std::string pattern = filter;
        filter += pattern.size() + 1;
        bool ended = pattern.empty();
        pairs.emplace_back(std::move(description), std::move(pattern));
        if (ended) break;  // a description without its pattern ends the list
    }
    return pairs;
}

size_t NameStart(const std::string& path) {
    size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? 0 : slash + 1;
}

size_t ExtensionStart(const std::string& path) {
    size_t dot = path.find_last_of('.');
    return dot == std::string::npos || dot < NameStart(path) ? 0 : dot + 1;
}

std::string WithDefaultExtension(std::string path, const std::string& extension) {
    if (!extension.empty() && ExtensionStart(path) == 0) path += "." + extension;
    return path;
}

bool FileExists(const std::string& path) {
    struct stat info{};
    return stat(path.c_str(), &info) == 0;
}

bool ConfirmOverwrite(HWND dialog, const std::string& path) {
    std::string text = path + " already exists.\nDo you want to replace it?";
    return MessageBox(dialog, text.c_str(), "Save As", MB_YESNO | MB_ICONWARNING) == IDYES;
}

bool StoreAnswer(LPOPENFILENAME open, const std::string& path) {
    if (open->lpstrFile == nullptr || open->nMaxFile <= path.size()) {
        SetCommonDialogError(FNERR_BUFFERTOOSMALL);
        return false;
    }
    std::memcpy(open->lpstrFile, path.c_str(), path.size() + 1);
    open->nFileOffset = static_cast<WORD>(std::min<size_t>(NameStart(path), 0xFFFF));
    open->nFileExtension = static_cast<WORD>(std::min<size_t>(ExtensionStart(path), 0xFFFF));
    if (open->lpstrFileTitle != nullptr && open->nMaxFileTitle > 0) {
        std::string title = path.substr(NameStart(path));
        size_t n = std::min<size_t>(title.size(), open->nMaxFileTitle - 1);
        std::memcpy(open->lpstrFileTitle, title.data(), n);
        open->lpstrFileTitle[n] = '\0';
    }
    return true;
}

BOOL RunFileDialog(LPOPENFILENAME open, bool save) {
    SetCommonDialogError(0);
    if (open == nullptr || open->lStructSize != sizeof(OPENFILENAME)) {
        SetCommonDialogError(CDERR_STRUCTSIZE);
        return FALSE;
    }
    FileDialogShown shown{open->hwndOwner,
                          save,
                          ReadFilter(open->lpstrFilter),
                          open->lpstrDefExt != nullptr ? open->lpstrDefExt : "",
                          open->lpstrFile != nullptr && open->nMaxFile > 0
                              ? std::string(open->lpstrFile, strnlen(open->lpstrFile, open->nMaxFile))
                              : std::string(),
                          open->lpstrTitle != nullptr ? open->lpstrTitle : "",
                          open->Flags};
    const char* caption = !shown.title.empty() ? shown.title.c_str() : save ? "Save As" : "Open";
    std::optional<std::string> chosen;
    INT_PTR result = RunCommonDialog(open->hwndOwner, caption, [&](HWND dialog) {
        while (std::optional<std::optional<std::string>> answer = FileDialogScript().Take(shown)) {
            if (!*answer || (*answer)->empty()) return IDCANCEL;
            std::string path = WithDefaultExtension(**answer, shown.defaultExtension);
            bool mustConfirm = save && (open->Flags & OFN_OVERWRITEPROMPT) && FileExists(path);
            if (!mustConfirm || ConfirmOverwrite(dialog, path)) {
                chosen = path;
                return IDOK;
            }
        }
        return IDCANCEL;
    });
    if (result == -1) {
        SetCommonDialogError(CDERR_DIALOGFAILURE);
        return FALSE;
    }
    return result == IDOK && chosen && StoreAnswer(open, *chosen) ? TRUE : FALSE;
}

}  // namespace
}  // namespace vxp::user

BOOL GetSaveFileName(LPOPENFILENAME open) { return vxp::user::RunFileDialog(open, true); }
BOOL GetOpenFileName(LPOPENFILENAME open) { return vxp::user::RunFileDialog(open, false); }
