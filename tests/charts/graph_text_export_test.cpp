/*
 * Checks the text a small 2D chart writes to the clipboard when its data is exported. SampleGraph
 * makes and initializes the chart, tests may then change its members directly, and
 * ExportToClipboard queues the dialog's answers, launches the export and returns the text. The
 * chart must therefore exist before an export is launched. The layouts run as parameterized cases
 * against golden texts; the separate tests cover the decimal separator, dates, percentages,
 * extreme values and the dialog's choices.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "charts/graph/graph.h"
#include "output/text_export_host.h"

namespace {

using vx::testing::SetLabels;
using vx::testing::TextExportChoices;

class GraphTextExportTest : public vx::testing::TextExportHost {
protected:
    // Two subsets of three points; 0 is the missing value.
    Graph& SampleGraph() {
        Graph& g = NewChart<Graph>(VXOT_GRAPH, &chart_);
        g.m_nSubsets = 2;
        g.m_nPoints = 3;
        SetLabels(g.m_aszSubsetLabels, {"North", "South"});
        SetLabels(g.m_aszPointLabels, {"Jan", "Feb", "Mar"});
        // Ordered subset by subset: North has 1.5, 12.5 and a missing value, South 2, 3.25 and
        // 100.
        const float y[] = {1.5f, 12.5f, 0.0f, 2.0f, 3.25f, 100.0f};
        g.m_afYData.SetFromBuffer(y, 6);
        g.m_nPrecisionOrig = 2;
        EXPECT_TRUE(VXreinitialize(chart_));
        return g;
    }

    std::string ExportToClipboard(const TextExportChoices& choices) {
        // The answers must be queued first, as the launch returns only when the dialog is closed,
        // with 1 for an export and 0 for a cancel.
        AnswerExport(choices);
        EXPECT_EQ(VXlaunchtextexport(chart_, FALSE, nullptr), 1);
        return TakeClipboardText();
    }

    HWND chart_{};
};

struct GraphCase {
    // Names both the golden text and the generated test, so it must be unique and made of letters,
    // digits and underscores.
    const char* name;
    TextExportChoices choices;
};

// Type 0 writes the value alone and type 1 the point number before it, as the dialog's two enabled
// choices say.
TextExportChoices Choices(bool list, bool labels, int type) {
    TextExportChoices c;
    c.list = list;
    c.labels = labels;
    c.type = type;
    return c;
}

// Works on its own copy; the function pointer admits only lambdas without captures.
TextExportChoices With(TextExportChoices c, void (*change)(TextExportChoices&)) {
    change(c);
    return c;
}

const GraphCase kGraphCases[] = {
    {"graph_list_labels", Choices(true, true, 0)},
    {"graph_list_data_only", Choices(true, false, 0)},
    {"graph_table_labels", Choices(false, true, 0)},
    {"graph_table_data_only", Choices(false, false, 0)},
    {"graph_table_point_rows", With(Choices(false, true, 0), [](TextExportChoices& c) { c.pointRows = true; })},
    {"graph_list_point_numbers_comma", With(Choices(true, true, 1), [](TextExportChoices& c) { c.comma = true; })},
    {"graph_table_point_numbers", With(Choices(false, true, 1), [](TextExportChoices& c) { c.maxPrecision = true; })},
    {"graph_selected_data", With(Choices(true, true, 0),
                                 [](TextExportChoices& c) {
                                     // Leaves South's values for Jan and Mar: 2 and 100.
                                     c.subsets = {1};
                                     c.points = {0, 2};
                                 })},
};

class GraphTextExportCases : public GraphTextExportTest, public ::testing::WithParamInterface<GraphCase> {};

TEST_P(GraphTextExportCases, WritesTheGoldenText) {
    SampleGraph();
    ExpectMatchesGoldenText(GetParam().name, ExportToClipboard(GetParam().choices));
}

INSTANTIATE_TEST_SUITE_P(Layouts, GraphTextExportCases, ::testing::ValuesIn(kGraphCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The point number keeps its digits; only the value's point turns.
TEST_F(GraphTextExportTest, TheDecimalSeparatorTurnsTheValuesPoint) {
    Graph& g = SampleGraph();
    g.m_szDecimal[0] = ',';
    TextExportChoices c = Choices(false, false, 1);
    // Without it 1.5 would be written with the two decimals of the sample's precision.
    c.maxPrecision = true;
    const std::string text = ExportToClipboard(c);
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "1, 1,5\t2, 12,5\t3,  ");
}

TEST_F(GraphTextExportTest, DatesHeadThePointsInDateMode) {
    Graph& g = SampleGraph();
    g.m_nDateMode = VXSD_EPOCH1899;
    const float x[] = {38418.5f, 38419.0f, 38420.25f};  // 7 to 9 March 2005
    g.m_afXData.SetFromBuffer(x, 3);
    ExpectMatchesGoldenText("graph_table_dates", ExportToClipboard(Choices(false, true, 0)));
}

// The percent axis's stacked subsets as shares of the point's total, its
// comparison subset as it is.
TEST_F(GraphTextExportTest, PercentStackedSubsetsExportAsPercentages) {
    Graph& g = SampleGraph();
    g.m_nSubsets = 3;
    SetLabels(g.m_aszSubsetLabels, {"North", "South", "Target"});
    const float y[] = {1.0f, 3.0f, 0.0f, 3.0f, 1.0f, 0.0f, 50.0f, 60.0f, 70.0f};
    g.m_afYData.SetFromBuffer(y, 9);
    for (UINT s : {0u, 1u, 2u}) g.m_aAxisSubsets[0].Add(s);
    g.m_aComparisonSubsets[0].Add(2);
    g.m_nPercentAxis = 0;
    g.m_anCurPlottingMethod[0] = 5;  // area stacked percent
    g.m_nStackedPercent = 1;
    // The buffer holds the totals of the stacked subsets alone, without Target: 1 + 3 and 3 + 1,
    // so North's shares are 25 and 75 percent and South's 75 and 25. The third total is 0, where
    // both values are missing. The old array is released before its pointer is replaced.
    delete[] g.m_pdPointBuffer;
    g.m_pdPointBuffer = new double[3]{4.0, 4.0, 0.0};
    ExpectMatchesGoldenText("graph_table_percent", ExportToClipboard(Choices(false, true, 0)));
}

TEST_F(GraphTextExportTest, AHugeValueComesOutWholeAndNotANumberAsSuch) {
    Graph& g = SampleGraph();
    // The float values make way for doubles, since 1e300 is beyond the range of a float.
    g.m_afYData.RemoveAll();
    g.m_bYDouble = TRUE;
    const double y[] = {1e300, std::nan(""), 1, 1, 1, 1};
    g.m_adYData.SetFromBuffer(y, 6);
    const std::string text = ExportToClipboard(Choices(true, false, 0));
    const std::string first = text.substr(0, text.find("\r\n"));
    EXPECT_EQ(first.size(), 301u + 3u) << "301 digits, the point and two decimals";
    EXPECT_EQ(first.substr(0, 4), "1000");
    EXPECT_EQ(first.substr(first.size() - 3), ".00");
    EXPECT_EQ(text.substr(first.size() + 2, 5), "nan\r\n");
}

TEST_F(GraphTextExportTest, TheDialogOffersTheGraphsTwoTypes) {
    SampleGraph();
    // Set inside the script, so the test fails if the dialog never opened.
    bool checked = false;
    vxp::testing::ScriptDialog([&](HWND dialog) {
        using namespace vxp::testing;
        EXPECT_EQ(ControlText(GetDlgItem(dialog, vx::IDC_TEXTEXPORT_TYPE1)), "Y Axis Value");
        EXPECT_EQ(ControlText(GetDlgItem(dialog, vx::IDC_TEXTEXPORT_TYPE2)), "Point Number, Y Axis Value");
        EXPECT_TRUE(ControlEnabled(GetDlgItem(dialog, vx::IDC_TEXTEXPORT_TYPE1)));
        EXPECT_TRUE(ControlEnabled(GetDlgItem(dialog, vx::IDC_TEXTEXPORT_TYPE2)));
        EXPECT_FALSE(ControlEnabled(GetDlgItem(dialog, vx::IDC_TEXTEXPORT_TYPE3)));
        checked = true;
    });
    EXPECT_EQ(VXlaunchtextexport(chart_, FALSE, nullptr), 0) << "cancelled";
    EXPECT_TRUE(checked);
    EXPECT_EQ(TakeClipboardText(), "");
}

}  // namespace
