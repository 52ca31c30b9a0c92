// What a scroll step rebuilds and asks to repaint: on the chart's own
// window the step shows exactly what a total rebuild of the new position
// shows, and a host window gets the rectangles of the parts that change.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "frame/window_host.h"
#include "graph2d/model/base_grph.h"
#include "vxgraphs.h"
#include "vxgraphs_props.h"

namespace {

using vxp::testing::Pixels;
using vxp::testing::ReadPixels;
using vxp::testing::RunUntilIdle;
using Settings = std::function<void(HWND)>;

// Chart() shows 3 of the 12 subsets and 10 of the 30 points, which leaves room to step in both
// directions.
constexpr int kSubsets = 12, kPoints = 30;

// Pictures of different size give -1, which fails both the check for 0 and the check for more than
// 50.
int DifferingPixels(const Pixels& a, const Pixels& b) {
    if (a.width != b.width || a.height != b.height) return -1;
    int n = 0;
    for (size_t i = 0; i < a.colors.size(); ++i) n += a.colors[i] != b.colors[i];
    return n;
}

// InvalidateRect marks the whole client area and UpdateWindow sends WM_PAINT at once, so the
// picture is up to date on return.
void Repaint(HWND hwnd) {
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
}

void LabelSubsets(HWND h, const std::string& stem) {
    for (int s = 0; s < kSubsets; ++s) {
        const std::string label = stem + std::to_string(s + 1);
        VXvsetcell(h, VXP_aszSUBSETLABELS, s, label.c_str());
    }
}

// The closure captures by copy, so it can outlive the arguments it was built from. `more` runs
// after the numeric properties, and an empty one is skipped.
Settings Set(std::vector<std::pair<UINT, int>> values, Settings more = nullptr) {
    return [=](HWND h) {
        for (const auto& [id, value] : values) VXnset(h, id, value);
        if (more) more(h);
    };
}

// Seven entries a page of long labels take three legend rows.
Settings SevenInRows(std::vector<std::pair<UINT, int>> values) {
    // Chart() applies the settings after its own page size of 3, so this 7 wins.
    values.push_back({VXP_nSUBSETSPERPAGE, 7});
    return Set(values, [](HWND h) { LabelSubsets(h, "Measured series number "); });
}

// The repaint requests a host window got: the rectangle in logical units,
// or none for the whole chart.
struct Request {
    // When this is true the message carried no rectangle and `rc` is all zeros.
    bool whole;
    RECT rc;
};
// The window procedure is a plain function without access to the fixture, so the requests are
// gathered here. HostedChart() empties the list once its setup is done.
std::vector<Request> requests;
// A host may destroy the chart in its handler.
HWND destroyedOnRequest{};

LRESULT CALLBACK RepaintHost(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != VXWM_REPAINT) return DefWindowProc(hwnd, message, wParam, lParam);
    // The rectangle belongs to the sender, so the next line stores a copy and not the pointer.
    const auto* rc = reinterpret_cast<const RECT*>(lParam);
    requests.push_back({rc == nullptr, rc ? *rc : RECT{}});
    // The exchange clears the handle before VXdestroy runs, so a request arriving during the
    // destruction cannot destroy the chart a second time.
    if (destroyedOnRequest) VXdestroy(std::exchange(destroyedOnRequest, HWND()));
    return 0;
}

class ScrollRepaintTest : public vx::testing::WindowHost {
protected:
    void TearDown() override {
        // Tests that never made a host window leave the handle null, and IsWindow rejects it.
        if (IsWindow(host)) DestroyWindow(host);
        WindowHost::TearDown();
    }

