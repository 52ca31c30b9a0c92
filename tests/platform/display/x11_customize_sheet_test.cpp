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

}  // namespace
}  // namespace vxp::testing
