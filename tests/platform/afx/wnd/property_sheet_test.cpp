/*
 * Checks property sheets with three recording pages: when pages are created, in which order they
 * are told of switches, OK and closing, which buttons appear, and how the frame is laid out. Pages
 * append their calls to the shared events list, which the fixture clears before each test. Modal
 * sheets are driven by scripts that run inside DoModal, and a script that leaves the sheet open
 * has it cancelled. Pages are made only when first shown, so several expectations depend on which
 * ones were visited.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/afx/winapp.h"
#include "platform/afx/wnd/data_exchange.h"
#include "platform/afx/wnd/property_sheet.h"
#include "platform/testing/dialog_testing.h"
#include "platform/user/dialog_template.h"

namespace {

using namespace vxp::testing;

enum : WORD { kGeneral = 500, kPlot = 501, kFont = 502, kValue = 510, kShow = 511 };

// Shared by the three pages, so the order of calls across pages can be compared as one sequence.
std::vector<std::string> events;

// Builds a page template with a single control. The child, visible and tab stop styles are added
// here, so callers pass only what is particular to the control. Sizes are in dialog units.
void RegisterPage(WORD id, const char* caption, short cx, short cy, vxp::DialogControlTemplate control) {
    vxp::DialogTemplate t;
    t.style = WS_CHILD | WS_CAPTION | DS_SETFONT;
    t.cx = cx;
    t.cy = cy;
    t.caption = caption;
    t.face = "Arial";
    t.pointSize = 8;
    control.style |= WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    t.controls = {control};
    vxp::RegisterDialogTemplate(AfxGetResourceHandle(), id, t);
}

// Notes each call before passing it on, so the log shows the order in which the sheet makes them
// even when the base class then refuses.
class Page : public CPropertyPage {
public:
    Page(UINT id, std::string name) : CPropertyPage(id), name_(std::move(name)) {}
    BOOL OnInitDialog() override {
        events.push_back(name_ + ":init");
        return CPropertyPage::OnInitDialog();
    }
    BOOL OnSetActive() override {
        events.push_back(name_ + ":set");
        return CPropertyPage::OnSetActive();
    }
    BOOL OnKillActive() override {
        events.push_back(name_ + ":kill");
        // Returning FALSE keeps the page active, and it does so before the base class gets to
        // store the fields.
        return keep ? FALSE : CPropertyPage::OnKillActive();
    }
    void OnOK() override { events.push_back(name_ + ":ok"); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Closing is recorded in WindowProc, ahead of the base class's own handling of the
        // message.
        if (message == WM_CLOSE) events.push_back(name_ + ":close");
        return CPropertyPage::WindowProc(message, wParam, lParam);
    }
    void DoDataExchange(CDataExchange* pDX) override {
        // Only the General template has this field; the other pages have nothing to exchange and
        // must skip it.
        if (GetDlgItem(kValue) != nullptr) DDX_Text(pDX, kValue, value);
    }
    bool keep = false;
    int value = 5;

private:
    std::string name_;
};

// A sheet that asks for the standard buttons while its window is made, as
// the library's modeless sheet does.
class ButtonedSheet : public CPropertySheet {
public:
    using CPropertySheet::CPropertySheet;
    bool markModal = false;
    int OnCreate(LPCREATESTRUCT cs) {
        // The base class looks at m_bModeless when it decides on the standard buttons, so the flag
        // has to change before OnCreate is passed on.
        if (markModal) m_bModeless = FALSE;
        int result = CPropertySheet::OnCreate(cs);
        m_bModeless = TRUE;
        return result;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(ButtonedSheet, CPropertySheet)
    ON_WM_CREATE()
END_MESSAGE_MAP()

class PropertySheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        ResetDialogs();
        events.clear();
        windowsBefore_ = LiveWindows();
    }
    void TearDown() override {
        Reset();
        ResetDialogs();
        EXPECT_EQ(LiveWindows(), windowsBefore_);
        EXPECT_EQ(LiveDialogs(), 0u);
    }
    void AddPages(CPropertySheet& sheet) {
        // The order fixes the indices used in the tests: General is 0, Plot 1 and Font 2.
        for (Page* page : {&general_, &plot_, &font_}) sheet.AddPage(page);
    }
    void ClickTab(HWND sheet, int index) {
        HWND tab = GetDlgItem(sheet, 0x3020);
        RECT rect{};
        // The label's rectangle is in the tab control's client coordinates, so its middle can be
        // clicked directly.
        SendMessage(tab, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect));
        Click(tab, POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
        // Lets the page switch finish, so callers can check its outcome at once.
        RunUntilIdle();
    }
    // A page takes its caption from its template when it is made, so the
    // templates are registered before the pages are constructed.
    struct PageTemplates {
        PageTemplates() {
            RegisterPage(kGeneral, "General", 200, 100,
                         vxp::DialogControlTemplate{"EDIT", "", kValue, WS_BORDER, 0, 10, 10, 60, 12});
            RegisterPage(kPlot, "Plot", 150, 80,
                         vxp::DialogControlTemplate{"BUTTON", "Show", kShow, BS_AUTOCHECKBOX, 0, 10, 10, 60, 12});
            RegisterPage(kFont, "Font", 250, 120,
                         vxp::DialogControlTemplate{"STATIC", "Face", 0xFFFF, SS_LEFT, 0, 10, 10, 60, 12});
        }
    };
    CWinApp app_{"Chart Studio"};
    // Members are initialised in the order they are declared, so this one must stay above the
    // pages: its constructor registers the templates they read.
    PageTemplates templates_;
    Page general_{kGeneral, "general"};
    Page plot_{kPlot, "plot"};
    Page font_{kFont, "font"};
    size_t windowsBefore_ = 0;
};

TEST_F(PropertySheetTest, PagesAreMadeOnFirstActivationAndSwitchKillThenSet) {
    // The 1 opens the sheet on Plot, which leaves General unmade until its tab is clicked.
    CPropertySheet sheet("Customize", nullptr, 1);
    AddPages(sheet);
    // Starts as true so that a script that never ran also fails the check below.
    bool generalMadeEarly = true;
    ScriptDialog([&](HWND hwnd) {
        EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), &sheet);
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        EXPECT_EQ(sheet.GetActivePage(), &plot_);
        generalMadeEarly = general_.GetSafeHwnd() != HWND();
        ClickTab(hwnd, 0);
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        EXPECT_TRUE(IsWindowVisible(general_.GetSafeHwnd()));
        EXPECT_FALSE(IsWindowVisible(plot_.GetSafeHwnd()));
        ClickTab(hwnd, 1);
        // Return presses the default button, which is OK.
        PressKeys({VK_RETURN});
    }, DialogMatch{std::nullopt, "Customize"});
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_FALSE(generalMadeEarly);
    // Font was never visited, so it has no window and no entry in the log.
    EXPECT_FALSE(font_.GetSafeHwnd());
    // Plot is initialised once although it is shown twice. OK first asks the active page, Plot, to
    // give way, then tells the created pages in sheet order, and closing follows in the same
    // order.
    EXPECT_EQ(events, (std::vector<std::string>{"plot:init", "plot:set", "plot:kill", "general:init", "general:set",
                                                "general:kill", "plot:set", "plot:kill", "general:ok", "plot:ok",
                                                "general:close", "plot:close"}));
}

TEST_F(PropertySheetTest, AKillActiveThatRefusesKeepsThePage) {
    CPropertySheet sheet("Customize");
    AddPages(sheet);
    ScriptDialog([&](HWND hwnd) {
        general_.keep = true;
        ClickTab(hwnd, 2);
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        // The tab control has to show the first tab again, not just the sheet's own index.
        EXPECT_EQ(SendMessage(GetDlgItem(hwnd, 0x3020), TCM_GETCURSEL, 0, 0), 0);
        // Switching from code asks the active page just as a click does.
        EXPECT_FALSE(sheet.SetActivePage(2));
        general_.keep = false;
        // With keep off, the refusal now comes from the exchange: "abc" is not an integer, so the
        // base class's OnKillActive fails after showing its message.
        SetWindowText(general_.GetDlgItem(kValue)->GetSafeHwnd(), "abc");
        AnswerNextMessageBox(IDOK);
        EXPECT_FALSE(sheet.SetActivePage(&font_));  // the exchange fails
        EXPECT_EQ(MessageBoxesShown().back().text, "Please enter an integer.");
        SetWindowText(general_.GetDlgItem(kValue)->GetSafeHwnd(), "17");
        EXPECT_TRUE(sheet.SetActivePage(&font_));
        sheet.PressButton(PSBTN_CANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    // Leaving the page already stored 17, so cancelling the sheet afterwards does not bring back
    // the initial 5.
    EXPECT_EQ(general_.value, 17);
}

TEST_F(PropertySheetTest, StandardButtonsModalAndModelessWithAndWithoutTheMark) {
    struct Case {
        const char* name;
        bool modal;
        bool mark;
        bool buttons;
    };
    // The last case is a modeless sheet that gets the buttons only because the flag is cleared
    // while its window is made.
    for (const Case& c : {Case{"modal", true, false, true}, Case{"modeless", false, false, false},
                          Case{"modeless marked modal", false, true, true}}) {
        ButtonedSheet sheet("Customize");
        sheet.markModal = c.mark;
        AddPages(sheet);
        // Serves as the script of the modal sheet and is called directly with the handle of the
        // modeless one.
        auto check = [&](HWND hwnd) {
            for (int id : {IDOK, IDCANCEL, ID_APPLY_NOW, ID_HELP})
                EXPECT_EQ(GetDlgItem(hwnd, id) != HWND(), c.buttons) << c.name << " " << id;
            if (!c.buttons) return;
            HWND apply = GetDlgItem(hwnd, ID_APPLY_NOW);
            // Apply is disabled until a page reports a change, and follows SetModified in both
            // directions.
            EXPECT_FALSE(IsWindowEnabled(apply));
            general_.SetModified(TRUE);
            EXPECT_TRUE(IsWindowEnabled(apply)) << c.name;
            general_.SetModified(FALSE);
            EXPECT_FALSE(IsWindowEnabled(apply));
        };
        if (c.modal) {
            ScriptDialog(check);
            EXPECT_EQ(sheet.DoModal(), IDCANCEL);
        } else {
            HWND owner = CreateWindowEx(0, "#32770", "owner", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, HWND(), HMENU(),
                                        HINSTANCE(), nullptr);
            ASSERT_TRUE(sheet.Create(CWnd::FromHandle(owner), 0x90C90080, WS_EX_DLGMODALFRAME)) << c.name;
            EXPECT_TRUE(IsWindowVisible(sheet.GetSafeHwnd()));
            EXPECT_EQ(GetWindow(sheet.GetSafeHwnd(), GW_OWNER), owner);
            check(sheet.GetSafeHwnd());
            // The sheet is destroyed before the window that owns it, so that its own DestroyWindow
            // call still has a window to end.
            sheet.DestroyWindow();
            EXPECT_FALSE(sheet.GetSafeHwnd());
            DestroyWindow(owner);
        }
        // General is the only page that was shown, so its closing is the last entry.
        EXPECT_EQ(events.back(), "general:close") << c.name;
        // SetUp runs once for the whole test, so the log is emptied between cases here.
        events.clear();
    }
}

TEST_F(PropertySheetTest, AModalSheetEndsWithAnyResult) {
    // A result need not be the id of a standard button; DoModal must hand back whatever EndDialog
    // was given.
    for (int result : {1109, 1015, 1016}) {
        CPropertySheet sheet(" ");
        AddPages(sheet);
        ScriptDialog([&](HWND) { sheet.EndDialog(result); });
        EXPECT_EQ(sheet.DoModal(), result);
    }
}

TEST_F(PropertySheetTest, TheFrameHoldsTheLargestPageTheTabsAndTheButtons) {
    // Opens on Font, the largest page at 250 by 120 units, so that its window exists and can be
    // measured.
    CPropertySheet sheet("Customize", nullptr, 2);
    AddPages(sheet);
    ScriptDialog([&](HWND hwnd) {
        RECT page;
        GetWindowRect(font_.GetSafeHwnd(), &page);
        RECT ok;
        GetWindowRect(GetDlgItem(hwnd, IDOK), &ok);
        RECT client;
        GetClientRect(hwnd, &client);
        POINT corner{client.right, client.bottom};
        // GetWindowRect answers in screen coordinates, so the client corner is converted before
        // the two are compared.
        ClientToScreen(hwnd, &corner);
        EXPECT_LT(page.right, corner.x);
        EXPECT_LT(page.bottom, ok.top);  // the button row under the pages
        EXPECT_LT(ok.bottom, corner.y);
        RECT units{0, 0, 250, 120};
        // Turns dialog units into pixels using the page's own font, which gives the size the page
        // window must have.
        MapDialogRect(font_.GetSafeHwnd(), &units);
        EXPECT_EQ(page.right - page.left, units.right);
        EXPECT_EQ(page.bottom - page.top, units.bottom);
        char text[32] = {};
        TCITEM item{TCIF_TEXT, 0, 0, text, sizeof(text), 0, 0};
        // The label at index 1 must be the caption from the Plot template, although that page has
        // not been made.
        SendMessage(GetDlgItem(hwnd, 0x3020), TCM_GETITEM, 1, reinterpret_cast<LPARAM>(&item));
        EXPECT_STREQ(text, "Plot");
        Pixels pixels = ReadPixels(hwnd, true);
        std::error_code error;
        // The picture is written beside the test executable, wherever the tests are started from.
        auto folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
        EXPECT_TRUE(SavePng(pixels, (folder / "property_sheet.png").string()));
    });
    sheet.DoModal();
}

}  // namespace
