// The customization sheet on a real display: a window of its own on the
// server, found by its caption, and gone with its hook and help contexts
// once it closes.
#include <string>

#include "platform/testing/dialog_testing.h"
#include "vxgraphs.h"
#include "x11_library_test.h"

namespace vxp::testing {
namespace {

class X11CustomizeSheetTest : public X11LibraryTest {
protected:
    // The sheet's shown page that holds control `id`.
    static HWND ShownPageWith(HWND sheet, int id) {
        for (HWND child = GetWindow(sheet, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            if (IsWindowVisible(child) && GetDlgItem(child, id)) return child;
        return HWND();
    }
    // The modeless sheet of `chart` titled `title`, once it is on the server.
    HWND ShowSheet(HWND chart, const std::string& title) {
        VXszset(chart, VXP_szMAINTITLE, title.c_str());
        VXnset(chart, VXP_bMODALDIALOGS, 0);
        Settle();
        SendMessage(chart, WM_COMMAND, VXMC_CUSTOMIZE, 0);
        const std::string caption = title + " Customization...";
        EXPECT_TRUE(RunUntil([&] { return XWindowTitled(caption.c_str()) != None; }));
        return GetActiveWindow();
    }
    // A click on the tab of page `index` of the sheet's tab row.
    void ClickTab(HWND sheet, int index) {
        HWND tab{};
        for (HWND child = GetWindow(sheet, GW_CHILD); child && !tab; child = GetWindow(child, GW_HWNDNEXT))
            if (SendMessage(child, TCM_GETITEMCOUNT, 0, 0) > 1) tab = child;
        ASSERT_TRUE(tab);
        RECT item{};
        SendMessage(tab, TCM_GETITEMRECT, WPARAM(index), LPARAM(&item));
        Click(tab, POINT{(item.left + item.right) / 2, (item.top + item.bottom) / 2});
        Settle();
    }
};

TEST_F(X11CustomizeSheetTest, TheSheetIsShownOnTheServerUntilItCloses) {
    const size_t hooksBefore = LiveHooks();
    const HWND host = CreateFilledWindow("Sheet host", RECT{40, 30, 640, 480}, RGB(255, 255, 255));
    RECT rect{0, 0, 560, 400};
    const HWND chart = VXcreate(VXOT_GRAPH, WS_VISIBLE, &rect, host, 1);
    ASSERT_TRUE(chart);
    VXszset(chart, VXP_szMAINTITLE, "Quarterly sales");
    VXnset(chart, VXP_bMODALDIALOGS, 0);
    Settle();
    SendMessage(chart, WM_COMMAND, VXMC_CUSTOMIZE, 0);
    const char* caption = "Quarterly sales Customization...";
    EXPECT_TRUE(RunUntil([&] { return XWindowTitled(caption) != None; }));
    const HWND sheet = GetActiveWindow();
    EXPECT_EQ(VXgethelpcontext(sheet), VXHC_GRAPH);
    EXPECT_EQ(VXgethelpcontext(GetDlgItem(sheet, 1016)), 350);
    EXPECT_EQ(LiveHooks(), hooksBefore + 1);

    SendMessage(sheet, WM_CLOSE, 0, 0);
    EXPECT_TRUE(RunUntil([&] { return XWindowTitled(caption) == None; }));
    EXPECT_FALSE(IsWindow(sheet));
    EXPECT_EQ(VXgethelpcontext(sheet), 0);
    EXPECT_EQ(LiveHooks(), hooksBefore);
    VXdestroy(chart);
    DestroyWindow(host);
}

// The Color and Font commands open the sheet at their pages on the server:
// the palette's swatches and the installed faces are there.
TEST_F(X11CustomizeSheetTest, TheColorAndFontPagesAreShownOnTheServer) {
    const HWND host = CreateFilledWindow("Page host", RECT{40, 30, 640, 480}, RGB(255, 255, 255));
    RECT rect{0, 0, 560, 400};
    const HWND chart = VXcreate(VXOT_GRAPH, WS_VISIBLE, &rect, host, 1);
    ASSERT_TRUE(chart);
    VXszset(chart, VXP_szMAINTITLE, "Page test");
    VXnset(chart, VXP_bMODALDIALOGS, 0);
    for (int page : {VXP_bPAGEGENERAL, VXP_bPAGEPLOT, VXP_bPAGESUBSETS, VXP_bPAGEPOINTS, VXP_bPAGEAXIS})
        VXnset(chart, page, 0);
    Settle();
    const char* caption = "Page test Customization...";
    const struct {
        UINT command;
        int control;
        UINT countMessage;
    } pages[] = {{VXMC_COLORPAGE, 418, 0}, {VXMC_FONTPAGE, 1009, CB_GETCOUNT}};
    for (const auto& page : pages) {
        SendMessage(chart, WM_COMMAND, page.command, 0);
        ASSERT_TRUE(RunUntil([&] { return XWindowTitled(caption) != None; })) << page.command;
        const HWND sheet = GetActiveWindow();
        const HWND shown = ShownPageWith(sheet, page.control);
        const HWND control = shown ? GetDlgItem(shown, page.control) : HWND();
        ASSERT_TRUE(control) << page.command;
        EXPECT_TRUE(IsWindowVisible(control));
        if (page.countMessage) {
            EXPECT_GT(SendMessage(control, page.countMessage, 0, 0), 0);
        }
        SendMessage(sheet, WM_CLOSE, 0, 0);
        EXPECT_TRUE(RunUntil([&] { return XWindowTitled(caption) == None; }));
    }
    VXdestroy(chart);
    DestroyWindow(host);
}

// The pie's General page and the Graph's Plot, Subsets and Points pages on
// the server, driven by clicks: tabs, a radio button, an item and OK.
TEST_F(X11CustomizeSheetTest, ThePagesAreDrivenOnTheServer) {
    const HWND host = CreateFilledWindow("Pages host", RECT{40, 30, 640, 480}, RGB(255, 255, 255));
    RECT rect{0, 0, 560, 400};
    const HWND pie = VXcreate(VXOT_PIECHART, WS_VISIBLE, &rect, host, 1);
    ASSERT_TRUE(pie);
    VXnset(pie, VXP_nPIEDATALABELTYPE, 0);
    HWND sheet = ShowSheet(pie, "Shares");
    const HWND general = ShownPageWith(sheet, 1600);
    ASSERT_TRUE(general);
    EXPECT_EQ(ControlText(GetDlgItem(general, 1600)), "Shares");
    ClickDialogItem(general, 1091);  // "Value"
    ClickDialogItem(sheet, IDOK);
    EXPECT_TRUE(RunUntil([&] { return !IsWindow(sheet); }));
    EXPECT_EQ(VXnget(pie, VXP_nPIEDATALABELTYPE), 1);
    VXdestroy(pie);

    const HWND graph = VXcreate(VXOT_GRAPH, WS_VISIBLE, &rect, host, 2);
    ASSERT_TRUE(graph);
    sheet = ShowSheet(graph, "Methods");
    ClickTab(sheet, 1);
    const HWND plot = ShownPageWith(sheet, 1089);
    ASSERT_TRUE(plot);
    ASSERT_TRUE(PickItem(GetDlgItem(plot, 1089), 1));  // "Bar"
    // The Subsets and Points pages list the chart's subsets and points.
    const int subsets = VXnget(graph, VXP_nSUBSETS), points = VXnget(graph, VXP_nPOINTS);
    const struct {
        int tab;
        int list;
        int items;
    } lists[] = {{2, 1110, subsets}, {3, 1554, points}};
    for (const auto& list : lists) {
        ClickTab(sheet, list.tab);
        const HWND page = ShownPageWith(sheet, list.list);
        ASSERT_TRUE(page) << list.tab;
        EXPECT_EQ(SendMessage(GetDlgItem(page, list.list), LB_GETCOUNT, 0, 0), list.items);
    }
    ClickDialogItem(sheet, IDOK);
    EXPECT_TRUE(RunUntil([&] { return !IsWindow(sheet); }));
    EXPECT_EQ(VXnget(graph, VXP_nPLOTTINGMETHOD), VXPM_BAR);
    VXdestroy(graph);
    DestroyWindow(host);
}

// The Style page of a Graph and the Slices page of a pie with a user set,
// each the sheet's only page, on the server.
TEST_F(X11CustomizeSheetTest, TheStyleAndSlicesPagesAreShownOnTheServer) {
    const HWND host = CreateFilledWindow("Page host", RECT{40, 30, 640, 480}, RGB(255, 255, 255));
    const struct {
        int objectType;
        int page;
        int control;
    } cases[] = {{VXOT_GRAPH, VXP_bPAGESTYLE, 1640}, {VXOT_PIECHART, VXP_bPAGEPLOT, 1524}};
    for (const auto& c : cases) {
        RECT rect{0, 0, 560, 400};
        const HWND chart = VXcreate(c.objectType, WS_VISIBLE, &rect, host, 1);
        ASSERT_TRUE(chart);
        VXszset(chart, VXP_szMAINTITLE, "Page test");
        VXnset(chart, VXP_bMODALDIALOGS, 0);
        VXnset(chart, VXP_bNOCUSTOMSET, 0);
        for (int page = VXP_bPAGEGENERAL; page <= VXP_bPAGEAXIS; ++page) VXnset(chart, page, page == c.page);
        Settle();
        SendMessage(chart, WM_COMMAND, VXMC_CUSTOMIZE, 0);
        const char* caption = "Page test Customization...";
        ASSERT_TRUE(RunUntil([&] { return XWindowTitled(caption) != None; })) << c.objectType;
        const HWND sheet = GetActiveWindow();
        const HWND page = ShownPageWith(sheet, c.control);
        ASSERT_TRUE(page) << c.objectType;
        const HWND control = GetDlgItem(page, c.control);
        EXPECT_TRUE(IsWindowVisible(control));
        EXPECT_GT(SendMessage(control, c.objectType == VXOT_GRAPH ? CB_GETCOUNT : LB_GETCOUNT, 0, 0), 0);
        SendMessage(sheet, WM_CLOSE, 0, 0);
        EXPECT_TRUE(RunUntil([&] { return XWindowTitled(caption) == None; }));
        VXdestroy(chart);
    }
    DestroyWindow(host);
}

// The host opens the sheet at the Axis page on the server; a click on the
// Y axis's "Log" and OK make that axis logarithmic.
TEST_F(X11CustomizeSheetTest, TheAxisPageOpensAtItsTabOnTheServer) {
    const HWND host = CreateFilledWindow("Axis host", RECT{40, 30, 640, 480}, RGB(255, 255, 255));
    RECT rect{0, 0, 560, 400};
    const HWND chart = VXcreate(VXOT_GRAPH, WS_VISIBLE, &rect, host, 1);
    ASSERT_TRUE(chart);
    VXszset(chart, VXP_szMAINTITLE, "Axis test");
    VXnset(chart, VXP_bMODALDIALOGS, 0);
    VXnset(chart, VXP_nYSCALECONTROL, VXSC_LINEAR);
    Settle();
    EXPECT_EQ(VXlaunchcustomizeEx(chart, VXP_bPAGEAXIS), 0) << "a modeless sheet";
    ASSERT_TRUE(RunUntil([&] { return XWindowTitled("Axis test Customization...") != None; }));
    const HWND sheet = GetActiveWindow();
    const HWND axis = ShownPageWith(sheet, 1648);
    ASSERT_TRUE(axis);
    EXPECT_EQ(ControlText(GetDlgItem(axis, 1734)), "Y Axis");
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(axis, 1675))) << "a Graph has no X axis group";
    ClickDialogItem(axis, 1648);
    ClickDialogItem(sheet, IDOK);
    EXPECT_TRUE(RunUntil([&] { return !IsWindow(sheet); }));
    EXPECT_EQ(VXnget(chart, VXP_nYSCALECONTROL), VXSC_LOG);
    VXdestroy(chart);
    DestroyWindow(host);
}

// The 3D chart's sheet on the server opens at its General page; a bounding
// box choice there and an increment picked on the More page reach the chart.
TEST_F(X11CustomizeSheetTest, TheSurfacePagesAreDrivenOnTheServer) {
    const HWND host = CreateFilledWindow("Surface host", RECT{40, 30, 640, 480}, RGB(255, 255, 255));
    RECT rect{0, 0, 560, 400};
    const HWND surface = VXcreate(VXOT_SGRAPH3D, WS_VISIBLE, &rect, host, 1);
    ASSERT_TRUE(surface);
    const HWND sheet = ShowSheet(surface, "Terrain");
    const HWND general = ShownPageWith(sheet, 1624);
    ASSERT_TRUE(general);
    EXPECT_EQ(ControlText(GetDlgItem(general, 1600)), "Terrain");
    ClickDialogItem(general, 1619);  // "Never"
    ClickTab(sheet, 1);
    const HWND more = ShownPageWith(sheet, 1620);
    ASSERT_TRUE(more);
    ASSERT_TRUE(PickItem(GetDlgItem(more, 1620), "-5 degree"));
    ClickDialogItem(sheet, IDOK);
    EXPECT_TRUE(RunUntil([&] { return !IsWindow(sheet); }));
    EXPECT_EQ(VXnget(surface, VXP_nBOUNDINGBOX), VXBB_NEVER);
    EXPECT_EQ(VXnget(surface, VXP_nROTATIONINCREMENT), 7);
    VXdestroy(surface);
    DestroyWindow(host);
}

}  // namespace
}  // namespace vxp::testing
