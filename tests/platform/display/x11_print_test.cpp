// Printing on a real display: the print dialog and the progress dialog
// of the job its OK starts are windows of their own on the server, found
// by their captions.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/gdi/print_testing.h"
#include "vxgraphs.h"
#include "x11_library_test.h"

namespace vxp::testing {
namespace {

using namespace vxp::print;
using namespace vxp::print::testing;

class X11PrintTest : public X11LibraryTest {
protected:
    // GoogleTest runs this even after a failed ASSERT in the test, so the folder is removed either
    // way; the library is shut down last.
    void TearDown() override {
        ResetPrintTesting();
        std::filesystem::remove_all(folder_);
        X11LibraryTest::TearDown();
    }

    // The process id keeps the folders of test runs going on at once apart.
    std::filesystem::path folder_ = std::filesystem::temp_directory_path() / ("vxprint-x11-" + std::to_string(getpid()));
};

TEST_F(X11PrintTest, TheProgressDialogIsShownWhileTheJobSpools) {
    std::filesystem::create_directories(folder_);
    PrinterConfig printer;
    printer.name = "Desk Printer";
    printer.port = "LPT1:";
    printer.folder = folder_.string();
    printer.resolution = 72;
    // The paper size is in tenths of a millimetre: Letter is 215.9 by 279.4 mm.
    printer.papers = {{DMPAPER_LETTER, "Letter", 2159, 2794, {0, 0, 0, 0}}};
    SetTestPrinters({{printer}, "Desk Printer"});
    const HWND host = CreateFilledWindow("Print host", RECT{40, 30, 640, 480}, RGB(255, 255, 255));
    RECT rect{0, 0, 560, 400};
    const HWND chart = VXcreate(VXOT_GRAPH, WS_VISIBLE, &rect, host, 1);
    ASSERT_TRUE(chart);
    VXszset(chart, VXP_szMAINTITLE, "Quarterly sales");
    // With a modal dialog, the SendMessage of the key below would not return until it closed, and
    // the test could not go on to find it.
    VXnset(chart, VXP_bMODALDIALOGS, 0);
    Settle();
    SetFocus(chart);
    SendMessage(chart, WM_KEYDOWN, 'P', 0);
    ASSERT_TRUE(RunUntil([&] { return XWindowTitled("Printing Quarterly sales") != None; }));
    const HWND dialog = GetActiveWindow();
    bool progressShown = false;
    // The hook must be set before OK is sent, as the flag is checked right after that SendMessage
    // returns. At the end of a page the job is still under way, so the progress dialog can be
    // waited for here.
    SetSpoolerHook([&](SpoolerEvent event, int) {
        if (event == SpoolerEvent::EndPage)
            progressShown = RunUntil([&] { return XWindowTitled("Printing Graph") != None; });
        return 0;
    });
    SendMessage(dialog, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(progressShown);
    EXPECT_TRUE(RunUntil([&] { return XWindowTitled("Printing Graph") == None; }));
    ASSERT_EQ(PrintJobs().size(), 1u);
    EXPECT_EQ(PrintJobs()[0].outcome, JobOutcome::Printed);
    EXPECT_EQ(PrintJobs()[0].document, "Quarterly sales");
    VXdestroy(chart);
    DestroyWindow(host);
}

}  // namespace
}  // namespace vxp::testing
