// How the customization pages show a setting in their controls and read it
// back: radio groups whose value is the checked button's offset from the
// group's first id, check boxes, title edits and method list items.
#pragma once

#include <initializer_list>
#include <string>

#include "frame/nc_string.h"
#include "frame/value_arrays.h"
#include "vxplatform.h"

namespace vx::page {

// The radio buttons first .. first + count - 1.
struct RadioGroup {
    int first;
    int count;
    constexpr int last() const { return first + count - 1; }
};

// Checks the button of `value`; a value outside the group checks none.
void CheckRadio(HWND page, RadioGroup group, int value);
// The offset of the checked button; `loaded` when none is checked, so that a
// group that showed no value writes back the value it was loaded with.
int CheckedRadio(HWND page, RadioGroup group, int loaded);

void SetCheck(HWND page, int id, BOOL checked);
BOOL Checked(HWND page, int id);

void ShowControls(HWND page, std::initializer_list<int> ids, bool shown);
void EnableControls(HWND page, std::initializer_list<int> ids, bool enabled);
void ShowRange(HWND page, int first, int last, bool shown);
void EnableRange(HWND page, int first, int last, bool enabled);

// A popup-menu visibility for the controls first..last: VXMV_HIDE hides
// them, VXMV_GRAY disables them, VXMV_SHOW leaves them.
void ShowRangeAsMenu(HWND page, int visibility, int first, int last);
// An option group's buttons under the visibility of the same option in the
// popup menu; its group box goes with them when they are hidden.
struct MenuGroup {
    int visibility;
    RadioGroup buttons;
    int box;
};
void ShowGroupsAsMenu(HWND page, std::initializer_list<MenuGroup> groups);

// The precision buttons above the highest precision offered are hidden;
// "0" to "3" always stay.
void HidePrecisionsAbove(HWND page, int firstButton, int maxPrecision);

// A text in its edit, unmodified until the person types.
void ShowUnmodified(HWND page, int edit, const char* text);
// The edit's text with at most `most` characters, only when the person
// changed it since it was shown; false, with `text` untouched, otherwise.
bool ReadModified(HWND page, int edit, size_t most, std::string& text);
// Marks what the edit holds as shown: a later read sees only new typing.
void MarkUnmodified(HWND page, int edit);

// A title in its edit, unmodified until the person types.
void ShowTitle(HWND page, int edit, const NCString& title);
// The edit's text with at most 252 characters, only when the person
// changed it: a longer title the host set is not cut by an apply.
void ReadTitle(HWND page, int edit, NCString& title);

// A count chosen by a horizontal scroll bar and shown in a read-only edit
// beside it: the range min..max, the position clamped into it.
void ShowScrollCount(HWND page, int bar, int edit, int min, int max, int pos);
// A scroll code of the bar: a line or page step of one within the range,
// the thumb's position clamped into it, the ends of the range; the end of
// scrolling keeps the position.  The edit shows the new position.
void StepScrollCount(HWND page, int bar, int edit, UINT code, int thumb);
// The edit's count: at most 9 characters read as a decimal integer.
int ReadCount(HWND page, int edit);

// Selects the listed items of a multiple-selection list, no other; an
// index past the list selects nothing.
void SelectItems(HWND list, const NCUIntArray& indices);
// The selected items' indices, ascending, in place of what `target` held.
void StoreSelectedItems(HWND list, NCUIntArray& target);
int SelectedCount(HWND list);

}  // namespace vx::page
