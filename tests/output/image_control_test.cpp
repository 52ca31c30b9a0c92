// The exports a host drives a chart's image, overlays and dialogs with, as
// the host calls them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "frame/window_host.h"
#include "platform/testing/dialog_testing.h"
#include "resources/dialog_templates.h"
#include "ui/customize_pages.h"
#include "ui/prop_page.h"
#include "ui/prop_sheet.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

namespace {

using vx::testing::WindowHost;
using vxp::testing::RunUntilIdle;
using vxp::testing::ScriptDialog;

class ImageControlTest : public WindowHost {
protected:
    // The sheet holds plain pages: what the launches do with its result is
    // under test here, not the pages.
    void SetUp() override {
        WindowHost::SetUp();
        saved_ = vx::CustomizePageFactory();
        vx::CustomizePageFactory() = [](const RBaseEnt&, int) {
            return std::make_unique<CChartPage>(vx::kMaximizeDialogTemplate, 0);
        };
    }
    void TearDown() override {
        vx::CustomizePageFactory() = saved_;
        WindowHost::TearDown();
    }

    int MenuSettingNotices() const {
        const std::vector<UINT> codes = Codes();
        return int(std::count(codes.begin(), codes.end(), UINT(VXWN_MENUSETTING)));
    }

private:
    vx::CustomizePageMaker saved_;
};

// Every export refuses a handle no chart has, with the result the host
// tells a refusal by and the debug message.
TEST_F(ImageControlTest, AnUnregisteredHandleIsRefusedByEveryExport) {
    const HWND unknown = HWND(uint32_t(31998));
    const SIZE size{1000, 800};
    const POINT point{5, 5};
    struct Case {
        const char* name;
        std::function<long long()> call;
        long long refused;
    };
    const Case cases[] = {
        {"VXreinitialize", [&] { return VXreinitialize(unknown); }, 0},
        {"VXreinitializecustoms", [&] { return VXreinitializecustoms(unknown); }, 0},
        {"VXresetimage", [&] { return VXresetimage(unknown, 0, 0); }, 0},
        {"VXresetimageEx", [&] { return VXresetimageEx(unknown, 0, 0, 1, 1); }, 0},
        {"VXpartialresetimage", [&] { return VXpartialresetimage(unknown, 0, 1); }, 0},
        {"VXgetmeta", [&] { return VXgetmeta(unknown) == HMETAFILE() ? 0 : 1; }, 0},
        {"VXdrawcursor", [&] { return VXdrawcursor(unknown, HDC(), VXCD_REDRAW); }, 0},
        {"VXdrawtable", [&] { return VXdrawtable(unknown, 0, HDC()); }, 0},
        {"VXlaunchcustomize", [&] { return VXlaunchcustomize(unknown); }, -1},
        {"VXlaunchcustomizeEx", [&] { return VXlaunchcustomizeEx(unknown, VXP_bPAGECOLOR); }, -1},
        {"VXlaunchexport", [&] { return VXlaunchexport(unknown); }, 0},
        {"VXlaunchprintdialog", [&] { return VXlaunchprintdialog(unknown, TRUE, &size); }, 0},
        {"VXlaunchmaximize", [&] { return VXlaunchmaximize(unknown); }, 0},
        {"VXlaunchtextexport", [&] { return VXlaunchtextexport(unknown, FALSE, nullptr); }, 0},
        {"VXlaunchcolordialog", [&] { return VXlaunchcolordialog(unknown); }, -1},
        {"VXlaunchfontdialog", [&] { return VXlaunchfontdialog(unknown); }, -1},
        {"VXlaunchpopupmenu", [&] { return VXlaunchpopupmenu(unknown, &point); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        debugLines.clear();
        EXPECT_EQ(c.call(), c.refused);
        EXPECT_TRUE(TakeLogged(50009));
    }
    EXPECT_TRUE(vxp::testing::DialogsShown().empty());
    EXPECT_TRUE(vxp::testing::PopupMenusShown().empty());
}

// The overlays report 1 for a registered chart, also on the kinds that
// have no data cursor to draw.
TEST_F(ImageControlTest, TheOverlaysAnswerOneOnEveryKind) {
    for (int kind : {VXOT_GRAPH, VXOT_PIECHART, VXOT_SGRAPH3D}) {
        SCOPED_TRACE(kind);
        MakeChart(kind);
        for (int action : {VXCD_REDRAW, VXCD_MOVE, VXCD_ERASE}) EXPECT_EQ(VXdrawcursor(chartHandle, HDC(), action), 1);
        EXPECT_EQ(VXdrawtable(chartHandle, 0, HDC()), 1);
        EXPECT_EQ(VXdrawtable(chartHandle, 25, HDC()), 1) << "a table number no chart has";
        VXdestroy(chartHandle);
    }
}

// After the colour page's OK, or any result of the font page, the chart
// gets the command of its viewing style, which rebuilds it and reports a
// menu setting; a modeless sheet has no result yet and sends nothing.
TEST_F(ImageControlTest, TheColourAndFontLaunchesReapplyTheViewingStyle) {
    struct Case {
        const char* name;
        int (*launch)(HWND);
        BOOL modal;
        int answer;
        int result;
        bool reapplied;
    };
    const Case cases[] = {
        {"ColourOk", VXlaunchcolordialog, TRUE, IDOK, IDOK, true},
        {"ColourCancel", VXlaunchcolordialog, TRUE, IDCANCEL, IDCANCEL, false},
        {"ColourModeless", VXlaunchcolordialog, FALSE, 0, 0, false},
        {"FontOk", VXlaunchfontdialog, TRUE, IDOK, IDOK, true},
        {"FontCancel", VXlaunchfontdialog, TRUE, IDCANCEL, IDCANCEL, true},
        {"FontModeless", VXlaunchfontdialog, FALSE, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RBaseEnt& chart = MakeChart();
        chart.m_bModalDialogs = c.modal;
        chart.m_nViewingStyle = chart.m_nViewingStyleCustom = chart.m_nViewingStyleOrig = 1;
        if (c.modal) ScriptDialog([&](HWND sheet) { EndDialog(sheet, c.answer); });
        EXPECT_EQ(c.launch(chartHandle), c.result);
        RunUntilIdle();
        EXPECT_EQ(MenuSettingNotices(), c.reapplied ? 1 : 0);
        EXPECT_EQ(chart.m_nViewingStyle, 1) << "the style in use stays";
        if (chart.m_pCustomizeSheet) SendMessage(chart.m_pCustomizeSheet->GetSafeHwnd(), WM_CLOSE, 0, 0);
        RunUntilIdle();
        VXdestroy(chartHandle);
    }
}

// The sheet opens at the page asked for, and the request is used up.
TEST_F(ImageControlTest, TheCustomizeLaunchOpensAtTheGivenPage) {
    RBaseEnt& chart = MakeChart();
    chart.m_bModalDialogs = TRUE;
    int pageSeen = -1;
    const auto answer = [&] {
        ScriptDialog([&](HWND sheet) {
            if (auto* object = dynamic_cast<CPropSheet*>(CWnd::FromHandlePermanent(sheet)))
                pageSeen = object->GetActiveIndex();
            EndDialog(sheet, IDCANCEL);
        });
    };
    answer();
    EXPECT_EQ(VXlaunchcustomizeEx(chartHandle, VXP_bPAGECOLOR), IDCANCEL);
    EXPECT_EQ(pageSeen, chart.GetCustomizePage(VXP_bPAGECOLOR));
    EXPECT_GT(pageSeen, 0);
    EXPECT_EQ(chart.m_nCustomizeStartPage, 0);
    answer();
    EXPECT_EQ(VXlaunchcustomize(chartHandle), IDCANCEL);
    EXPECT_EQ(pageSeen, 0);
}

// The popup menu shows only for a point and while the chart allows it.
TEST_F(ImageControlTest, ThePopupMenuNeedsAPointAndPermission) {
    RBaseEnt& chart = MakeChart();
    const POINT point{40, 30};
    EXPECT_EQ(VXlaunchpopupmenu(chartHandle, nullptr), 0);
    chart.m_bAllowPopupMenu = FALSE;
    EXPECT_EQ(VXlaunchpopupmenu(chartHandle, &point), 0);
    EXPECT_TRUE(vxp::testing::PopupMenusShown().empty());
    chart.m_bAllowPopupMenu = TRUE;
    vxp::testing::AnswerNextPopupMenu(std::nullopt);
    VXlaunchpopupmenu(chartHandle, &point);
    EXPECT_EQ(vxp::testing::PopupMenusShown().size(), 1u);
}

}  // namespace
