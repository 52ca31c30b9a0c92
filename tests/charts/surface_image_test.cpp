// The 3D chart's image build: the projection from the graph area and the
// elevation, the animation timer's states, and a chart without valid data.
#include <gtest/gtest.h>

#include "charts/chart_menu_host.h"
#include "charts/graph3d/sgraph3d.h"
#include "platform/testing/test_interface.h"
#include "render/golden_picture.h"
#include "render/picture_ink.h"
#include "vxgraphs.h"

namespace {

// The expected lengths grow with the logical height: a level chart has an offset of 1.6 times the
// height (8000 of 5000, 640 of 400) and a Y scale of 0.4 times. At a tilt of 50 either way the
// offset halves and the Y scale falls to 0.65 of its level value, 1300 for 2000. The offset is
// added to the Y centre from below (2600 + 4000), subtracted from above (200 - 320 = -120) and
// left out when level.
TEST(SurfaceImage, ProjectionFollowsTheElevationAndTheDrawingSpace) {
    const struct {
        const char* name;
        int elevation, logicalWidth, logicalHeight;
        float yShift, offset, scale, centerY, scaleY;
    } cases[] = {
        {"level, 5000 units", 0, 5000, 5000, 0.0f, 8000.0f, -700.0f, 2600.0f, 2000.0f},
        {"from below, 5000 units", -50, 5000, 5000, -55.0f, 4000.0f, -700.0f, 2600.0f + 4000.0f, 1300.0f},
        {"from above, 400 pixels", 50, 600, 400, 55.0f, 320.0f, -56.0f, -120.0f, 104.0f},
        {"level, 400 pixels", 0, 600, 400, 0.0f, 640.0f, -56.0f, 200.0f, 160.0f},
        {"80 is stored as 0", 80, 5000, 5000, 0.0f, 8000.0f, -700.0f, 2600.0f, 2000.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SGraph3D chart;
        chart.m_nElevation = c.elevation;
        chart.m_nLogicalWidth = c.logicalWidth;
        chart.m_nLogicalHeight = c.logicalHeight;
        // The odd right edge shows the integer halving: (1000 + 4001) / 2 gives the 2500 expected
        // for the X centre.
        chart.m_rcPlot = RECT{1000, 1200, 4001, 4001};
        // This has to run before the projection, which reads the elevation: 80 must already have
        // become 0 there to give the level values.
        chart.CheckElevation();
        chart.ComputeProjection();
        EXPECT_EQ(chart.m_nElevation, c.elevation == 80 ? 0 : c.elevation);
        EXPECT_FLOAT_EQ(chart.m_fYShift, c.yShift);
        EXPECT_FLOAT_EQ(chart.m_fElevationOffset, c.offset);
        EXPECT_FLOAT_EQ(chart.m_fElevationScale, c.scale);
        EXPECT_FLOAT_EQ(chart.m_fCenterY, c.centerY);
        EXPECT_FLOAT_EQ(chart.m_fScaleY, c.scaleY);
        EXPECT_FLOAT_EQ(chart.m_fCenterX, 2500.0f) << "the graph area's middle";
    }
}

class SurfaceAnimationTest : public vxtest::ChartMenuHost {};

TEST_F(SurfaceAnimationTest, TheTimerRunsWhileAutoRotateIsOnAndStopsWithOneRepaint) {
    // MakeChart returns a more general type. The cast holds because the requested object type is
    // the 3D chart.
    SGraph3D& chart = static_cast<SGraph3D&>(MakeChart(VXOT_SGRAPH3D));
    // Repaint requests go to the recording window, where Repaints can count them.
    chart.m_hWndHost = recorder;
    ASSERT_TRUE(chart.Reinitialize());
    chart.m_bAutoRotate = TRUE;
    ASSERT_TRUE(chart.ResetImage(VXRI_TOTAL, 0, 0));
    EXPECT_TRUE(chart.m_bAnimating);
    EXPECT_TRUE(chart.ResetImage(VXRI_TOTAL, 0, 0)) << "a frame of the running animation";
    // Forgets the messages of the running animation, so the count below covers just the build that
    // stops it.
    received.clear();
    chart.m_bAutoRotate = FALSE;
    ASSERT_TRUE(chart.ResetImage(VXRI_TOTAL, 300, 200));
    EXPECT_FALSE(chart.m_bAnimating);
    EXPECT_EQ(Repaints(), 1);
    // KillTimer returns FALSE when no such timer exists. Had the chart left it running, this call
    // would remove it and return TRUE.
    EXPECT_FALSE(KillTimer(chartHandle, VXTM_ROTATE)) << "the timer is gone";
    received.clear();
    ASSERT_TRUE(chart.ResetImage(VXRI_TOTAL, 0, 0));
    EXPECT_EQ(Repaints(), 0) << "a still chart asks for no repaint";
}

TEST_F(SurfaceAnimationTest, WithoutValidDataTheImageIsGone) {
    SGraph3D& chart = static_cast<SGraph3D&>(MakeChart(VXOT_SGRAPH3D));
    ASSERT_TRUE(chart.Reinitialize());
    // A good image has to exist first, otherwise the null handle checked below would prove
    // nothing.
    ASSERT_TRUE(VXresetimage(chartHandle, 0, 0));
    EXPECT_NE(chart.m_hDisplayMeta, HMETAFILE());
    chart.m_bDataValid = FALSE;
    EXPECT_FALSE(VXresetimage(chartHandle, 0, 0));
    // An old picture must not outlive its data: the failed build leaves a null handle and a cache
    // marked dirty.
    EXPECT_EQ(chart.m_hDisplayMeta, HMETAFILE());
    EXPECT_TRUE(chart.m_bCacheDirty);
}

TEST_F(SurfaceAnimationTest, ExportsOfAnySizeEndCleanly) {
    SGraph3D& chart = static_cast<SGraph3D&>(MakeChart(VXOT_SGRAPH3D));
    ASSERT_TRUE(chart.Reinitialize());
    // The results are ignored because a tiny or huge size may be refused. What counts is that each
    // call returns and that the same chart still builds a normal image afterwards.
    for (int size : {1, 3, 100000}) VXresetimage(chartHandle, size, size);
    EXPECT_TRUE(VXresetimage(chartHandle, 300, 200));
}

// The 10 x 10 sample turned to 30 degrees and seen from 20 above, in each
// plotting style, inside its box.
TEST_F(SurfaceAnimationTest, EachPlottingStyleMatchesItsPicture) {
    const struct {
        int style;
        const char* golden;
    } cases[] = {{VXPS_WIREFRAME, "surface_wire_frame"}, {VXPS_SURFACE, "surface_filled"},
                 {VXPS_SHADING, "surface_shaded"}, {VXPS_PIXELS, "surface_pixels"},
                 {VXPS_CONTOUR, "surface_contour"}};
    constexpr int kWidth = 240, kHeight = 200;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        SGraph3D& chart = static_cast<SGraph3D&>(MakeChart(VXOT_SGRAPH3D));
        VXnset(chartHandle, VXP_nPLOTTINGMETHOD, c.style);
        VXnset(chartHandle, VXP_nROTATION, 30);
        VXnset(chartHandle, VXP_nELEVATION, 20);
        VXnset(chartHandle, VXP_nBOUNDINGBOX, VXBB_ALWAYS);
        // The properties are set first, then the chart is reinitialised, and the image is built
        // last, so the picture shows the new settings.
        ASSERT_TRUE(VXreinitialize(chartHandle));
        ASSERT_TRUE(VXresetimage(chartHandle, kWidth, kHeight));
        vxtest::CompareWithGolden(chart.m_hDisplayMeta, kWidth, kHeight, c.golden);
        // The picture has been compared by now; the reference to the chart must not be used after
        // this call.
        VXdestroy(chartHandle);
    }
}

// The floor and the walls, filled in colours of their own, lie inside the
// graph area with a text line of room at every edge for their labels,
// however far the chart is tilted (from below only the walls are drawn),
// turned to where the near corner comes closest.
TEST_F(SurfaceAnimationTest, TheFloorAndWallsStayInsideTheGraphAreaAtEveryTilt) {
    constexpr COLORREF kFloor = RGB(255, 160, 0), kWalls = RGB(120, 200, 255);
    constexpr int kWidth = 343, kHeight = 293;
    const struct {
        int rotation, elevation;
    } cases[] = {{0, 0}, {30, 20}, {45, 20}, {45, 50}, {135, -50}, {225, 35}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rotation << " degrees, " << c.elevation << " up");
        SGraph3D& chart = static_cast<SGraph3D&>(MakeChart(VXOT_SGRAPH3D));
        VXnset(chartHandle, VXP_nPLOTTINGMETHOD, VXPS_SHADING);
        VXnset(chartHandle, VXP_nROTATION, c.rotation);
        VXnset(chartHandle, VXP_nELEVATION, c.elevation);
        VXnset(chartHandle, VXP_dwFLOOR, kFloor);
        VXnset(chartHandle, VXP_dwWALLS, kWalls);
        ASSERT_TRUE(VXreinitialize(chartHandle));
        ASSERT_TRUE(VXresetimage(chartHandle, kWidth, kHeight));
        // With one logical unit to a pixel, the graph area and the text height can be used
        // directly as pixel coordinates in the played picture.
        ASSERT_EQ(chart.m_nLogicalWidth, kWidth) << "drawn in pixels";
        const vxtest::PlayedPicture picture(chart.m_hDisplayMeta, kWidth, kHeight);
        const RECT& plot = chart.m_rcPlot;
        const int room = chart.m_nTextHeight;
        const RECT inside{plot.left + room, plot.top + room, plot.right - room, plot.bottom - room};
        for (COLORREF fill : {kFloor, kWalls}) {
            const int shown = picture.Count({0, 0, kWidth, kHeight}, fill);
            // Each fill must cover more than 343 * 293 / 100 = 1004 pixels, so that the check
            // below is not met by an empty picture. The floor is excused from below, where it may
            // have no pixels at all.
            if (fill == kWalls || c.elevation >= 0) {
                EXPECT_GT(shown, kWidth * kHeight / 100) << fill;
            }
            // Equal counts for the inner rectangle and the whole picture mean that no pixel of
            // this colour lies outside the inner one.
            EXPECT_EQ(picture.Count(inside, fill), shown) << fill;
        }
        VXdestroy(chartHandle);
    }
}

}  // namespace
