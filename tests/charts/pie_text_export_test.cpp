// The pie's text export: slice values and percentages of the subset's
// total in every layout, the decimal separator, big numbers whole, and the
// file, the clipboard and a missing file name.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "charts/pie/pie_chart.h"
#include "output/text_export_host.h"
#include "platform/testing/dialog_testing.h"
#include "render/export_number_text.h"

namespace {

using vx::testing::Choices;
using vx::testing::SetLabels;
using vx::testing::TextExportChoices;

// Export type for percentages; the tests pass 0 for the slice values themselves.
constexpr int kPercentages = 1;

class PieTextExportTest : public vx::testing::TextExportHost {
protected:
    // Two subsets of `points` values each, the second all zero; the
    // values in the layout asked for.
    PieChart& SamplePie(std::vector<float> first = {100, 300}, bool subsetMajor = true) {
        // Each call makes another pie and hands its handle back through chart_, which Export then
        // reads, so a test can build a pie per case.
        PieChart& pie = NewChart<PieChart>(VXOT_PIECHART, &chart_);
        const int points = int(first.size());
        pie.m_nSubsets = 2;
        pie.m_nPoints = points;
        pie.m_bSubsetMajor = subsetMajor;
        SetLabels(pie.m_aszSubsetLabels, {"S1", "S2"});
        SetLabels(pie.m_aszPointLabels, {"P1", "P2", "P3", "P4"});
        std::vector<float> values(size_t(2 * points));
        // Point p of the first subset goes to index p, or to 2 * p when the two subsets alternate:
        // {100, 300} becomes 100, 300, 0, 0 or 100, 0, 300, 0. The rest stays zero for the second
        // subset.
        for (int p = 0; p < points; ++p) values[size_t(subsetMajor ? p : 2 * p)] = first[size_t(p)];
        pie.m_afXData.SetFromBuffer(values.data(), int(values.size()));
        pie.m_nPrecisionOrig = 3;
        EXPECT_TRUE(VXreinitialize(chart_));
        return pie;
    }

    std::string Export(const TextExportChoices& c) { return ExportToClipboard(chart_, c); }

    HWND chart_{};
};

// 100 of a total of 400 gives 25.000%. The second subset totals zero, so its percentage cells hold
// a bare percent sign instead of a quotient. The storage order of the values must not show in the
// text.
TEST_F(PieTextExportTest, EveryLayoutListsTheCellsOfItsSubsetAndPoint) {
    struct Case {
        bool list, labels, pointRows, subsetMajor;
        int type;
        const char* text;
    } cases[] = {
        {false, true, false, true, 0, " \tP1\tP2\r\nS1\t100.000\t300.000\r\nS2\t0.000\t0.000\r\n"},
        {false, true, false, false, 0, " \tP1\tP2\r\nS1\t100.000\t300.000\r\nS2\t0.000\t0.000\r\n"},
        {false, true, true, true, kPercentages, " \tS1\tS2\r\nP1\t25.000%\t%\r\nP2\t75.000%\t%\r\n"},
        {false, false, false, false, kPercentages, "25.000%\t75.000%\r\n%\t%\r\n"},
        {true, true, false, true, 0, "S1\tP1\t100.000\r\nS1\tP2\t300.000\r\nS2\tP1\t0.000\r\nS2\tP2\t0.000\r\n"},
        {true, false, false, false, kPercentages, "25.000%\r\n75.000%\r\n%\r\n%\r\n"},
    };
    for (const Case& c : cases) {
        SamplePie({100, 300}, c.subsetMajor);
        EXPECT_EQ(Export(Choices(c.list, c.labels, c.pointRows, c.type)), c.text)
            << "list " << c.list << " labels " << c.labels << " point rows " << c.pointRows << " subset major "
            << c.subsetMajor << " type " << c.type;
    }
}

TEST_F(PieTextExportTest, PercentagesTakeTheTotalOfAllPoints) {
    PieChart& pie = SamplePie({100, 150, 75, 175});
    // Four cells of seven characters, three tabs and the line end make 33, which cuts off the row
    // of the all-zero subset. The total is 500, so 100 gives 20.000%.
    EXPECT_EQ(Export(Choices(false, false, false, kPercentages)).substr(0, 33), "20.000%\t30.000%\t15.000%\t35.000%\r\n");
    TextExportChoices first = Choices(true, false, false, kPercentages);
    first.subsets = {0};
    first.points = {0};
    EXPECT_EQ(Export(first), "20.000%\r\n") << "the chosen point against the whole pie";
    // Set on the live pie without reinitializing; the next export already uses it.
    pie.m_szDecimal[0] = ',';
    EXPECT_EQ(Export(first), "20,000%\r\n");
    first.type = 0;
    // Six decimals now, in place of the three the pie was given.
    first.maxPrecision = true;
    EXPECT_EQ(Export(first), "100,000000\r\n");
}

// Values too long for any fixed buffer come out whole.
TEST_F(PieTextExportTest, BigValuesAreWrittenWhole) {
    struct Case {
        float value;
        bool maxPrecision;
        const char* format;
    } cases[] = {{1e12f, true, "%f"}, {1e38f, false, "%.3f"}};
    for (const Case& c : cases) {
        SamplePie({c.value, 1});
        TextExportChoices choices = Choices(true, false, false);
        choices.maxPrecision = c.maxPrecision;
        choices.points = {0};
        choices.subsets = {0};
        // The expected text is printed from the same float widened to double, because 1e12f is
        // really 999999995904. 1e38f has 38 digits before the separator.
        EXPECT_EQ(Export(choices), vx::PrintedNumber(c.format, double(c.value)) + "\r\n") << c.value;
    }
}

TEST_F(PieTextExportTest, AFileExportNeedsAFileName) {
    SamplePie();
    // Drops what building the pie may have logged, so that the count below covers the refused
    // export alone.
    debugLines.clear();
    EXPECT_EQ(VXlaunchtextexport(chart_, TRUE, nullptr), 0);
    ASSERT_EQ(debugLines.size(), 1u);
    EXPECT_EQ(debugLines[0], "VXGRAPHS.DLL Null pointer to lpszFilename.\n");
    const std::string path = testing::TempDir() + "pie_export.txt";
    AnswerExport(Choices(false, true, false));
    ASSERT_EQ(VXlaunchtextexport(chart_, TRUE, path.c_str()), 1);
    EXPECT_EQ(FileText(path), " \tP1\tP2\r\nS1\t100.000\t300.000\r\nS2\t0.000\t0.000\r\n");
    std::remove(path.c_str());
}

TEST_F(PieTextExportTest, TheDialogOffersValuesAndPercentages) {
    SamplePie();
    bool checked = false;
    // The script runs while the export call below has its dialog up. Its checks would pass
    // unnoticed if no dialog appeared, hence the flag tested at the end.
    vxp::testing::ScriptDialog([&](HWND dialog) {
        using namespace vxp::testing;
        EXPECT_EQ(ControlText(GetDlgItem(dialog, vx::IDC_TEXTEXPORT_TYPE1)), "Slice Values");
        EXPECT_EQ(ControlText(GetDlgItem(dialog, vx::IDC_TEXTEXPORT_TYPE2)), "Slice Percentages");
        EXPECT_TRUE(ControlEnabled(GetDlgItem(dialog, vx::IDC_TEXTEXPORT_TYPE2)));
        checked = true;
    });
    // The script only looks and accepts nothing, and the call returns 0.
    EXPECT_EQ(VXlaunchtextexport(chart_, FALSE, nullptr), 0);
    EXPECT_TRUE(checked);
}

}  // namespace
