// The print job on a test printer: its pages, the progress dialog driven
// through the spooler's hook, its failures and their messages, and the
// printed page read back through pdftoppm.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/chart_registry.h"
#include "output/print_area.h"
#include "output/print_dlg.h"
#include "output/printer_host.h"
#include "platform/gdi/pdf_page_pixels.h"
#include "platform/testing/dialog_testing.h"
#include "resources/dialog_templates.h"
#include "resources/string_table.h"

namespace {

using namespace vxp::print;
using namespace vxp::print::testing;
using vxp::testing::ClickDialogItem;
using vxp::testing::ControlText;
using vxp::testing::FindDialogByCaption;

constexpr const char* kProgressCaption = "Printing Graph";

class PrintJobTest : public vx::testing::PrinterHost {
protected:
    // The dialog goes while the chart it was built on and the printer still exist; the base class
    // then takes down the host.
    void TearDown() override {
        dialog_.reset();
        vxp::testing::ResetDialogs();
        PrinterHost::TearDown();
    }

    // Ten subsets, three a page: first subsets 1 .. 8.
    HWND PagedGraph() {
        // Ten subsets at three a page leave 10 - 3 + 1 = 8 scroll positions. The values cycle
        // through 1 .. 7, so none is zero.
        const HWND chart = SampleGraph();
        VXnset(chart, VXP_nSUBSETS, 10);
        std::vector<float> values(60);
        for (size_t i = 0; i < values.size(); ++i) values[i] = float(i % 7 + 1);
        VXvset(chart, VXP_afYDATA, values.data(), int(values.size()));
        VXnset(chart, VXP_nSUBSETSPERPAGE, 3);
        VXreinitialize(chart);
        ShowWindow(hostWindow, SW_SHOW);
        VXresetimage(chart, 0, 0);
        return chart;
    }

    // The dialog's choices as the print dialog leaves them: the printer
    // bound with its default settings.
    CPrintGraphDlg& Dialog(HWND chart, const char* printer = "Page Printer", int printChoice = 0, int graphCount = 0) {
        // The test owns the dialog through dialog_, and a second call replaces the first dialog,
        // so a reference from an earlier call must not be used after it. LoadDevMode comes last
        // because it needs the printer name set above it.
        dialog_ = std::make_unique<CPrintGraphDlg>(0, 0, TRUE, "Quarterly output", TRUE, 0, 0, TRUE, "",
                                                   nullptr, vx::FindChart(chart));
        dialog_->m_strPrinterName = printer;
        dialog_->m_strDriver = "winspool";
        dialog_->m_strPort = "LPT1:";
        dialog_->m_nPrintChoice = printChoice;
        dialog_->m_nGraphCount = graphCount;
        dialog_->LoadDevMode();
        return *dialog_;
    }

    // A size of 0 x 0 asks for the full page. Failure text arrives in message_, which the failure
    // tests compare with the message box.
    BOOL Print(HWND chart, CPrintGraphDlg& dialog, int width = 0, int height = 0) {
        return vx::FindChart(chart)->RunPrintJob(&dialog, width, height, width == 0 && height == 0, message_,
                                                 "Quarterly output");
    }

    // Looked up afresh on each call, since the progress dialog exists just while a job runs; a
    // null result afterwards shows it was closed.
    static HWND Progress() { return FindDialogByCaption(kProgressCaption); }

