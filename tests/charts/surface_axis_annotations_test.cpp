// The 3D chart's axis annotations on a recording: the lines of each line
// type by the grid lines and the extended ticks, the texts beside the floor
// by the turn, the Y texts split at line feeds, the inverted Y axis and the
// tick types left out while turning.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charts/graph3d/sgraph3d.h"
#include "frame/window_host.h"
#include "render/layer_recording.h"
#include "render/metafile_records.h"
#include "render/metafile_trace.h"

namespace {

using vxtest::MetafileRecord;

// These values go straight into m_nCurGridLines, so they must agree with the chart's own
// numbering.
constexpr int kBoth = 0, kGridY = 1, kGridX = 2, kNone = 3;

struct Recorded {
    std::string path;  // "M x,y L x,y ..." of the moves and lines
    std::vector<vxtest::DrawnText> texts;
};

class SurfaceAxisAnnotationsTest : public vx::testing::WindowHost {
protected:
    // The sample at 30 degrees, 20 above, in a 400 x 300 image; the data
    // run 0..1 on every axis, so that model positions read plainly.
    SGraph3D& Make() {
        auto& chart = static_cast<SGraph3D&>(MakeChart(VXOT_SGRAPH3D));
        VXnset(chartHandle, VXP_nROTATION, 30);
        VXnset(chartHandle, VXP_nELEVATION, 20);
        EXPECT_TRUE(VXreinitialize(chartHandle));
        EXPECT_TRUE(VXresetimage(chartHandle, 400, 300));
        // Minimum and scale are replaced only after the image is built, so that building it cannot
        // overwrite them. A value v then lies at v * 20 - 10 in the model: 0 at -10, 0.5 at 0 and
        // 1 at 10.
        chart.m_dXMin = chart.m_dYMin = chart.m_dZMin = 0.0;
        chart.m_dXScale = chart.m_dYScale = chart.m_dZScale = 20.0;
        return chart;
    }

    static Recorded Draw(SGraph3D& chart, int axis) {
        vxtest::LayerRecording recording;
        const HMETAFILE recorded = recording.Record([&](CMetaFileDC& dc) {
            chart.m_pDataDC = &dc;
            if (axis == 0) chart.DrawXAxisAnnotations();
            if (axis == 1) chart.DrawYAxisAnnotations();
            if (axis == 2) chart.DrawZAxisAnnotations();
            // The device context lives only as long as the recording, so the chart must not keep a
            // pointer to it.
            chart.m_pDataDC = nullptr;
        });
        Recorded out;
        for (const MetafileRecord& r : vxtest::MetafileRecords(recorded)) {
            if (r.function != META_MOVETO && r.function != META_LINETO) continue;
            // Metafile records store their parameters in reverse, y before x, hence At(1) for x
            // and At(0) for y.
            out.path += (out.path.empty() ? "" : " ") + std::string(r.function == META_MOVETO ? "M " : "L ") +
                        std::to_string(r.At(1)) + "," + std::to_string(r.At(0));
        }
        out.texts = vxtest::MetafileTexts(recorded);
        return out;
    }

