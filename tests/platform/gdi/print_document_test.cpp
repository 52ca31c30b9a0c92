// Printer DCs: page geometry, documents written as PDF and read back by
// pdfinfo and pdftoppm, and jobs that end without a file.
#include <fstream>
#include <sstream>
#include <algorithm>
#include <cmath>
#include <functional>

#include "pdf_page_pixels.h"
#include "platform/gdi/print_file_name.h"
#include "print_test_support.h"

namespace vxp::print::testing {
namespace {

using vxtest::Ppm;
using vxtest::ReadPpm;

// Tests printer DCs from creation to the finished PDF, using printers configured by the test.
// Parameterized cases compare device capabilities with hand-computed page geometry. The job tests
// run the GDI sequence StartDoc, StartPage, EndPage, EndDoc and then look at three results: the
// recorded print jobs, the files left in the folder, and the PDF as external tools read it. A
// spooler hook and an abort procedure make jobs fail at a chosen step, to show that a job that
// does not finish leaves no file.
DEVMODEA Settings(short orientation, short paper) {
    DEVMODEA d{};
    d.dmSize = sizeof d;
    d.dmSpecVersion = DM_SPECVERSION;
    // Only the fields flagged here count in a DEVMODE, so both members set below need their flag.
    d.dmFields = DM_ORIENTATION | DM_PAPERSIZE;
    d.dmOrientation = orientation;
    d.dmPaperSize = paper;
    return d;
}

// One page setup and the capabilities expected from it. The offsets are the left and top margins,
// so the physical size is the printable size plus the margins on both sides: 800 + 25 + 25 = 850.
struct GeometryCase {
    const char* what;
    const char* printer;
    short orientation;
    short paper;
    int technology, horzRes, vertRes, physicalWidth, physicalHeight, offsetX, offsetY, logPixels, rasterCaps;
};

class PrinterGeometryTest : public PrintTest, public ::testing::WithParamInterface<GeometryCase> {};

// At 100 dpi a tenth of a millimetre is 100/254 pixel: Letter is 850 x 1100,
// its 6.4 mm margins 25 pixels; A4 is 827 x 1169.
TEST_P(PrinterGeometryTest, DeviceCapsDescribeThePage) {
    const GeometryCase& c = GetParam();
    DEVMODEA settings = Settings(c.orientation, c.paper);
    HDC dc = CreatePrinter(c.printer, &settings);
    ASSERT_TRUE(dc);
    std::pair<int, int> caps[] = {{TECHNOLOGY, c.technology},     {HORZRES, c.horzRes},
                                  {VERTRES, c.vertRes},           {PHYSICALWIDTH, c.physicalWidth},
                                  {PHYSICALHEIGHT, c.physicalHeight}, {PHYSICALOFFSETX, c.offsetX},
                                  {PHYSICALOFFSETY, c.offsetY},   {LOGPIXELSX, c.logPixels},
                                  {LOGPIXELSY, c.logPixels},      {RASTERCAPS, c.rasterCaps},
                                  {BITSPIXEL, 24},                {PLANES, 1}};
    // The index goes into the message because all capabilities share this one check.
    for (auto [index, expected] : caps) EXPECT_EQ(GetDeviceCaps(dc, index), expected) << "index " << index;
    // HORZSIZE is in whole millimetres: 800 pixels at 100 dpi are 203.2 mm, so 203; the plotter's
    // 595 at 72 dpi give 210.
    EXPECT_EQ(GetDeviceCaps(dc, HORZSIZE), int(std::lround(c.horzRes * 25.4 / c.logPixels)));
    DeleteDC(dc);
}

constexpr int kRaster = RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | RC_STRETCHDIB;

INSTANTIATE_TEST_SUITE_P(
    Pages, PrinterGeometryTest,
    ::testing::Values(
        GeometryCase{"letter portrait", "Office Laser", DMORIENT_PORTRAIT, DMPAPER_LETTER, DT_RASPRINTER, 800, 1050,
                     850, 1100, 25, 25, 100, kRaster},
        GeometryCase{"letter landscape", "Office Laser", DMORIENT_LANDSCAPE, DMPAPER_LETTER, DT_RASPRINTER, 1050,
                     800, 1100, 850, 25, 25, 100, kRaster},
        // A4 margins 5, 6, 7, 8 mm: 20, 24, 28, 31 pixels; landscape moves the
        // top strip to the left and the right strip to the top.
        GeometryCase{"a4 portrait", "Office Laser", DMORIENT_PORTRAIT, DMPAPER_A4, DT_RASPRINTER, 827 - 20 - 28,
                     1169 - 24 - 31, 827, 1169, 20, 24, 100, kRaster},
        GeometryCase{"a4 landscape", "Office Laser", DMORIENT_LANDSCAPE, DMPAPER_A4, DT_RASPRINTER, 1169 - 24 - 31,
                     827 - 28 - 20, 1169, 827, 24, 28, 100, kRaster},
        GeometryCase{"plotter", "Draft Plotter", DMORIENT_PORTRAIT, DMPAPER_A4, DT_PLOTTER, 595, 842, 595, 842, 0,
                     0, 72, 0}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "a4 portrait" becomes
        // "a4_portrait".
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(PrintTest, RefusesUnknownPrintersPortsAndSettings) {
    DEVMODEA landscape = Settings(DMORIENT_LANDSCAPE, DMPAPER_A4);
    DEVMODEA shortRecord = Settings(DMORIENT_PORTRAIT, DMPAPER_A4);
    // Claims fewer bytes than a full DEVMODEA, which must make the creation fail even though the
    // settings themselves are valid.
    shortRecord.dmSize = 120;
    EXPECT_FALSE(CreateDCA("winspool", "No Such Printer", nullptr, nullptr));
    EXPECT_FALSE(CreateDCA("winspool", "Office Laser", "COM9:", nullptr));
    EXPECT_FALSE(CreateDCA("winspool", "Office Laser", nullptr, &shortRecord));
    EXPECT_FALSE(CreateDCA("winspool", "Draft Plotter", nullptr, &landscape));  // no landscape there
    // Printer and port are found whatever their letter case.
    HDC dc = CreateDCA("winspool", "office laser", "lpt1:", nullptr);
    EXPECT_TRUE(dc);
    DeleteDC(dc);
}

// The number after a label of pdfinfo's report, or -1.
int PdfinfoNumber(const std::string& report, const std::string& label) {
    size_t at = report.find(label);
    if (at == std::string::npos) return -1;
    // Extraction skips the spaces pdfinfo uses to line up its values.
    std::istringstream rest(report.substr(at + label.size()));
    int value = -1;
    rest >> value;
    return value;
}

class PrintJobTest : public PrintTest {
protected:
    // Starts a document named `name` on the default printer's Letter pages.
    HDC StartJob(const char* name, const char* output = nullptr) {
        HDC dc = CreatePrinter();
        DOCINFOA info{sizeof info, name, output, nullptr, 0};
        // A fatal ASSERT works only in functions returning void, so a failed start is reported
        // here and the DC is still returned.
        EXPECT_GT(StartDocA(dc, &info), 0);
        return dc;
    }
    // Prints `pages` pages, each with a red block at device (100, 200).
    static void PrintPages(HDC dc, int pages) {
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        // Covers x 100 to 299 and y 200 to 259; the tests probe (150, 230) inside it.
        RECT block{100, 200, 300, 260};
        for (int i = 0; i < pages; ++i) {
            ASSERT_GT(StartPage(dc), 0);
            FillRect(dc, &block, red);
            ASSERT_GT(EndPage(dc), 0);
        }
        DeleteObject(red);
    }
};

TEST_F(PrintJobTest, ThreePagesReadBackByPdfinfoAndPdftoppm) {
    HDC dc = StartJob("Quarterly Report");
    // The first page is drawn by playing a metafile, as a chart prints.
    HDC recording = CreateMetaFileA(nullptr);
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    HGDIOBJ old = SelectObject(recording, blue);
    // Without an outline the rectangle is one pixel smaller each way, so 601 as right and bottom
    // gives a block ending at 599.
    SelectObject(recording, GetStockObject(NULL_PEN));
    Rectangle(recording, 400, 500, 601, 601);
    SelectObject(recording, old);
    // The metafile holds its own record of the brush, so the handle can go before the picture is
    // played.
    DeleteObject(blue);
    HMETAFILE picture = CloseMetaFile(recording);
    ASSERT_GT(StartPage(dc), 0);
    ASSERT_TRUE(PlayMetaFile(dc, picture));
    // Read before EndPage, while the page being drawn is still current.
    EXPECT_EQ(GetPixel(dc, 450, 550), RGB(0, 0, 255));
    ASSERT_GT(EndPage(dc), 0);
    DeleteMetaFile(picture);
    PrintPages(dc, 2);
    ASSERT_GT(EndDoc(dc), 0);
    DeleteDC(dc);

    // Fatal, because the next line takes the first element.
    ASSERT_EQ(PrintJobs().size(), 1u);
    const PrintJob& job = PrintJobs()[0];
    EXPECT_EQ(job.outcome, JobOutcome::Printed);
    EXPECT_EQ(job.printer, "Office Laser");
    EXPECT_EQ(job.document, "Quarterly Report");
    EXPECT_EQ(job.file, folder_ + "/Quarterly Report.pdf");
    ASSERT_EQ(job.pages.size(), 3u);
    // Letter is 8.5 inches wide, 8.5 * 72 = 612 points.
    EXPECT_NEAR(job.pages[2].widthPoints, 612.0, 0.01);

    std::string info = Run("pdfinfo '" + job.file + "'");
    EXPECT_EQ(PdfinfoNumber(info, "Pages:"), 3) << info;
    EXPECT_NE(info.find("612 x 792 pts (letter)"), std::string::npos) << info;

    // At the printer's own resolution the pixels line up: device (0, 0) is
    // the printable area's corner, 25 pixels in from the paper's.
    std::string prefix = folder_ + "/page";
    Run("pdftoppm -r 100 -f 1 -l 1 '" + job.file + "' '" + prefix + "'");
    Ppm page = ReadPpm(prefix + "-1.ppm");
    // The size checks are fatal because Ppm::At does not check its coordinates, and an unreadable
    // file comes back as 0 x 0.
    ASSERT_EQ(page.width, 850);
    ASSERT_EQ(page.height, 1100);
    EXPECT_EQ(page.At(25 + 450, 25 + 550), RGB(0, 0, 255));
    // This is where PrintPages puts its red block on pages two and three, so red here would mean
    // that pages share their drawing.
    EXPECT_EQ(page.At(25 + 150, 25 + 230), RGB(255, 255, 255)) << "the first page keeps only its own drawing";
    // Inside the 25-pixel margin, where nothing can be printed.
    EXPECT_EQ(page.At(10, 10), RGB(255, 255, 255));
    Run("pdftoppm -r 100 -f 3 -l 3 '" + job.file + "' '" + prefix + "'");
    EXPECT_EQ(ReadPpm(prefix + "-3.ppm").At(25 + 150, 25 + 230), RGB(255, 0, 0));
}

TEST_F(PrintJobTest, LandscapePagesAreTurned) {
    DEVMODEA landscape = Settings(DMORIENT_LANDSCAPE, DMPAPER_A4);
    HDC dc = CreatePrinter("Office Laser", &landscape);
    // An output path in DOCINFO names the file directly, instead of one derived from the document
    // name.
    std::string output = folder_ + "/turned.pdf";
    DOCINFOA info{sizeof info, "Turned", output.c_str(), nullptr, 0};
    ASSERT_GT(StartDocA(dc, &info), 0);
    PrintPages(dc, 1);
    ASSERT_GT(EndDoc(dc), 0);
    DeleteDC(dc);
    std::string pdf = Run("pdfinfo '" + output + "'");
    // 297 x 210 mm in points. The exact paper size is expected, not the rounded pixels: 1169
    // pixels at 100 dpi would give 841.68.
    EXPECT_NE(pdf.find("841.89 x 595.276 pts"), std::string::npos) << pdf;
}

// An abort procedure is a plain function with no user data, so its count has to be global; the
// case using it sets it to zero first.
int g_abortCalls = 0;
// Says go on at the first call and cancel from the second. The case below therefore needs at most
// one call up to the end of page one, and the second by the end of page two.
BOOL CALLBACK CancelOnSecondCall(HDC, int) { return ++g_abortCalls < 2; }

TEST_F(PrintJobTest, EndedJobsLeaveNoFile) {
    // Each `end` receives a DC with its document open and brings the job to its ending; the loop
    // then compares the recorded job with the other members.
    struct Case {
        const char* what;
        std::function<void(HDC)> end;
        JobOutcome outcome;
        int spoolerError;
    } cases[] = {
        {"the spooler fails the second page",
         [](HDC dc) {
             // The hook returns 0 to let a step pass or an error code to fail it. Page one passes,
             // and the code given for page two must come back from EndPage unchanged.
             SetSpoolerHook([](SpoolerEvent event, int page) {
                 return event == SpoolerEvent::EndPage && page == 2 ? SP_OUTOFDISK : 0;
             });
             ASSERT_GT(StartPage(dc), 0);
             ASSERT_GT(EndPage(dc), 0);
             ASSERT_GT(StartPage(dc), 0);
             EXPECT_EQ(EndPage(dc), SP_OUTOFDISK);
             // A failed page ends the job, so EndDoc has to report an error as well.
             EXPECT_LT(EndDoc(dc), 0);
             SetSpoolerHook(nullptr);
         },
         JobOutcome::Failed, SP_OUTOFDISK},
        {"the abort procedure cancels",
         [](HDC dc) {
             g_abortCalls = 0;
             ASSERT_GT(SetAbortProc(dc, CancelOnSecondCall), 0);
             ASSERT_GT(StartPage(dc), 0);
             ASSERT_GT(EndPage(dc), 0);
             ASSERT_GT(StartPage(dc), 0);
             // A cancel shows up as SP_APPABORT from EndPage, yet the job's spoolerError stays 0
             // because the spooler itself did not fail.
             EXPECT_EQ(EndPage(dc), SP_APPABORT);
             EXPECT_LT(EndDoc(dc), 0);
         },
         JobOutcome::Aborted, 0},
        {"AbortDoc",
         [](HDC dc) {
             // PrintPages is static, so a lambda that captures nothing can call it.
             PrintPages(dc, 1);
             EXPECT_GT(AbortDoc(dc), 0);
         },
         JobOutcome::Aborted, 0},
        {"the DC is deleted with the document open", [](HDC dc) { PrintPages(dc, 1); }, JobOutcome::Deleted, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case recorded, so that exactly one job is expected below; the
        // printer is then set up again.
        ResetPrintTesting();
        SetTestPrinters({{OfficeLaser(folder_)}, "Office Laser"});
        HDC dc = StartJob("Cancelled");
        c.end(dc);
        // In the last case this call is itself the ending. In the others the job is already over,
        // and deleting the DC must not change its outcome.
        DeleteDC(dc);
        ASSERT_EQ(PrintJobs().size(), 1u);
        EXPECT_EQ(PrintJobs()[0].outcome, c.outcome);
        EXPECT_EQ(PrintJobs()[0].spoolerError, c.spoolerError);
        EXPECT_EQ(PrintJobs()[0].file, "");
        // Holds although every case completes at least one page before it ends: no partial PDF may
        // remain.
        EXPECT_TRUE(Files().empty());
    }
}

TEST_F(PrintJobTest, SpoolerHookSeesEachStepAndMayRefuseTheDocument) {
    std::vector<std::pair<SpoolerEvent, int>> seen;
    // The hook keeps a reference to `seen`, so it must not be called after the vector is gone; the
    // hook set further down replaces it.
    SetSpoolerHook([&](SpoolerEvent event, int page) {
        seen.push_back({event, page});
        return 0;
    });
    HDC dc = StartJob("Seen");
    PrintPages(dc, 2);
    EndDoc(dc);
    using E = SpoolerEvent;
    // StartDoc reports page 0 and pages count from 1. EndDoc has already run here, yet it adds no
    // event.
    EXPECT_EQ(seen, (std::vector<std::pair<E, int>>{
                        {E::StartDoc, 0}, {E::StartPage, 1}, {E::EndPage, 1}, {E::StartPage, 2}, {E::EndPage, 2}}));

    SetSpoolerHook([](SpoolerEvent, int) { return SP_ERROR; });
    DOCINFOA info{sizeof info, "Refused", nullptr, nullptr, 0};
    // The same DC may start another document after EndDoc. The hook's error becomes StartDoc's
    // result, and with no document open StartPage fails too.
    EXPECT_EQ(StartDocA(dc, &info), SP_ERROR);
    EXPECT_EQ(StartPage(dc), SP_ERROR);
    DeleteDC(dc);
    // The refused document leaves nothing; only the first one's file is there.
    EXPECT_EQ(Files(), std::vector<std::string>{"Seen.pdf"});
}

TEST_F(PrintJobTest, DocumentNamesBecomeSafeNumberedFiles) {
    // Both rounds use the same name, so the second has to get a number instead of overwriting the
    // first file.
    for (int i = 0; i < 2; ++i) {
        HDC dc = StartJob("../../etc/passwd");
        PrintPages(dc, 1);
        ASSERT_GT(EndDoc(dc), 0);
        DeleteDC(dc);
    }
    ASSERT_EQ(PrintJobs().size(), 2u);
    // The slashes are gone and the name no longer starts with a dot, so the file stays directly in
    // the folder.
    EXPECT_EQ(PrintJobs()[0].file, folder_ + "/_._etc_passwd.pdf");
    EXPECT_EQ(PrintJobs()[1].file, folder_ + "/_._etc_passwd (2).pdf");

    // Characters not allowed in file names and control characters each become one underscore,
    // while dots and spaces at the ends are dropped. ".." has nothing left after that and falls
    // back to "Document", as a null name does. The byte 0xE9 is read as a Windows character and
    // written as two bytes of UTF-8.
    struct Case {
        const char* name;
        std::string stem;
    } cases[] = {{"Sales 2024", "Sales 2024"},
                 {"a\\b/c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
                 {"..", "Document"},
                 {" .hidden. ", "hidden"},
                 {"tab\there\x7f", "tab_here_"},
                 {"Caf\xe9", "Caf\xc3\xa9"},
                 {"", "Document"},
                 {nullptr, "Document"}};
    // The message replaces a null name with text, because a null pointer must not be streamed as a
    // string.
    for (const Case& c : cases) EXPECT_EQ(SafeFileStem(c.name), c.stem) << (c.name ? c.name : "(null)");
    std::string longName(300, 'x');
    // Longer names are cut to exactly kMaxFileStem characters.
    EXPECT_EQ(SafeFileStem(longName.c_str()), std::string(kMaxFileStem, 'x'));
}

TEST_F(PrintJobTest, DocumentWithoutPagesOrFolderLeavesNoFile) {
    HDC dc = StartJob("Empty");
    // Ending a document with no pages succeeds and counts as printed, but no PDF is written.
    EXPECT_GT(EndDoc(dc), 0);
    DeleteDC(dc);
    EXPECT_EQ(PrintJobs()[0].outcome, JobOutcome::Printed);
    EXPECT_TRUE(Files().empty());

    PrinterConfig nowhere = OfficeLaser("");
    // Printers are looked up by name, so the copy needs one of its own.
    nowhere.name = "Nowhere";
    AddTestPrinter(nowhere);
    dc = CreatePrinter("Nowhere");
    DOCINFOA info{sizeof info, "Lost", nullptr, nullptr, 0};
    // The missing folder is reported when the document starts, before any page is drawn.
    EXPECT_EQ(StartDocA(dc, &info), SP_ERROR);
    // Read before DeleteDC, since a later call may change the last error.
    EXPECT_EQ(GetLastError(), DWORD(ERROR_PATH_NOT_FOUND));
    DeleteDC(dc);
}

}  // namespace
}  // namespace vxp::print::testing
