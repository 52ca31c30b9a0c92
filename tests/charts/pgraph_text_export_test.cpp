// The polar chart's text export: X and Y of each subset and point in every
// layout, missing values as blanks, the exponents, the formats, the
// captions of the modes, and big values whole.
#include <gtest/gtest.h>

#include <string>

#include "charts/pgraph/pgraph.h"
#include "graph2d/plot/polar_position.h"
#include "output/text_export_host.h"
#include "platform/testing/dialog_testing.h"
#include "render/export_number_text.h"

namespace {

using vx::testing::Choices;
using vx::testing::SetLabels;
using vx::testing::TextExportChoices;

// All the tests build their chart through SamplePolar, and those that compare exported text read
// it back through Export, so the expected strings follow from the sample's six values. chart_
// receives the handle of the newest chart.
class PGraphTextExportTest : public vx::testing::TextExportHost {
protected:
    // Two subsets of three points: angles 30, 75, 120, radius s + 0.5 p + 1
    // (0 is the missing X).
    PGraph& SamplePolar(bool subsetMajor = true, int mode = vx::kPolarChart) {
        PGraph& g = NewChart<PGraph>(VXOT_PGRAPH, &chart_);
        g.m_nSubsets = 2;
        g.m_nPoints = 3;
        g.m_bSubsetMajor = subsetMajor;
        g.m_nPolarMode = mode;
        SetLabels(g.m_aszSubsetLabels, {"S1", "S2"});
        SetLabels(g.m_aszPointLabels, {"P1", "P2", "P3"});
        g.m_afXData.SetSize(6);
        g.m_afYData.SetSize(6);
        for (int s = 0; s < 2; ++s)
            for (int p = 0; p < 3; ++p) {
                // Either storage order fills cells 0 to 5 once. For s = 1 and p = 0 the cell is 3
                // when subsets are stored together and 1 when points are, so a wrong stride in the
                // export shows up as exchanged values.
                const int i = subsetMajor ? s * 3 + p : p * 2 + s;
                g.m_afXData.SetAt(i, 30.0f + 45.0f * float(p));
                g.m_afYData.SetAt(i, float(s) + 0.5f * float(p) + 1.0f);
            }
        g.m_nPrecisionOrig = 1;
        // The members above are written directly, so the chart has to be reinitialized before a
        // test uses it.
        EXPECT_TRUE(VXreinitialize(chart_));
        return g;
    }

    std::string Export(const TextExportChoices& c) { return ExportToClipboard(chart_, c); }

    HWND chart_{};
};

TEST_F(PGraphTextExportTest, EveryLayoutListsTheCellsOfItsSubsetAndPoint) {
    struct Case {
        bool list, labels, pointRows, subsetMajor;
        const char* text;
    } cases[] = {
        {false, true, false, true, " \tP1\tP2\tP3\r\nS1\t30, 1\t75, 1.5\t120, 2\r\nS2\t30, 2\t75, 2.5\t120, 3\r\n"},
        {false, true, false, false, " \tP1\tP2\tP3\r\nS1\t30, 1\t75, 1.5\t120, 2\r\nS2\t30, 2\t75, 2.5\t120, 3\r\n"},
        {false, true, true, true, " \tS1\tS2\r\nP1\t30, 1\t30, 2\r\nP2\t75, 1.5\t75, 2.5\r\nP3\t120, 2\t120, 3\r\n"},
        {false, false, true, false, "30, 1\t30, 2\r\n75, 1.5\t75, 2.5\r\n120, 2\t120, 3\r\n"},
        {true, true, false, false,
         "S1\tP1\t30\t1\r\nS1\tP2\t75\t1.5\r\nS1\tP3\t120\t2\r\nS2\tP1\t30\t2\r\nS2\tP2\t75\t2.5\r\nS2\tP3\t120\t3\r\n"},
        {true, false, false, true, "30\t1\r\n75\t1.5\r\n120\t2\r\n30\t2\r\n75\t2.5\r\n120\t3\r\n"},
    };
    // The first two rows differ only in storage order and expect the same text. A table puts "X,
    // Y" in one cell, while a list gives X and Y columns of their own and each point a line.
    for (const Case& c : cases) {
        SamplePolar(c.subsetMajor);
        EXPECT_EQ(Export(Choices(c.list, c.labels, c.pointRows, 0, true)), c.text)
            << "list " << c.list << " labels " << c.labels << " point rows " << c.pointRows << " subset major "
            << c.subsetMajor;
    }
}

TEST_F(PGraphTextExportTest, MissingValuesExponentsAndTheFixedFormat) {
    PGraph& g = SamplePolar();
    // 75 is the X of the middle point, so only that X turns blank; its Y of 1.5 is still written.
    g.m_dNullXValue = 75;
    // An exponent of 3 multiplies Y by 1000, so 1.5 comes out as 1500 while X keeps its value.
    g.m_anYExponent[0] = 3;
    TextExportChoices c = Choices(false, false, false, 0, true);
    c.subsets = {0};
    EXPECT_EQ(Export(c), "30, 1000\t , 1500\t120, 2000\r\n");
    g.m_szDecimal[0] = ',';
    // Without maximum precision the sample's one decimal is fixed, so 30 becomes "30,0". The comma
    // between X and Y stays and is told from the decimal comma by the space after it.
    c.maxPrecision = false;
    EXPECT_EQ(Export(c), "30,0, 1000,0\t , 1500,0\t120,0, 2000,0\r\n");
}

// Values too long for any fixed buffer come out whole.
TEST_F(PGraphTextExportTest, BigValuesAreWrittenWhole) {
    PGraph& g = SamplePolar();
    g.m_nPrecisionOrig = 3;
    ASSERT_TRUE(VXreinitialize(chart_));
    // Cell 0 is the first point of the first subset, the only one the choices below select.
    g.m_afYData.SetAt(0, 1e38f);
    TextExportChoices c = Choices(true, false, false);
    c.subsets = {0};
    c.points = {0};
    // The float nearest 1e38 has 38 digits before the decimal point, and three decimals follow.
    // The expected text is computed from the same float, because "1" and 38 zeros would not match
    // it.
    EXPECT_EQ(Export(c), "30.000\t" + vx::PrintedNumber("%.3f", double(1e38f)) + "\r\n");
}

TEST_F(PGraphTextExportTest, TheCaptionNamesTheValuesOfTheMode) {
    struct Case {
        int mode;
        const char* caption;
    } cases[] = {{vx::kPolarChart, "Degrees, Radius"},
                 {vx::kStackedPolar, "Degrees, Radius"},
                 {vx::kSmithImpedance, "R Values, X Values"},
                 {vx::kSmithAdmittance, "R Values, X Values"}};
    for (const Case& c : cases) {
        SamplePolar(true, c.mode);
        std::string caption;
        // The script must be in place before the launch that opens the dialog. The caption starts
        // empty in each pass, so a dialog that never ran cannot pass on the text of the mode
        // before.
        vxp::testing::ScriptDialog(
            [&](HWND dialog) { caption = vxp::testing::ControlText(GetDlgItem(dialog, vx::IDC_TEXTEXPORT_TYPE1)); });
        EXPECT_EQ(VXlaunchtextexport(chart_, FALSE, nullptr), 0);
        EXPECT_EQ(caption, c.caption) << c.mode;
    }
    // Lines logged by the launches above are dropped, so the one counted below comes from the next
    // call.
    debugLines.clear();
    EXPECT_EQ(VXlaunchtextexport(chart_, TRUE, nullptr), 0);
    EXPECT_EQ(debugLines.size(), 1u) << "a file export needs a file name";
}

}  // namespace
