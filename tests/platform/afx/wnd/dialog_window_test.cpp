/*
 * Drives a settings dialog built from a template registered in code, both modally and modelessly.
 * A script passed to ScriptDialog runs while DoModal is active and acts as the user;
 * DoDataExchange carries values between members and controls, and the test then reads the members.
 * If the script does not close the dialog, or there is none, the run ends as cancelled. The
 * fixture registers the template afresh and checks that no windows or dialogs are left behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/afx/winapp.h"
#include "platform/afx/wnd/controls.h"
#include "platform/afx/wnd/data_exchange.h"
#include "platform/afx/wnd/dialog_window.h"
#include "platform/testing/dialog_testing.h"
#include "platform/user/dialog_template.h"

namespace {

using namespace vxp::testing;

// The two mode ids name neighbouring radio buttons; the exchange is given only the first and finds
// the other through the group.
enum : WORD {
    kTemplate = 400,
    kCount = 401,
    kFactor = 402,
    kShow = 403,
    kFirstMode = 404,
    kSecondMode = 405,
    kName = 406,
    kSwatch = 407,
};

// Position and size are in dialog units; only the vertical position varies, so controls stack in
// one column.
vxp::DialogControlTemplate Control(const char* cls, const char* text, WORD id, DWORD style, short y) {
    return vxp::DialogControlTemplate{cls, text, id, static_cast<DWORD>(WS_CHILD | WS_VISIBLE | style), 0, 7, y, 90, 12};
}

// The order of the controls is also the tab order, which the modeless test relies on: kCount
// first, then kFactor. WS_GROUP on the first radio button and on the combo box after the second
// marks where the radio group starts and ends.
void RegisterTemplate() {
    vxp::DialogTemplate t;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    t.cx = 200;
    t.cy = 150;
    t.caption = "Settings";
    t.face = "Arial";
    t.pointSize = 8;
    t.controls = {
        Control("EDIT", "", kCount, WS_TABSTOP | WS_BORDER, 5),
        Control("EDIT", "", kFactor, WS_TABSTOP | WS_BORDER, 20),
        Control("BUTTON", "Show", kShow, BS_AUTOCHECKBOX | WS_TABSTOP, 35),
        Control("BUTTON", "First", kFirstMode, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 50),
        Control("BUTTON", "Second", kSecondMode, BS_AUTORADIOBUTTON, 65),
        Control("COMBOBOX", "", kName, CBS_DROPDOWNLIST | CBS_SORT | WS_TABSTOP | WS_GROUP, 80),
        Control("COMBOBOX", "", kSwatch, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | WS_TABSTOP, 100),
        Control("BUTTON", "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 125),
        Control("BUTTON", "Cancel", IDCANCEL, WS_TABSTOP, 125),
    };
    // Cancel shares its row with OK, which covers 7 to 97, so it is moved to 100.
    t.controls.back().x = 100;
    for (vxp::DialogControlTemplate& control : t.controls)
        if (control.className == "COMBOBOX") control.cy = 60;  // the dropped list's room
    vxp::RegisterDialogTemplate(AfxGetResourceHandle(), kTemplate, t);
}

// An owner-drawn combo box that asks for rows 24 high and records the items it is told to draw, in
// order.
class Swatches : public CComboBox {
public:
    void MeasureItem(LPMEASUREITEMSTRUCT item) override { item->itemHeight = 24; }
    void DrawItem(LPDRAWITEMSTRUCT item) override { drawn.push_back(item->itemID); }
    std::vector<UINT> drawn;
};

// The initial member values double as test data: they are what the controls must show when the
// dialog opens. The calls list records which overrides ran.
class SettingsDialog : public CDialog {
public:
    SettingsDialog() : CDialog(kTemplate) {}
    int count = 42;
    float factor = 1.0f / 3.0f;
    double exact = 0;
    int show = 1;
    int mode = 1;
    CString name = "banana";
    Swatches swatches;
    std::vector<std::string> calls;

    BOOL OnInitDialog() override {
        calls.push_back("init");
        // The list has to be filled before the base class runs, because its OnInitDialog performs
        // the exchange that selects "banana". CBS_SORT orders the entries apple, banana, pear.
        for (const char* fruit : {"pear", "apple", "banana"}) SendDlgItemMessage(kName, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(fruit));
        BOOL result = CDialog::OnInitDialog();
        // This has to follow the base call, since swatches is attached to its control during the
        // exchange. The combo box is owner-drawn without CBS_HASSTRINGS, so it keeps 0xFF as a
        // plain item value and never reads it as a text pointer.
        swatches.AddString(reinterpret_cast<LPCTSTR>(uintptr_t(0xFF)));
        swatches.SetCurSel(0);
        return result;
    }
    void OnCancel() override {
        calls.push_back("cancel");
        CDialog::OnCancel();
    }
    // One list serves both directions: pDX decides whether members go to the controls or come
    // back. A field that fails on the way back ends the exchange there, so later members keep
    // their values.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, kCount, count);
        DDX_Text(pDX, kFactor, factor);
        DDX_Check(pDX, kShow, show);
        DDX_Radio(pDX, kFirstMode, mode);
        DDX_CBString(pDX, kName, name);
        DDX_Control(pDX, kSwatch, swatches);
    }
};

class DialogWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        ResetDialogs();
        RegisterTemplate();
        // Counted after the reset, so that TearDown compares against a clean baseline.
        windowsBefore_ = LiveWindows();
    }
    void TearDown() override {
        Reset();
        ResetDialogs();
        EXPECT_EQ(LiveWindows(), windowsBefore_);
        EXPECT_EQ(LiveDialogs(), 0u);
    }
    CWinApp app_{"Chart Studio"};
    size_t windowsBefore_ = 0;
};

TEST_F(DialogWindowTest, ModalRunLoadsAndSavesTheMembers) {
    SettingsDialog dialog;
    std::string shownFactor;
    ScriptDialog([&](HWND hwnd) {
        EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), &dialog);
        EXPECT_EQ(ControlText(GetDlgItem(hwnd, kCount)), "42");
        shownFactor = ControlText(GetDlgItem(hwnd, kFactor));
        EXPECT_EQ(ControlText(GetDlgItem(hwnd, kName)), "banana");
        // The radio value counts from zero within the group, so mode 1 is the second button.
        EXPECT_EQ(ControlCheck(GetDlgItem(hwnd, kSecondMode)), static_cast<UINT>(BST_CHECKED));
        // Blanks around the number are accepted: this text is stored as -7.
        SetWindowText(GetDlgItem(hwnd, kCount), " -7 ");
        SetWindowText(GetDlgItem(hwnd, kFactor), "2.5e3");
        // The box starts checked because show is 1, so one click clears it.
        ClickDialogItem(hwnd, kShow);
        ClickDialogItem(hwnd, kFirstMode);
        PickItem(GetDlgItem(hwnd, kName), "pear");
        ClickDialogItem(hwnd, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // A float is shown with six significant digits, so one third becomes 0.333333.
    EXPECT_EQ(shownFactor, "0.333333");
    EXPECT_EQ(dialog.count, -7);
    EXPECT_EQ(dialog.factor, 2500.0f);
    EXPECT_EQ(dialog.show, 0);
    EXPECT_EQ(dialog.mode, 0);
    EXPECT_EQ(dialog.name, "pear");
    EXPECT_FALSE(dialog.GetSafeHwnd());
    // Closing with OK must not pass through OnCancel.
    EXPECT_EQ(dialog.calls, std::vector<std::string>{"init"});
}

TEST_F(DialogWindowTest, AFieldThatIsNotANumberIsReportedFocusedAndKeepsTheDialogOpen) {
    struct Case {
        int control;
        const char* text;
        const char* prompt;
    };
    // The second number exceeds the int maximum of 2147483647 and the last is beyond the range of
    // a double; an empty field is refused as well.
    const Case cases[] = {{kCount, "12abc", "Please enter an integer."},
                          {kCount, "99999999999", "Please enter an integer."},
                          {kFactor, "", "Please enter a number."},
                          {kFactor, "1e999", "Please enter a number."}};
    for (const Case& c : cases) {
        SettingsDialog dialog;
        bool stillOpen = false;
        HWND focused;
        ScriptDialog([&](HWND hwnd) {
            SetWindowText(GetDlgItem(hwnd, c.control), c.text);
            // The answer must be queued before the click, because the message box opens and closes
            // inside it.
            AnswerNextMessageBox(IDOK);
            ClickDialogItem(hwnd, IDOK);
            stillOpen = IsWindowVisible(hwnd) != FALSE;
            focused = GetFocus();
            EXPECT_EQ(focused, GetDlgItem(hwnd, c.control)) << c.text;
        });
        // The script leaves the dialog open, so the run is ended by cancelling, which also puts
        // "cancel" last in calls.
        EXPECT_EQ(dialog.DoModal(), IDCANCEL) << c.text;
        EXPECT_TRUE(stillOpen) << c.text;
        ASSERT_FALSE(MessageBoxesShown().empty());
        EXPECT_EQ(MessageBoxesShown().back().text, c.prompt);
        EXPECT_EQ(MessageBoxesShown().back().caption, "Chart Studio");
        // Holds in the factor cases too, because the count field still reads 42 when it is stored.
        EXPECT_EQ(dialog.count, 42);
        EXPECT_EQ(dialog.calls.back(), "cancel");
    }
}

TEST_F(DialogWindowTest, WithoutAScriptTheDialogsOwnInitAndCancelRun) {
    SettingsDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.calls, (std::vector<std::string>{"init", "cancel"}));
}

TEST_F(DialogWindowTest, OwnerDrawComboSubclassedAfterCreationMeasuresAndDrawsItself) {
    SettingsDialog dialog;
    ScriptDialog([&](HWND) {
        // The control exists before swatches is attached to it, so a measurement made at creation
        // could not reach MeasureItem. The 24 shows that the object's answer applies all the same.
        EXPECT_EQ(dialog.swatches.GetItemHeight(0), 24);
        dialog.swatches.Invalidate();
        // Invalidate only marks the control for painting; DrawItem is called once messages are
        // run.
        RunUntilIdle();
    });
    dialog.DoModal();
    EXPECT_FALSE(dialog.swatches.drawn.empty());
    EXPECT_EQ(dialog.swatches.drawn.front(), 0u);
}

TEST_F(DialogWindowTest, ModelessDialogObjectOutlivesItsWindow) {
    SettingsDialog dialog;
    ASSERT_TRUE(dialog.Create(kTemplate));
    HWND hwnd = dialog.GetSafeHwnd();
    EXPECT_EQ(CWnd::FromHandle(hwnd), &dialog);
    EXPECT_TRUE(dialog.IsKindOf(RUNTIME_CLASS(CDialog)));
    dialog.ShowWindow(SW_SHOW);
    dialog.SetActiveWindow();
    EXPECT_EQ(GetFocus(), GetDlgItem(hwnd, kCount));
    // No modal loop runs here, so the Tab key is handed over by hand. TRUE means that the dialog
    // consumed it, and the focus moves on one control.
    MSG tab{GetFocus(), WM_KEYDOWN, VK_TAB, 0, 0, {}};
    EXPECT_TRUE(dialog.PreTranslateMessage(&tab));
    EXPECT_EQ(GetFocus(), GetDlgItem(hwnd, kFactor));
    dialog.DestroyWindow();
    // Only the window is gone; the object lives on with an empty handle.
    EXPECT_FALSE(dialog.GetSafeHwnd());
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(DialogWindowTest, FailedCreationGivesMinusOne) {
    SettingsDialog dialog;
    FailNextDialogCreation();
    // Minus one tells a dialog that never opened from one that was cancelled.
    EXPECT_EQ(dialog.DoModal(), -1);
    // No template is registered under 999.
    CDialog missing(999);
    EXPECT_EQ(missing.DoModal(), -1);
    EXPECT_FALSE(missing.Create(999));
}

TEST_F(DialogWindowTest, AfxMessageBoxIsCaptionedWithTheApplicationName) {
    AnswerNextMessageBox(IDNO);
    EXPECT_EQ(AfxMessageBox("Save?", MB_YESNO), IDNO);
    EXPECT_EQ(MessageBoxesShown().back().caption, "Chart Studio");
}

TEST_F(DialogWindowTest, ControlWrappersAnswerWithTheControlsResults) {
    SettingsDialog dialog;
    ASSERT_TRUE(dialog.Create(kTemplate));
    CComboBox names;
    ASSERT_TRUE(names.Attach(::GetDlgItem(dialog.GetSafeHwnd(), kName)));
    CString text;
    names.GetLBText(1, text);
    EXPECT_EQ(text, "banana");
    // An index past the end must clear the text and not leave "banana" from the call before.
    names.GetLBText(9, text);
    EXPECT_EQ(text, "");
    // Starting at -1 searches from the top, and case is ignored, so apple is found at 0.
    EXPECT_EQ(names.FindStringExact(-1, "APPLE"), 0);
    // Lets go of the handle so that the wrapper's destructor does not destroy the dialog's
    // control.
    names.Detach();
    CEdit edit;
    edit.SubclassDlgItem(kCount, &dialog);
    // From 0 to -1 selects the whole text, so "42" is replaced and the result is one character
    // long.
    edit.SetSel(0, -1);
    edit.ReplaceSel("5");
    EXPECT_EQ(dialog.GetDlgItemText(kCount, text), 1);
    EXPECT_EQ(text, "5");
    // Undone while the window still exists, so that edit no longer holds the control when the
    // dialog is destroyed.
    edit.UnsubclassWindow();
    dialog.DestroyWindow();
}

}  // namespace
