/*
 * Drives the text export of a chart end to end, through its dialog, to the clipboard or a file,
 * and then looks at the text, the logged codes, the message boxes and what the chart still holds.
 * A typical test builds a small graph, queues the dialog answer and any failures, and only then
 * calls VXlaunchtextexport, since a modal launch returns after the dialog is done. Three other
 * paths are covered: the modeless dialog, which exports on its own OK click, direct calls to the
 * export heap, and direct calls to BuildTextExport. The fixture's chart handle and temporary
 * folder are shared by the helpers.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "charts/graph/graph.h"
#include "output/text_export_host.h"
#include "platform/testing/clipboard_testing.h"
#include "platform/testing/file_testing.h"
#include "platform/testing/test_interface.h"
#include "resources/string_table.h"

namespace {

using namespace vxp::testing;
using vx::testing::SetLabels;
using vx::testing::TextExportChoices;

class TextExportTest : public vx::testing::TextExportHost {
protected:
    // The process id in the folder name keeps test processes that run at the same time out of each
    // other's files.
    TextExportTest() : folder_(std::filesystem::temp_directory_path() / ("vxtext-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
    }
    ~TextExportTest() override { std::filesystem::remove_all(folder_); }

    // Two subsets of `points` points, their labels generated ("Subset 1",
    // "1").
    Graph& SampleGraph(int points = 3) {
        // NewChart receives the address of chart_, the handle that the tests pass to the launch
        // call.
        Graph& g = NewChart<Graph>(VXOT_GRAPH, &chart_);
        g.m_nSubsets = 2;
        g.m_nPoints = points;
        g.m_afYData.RemoveAll();
        // The values lie subset after subset: with 3 points, subset 1 holds 0.5, 1.5, 2.5 and
        // subset 2 holds 3.5, 4.5, 5.5. Expected texts below are derived from this.
        for (int i = 0; i < 2 * points; ++i) g.m_afYData.Add(float(i) + 0.5f);
        g.m_nPrecisionOrig = 2;
        // The fields were written directly, so the chart is reinitialized before anything is
        // exported from it.
        EXPECT_TRUE(VXreinitialize(chart_));
        return g;
    }

    std::string Path(const char* name) const { return (folder_ / name).string(); }

    // The text of the same export to the clipboard.
    std::string ClipboardExport(const TextExportChoices& choices) {
        // Must come before the launch, because the dialog is answered while the launch call is
        // still running.
        AnswerExport(choices);
        EXPECT_EQ(VXlaunchtextexport(chart_, FALSE, nullptr), 1);
        return TakeClipboardText();
    }

    // Null until SampleGraph runs, so a test that needs a chart calls that first.
    HWND chart_{};

private:
    std::filesystem::path folder_;
};

TEST_F(TextExportTest, AnUnknownChartOrAMissingFileNameExportsNothing) {
    EXPECT_EQ(VXlaunchtextexport(HWND(), FALSE, nullptr), 0);
    EXPECT_TRUE(TakeLogged(50009));
    SampleGraph();
    // TRUE asks for a file, so the null name is an error here; with FALSE the same null is
    // accepted, as the clipboard exports below show.
    EXPECT_EQ(VXlaunchtextexport(chart_, TRUE, nullptr), 0);
    EXPECT_TRUE(TakeLogged(50019));
    EXPECT_TRUE(DialogsShown().empty()) << "no dialog";
}

// More than one piece of about 65000 bytes reaches the file whole.
TEST_F(TextExportTest, AFileGetsTheTextTheClipboardGets) {
    SampleGraph(4000);
    const std::string expected = ClipboardExport({});
    // 2 subsets of 4000 points give 8000 lines of at least 17 bytes, so at least 136000 bytes:
    // more than two pieces of 65000.
    ASSERT_GT(expected.size(), 130000u);
    EXPECT_EQ(expected.substr(0, 17), "Subset 1\t1\t0.50\r\n");
    const std::string file = Path("data.txt");
    // An answer serves one launch, so the file export needs its own.
    AnswerExport({});
    EXPECT_EQ(VXlaunchtextexport(chart_, TRUE, file.c_str()), 1);
    EXPECT_EQ(FileText(file), expected);
}

TEST_F(TextExportTest, AFileThatCannotBeCreatedOffersRetryThenGivesUp) {
    SampleGraph();
    // The folder "missing" is never made, so creating the file fails on the first try and again
    // after Retry. That is why two answers are queued and two boxes are expected.
    const std::string file = Path("missing/data.txt");
    AnswerNextMessageBox(IDRETRY);
    AnswerNextMessageBox(IDCANCEL);
    AnswerExport({});
    EXPECT_EQ(VXlaunchtextexport(chart_, TRUE, file.c_str()), 0);
    ASSERT_EQ(MessageBoxesShown().size(), 2u);
    EXPECT_EQ(MessageBoxesShown()[0].text, vx::LoadResourceText(61735));
    EXPECT_EQ(MessageBoxesShown()[0].caption, "Error");
    EXPECT_EQ(MessageBoxesShown()[0].type, UINT(MB_RETRYCANCEL | MB_ICONQUESTION));
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(TextExportTest, AClipboardThatRefusesTheTextReportsFailure) {
    Graph& g = SampleGraph();
    SetClipboardRefusing(true);
    AnswerExport({});
    EXPECT_EQ(VXlaunchtextexport(chart_, FALSE, nullptr), 0);
    SetClipboardRefusing(false);
    // A second way to fail: the clipboard is no longer refusing, but the first attempt to place
    // data on it fails.
    FailNthSetClipboardData(1);
    AnswerExport({});
    EXPECT_EQ(VXlaunchtextexport(chart_, FALSE, nullptr), 0);
    EXPECT_EQ(TakeClipboardText(), "");
    // The failure path has to free the record and the text handle as the successful one does, or
    // the next launch would start with leftovers.
    EXPECT_EQ(g.m_TextExport.pRowItems, nullptr) << "released";
    EXPECT_EQ(g.m_hExportText, HGLOBAL());
}

TEST_F(TextExportTest, ACancelledOrFailedDialogExportsNothing) {
    Graph& g = SampleGraph();
    ScriptDialog([](HWND dialog) { ClickDialogItem(dialog, IDCANCEL); });
    EXPECT_EQ(VXlaunchtextexport(chart_, FALSE, nullptr), 0);
    // Here no dialog ever exists, yet the selection and column arrays must still be null
    // afterwards.
    FailNextDialogCreation();
    EXPECT_EQ(VXlaunchtextexport(chart_, FALSE, nullptr), 0);
    EXPECT_EQ(TakeClipboardText(), "");
    EXPECT_EQ(g.m_TextExport.pnSelSubsets, nullptr);
    EXPECT_EQ(g.m_TextExport.pColumnItems, nullptr);
}

// A second launch brings the open dialog back with its choices; Export
// in it writes the text and closes it.
TEST_F(TextExportTest, TheModelessDialogExportsItself) {
    TextExportChoices table;
    table.list = false;
    Graph& g = SampleGraph();
    // Taken while the chart still uses modal dialogs; it is the reference for the text that the
    // modeless dialog writes later.
    const std::string expected = ClipboardExport(table);
    g.m_bModalDialogs = FALSE;
    // 0 does not mean failure here: the modeless launch returns with its dialog open and nothing
    // exported yet.
    EXPECT_EQ(VXlaunchtextexport(chart_, FALSE, nullptr), 0);
    const HWND dialog = FindDialog(vx::kTextExportDialogTemplate);
    ASSERT_TRUE(IsWindow(dialog));
    vx::testing::ChooseInTextExportDialog(dialog, table);
    // The dialog is already open, so this launch must find the same window and leave the Table
    // choice checked instead of making a second dialog with default choices.
    EXPECT_EQ(VXlaunchtextexport(chart_, FALSE, nullptr), 0);
    EXPECT_EQ(FindDialog(vx::kTextExportDialogTemplate), dialog);
    EXPECT_EQ(ControlCheck(GetDlgItem(dialog, vx::IDC_TEXTEXPORT_TABLE)), UINT(BST_CHECKED));
    ClickDialogItem(dialog, IDOK);
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(TakeClipboardText(), expected);
    EXPECT_EQ(g.m_TextExport.pRowItems, nullptr);
}

TEST_F(TextExportTest, CancelInTheModelessDialogReleasesTheRecord) {
    Graph& g = SampleGraph();
    g.m_bModalDialogs = FALSE;
    VXlaunchtextexport(chart_, FALSE, nullptr);
    // The selection arrays live as long as the dialog is open; Cancel is what frees them.
    ASSERT_NE(g.m_TextExport.pnSelPoints, nullptr);
    ClickDialogItem(FindDialog(vx::kTextExportDialogTemplate), IDCANCEL);
    EXPECT_EQ(g.m_TextExport.pnSelPoints, nullptr);
    EXPECT_EQ(TakeClipboardText(), "");
}

TEST_F(TextExportTest, TheDialogShowsTheChartAndFollowsItsChoices) {
    Graph& g = SampleGraph(20);
    g.m_strMainTitle = "Quarterly Sales";
    g.m_bNoHelp = TRUE;
    g.m_bFirstPointsOnly = TRUE;
    // Set at the end of the script. Without it, a dialog that never opened would skip the
    // expectations inside and the test would still pass.
    bool checked = false;
    ScriptDialog([&](HWND dialog) {
        const auto item = [dialog](int id) { return GetDlgItem(dialog, id); };
        EXPECT_EQ(ControlText(dialog), "Export... Quarterly Sales");
        EXPECT_FALSE(ControlVisible(item(vx::IDC_TEXTEXPORT_HELP)));
        EXPECT_EQ(SendMessage(item(vx::IDC_TEXTEXPORT_SUBSETS), LB_GETCOUNT, 0, 0), 2);
        EXPECT_EQ(SendMessage(item(vx::IDC_TEXTEXPORT_POINTS), LB_GETCOUNT, 0, 0), 15) << "the first points only";
        EXPECT_FALSE(ControlEnabled(item(vx::IDC_TEXTEXPORT_SUBSETS)));
        // In list style, Selected Data opens the subset list but not the points list. Switching to
        // Table then enables the points/subsets control and disables the comma, which applies to
        // lists only.
        ClickDialogItem(dialog, vx::IDC_TEXTEXPORT_SELECTEDDATA);
        EXPECT_TRUE(ControlEnabled(item(vx::IDC_TEXTEXPORT_SUBSETS)));
        EXPECT_FALSE(ControlEnabled(item(vx::IDC_TEXTEXPORT_POINTS)));
        EXPECT_FALSE(ControlEnabled(item(vx::IDC_TEXTEXPORT_POINTSSUBSETS)));
        ClickDialogItem(dialog, vx::IDC_TEXTEXPORT_TABLE);
        EXPECT_TRUE(ControlEnabled(item(vx::IDC_TEXTEXPORT_POINTSSUBSETS)));
        EXPECT_FALSE(ControlEnabled(item(vx::IDC_TEXTEXPORT_COMMA)));
        checked = true;
    });
    VXlaunchtextexport(chart_, FALSE, nullptr);
    EXPECT_TRUE(checked);
}

// The table ignores a comma chosen for the list; Selected Data without a
// subset chosen takes every subset.
TEST_F(TextExportTest, ATableIsTabSeparatedAndAnEmptySelectionTakesAll) {
    SampleGraph();
    TextExportChoices c;
    c.comma = true;
    c.list = false;
    c.labels = false;
    // Index 1 is the second point: 1.5 in subset 1 and 4.5 in subset 2. No subset is named, so
    // both give a row.
    c.points = {1};
    EXPECT_EQ(ClipboardExport(c), "1.50\r\n4.50\r\n");
}

TEST_F(TextExportTest, ACellNeverCrossesOrNearsASegmentBoundary) {
    Graph& g = SampleGraph();
    ASSERT_TRUE(g.BeginExportHeap());
    const std::string first(64000, 'a');
    // The first cell takes 64001 bytes with its terminator, so this one, 511 bytes with its own,
    // would end at 64001 + 511 = 64512, exactly 1024 below the boundary at 65536.
    const std::string second(510, 'b');  // would end at 64512
    g.AppendExportString(first.c_str());
    g.AppendExportString(second.c_str());
    g.AppendExportString("c");
    // The cell is moved past the boundary to 65536 + 1024 = 66560, so 1024 bytes stay free on
    // either side.
    EXPECT_EQ(g.m_pExportIndex[1], 66560u);
    EXPECT_EQ(g.GetExportString(1), second);
    EXPECT_EQ(g.m_pExportIndex[2], 66560u + 511u);
    // The total counts the cells with their terminators, not the gap that was skipped.
    EXPECT_EQ(g.m_nExportTextTotal, 64001 + 511 + 2);
    EXPECT_STREQ(g.GetExportString(3), "");
}

// A file name the dialog could not hold is refused, not dropped.
TEST_F(TextExportTest, AFileNameOfTwoHundredFiftyFiveCharactersFailsClearly) {
    SampleGraph();
    // Path("") ends in a separator, so the padding fills the last component and brings the whole
    // path to 254 characters, the longest accepted.
    const std::string longest = Path("") + std::string(254 - Path("").size(), 'n');
    ASSERT_EQ(longest.size(), 254u);
    AnswerExport({});
    EXPECT_EQ(VXlaunchtextexport(chart_, TRUE, longest.c_str()), 1);
    EXPECT_TRUE(std::filesystem::exists(longest));
    const std::string tooLong = longest + "n";
    // The accepted export has already shown a dialog, so the check compares counts instead of
    // expecting none.
    const size_t shown = DialogsShown().size();
    EXPECT_EQ(VXlaunchtextexport(chart_, TRUE, tooLong.c_str()), 0);
    EXPECT_TRUE(TakeLogged(50031));
    EXPECT_EQ(DialogsShown().size(), shown) << "no dialog for the long name";
    EXPECT_FALSE(std::filesystem::exists(tooLong));
}

// A disk that takes nothing more: the write error is offered for Retry,
// and Cancel leaves no file behind.  (The platform's files cannot stand on
// /dev/full, whose truncation fails: its writes fail by the test hook.)
TEST_F(TextExportTest, AFullDiskOffersRetryAndCancelLeavesNoFile) {
    Graph& g = SampleGraph();
    const std::string path = Path("full.txt");
    AnswerExport({});
    AnswerNextMessageBox(IDRETRY);
    AnswerNextMessageBox(IDCANCEL);
    // One failure for the first attempt and one for the Retry; the second box is then answered
    // with Cancel.
    FailNextFileWrites(2);
    const size_t boxes = MessageBoxesShown().size();
    EXPECT_EQ(VXlaunchtextexport(chart_, TRUE, path.c_str()), 0);
    ASSERT_EQ(MessageBoxesShown().size(), boxes + 2);
    for (size_t i = boxes; i < boxes + 2; ++i) {
        EXPECT_EQ(MessageBoxesShown()[i].text, vx::LoadResourceText(61736));
        EXPECT_EQ(MessageBoxesShown()[i].type & MB_TYPEMASK, UINT(MB_RETRYCANCEL));
    }
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(g.m_hExportText, HGLOBAL());
}

// A builder that appends other cells than its style lays out fails as a
// whole: nothing reaches the clipboard, and everything is released.
TEST_F(TextExportTest, ABuilderWithTheWrongNumberOfCellsWritesNothing) {
    struct Case {
        BOOL list;
        int valuesGiven;  // per subset and point
        int valuesPerItem;
        int result;
    };
    // In list style, 2 or 0 values where 1 is laid out must fail, and 2 of 2 must pass. The table
    // case passes even with 3 values for 1.
    for (const Case& c : {Case{TRUE, 2, 1, 0}, Case{TRUE, 0, 1, 0}, Case{TRUE, 2, 2, 1}, Case{FALSE, 3, 1, 1}}) {
        Graph& g = SampleGraph();
        TEXTEXPORTOPTIONS& o = g.m_TextExport;
        o = TEXTEXPORTOPTIONS{};
        o.bList = c.list;
        // The arrays are handed over to the record: BuildTextExport releases them on success and
        // on failure, so the test does not delete them.
        o.pRowItems = new NCUIntArray;
        o.pColumnItems = new NCUIntArray;
        g.CompleteTextExportOptions(&o);
        RBaseEnt::TextExportCells cells;
        cells.pointHeading = [](int p) { return std::to_string(p); };
        cells.values = [&](int, int, std::vector<std::string>& values) { values.assign(size_t(c.valuesGiven), "7"); };
        EXPECT_EQ(g.BuildTextExport(&o, FALSE, nullptr, FALSE, c.valuesPerItem, cells), c.result);
        EXPECT_EQ(TakeLogged(50032), c.result == 0);
        EXPECT_EQ(TakeClipboardText().empty(), c.result == 0);
        EXPECT_EQ(g.m_hExportText, HGLOBAL());
        EXPECT_EQ(o.pRowItems, nullptr);
        // Each round makes a new chart in chart_, so this one is destroyed before its handle is
        // overwritten.
        VXdestroy(chart_);
    }
}

// The dialog's hook offers the character messages too: a mnemonic typed in
// the modeless dialog moves the focus, as in a dialog the host runs.
TEST_F(TextExportTest, TheDialogsHookPassesCharacters) {
    Graph& g = SampleGraph();
    g.m_bModalDialogs = FALSE;
    VXlaunchtextexport(chart_, FALSE, nullptr);
    const HWND dialog = FindDialog(vx::kTextExportDialogTemplate);
    ASSERT_TRUE(IsWindow(dialog));
    SetActiveWindow(dialog);
    // Focus starts on another control, so that finding it on the data control afterwards proves
    // the typed character moved it.
    SetFocus(GetDlgItem(dialog, IDCANCEL));
    RunUntilIdle();
    PressKey('W');  // "Export &What"
    RunUntilIdle();
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), vx::IDC_TEXTEXPORT_DATA);
    ClickDialogItem(dialog, IDCANCEL);
}

}  // namespace
