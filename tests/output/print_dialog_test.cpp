// The print dialog driven as a person drives it: the printer list and its
// default, the paper and orientation of the printer chosen, its setup, the
// printing style tried on the chart, the graph count, and OK telling the
// host before the print job runs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame/window_host.h"
#include "output/print_dlg.h"
#include "platform/gdi/print_testing.h"
#include "platform/kernel/handle_table.h"
#include "platform/kernel/profile.h"
#include "platform/testing/dialog_testing.h"
#include "resources/dialog_templates.h"

namespace {

using namespace vx;
using namespace vxp::print;
using namespace vxp::print::testing;
using vx::testing::HostMessage;
using vxp::testing::ClickDialogItem;
using vxp::testing::ControlCheck;
using vxp::testing::ControlEnabled;
using vxp::testing::ControlSelection;
using vxp::testing::ControlText;
using vxp::testing::ControlVisible;
using vxp::testing::ScriptDialog;

PrinterConfig Printer(const std::string& name, const std::string& port, const std::string& folder) {
    PrinterConfig p;
    p.name = name;
    p.port = port;
    p.folder = folder;
    p.resolution = 72;
    p.papers = {{DMPAPER_LETTER, "Letter", 2159, 2794, {0, 0, 0, 0}}, {DMPAPER_A4, "A4", 2100, 2970, {0, 0, 0, 0}}};
    p.bins = {{DMBIN_AUTO, "Automatically Select"}, {DMBIN_UPPER, "Upper Tray"}};
    p.defaultPaper = DMPAPER_A4;
    p.defaultBin = DMBIN_UPPER;
    return p;
}

class PrintDialogTest : public vx::testing::WindowHost {
protected:
    PrintDialogTest() : folder_(std::filesystem::temp_directory_path() / ("vxprintdlg-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        vxp::testing::ResetDialogs();
        WindowHost::TearDown();
        ResetPrintTesting();
        vxp::ClearProfileValues();
        std::filesystem::remove_all(folder_);
    }

    void UsePrinters(std::vector<PrinterConfig> printers, const std::string& defaultName) {
        SetTestPrinters({std::move(printers), defaultName});
    }
    void UseOfficePrinters() {
        UsePrinters({Printer("Office Laser", "LPT1:", folder_.string()), Printer("COM2:", "COM2:", folder_.string())},
                    "COM2:");
    }

    RBaseEnt& ModalChart() {
        RBaseEnt& chart = MakeChart();
        chart.m_bModalDialogs = TRUE;
        chart.m_nPrintOrientation = 0;
        VXszset(chartHandle, VXP_szMAINTITLE, "Quarterly output");
        return chart;
    }

    // Plays the person in the next print dialog.
    void Act(std::function<void(HWND)> act) { ScriptDialog(std::move(act), {kPrintDialogTemplate, std::nullopt}); }

    static CPrintGraphDlg* DialogOf(HWND dialog) {
        return dynamic_cast<CPrintGraphDlg*>(CWnd::FromHandlePermanent(dialog));
    }
    static std::string Text(HWND dialog, int id) { return ControlText(GetDlgItem(dialog, id)); }

    std::filesystem::path folder_;
};

// ---- The printers listed and the default one chosen.

struct ListCase {
    const char* name;
    const char* device;  // the profile's default entry; null: the list's own
    int selection;
    bool known;
};

class PrinterListTest : public PrintDialogTest, public ::testing::WithParamInterface<ListCase> {};

// Entries by name " on " port, a printer whose name is its port by name
// alone; the default matched, or nothing chosen and the printer unknown.
TEST_P(PrinterListTest, TheListShowsThePrintersAndChoosesTheDefault) {
    const ListCase& c = GetParam();
    UseOfficePrinters();
    if (c.device) vxp::SetProfileValue("windows", "device", c.device);
    ModalChart();
    Act([&](HWND dialog) {
        const HWND list = GetDlgItem(dialog, IDC_PRINT_PRINTER);
        ASSERT_EQ(SendMessage(list, CB_GETCOUNT, 0, 0), 2);
        char text[64] = {};
        SendMessage(list, CB_GETLBTEXT, 0, LPARAM(text));
        EXPECT_STREQ(text, "Office Laser on LPT1:");
        SendMessage(list, CB_GETLBTEXT, 1, LPARAM(text));
        EXPECT_STREQ(text, "COM2:");
        EXPECT_EQ(ControlSelection(list), c.selection);
        EXPECT_EQ(ControlEnabled(GetDlgItem(dialog, IDOK)), c.known);
        EXPECT_EQ(ControlEnabled(GetDlgItem(dialog, IDC_PRINT_SETUP)), c.known);
        EXPECT_EQ(Text(dialog, IDC_PRINT_PAPER_SIZE), c.known ? "A4" : "Unknown");
        EXPECT_EQ(Text(dialog, IDC_PRINT_PAPER_SOURCE), c.known ? "Upper Tray" : "Unknown");
        EXPECT_EQ(Text(dialog, IDC_PRINT_ORIENTATION), c.known ? "Portrait" : "Unknown");
        EXPECT_EQ(ControlText(dialog), "Printing Quarterly output");
    });
    EXPECT_EQ(FindChart(chartHandle)->LaunchPrintDialog(0, 0, TRUE), 0);
    EXPECT_TRUE(PrintJobs().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, PrinterListTest,
                         ::testing::Values(ListCase{"Default", nullptr, 1, true},
                                           ListCase{"ByName", "Office Laser,winspool,LPT7:", 0, true},
                                           ListCase{"NoMatch", "Gone Printer,winspool,LPT9:", -1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The graph count of a chart that pages its subsets.

// Ten subsets, three a page, from the first: ceil(7 / 3) = 3 further pages.
TEST_F(PrintDialogTest, TheGraphCountRunsOverTheFurtherPages) {
    UseOfficePrinters();
    RBaseEnt& chart = ModalChart();
    VXnset(chartHandle, VXP_nSUBSETS, 10);
    VXnset(chartHandle, VXP_nPOINTS, 4);
    VXnset(chartHandle, VXP_nSUBSETSPERPAGE, 3);
    VXreinitialize(chartHandle);
    EXPECT_EQ(chart.PrintPageCount(), 3);
    std::vector<std::string> counts;
    Act([&](HWND dialog) {
        const HWND bar = GetDlgItem(dialog, IDC_PRINT_GRAPHSCROLL);
        int low = 0, high = 0;
        GetScrollRange(bar, SB_CTL, &low, &high);
        EXPECT_EQ(low, 1);
        EXPECT_EQ(high, 3);
        EXPECT_EQ(GetScrollPos(bar, SB_CTL), 3);
        EXPECT_EQ(ControlCheck(GetDlgItem(dialog, IDC_PRINT_CURRENT)), UINT(BST_CHECKED));
        EXPECT_FALSE(ControlEnabled(bar));
        ClickDialogItem(dialog, IDC_PRINT_REVOLVE);
        EXPECT_TRUE(ControlEnabled(bar));
        counts.push_back(Text(dialog, IDC_PRINT_GRAPHCOUNT));
        for (UINT code : {SB_LINERIGHT, SB_LINELEFT, SB_PAGELEFT, SB_PAGELEFT, SB_ENDSCROLL}) {
            SendMessage(dialog, WM_HSCROLL, MAKEWPARAM(code, 0), LPARAM(bar.value));
            counts.push_back(Text(dialog, IDC_PRINT_GRAPHCOUNT));
        }
        SendMessage(dialog, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 2), LPARAM(bar.value));
        counts.push_back(Text(dialog, IDC_PRINT_GRAPHCOUNT));
        ClickDialogItem(dialog, IDOK);
    });
    EXPECT_EQ(chart.LaunchPrintDialog(0, 0, TRUE), 1);
    EXPECT_EQ(counts, (std::vector<std::string>{"3", "3", "2", "1", "1", "1", "2"}));
    ASSERT_EQ(PrintJobs().size(), 1u);
    EXPECT_EQ(PrintJobs()[0].outcome, JobOutcome::Printed);
    EXPECT_EQ(PrintJobs()[0].pages.size(), 3u) << "the current page and two more";
    EXPECT_EQ(PrintJobs()[0].printer, "COM2:");
    EXPECT_EQ(PrintJobs()[0].document, "Quarterly output");
}

// Without subset paging the options are hidden and OK prints one page.
TEST_F(PrintDialogTest, AChartWithoutPagingPrintsOnePage) {
    UseOfficePrinters();
    RBaseEnt& chart = ModalChart();
    Act([&](HWND dialog) {
        for (int id : {IDC_PRINT_SUBSETS_GROUP, IDC_PRINT_CURRENT, IDC_PRINT_REVOLVE, IDC_PRINT_GRAPHCOUNT,
                       IDC_PRINT_GRAPHSCROLL, IDC_PRINT_GRAPHS_LABEL})
            EXPECT_FALSE(ControlVisible(GetDlgItem(dialog, id))) << id;
        ClickDialogItem(dialog, IDOK);
    });
    EXPECT_EQ(chart.LaunchPrintDialog(10000, 7500, FALSE), 1);
    ASSERT_EQ(PrintJobs().size(), 1u);
    EXPECT_EQ(PrintJobs()[0].pages.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(PrintJobs()[0].file));
}

// ---- The printing style tried on the chart.

TEST_F(PrintDialogTest, AStylePreviewIsTakenBackByCancel) {
    UseOfficePrinters();
    RBaseEnt& chart = ModalChart();
    chart.m_nPrintStyleControl = 2;
    VXreinitialize(chartHandle);
    ASSERT_EQ(chart.m_nViewingStyle, 0);
    int styleWhileOpen = -1, styleAfterColor = -1;
    Act([&](HWND dialog) {
        EXPECT_EQ(ControlCheck(GetDlgItem(dialog, IDC_PRINT_MONOCHROME)), UINT(BST_CHECKED));
        styleWhileOpen = chart.m_nViewingStyle;
        ClickDialogItem(dialog, IDC_PRINT_MONOSYMBOL);
        ClickDialogItem(dialog, IDC_PRINT_COLOR);
        styleAfterColor = chart.m_nViewingStyle;
        ClickDialogItem(dialog, IDC_PRINT_MONOCHROME);
        ClickDialogItem(dialog, IDCANCEL);
    });
    EXPECT_EQ(chart.LaunchPrintDialog(0, 0, TRUE), 0);
    EXPECT_EQ(styleWhileOpen, 1);
    EXPECT_EQ(styleAfterColor, 0);
    EXPECT_EQ(chart.m_nViewingStyle, 0);
    EXPECT_EQ(chart.m_nViewingStyleOrig, 0);
    EXPECT_EQ(chart.m_nPrintSavedStyle, -1);
    EXPECT_TRUE(PrintJobs().empty());
}

// Style control 0 hides the group; the pie has no symbols to print.
TEST_F(PrintDialogTest, TheStyleGroupFollowsTheStyleControlAndKind) {
    UseOfficePrinters();
    RBaseEnt& chart = ModalChart();
    chart.m_nPrintStyleControl = 0;
    Act([&](HWND dialog) {
        for (int id : {IDC_PRINT_STYLE_GROUP, IDC_PRINT_COLOR, IDC_PRINT_MONOCHROME, IDC_PRINT_MONOSYMBOL})
            EXPECT_FALSE(ControlVisible(GetDlgItem(dialog, id))) << id;
    });
    chart.LaunchPrintDialog(0, 0, TRUE);
    VXdestroy(chartHandle);
    RBaseEnt& pie = MakeChart(VXOT_PIECHART);
    pie.m_bModalDialogs = TRUE;
    Act([&](HWND dialog) {
        EXPECT_TRUE(ControlVisible(GetDlgItem(dialog, IDC_PRINT_MONOCHROME)));
        EXPECT_FALSE(ControlVisible(GetDlgItem(dialog, IDC_PRINT_MONOSYMBOL)));
        EXPECT_EQ(ControlCheck(GetDlgItem(dialog, IDC_PRINT_COLOR)), UINT(BST_CHECKED));
    });
    pie.LaunchPrintDialog(0, 0, TRUE);
}

// ---- OK and the host.

// The host hears of the print with the chosen printer in the chart's
// texts; emptying the driver text stops it, the dialog still open.
TEST_F(PrintDialogTest, AHostThatEmptiesTheDriverStopsThePrint) {
    UseOfficePrinters();
    RBaseEnt& chart = ModalChart();
    std::vector<std::string> seen;
    onMessage = [&](const HostMessage& m) {
        if (m.code != VXWN_PRINTING) return;
        char name[64] = {};
        VXszget(chartHandle, VXP_szPRINTERNAME, name);
        seen.push_back(name);
        VXszset(chartHandle, VXP_szPRINTERDRIVER, "");
    };
    bool stillOpen = false;
    Act([&](HWND dialog) {
        ClickDialogItem(dialog, IDOK);
        stillOpen = IsWindow(dialog) && IsWindowVisible(dialog);
    });
    EXPECT_EQ(chart.LaunchPrintDialog(0, 0, TRUE), 0);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(seen, (std::vector<std::string>{"COM2:"}));
    EXPECT_TRUE(PrintJobs().empty());
}

// The host may send the print elsewhere by the texts it leaves.
TEST_F(PrintDialogTest, AHostMayChooseAnotherPrinter) {
    UseOfficePrinters();
    RBaseEnt& chart = ModalChart();
    onMessage = [&](const HostMessage& m) {
        if (m.code == VXWN_PRINTING) {
            VXszset(chartHandle, VXP_szPRINTERNAME, "Office Laser");
            VXszset(chartHandle, VXP_szPRINTERPORT, "LPT1:");
        }
    };
    Act([&](HWND dialog) { ClickDialogItem(dialog, IDOK); });
    EXPECT_EQ(chart.LaunchPrintDialog(0, 0, TRUE), 1);
    ASSERT_EQ(PrintJobs().size(), 1u);
    EXPECT_EQ(PrintJobs()[0].printer, "Office Laser");
}

// A modeless dialog prints itself and closes; one closed without printing
// leaves no settings block behind.
TEST_F(PrintDialogTest, AModelessDialogPrintsOrClosesWithoutLeavingItsSettings) {
    UseOfficePrinters();
    RBaseEnt& chart = MakeChart();
    const size_t blocks = vxp::LiveHandleCount(vxp::HandleKind::Global);
    EXPECT_EQ(chart.LaunchPrintDialog(0, 0, TRUE), 1);
    HWND dialog = vxp::testing::FindDialog(kPrintDialogTemplate);
    ASSERT_TRUE(dialog);
    EXPECT_GT(vxp::LiveHandleCount(vxp::HandleKind::Global), blocks);
    SendMessage(dialog, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::Global), blocks);
    EXPECT_EQ(chart.LaunchPrintDialog(0, 0, TRUE), 1);
    dialog = vxp::testing::FindDialog(kPrintDialogTemplate);
    ASSERT_TRUE(dialog);
    ClickDialogItem(dialog, IDOK);
    vxp::testing::RunUntilIdle();
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::Global), blocks);
    ASSERT_EQ(PrintJobs().size(), 1u);
    EXPECT_EQ(PrintJobs()[0].outcome, JobOutcome::Printed);
}

// ---- The printer's setup and what its driver reports.

TEST_F(PrintDialogTest, SetupAnsweredShowsTheNewSettings) {
    UseOfficePrinters();
    RBaseEnt& chart = ModalChart();
    std::vector<std::string> orientations;
    Act([&](HWND dialog) {
        QueuePrinterSetupAnswer([](const PrinterSetupShown& shown) {
            DEVMODEA changed = shown.settings;
            changed.dmOrientation = DMORIENT_LANDSCAPE;
            changed.dmPaperSize = DMPAPER_LETTER;
            return PrinterSetupAnswer(changed);
        });
        ClickDialogItem(dialog, IDC_PRINT_SETUP);
        orientations.push_back(Text(dialog, IDC_PRINT_ORIENTATION) + " " + Text(dialog, IDC_PRINT_PAPER_SIZE));
        ClickDialogItem(dialog, IDC_PRINT_SETUP);  // cancelled
        orientations.push_back(Text(dialog, IDC_PRINT_ORIENTATION) + " " + Text(dialog, IDC_PRINT_PAPER_SIZE));
        ClickDialogItem(dialog, IDOK);
    });
    EXPECT_EQ(chart.LaunchPrintDialog(0, 0, TRUE), 1);
    EXPECT_EQ(orientations, (std::vector<std::string>{"Landscape Letter", "Landscape Letter"}));
    ASSERT_EQ(PrintJobs().size(), 1u);
    ASSERT_EQ(PrintJobs()[0].pages.size(), 1u);
    EXPECT_GT(PrintJobs()[0].pages[0].widthPoints, PrintJobs()[0].pages[0].heightPoints) << "landscape";
}

// A driver with more papers than the design's buffers held: every name is
// read, none overruns.
TEST_F(PrintDialogTest, ManyPaperNamesAreReadInFull) {
    PrinterConfig many = Printer("Big Plotter", "LPT2:", folder_.string());
    many.papers.clear();
    for (int i = 0; i < 600; ++i)
        many.papers.push_back({WORD(1000 + i), "Sheet " + std::to_string(i), 2000 + i, 3000, {0, 0, 0, 0}});
    many.defaultPaper = 1599;
    UsePrinters({many}, "Big Plotter");
    RBaseEnt& chart = ModalChart();
    Act([&](HWND dialog) { EXPECT_EQ(Text(dialog, IDC_PRINT_PAPER_SIZE), "Sheet 599"); });
    chart.LaunchPrintDialog(0, 0, TRUE);
}

struct FieldCase {
    const char* entry;
    const char* name;
    const char* driver;
    const char* port;
};

TEST(PrinterFieldTest, TheFieldsOfAnEntry) {
    for (const FieldCase& c : {FieldCase{"Office Laser,winspool,LPT1:", "Office Laser", "winspool", "LPT1:"},
                               FieldCase{"Plotter,drv,extra,COM1:", "Plotter", "drv,extra", "COM1:"},
                               FieldCase{"Lone,LPT3:", "Lone", "", "LPT3:"},
                               FieldCase{"No commas", "", "", ""}}) {
        const CString entry(c.entry);
        EXPECT_STREQ(CPrintGraphDlg::GetPrinterField(entry, 0), c.name) << c.entry;
        EXPECT_STREQ(CPrintGraphDlg::GetPrinterField(entry, 1), c.driver) << c.entry;
        EXPECT_STREQ(CPrintGraphDlg::GetPrinterField(entry, 2), c.port) << c.entry;
    }
}

}  // namespace
