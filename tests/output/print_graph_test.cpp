/*
 * Computes where a chart lands on a printer page, then prints sample charts through VXprintgraph
 * and checks the jobs the test printer recorded. UsePrinter installs a printer at a given
 * resolution; a call with a null DC goes to that default printer, while a DC from the test stays
 * the test's to delete. PrintJobs() gathers what was printed, so refusals are checked by a return
 * of 0, a logged message where one is due, and an empty job list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "output/print_area.h"
#include "output/printer_host.h"

namespace {

using vx::PrintedArea;
using namespace vxp::print;
using namespace vxp::print::testing;

using PrintGraphTest = vx::testing::PrinterHost;

struct AreaCase {
    const char* name;
    int width, height;  // 0.01 mm; 0 x 0: the full page
    PrintedArea area;
};

class PrintedAreaTest : public PrintGraphTest, public ::testing::WithParamInterface<AreaCase> {};

// On the device capabilities of a 600 dpi printer's 4800 x 6600 page.
TEST_P(PrintedAreaTest, TheAreaFollowsThePrintersPage) {
    const AreaCase& c = GetParam();
    UsePrinter(600);
    const HDC dc = CreateDC("winspool", "Page Printer", nullptr, nullptr);
    ASSERT_TRUE(dc);
    ASSERT_EQ(GetDeviceCaps(dc, HORZRES), 4800);
    ASSERT_EQ(GetDeviceCaps(dc, VERTRES), 6600);
    // 10000 x 7500 at 600 dpi is 10000 * 600 / 2540 = 2362 by 1771 pixels, centred at (4800 -
    // 2362) / 2 = 1219 and (6600 - 1771) / 2 = 2414. An area of 7086 pixels is not clipped to the
    // page: its origin goes negative, (4800 - 7086) / 2 = -1143.
    const PrintedArea area =
        vx::ComputePrintedArea(GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES), GetDeviceCaps(dc, LOGPIXELSX),
                               GetDeviceCaps(dc, LOGPIXELSY), c.width, c.height, c.width == 0 && c.height == 0);
    DeleteDC(dc);
    EXPECT_EQ(area.x, c.area.x);
    EXPECT_EQ(area.y, c.area.y);
    EXPECT_EQ(area.width, c.area.width);
    EXPECT_EQ(area.height, c.area.height);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintedAreaTest,
                         ::testing::Values(AreaCase{"FullPage", 0, 0, {95, 131, 4610, 6338}},
                                           AreaCase{"Centred", 10000, 7500, {1219, 2414, 2362, 1771}},
                                           AreaCase{"LargerThanThePage", 30000, 30000, {-1143, -243, 7086, 7086}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Bad sizes and charts are refused before any printer is touched.
TEST_F(PrintGraphTest, BadSizesAndChartsPrintNothing) {
    UsePrinter(72);
    const HWND chart = SampleGraph();
    struct Case {
        HWND chart;
        int width, height;
        UINT message;
    };
    // A single zero side is no full page, so 0 x 500 and 500 x 0 are refused, each under its own
    // message.
    for (const Case& c : {Case{chart, 0, 500, 50006}, Case{chart, 500, 0, 50005}, Case{chart, 6000, 500, 50006},
                          Case{HWND(), 0, 0, 50009}}) {
        EXPECT_EQ(VXprintgraph(c.chart, HDC(), c.width, c.height, 0), 0);
        EXPECT_TRUE(TakeLogged(c.message)) << c.message;
    }
    EXPECT_TRUE(PrintJobs().empty());
}

// One page on the default printer, named after the title; the DC and the
// settings the export made are gone afterwards (the host's handle counts).
TEST_F(PrintGraphTest, TheDefaultPrinterPrintsOnePage) {
    UsePrinter(72);
    const HWND chart = SampleGraph();
    // The jobs are recorded in this order, so PrintJobs()[1] is orientation 2 and PrintJobs()[2]
    // is orientation 1.
    for (int orientation : {0, 2, 1}) EXPECT_EQ(VXprintgraph(chart, HDC(), 0, 0, orientation), 1);
    ASSERT_EQ(PrintJobs().size(), 3u);
    for (const PrintJob& job : PrintJobs()) {
        EXPECT_EQ(job.outcome, JobOutcome::Printed);
        EXPECT_EQ(job.document, "Quarterly output");
        EXPECT_EQ(job.pages.size(), 1u);
        EXPECT_TRUE(std::filesystem::exists(job.file));
    }
    EXPECT_LT(PrintJobs()[1].pages[0].widthPoints, PrintJobs()[1].pages[0].heightPoints) << "portrait";
    EXPECT_GT(PrintJobs()[2].pages[0].widthPoints, PrintJobs()[2].pages[0].heightPoints) << "landscape";
}

TEST_F(PrintGraphTest, AHostsDcIsPrintedOnAndKept) {
    UsePrinter(72);
    const HWND chart = SampleGraph();
    const HDC dc = CreateDC("winspool", "Page Printer", nullptr, nullptr);
    ASSERT_TRUE(dc);
    EXPECT_EQ(VXprintgraph(chart, dc, 10000, 7500, 0), 1);
    // The DC must still answer after the call, and DeleteDC below must succeed, which it would not
    // had the export deleted it.
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 72) << "still the host's";
    ASSERT_EQ(PrintJobs().size(), 1u);
    EXPECT_EQ(PrintJobs()[0].outcome, JobOutcome::Printed);
    EXPECT_TRUE(DeleteDC(dc));
}

TEST_F(PrintGraphTest, WithoutAPrinterNothingIsPrinted) {
    SetTestPrinters({});
    EXPECT_EQ(VXprintgraph(SampleGraph(), HDC(), 0, 0, 0), 0);
    EXPECT_TRUE(PrintJobs().empty());
}

}  // namespace
