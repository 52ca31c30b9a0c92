// The layout fit loop's results as the image build of the test chart sees
// them: settling, running out of passes, redoing with a larger font-size
// class and stopping at a zero scale.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/chart_host.h"
#include "graph2d/fit_loop_chart.h"
#include "graph2d/layout/label_font_size.h"
#include "platform/gdi/png_file.h"
#include "render/golden_picture.h"
#include "vxgraphs_window.h"

namespace {

using vxtest::FitLoopChart;
using Results = std::vector<int>;

constexpr UINT kDataInvalid = 50021;

// A host window that hands every custom-label request of its charts to
// the test, which may write a reply into the chart's request record.
class FitLoopTest : public vx::testing::ChartHost {
protected:
    FitLoopTest() {
        current_ = this;
        WNDCLASS wc{};
        wc.lpfnWndProc = HostProc;
        wc.lpszClassName = "FitLoopHost";
        RegisterClass(&wc);
        host = CreateWindowEx(0, "FitLoopHost", "", WS_POPUP, 0, 0, 800, 600, HWND(), HMENU(), HINSTANCE(), nullptr);
    }
    void TearDown() override {
        chart_.reset();
        DestroyWindow(host);
        current_ = nullptr;
        ChartHost::TearDown();
    }

    // A chart of one subset per axis over `points` points in the host
    // window, its Y labels asked of the host.
    FitLoopChart& MakeChart(int points, int axes = 1) {
        chart_ = std::make_unique<FitLoopChart>(axes, points, axes);
        EXPECT_TRUE(chart_->PlaceIn(host));
        chart_->m_abCustomYGridNumbers[0] = TRUE;
        debugLines.clear();
        return *chart_;
    }

    // Every Y label request starts again at the first label: one run of
    // requests is one layout pass.
    int PassesCounted() const {
        int passes = 0;
        for (double value : requested) passes += value == requested.front();
        return passes;
    }

    HWND host{};
    std::vector<double> requested;
    std::function<void(CUSTOMLABELREQUEST&)> reply;

private:
    static LRESULT CALLBACK HostProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_COMMAND && HIWORD(wParam) == VXWN_CUSTOMLABEL && current_ && current_->chart_) {
            CUSTOMLABELREQUEST& request = current_->chart_->m_CustomLabel;
            current_->requested.push_back(request.dValue);
            if (current_->reply) current_->reply(request);
            return 0;
        }
        return DefWindowProc(hWnd, message, wParam, lParam);
    }

    static inline FitLoopTest* current_ = nullptr;
    std::unique_ptr<FitLoopChart> chart_;
};

TEST_F(FitLoopTest, StableLabelsSettleInTheSecondPass) {
    FitLoopChart& chart = MakeChart(10);
    chart.m_bShowLegend = FALSE;
    chart.ResetImage(VXRI_TOTAL, 600, 400);
    EXPECT_EQ(chart.results, Results{1});
    EXPECT_TRUE(chart.graphDrawn);
    EXPECT_EQ(PassesCounted(), 3) << "two layout passes (the first always counts as changed), then the drawing";
}

TEST_F(FitLoopTest, LabelsThatFlipRunOutOfPassesInEveryAttempt) {
    FitLoopChart& chart = MakeChart(10);
    bool wide = false;
    reply = [&](CUSTOMLABELREQUEST& request) {
        if (request.dValue == requested.front()) wide = !wide;
        std::strcpy(request.szText, wide ? "1000000" : "1");
    };
    chart.ResetImage(VXRI_TOTAL, 600, 400);
    EXPECT_EQ(chart.results, (Results{0, 0, 0, 0}));
    EXPECT_FALSE(chart.graphDrawn) << "closed without the graph after three redos";
    EXPECT_EQ(PassesCounted(), 4 * 33);
}

