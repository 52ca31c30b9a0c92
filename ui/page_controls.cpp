/*
 * Small helpers that carry values between settings and Win32 controls, keeping no state of their
 * own: what is checked, typed or selected lives in the controls. Most come in pairs, one showing a
 * value and one reading it back. For edits the control's modify flag connects the two, so text
 * that was merely shown is not taken for typing.
 */
#include "ui/page_controls.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "vxgraphs_window.h"

namespace vx::page {

namespace {

constexpr size_t kMostTitleCharacters = 252;
constexpr int kPrecisionsAlwaysShown = 4;
constexpr int kPrecisionButtons = 8;

}  // namespace

// Every button gets a message, so the earlier choice is cleared along with setting the new one.
void CheckRadio(HWND page, RadioGroup group, int value) {
    for (int i = 0; i < group.count; ++i)
        ::SendMessage(::GetDlgItem(page, group.first + i), BM_SETCHECK, i == value ? BST_CHECKED : BST_UNCHECKED, 0);
}

int CheckedRadio(HWND page, RadioGroup group, int loaded) {
    // Looks at the check state alone: a hidden or disabled button that is checked still supplies
    // the value.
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

// Showing and enabling are left out on purpose of the callers: a control hidden or grayed
// elsewhere stays so under VXMV_SHOW.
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
        // A grayed group keeps its box; only hiding removes it.
        if (group.visibility == VXMV_HIDE) ::ShowWindow(::GetDlgItem(page, group.box), SW_HIDE);
    }
}

void HidePrecisionsAbove(HWND page, int firstButton, int maxPrecision) {
    // A highest precision of 5 starts hiding at button 6. One of 2 would start at 3, but the lower
    // bound raises that to 4; one of 7 or more hides nothing.
    for (int precision = std::max(kPrecisionsAlwaysShown, maxPrecision + 1); precision < kPrecisionButtons;
         ++precision)
        ::ShowWindow(::GetDlgItem(page, firstButton + precision), SW_HIDE);
}

void ShowUnmodified(HWND page, int edit, const char* text) {
    ::SetDlgItemText(page, edit, text);
    // Must follow the setting of the text, so that the flag describes the text now shown.
    MarkUnmodified(page, edit);
}

bool ReadModified(HWND page, int edit, size_t most, std::string& text) {
    const HWND control = ::GetDlgItem(page, edit);
    // A missing control counts as unchanged. The flag is only read here, so a second call returns
    // the text again until MarkUnmodified clears it.
    if (!control || !::SendMessage(control, EM_GETMODIFY, 0, 0)) return false;
    // Room for the terminating null, then cut to the length actually copied. An edit the person
    // emptied yields an empty text and true, which lets a title be cleared.
    std::string typed(size_t(std::max(0, ::GetWindowTextLength(control))) + 1, '\0');
    typed.resize(size_t(std::max(0, ::GetWindowText(control, typed.data(), int(typed.size())))));
    text = typed.substr(0, most);
    return true;
}

void MarkUnmodified(HWND page, int edit) { ::SendDlgItemMessage(page, edit, EM_SETMODIFY, FALSE, 0); }

void ShowTitle(HWND page, int edit, const NCString& title) { ShowUnmodified(page, edit, title); }

void ReadTitle(HWND page, int edit, NCString& title) {
    std::string text;
    // An untouched edit leaves the title alone, whatever its length.
    if (ReadModified(page, edit, kMostTitleCharacters, text)) title = text.c_str();
}

void ShowScrollCount(HWND page, int bar, int edit, int min, int max, int pos) {
    // The inner maximum keeps the bounds ordered, as std::clamp requires: for min 1 and max 0 the
    // position becomes 1. The edit takes its number from the bar afterwards, so both agree.
    const HWND scroll = ::GetDlgItem(page, bar);
    ::SetScrollRange(scroll, SB_CTL, min, max, FALSE);
    ::SetScrollPos(scroll, SB_CTL, std::clamp(pos, min, std::max(min, max)), TRUE);
    ::SetDlgItemText(page, edit, std::to_string(::GetScrollPos(scroll, SB_CTL)).c_str());
}

void StepScrollCount(HWND page, int bar, int edit, UINT code, int thumb) {
    const HWND scroll = ::GetDlgItem(page, bar);
    int min = 0, max = 0;
    ::GetScrollRange(scroll, SB_CTL, &min, &max);
    const int pos = ::GetScrollPos(scroll, SB_CTL);
    int next = pos;
    switch (code) {
        // A page click moves by one, just like an arrow. The step may leave the range: at 5 of
        // 1..5 a step right asks for 6, and ShowScrollCount brings it back to 5.
        case SB_LINELEFT:
        case SB_PAGELEFT: next = pos - 1; break;
        case SB_LINERIGHT:
        case SB_PAGERIGHT: next = pos + 1; break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK: next = thumb; break;
        case SB_LEFT: next = min; break;
        case SB_RIGHT: next = max; break;
        // Codes such as the end of scrolling change nothing, so bar and edit stay untouched.
        default: return;
    }
    ShowScrollCount(page, bar, edit, min, max, next);
}

int ReadCount(HWND page, int edit) {
    // Nine characters and the terminating null, so even 999999999 fits an int. Empty or
    // non-numeric text reads as 0.
    char text[10] = {};
    ::GetDlgItemText(page, edit, text, int(sizeof text));
    return std::atoi(text);
}

void SelectItems(HWND list, const NCUIntArray& indices) {
    ::SendMessage(list, LB_SETSEL, FALSE, LPARAM(-1));
    // Index -1 above addressed all items, clearing the old selection before the listed ones are
    // added.
    const int count = int(::SendMessage(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < indices.GetSize(); ++i)
        if (const UINT index = indices.GetAt(i); index < UINT(count)) ::SendMessage(list, LB_SETSEL, TRUE, LPARAM(index));
}

void StoreSelectedItems(HWND list, NCUIntArray& target) {
    // Emptied first, so a list without a selection leaves an empty array.
    target.RemoveAll();
    const int count = int(::SendMessage(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
        if (::SendMessage(list, LB_GETSEL, WPARAM(i), 0) > 0) target.Add(UINT(i));
}

// A single-selection list answers this message with an error, -1, which becomes 0.
int SelectedCount(HWND list) { return std::max(0, int(::SendMessage(list, LB_GETSELCOUNT, 0, 0))); }

}  // namespace vx::page
