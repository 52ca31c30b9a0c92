// The items of the pages' method lists: string resources whose last two
// characters are the method number, after blanks that keep it out of
// view; the high-low variants carry a letter before the number.
#pragma once

#include <functional>

#include "vxplatform.h"

namespace vx::page {

struct MethodItem {
    int number;   // -1 for a text that ends in no number
    char letter;  // the character before the number
};

MethodItem MethodOfText(const char* text);
MethodItem MethodOfItem(HWND list, int index);
// The item under the list's selection; number -1 when none is selected.
MethodItem SelectedMethod(HWND list);

// The text of string resource `item`, at most 80 characters, at the end.
void AddMethodItem(HWND list, UINT item);
// Deletes every item whose method `doomed` picks, the item after a deleted
// one included; the number deleted.
int DeleteMethodItems(HWND list, const std::function<bool(const MethodItem&)>& doomed);
// Selects the last item whose method `wanted` picks, or none.
void SelectMethodItem(HWND list, const std::function<bool(const MethodItem&)>& wanted);

}  // namespace vx::page
