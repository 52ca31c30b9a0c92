/*
 * Runs the Scientific Graph's text export through its dialog with scripted answers and checks the
 * clipboard text, either against golden files or by its first line. The fixture builds a small
 * chart with missing values, and a variant with dates whose subsets are spread over the bottom and
 * top X axes. Each export test sets its data and format first, then launches the dialog, because
 * the answers must be in place before it opens. The last test inspects the dialog's controls
 * instead of exporting.
 */
#include <gtest/gtest.h>

#include <string>

#include "charts/sgraph/sgraph.h"
#include "output/text_export_host.h"

namespace {

using vx::testing::SetLabels;
using vx::testing::TextExportChoices;

class SGraphTextExportTest : public vx::testing::TextExportHost {
protected:
    // Three subsets of two points; 0 is the missing X and Y value.
    SGraph& SampleGraph() {
        SGraph& g = NewChart<SGraph>(VXOT_SGRAPH, &chart_);
        g.m_nSubsets = 3;
        g.m_nPoints = 2;
        SetLabels(g.m_aszSubsetLabels, {"A", "B", "C"});
        SetLabels(g.m_aszPointLabels, {"P1", "P2"});
        // Values are stored subset by subset. Subset B lacks the X of its first point and the Y of
        // its second, so a cell with one half missing occurs in both forms.
        const float x[] = {1.5f, 2.5f, 0.0f, 4.0f, 5.0f, 6.0f};
        const float y[] = {20.0f, 3.75f, 7.0f, 0.0f, 9.0f, 10.0f};
        g.m_afXData.SetFromBuffer(x, 6);
        g.m_afYData.SetFromBuffer(y, 6);
        g.m_nPrecisionOrig = 2;
        EXPECT_TRUE(VXreinitialize(chart_));
        return g;
    }

    // In date mode: subset 0 on the bottom X axis, subset 1 on the top one
    // by its plotting method, subset 2 by the top-X list.
    SGraph& DateGraph() {
        SGraph& g = SampleGraph();
        // The fractions are times of day, .5 for noon and .25 for six in the morning. Both are
        // exact in a float of this size, so no rounding reaches the exported text.
        const float x[] = {38418.5f, 38419.25f, 38418.5f, 38419.25f, 38418.5f, 38419.25f};
        g.m_afXData.SetFromBuffer(x, 6);
        g.m_nDateMode = VXSD_EPOCH1899;
        g.m_aSubsetPlottingMethod.RemoveAll();
        for (UINT code : {0u, 2000u, 0u}) g.m_aSubsetPlottingMethod.Add(code);
        g.m_aTopXSubsets.Add(2);
        return g;
    }

    std::string ExportToClipboard(const TextExportChoices& choices) {
        AnswerExport(choices);
        EXPECT_EQ(VXlaunchtextexport(chart_, FALSE, nullptr), 1);
        return TakeClipboardText();
    }

    // A default TextExportChoices asks for a list, so a table has to be requested explicitly.
    static TextExportChoices Table(bool pointRows = false) {
        TextExportChoices c;
        c.list = false;
        c.pointRows = pointRows;
        return c;
    }

    HWND chart_{};
};

TEST_F(SGraphTextExportTest, ATableCellHoldsTheXAndTheYText) {
    SampleGraph();
    ExpectMatchesGoldenText("sgraph_table_labels", ExportToClipboard(Table()));
}

TEST_F(SGraphTextExportTest, AListLineHoldsTheLabelsTheXAndTheY) {
    SampleGraph();
    ExpectMatchesGoldenText("sgraph_list_labels", ExportToClipboard(TextExportChoices{}));
}

TEST_F(SGraphTextExportTest, MaximumPrecisionWritesGTexts) {
    SGraph& g = SampleGraph();
    g.m_afXData.SetAt(0, 1234567.0f);
    g.m_afYData.SetAt(0, 0.0000125f);
    TextExportChoices c;
    c.labels = false;
    c.maxPrecision = true;
    const std::string text = ExportToClipboard(c);
    // Six significant digits, as %g writes them: 1234567 becomes 1.23457e+06. The first line holds
    // the first point of subset 0, the one changed above.
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "1.23457e+06\t1.25e-05");
}

TEST_F(SGraphTextExportTest, TheDecimalSeparatorTurnsBothValues) {
    SGraph& g = SampleGraph();
    g.m_szDecimal[0] = ',';
    TextExportChoices c = Table();
    c.labels = false;
    c.maxPrecision = true;
    const std::string text = ExportToClipboard(c);
    // The comma and space between X and Y stay as they are; only the decimal points inside the
    // numbers change. A tab parts the cells of the two points.
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "1,5, 20\t2,5, 3,75");
}

TEST_F(SGraphTextExportTest, BottomAxisSubsetsExportDatesInBothOrders) {
    DateGraph().m_szDecimal[0] = ',';
    ExpectMatchesGoldenText("sgraph_table_dates", ExportToClipboard(Table()));
    ExpectMatchesGoldenText("sgraph_table_dates_point_rows", ExportToClipboard(Table(true)));
}

// No data type to choose: Type 1 names the values and is disabled, the
// others keep the template's captions.
TEST_F(SGraphTextExportTest, TheDialogOffersNoDataType) {
    SampleGraph();
    // The expectations sit in a callback, so without this flag the test would also pass if the
    // dialog never opened.
    bool checked = false;
    vxp::testing::ScriptDialog([&](HWND dialog) {
        using namespace vxp::testing;
        EXPECT_EQ(ControlText(GetDlgItem(dialog, vx::IDC_TEXTEXPORT_TYPE1)), "Y Axis Value");
        EXPECT_EQ(ControlText(GetDlgItem(dialog, vx::IDC_TEXTEXPORT_TYPE2)), "Type 2");
        for (int id : {vx::IDC_TEXTEXPORT_TYPE1, vx::IDC_TEXTEXPORT_TYPE2, vx::IDC_TEXTEXPORT_TYPE3})
            EXPECT_FALSE(ControlEnabled(GetDlgItem(dialog, id)));
        checked = true;
    });
    // The result is 0 here, against 1 after a completed export.
    EXPECT_EQ(VXlaunchtextexport(chart_, FALSE, nullptr), 0);
    EXPECT_TRUE(checked);
}

}  // namespace
