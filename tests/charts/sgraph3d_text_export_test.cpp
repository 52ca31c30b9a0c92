// The 3D chart's text export: X, Z and Y of each grid cell (Y alone for
// bars) in every layout, read at the cell the picture draws, a missing X
// as a blank; and the widest X value.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "charts/graph3d/sgraph3d.h"
#include "output/text_export_host.h"
#include "platform/testing/dialog_testing.h"

namespace {

using vx::testing::Choices;
using vx::testing::SetLabels;
using vx::testing::TextExportChoices;

class SGraph3DTextExportTest : public vx::testing::TextExportHost {
protected:
    // Two subsets of three points: X 0.5, 1.5, 2.5 along the points, Z the
    // subset number from 1, Y 10 s + p.
    SGraph3D& SampleGrid(int polyMode = VXPD_SURFACE, bool subsetMajor = true) {
        SGraph3D& g = NewChart<SGraph3D>(VXOT_SGRAPH3D, &chart_);
        g.m_nSubsets = 2;
        g.m_nPoints = 3;
        // Set before the fill loop, because the loop asks CellIndex where each subset and point is
        // stored. The same cell then holds the same values in either storage order, so the first
        // two layout cases, which differ only in this flag, expect identical text.
        g.m_bSubsetMajor = subsetMajor;
        g.m_nPolyMode = polyMode;
        SetLabels(g.m_aszSubsetLabels, {"S1", "S2"});
        SetLabels(g.m_aszPointLabels, {"P1", "P2", "P3"});
        // Six is 2 subsets times 3 points. The arrays get their size first because SetAt writes to
        // elements that must already exist.
        for (NCFloatArray* a : {&g.m_afXData, &g.m_afYData, &g.m_afZData}) a->SetSize(6);
        for (int s = 0; s < 2; ++s)
            for (int p = 0; p < 3; ++p) {
                const int i = int(g.CellIndex(s, p));
                g.m_afXData.SetAt(i, 0.5f + float(p));
                g.m_afZData.SetAt(i, float(s + 1));
                g.m_afYData.SetAt(i, float(10 * s + p));
            }
        g.m_nPrecisionOrig = 2;
        // EXPECT rather than ASSERT, since gtest's ASSERT macros return without a value and this
        // helper returns a reference.
        EXPECT_TRUE(VXreinitialize(chart_));
        return g;
    }

    std::string Export(const TextExportChoices& c) { return ExportToClipboard(chart_, c); }

