#include "ui/page_controls.h"

#include <algorithm>
#include <string>

#include "vxgraphs_window.h"

namespace vx::page {

namespace {

constexpr size_t kMostTitleCharacters = 252;
constexpr int kPrecisionsAlwaysShown = 4;
constexpr int kPrecisionButtons = 8;

}  // namespace

void CheckRadio(HWND page, RadioGroup group, int value) {
    for (int i = 0; i < group.count; ++i)
        ::SendMessage(::GetDlgItem(page, group.first + i), BM_SETCHECK, i == value ? BST_CHECKED : BST_UNCHECKED, 0);
}

int CheckedRadio(HWND page, RadioGroup group, int loaded) {
    for (int i = 0; i < group.count; ++i)
        if (Checked(page, group.first + i)) return i;
    return loaded;
}

void SetCheck(HWND page, int id, BOOL checked) {
    ::SendMessage(::GetDlgItem(page, id), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

BOOL Checked(HWND page, int id) {
    return ::SendMessage(::GetDlgItem(page, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void ShowControls(HWND page, std::initializer_list<int> ids, bool shown) {
    for (int id : ids) ::ShowWindow(::GetDlgItem(page, id), shown ? SW_SHOW : SW_HIDE);
}

void EnableControls(HWND page, std::initializer_list<int> ids, bool enabled) {
    for (int id : ids) ::EnableWindow(::GetDlgItem(page, id), enabled);
}

void ShowRange(HWND page, int first, int last, bool shown) {
    for (int id = first; id <= last; ++id) ::ShowWindow(::GetDlgItem(page, id), shown ? SW_SHOW : SW_HIDE);
}

void EnableRange(HWND page, int first, int last, bool enabled) {
    for (int id = first; id <= last; ++id) ::EnableWindow(::GetDlgItem(page, id), enabled);
}

void ShowRangeAsMenu(HWND page, int visibility, int first, int last) {
    for (int id = first; id <= last; ++id) {
        const HWND control = ::GetDlgItem(page, id);
        if (visibility == VXMV_HIDE) ::ShowWindow(control, SW_HIDE);
        if (visibility == VXMV_GRAY) ::EnableWindow(control, FALSE);
    }
}

void ShowGroupsAsMenu(HWND page, std::initializer_list<MenuGroup> groups) {
    for (const MenuGroup& group : groups) {
        ShowRangeAsMenu(page, group.visibility, group.buttons.first, group.buttons.last());
        if (group.visibility == VXMV_HIDE) ::ShowWindow(::GetDlgItem(page, group.box), SW_HIDE);
    }
}

void HidePrecisionsAbove(HWND page, int firstButton, int maxPrecision) {
    for (int precision = std::max(kPrecisionsAlwaysShown, maxPrecision + 1); precision < kPrecisionButtons;
         ++precision)
        ::ShowWindow(::GetDlgItem(page, firstButton + precision), SW_HIDE);
}

void ShowTitle(HWND page, int edit, const NCString& title) {
    const HWND control = ::GetDlgItem(page, edit);
    ::SetWindowText(control, title);
    ::SendMessage(control, EM_SETMODIFY, FALSE, 0);
}

void ReadTitle(HWND page, int edit, NCString& title) {
    const HWND control = ::GetDlgItem(page, edit);
    if (!control || !::SendMessage(control, EM_GETMODIFY, 0, 0)) return;
    std::string text(size_t(std::max(0, ::GetWindowTextLength(control))) + 1, '\0');
    text.resize(size_t(std::max(0, ::GetWindowText(control, text.data(), int(text.size())))));
    title = text.substr(0, kMostTitleCharacters).c_str();
}

}  // namespace vx::page