TEST_F(FitLoopTest, ASqueezedBandRedoesWithLargerFontSizeClasses) {
    FitLoopChart& chart = MakeChart(10);
    chart.m_aWorkingAxisProportions.RemoveAll();
    chart.m_aWorkingAxisProportions.Add(0.01f);
    chart.ResetImage(VXRI_TOTAL, 600, 400);
    EXPECT_EQ(chart.results, (Results{2, 2, 2, 2}));
    EXPECT_EQ(chart.fontSizeClasses, (Results{1, 2, 3, 4}));
    EXPECT_FALSE(chart.graphDrawn);
}

TEST_F(FitLoopTest, AStaleShortLengthOfAnAxisOutOfViewForcesNoRedo) {
    FitLoopChart& chart = MakeChart(10);
    chart.m_anYAxisLength[vx::ShownPos(3)] = 2;  // left from an earlier image
    chart.ResetImage(VXRI_TOTAL, 600, 400);
    EXPECT_EQ(chart.results, Results{1});
    EXPECT_TRUE(chart.graphDrawn);
}

TEST_F(FitLoopTest, APlotOfZeroWidthStopsAtTheZeroScale) {
    FitLoopChart& chart = MakeChart(10);
    chart.m_nCurPointLabelOrientation = 1;  // turned labels: no overhang, no refit
    chart.ResetImage(VXRI_TOTAL, 600, 400);
    ASSERT_EQ(chart.results, Results{1});
    // The right spacing takes what is left of the plot's width.
    const int tw = chart.m_nTextWidth;
    const int spacing = int(tw * chart.m_dLayoutLabelSpacing2);
    chart.m_dLayoutLabelSpacing2 = (spacing + chart.m_nXAxisLength + 0.5) / tw;
    chart.ResetImage(VXRI_TOTAL, 600, 400);
    EXPECT_EQ(chart.m_nXAxisLength, 0);
    EXPECT_EQ(chart.results, Results{-1});
    EXPECT_FALSE(chart.graphDrawn);
    EXPECT_TRUE(TakeLogged(kDataInvalid));
}