    HWND chart_{};
};

// With point rows the table is turned: cell (S2, P1) moves from row 2, column 1 to row 1, column
// 2, and its triple 0.5, 2, 10 stays the same. The list form writes one cell per line, subset by
// subset, with X, Z and Y in columns of their own.
TEST_F(SGraph3DTextExportTest, EveryLayoutListsTheCellsThePictureShows) {
    struct Case {
        bool list, labels, pointRows, subsetMajor;
        int polyMode;
        const char* text;
    } cases[] = {
        {false, true, false, true, VXPD_SURFACE,
         " \tP1\tP2\tP3\r\nS1\t0.5, 1, 0\t1.5, 1, 1\t2.5, 1, 2\r\nS2\t0.5, 2, 10\t1.5, 2, 11\t2.5, 2, 12\r\n"},
        {false, true, false, false, VXPD_SURFACE,
         " \tP1\tP2\tP3\r\nS1\t0.5, 1, 0\t1.5, 1, 1\t2.5, 1, 2\r\nS2\t0.5, 2, 10\t1.5, 2, 11\t2.5, 2, 12\r\n"},
        {false, false, true, true, VXPD_SURFACE, "0.5, 1, 0\t0.5, 2, 10\r\n1.5, 1, 1\t1.5, 2, 11\r\n2.5, 1, 2\t2.5, 2, 12\r\n"},
        {false, true, true, false, VXPD_BAR, " \tS1\tS2\r\nP1\t0\t10\r\nP2\t1\t11\r\nP3\t2\t12\r\n"},
        {true, true, false, true, VXPD_SURFACE,
         "S1\tP1\t0.5\t1\t0\r\nS1\tP2\t1.5\t1\t1\r\nS1\tP3\t2.5\t1\t2\r\n"
         "S2\tP1\t0.5\t2\t10\r\nS2\tP2\t1.5\t2\t11\r\nS2\tP3\t2.5\t2\t12\r\n"},
        {true, false, false, false, VXPD_BAR, "0\r\n1\r\n2\r\n10\r\n11\r\n12\r\n"},
    };
    for (const Case& c : cases) {
        SampleGrid(c.polyMode, c.subsetMajor);
        // These last two arguments give short numbers such as 0.5 and 1. The next test leaves them
        // at their defaults and gets two decimals instead.
        EXPECT_EQ(Export(Choices(c.list, c.labels, c.pointRows, 0, true)), c.text)
            << "list " << c.list << " labels " << c.labels << " point rows " << c.pointRows << " subset major "
            << c.subsetMajor << " mode " << c.polyMode;
    }
}

TEST_F(SGraph3DTextExportTest, AMissingXIsABlankAndTheFormatFollowsThePrecision) {
    SGraph3D& g = SampleGrid();
    // Equals the X of point 0, so that cell loses its X but keeps Z and Y. The blank still takes
    // its place before the separator, which keeps the later values in position.
    g.m_dNullX = 0.5;
    g.m_szDecimal[0] = ',';
    TextExportChoices c = Choices(false, false, false);
    c.points = {0, 1};
    c.subsets = {0};
    EXPECT_EQ(Export(c), " , 1,00, 0,00\t1,50, 1,00, 1,00\r\n");
}

TEST_F(SGraph3DTextExportTest, TheCaptionNamesTheValuesOfTheMode) {
    struct Case {
        int polyMode;
        const char* caption;
    } cases[] = {{VXPD_SURFACE, "X, Z, and Y values"}, {VXPD_BAR, "Y values"}};
    for (const Case& c : cases) {
        SampleGrid(c.polyMode);
        std::string caption;
        // The script is registered before the launch because it reads the caption while the dialog
        // exists; afterwards only the copied string is left.
        vxp::testing::ScriptDialog(
            [&](HWND dialog) { caption = vxp::testing::ControlText(GetDlgItem(dialog, vx::IDC_TEXTEXPORT_TYPE1)); });
        EXPECT_EQ(VXlaunchtextexport(chart_, FALSE, nullptr), 0);
        EXPECT_EQ(caption, c.caption);
    }
}

TEST_F(SGraph3DTextExportTest, TheWidestXValueIsTheLongestFixedText) {
    SGraph3D& g = SampleGrid();
    // With three decimals 22.125 takes 6 characters and -333.25 becomes -333.250 with 8, so the
    // sign counts towards the length. The index is the position in the flat array.
    const float xs[] = {1.5f, 22.125f, 0, 0, -333.25f, 0};
    g.m_afXData.SetFromBuffer(xs, 6);
    g.FindWidestValue();
    EXPECT_EQ(g.m_nWidestValueLen, 8) << "-333.250";
    EXPECT_EQ(g.m_nWidestValueIndex, 4);
    // The flag makes the search read the double array. 12345.5 becomes 12345.500, 9 characters,
    // and wins at index 4 although 1e300 at index 0 is far larger.
    g.m_bDoubleX = TRUE;
    const double wide[] = {1e300, 0, 0, 0, 12345.5, 0};
    g.m_adXData.SetFromBuffer(wide, 6);
    g.FindWidestValue();
    EXPECT_EQ(g.m_nWidestValueIndex, 4) << "1e300 turns infinite in single precision: not a widest value";
    EXPECT_EQ(g.m_nWidestValueLen, 9);
}

}  // namespace