    // A Graph of 12 subsets over 30 points, 3 subsets and 10 points a page,
    // each subset on a level of its own, in a 640 x 480 window; `settings`
    // are the test's.
    BaseGrph& Chart(const Settings& settings) {
        // The cast to a reference throws std::bad_cast if the chart is of another type, so the
        // test stops here instead of going on with a wrong object.
        auto& g = dynamic_cast<BaseGrph&>(MakeChart());
        MoveWindow(recorder, 0, 0, 700, 560, TRUE);
        MoveWindow(chartHandle, 0, 0, 640, 480, TRUE);
        VXnset(chartHandle, VXP_nSUBSETS, kSubsets);
        VXnset(chartHandle, VXP_nPOINTS, kPoints);
        std::vector<float> y;
        // Each subset starts 7 higher than the one before, plus a pattern of 0 to 8: subset 0
        // begins 10, 15, 11 and subset 1 begins 18, 23, 19. Stepping the subsets therefore moves
        // the curves visibly.
        for (int s = 0; s < kSubsets; ++s)
            for (int p = 0; p < kPoints; ++p) y.push_back(float(10 + 7 * s + (p * 5 + s) % 9));
        VXvset(chartHandle, VXP_afYDATA, y.data(), int(y.size()));
        LabelSubsets(chartHandle, "Subset ");
        VXnset(chartHandle, VXP_nSUBSETSPERPAGE, 3);
        VXnset(chartHandle, VXP_nPOINTSPERPAGE, 10);
        // The test's settings come after the defaults, so they can override them, and before the
        // reinitialize that puts them in use.
        if (settings) settings(chartHandle);
        EXPECT_TRUE(VXreinitialize(chartHandle));
        EXPECT_TRUE(VXresetimage(chartHandle, 0, 0));
        Repaint(chartHandle);
        // Messages still waiting are handled now, so they cannot change the picture between the
        // test's readings.
        RunUntilIdle();
        return g;
    }
    // The same Graph shown by a host window that records the requests.
    BaseGrph& HostedChart(const Settings& settings) {
        WNDCLASS wc{};
        wc.lpfnWndProc = RepaintHost;
        wc.lpszClassName = "ScrollRepaintHost";
        // A second chart in the same test registers the name again. That call fails without harm,
        // because the class from the first call stays registered.
        RegisterClass(&wc);
        host = CreateWindowEx(0, "ScrollRepaintHost", "", WS_POPUP, 0, 0, 640, 480, HWND(), HMENU(), HINSTANCE(),
                              nullptr);
        // The host handle is set ahead of the test's own settings and before the reinitialize, so
        // the chart knows its host from the first image on.
        BaseGrph& g = Chart(Set({{VXP_hHOSTWND, int(host.value)}}, settings));
        // A step takes the focus, which repaints the focus ring.
        SetFocus(chartHandle);
        // The repaint caused by the focus is finished here; then the requests of the whole setup
        // are dropped, so the list starts with those of the step.
        UpdateWindow(chartHandle);
        requests.clear();
        return g;
    }
    void Step(UINT message) {
        // SendMessage returns after the chart has handled the message, so the result of the step
        // can be read straight away.
        SendMessage(chartHandle, message, MAKEWPARAM(message == WM_VSCROLL ? SB_LINEDOWN : SB_LINERIGHT, 0), 0);
    }

    HWND host{};
};

