// The 3D chart's polygon renderer on a recording: the primitives of each
// plotting style and detail, the shaded colours, the contour band levels,
// the vertex hot spots and the stop flag.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "charts/graph3d/sgraph3d.h"
#include "platform/afx/gdi/metafile_dc.h"
#include "render/image_frame.h"
#include "render/metafile_colors.h"
#include "render/metafile_records.h"

namespace {

using vxtest::MetafileRecord;

// The 10 x 10 sample (or a grid of subsets x points of it) as a surface in
// the 5000-unit space, turned to 30 degrees and projected, drawing nothing
// of the box unless asked.
void Prepare(SGraph3D& chart, int subsets = 10, int points = 10) {
    // The defaults supply the sample, and the smaller counts must be in place before Reinitialize
    // builds the mesh from them.
    ASSERT_TRUE(chart.InitDefaults());
    chart.m_nSubsets = subsets;
    chart.m_nPoints = points;
    ASSERT_TRUE(chart.Reinitialize());
    chart.m_nLogicalWidth = chart.m_nLogicalHeight = 5000;
    chart.m_nImageWidth = 500;
    chart.m_nImageHeight = 500;
    chart.m_rcPlot = RECT{0, 0, 5000, 5000};
    chart.m_nBoundingBox = VXBB_NEVER;
    chart.m_bShowRotation = FALSE;
    chart.m_bNoDataClip = TRUE;
    chart.m_nElevation = 20;
    // The elevation is written straight into its field, so it is checked before the projection is
    // computed from it.
    chart.CheckElevation();
    chart.ComputeProjection();
    // Turning comes after Reinitialize because a newly built mesh starts unturned.
    chart.Rotate(0, 1.0f, 0, 30);
}

std::vector<MetafileRecord> Draw(SGraph3D& chart) {
    CMetaFileDC* dc = vx::NewRecordingDC();
    chart.DrawPolygons(chart.m_pPolygons, dc);
    // Close ends the recording and hands over the metafile, which outlives the DC. The records are
    // copied out before the handle is deleted, so callers own nothing but the vector.
    const HMETAFILE recording = dc->Close();
    delete dc;
    std::vector<MetafileRecord> records = vxtest::MetafileRecords(recording);
    DeleteMetaFile(recording);
    return records;
}

int Count(const std::vector<MetafileRecord>& records, WORD function) {
    return int(std::count_if(records.begin(), records.end(), [&](const MetafileRecord& r) { return r.function == function; }));
}

// A new mesh has level 1 throughout, so this count tells front from back only after the chart has
// been turned and drawn.
int LitPolygons(const SGraph3D& chart) {
    int lit = 0;
    for (int i = 0; i < chart.m_pPolygons->m_nSize; ++i) lit += vx::ShadeLevel(chart.m_pPolygons->m_pData[i]) > 0;
    return lit;
}

// The rotation detail matters only while the chart is animating: still rows draw in their own
// style although their detail says wire frame. Outlines and animated pixels cover all polygons,
// while fills and still pixels leave out those at level 0.
TEST(SurfaceRenderer, EachStyleAndDetailDrawsItsPrimitives) {
    enum Expect { kOutlines, kFilled, kPixels, kAllPixels, kBands };
    const struct {
        const char* name;
        int style;
        BOOL animating;
        int detail;
        Expect expect;
    } cases[] = {
        {"wire frame", VXPS_WIREFRAME, FALSE, VXRD_WIREFRAME, kOutlines},
        {"wire frame while turning", VXPS_WIREFRAME, TRUE, VXRD_WIREFRAME, kOutlines},
        {"surface", VXPS_SURFACE, FALSE, VXRD_WIREFRAME, kFilled},
        {"surface while turning in low detail", VXPS_SURFACE, TRUE, VXRD_WIREFRAME, kOutlines},
        {"surface while turning in its style", VXPS_SURFACE, TRUE, VXRD_PLOTSTYLE, kFilled},
        {"shading", VXPS_SHADING, FALSE, VXRD_WIREFRAME, kFilled},
        {"shading while turning in full", VXPS_SHADING, TRUE, VXRD_FULL, kFilled},
        {"pixels", VXPS_PIXELS, FALSE, VXRD_WIREFRAME, kPixels},
        {"pixels while turning", VXPS_PIXELS, TRUE, VXRD_WIREFRAME, kAllPixels},
        {"contour", VXPS_CONTOUR, FALSE, VXRD_WIREFRAME, kBands},
        {"contour while turning", VXPS_CONTOUR, TRUE, VXRD_WIREFRAME, kOutlines},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SGraph3D chart;
        Prepare(chart);
        chart.m_bSkirt = TRUE;  // faces turned away get level 0
        // Prepare built its mesh without skirts, so it is built again here. The new mesh is
        // unturned, which is why the rotation is repeated.
        chart.BuildMesh(1);
        chart.Rotate(0, 1.0f, 0, 30);
        // Set after Prepare, since Reinitialize puts the chart's stored style in use and would
        // overwrite it.
        chart.m_nCurPlotStyle = c.style;
        chart.m_bAnimating = c.animating;
        chart.m_nRotationDetail = c.detail;
        const std::vector<MetafileRecord> records = Draw(chart);
        const int all = chart.m_pPolygons->m_nSize, lit = LitPolygons(chart);
        ASSERT_EQ(all, 117);
        const int outlines = Count(records, META_POLYLINE), fills = Count(records, META_POLYGON);
        const int pixels = Count(records, META_SETPIXEL);
        switch (c.expect) {
        case kOutlines: EXPECT_EQ(outlines, all); EXPECT_EQ(fills, 0); break;
        case kFilled:
            EXPECT_LT(lit, all) << "some skirts face away";
            EXPECT_EQ(fills, lit);
            EXPECT_EQ(outlines, 0);
            break;
        case kPixels: EXPECT_EQ(pixels, 4 * lit); break;
        // One pixel per corner, and pixels shared by neighbours are not merged: 4 * 117 = 468.
        case kAllPixels: EXPECT_EQ(pixels, 4 * all); break;
        // A polygon that spans several contour levels is split into one fill per band, so the
        // number of lit polygons is a lower bound.
        case kBands: EXPECT_GE(fills, lit); EXPECT_EQ(outlines, 0); break;
        }
    }
}

// Levels run from 0 to 31. Toward white, level 10 adds 10/31 of what each component lacks to 255:
// 100 becomes 150, 50 becomes 116 and 0 becomes 82. In its own hue, all components share one
// factor: 0.6 at level 0, and at level 31 1.18 for the darker base but 0.85 for the one with a
// component at 255.
TEST(SurfaceRenderer, ShadedColoursRunFromTheBaseTowardWhiteOrTheirOwnHue) {
    // A COLORREF keeps red in the low byte, then green, then blue.
    const auto rgb = [](int r, int g, int b) { return COLORREF(r | g << 8 | b << 16); };
    const struct {
        int shading, level;
        COLORREF base, shaded;
    } cases[] = {
        {VXSH_WHITE, 0, rgb(100, 50, 0), rgb(100, 50, 0)},
        {VXSH_WHITE, 10, rgb(100, 50, 0), rgb(150, 116, 82)},
        {VXSH_WHITE, 31, rgb(100, 50, 0), rgb(255, 255, 255)},
        {VXSH_COLOR, 0, rgb(100, 50, 0), rgb(60, 30, 0)},
        {VXSH_COLOR, 31, rgb(100, 50, 0), rgb(118, 59, 0)},
        {VXSH_COLOR, 31, rgb(255, 100, 0), rgb(217, 85, 0)},  // a full component keeps hi at the base
    };
    for (const auto& c : cases) {
        SGraph3D chart;
        chart.m_nShadingStyle = c.shading;
        POLYGON3D p{};
        // The level travels in the flags, so a polygon without corners is enough here.
        p.dwFlags = vx::PolygonFlags(c.level, 0, 0);
        EXPECT_EQ(chart.ShadedColor(p, c.base), c.shaded) << c.shading << " " << c.level;
    }
}

TEST(SurfaceRenderer, MonochromeShadingStartsFromGrey) {
    SGraph3D chart;
    Prepare(chart, 2, 2);
    chart.m_nCurPlotStyle = VXPS_SHADING;
    chart.m_nViewingStyle = 1;
    const std::vector<vxtest::ColoredRecord> colored = vxtest::ColoredRecords(Draw(chart));
    const auto fill = std::find_if(colored.begin(), colored.end(), [](const auto& r) { return r.function == META_POLYGON; });
    ASSERT_NE(fill, colored.end());
    // A 2 x 2 grid has one cell, so the first fill is polygon 0. Its level is read after drawing,
    // and the base is grey instead of the surface colour.
    EXPECT_EQ(fill->brush, chart.ShadedColor(chart.m_pPolygons->m_pData[0], 0x808080));
}

// The interval is in hundredths, so 500 is a step of 5. From -10 to 10 the levels are -15, -10,
// -5, 0, 5 and 10, six in all; from 10 to 20 they are 10, 15 and 20. An interval of 100 with a
// manual end of 12 gives 10, 11 and 12.
TEST(SurfaceRenderer, ContourBandLevelsStartOnTheStepGridAndRefuseCarelessSteps) {
    const struct {
        const char* name;
        double yMin, yMax, interval;
        int rangeMode;
        double end;
        float first;
        int count;
    } cases[] = {
        {"a negative minimum starts a step lower", -10, 10, 500, 0, 0, -15, 6},
        {"a minimum on the grid", 10, 20, 500, 0, 0, 10, 3},
        {"a manual end", 10, 20, 100, 2, 12, 10, 3},
        {"a step of 0", 0, 10, 0, 0, 0, 0, 0},
        {"more levels than the legend lists", 0, 10, 1e-4, 0, 0, 0, 0},
        {"a step that does not move the level", 1e8, 1e8 + 5, 1e-3, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SGraph3D chart;
        chart.m_dYDataMin = c.yMin;
        chart.m_dYDataMax = c.yMax;
        chart.m_dContourInterval = c.interval;
        chart.m_dContourRangeMode = c.rangeMode;
        chart.m_dContourEnd = c.end;
        const vx::contour::Levels levels = chart.ContourBandLevels();
        EXPECT_EQ(levels.count, c.count);
        if (c.count > 0) {
            EXPECT_FLOAT_EQ(levels.first, c.first);
        }
    }
}

// The 3 x 4 grid has 6 quads with 24 corners but just 12 points. Corners shared by several quads
// must therefore be reported once.
TEST(SurfaceRenderer, AStillWireFrameGivesEachGridPointOneHotSpot) {
    SGraph3D chart;
    Prepare(chart, 3, 4);
    chart.m_bDataHotSpots = TRUE;
    chart.m_nCurPlotStyle = VXPS_WIREFRAME;
    chart.m_aHotSpots.RemoveAll();
    Draw(chart);
    ASSERT_EQ(chart.m_aHotSpots.GetSize(), 12);
    std::vector<std::pair<int, int>> cells;
    for (int i = 0; i < 12; ++i) {
        VXHOTSPOT spot{};
        chart.m_aHotSpots.GetAt(i, &spot);
        EXPECT_EQ(spot.nType, VXHS_DATAPOINT);
        cells.emplace_back(spot.nIndex1, spot.nIndex2);
    }
    // Spots arrive in drawing order, which depends on the view, so they are sorted into subset and
    // point order before comparing.
    std::sort(cells.begin(), cells.end());
    for (int s = 0, i = 0; s < 3; ++s)
        for (int p = 0; p < 4; ++p, ++i) EXPECT_EQ(cells[size_t(i)], std::make_pair(s, p));
}

TEST(SurfaceRenderer, TheStopFlagLeavesTheDataOutButNotTheBox) {
    SGraph3D chart;
    Prepare(chart);
    chart.m_nCurPlotStyle = VXPS_WIREFRAME;
    // Overrides the VXBB_NEVER from Prepare, so the outlines counted below belong to the box. Had
    // the data been drawn, its 81 cells alone would exceed the limit of 8.
    chart.m_nBoundingBox = VXBB_ALWAYS;
    chart.m_bStopDrawing = TRUE;
    const int outlines = Count(Draw(chart), META_POLYLINE);
    EXPECT_GE(outlines, 7) << "six faces behind, the nearest in front";
    EXPECT_LE(outlines, 8);
}

TEST(SurfaceRenderer, TheDataAndTheCubeFormsOfAVertexMeetOnTheScreen) {
    SGraph3D chart;
    Prepare(chart, 3, 3);
    for (int i = 0; i < chart.m_pPolygons->m_nSize; ++i) {
        const VERTEX3D v = chart.m_pPolygons->m_pData[i].vtx[2];
        // The two forms have opposite y directions, hence the negated y. Screen points are whole
        // numbers, so a difference of one unit is allowed for rounding.
        const POINT data = chart.DataPointOnScreen(v), cube = chart.CubePointOnScreen({v.x, -v.y, v.z});
        EXPECT_NEAR(data.x, cube.x, 1);
        EXPECT_NEAR(data.y, cube.y, 1);
    }
}

}  // namespace
