#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "frame/window_host.h"
#include "platform/testing/dialog_testing.h"
#include "resources/dialog_templates.h"
#include "ui/customize_pages.h"
#include "ui/prop_page.h"
#include "ui/prop_sheet.h"
#include "vxgraphs.h"

namespace {

using vx::FindChart;
using vx::testing::WindowHost;
using vxp::testing::RunUntilIdle;
using vxp::testing::ScriptDialog;

constexpr WORD kPageContext = 77;
constexpr int kGeneralPage = 2930, kSubsetsPage = 2932;
constexpr UINT kCustomization = VXWN_CUSTOMIZATION;

// What the test pages saw.
struct PageLog {
    int loads = 0;
    int applies = 0;
};

// A page that follows the protocol and edits the font size: it writes the
// value in use and the target of the triple.
class FontSizePage : public CChartPage {
public:
    FontSizePage(int value, PageLog& log) : CChartPage(vx::kExportDialogTemplate, kPageContext), m_value(value), m_log(log) {}

protected:
    void LoadControls() override { ++m_log.loads; }
    void ApplyControls() override {
        ++m_log.applies;
        m_pChart->m_nFontSize = m_value;
        (UserSetTarget() ? m_pChart->m_nFontSizeCustom : m_pChart->m_nFontSizeOrig) = m_value;
    }

private:
    int m_value;
    PageLog& m_log;
};

CPropSheet* SheetOf(HWND sheet) { return dynamic_cast<CPropSheet*>(CWnd::FromHandlePermanent(sheet)); }

RECT ChildRect(HWND sheet, int id) {
    RECT rect{};
    GetWindowRect(GetDlgItem(sheet, id), &rect);
    return rect;
}

std::string Caption(HWND window) {
    char text[200] = {};
    GetWindowText(window, text, sizeof text);
    return text;
}

void PressButton(HWND sheet, int id) {
    SendMessage(sheet, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(GetDlgItem(sheet, id).value));
}

class PropSheetTest : public WindowHost {
protected:
    // The General page edits the font size to 11, the Subsets page to 13.
    void SetUp() override {
        WindowHost::SetUp();
        saved_ = vx::CustomizePageFactory();
        vx::CustomizePageFactory() = [this](const RBaseEnt&, int pageId) -> std::unique_ptr<CChartPage> {
            if (pageId == kGeneralPage) return std::make_unique<FontSizePage>(11, general);
            if (pageId == kSubsetsPage) return std::make_unique<FontSizePage>(13, subsets);
            return nullptr;
        };
    }

    void TearDown() override {
        vx::CustomizePageFactory() = saved_;
        vxp::testing::ResetDialogs();
        WindowHost::TearDown();
    }

    RBaseEnt& Chart(BOOL modal) {
        RBaseEnt& chart = MakeChart();
        chart.m_bModalDialogs = modal;
        chart.m_bNoCustomSet = FALSE;  // the chart keeps a user set
        chart.m_nFontSizeOrig = chart.m_nFontSizeCustom = chart.m_nFontSize = 2;
        return chart;
    }

    // Runs the modal sheet with `act` inside it.
    int RunModal(RBaseEnt& chart, std::function<void(HWND)> act) {
        ScriptDialog([act](HWND sheet) { act(sheet); });
        return chart.LaunchCustomize();
    }

    HWND OpenModeless(RBaseEnt& chart) {
        EXPECT_EQ(chart.LaunchCustomize(), 0);
        RunUntilIdle();
        received.clear();
        return chart.m_pCustomizeSheet ? chart.m_pCustomizeSheet->GetSafeHwnd() : HWND();
    }

