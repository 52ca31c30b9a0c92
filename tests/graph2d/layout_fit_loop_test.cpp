// The layout fit loop's results as the image build of the test chart sees
// them: settling, running out of passes, redoing with a larger font-size
// class and stopping at a zero scale.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "frame/chart_host.h"
#include "graph2d/fit_loop_chart.h"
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

    // A chart of one subset over `points` points in the host window, its
    // Y labels asked of the host.
    FitLoopChart& MakeChart(int points) {
        chart_ = std::make_unique<FitLoopChart>(1, points);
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

}  // namespace