    // A path of model points of the X axis at q, as the drawing projects them.
    static std::string FloorPath(const SGraph3D& chart, float q, std::initializer_list<std::pair<char, float>> steps) {
        // The expected path is projected by the chart itself and cut to whole numbers, so it holds
        // for the current rotation and can be compared as text. The model y of 10 is the floor.
        std::string path;
        for (const auto& [move, z] : steps) {
            float x = 0, y = 0;
            chart.ProjectModelPoint(q, 10.0f, z, &x, &y);
            path += (path.empty() ? "" : " ") + std::string(1, move) + " " + std::to_string(int(x)) + "," +
                    std::to_string(int(y));
        }
        return path;
    }
};

// Value, type and text belong together by index. All three arrays are emptied first, so exactly
// one annotation remains; a null text leaves the text array empty and the annotation has lines
// only.
void SetOne(SGraph3D& chart, int axis, double value, UINT type, const char* text) {
    NCDoubleArray& values = axis == 0 ? chart.m_adXAnnotationValues
                            : axis == 1 ? chart.m_adYAnnotationValues
                                        : chart.m_adZAnnotationValues;
    NCUIntArray& types = axis == 0 ? chart.m_aXAnnotationTypes : axis == 1 ? chart.m_aYAnnotationTypes : chart.m_aZAnnotationTypes;
    NCLabelArray& texts = axis == 0 ? chart.m_aXAnnotationTexts : axis == 1 ? chart.m_aYAnnotationTexts : chart.m_aZAnnotationTexts;
    values.RemoveAll();
    values.Add(value);
    types.RemoveAll();
    types.Add(type);
    texts.RemoveAll();
    if (text) texts.Add(text);
}

// In these rows type 0 crosses the floor whatever the settings. Types 7 and 14 cross it and return
// when the ticks are extended and the grid is on, and otherwise shrink to stubs. Types 8 and 15
// reach past the floor edges, on one side or both, as the grid lines allow.
TEST_F(SurfaceAxisAnnotationsTest, XLinesFollowTheTypeTheGridLinesAndTheExtendedTicks) {
    enum Shape { kAcross, kThereAndBack, kStubs, kToOuterEdge, kFromInnerTick };
    const struct {
        UINT type;
        int lines;
        BOOL extended;
        Shape shape;
    } cases[] = {
        {0, kBoth, FALSE, kAcross},           {0, kNone, TRUE, kAcross},
        {7, kBoth, TRUE, kThereAndBack},      {7, kBoth, FALSE, kStubs},
        {7, kNone, TRUE, kStubs},             {8, kBoth, FALSE, kToOuterEdge},
        {8, kGridY, FALSE, kFromInnerTick},   {8, kGridX, TRUE, kThereAndBack},
        {8, kNone, FALSE, kStubs},            {14, kBoth, TRUE, kThereAndBack},
        {15, kBoth, FALSE, kToOuterEdge},     {15, kGridY, TRUE, kFromInnerTick},
    };
    SGraph3D& chart = Make();
    const float q = 0.0f;  // the value 0.5
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " lines " << c.lines << " extended " << c.extended);
        SetOne(chart, 0, 0.5, c.type, nullptr);
        chart.m_nCurGridLines = c.lines;
        chart.m_bExtendXTicks = c.extended;
        std::string expected;
        switch (c.shape) {
        case kAcross: expected = FloorPath(chart, q, {{'M', -10}, {'L', 10}}); break;
        case kThereAndBack: expected = FloorPath(chart, q, {{'M', -10}, {'L', 10}, {'L', -10}}); break;
        // Two separate strokes, each 0.2 long and ending on a floor edge, with a move between
        // them.
        case kStubs: expected = FloorPath(chart, q, {{'M', 9.8f}, {'L', 10}, {'M', -9.8f}, {'L', -10}}); break;
        // One line from 0.25 beyond one edge to 0.25 beyond the other takes in the floor and both
        // outer ticks.
        case kToOuterEdge: expected = FloorPath(chart, q, {{'M', -10.25f}, {'L', 10.25f}}); break;
        case kFromInnerTick: expected = FloorPath(chart, q, {{'M', 9.8f}, {'L', 10.25f}}); break;
        }
        // Comparing the whole text also fixes the direction and order of the strokes, and a stray
        // extra line would fail it.
        EXPECT_EQ(Draw(chart, 0).path, expected);
    }
}

TEST_F(SurfaceAxisAnnotationsTest, XTextsLieBeyondTheNearOrFarFloorEdgeByTheTurn) {
    SGraph3D& chart = Make();
    SetOne(chart, 0, 0.5, 0, "Event");
    for (const auto& [rotation, nearSide] : {std::pair{0, true}, std::pair{120, false}}) {
        chart.Rotate(0, 1.0f, 0, rotation);
        const Recorded drawn = Draw(chart, 0);
        ASSERT_EQ(drawn.texts.size(), 1u);
        const SGraph3D::FloorLabelPlace place = chart.PlaceFloorLabel(0, 0.0f, 0, chart.m_nTextHeight, chart.m_nTextWidth);
        if (rotation == 0) {
            EXPECT_EQ(place.escapement, -900) << "turned at 0";
        } else {
            // Not turned at 120, and still read upright along the floor edge.
            const int upright = (place.escapement % 3600 + 3600) % 3600;
            EXPECT_TRUE(upright <= 900 || upright > 2700) << place.escapement;
        }
        float x = 0, y = 0;
        // The label is expected half a model unit beyond the floor edge, at 10.5 on the near side
        // and -10.5 on the far one.
        chart.ProjectModelPoint(0.0f, 10.0f, nearSide ? 10.5f : -10.5f, &x, &y);
        // The tolerance leaves room for the offset between that point and the corner from which
        // the text is written.
        EXPECT_NEAR(drawn.texts[0].x, x, 12) << rotation;
        EXPECT_NEAR(drawn.texts[0].y, y, 12) << rotation;
    }
}