// Three pictures are taken: before the step, after it, and after a total rebuild at the same
// scroll position. The last two must agree in every pixel. The horizontal bar case steps its
// points with the vertical scroll message.
TEST_F(ScrollRepaintTest, AStepShowsWhatATotalRebuildShows) {
    const struct {
        const char* what;
        Settings settings;
        UINT message;
    } cases[] = {
        {"subsets, legend on top", nullptr, WM_VSCROLL},
        {"subsets, legend below", Set({{VXP_nLEGENDLOCATION, VXLL_BOTTOM}}), WM_VSCROLL},
        {"subsets, legend left", Set({{VXP_nLEGENDLOCATION, VXLL_LEFT}}), WM_VSCROLL},
        {"subsets, legend right", Set({{VXP_nLEGENDLOCATION, VXLL_RIGHT}}), WM_VSCROLL},
        {"subsets, legend below a data table", Set({{VXP_nGRAPHTABLEMODE, 2}}), WM_VSCROLL},
        {"subsets, the table alone", Set({{VXP_nGRAPHTABLEMODE, 1}}), WM_VSCROLL},
        {"subsets, legend rows on top", SevenInRows({}), WM_VSCROLL},
        {"subsets, legend rows below", SevenInRows({{VXP_nLEGENDLOCATION, VXLL_BOTTOM}}), WM_VSCROLL},
        {"subsets, row legend on top", SevenInRows({{VXP_nLEGENDSTYLE, 1}}), WM_VSCROLL},
        {"subsets, row legend below", SevenInRows({{VXP_nLEGENDSTYLE, 1}, {VXP_nLEGENDLOCATION, VXLL_BOTTOM}}),
         WM_VSCROLL},
        {"subsets, legend rows below a data table",
         SevenInRows({{VXP_nLEGENDLOCATION, VXLL_BOTTOM}, {VXP_nGRAPHTABLEMODE, 2}}), WM_VSCROLL},
        {"subsets, focus frame", Set({{VXP_bFOCUSRECT, TRUE}}), WM_VSCROLL},
        {"subsets, axis hot spots", Set({{VXP_bAXISHOTSPOTS, TRUE}}), WM_VSCROLL},
        {"points, whole", nullptr, WM_HSCROLL},
        {"points, partial", Set({{VXP_bPARTIALHSCROLL, TRUE}}), WM_HSCROLL},
        {"points, partial with a data table", Set({{VXP_bPARTIALHSCROLL, TRUE}, {VXP_nGRAPHTABLEMODE, 2}}),
         WM_HSCROLL},
        {"points, partial, the table alone", Set({{VXP_bPARTIALHSCROLL, TRUE}, {VXP_nGRAPHTABLEMODE, 1}}),
         WM_HSCROLL},
        {"points, partial, horizontal bars", Set({{VXP_bPARTIALHSCROLL, TRUE}, {VXP_nPLOTTINGMETHOD, VXPM_HORZBAR}}),
         WM_VSCROLL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Chart(c.settings);
        const Pixels before = ReadPixels(chartHandle);
        Step(c.message);
        const Pixels stepped = ReadPixels(chartHandle);
        // The image is rebuilt without another scroll message, so what it shows is the position
        // the step reached.
        EXPECT_TRUE(VXresetimage(chartHandle, 0, 0));
        Repaint(chartHandle);
        const Pixels total = ReadPixels(chartHandle);
        // Without this check a step that did nothing would pass, since its picture would also
        // equal the rebuilt one.
        EXPECT_GT(DifferingPixels(before, total), 50) << "the step changes the picture";
        EXPECT_EQ(DifferingPixels(stepped, total), 0);
        VXdestroy(chartHandle);
    }
    // The last case destroyed its chart, so the stale handle is cleared before the fixture is torn
    // down.
    chartHandle = HWND();
}

// A host window gets one request for each part, in logical units, and the
// chart invalidates nothing of its own window.
TEST_F(ScrollRepaintTest, AHostWindowGetsTheChangedParts) {
    {
        SCOPED_TRACE("a top legend of two rows: both bands, then the plot");
        BaseGrph& g = HostedChart(SevenInRows({}));
        // Seven entries split into a row of four and a row of three, which the widths below rely
        // on.
        ASSERT_EQ(g.m_anLegendRowItems[0], 4);
        Step(WM_VSCROLL);
        // The count is asserted before the references are taken, so none of the indices runs past
        // the list.
        ASSERT_EQ(requests.size(), 3u);
        const RECT &first = requests[0].rc, &rest = requests[1].rc, &plot = requests[2].rc;
        EXPECT_EQ(first.left, g.m_rcPlot.left);
        EXPECT_EQ(first.right - first.left, 4 * (g.m_nXAxisLength / 4));
        // Both bands use the item width of the first row, a quarter of the axis with integer
        // division, so the second row of three is narrower than the first.
        EXPECT_EQ(rest.right - rest.left, 3 * (g.m_nXAxisLength / 4));
        EXPECT_EQ(rest.top, first.top) << "over the same band";
        EXPECT_LE(first.bottom, g.m_rcPlot.top);
        EXPECT_LE(first.bottom - first.top, 2 * g.m_nLegendTextHeight * g.m_anLegendRows[0] + g.m_nLegendTextHeight);
        EXPECT_EQ(plot.left, g.m_rcPlot.left);
        EXPECT_EQ(plot.top, g.m_rcPlot.top);
        EXPECT_EQ(plot.bottom, g.m_rcPlot.bottom) << "without the X labels";
        RECT update{};
        // GetUpdateRect returns FALSE when no part of the window waits for painting, so the step
        // left the repaint to the host.
        EXPECT_FALSE(GetUpdateRect(chartHandle, &update, FALSE));
        VXdestroy(chartHandle);
    }
    {
        SCOPED_TRACE("a left legend: from 2 pixels in to the plot, down from the plot's top");
        BaseGrph& g = HostedChart(Set({{VXP_nLEGENDLOCATION, VXLL_LEFT}}));
        Step(WM_VSCROLL);
        ASSERT_EQ(requests.size(), 2u);
        const RECT& band = requests[0].rc;
        EXPECT_EQ(band.left, 2);
        EXPECT_EQ(band.top, g.m_rcPlot.top);
        EXPECT_EQ(band.right, g.m_rcPlot.left);
        EXPECT_EQ(band.bottom, g.m_nLogicalHeight);
        VXdestroy(chartHandle);
    }
    // Both tuples need the same type for the list to be deduced, hence the explicit Settings() and
    // UINT.
    for (const auto& [what, settings, message] : {
             std::tuple{"bitmap and gradient styles", Set({{VXP_bBITMAPGRADIENTS, TRUE}}), UINT(WM_VSCROLL)},
             std::tuple{"points without partial scrolling", Settings(), UINT(WM_HSCROLL)},
         }) {
        SCOPED_TRACE(what);
        BaseGrph& g = HostedChart(settings);
        Step(message);
        ASSERT_EQ(requests.size(), 1u) << "the whole image";
        // Even a request that covers the whole image arrives as a rectangle and not as the null
        // that stands for the whole chart.
        EXPECT_FALSE(requests[0].whole) << "a rectangle";
        EXPECT_EQ(requests[0].rc.right, g.m_nImageWidth);
        EXPECT_EQ(requests[0].rc.bottom, g.m_nImageHeight);
        VXdestroy(chartHandle);
    }
    {
        SCOPED_TRACE("a partial point step with a data table: the plot with its labels across, then the table");
        BaseGrph& g = HostedChart(Set({{VXP_bPARTIALHSCROLL, TRUE}, {VXP_nGRAPHTABLEMODE, 2}}));
        Step(WM_HSCROLL);
        ASSERT_EQ(requests.size(), 2u);
        const RECT &plot = requests[0].rc, &table = requests[1].rc;
        EXPECT_EQ(plot.left, 0);
        EXPECT_EQ(plot.right, g.m_nImageWidth);
        // The rectangle reaches below the plot because a point step also changes the X labels
        // there.
        EXPECT_GT(plot.bottom, g.m_rcPlot.bottom);
        EXPECT_EQ(table.top, g.m_rcGraphTable.top);
        EXPECT_EQ(table.bottom, g.m_rcGraphTable.bottom);
        VXdestroy(chartHandle);
    }
    {
        SCOPED_TRACE("a host that destroys the chart at the first request gets no more");
        HostedChart(nullptr);
        // The handle is armed after the setup, so requests made while the chart was being built
        // cannot trigger the destruction.
        destroyedOnRequest = chartHandle;
        Step(WM_VSCROLL);
        EXPECT_EQ(requests.size(), 1u);
        // The chart is gone while its own step is still on the stack, so the step has to notice
        // this and stop sending requests.
        EXPECT_EQ(vx::FindChart(chartHandle), nullptr);
    }
    chartHandle = HWND();
}

}  // namespace
