/*
 * Drives the export dialog as a person would and checks what it shows, what it refuses and what it
 * sends. For a modal dialog a script is queued first and plays while LaunchExportDialog runs; its
 * findings are copied to locals and checked after the call returns. The dialog's m_send is
 * replaced so that requests land in `sent`, except where the chart's real outputs are wanted. The
 * modeless cases get the open dialog from the chart and act on its window directly. Message boxes,
 * file dialogs and help calls are recorded by the platform's test hooks and compared with counts
 * taken beforehand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame/window_host.h"
#include "output/export_dlg.h"
#include "platform/testing/dialog_testing.h"
#include "platform/user/clipboard.h"
#include "resources/dialog_templates.h"
#include "resources/string_table.h"
#include "vxgraphs.h"

namespace {

using namespace vx;
using vx::FindChart;
using vx::LoadResourceText;
using vx::testing::WindowHost;
using vxp::testing::ClickDialogItem;
using vxp::testing::ControlCheck;
using vxp::testing::ControlEnabled;
using vxp::testing::ControlText;
using vxp::testing::ControlVisible;
using vxp::testing::RunUntilIdle;
using vxp::testing::ScriptDialog;
using T = ExportTarget;

constexpr int kTemplate = vx::kExportDialogTemplate;
// One past the last format that can be stored, so tests reach it by a click.
constexpr int kTextData = 5;
// The values of the chart's m_nExportDest, in order from 0.
enum { kClip, kFile, kPrinter };
// The values of m_nExportUnits from 0; for the bitmap formats the tests pass a plain 0, since
// their sizes are in pixels.
enum { kNoSize, kMm, kInches, kPoints };

// Finds only an object already attached to the window, and gives null for a dialog of another
// class.
CExportDlg* DialogOf(HWND dialog) { return dynamic_cast<CExportDlg*>(CWnd::FromHandlePermanent(dialog)); }

HWND Item(HWND dialog, int id) { return GetDlgItem(dialog, id); }

std::string Text(UINT id) { return LoadResourceText(id); }

// Runs the dialog with its outputs caught. A chart from ModalChart blocks in LaunchExportDialog
// until the scripted dialog is left; one from MakeChart leaves the dialog open.
class ExportDialogTest : public WindowHost {
protected:
    void TearDown() override {
        // Clipboard and dialog scripts outlive a single test, so both are emptied before the
        // windows go.
        vxp::user::ResetClipboard();
        vxp::testing::ResetDialogs();
        WindowHost::TearDown();
    }

    RBaseEnt& ModalChart(int objectType = VXOT_GRAPH) {
        RBaseEnt& chart = MakeChart(objectType);
        // Makes the launch return only after the dialog has closed, so its result can be read
        // straight afterwards.
        chart.m_bModalDialogs = TRUE;
        return chart;
    }

    // Plays the person in the next export dialog, with the outputs recorded
    // in `sent` in place of the chart's.
    void Act(std::function<void(HWND)> act) {
        ScriptDialog(
            [this, act](HWND dialog) {
                // The recorder goes in before the script acts, so an OK clicked in the script
                // cannot reach the chart's real outputs. The script is held by value, because it
                // runs after Act has returned.
                if (CExportDlg* object = DialogOf(dialog)) Record(*object);
                act(dialog);
            },
            {kTemplate, std::nullopt});
    }

    void Record(CExportDlg& dialog) {
        // Stands in for the output step. The colours are copied during the call, since a metafile
        // export changes them only for that long.
        dialog.m_send = [this](RBaseEnt& chart, const ExportRequest& request) {
            sent.push_back(request);
            coloursSeen = {chart.m_crDeskFore, chart.m_crDeskBack, chart.m_crGraphFore,
                           chart.m_crGraphBack, chart.m_crTableFore, chart.m_crTableBack};
        };
    }

    std::vector<ExportRequest> sent;
    std::vector<COLORREF> coloursSeen;
};

// ---- OK: the checks, the export units and the output chosen.

struct OkCase {
    const char* name;
    int format;  // text and data is clicked, the others stored
    int dest;
    int units;
    const char* width;
    const char* height;
    const char* file;
    UINT message;  // 0: the export goes out
    // Read only when message is 0; the refused cases leave it and the sizes at their defaults.
    T target = T::MetaToClipboard;
    int w = 0;
    int h = 0;
    BOOL fullPage = FALSE;
};

// Joins the dialog fixture with one row of the table below.
class ExportOkTest : public ExportDialogTest, public ::testing::WithParamInterface<OkCase> {};

TEST_P(ExportOkTest, TheChoicesAreCheckedAndSentInExportUnits) {
    const OkCase& c = GetParam();
    RBaseEnt& chart = ModalChart();
    // A stored 5 would be reset to the metafile, so text and data starts from 0 and is clicked in
    // the script.
    chart.m_nExportFormat = c.format == kTextData ? 0 : c.format;
    chart.m_nExportDest = c.dest;
    chart.m_nExportUnits = c.units;
    chart.m_strExportWidth = c.width;
    chart.m_strExportHeight = c.height;
    chart.m_strExportFile = c.file;
    int focusAfter = 0;
    // Boxes of earlier cases are still in the list.
    size_t boxesBefore = vxp::testing::MessageBoxesShown().size();
    Act([&](HWND dialog) {
        if (c.format == kTextData) ClickDialogItem(dialog, IDC_EXPORT_TEXTDATA);
        // The focus starts on OK, so finding it on the width field afterwards shows that the
        // refusal moved it there.
        SetFocus(Item(dialog, IDOK));
        ClickDialogItem(dialog, IDOK);
        focusAfter = GetDlgCtrlID(GetFocus());
    });
    // The launch returns 1 for a refused export too, because the dialog did run; how it ended is
    // in m_nDialogResult.
    EXPECT_EQ(chart.LaunchExportDialog(), 1);
    const auto& boxes = vxp::testing::MessageBoxesShown();
    if (c.message) {
        EXPECT_TRUE(sent.empty());
        ASSERT_EQ(boxes.size(), boxesBefore + 1);
        EXPECT_EQ(boxes.back().text, Text(c.message));
        EXPECT_EQ(boxes.back().caption, "Error");
        EXPECT_EQ(boxes.back().type & MB_ICONMASK, UINT(MB_ICONEXCLAMATION));
        // A missing file name leaves the focus on OK; the size refusals send it to the width.
        EXPECT_EQ(focusAfter, c.message == 61748 ? IDOK : IDC_EXPORT_WIDTH);
        EXPECT_EQ(chart.m_nDialogResult, IDCANCEL) << "the dialog stayed open until the person left";
        return;
    }
    EXPECT_EQ(boxes.size(), boxesBefore);
    EXPECT_EQ(chart.m_nDialogResult, IDOK);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].target, c.target);
    EXPECT_EQ(sent[0].nWidth, c.w);
    EXPECT_EQ(sent[0].nHeight, c.h);
    EXPECT_EQ(sent[0].bFullPage, c.fullPage);
    // The file name is compared only for targets that are not the clipboard.
    if (c.target != T::MetaToClipboard && c.target != T::BitmapToClipboard && c.target != T::PngToClipboard &&
        c.target != T::OleToClipboard) {
        EXPECT_EQ(std::string(sent[0].strFile), c.file);
    }
}

// Metafile sizes go out in hundredths of a millimetre: 10 inches or 254 mm become 25400, while 72
// points give 2539. Sizes without a unit are raised by tens as long as both sides stay within
// 10000: 5 x 5 becomes 5000 x 5000, 1000 x 750 becomes 10000 x 7500, and 1000 x 3000 stays. The
// shape may run from 1:3 to 10:1, both ends included, so 1000 x 3001 and 1100 x 100 are refused.
// Bitmap sides are pixels and pass unscaled.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExportOkTest,
    ::testing::Values(
        OkCase{"BitmapPassesItsSidesButNotTheRatio", 1, kFile, 0, "32", "2000", "a.bmp", 61747},
        OkCase{"BitmapAtTenToOne", 1, kClip, 0, "2000", "200", "", 0, T::BitmapToClipboard, 2000, 200},
        OkCase{"BitmapTooSmall", 1, kClip, 0, "31", "100", "", 61741},
        OkCase{"BitmapOverTheUnitBound", 3, kFile, 0, "2001", "1000", "a.png", 61741},
        OkCase{"OneToThreeExactly", 0, kClip, kNoSize, "1000", "3000", "", 0, T::MetaToClipboard, 1000, 3000},
        OkCase{"NarrowerThanOneToThree", 0, kClip, kNoSize, "1000", "3001", "", 61747},
        OkCase{"WiderThanTenToOne", 0, kClip, kNoSize, "1100", "100", "", 61746},
        OkCase{"UnitsOverTheBound", 0, kClip, kNoSize, "10001", "5000", "", 61742},
        OkCase{"UnitsScaledByTens", 0, kClip, kNoSize, "1000", "750", "", 0, T::MetaToClipboard, 10000, 7500},
        OkCase{"SmallUnitsScaledThrice", 0, kFile, kNoSize, "5", "5", "m.wmf", 0, T::MetaToFile, 5000, 5000},
        OkCase{"Points", 0, kClip, kPoints, "72", "72", "", 0, T::MetaToClipboard, 2539, 2539},
        OkCase{"PointsOverTheBound", 0, kClip, kPoints, "1225", "800", "", 61745},
        OkCase{"Inches", 0, kClip, kInches, "10", "5", "", 0, T::MetaToClipboard, 25400, 12700},
        OkCase{"InchesUnderTheBound", 0, kClip, kInches, "0.5", "1", "", 61743},
        OkCase{"MillimetersUnderTheBound", 0, kClip, kMm, "24", "100", "", 61744},
        OkCase{"Millimeters", 0, kClip, kMm, "254", "127", "", 0, T::MetaToClipboard, 25400, 12700},
        OkCase{"FileWithoutAName", 0, kFile, kNoSize, "1000", "750", "", 61748},
        OkCase{"FullPagePrint", 0, kPrinter, kNoSize, "1000", "750", "", 0, T::PrintDialog, 10000, 7500, TRUE},
        OkCase{"FullPageStillChecked", 0, kPrinter, kNoSize, "1000", "5000", "", 61747},
        OkCase{"SizedPrint", 0, kPrinter, kMm, "100", "50", "", 0, T::PrintDialog, 10000, 5000, FALSE},
        OkCase{"JpegToTheClipboardIsABitmap", 2, kClip, 0, "400", "300", "", 0, T::BitmapToClipboard, 400, 300},
        OkCase{"JpegFile", 2, kFile, 0, "400", "300", "c.jpg", 0, T::JpegToFile, 400, 300},
        OkCase{"PngClipboard", 3, kClip, 0, "400", "300", "", 0, T::PngToClipboard, 400, 300},
        OkCase{"StoredPrinterWithABitmapWritesTheFile", 1, kPrinter, 0, "400", "300", "p.bmp", 0, T::BitmapToFile,
               400, 300},
        OkCase{"StoredObjectGoesToTheClipboard", 4, kFile, kNoSize, "1000", "750", "o.dat", 0, T::OleToClipboard, 10000,
               7500},
        OkCase{"TextIgnoresTheSize", kTextData, kFile, kNoSize, "0", "0", "t.txt", 0, T::TextToFile, 0, 0},
        OkCase{"TextToTheClipboard", kTextData, kClip, kNoSize, "0", "0", "", 0, T::TextToClipboard, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The framework's own message for a side that is no number.
TEST_F(ExportDialogTest, ASideThatIsNoNumberStopsAtTheFrameworksMessage) {
    RBaseEnt& chart = ModalChart();
    // A text the field cannot turn into a number, so the run stops before the dialog's own size
    // checks.
    chart.m_strExportWidth = "wide";
    Act([](HWND dialog) { ClickDialogItem(dialog, IDOK); });
    chart.LaunchExportDialog();
    EXPECT_TRUE(sent.empty());
    ASSERT_FALSE(vxp::testing::MessageBoxesShown().empty());
    // The dialog's own refusals carry the caption "Error"; another caption shows that the message
    // came from the framework.
    EXPECT_NE(vxp::testing::MessageBoxesShown().back().caption, "Error");
}

// BMP, JPEG or PNG stored with the printer and no file name: the file
// output is refused as a null name is, and nothing is written.
TEST_F(ExportDialogTest, AStoredPrinterBitmapWithoutAFileNameFailsCleanly) {
    for (int format : {1, 2, 3}) {
        // A new chart for each format, so no choice of the round before is still stored.
        RBaseEnt& chart = ModalChart();
        chart.m_nExportFormat = format;
        chart.m_nExportDest = kPrinter;
        chart.m_strExportWidth = "400";
        chart.m_strExportHeight = "300";
        Act([](HWND dialog) { ClickDialogItem(dialog, IDOK); });
        EXPECT_EQ(chart.LaunchExportDialog(), 1);
        // The request is stopped ahead of m_send, so the refusal shows only as the logged entry.
        EXPECT_TRUE(sent.empty()) << format;
        EXPECT_TRUE(TakeLogged(50019)) << format;
        // The next MakeChart puts its own handle in chartHandle, so this chart has to go first.
        VXdestroy(chartHandle);
    }
}

// ---- What the dialog shows.

// Out-of-range stored choices open with the first button, and the chart
// keeps 0; text and data is never restored.
TEST_F(ExportDialogTest, StoredChoicesOutOfRangeOpenWithTheFirstAndAreReset) {
    struct Stored {
        int format, dest, units;
    };
    // The first row is one past the last valid value of each field, the others lie below zero and
    // far above.
    for (const Stored s : {Stored{5, 3, 4}, Stored{-1, -1, -1}, Stored{9, 7, 99}}) {
        RBaseEnt& chart = ModalChart();
        chart.m_nExportFormat = s.format;
        chart.m_nExportDest = s.dest;
        chart.m_nExportUnits = s.units;
        std::vector<UINT> checks;
        // The script only looks and presses nothing, so the zeros found in the chart below come
        // from opening the dialog and not from OK.
        Act([&](HWND dialog) {
            for (int id : {IDC_EXPORT_METAFILE, IDC_EXPORT_TEXTDATA, IDC_EXPORT_CLIPBOARD, IDC_EXPORT_NOSIZE})
                checks.push_back(ControlCheck(Item(dialog, id)));
        });
        chart.LaunchExportDialog();
        // Metafile, clipboard and no specific size are the first buttons of their groups; text and
        // data stays off even for a stored 5.
        EXPECT_EQ(checks, (std::vector<UINT>{BST_CHECKED, BST_UNCHECKED, BST_CHECKED, BST_CHECKED})) << s.format;
        EXPECT_EQ(chart.m_nExportFormat, 0);
        EXPECT_EQ(chart.m_nExportDest, 0);
        EXPECT_EQ(chart.m_nExportUnits, 0);
        VXdestroy(chartHandle);
    }
}

// The caption takes the title only for the ANSI character set; the hidden
// Embedded Object button and the stored file name.
TEST_F(ExportDialogTest, TheDialogOpensWithTheChartsTitleAndFileName) {
    struct Case {
        int charSet;
        const char* main;
        const char* sub;
        std::string caption;
    };
    // Longer than the caption takes: 48 of the 60 characters remain after "Exporting ".
    const std::string longTitle(60, 'x');
    // The main title comes first and the subtitle stands in when it is empty. Character set 128 is
    // not ANSI, so the fixed caption is kept although there is a title.
    for (const Case& c : {Case{0, "Sales", "Q1", "Exporting Sales"}, Case{0, "", "Q1", "Exporting Q1"},
                          Case{0, longTitle.c_str(), "", "Exporting " + longTitle.substr(0, 48)},
                          Case{128, "Sales", "", "Export Control"}}) {
        RBaseEnt& chart = ModalChart();
        chart.m_nCharSet = c.charSet;
        chart.m_strMainTitle = c.main;
        chart.m_strSubTitle = c.sub;
        chart.m_strExportFile = "out.wmf";
        // Browse is enabled only with the file destination, so this is stored for the check of the
        // button.
        chart.m_nExportDest = kFile;
        std::string caption, file;
        bool embeddedShown = true, browseEnabled = false;
        Act([&](HWND dialog) {
            caption = ControlText(dialog);
            file = ControlText(Item(dialog, IDC_EXPORT_FILENAME));
            embeddedShown = ControlVisible(Item(dialog, IDC_EXPORT_EMBEDDED));
            browseEnabled = ControlEnabled(Item(dialog, IDC_EXPORT_BROWSE));
        });
        chart.LaunchExportDialog();
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(file, "out.wmf");
        EXPECT_FALSE(embeddedShown);
        EXPECT_TRUE(browseEnabled);
        VXdestroy(chartHandle);
    }
}

// The default size follows the chart window's shape, its width at 1000; a
// chart without a window gives a square.
TEST_F(ExportDialogTest, TheDefaultSizeFollowsTheChartWindowsShape) {
    struct Case {
        SIZE client;  // {0, 0}: a windowless chart
        const char* height;
    };
    // The height is the window's height over its width, times 1000, but comes out one lower: 749
    // for 300 / 400 and 999 for a square. Without a window it is exactly 1000.
    for (const Case& c : {Case{{400, 300}, "749"}, Case{{400, 400}, "999"}, Case{{0, 0}, "1000"}}) {
        if (c.client.cx) {
            ModalChart();
            // The move sets the outer size; the check after it makes sure that the client area,
            // which gives the shape, has the same one.
            MoveWindow(chartHandle, 0, 0, c.client.cx, c.client.cy, FALSE);
            RECT client{};
            GetClientRect(chartHandle, &client);
            ASSERT_EQ(client.right, c.client.cx);
            ASSERT_EQ(client.bottom, c.client.cy);
        } else {
            // MakeChart gives a chart with a window, so this one is created directly and needs its
            // modal flag set by hand.
            chartHandle = VXcreate(VXOT_GRAPH, 0, &kRect, HWND(), vx::testing::kChartId);
            ASSERT_NE(FindChart(chartHandle), nullptr);
            FindChart(chartHandle)->m_bModalDialogs = TRUE;
        }
        std::string width, height;
        Act([&](HWND dialog) {
            width = ControlText(Item(dialog, IDC_EXPORT_WIDTH));
            height = ControlText(Item(dialog, IDC_EXPORT_HEIGHT));
        });
        EXPECT_EQ(FindChart(chartHandle)->LaunchExportDialog(), 1);
        EXPECT_EQ(width, "1000");
        EXPECT_EQ(height, c.height) << c.client.cx << " x " << c.client.cy;
        VXdestroy(chartHandle);
    }
}

// What the format and destination buttons make of the other controls.
struct ControlsCase {
    const char* name;
    // Pressed in this order; a later button can change what an earlier one set.
    std::vector<int> clicks;
    const char* ok;
    const char* firstUnit;  // before its blanks; null: hidden
    const char* unitLabel;  // null: hidden
    bool otherUnitsEnabled;
    bool printerEnabled;
    bool fileEnabled;
    bool browseEnabled;
};

// Each row opens a new metafile dialog, presses its buttons and compares the state of the
// controls.
class ExportControlsTest : public ExportDialogTest, public ::testing::WithParamInterface<ControlsCase> {};

TEST_P(ExportControlsTest, TheButtonsSetTheOtherControls) {
    const ControlsCase& c = GetParam();
    RBaseEnt& chart = ModalChart();
    std::string ok, firstUnit, unitLabel;
    bool firstShown = false, labelShown = false, widthShown = false, unitsEnabled = false, printer = false,
         file = false, browse = false;
    Act([&](HWND dialog) {
        // The hidden Embedded Object button is pressed as the stored choice
        // would have it.
        for (int id : c.clicks)
            if (id == IDC_EXPORT_EMBEDDED) {
                SendMessage(Item(dialog, id), BM_CLICK, 0, 0);
            } else {
                ClickDialogItem(dialog, id);
            }
        // The controls are gone once the launch returns, so all states are copied while the dialog
        // is open.
        ok = ControlText(Item(dialog, IDOK));
        firstUnit = ControlText(Item(dialog, IDC_EXPORT_NOSIZE));
        firstShown = ControlVisible(Item(dialog, IDC_EXPORT_NOSIZE));
        unitLabel = ControlText(Item(dialog, IDC_EXPORT_UNITLABEL));
        labelShown = ControlVisible(Item(dialog, IDC_EXPORT_UNITLABEL));
        widthShown = ControlVisible(Item(dialog, IDC_EXPORT_WIDTH));
        // Inches stands for the units other than the first, which has a caption of its own.
        unitsEnabled = ControlEnabled(Item(dialog, IDC_EXPORT_INCHES));
        printer = ControlEnabled(Item(dialog, IDC_EXPORT_PRINTER));
        file = ControlEnabled(Item(dialog, IDC_EXPORT_FILE));
        browse = ControlEnabled(Item(dialog, IDC_EXPORT_BROWSE));
    });
    chart.LaunchExportDialog();
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(firstShown, c.firstUnit != nullptr);
    // A rewritten caption carries its blanks; the template's stays as it is.
    const std::string first = c.firstUnit ? c.firstUnit : "";
    if (first == "Pixels" || first == "Full Page") {
        // Both captions are filled to 29 characters: "Pixels" is 6 + 23 and "Full Page" 9 + 20.
        EXPECT_EQ(firstUnit, first + std::string(first == "Pixels" ? 23 : 20, ' '));
    } else if (c.firstUnit) {
        // The template's own caption may end in blanks, which are cut before comparing.
        EXPECT_EQ(firstUnit.substr(0, firstUnit.find_last_not_of(' ') + 1), first);
    }
    EXPECT_EQ(labelShown, c.unitLabel != nullptr);
    // The width field shows and hides together with the unit label; a full page print hides both.
    EXPECT_EQ(widthShown, c.unitLabel != nullptr);
    if (c.unitLabel) {
        EXPECT_EQ(unitLabel, c.unitLabel);
    }
    EXPECT_EQ(unitsEnabled, c.otherUnitsEnabled);
    EXPECT_EQ(printer, c.printerEnabled);
    EXPECT_EQ(file, c.fileEnabled);
    EXPECT_EQ(browse, c.browseEnabled);
}

// A bitmap format turns off the printer and the other units. If the printer was chosen, the choice
// moves to the file, which the enabled Browse shows. Choosing the embedded object after the file
// turns off both the file button and Browse. Full page hides the size fields until a unit is
// clicked.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExportControlsTest,
    ::testing::Values(
        ControlsCase{"MetaFileOpening", {}, "Export", "No Specific Size", "Units", true, true, true, false},
        ControlsCase{"Inches", {IDC_EXPORT_INCHES}, "Export", "No Specific Size", "Inches", true, true, true, false},
        ControlsCase{"FullPage", {IDC_EXPORT_PRINTER}, "Print...", "Full Page", nullptr, true, true, true, false},
        ControlsCase{"SizedPrint",
                     {IDC_EXPORT_PRINTER, IDC_EXPORT_POINTS},
                     "Print...",
                     "Full Page",
                     "Points",
                     true,
                     true,
                     true,
                     false},
        ControlsCase{"Bitmap", {IDC_EXPORT_MILLIMETERS, IDC_EXPORT_BMP}, "Export", "Pixels", "Pixels", false, false,
                     true, false},
        ControlsCase{"PrinterMovesToFile",
                     {IDC_EXPORT_PRINTER, IDC_EXPORT_PNG},
                     "Export",
                     "Pixels",
                     "Pixels",
                     false,
                     false,
                     true,
                     true},
        ControlsCase{"BackToMetaFile", {IDC_EXPORT_JPG, IDC_EXPORT_METAFILE}, "Export", "No Specific Size", "Units",
                     true, true, true, false},
        ControlsCase{"TextData", {IDC_EXPORT_FILE, IDC_EXPORT_TEXTDATA}, "Export...", nullptr, nullptr, true, false,
                     true, true},
        ControlsCase{"Embedded", {IDC_EXPORT_FILE, IDC_EXPORT_EMBEDDED}, "Export", "No Specific Size", "Units", true,
                     false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Typed millimetres become the chart's image size in inches when the edit
// loses the focus; Inches and Points show it back in their units.
TEST_F(ExportDialogTest, TypedMillimetersAreShownInInchesAndPoints) {
    RBaseEnt& chart = ModalChart();
    // At 96 pixels an inch 480 x 240 is 5 x 2.5 inches, shown as 127 x 63.5 mm.
    chart.m_nImageWidth = 480;
    chart.m_nImageHeight = 240;
    std::string millimeters[2], inches[2], points[2];
    const auto typeInto = [](HWND edit, const char* text) {
        // Selecting the whole text makes the typed digits replace it instead of joining it.
        SendMessage(edit, EM_SETSEL, 0, -1);
        vxp::testing::TypeInto(edit, text);
    };
    Act([&](HWND dialog) {
        ClickDialogItem(dialog, IDC_EXPORT_MILLIMETERS);
        millimeters[0] = ControlText(Item(dialog, IDC_EXPORT_WIDTH));
        millimeters[1] = ControlText(Item(dialog, IDC_EXPORT_HEIGHT));
        typeInto(Item(dialog, IDC_EXPORT_WIDTH), "254");
        typeInto(Item(dialog, IDC_EXPORT_HEIGHT), "127");
        // A typed side is taken over when its edit loses the focus; without this the height would
        // still be the old one when the units change.
        SetFocus(Item(dialog, IDOK));
        RunUntilIdle();
        // 254 / 25.4 = 10 and 127 / 25.4 = 5 inches; times 72 these are 720 and 360 points.
        ClickDialogItem(dialog, IDC_EXPORT_INCHES);
        inches[0] = ControlText(Item(dialog, IDC_EXPORT_WIDTH));
        inches[1] = ControlText(Item(dialog, IDC_EXPORT_HEIGHT));
        ClickDialogItem(dialog, IDC_EXPORT_POINTS);
        points[0] = ControlText(Item(dialog, IDC_EXPORT_WIDTH));
        points[1] = ControlText(Item(dialog, IDC_EXPORT_HEIGHT));
    });
    chart.LaunchExportDialog();
    EXPECT_EQ(millimeters[0], "127") << "480 pixels at 96 a inch";
    EXPECT_EQ(millimeters[1], "63.5");
    EXPECT_EQ(inches[0], "10");
    EXPECT_EQ(inches[1], "5");
    EXPECT_EQ(points[0], "720");
    EXPECT_EQ(points[1], "360");
    // The typed size is kept in the chart in inches, whatever unit the dialog shows.
    EXPECT_FLOAT_EQ(chart.m_fImageWidthInches, 10.0f);
}

// Browse offers the format's extension and filter; the path chosen becomes
// the file name that OK exports to.
TEST_F(ExportDialogTest, BrowseTakesTheFormatsFilterAndGivesTheFileName) {
    struct Case {
        int format;
        const char* extension;
        const char* firstEntry;
    };
    for (const Case& c : {Case{IDC_EXPORT_METAFILE, "wmf", "MetaFiles (*.wmf;*.mfp)"},
                          Case{IDC_EXPORT_BMP, "bmp", "Bitmaps (*.bmp;*.dib)"},
                          Case{IDC_EXPORT_JPG, "jpg", "JPEGS (*.jpg)"}, Case{IDC_EXPORT_PNG, "png", "PNG (*.png)"},
                          Case{IDC_EXPORT_TEXTDATA, "dat", "Data Files (*.dat;*.txt)"}}) {
        RBaseEnt& chart = ModalChart();
        // The requests of the format before would otherwise be counted again.
        sent.clear();
        const size_t shownBefore = vxp::testing::FileDialogsShown().size();
        // Queued ahead, since the file dialog opens inside the click on Browse.
        vxp::testing::AnswerNextFileDialog("/tmp/chosen." + std::string(c.extension));
        Act([&](HWND dialog) {
            // The order matters: the format decides the filter, and Browse works only once the
            // file destination is chosen.
            ClickDialogItem(dialog, c.format);
            ClickDialogItem(dialog, IDC_EXPORT_FILE);
            ClickDialogItem(dialog, IDC_EXPORT_BROWSE);
            ClickDialogItem(dialog, IDOK);
        });
        chart.LaunchExportDialog();
        const auto& shown = vxp::testing::FileDialogsShown();
        ASSERT_EQ(shown.size(), shownBefore + 1);
        EXPECT_FALSE(shown.back().filter.empty());
        // Guards the index, so an empty filter is reported as a failure and does not end the run.
        if (!shown.back().filter.empty()) {
            EXPECT_EQ(shown.back().filter[0].first, c.firstEntry);
        }
        EXPECT_EQ(shown.back().defaultExtension, c.extension);
        EXPECT_EQ(shown.back().initialName, "*." + std::string(c.extension));
        // Only these two flags are required; others may be set as well.
        EXPECT_EQ(shown.back().flags & (OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT),
                  DWORD(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT));
        ASSERT_EQ(sent.size(), 1u) << c.extension;
        EXPECT_EQ(std::string(sent[0].strFile), "/tmp/chosen." + std::string(c.extension));
        VXdestroy(chartHandle);
    }
}

// ---- The metafile exports' colours.

TEST_F(ExportDialogTest, AMetafileOfABitmapBackgroundPaintsItsBackgroundsWhite) {
    struct Case {
        BOOL gradients;
        int viewingStyle;
        std::vector<COLORREF> during;  // desk fore, back, graph fore, back, table fore, back
    };
    // White foregrounds on backgrounds of 1, a value that is neither black (0) nor white, so each
    // change shows in the comparison.
    const std::vector<COLORREF> stored = {0xFFFFFF, 1, 0xFFFFFF, 1, 0xFFFFFF, 1};
    // With bitmap gradients the backgrounds turn white and the foregrounds black. In viewing style
    // 1 the desk and graph foregrounds keep their white and only the table's turns black. Without
    // gradients nothing changes.
    for (const Case& c : {Case{TRUE, 0, {0, 0xFFFFFF, 0, 0xFFFFFF, 0, 0xFFFFFF}},
                          Case{TRUE, 1, {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0, 0xFFFFFF}},
                          Case{FALSE, 0, stored}}) {
        RBaseEnt& chart = ModalChart();
        chart.m_bBitmapGradients = c.gradients;
        chart.m_nViewingStyle = c.viewingStyle;
        chart.m_crDeskFore = chart.m_crGraphFore = chart.m_crTableFore = 0xFFFFFF;
        chart.m_crDeskBack = chart.m_crGraphBack = chart.m_crTableBack = 1;
        Act([](HWND dialog) { ClickDialogItem(dialog, IDOK); });
        chart.LaunchExportDialog();
        EXPECT_EQ(coloursSeen, c.during) << c.gradients << " " << c.viewingStyle;
        // After the export the chart has its own colours again; the change lasted only while the
        // request was sent.
        EXPECT_EQ((std::vector<COLORREF>{chart.m_crDeskFore, chart.m_crDeskBack, chart.m_crGraphFore,
                                         chart.m_crGraphBack, chart.m_crTableFore, chart.m_crTableBack}),
                  stored);
        VXdestroy(chartHandle);
    }
}

// ---- Through the chart's own outputs.

// The hidden Embedded Object button, checked by the stored format, puts an
// OLE object on the clipboard.
TEST_F(ExportDialogTest, AStoredEmbeddedObjectIsExportedToTheClipboard) {
    RBaseEnt& chart = ModalChart();
    chart.m_nExportFormat = 4;
    // Scripted directly and not through Act, so m_send stays as it is and the object really
    // reaches the clipboard.
    ScriptDialog([](HWND dialog) { ClickDialogItem(dialog, IDOK); }, {kTemplate, std::nullopt});
    EXPECT_EQ(chart.LaunchExportDialog(), 1);
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_METAFILEPICT));
    // An OLE object brings its OwnerLink format along with the picture.
    EXPECT_TRUE(IsClipboardFormatAvailable(RegisterClipboardFormat("OwnerLink")));
}

// ---- The launch.

TEST_F(ExportDialogTest, TheKeyAndTheMenuCommandOpenTheDialog) {
    RBaseEnt& chart = ModalChart();
    // Set before either way of opening is tried.
    chart.m_bAllowExport = TRUE;
    // The key goes to the window with the focus, so the chart must have it.
    SetFocus(chartHandle);
    RunUntilIdle();
    int opened = 0;
    bool running = false;
    // One script is used up by each opening: the first by the key, the second by the menu command.
    for (int i = 0; i < 2; ++i)
        ScriptDialog(
            [&](HWND) {
                ++opened;
                // Read from inside the dialog, because the flag speaks of the time it is open.
                running = FindChart(chartHandle)->m_bDialogRunning;
            },
            {kTemplate, std::nullopt});
    Press('X');
    SendMessage(chartHandle, WM_COMMAND, VXMC_EXPORTDIALOG, 0);
    RunUntilIdle();
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(running);
    // Neither script presses OK, so both runs end as cancelled.
    EXPECT_EQ(chart.m_nDialogResult, IDCANCEL);
    EXPECT_EQ(GetFocus(), chartHandle) << "the focus is back on the chart";
}

TEST_F(ExportDialogTest, AModalRunThatCannotStartReturnsZero) {
    RBaseEnt& chart = ModalChart();
    vxp::testing::FailNextDialogCreation();
    EXPECT_EQ(chart.LaunchExportDialog(), 0);
    // Tells a dialog that never ran from one that was cancelled, which leaves IDCANCEL.
    EXPECT_EQ(chart.m_nDialogResult, -1);
}

// The dialog and its controls answer the export context while it is open;
// Help calls WinHelp with the chart's file, or is hidden.
TEST_F(ExportDialogTest, HelpContextsLastWhileTheDialogIsOpen) {
    for (BOOL noHelp : {FALSE, TRUE}) {
        RBaseEnt& chart = ModalChart();
        chart.m_bNoHelp = noHelp;
        chart.m_strHelpFile = "charts.hlp";
        HWND dialogSeen{}, widthSeen{};
        std::vector<int> contexts;
        bool helpShown = false;
        const size_t helpCalls = vxp::testing::WinHelpCalls().size();
        Act([&](HWND dialog) {
            // The handles are kept to ask for their contexts again after the windows are gone.
            dialogSeen = dialog;
            widthSeen = Item(dialog, IDC_EXPORT_WIDTH);
            for (HWND w : {dialog, widthSeen, Item(dialog, IDOK), Item(dialog, IDC_EXPORT_HELP),
                           Item(dialog, IDC_EXPORT_UNITLABEL)})
                contexts.push_back(VXgethelpcontext(w));
            helpShown = ControlVisible(Item(dialog, IDC_EXPORT_HELP));
            // With help turned off the button is hidden and cannot be clicked, so no call to
            // WinHelp may follow.
            if (helpShown) ClickDialogItem(dialog, IDC_EXPORT_HELP);
        });
        chart.LaunchExportDialog();
        // The dialog, the edit and both buttons answer 300; the unit label has no context and
        // answers 0.
        EXPECT_EQ(contexts, (std::vector<int>{300, 300, 300, 300, 0}));
        // The contexts are stored by window handle, so they have to be removed with the dialog.
        EXPECT_EQ(VXgethelpcontext(dialogSeen), 0);
        EXPECT_EQ(VXgethelpcontext(widthSeen), 0);
        EXPECT_EQ(helpShown, !noHelp);
        const auto& calls = vxp::testing::WinHelpCalls();
        if (noHelp) {
            EXPECT_EQ(calls.size(), helpCalls);
        } else {
            ASSERT_EQ(calls.size(), helpCalls + 1);
            EXPECT_EQ(calls.back().file, "charts.hlp");
            EXPECT_EQ(calls.back().command, UINT(HELP_CONTEXT));
            // Help passes on the same number that the controls answer.
            EXPECT_EQ(calls.back().data, 300u);
        }
        VXdestroy(chartHandle);
    }
}

// ---- The modeless dialog.

class ModelessExportTest : public ExportDialogTest {
protected:
    CExportDlg& Open(RBaseEnt& chart) {
        EXPECT_EQ(chart.LaunchExportDialog(), 1);
        auto* dialog = dynamic_cast<CExportDlg*>(chart.m_pExportDlg);
        EXPECT_NE(dialog, nullptr);
        // Lets the messages posted during opening run, so the tests start from a settled window.
        RunUntilIdle();
        return *dialog;
    }
};

// A second launch only shows the open dialog again; OK exports and closes
// it, and the next launch makes a new one.
TEST_F(ModelessExportTest, TheDialogIsKeptUntilItsWindowCloses) {
    RBaseEnt& chart = MakeChart();
    chart.m_bDialogsTopmost = TRUE;
    CExportDlg& first = Open(chart);
    // Kept apart from the object, since it is needed to see that the window is gone after OK.
    const HWND window = first.GetSafeHwnd();
    ASSERT_TRUE(IsWindow(window));
    EXPECT_TRUE(GetWindowLong(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
    // Hidden by hand, so that being visible after the second launch can only be that launch's
    // work.
    ShowWindow(window, SW_HIDE);
    EXPECT_EQ(chart.LaunchExportDialog(), 1);
    EXPECT_EQ(chart.m_pExportDlg, &first);
    EXPECT_TRUE(IsWindowVisible(window));

    // No script runs here, so the recorder is put in once the dialog is already open.
    Record(first);
    ClickDialogItem(window, IDOK);
    RunUntilIdle();
    ASSERT_EQ(sent.size(), 1u) << "the modeless dialog exports itself";
    EXPECT_EQ(sent[0].target, T::MetaToClipboard);
    EXPECT_FALSE(IsWindow(window)) << "and closes";
    CExportDlg& second = Open(chart);
    EXPECT_TRUE(IsWindow(second.GetSafeHwnd()));
    // A new handle shows that the third launch built a new window and did not revive the closed
    // one.
    EXPECT_NE(second.GetSafeHwnd(), window);
}

// Deactivated with auto-close on, the dialog closes, unless its own box
// is open.
TEST_F(ModelessExportTest, DeactivationClosesTheDialogUnlessBusy) {
    for (BOOL busy : {FALSE, TRUE}) {
        RBaseEnt& chart = MakeChart();
        chart.m_bAutoCloseDialogs = TRUE;
        CExportDlg& dialog = Open(chart);
        const HWND window = dialog.GetSafeHwnd();
        // The dialog must be active first, or there would be no deactivation to answer.
        SetActiveWindow(window);
        RunUntilIdle();
        // Stands for a box of the dialog's own being open, without opening one.
        dialog.m_bBusy = busy;
        SetActiveWindow(recorder);
        RunUntilIdle();
        // busy is also the expected state of the window: FALSE closes it, TRUE keeps it.
        EXPECT_EQ(IsWindow(window), busy) << busy;
        // In the busy round the dialog is still open and goes with its chart; the idle run
        // finishes that before the next round.
        VXdestroy(chartHandle);
        RunUntilIdle();
    }
}

// Each open dialog has a hook of its own and removes it, whichever closes
// first; a chart destroyed with its dialog open takes hook and help
// contexts with it.
TEST_F(ModelessExportTest, EachDialogInstallsAndRemovesItsOwnHook) {
    // Counted first, so hooks that other code holds do not matter.
    const size_t hooksBefore = vxp::testing::LiveHooks();
    RBaseEnt& first = MakeChart();
    // The second MakeChart overwrites chartHandle, and the first chart is still needed at the end.
    const HWND firstHandle = chartHandle;
    CExportDlg& firstDialog = Open(first);
    RBaseEnt& second = MakeChart();
    CExportDlg& secondDialog = Open(second);
    EXPECT_NE(firstDialog.KeyboardHook(), HHOOK());
    EXPECT_NE(secondDialog.KeyboardHook(), HHOOK());
    EXPECT_NE(firstDialog.KeyboardHook(), secondDialog.KeyboardHook());
    EXPECT_EQ(vxp::testing::LiveHooks(), hooksBefore + 2);
    const HWND firstWindow = firstDialog.GetSafeHwnd();

    // Closing the first dialog must remove only its own hook, so the count falls by one and the
    // second still has its handle.
    SendMessage(firstWindow, WM_CLOSE, 0, 0);
    RunUntilIdle();
    EXPECT_EQ(firstDialog.KeyboardHook(), HHOOK());
    EXPECT_NE(secondDialog.KeyboardHook(), HHOOK());
    EXPECT_EQ(vxp::testing::LiveHooks(), hooksBefore + 1);
    EXPECT_EQ(VXgethelpcontext(firstWindow), 0);

    const HWND secondWindow = secondDialog.GetSafeHwnd();
    EXPECT_EQ(VXgethelpcontext(secondWindow), 300);
    // chartHandle is the second chart's here, and its dialog is still open, so the chart has to
    // take down the window, the hook and the contexts.
    VXdestroy(chartHandle);
    RunUntilIdle();
    EXPECT_EQ(vxp::testing::LiveHooks(), hooksBefore);
    EXPECT_EQ(VXgethelpcontext(secondWindow), 0);
    EXPECT_FALSE(IsWindow(secondWindow));
    // The handle of the chart that is still alive goes back in place of the destroyed one.
    chartHandle = firstHandle;
}

// The hook gives the dialog its keys in a host whose loop knows nothing of
// dialogs: Esc in the dialog reaches the pre-translation, which cancels it,
// and the edit that had the focus gets a null message.
TEST_F(ModelessExportTest, TheHookGivesTheDialogItsKeys) {
    RBaseEnt& chart = MakeChart();
    CExportDlg& dialog = Open(chart);
    const HWND window = dialog.GetSafeHwnd();
    SetActiveWindow(window);
    // Esc is sent while an edit has the focus, so the key first belongs to a control and not to
    // the dialog.
    SetFocus(Item(window, IDC_EXPORT_WIDTH));
    RunUntilIdle();
    Press(VK_ESCAPE);
    // A closed window is the sign that the hook passed the key on, since Press does not go through
    // a dialog loop.
    EXPECT_FALSE(IsWindow(window));
}

// The export dialog's hook leaves the characters alone: its "&Help"
// mnemonic typed in the modeless dialog does not press Help.
TEST_F(ModelessExportTest, TheHookLeavesCharactersAlone) {
    RBaseEnt& chart = MakeChart();
    chart.m_strHelpFile = "charts.hlp";
    CExportDlg& dialog = Open(chart);
    const HWND window = dialog.GetSafeHwnd();
    SetActiveWindow(window);
    // A button has the focus, because an edit would take the H as text and hide a mnemonic that
    // acts.
    SetFocus(Item(window, IDCANCEL));
    RunUntilIdle();
    const size_t helpCalls = vxp::testing::WinHelpCalls().size();
    Press('H');
    // The help file is set, so a pressed Help button would show up here as one more call.
    EXPECT_EQ(vxp::testing::WinHelpCalls().size(), helpCalls);
    EXPECT_TRUE(IsWindow(window));
}

}  // namespace