TEST_F(SurfaceAxisAnnotationsTest, AYTextWithALineFeedIsDrawnAsTwoLines) {
    SGraph3D& chart = Make();
    // The empty line between the two feeds yields no text of its own and takes no space: "b" lies
    // one step of 0.9 text heights below "a", not two.
    SetOne(chart, 1, 0.5, 0, "a\n\nb");
    const Recorded drawn = Draw(chart, 1);
    ASSERT_EQ(drawn.texts.size(), 2u);
    EXPECT_EQ(drawn.texts[0].text, "a");
    EXPECT_EQ(drawn.texts[1].text, "b");
    EXPECT_EQ(drawn.texts[1].y - drawn.texts[0].y, int(0.9 * chart.m_nTextHeight));
    EXPECT_EQ(drawn.texts[1].x, drawn.texts[0].x);
    // The width counts the characters of the whole text, line feeds included: "a", two feeds and
    // "b" make 4.
    EXPECT_EQ(chart.m_nAxisLabelWidth, 4);
}

TEST_F(SurfaceAxisAnnotationsTest, YLinesRunAroundTheBackWallsAndFollowAnInvertedAxis) {
    SGraph3D& chart = Make();
    SetOne(chart, 1, 0.0, 0, nullptr);  // the Y minimum: the floor
    // The line starts at the wall corner x = 10, z = -10. Model y grows downward, so the minimum
    // lies at 10 on the floor, and at -10 once the axis is inverted.
    const auto wallStart = [&](float y) {
        float x = 0, screenY = 0;
        chart.ProjectModelPoint(10.0f, y, -10.0f, &x, &screenY);
        return "M " + std::to_string(int(x)) + "," + std::to_string(int(screenY));
    };
    // Only the opening move is compared, since the height of the line is already settled by its
    // first point.
    EXPECT_EQ(Draw(chart, 1).path.substr(0, wallStart(10.0f).size()), wallStart(10.0f));
    chart.m_bInvertY = TRUE;
    EXPECT_EQ(Draw(chart, 1).path.substr(0, wallStart(-10.0f).size()), wallStart(-10.0f)) << "on the top";
}

TEST_F(SurfaceAxisAnnotationsTest, TickTypesVanishWhileTurningInLowDetail) {
    SGraph3D& chart = Make();
    chart.m_adZAnnotationValues.RemoveAll();
    chart.m_aZAnnotationTypes.RemoveAll();
    // Two of the four types, 7 and 8, are tick types; 0 and 1 stay visible, which is why the
    // shortened path must not become empty.
    for (UINT type : {0u, 7u, 8u, 1u}) {
        chart.m_adZAnnotationValues.Add(0.5);
        chart.m_aZAnnotationTypes.Add(type);
    }
    chart.m_nCurGridLines = kBoth;
    // The length of the path text stands for the number of strokes drawn.
    const size_t still = Draw(chart, 2).path.size();
    chart.m_bInteractive = TRUE;
    chart.m_nRotationDetail = VXRD_WIREFRAME;
    const size_t turning = Draw(chart, 2).path.size();
    // The chart is still being turned here, so full detail alone must bring the ticks back:
    // leaving them out takes both the turning and the low detail.
    chart.m_nRotationDetail = VXRD_FULL;
    EXPECT_EQ(Draw(chart, 2).path.size(), still);
    chart.m_bInteractive = FALSE;
    EXPECT_LT(turning, still);
    EXPECT_GT(turning, 0u);
}

}  // namespace
