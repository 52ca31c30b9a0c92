// The calls that reach a dialog's control by its id.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "vxplatform.h"

// Turns a dialog and a control id into a window with GetDlgItem, then acts on it through messages
// or its window text. A missing control is no error to stop on: the calls answer 0 or FALSE.
// Numbers travel as decimal text, so the integer calls are built on the text calls.
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND control = GetDlgItem(dialog, id);
    return control ? SendMessage(control, message, wParam, lParam) : 0;
}

BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text) {
    HWND control = GetDlgItem(dialog, id);
    return control ? SetWindowText(control, text) : FALSE;
}

UINT GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size) {
    HWND control = GetDlgItem(dialog, id);
    if (!control) {
        // GetDlgItemInt parses its buffer without checking the result, so a missing control must
        // still leave a terminated string.
        if (buffer != nullptr && size > 0) buffer[0] = '\0';
        return 0;
    }
    return static_cast<UINT>(GetWindowText(control, buffer, size));
}

// The same bits print by the flag: 0xFFFFFFFF is "-1" when signed and "4294967295" when not. The
// longest text, "-2147483648", needs 12 bytes with its terminator.
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
    char text[16];
    if (isSigned)
        std::snprintf(text, sizeof(text), "%d", static_cast<int>(value));
    else
        std::snprintf(text, sizeof(text), "%u", value);
    return SetDlgItemText(dialog, id, text);
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
    char text[64];
    GetDlgItemText(dialog, id, text, sizeof(text));
    char* end = nullptr;
    // The conversion sets errno on overflow but does not clear it on success, so an old error
    // would otherwise fail a good number.
    errno = 0;
    long long value = isSigned ? std::strtoll(text, &end, 10) : static_cast<long long>(std::strtoull(text, &end, 10));
    while (end != nullptr && *end == ' ') ++end;
    // An end still at the start means no digits were read, as with empty text. Trailing spaces
    // were skipped, so "12 " passes and "12a" fails.
    bool ok = end != text && end != nullptr && *end == '\0' && errno == 0 &&
              (isSigned ? value >= INT32_MIN && value <= INT32_MAX : text[0] != '-' && value <= UINT32_MAX);
    // This flag tells a real 0 from a failed reading, which also returns 0; callers may pass null.
    if (translated != nullptr) *translated = ok ? TRUE : FALSE;
    return ok ? static_cast<UINT>(value) : 0;
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    HWND control = GetDlgItem(dialog, id);
    if (!control) return FALSE;
    SendMessage(control, BM_SETCHECK, check, 0);
    return TRUE;
}

// A missing control reads as 0, the same as BST_UNCHECKED.
UINT IsDlgButtonChecked(HWND dialog, int id) {
    return static_cast<UINT>(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0));
}

BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
    if (!IsWindow(dialog)) return FALSE;
    // Both ends are included and ids without a control are skipped. For ids 10 to 12 and checkId
    // 11, only 11 ends up checked; a checkId outside the range clears them all.
    for (int id = firstId; id <= lastId; ++id)
        if (HWND control = GetDlgItem(dialog, id)) SendMessage(control, BM_SETCHECK, id == checkId ? BST_CHECKED : BST_UNCHECKED, 0);
    return TRUE;
}
