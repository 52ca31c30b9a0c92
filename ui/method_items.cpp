/*
 * Identifies the entries of a list box by a method number at the end of their text. Adding copies
 * a string resource into the list; selecting and deleting read each item's text back, parse it
 * with MethodOfText and let the caller's predicate decide. No table is kept beside the list, so
 * the texts are the only record of the methods.
 */
#include "ui/method_items.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "resources/string_table.h"

namespace vx::page {

namespace {

constexpr size_t kMostItemCharacters = 80;

// The cast matters: isdigit is undefined for negative values, which a plain char above 127 can
// have.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

int ItemCount(HWND list) { return int(::SendMessage(list, LB_GETCOUNT, 0, 0)); }

}  // namespace

// A leading blank stands for a tens digit of 0.
MethodItem MethodOfText(const char* text) {
    // Null counts as empty. A text ending in "a07" gives 7 with letter 'a', one ending in "x 7"
    // gives 7 with 'x', and "12" alone gives 12 with a blank.
    const size_t length = text ? std::strlen(text) : 0;
    if (length < 2) return {-1, ' '};
    const char tens = text[length - 2], units = text[length - 1];
    if (!IsDigit(units) || !(IsDigit(tens) || tens == ' ')) return {-1, ' '};
    const int number = (tens == ' ' ? 0 : (tens - '0') * 10) + (units - '0');
    return {number, length > 2 ? text[length - 3] : ' '};
}

MethodItem MethodOfItem(HWND list, int index) {
    const LRESULT length = ::SendMessage(list, LB_GETTEXTLEN, WPARAM(index), 0);
    // The list answers a bad index with a negative length, reported as number -1.
    if (length < 0) return {-1, ' '};
    // One character more than the length, because the list also writes the terminating null.
    std::string text(size_t(length) + 1, '\0');
    ::SendMessage(list, LB_GETTEXT, WPARAM(index), LPARAM(text.data()));
    return MethodOfText(text.c_str());
}

MethodItem SelectedMethod(HWND list) {
    const int selected = int(::SendMessage(list, LB_GETCURSEL, 0, 0));
    return selected < 0 ? MethodItem{-1, ' '} : MethodOfItem(list, selected);
}

void AddMethodItem(HWND list, UINT item) {
    std::string text = LoadResourceText(item);
    // The number stands at the end, so a text must fit the limit to keep it.
    text.resize(std::min(text.size(), kMostItemCharacters));
    ::SendMessage(list, LB_ADDSTRING, 0, LPARAM(text.c_str()));
}

int DeleteMethodItems(HWND list, const std::function<bool(const MethodItem&)>& doomed) {
    int deleted = 0;
    // After a deletion the next item moves into the same index, so the index advances only past
    // items that stay; the count is read anew each round.
    for (int index = 0; index < ItemCount(list);) {
        if (doomed(MethodOfItem(list, index))) {
            ::SendMessage(list, LB_DELETESTRING, WPARAM(index), 0);
            ++deleted;
        } else {
            ++index;
        }
    }
    return deleted;
}

void SelectMethodItem(HWND list, const std::function<bool(const MethodItem&)>& wanted) {
    // Stays -1 without a match, which clears the list's selection.
    int chosen = -1;
    for (int index = 0; index < ItemCount(list); ++index)
        if (wanted(MethodOfItem(list, index))) chosen = index;
    ::SendMessage(list, LB_SETCURSEL, WPARAM(chosen), 0);
}

}  // namespace vx::page