// Turned point labels too long for a small image shrink by 0.95 a pass
// until the graph fits; where the narrowest readable font still does not,
// they keep that font and are cut to the room the height leaves, never
// dropped, so the fixed font needs no second attempt either.
TEST_F(FitLoopTest, LongTurnedPointLabelsShrinkThenAreCut) {
    struct Case {
        const char* what;
        int labelLength;
        BOOL fixedFont;
        Results results;
        bool cut;
    } cases[] = {
        {"a few shrinks make them fit", 28, FALSE, {1}, false},
        {"no readable size fits", 40, FALSE, {1}, true},
        {"the fixed font keeps its size", 60, TRUE, {1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FitLoopChart& chart = MakeChart(6);
        chart.m_bShowLegend = FALSE;
        chart.m_nCurPointLabelOrientation = 1;
        chart.m_bFixedFontSize = c.fixedFont;
        for (int p = 0; p < 6; ++p) chart.m_aszPointLabels.Add(std::string(size_t(c.labelLength), 'W').c_str());
        chart.ResetImage(VXRI_TOTAL, 800, 600);
        EXPECT_EQ(chart.results, c.results);
        EXPECT_TRUE(chart.graphDrawn);
        EXPECT_EQ(chart.m_bFixedFontSizeWork, c.fixedFont);
        EXPECT_GT(chart.m_nPointLabelWidth, 0);
        EXPECT_LT(chart.m_nPointLabelHeight, chart.m_nTextHeight) << "smaller than the label font";
        EXPECT_EQ(chart.m_nTurnedPointLabelLength > 0, c.cut);
    }
}

TEST_F(FitLoopTest, ADataTableWithoutRoomEndsTheLayoutAtOnce) {
    FitLoopChart& chart = MakeChart(6);
    chart.m_bShowLegend = FALSE;
    chart.m_nActiveGraphTableMode = 2;
    chart.m_nBorderStyle = VXBS_SHADOW;
    int topForTable = 0;
    chart.beforeLayout = [&](FitLoopChart& g) {
        // The table's top below the plot's top: a fifth of the height, the
        // X labels and two border heights.
        const int labels = g.m_anLayoutMargins[4];
        topForTable = int(0.9666667f * double(g.m_nLogicalHeight)) + 1 - labels -
                      int(0.2f * double(g.m_nLogicalHeight)) - 2 * g.m_nShadowDepthY;
        if (labels != 0) g.m_rcPlot.top = topForTable;
    };
    chart.ResetImage(VXRI_TOTAL, 600, 400);
    ASSERT_EQ(chart.results, Results{1});
    ASSERT_GT(chart.m_anLayoutMargins[4], 0) << "a second build with the label height known";
    chart.m_rcGraphTable = {1, 2, 3, 4};
    chart.m_nDataTableTextHeight = -1;
    chart.ResetImage(VXRI_TOTAL, 600, 400);
    EXPECT_EQ(chart.results, Results{1});
    EXPECT_TRUE(chart.graphDrawn);
    EXPECT_EQ(chart.m_nDataTableTextHeight, -1) << "not sized";
    EXPECT_EQ(chart.m_rcGraphTable.left, 1) << "not placed";
    EXPECT_EQ(chart.m_nPointLabelHeight, vx::LabelFontHeight(chart)) << "the graph fitted: no label shrunk";
}

// Charts at the edges of what the frame allows end within their four
// attempts with one of the layout's results, whatever they draw.
TEST_F(FitLoopTest, ExtremeChartsEndWithinTheirAttempts) {
    struct Case {
        const char* what;
        int subsets, points, axes, cx, cy;
    } cases[] = {
        {"the smallest image", 1, 10, 1, 1, 1},
        {"a request raised to 75", 2, 10, 2, 60, 60},
        {"thousands of subsets", 2000, 3, 1, 300, 200},
        {"thousands of points", 1, 5000, 1, 300, 200},
        {"six stacked axes in a small image", 6, 10, 6, 120, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FitLoopChart chart(c.subsets, c.points, c.axes);
        chart.ResetImage(VXRI_TOTAL, c.cx, c.cy);
        ASSERT_GE(chart.results.size(), 1u);
        EXPECT_LE(chart.results.size(), 4u);
        for (int result : chart.results) {
            EXPECT_GE(result, -1);
            EXPECT_LE(result, 2);
        }
    }
}

// The picture a reviewer looks at: the frame, the titles and the outlines
// of the plot and its two separated bands where the protocol put them.
TEST_F(FitLoopTest, ThePictureShowsThePlotWhereTheLayoutPutIt) {
    FitLoopChart& chart = MakeChart(12, 2);
    chart.m_nMultiAxisStyle = 1;
    chart.m_strMainTitle = "Fit loop";
    chart.m_strSubTitle = "plot and band rectangles";
    chart.ResetImage(VXRI_TOTAL, 600, 400);
    ASSERT_TRUE(chart.graphDrawn);
    const char* file = "fit_loop_chart.png";
    ASSERT_TRUE(vxtest::WritePlayback(chart.m_hDisplayMeta, 600, 400, file));
    const auto picture = vxp::gdi::ReadSurfacePng(file);
    ASSERT_TRUE(picture);
    const RECT& plot = chart.m_rcPlot;
    const int middleX = (plot.left + plot.right) / 2, middleY = (plot.top + plot.bottom) / 2;
    auto dark = [&](int x, int y) { return (picture->Pixel(x, y) & 0xFFFFFF) == 0; };
    EXPECT_TRUE(dark(plot.left, middleY));
    EXPECT_TRUE(dark(middleX, plot.top));
    const CRect& upper = chart.m_arcAxisArea[vx::ShownPos(0)];
    const CRect& lower = chart.m_arcAxisArea[vx::ShownPos(1)];
    ASSERT_LT(upper.bottom, lower.top) << "separated bands";
    EXPECT_TRUE(dark(middleX, upper.bottom - 1));
    EXPECT_TRUE(dark(middleX, lower.top));
    int titlePixels = 0;
    for (int y = 0; y < plot.top; ++y)
        for (int x = 0; x < 600; ++x) titlePixels += dark(x, y);
    EXPECT_GT(titlePixels, 50) << "the titles above the plot";
}

}  // namespace
