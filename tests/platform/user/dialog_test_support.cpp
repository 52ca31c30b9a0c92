/*
 * Supplies the fixture dialog, the procedure behind it and the checks around each test. SetUp
 * registers the template, RunFixture opens it modally, and FixtureProc fills the controls, records
 * what arrives in the one shared log and calls the optional hooks kept there. SetUp also counts
 * live dialogs, device contexts and GDI objects, and TearDown compares those counts after cleaning
 * up.
 */
#include "dialog_test_support.h"

#include <filesystem>

#include "platform/kernel/handle_table.h"
#include "platform/kernel/resources.h"

namespace vxp::testing {
namespace {

DialogControlTemplate Control(const char* cls, const char* text, WORD id, DWORD style, short x, short y, short cx,
                              short cy) {
    return DialogControlTemplate{cls, text, id, static_cast<DWORD>(WS_CHILD | WS_VISIBLE | style), 0, x, y, cx, cy};
}

}  // namespace

// Finds the running program through its /proc link, so the file lands beside it whatever the
// working directory is. If the link cannot be read, the path is relative to the current directory.
std::string BuildDirPath(const std::string& name) {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::path(".") : program.parent_path()) / name;
}

DialogTemplate FixtureTemplate() {
    DialogTemplate t;
    // DS_SETFONT is what makes the face and point size below count.
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    t.x = 10;
    t.y = 10;
    t.cx = 220;
    t.cy = 160;
    t.caption = "Fixture";
    t.face = "Arial";
    t.pointSize = 8;
    // The order matters: Tab follows it, and the label must stand directly before the edit for its
    // mnemonic to lead there. WS_GROUP on the first radio button and on the list box encloses the
    // arrow-key group.
    t.controls = {
        Control("STATIC", "&Name:", kLabel, SS_LEFT, 7, 7, 30, 8),
        Control("EDIT", "", kEdit, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 40, 5, 80, 12),
        Control("BUTTON", "&Check", kCheck, BS_AUTOCHECKBOX | WS_TABSTOP, 130, 5, 60, 10),
        Control("BUTTON", "Radio &A", kRadioA, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 7, 24, 50, 10),
        Control("BUTTON", "Radio B", kRadioB, BS_AUTORADIOBUTTON, 60, 24, 50, 10),
        Control("BUTTON", "Radio C", kRadioC, BS_AUTORADIOBUTTON, 113, 24, 50, 10),
        Control("LISTBOX", "", kList, LBS_EXTENDEDSEL | LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP,
                7, 40, 80, 40),
        Control("COMBOBOX", "", kCombo, CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP, 95, 40, 80, 60),
        Control("SCROLLBAR", "", kScroll, SBS_HORZ | WS_TABSTOP, 7, 88, 120, 10),
        Control("BUTTON", "Group", kGroup, BS_GROUPBOX, 135, 60, 80, 40),
        Control("COMBOBOX", "", kSwatchCombo, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | WS_TABSTOP, 140, 72, 70, 60),
        Control("BUTTON", "", kSwatchButton, BS_OWNERDRAW | WS_TABSTOP, 7, 105, 30, 14),
        Control("BUTTON", "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 110, 140, 50, 14),
        Control("BUTTON", "Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 165, 140, 50, 14),
    };
    return t;
}

// One log for the whole program, made on first use. It outlives each test, so it has to be reset
// between them.
FixtureLog& Log() {
    static FixtureLog log;
    return log;
}

INT_PTR CALLBACK FixtureProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    FixtureLog& log = Log();
    log.messages.push_back(message);
    switch (message) {
        case WM_INITDIALOG:
            // Added out of order on purpose of the CBS_SORT style, which puts them in order.
            for (const char* fruit : {"pear", "Apple", "banana"}) SendDlgItemMessage(dialog, kCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(fruit));
            for (const char* item : {"zero", "one", "two", "three", "four", "five", "six", "seven"})
                SendDlgItemMessage(dialog, kList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
            for (LPARAM colour : {LPARAM(0x0000FF), LPARAM(0x00FF00)})
                SendDlgItemMessage(dialog, kSwatchCombo, CB_ADDSTRING, 0, colour);
            SendDlgItemMessage(dialog, kSwatchCombo, CB_SETCURSEL, 0, 0);
            SetScrollRange(GetDlgItem(dialog, kScroll), SB_CTL, 0, 100, FALSE);
            // Runs last, so the hook sees filled controls. Its return value becomes the answer to
            // WM_INITDIALOG, where TRUE asks for the default focus.
            return log.onInit ? log.onInit(dialog) : TRUE;
        case WM_COMMAND: {
            int id = LOWORD(wParam);
            int code = HIWORD(wParam);
            log.commands.push_back(Notification{id, code});
            if (log.onCommand) log.onCommand(dialog, id, code);
            // The hook may have destroyed the dialog, so the window is checked again before it is
            // ended.
            if (IsWindow(dialog) && (id == IDOK || id == IDCANCEL) && code == BN_CLICKED) EndDialog(dialog, id);
            return TRUE;
        }
        case WM_MEASUREITEM: {
            auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
            measure->itemHeight = log.swatchHeight;
            return TRUE;
        }
        case WM_DRAWITEM: {
            auto* draw = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
            // Stores a copy, since the structure belongs to the sender. The copied device context
            // is of use only while the message is being handled.
            log.drawn.push_back(*draw);
            // Buttons carry no item data, so they get a fixed blue; combo and list items hold
            // their colour as data.
            COLORREF colour = draw->CtlType == ODT_BUTTON ? RGB(0, 0, 255) : static_cast<COLORREF>(draw->itemData);
            HBRUSH brush = CreateSolidBrush(colour);
            FillRect(draw->hDC, &draw->rcItem, brush);
            DeleteObject(brush);
            return TRUE;
        }
        case WM_HSCROLL:
            // The bar's handle comes in lParam. The offset keeps scroll codes apart from
            // notification codes: SB_LINERIGHT, 1, is stored as 0x1001.
            log.commands.push_back(Notification{GetDlgCtrlID(HWND(static_cast<uint32_t>(lParam))), LOWORD(wParam) + 0x1000});
            return TRUE;
        default: return FALSE;
    }
}

void DialogTest::SetUp() {
    UserTest::SetUp();
    ResetDialogs();
    Log() = FixtureLog{};
    module_ = GetModuleHandle(nullptr);
    RegisterDialogTemplate(module_, kFixtureTemplate, FixtureTemplate());
    dialogsBefore_ = LiveDialogs();
    // The system colour brushes and stock objects are made on first use and
    // kept: made here, they do not count as what a test leaves behind.
    for (int color = 0; color < COLOR_COUNT; ++color) GetSysColorBrush(color);
    for (int stock = 0; stock <= DEFAULT_GUI_FONT; ++stock) GetStockObject(stock);
    // Counted after the loops above, so that the objects they create belong to the baseline.
    dcsBefore_ = LiveHandleCount(HandleKind::Dc);
    gdiObjectsBefore_ = LiveHandleCount(HandleKind::GdiObject);
}

void DialogTest::TearDown() {
    UserTest::TearDown();
    ResetDialogs();
    // Also drops the stored hooks, which may refer to locals of the test that has just ended.
    Log() = FixtureLog{};
    EXPECT_EQ(LiveDialogs(), dialogsBefore_);
    EXPECT_EQ(LiveHandleCount(HandleKind::Dc), dcsBefore_);
    EXPECT_EQ(LiveHandleCount(HandleKind::GdiObject), gdiObjectsBefore_);  // the dialog fonts went with their dialogs
}

// Blocks until the dialog ends and returns its result, or -1 if it could not be created.
INT_PTR DialogTest::RunFixture(HWND owner) {
    return DialogBoxParam(module_, MAKEINTRESOURCE(kFixtureTemplate), owner, &FixtureProc, 0);
}

}  // namespace vxp::testing
