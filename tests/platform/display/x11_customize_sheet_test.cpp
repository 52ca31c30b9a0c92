// The customization sheet on a real display: a window of its own on the
// server, found by its caption, and gone with its hook and help contexts
// once it closes.
#include "vxgraphs.h"
#include "x11_library_test.h"

namespace vxp::testing {
namespace {

class X11CustomizeSheetTest : public X11LibraryTest {};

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
        HWND control{};
        for (HWND child = GetWindow(sheet, GW_CHILD); child && !control; child = GetWindow(child, GW_HWNDNEXT))
            if (IsWindowVisible(child)) control = GetDlgItem(child, page.control);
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

}  // namespace
}  // namespace vxp::testing
