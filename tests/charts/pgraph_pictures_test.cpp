// The pictures of the four polar modes as a window paints them: what each
// must show where, read back from a bitmap.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "charts/pgraph/pgraph.h"
#include "charts/polar_chart.h"
#include "frame/chart_host.h"
#include "graph2d/plot/polar_position.h"
#include "render/drawing_test_support.h"
#include "vxgraphs.h"

namespace {

constexpr int kSide = 360;
constexpr COLORREF kWhite = 0xFFFFFF;
// Indexed by subset number. COLORREF keeps red in its low byte, so a failure printed with std::hex
// shows the first colour as 3c1ec8 rather than c81e3c.
constexpr COLORREF kColors[] = {RGB(200, 30, 60), RGB(30, 160, 60), RGB(30, 60, 200)};

class PGraphPicturesTest : public vx::testing::ChartHost {
protected:
    // The chart goes first, and only while the library still knows its handle, then the canvas,
    // and the host's own teardown comes last.
    void TearDown() override {
        if (handle && vx::FindChart(handle)) VXdestroy(handle);
        canvas_.reset();
        ChartHost::TearDown();
    }

    // A chart of three subsets in `mode`, each in its own colour, built at
    // kSide x kSide and played onto the canvas; the square in pixels.
    template <class Y>
    RECT Paint(int mode, int points, float degreesPerPoint, Y y) {
        // A test may paint several modes in turn; the previous chart has to go before handle is
        // overwritten, or TearDown could no longer reach it.
        if (handle && vx::FindChart(handle)) VXdestroy(handle);
        auto* g = new PGraph;
        handle = vxtest::AddPolarChart(g, mode, 3, points, degreesPerPoint, y);
        for (int s = 0; s < 3; ++s) g->m_acrSubsetColors.SetAtGrow(s, kColors[s]);
        g->m_bShowLegend = FALSE;
        EXPECT_TRUE(VXresetimage(handle, kSide, kSide));
        canvas_.emplace(kSide, kSide);
        PlayMetaFile(canvas_->dc()->GetSafeHdc(), g->m_hDisplayMeta);
        // The plot square is kept in logical units and the canvas in pixels. The casts to LONG cut
        // off fractions, so an edge may lie up to a pixel off and the tests sample a few pixels
        // away from it.
        const double sx = double(g->m_nImageWidth) / g->m_nLogicalWidth;
        const double sy = double(g->m_nImageHeight) / g->m_nLogicalHeight;
        const CRect& q = g->m_rcPolarPlot;
        return {LONG(q.left * sx), LONG(q.top * sy), LONG(q.right * sx), LONG(q.bottom * sy)};
    }

    // The right and bottom of a RECT are exclusive, hence the + 1: d = 3 spans 7 x 7 pixels about
    // the point, d = 1 spans 3 x 3.
    static RECT Around(int x, int y, int d) { return {x - d, y - d, x + d + 1, y + d + 1}; }

    const vxtest::Canvas& canvas() const { return *canvas_; }

    HWND handle{};
    std::optional<vxtest::Canvas> canvas_;
};

TEST_F(PGraphPicturesTest, APolarChartShowsItsDataInsideTheCircle) {
    // Subset s swings by 1 about 3 + s, so the radii run from 2 to 6, and 36 points of 10 degrees
    // fill the turn.
    const RECT q = Paint(vx::kPolarChart, 36, 10.0f, [](int s, int p) { return 3.0 + s + std::sin(p * 0.3); });
    const int cx = (q.left + q.right) / 2, cy = (q.top + q.bottom) / 2;
    for (COLORREF color : kColors) EXPECT_GT(canvas().Count(q, color), 20) << std::hex << color;
    EXPECT_EQ(canvas().Count({0, 0, q.left - 2, kSide}, kColors[0]), 0) << "nothing left of the circle";
    EXPECT_GT(canvas().CountNot({cx + 1, cy - 1, q.right, cy + 2}, kWhite), (q.right - cx) / 2)
        << "the horizontal degree line";
}

TEST_F(PGraphPicturesTest, SmithChartsTouchTheirTangentPoint) {
    for (int mode : {vx::kSmithImpedance, vx::kSmithAdmittance}) {
        SCOPED_TRACE(mode);
        const RECT q = Paint(mode, 8, 1.0f, [](int s, int p) { return p - 4.0 + s; });
        const int cx = (q.left + q.right) / 2, cy = (q.top + q.bottom) / 2;
        // The samples sit 3 pixels inside the rim and cover the rows cy - 9 to cy - 3, so the
        // diameter at cy adds to neither count.
        const int t = mode == vx::kSmithImpedance ? q.right - 3 : q.left + 3;
        const int far = mode == vx::kSmithImpedance ? q.left + 3 : q.right - 3;
        // The circles crowd at the tangent point; the far end has the rim alone.
        EXPECT_GT(canvas().CountNot(Around(t, cy - 6, 3), kWhite), canvas().CountNot(Around(far, cy - 6, 3), kWhite));
        EXPECT_GT(canvas().CountNot(Around(cx, cy, 1), kWhite), 0) << "the R circle of 1 and the diameter cross at the centre";
    }
}

TEST_F(PGraphPicturesTest, AStackedChartShowsItsBandsAndItsKey) {
    // Radii of 2, 3 and 4 stack to totals of 2, 5 and 9 at each of the eight angles.
    const RECT q = Paint(vx::kStackedPolar, 8, 45.0f, [](int s, int) { return 2.0 + s; });
    for (COLORREF color : kColors) {
        EXPECT_GT(canvas().Count(q, color), 10) << std::hex << color;
        EXPECT_GT(canvas().Count({q.right, q.top, kSide, q.bottom}, color), 0) << "its key entry";
    }
    const int cx = (q.left + q.right) / 2, cy = (q.top + q.bottom) / 2;
    EXPECT_EQ(canvas().At(cx, cy), kWhite) << "the centre hole";
}

}  // namespace
