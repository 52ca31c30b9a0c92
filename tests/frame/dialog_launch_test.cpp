#include <gtest/gtest.h>

#include <algorithm>

#include "frame/window_host.h"
#include "output/maximize_dlg.h"
#include "platform/testing/dialog_testing.h"
#include "resources/dialog_templates.h"
#include "ui/customize_pages.h"
#include "ui/prop_page.h"
#include "ui/prop_sheet.h"
#include "vxgraphs.h"

namespace {

using vx::FindChart;
using vx::testing::kChartId;
using vx::testing::WindowHost;
using vxp::testing::RunUntilIdle;
using vxp::testing::ScriptDialog;

constexpr int kMaximizeTemplate = vx::kMaximizeDialogTemplate;

bool Has(const std::vector<UINT>& codes, UINT code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

int ShownWithTemplate(int templateId) {
    const auto& shown = vxp::testing::DialogsShown();
    return int(std::count_if(shown.begin(), shown.end(),
                             [&](const vxp::user::DialogShown& d) { return d.templateId == templateId; }));
}

// The sheet object behind a sheet window.
CPropSheet* SheetOf(HWND sheet) { return dynamic_cast<CPropSheet*>(CWnd::FromHandlePermanent(sheet)); }

// A page that edits nothing, standing in for each page of the rule, so
// that the sheet holds every page its chart is offered.
class BlankPage : public CChartPage {
public:
    BlankPage() : CChartPage(vx::kMaximizeDialogTemplate, 0) {}
};

class DialogLaunchTest : public WindowHost {
protected:
    void SetUp() override {
        WindowHost::SetUp();
        saved_ = vx::CustomizePageFactory();
        vx::CustomizePageFactory() = [](const RBaseEnt&, int) { return std::make_unique<BlankPage>(); };
    }

    void TearDown() override {
        vx::CustomizePageFactory() = saved_;
        WindowHost::TearDown();
    }

    RBaseEnt& ModalChart(int objectType = VXOT_GRAPH) {
        RBaseEnt& chart = MakeChart(objectType);
        chart.m_bModalDialogs = TRUE;
        return chart;
    }

    // Plays the person in the next modal sheet: ends it with `result` and
    // notes what the chart looked like meanwhile.
    void AnswerSheet(int result) {
        ScriptDialog([this, result](HWND sheet) {
            sheetSeen = sheet;
            runningSeen = FindChart(chartHandle)->m_bDialogRunning;
            if (CPropSheet* object = SheetOf(sheet)) startPageSeen = object->GetActiveIndex();
            okContextSeen = VXgethelpcontext(GetDlgItem(sheet, IDOK));
            sheetContextSeen = VXgethelpcontext(sheet);
            EndDialog(sheet, result);
        });
    }

    void FocusChart() {
        SetFocus(chartHandle);
        RunUntilIdle();
    }

    HWND sheetSeen{};
    BOOL runningSeen = FALSE;
    int startPageSeen = -1;
    int okContextSeen = -1;
    int sheetContextSeen = -1;

private:
    vx::CustomizePageMaker saved_;
};

// ---- The modal sheet and what the chart does with its result.

struct SheetResultCase {
    const char* name;
    int result;
    BOOL noCustomSet;
    BOOL useCustomSet;   // afterwards
    BOOL hasCustomSet;   // afterwards
    BOOL customized;
    bool notified;
};

class SheetResultTest : public DialogLaunchTest, public ::testing::WithParamInterface<SheetResultCase> {};

TEST_P(SheetResultTest, TheChartActsOnTheResultAndReportsAllButCancel) {
    const SheetResultCase& c = GetParam();
    RBaseEnt& chart = ModalChart();
    chart.m_bNoCustomSet = c.noCustomSet;
    chart.m_bUseCustomSet = TRUE;
    AnswerSheet(c.result);
    EXPECT_EQ(chart.LaunchCustomize(), c.result);
    RunUntilIdle();
    EXPECT_TRUE(runningSeen) << "a modal dialog runs";
    EXPECT_FALSE(chart.m_bDialogRunning);
    // "Export..." runs the export dialog after the sheet, unanswered here.
    EXPECT_EQ(chart.m_nDialogResult, c.result == IDC_SHEET_EXPORT ? IDCANCEL : c.result);
    EXPECT_EQ(chart.m_bUseCustomSet, c.useCustomSet);
    EXPECT_EQ(chart.m_bHasCustomSet, c.hasCustomSet);
    EXPECT_EQ(chart.m_bCustomized, c.customized);
    EXPECT_EQ(Has(Codes(), VXWN_CUSTOMIZATION), c.notified);
    EXPECT_EQ(GetFocus(), chartHandle) << "the focus is back on the chart";
    EXPECT_FALSE(IsWindow(sheetSeen));
}

INSTANTIATE_TEST_SUITE_P(
    Results, SheetResultTest,
    ::testing::Values(SheetResultCase{"OkWithUserSets", IDOK, FALSE, TRUE, TRUE, TRUE, true},
                      SheetResultCase{"OkWithoutUserSets", IDOK, TRUE, FALSE, FALSE, TRUE, true},
                      SheetResultCase{"Cancel", IDCANCEL, FALSE, TRUE, FALSE, FALSE, false},
                      SheetResultCase{"Original", IDC_SHEET_ORIGINAL, FALSE, FALSE, FALSE, TRUE, true},
                      SheetResultCase{"Export", IDC_SHEET_EXPORT, FALSE, TRUE, FALSE, FALSE, true}),
    [](const auto& info) { return std::string(info.param.name); });

// "Maximize..." opens the maximize window (modal here, so it has closed by
// the time the sheet's launch returns) and is reported.
TEST_F(DialogLaunchTest, TheMaximizeResultOpensTheMaximizeWindow) {
    RBaseEnt& chart = ModalChart();
    AnswerSheet(IDC_SHEET_MAXIMIZE);
    EXPECT_EQ(chart.LaunchCustomize(), IDC_SHEET_MAXIMIZE);
    EXPECT_EQ(ShownWithTemplate(kMaximizeTemplate), 1);
    EXPECT_TRUE(Has(Codes(), VXWN_CUSTOMIZATION));
    EXPECT_EQ(chart.m_hMaximizeData, HGLOBAL());
}

// The sheet and its buttons are in the help-context registry only while
// the sheet is open; the chart window by its kind.
TEST_F(DialogLaunchTest, HelpContextsLastWhileTheSheetIsOpen) {
    RBaseEnt& chart = ModalChart(VXOT_PIECHART);
    AnswerSheet(IDCANCEL);
    chart.LaunchCustomize();
    EXPECT_EQ(okContextSeen, 310);
    EXPECT_EQ(sheetContextSeen, VXHC_PIE);
    EXPECT_EQ(VXgethelpcontext(sheetSeen), 0);
    EXPECT_EQ(VXgethelpcontext(chartHandle), VXHC_PIE);
    EXPECT_EQ(VXgethelpcontext(recorder), 0);
}

// ---- The page the sheet opens at.

struct StartPageCase {
    const char* name;
    int objectType;
    int key;
    BOOL noCustomSet;
    BOOL pieGeneralPage;
    int page;
};

// Every page of the rule is in the sheet, a plain one for each id, so the
// index counts the rule whichever pages are built.
class StartPageTest : public DialogLaunchTest, public ::testing::WithParamInterface<StartPageCase> {
protected:
    void SetUp() override {
        DialogLaunchTest::SetUp();
        saved_ = vx::CustomizePageFactory();
        vx::CustomizePageFactory() = [](const RBaseEnt&, int) {
            return std::make_unique<CChartPage>(vx::kExportDialogTemplate, 0);
        };
    }
    void TearDown() override {
        vx::CustomizePageFactory() = saved_;
        DialogLaunchTest::TearDown();
    }

private:
    vx::CustomizePageMaker saved_;
};

// The pie chart's Font page follows its General page, and its Slices page
// only with user sets.
TEST_P(StartPageTest, TheColourAndFontKeysOpenTheSheetAtTheirPage) {
    const StartPageCase& c = GetParam();
    RBaseEnt& chart = ModalChart(c.objectType);
    chart.m_bNoCustomSet = c.noCustomSet;
    chart.m_bPagePieGeneral = c.pieGeneralPage;
    FocusChart();
    AnswerSheet(IDCANCEL);
    Press(c.key);
    EXPECT_EQ(startPageSeen, c.page);
    EXPECT_EQ(chart.m_nCustomizeStartPage, 0) << "the page is asked for once";
}

INSTANTIATE_TEST_SUITE_P(Keys, StartPageTest,
                         ::testing::Values(StartPageCase{"PieFont", VXOT_PIECHART, 'F', TRUE, TRUE, 1},
                                           StartPageCase{"PieFontWithSlices", VXOT_PIECHART, 'F', FALSE, TRUE, 2},
                                           StartPageCase{"PieFontAlone", VXOT_PIECHART, 'F', TRUE, FALSE, 0},
                                           StartPageCase{"PieColor", VXOT_PIECHART, 'C', TRUE, TRUE, 2},
                                           StartPageCase{"SpaceFirstPage", VXOT_PIECHART, VK_SPACE, FALSE, TRUE, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The modeless sheet.

// A second launch only shows the open sheet again, at the page where it
// is; once its window is gone the next launch makes a new one.
TEST_F(DialogLaunchTest, TheModelessSheetIsKeptUntilItsWindowCloses) {
    RBaseEnt& chart = MakeChart();
    chart.m_bDialogsTopmost = TRUE;
    EXPECT_EQ(chart.LaunchColorDialog(), 0);
    ASSERT_NE(chart.m_pCustomizeSheet, nullptr);
    CPropSheet* first = chart.m_pCustomizeSheet;
    const HWND sheet = first->GetSafeHwnd();
    ASSERT_TRUE(IsWindow(sheet));
    EXPECT_EQ(DWORD(GetWindowLong(sheet, GWL_STYLE)) & 0x90C90080u, 0x90C90080u);
    EXPECT_TRUE(GetWindowLong(sheet, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ(GetWindow(sheet, GW_OWNER), recorder) << "owned through the chart's top-level window";
    const int colorPage = first->GetActiveIndex();

    ShowWindow(sheet, SW_HIDE);
    EXPECT_EQ(chart.LaunchFontDialog(), 0);
    EXPECT_EQ(chart.m_pCustomizeSheet, first);
    EXPECT_TRUE(IsWindowVisible(sheet));
    EXPECT_EQ(first->GetActiveIndex(), colorPage);

    SendMessage(sheet, WM_CLOSE, 0, 0);
    RunUntilIdle();
    ASSERT_FALSE(IsWindow(sheet));
    chart.LaunchCustomize();
    ASSERT_NE(chart.m_pCustomizeSheet, nullptr);
    EXPECT_TRUE(IsWindow(chart.m_pCustomizeSheet->GetSafeHwnd()));
    EXPECT_NE(chart.m_pCustomizeSheet->GetSafeHwnd(), sheet);
}

// ---- A host that destroys the chart in a notification.

TEST_F(DialogLaunchTest, TheHostMayDestroyTheChartWhenTold) {
    RBaseEnt& chart = ModalChart();
    chart.m_bNoCustomSet = FALSE;
    onMessage = [&](const vx::testing::HostMessage& m) {
        if (m.code == VXWN_CUSTOMIZATION || m.code == VXWN_REINITIALIZED) VXdestroy(chartHandle);
    };
    AnswerSheet(IDOK);
    FocusChart();
    SendMessage(chartHandle, WM_COMMAND, VXMC_FONTPAGE, 0);
    RunUntilIdle();
    EXPECT_EQ(FindChart(chartHandle), nullptr);
}

// ---- The maximize window.

class MaximizeTest : public DialogLaunchTest {
protected:
    // The copy in the maximize window, as its script sees it.
    struct CopySeen {
        HWND dialog{};
        HWND copy{};
        RECT window{};
        RECT client{};
        RECT copyRect{};
        HWND copyKnows{};
        vxp::testing::Pixels resized;
    };

    // Looks at the copy, then shrinks it to `size` and reads its pixels.
    void WatchCopy(SIZE size) {
        ScriptDialog(
            [this, size](HWND dialog) {
                seen.dialog = dialog;
                seen.copy = GetWindow(dialog, GW_CHILD);
                GetWindowRect(dialog, &seen.window);
                GetClientRect(dialog, &seen.client);
                GetWindowRect(seen.copy, &seen.copyRect);
                if (RBaseEnt* copy = FindChart(seen.copy)) seen.copyKnows = copy->m_hWndMaximizeDlg;
                SetFocus(dialog);
                MoveWindow(seen.copy, 0, 0, size.cx, size.cy, TRUE);
                RunUntilIdle();
                seen.resized = vxp::testing::ReadPixels(seen.copy);
            },
            vxp::testing::DialogMatch{kMaximizeTemplate, std::nullopt});
    }

    CopySeen seen;
};

// The copy is a chart of the chart's kind made from its state: at the
// chart's size it shows the chart's picture.
TEST_F(MaximizeTest, TheModalWindowShowsACopyOfTheChartOverTheScreen) {
    RBaseEnt& chart = ModalChart();
    // The copy takes the small font.
    VXnset(chartHandle, VXP_nFONTSIZE, VXFS_SMALL);
    VXnset(chartHandle, VXP_nCUSTOMFONTSIZE, VXFS_SMALL);
    VXreinitialize(chartHandle);
    VXresetimage(chartHandle, 0, 0);
    InvalidateRect(chartHandle, nullptr, FALSE);
    RunUntilIdle();
    const vxp::testing::Pixels original = vxp::testing::ReadPixels(chartHandle);
    RECT chartRect;
    GetWindowRect(chartHandle, &chartRect);
    WatchCopy(SIZE{chartRect.right - chartRect.left, chartRect.bottom - chartRect.top});

    EXPECT_EQ(chart.LaunchMaximize(), 1);
    ASSERT_TRUE(seen.copy);
    EXPECT_EQ(seen.copyKnows, seen.dialog) << "Esc in the copy closes the window";
    EXPECT_EQ(seen.window.left, 0);
    EXPECT_EQ(seen.window.right - seen.window.left,
              GetSystemMetrics(SM_CXSCREEN) + 2 * GetSystemMetrics(SM_CXBORDER));
    EXPECT_EQ(seen.window.bottom - seen.window.top, GetSystemMetrics(SM_CYSCREEN));
    EXPECT_EQ(seen.copyRect.right - seen.copyRect.left, seen.client.right) << "the copy fills the window";
    EXPECT_EQ(seen.copyRect.bottom - seen.copyRect.top, seen.client.bottom);
    EXPECT_EQ(seen.resized.width, original.width);
    EXPECT_EQ(seen.resized.colors, original.colors);

    EXPECT_FALSE(IsWindow(seen.dialog));
    EXPECT_EQ(FindChart(seen.copy), nullptr) << "the copy goes with its window";
    EXPECT_EQ(chart.m_hMaximizeData, HGLOBAL());
    EXPECT_EQ(GetFocus(), chartHandle);
}

// The copy leaves out the interactive extras of its kind; data hot spots
// stay only for the double-click prompt or a point-finding mouse cursor.
struct CopySwitchCase {
    const char* what;
    int objectType;
    BOOL promptOnDblClk, mouseMovesCursor;
    int cursorMode;
    BOOL fixedFontSize;
    BOOL dataHotSpots;     // wanted in the copy
    BOOL pointHotSpots;    // wanted in the copy
    BOOL graphHotSpot;     // wanted in the copy (the pie has none)
    int fontSize;          // wanted in the copy
};

class MaximizeSwitchTest : public MaximizeTest, public ::testing::WithParamInterface<CopySwitchCase> {};

TEST_P(MaximizeSwitchTest, TheCopyLeavesOutTheExtrasOfItsKind) {
    const CopySwitchCase& c = GetParam();
    ModalChart(c.objectType);
    const struct {
        UINT id;
        int value;
    } settings[] = {{VXP_bDATAHOTSPOTS, TRUE},   {VXP_bPOINTHOTSPOTS, TRUE},          {VXP_bGRAPHHOTSPOT, TRUE},
                    {VXP_bSUBSETHOTSPOTS, TRUE}, {3200, c.promptOnDblClk},             {VXP_bMOUSEMOVESCURSOR, c.mouseMovesCursor},
                    {VXP_nCURSORMODE, c.cursorMode}, {VXP_bFIXEDFONTSIZE, c.fixedFontSize}, {VXP_nFONTSIZE, VXFS_LARGE}};
    for (const auto& setting : settings) VXnset(chartHandle, setting.id, setting.value);
    std::vector<int> copyValues;
    ScriptDialog(
        [&](HWND dialog) {
            const HWND copy = GetWindow(dialog, GW_CHILD);
            for (UINT id : {VXP_bDATAHOTSPOTS, VXP_bPOINTHOTSPOTS, VXP_bGRAPHHOTSPOT, VXP_nFONTSIZE,
                            VXP_bALLOWMAXIMIZE, VXP_bSUBSETHOTSPOTS})
                copyValues.push_back(VXnget(copy, id));
        },
        vxp::testing::DialogMatch{kMaximizeTemplate, std::nullopt});
    FindChart(chartHandle)->LaunchMaximize();
    ASSERT_EQ(copyValues.size(), 6u);
    EXPECT_EQ(copyValues[0], c.dataHotSpots) << "data hot spots";
    EXPECT_EQ(copyValues[1], c.pointHotSpots) << "point hot spots";
    EXPECT_EQ(copyValues[2], c.graphHotSpot) << "graph hot spot";
    EXPECT_EQ(copyValues[3], c.fontSize) << "font size";
    EXPECT_EQ(copyValues[4], 0) << "no maximize in the copy";
    EXPECT_EQ(copyValues[5], 0) << "no subset hot spots";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, MaximizeSwitchTest,
    ::testing::Values(
        CopySwitchCase{"GraphLineCursorLosesDataSpots", VXOT_GRAPH, FALSE, TRUE, 1, FALSE, FALSE, FALSE, FALSE, VXFS_SMALL},
        CopySwitchCase{"GraphCrossCursorKeepsThem", VXOT_GRAPH, FALSE, TRUE, VXCM_POINTCROSS, FALSE, TRUE, FALSE, FALSE, VXFS_SMALL},
        CopySwitchCase{"GraphPromptKeepsThem", VXOT_GRAPH, TRUE, FALSE, 0, TRUE, TRUE, FALSE, FALSE, VXFS_LARGE},
        CopySwitchCase{"ScientificKeepsPointSpots", VXOT_SGRAPH, FALSE, FALSE, 0, FALSE, FALSE, TRUE, FALSE, VXFS_SMALL},
        CopySwitchCase{"PolarCrossCursorLosesDataSpots", VXOT_PGRAPH, FALSE, TRUE, VXCM_POINTCROSS, FALSE, FALSE, TRUE, FALSE, VXFS_SMALL},
        CopySwitchCase{"PolarBoxCursorKeepsThem", VXOT_PGRAPH, FALSE, TRUE, VXCM_POINTBOX, FALSE, TRUE, TRUE, FALSE, VXFS_SMALL},
        CopySwitchCase{"PieLosesPointSpotsOnly", VXOT_PIECHART, FALSE, FALSE, 0, FALSE, TRUE, FALSE, FALSE, VXFS_SMALL}),
    [](const ::testing::TestParamInfo<CopySwitchCase>& info) { return std::string(info.param.what); });

// A modeless window stays the chart's: the next launch shows it again, Esc
// in the copy closes it, and a launch after that makes a new one.
TEST_F(MaximizeTest, TheModelessWindowIsShownAgainUntilItCloses) {
    RBaseEnt& chart = MakeChart();
    chart.m_bDialogsTopmost = TRUE;
    FocusChart();
    Press('M');
    ASSERT_NE(chart.m_pMaximizeDlg, nullptr);
    const HWND window = chart.m_pMaximizeDlg->GetSafeHwnd();
    ASSERT_TRUE(IsWindow(window));
    EXPECT_TRUE(GetWindowLong(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ(chart.m_hMaximizeData, HGLOBAL()) << "the copy took the stored state";
    const HWND copy = GetWindow(window, GW_CHILD);
    EXPECT_EQ(GetFocus(), copy);

    EXPECT_EQ(chart.LaunchMaximize(), 1);
    EXPECT_EQ(chart.m_pMaximizeDlg->GetSafeHwnd(), window);

    SetFocus(copy);
    Press(VK_ESCAPE);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(FindChart(copy), nullptr);
    debugLines.clear();
    SendMessage(chartHandle, WM_COMMAND, VXMC_MAXIMIZE, 0);
    RunUntilIdle();
    EXPECT_FALSE(TakeLogged(50016)) << "the new window loads the new state";
    ASSERT_NE(chart.m_pMaximizeDlg, nullptr);
    EXPECT_TRUE(IsWindow(chart.m_pMaximizeDlg->GetSafeHwnd()));
    EXPECT_NE(chart.m_pMaximizeDlg->GetSafeHwnd(), window);
}

// A caption click closes the window; the chart going closes one still open
// and its copy (the fixture checks that every chart and block went).
TEST_F(MaximizeTest, ACaptionClickOrTheChartsEndClosesTheWindow) {
    RBaseEnt& chart = MakeChart();
    chart.LaunchMaximize();
    const HWND window = chart.m_pMaximizeDlg->GetSafeHwnd();
    SendMessage(window, WM_NCLBUTTONDOWN, HTCAPTION, 0);
    EXPECT_FALSE(IsWindow(window));
    chart.LaunchMaximize();
    const HWND second = chart.m_pMaximizeDlg->GetSafeHwnd();
    ASSERT_TRUE(IsWindow(second));
    VXdestroy(chartHandle);
    EXPECT_FALSE(IsWindow(second));
}

// A windowless chart is stored through its number, so its copy has the
// chart's state.
TEST_F(MaximizeTest, AWindowlessChartIsMaximizedToo) {
    chartHandle = VXcreate(VXOT_PIECHART, 0, &kRect, HWND(), kChartId);
    RBaseEnt& chart = *FindChart(chartHandle);
    chart.m_strMainTitle = "Windowless";
    chart.m_bModalDialogs = TRUE;
    CString copyTitle;
    ScriptDialog([&](HWND dialog) {
        if (RBaseEnt* copy = FindChart(GetWindow(dialog, GW_CHILD))) copyTitle = copy->m_strMainTitle;
    });
    debugLines.clear();
    EXPECT_EQ(chart.LaunchMaximize(), 1);
    EXPECT_FALSE(TakeLogged(50009));
    EXPECT_EQ(copyTitle, "Windowless");
    EXPECT_EQ(chart.m_hMaximizeData, HGLOBAL());
}

TEST_F(MaximizeTest, NothingIsStoredWhenMaximizingIsOffOrTheWindowFails) {
    RBaseEnt& chart = ModalChart();
    chart.m_bAllowMaximize = FALSE;
    FocusChart();
    Press('M');
    EXPECT_EQ(chart.LaunchMaximize(), 0);
    EXPECT_EQ(vxp::testing::LiveDialogs(), 0u);
    chart.m_bAllowMaximize = TRUE;
    vxp::testing::FailNextDialogCreation();
    EXPECT_EQ(chart.LaunchMaximize(), 0);
    EXPECT_EQ(chart.m_hMaximizeData, HGLOBAL());
    EXPECT_FALSE(chart.m_bDialogRunning);
}

// The host destroys the chart while its modal window runs: the window and
// the chart's block go once each.
TEST_F(MaximizeTest, TheHostMayDestroyTheChartWhileTheWindowRuns) {
    RBaseEnt& chart = ModalChart();
    ScriptDialog([&](HWND) { VXdestroy(chartHandle); });
    EXPECT_EQ(chart.LaunchMaximize(), 1);
    EXPECT_EQ(FindChart(chartHandle), nullptr);
}

// The print key opens the print dialog for the full page; a second
// press only brings the modeless one back.
TEST_F(DialogLaunchTest, ThePrintKeyOpensThePrintDialog) {
    RBaseEnt& chart = MakeChart();
    FocusChart();
    Press('P');
    const HWND dialog = vxp::testing::FindDialog(130);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(chart.m_pPrintDlg->GetSafeHwnd(), dialog);
    FocusChart();
    Press('P');
    EXPECT_EQ(vxp::testing::LiveDialogs(), 1u);
    SendMessage(dialog, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(dialog));
}

}  // namespace
