// The chart's export and text-export dialogs on a real display: windows of
// their own on the server, found by their captions, and gone with their
// hooks and help contexts once they close.
#include "vxgraphs.h"
#include "x11_library_test.h"

namespace vxp::testing {
namespace {

class X11ExportDialogTest : public X11LibraryTest {};

struct DialogCase {
    const char* caption;
    int helpContext;
    void (*open)(HWND chart);
};

TEST_F(X11ExportDialogTest, TheDialogsAreShownOnTheServerUntilTheyClose) {
    const DialogCase cases[] = {
        {"Exporting Quarterly sales", VXHC_EXPORT,
         [](HWND chart) { SendMessage(chart, WM_COMMAND, VXMC_EXPORTDIALOG, 0); }},
        {"Export... Quarterly sales", VXHC_TEXTEXPORT, [](HWND chart) { VXlaunchtextexport(chart, FALSE, nullptr); }},
    };
    const size_t hooksBefore = LiveHooks();
    const HWND host = CreateFilledWindow("Export host", RECT{40, 30, 640, 480}, RGB(255, 255, 255));
    RECT rect{0, 0, 560, 400};
    const HWND chart = VXcreate(VXOT_GRAPH, WS_VISIBLE, &rect, host, 1);
    ASSERT_TRUE(chart);
    VXszset(chart, VXP_szMAINTITLE, "Quarterly sales");
    Settle();
    for (const DialogCase& c : cases) {
        c.open(chart);
        EXPECT_TRUE(RunUntil([&] { return XWindowTitled(c.caption) != None; })) << c.caption;
        const HWND dialog = GetActiveWindow();
        EXPECT_EQ(VXgethelpcontext(dialog), c.helpContext);
        EXPECT_EQ(LiveHooks(), hooksBefore + 1);

        SendMessage(dialog, WM_CLOSE, 0, 0);
        EXPECT_TRUE(RunUntil([&] { return XWindowTitled(c.caption) == None; })) << c.caption;
        EXPECT_FALSE(IsWindow(dialog));
        EXPECT_EQ(VXgethelpcontext(dialog), 0);
        EXPECT_EQ(LiveHooks(), hooksBefore);
    }
    VXdestroy(chart);
    DestroyWindow(host);
}

}  // namespace
}  // namespace vxp::testing