    std::unique_ptr<CPrintGraphDlg> dialog_;
    char message_[255] = {};
};

// Each page's first subset and the page the progress dialog showed as the
// page ended; the first subset comes back afterwards.
TEST_F(PrintJobTest, ARevolvingJobPrintsAPageOfSubsetsAfterAnother) {
    UsePrinter(72);
    const HWND chart = PagedGraph();
    ASSERT_EQ(vx::FindChart(chart)->m_nSubsetScrollMax, 8);
    std::vector<int> firstSubsets;
    std::vector<std::string> pagesShown;
    bool disabled = true;
    // The hook runs inside the print job, so it sees the chart and the progress dialog in the
    // middle of a page. Returning 0 reports no error and lets the job go on.
    SetSpoolerHook([&](SpoolerEvent event, int) {
        if (event == SpoolerEvent::StartPage) firstSubsets.push_back(VXnget(chart, VXP_nFIRSTSUBSET));
        if (event == SpoolerEvent::EndPage) {
            pagesShown.push_back(ControlText(GetDlgItem(Progress(), vx::IDC_PRINTING_PAGE)));
            // Accumulated over the pages: one page with the chart enabled or the progress hidden
            // turns the flag false for good.
            disabled = disabled && !IsWindowEnabled(chart) && IsWindowVisible(Progress());
        }
        return 0;
    });
    // Each page moves on by the three subsets it holds, from 1 to 4 to 7; the next step, 10, would
    // lie past the last scroll position, 8.
    EXPECT_TRUE(Print(chart, Dialog(chart, "Page Printer", 1, 2)));
    EXPECT_EQ(firstSubsets, (std::vector<int>{1, 4, 7}));
    EXPECT_EQ(pagesShown, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_TRUE(disabled) << "the chart disabled, the progress shown while printing";
    EXPECT_EQ(VXnget(chart, VXP_nFIRSTSUBSET), 1);
    // The scroll bar is checked apart from the property, because paging could restore one and
    // leave the other on the last page.
    EXPECT_EQ(GetScrollPos(chart, SB_VERT), 1);
    ASSERT_EQ(PrintJobs().size(), 1u);
    EXPECT_EQ(PrintJobs()[0].outcome, JobOutcome::Printed);
    EXPECT_EQ(PrintJobs()[0].pages.size(), 3u);
    // The page count is read from the PDF as well, so the spooler's record is checked against the
    // document written.
    EXPECT_EQ(vxtest::PdfPageCount(PrintJobs()[0].file), 3);
    EXPECT_TRUE(IsWindowEnabled(chart));
    EXPECT_FALSE(Progress());
    EXPECT_FALSE(dialog_->m_hDevMode) << "the settings released";
}

// One way to stop a job while its first page ends, with the return value and the recorded outcome
// that must follow.
struct EndCase {
    const char* name;
    // Its return value becomes the hook's answer to the spooler, so an error code here is a failed
    // page end, while 0 leaves the page end successful.
    std::function<int(HWND progress)> atFirstPageEnd;
    BOOL result;
    JobOutcome outcome;
};

class PrintJobEndTest : public PrintJobTest, public ::testing::WithParamInterface<EndCase> {};

// A cancel or a spooler error ends the job at the first page end, the
// document ended and the windows enabled again; only the error fails it.
TEST_P(PrintJobEndTest, TheJobEndsAtThePageEnd) {
    const EndCase& c = GetParam();
    UsePrinter(72);
    const HWND chart = PagedGraph();
    int pagesStarted = 0;
    SetSpoolerHook([&](SpoolerEvent event, int page) {
        if (event == SpoolerEvent::StartPage) ++pagesStarted;
        // Just the end of page 1 is disturbed. Had the job gone on, pagesStarted would reach 2 and
        // fail the check below.
        return event == SpoolerEvent::EndPage && page == 1 ? c.atFirstPageEnd(Progress()) : 0;
    });
    EXPECT_EQ(Print(chart, Dialog(chart, "Page Printer", 1, 2)), c.result);
    EXPECT_EQ(pagesStarted, 1);
    ASSERT_EQ(PrintJobs().size(), 1u);
    EXPECT_EQ(PrintJobs()[0].outcome, c.outcome);
    EXPECT_TRUE(IsWindowEnabled(chart));
    EXPECT_FALSE(Progress());
    EXPECT_EQ(VXnget(chart, VXP_nFIRSTSUBSET), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintJobEndTest,
                         ::testing::Values(EndCase{"Cancel",
                                                   [](HWND progress) {
                                                       // The click alone stops the job: the hook still
                                                       // answers 0. That is why the call returns TRUE with
                                                       // an Aborted document, while the spooler errors
                                                       // return FALSE.
                                                       ClickDialogItem(progress, IDCANCEL);
                                                       return 0;
                                                   },
                                                   TRUE, JobOutcome::Aborted},
                                           EndCase{"SpoolerError", [](HWND) { return SP_ERROR; }, FALSE,
                                                   JobOutcome::Failed},
                                           EndCase{"DiskFull", [](HWND) { return SP_OUTOFDISK; }, FALSE,
                                                   JobOutcome::Failed}),
                         [](const auto& info) { return std::string(info.param.name); });

// A host that destroys the chart from a message the abort procedure
// dispatches: the job ends after that page and the chart goes after it.
TEST_F(PrintJobTest, AChartDestroyedDuringAPageGoesWhenTheJobEnds) {
    UsePrinter(72);
    const HWND chart = PagedGraph();
    CPrintGraphDlg& dialog = Dialog(chart, "Page Printer", 1, 2);
    SetSpoolerHook([&](SpoolerEvent event, int page) {
        // The chart is destroyed while RunPrintJob is still running on its object, so the object
        // has to outlive this call until the job returns.
        if (event == SpoolerEvent::EndPage && page == 1) VXdestroy(chart);
        return 0;
    });
    // Fetched before the job, as the handle no longer finds a chart afterwards. Neither this
    // pointer nor the dialog reference is used once RunPrintJob has returned.
    RBaseEnt* object = vx::FindChart(chart);
    dialog_.release();  // the chart's guard deletes it with the chart's dialogs
    // Ownership passes from the fixture to the chart here. Without the release above, TearDown
    // would delete the dialog a second time.
    object->m_pPrintDlg = &dialog;
    EXPECT_TRUE(object->RunPrintJob(&dialog, 0, 0, TRUE, message_, "Quarterly output"));
    EXPECT_EQ(vx::FindChart(chart), nullptr);
    EXPECT_FALSE(IsWindow(chart));
    EXPECT_TRUE(IsWindowEnabled(hostWindow));
    EXPECT_FALSE(Progress());
    ASSERT_EQ(PrintJobs().size(), 1u);
    // Unlike a cancel, which leaves an Aborted document, this ends as a normally printed one, with
    // the single page that was under way.
    EXPECT_EQ(PrintJobs()[0].outcome, JobOutcome::Printed);
    EXPECT_EQ(PrintJobs()[0].pages.size(), 1u);
}

// One reason a job cannot start: a printer name that is not installed, a device technology that is
// refused, or a spooler error at the start of the document.
struct FailureCase {
    const char* name;
    const char* printer;
    int technology;
    bool documentFails;
    UINT message;
};

class PrintJobFailureTest : public PrintJobTest, public ::testing::WithParamInterface<FailureCase> {};

// The message in a box and in the caller's buffer; the settings released,
// the windows enabled and a previewed style put back.
TEST_P(PrintJobFailureTest, AJobThatCannotStartSaysWhy) {
    const FailureCase& c = GetParam();
    PrinterConfig printer = vx::testing::PagePrinter(folder_.string(), 72);
    printer.technology = c.technology;
    SetTestPrinters({{printer}, "Page Printer"});
    // The hook is installed for the refused document alone; the other two cases fail without the
    // spooler's help.
    if (c.documentFails)
        SetSpoolerHook([](SpoolerEvent event, int) { return event == SpoolerEvent::StartDoc ? SP_ERROR : 0; });
    const HWND chart = PagedGraph();
    RBaseEnt& object = *vx::FindChart(chart);
    CPrintGraphDlg& dialog = Dialog(chart, c.printer);
    // Sets up a chart being previewed: style 1 is in use and style 0 is saved. The failed job must
    // put 0 back and set the saved style to -1, the value checked for when nothing is saved.
    object.m_nViewingStyleOrig = 1;
    object.m_nPrintSavedStyle = 0;
    // Counted before the job, so exactly one new box is required whatever was shown earlier in the
    // process.
    const size_t boxes = vxp::testing::MessageBoxesShown().size();
    EXPECT_FALSE(Print(chart, dialog));
    const std::string text = vx::LoadResourceText(c.message);
    ASSERT_EQ(vxp::testing::MessageBoxesShown().size(), boxes + 1);
    EXPECT_EQ(vxp::testing::MessageBoxesShown().back().text, text);
    EXPECT_EQ(vxp::testing::MessageBoxesShown().back().caption, "Error");
    EXPECT_EQ(vxp::testing::MessageBoxesShown().back().type & MB_ICONMASK, UINT(MB_ICONSTOP));
    EXPECT_EQ(std::string(message_), text);
    EXPECT_FALSE(dialog.m_hDevMode);
    EXPECT_TRUE(IsWindowEnabled(chart));
    EXPECT_FALSE(Progress());
    EXPECT_EQ(object.m_nViewingStyleOrig, 0);
    EXPECT_EQ(object.m_nPrintSavedStyle, -1);
    // A refused document may or may not leave a record; if it does, its outcome must not be
    // Printed.
    for (const PrintJob& job : PrintJobs()) EXPECT_NE(job.outcome, JobOutcome::Printed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintJobFailureTest,
    ::testing::Values(FailureCase{"NoSuchPrinter", "No Such Printer", DT_RASPRINTER, false, 61737},
                      FailureCase{"Plotter", "Page Printer", DT_PLOTTER, false, 61738},
                      FailureCase{"DocumentRefused", "Page Printer", DT_RASPRINTER, true, 61739}),
    [](const auto& info) { return std::string(info.param.name); });

// One route to the printer, the job or the export, with the size to print. Both routes must place
// the chart in the same computed area.
struct PageCase {
    const char* name;
    bool throughTheJob;  // else VXprintgraph
    int width, height;   // 0.01 mm; 0 x 0: the full page
};

class PrintedPageTest : public PrintJobTest, public ::testing::WithParamInterface<PageCase> {};

// The page of a 72 dpi printer read back at 72 dpi: what is not white
// spans the computed area, its white desk aside, and nothing lies outside
// it.
TEST_P(PrintedPageTest, TheChartFillsThePrintedArea) {
    const PageCase& c = GetParam();
    UsePrinter(72);
    const HWND chart = SampleGraph();
    if (c.throughTheJob)
        ASSERT_TRUE(Print(chart, Dialog(chart), c.width, c.height));
    else
        ASSERT_EQ(VXprintgraph(chart, HDC(), c.width, c.height, 0), 1);
    ASSERT_EQ(PrintJobs().size(), 1u);
    const vxtest::Ppm page = vxtest::PdfPagePixels(PrintJobs()[0].file, 1, 72, (folder_ / "page").string());
    // Read at the printer's own resolution, one pixel is one device unit: 8 x 72 = 576 by 11 x 72
    // = 792.
    ASSERT_EQ(page.width, 576);
    ASSERT_EQ(page.height, 792);
    // For 10000 x 7500 at 72 dpi the area is 283 x 212 pixels, placed at (576 - 283) / 2 = 146 and
    // (792 - 212) / 2 = 290.
    const vx::PrintedArea area = vx::ComputePrintedArea(576, 792, 72, 72, c.width, c.height, c.width == 0);
    // Starts inside out, so the first pixel that is not white sets all four edges. On a blank page
    // it stays so, and the negative width and height fail the span checks at the end.
    RECT inked = {page.width, page.height, 0, 0};
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x)
            if (page.At(x, y) != RGB(255, 255, 255)) {
                // Right and bottom lie one past the last inked pixel, so right - left is a width
                // that compares directly with area.width.
                inked = {std::min<LONG>(inked.left, x), std::min<LONG>(inked.top, y),
                         std::max<LONG>(inked.right, x + 1), std::max<LONG>(inked.bottom, y + 1)};
            }
    // The reader's rounding may move an edge by a pixel.
    EXPECT_GE(inked.left, area.x - 1);
    EXPECT_GE(inked.top, area.y - 1);
    EXPECT_LE(inked.right, area.x + area.width + 1);
    EXPECT_LE(inked.bottom, area.y + area.height + 1);
    // At least nine tenths of each side must be covered, which leaves room for the white desk at
    // the edges: 283 * 9 / 10 = 254 pixels of width in the centred case.
    EXPECT_GE(inked.right - inked.left, area.width * 9 / 10);
    EXPECT_GE(inked.bottom - inked.top, area.height * 9 / 10);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintedPageTest,
                         ::testing::Values(PageCase{"JobFullPage", true, 0, 0},
                                           PageCase{"JobCentred", true, 10000, 7500},
                                           PageCase{"PrintGraphCentred", false, 10000, 7500}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
