/*
 * Builds a dialog template in memory for a message box and runs it modally. MessageBoxOnScreen
 * passes BoxTemplate's result to RunModalDialog with BoxProc as the dialog procedure; BoxProc ends
 * the dialog with the pressed button's id, which is checked against the offered buttons before it
 * goes back to the caller. The layout is reckoned in dialog units from character counts, not from
 * measured text, so the sizes are estimates. The button list must not be empty and defaultIndex
 * must lie inside it, since both are used unchecked.
 */
#include "platform/user/message_box_window.h"

#include <algorithm>

#include "platform/user/dialog_manager.h"
#include "platform/user/dialog_template.h"

namespace vxp::user {
namespace {

// Sizes in dialog units.
constexpr short kMargin = 10;
constexpr short kButtonWidth = 50;
constexpr short kButtonHeight = 14;
constexpr short kButtonGap = 6;
constexpr short kLineHeight = 8;
constexpr short kCharWidth = 4;
constexpr short kMaxTextWidth = 240;

const char* ButtonText(int id) {
    switch (id) {
        case IDCANCEL: return "Cancel";
        case IDABORT: return "&Abort";
        case IDRETRY: return "&Retry";
        case IDIGNORE: return "&Ignore";
        case IDYES: return "&Yes";
        case IDNO: return "&No";
        default: return "OK";
    }
}

// How many lines the text takes at the width, by its longest lines wrapped.
short TextLines(const std::string& text, short width) {
    short lines = 0;
    size_t start = 0;
    for (;;) {
        size_t end = text.find('\n', start);
        size_t length = (end == std::string::npos ? text.size() : end) - start;
        // A rounded-up division, but at least 1 so that an empty line still takes height. At width
        // 240 a line of 130 characters needs 520 units: (520 + 239) / 240 = 3 lines.
        lines = short(lines + std::max<size_t>(1, (length * kCharWidth + size_t(width) - 1) / size_t(width)));
        if (end == std::string::npos) return lines;
        start = end + 1;
    }
}

// The loop measures the lines that end in a newline; the last one is text.size() - start. 20
// characters give 80 units, 100 give 400 and are cut to 240, and TextLines then wraps them.
short LongestLine(const std::string& text) {
    size_t longest = 0, start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        longest = std::max(longest, end - start);
    return short(std::min<size_t>(std::max(longest, text.size() - start) * kCharWidth, kMaxTextWidth));
}

DialogTemplate BoxTemplate(const std::string& text, const std::string& caption, const std::vector<int>& buttons,
                           size_t defaultIndex) {
    const short buttonsWidth = short(buttons.size() * kButtonWidth + (buttons.size() - 1) * kButtonGap);
    // Never narrower than the button row, so the row fits between the margins: three buttons take
    // 3 * 50 + 2 * 6 = 162 units even under a short text.
    const short textWidth = std::max(LongestLine(text), buttonsWidth);
    const short textHeight = short(TextLines(text, textWidth) * kLineHeight);
    DialogTemplate box;
    box.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER;
    box.cx = short(textWidth + 2 * kMargin);
    // The three margins lie above the text, between text and buttons, and below the buttons. One
    // line of text gives 8 + 14 + 30 = 52.
    box.cy = short(textHeight + kButtonHeight + 3 * kMargin);
    box.caption = caption;
    box.pointSize = 8;
    box.face = "MS Sans Serif";
    box.controls.push_back(DialogControlTemplate{"STATIC", text, WORD(0xFFFF), WS_CHILD | WS_VISIBLE | SS_LEFT, 0,
                                                 kMargin, kMargin, textWidth, textHeight});
    short x = short((box.cx - buttonsWidth) / 2);
    const short y = short(textHeight + 2 * kMargin);
    for (size_t i = 0; i < buttons.size(); ++i) {
        DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (i == defaultIndex ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        box.controls.push_back(DialogControlTemplate{"BUTTON", ButtonText(buttons[i]), WORD(buttons[i]), style, 0, x,
                                                     y, kButtonWidth, kButtonHeight});
        x = short(x + kButtonWidth + kButtonGap);
    }
    return box;
}

// Each button ends the box with its id; Esc (IDCANCEL) only where the box
// has a Cancel button or just OK, as the system's does.
INT_PTR CALLBACK BoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) return TRUE;
    if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return FALSE;
    int id = LOWORD(wParam);
    // A cancel without a Cancel button becomes IDOK in a box that has OK; in a Yes/No or
    // Abort/Retry/Ignore box it is swallowed and the box stays open.
    if (id == IDCANCEL && !GetDlgItem(dialog, IDCANCEL)) {
        if (!GetDlgItem(dialog, IDOK)) return TRUE;
        id = IDOK;
    }
    EndDialog(dialog, id);
    return TRUE;
}

}  // namespace

int MessageBoxOnScreen(HWND owner, const std::string& text, const std::string& caption,
                       const std::vector<int>& buttons, size_t defaultIndex) {
    INT_PTR pressed =
        RunModalDialog(HINSTANCE(), BoxTemplate(text, caption, buttons, defaultIndex), 0, owner, &BoxProc, 0);
    // A result that is not one of the buttons means the dialog ended some other way, and the
    // default button answers for it.
    bool offered = std::find(buttons.begin(), buttons.end(), int(pressed)) != buttons.end();
    return offered ? int(pressed) : buttons[defaultIndex];
}

}  // namespace vxp::user