    PageLog general, subsets;

private:
    vx::CustomizePageMaker saved_;
};

// The pages of the rule, each loaded when it becomes active; leaving one
// applies it, so Cancel keeps what a page switch applied.
TEST_F(PropSheetTest, CancelKeepsWhatAPageSwitchApplied) {
    RBaseEnt& chart = Chart(TRUE);
    int pages = 0;
    const int result = RunModal(chart, [&](HWND sheet) {
        CPropSheet* object = SheetOf(sheet);
        pages = object->GetPageCount();
        object->SetActivePage(1);
        PressButton(sheet, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(general.loads, 1);
    EXPECT_EQ(general.applies, 1);
    EXPECT_EQ(subsets.loads, 1);
    EXPECT_EQ(subsets.applies, 0) << "Cancel applies nothing";
    EXPECT_EQ(chart.m_nFontSizeCustom, 11);
    EXPECT_EQ(chart.m_nFontSize, 11);
    EXPECT_TRUE(chart.m_bUseCustomSet);
    EXPECT_TRUE(chart.m_bHasCustomSet);
    EXPECT_TRUE(chart.m_bCustomized);
    EXPECT_TRUE(CodesAmong({kCustomization}).empty());
}

// Without a user set the page writes the host value and the host set stays
// in use.
TEST_F(PropSheetTest, WithoutAUserSetThePageWritesTheHostValue) {
    RBaseEnt& chart = Chart(TRUE);
    chart.m_bNoCustomSet = TRUE;
    RunModal(chart, [](HWND sheet) { PressButton(sheet, ID_APPLY_NOW); });
    EXPECT_EQ(chart.m_nFontSizeOrig, 11);
    EXPECT_EQ(chart.m_nFontSizeCustom, 2);
    EXPECT_FALSE(chart.m_bUseCustomSet);
    EXPECT_FALSE(chart.m_bHasCustomSet);
}

// The buttons of the modal and the modeless sheet: what the active page
// applied, the sets in use and which of them tell the host.
struct ButtonCase {
    const char* name;
    BOOL modal;
    int button;
    int appliesWanted;
    BOOL useCustomSet;
    bool notified;
    bool closes;
};

class SheetButtonTest : public PropSheetTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(SheetButtonTest, TheButtonAppliesClosesAndTellsTheHost) {
    const ButtonCase& c = GetParam();
    RBaseEnt& chart = Chart(c.modal);
    chart.m_bAllowExport = chart.m_bAllowMaximize = FALSE;  // no further window opens
    chart.m_nFontSizeCustom = 5;
    chart.m_bHasCustomSet = TRUE;
    bool openAfter = false;
    if (c.modal) {
        RunModal(chart, [&](HWND sheet) { PressButton(sheet, c.button); });
    } else {
        const HWND sheet = OpenModeless(chart);
        ASSERT_TRUE(IsWindow(sheet));
        PressButton(sheet, c.button);
        RunUntilIdle();
        openAfter = IsWindow(sheet);
    }
    EXPECT_EQ(general.applies, c.appliesWanted);
    EXPECT_EQ(chart.m_bUseCustomSet, c.useCustomSet);
    EXPECT_TRUE(chart.m_bHasCustomSet) << "the user set stays stored";
    EXPECT_EQ(chart.m_nFontSizeCustom, c.appliesWanted ? 11 : 5);
    EXPECT_EQ(!CodesAmong({kCustomization}).empty(), c.notified);
    if (!c.modal) {
        EXPECT_EQ(openAfter, !c.closes);
        EXPECT_EQ(chart.m_nDialogResult, c.button);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, SheetButtonTest,
    ::testing::Values(ButtonCase{"ModalOk", TRUE, IDOK, 1, TRUE, true, true},
                      ButtonCase{"ModalApplyNow", TRUE, ID_APPLY_NOW, 1, TRUE, false, false},
                      ButtonCase{"ModalOriginal", TRUE, IDC_SHEET_ORIGINAL, 0, FALSE, true, true},
                      ButtonCase{"ModalCancel", TRUE, IDCANCEL, 0, FALSE, false, true},
                      ButtonCase{"ModelessOk", FALSE, IDOK, 1, TRUE, true, true},
                      ButtonCase{"ModelessApplyNow", FALSE, ID_APPLY_NOW, 1, TRUE, true, false},
                      ButtonCase{"ModelessOriginal", FALSE, IDC_SHEET_ORIGINAL, 0, FALSE, true, true},
                      ButtonCase{"ModelessCancel", FALSE, IDCANCEL, 0, FALSE, false, true},
                      ButtonCase{"ModelessExport", FALSE, IDC_SHEET_EXPORT, 1, TRUE, true, true}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

// The caption names the chart for the ANSI character set only.
TEST_F(PropSheetTest, TheCaptionNamesTheChartInTheAnsiCharacterSet) {
    const std::string sixty(60, 'T');
    const struct {
        int charSet;
        std::string caption;
    } cases[] = {{0, std::string(48, 'T') + " Customization..."}, {128, " "}};
    for (const auto& c : cases) {
        RBaseEnt& chart = Chart(TRUE);
        chart.m_strMainTitle = sixty.c_str();
        chart.m_nCharSet = c.charSet;
        std::string seen;
        RunModal(chart, [&](HWND sheet) { seen = Caption(sheet); });
        EXPECT_EQ(seen, c.caption) << c.charSet;
        VXdestroy(chartHandle);
    }
}

// Seven buttons in one row from the left margin, of one size and gap; the
// sheet is at least as wide as the row, and the buttons the settings rule
// out are hidden.
TEST_F(PropSheetTest, TheButtonRowHoldsSevenButtons) {
    vx::CustomizePageFactory() = [](const RBaseEnt&, int) { return nullptr; };  // the narrowest sheet
    RBaseEnt& chart = Chart(TRUE);
    chart.m_bNoHelp = TRUE;
    chart.m_bAllowMaximize = FALSE;
    const int ids[] = {IDOK, IDCANCEL, ID_APPLY_NOW, ID_HELP, IDC_SHEET_ORIGINAL, IDC_SHEET_EXPORT, IDC_SHEET_MAXIMIZE};
    std::vector<RECT> rects;
    RECT sheetRect{};
    std::vector<bool> visible;
    std::string originalText;
    RunModal(chart, [&](HWND sheet) {
        GetWindowRect(sheet, &sheetRect);
        for (int id : ids) {
            rects.push_back(ChildRect(sheet, id));
            visible.push_back(IsWindowVisible(GetDlgItem(sheet, id)));
        }
        originalText = Caption(GetDlgItem(sheet, IDC_SHEET_ORIGINAL));
    });
    ASSERT_EQ(rects.size(), 7u);
    const int w = rects[0].right - rects[0].left;
    const int g = rects[1].left - rects[0].right;
    EXPECT_GT(w, 0);
    EXPECT_GT(g, 0);
    for (size_t i = 0; i < rects.size(); ++i) {
        EXPECT_EQ(rects[i].left - sheetRect.left - (rects[0].left - sheetRect.left), int(i) * (w + g)) << i;
        EXPECT_EQ(rects[i].top, rects[0].top) << i;
        EXPECT_EQ(rects[i].right - rects[i].left, w) << i;
    }
    EXPECT_GE(sheetRect.right - sheetRect.left, 7 * w + 6 * g + 28);
    EXPECT_EQ(visible, (std::vector<bool>{true, true, true, false, true, true, false}));
    EXPECT_EQ(originalText, "Original");
}

// Each sheet has its hook and help contexts while it is open, and takes
// them away when it closes or its chart goes.
TEST_F(PropSheetTest, TwoModelessSheetsEachRemoveTheirOwnHook) {
    const size_t hooksBefore = vxp::testing::LiveHooks();
    RBaseEnt& first = Chart(FALSE);
    const HWND firstChart = chartHandle;
    const HWND firstSheet = OpenModeless(first);
    RBaseEnt& second = Chart(FALSE);
    const HWND secondSheet = OpenModeless(second);
    ASSERT_TRUE(IsWindow(firstSheet));
    ASSERT_TRUE(IsWindow(secondSheet));
    EXPECT_EQ(vxp::testing::LiveHooks(), hooksBefore + 2);
    EXPECT_NE(first.m_pCustomizeSheet->KeyboardHook(), second.m_pCustomizeSheet->KeyboardHook());
    const struct {
        int id;
        int context;
    } contexts[] = {{IDOK, 310}, {IDCANCEL, 310}, {IDC_SHEET_ORIGINAL, 310}, {IDC_SHEET_EXPORT, 300},
                    {IDC_SHEET_MAXIMIZE, 350}, {ID_HELP, VXHC_GRAPH}, {0, VXHC_GRAPH}};
    std::vector<HWND> windows;
    for (const auto& c : contexts) {
        const HWND window = c.id ? GetDlgItem(firstSheet, c.id) : firstSheet;
        windows.push_back(window);
        EXPECT_EQ(VXgethelpcontext(window), c.context) << c.id;
    }
    const HWND page = GetWindow(firstSheet, GW_CHILD);
    SendMessage(firstSheet, WM_CLOSE, 0, 0);
    RunUntilIdle();
    EXPECT_FALSE(IsWindow(firstSheet));
    EXPECT_EQ(vxp::testing::LiveHooks(), hooksBefore + 1);
    for (HWND window : windows) EXPECT_EQ(VXgethelpcontext(window), 0);
    EXPECT_EQ(VXgethelpcontext(page), 0);

    VXdestroy(chartHandle);  // the second chart, its sheet open
    RunUntilIdle();
    EXPECT_FALSE(IsWindow(secondSheet));
    EXPECT_EQ(vxp::testing::LiveHooks(), hooksBefore);
    chartHandle = firstChart;
}

// A modeless sheet deactivated with auto-close on closes; activated again
// the page reloads.
TEST_F(PropSheetTest, TheModelessSheetReloadsOnActivationAndAutoCloses) {
    RBaseEnt& chart = Chart(FALSE);
    chart.m_bAutoCloseDialogs = TRUE;
    const HWND sheet = OpenModeless(chart);
    SetActiveWindow(sheet);
    RunUntilIdle();
    const int loads = general.loads;
    SetActiveWindow(recorder);
    RunUntilIdle();
    EXPECT_FALSE(IsWindow(sheet));
    EXPECT_GE(loads, 2) << "the activation reloaded the page";
    EXPECT_EQ(chart.m_nCustomizeStartPage, 0);
}

// A page marks itself changed on a click, a selection change or an edit.
TEST_F(PropSheetTest, ClicksAndEditsMarkThePageChanged) {
    RBaseEnt& chart = Chart(TRUE);
    std::vector<BOOL> changed;
    RunModal(chart, [&](HWND sheet) {
        auto* page = dynamic_cast<CChartPage*>(SheetOf(sheet)->GetActivePage());
        for (UINT code : {UINT(EN_SETFOCUS), UINT(BN_CLICKED), UINT(1), UINT(EN_CHANGE)}) {
            page->m_bChanged = FALSE;
            page->SendMessage(WM_COMMAND, MAKEWPARAM(4000, code), 0);
            changed.push_back(page->m_bChanged);
        }
    });
    EXPECT_EQ(changed, (std::vector<BOOL>{FALSE, TRUE, TRUE, TRUE}));
}

// Help goes to the owner with the context of the focused control, else the
// chart kind's.
TEST_F(PropSheetTest, HelpShowsTheFocusedControlsContext) {
    RBaseEnt& chart = Chart(TRUE);
    const size_t callsBefore = vxp::testing::WinHelpCalls().size();
    RunModal(chart, [&](HWND sheet) {
        SetFocus(GetDlgItem(sheet, IDC_SHEET_EXPORT));
        PressButton(sheet, ID_HELP);
    });
    const auto& calls = vxp::testing::WinHelpCalls();
    ASSERT_EQ(calls.size(), callsBefore + 1);
    EXPECT_EQ(calls.back().command, UINT(HELP_CONTEXT));
    EXPECT_EQ(calls.back().data, 300u);
    EXPECT_EQ(calls.back().file, std::string(chart.m_strHelpFile));
}

// The title font by character set.
TEST(ChartPageTitleFont, TheFaceFollowsTheCharacterSet) {
    const struct {
        int charSet;
        const char* face;
    } cases[] = {{0, nullptr}, {134, "simsun"}, {136, "simsun"}, {128, "MS Sans Serif"}};
    for (const auto& c : cases) {
        const HFONT font = CChartPage::CreateTitleFont(c.charSet);
        if (!c.face) {
            EXPECT_FALSE(font) << c.charSet;
            continue;
        }
        LOGFONT log{};
        ASSERT_TRUE(GetObject(font, sizeof log, &log));
        EXPECT_STREQ(log.lfFaceName, c.face);
        EXPECT_EQ(log.lfCharSet, BYTE(c.charSet));
        EXPECT_EQ(log.lfWeight, 300);
        EXPECT_EQ(log.lfHeight, HIWORD(GetDialogBaseUnits()) * 9 / 12);
        DeleteObject(font);
    }
}

}  // namespace
