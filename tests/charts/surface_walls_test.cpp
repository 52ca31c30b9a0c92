// The 3D chart's floor, walls and axes on a recording: what each axis style
// draws, the elevation that hides the floor, the exponent letters of the
// labels, where the floor labels run, the host's custom labels, the grid
// number hot spots and the walls after many turns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "charts/graph3d/sgraph3d.h"
#include "frame/window_host.h"
#include "graph2d/layout/grid_number_slots.h"
#include "render/golden_picture.h"
#include "render/layer_recording.h"
#include "render/metafile_records.h"
#include "render/metafile_trace.h"
#include "vxgraphs_window.h"

namespace {

using vxtest::MetafileRecord;

enum Member { kFloorAndX, kWallsAndY, kZ };

// What one drawing call left in its metafile. The order of the texts matters, since the title is
// looked for at the end of the list.
struct Drawn {
    int polygons = 0, lines = 0;
    std::vector<std::string> texts;
};

class SurfaceWallsTest : public vx::testing::WindowHost {
protected:
    // The sample at 30 degrees, 20 above, in a 400 x 300 image.
    SGraph3D& Make() {
        auto& chart = static_cast<SGraph3D&>(MakeChart(VXOT_SGRAPH3D));
        VXnset(chartHandle, VXP_nROTATION, 30);
        VXnset(chartHandle, VXP_nELEVATION, 20);
        EXPECT_TRUE(VXreinitialize(chartHandle));
        EXPECT_TRUE(VXresetimage(chartHandle, 400, 300));
        return chart;
    }

    // Calls one drawing member of the chart directly, with the recording's metafile as the data
    // DC. The counts then hold that member's output alone, without the rest of the chart.
    Drawn Draw(SGraph3D& chart, Member member) {
        vxtest::LayerRecording recording;
        const HMETAFILE recorded = recording.Record([&](CMetaFileDC& dc) {
            chart.m_pDataDC = &dc;
            // Zeroed before each call, so a width left by an earlier drawing can't carry over into
            // this one.
            chart.m_nAxisLabelWidth = 0;
            if (member == kFloorAndX) chart.DrawFloorAndXAxis();
            if (member == kWallsAndY) chart.DrawWallsAndYAxis();
            if (member == kZ) chart.DrawZAxis();
            // The chart holds the address of a DC lent to this callback, so it must let go of it
            // before the callback ends.
            chart.m_pDataDC = nullptr;
        });
        Drawn drawn;
        for (const MetafileRecord& r : vxtest::MetafileRecords(recorded)) {
            drawn.polygons += r.function == META_POLYGON;
            drawn.lines += r.function == META_LINETO;
        }
        for (const vxtest::DrawnText& t : vxtest::MetafileTexts(recorded)) drawn.texts.push_back(t.text);
        return drawn;
    }
};

void ClearHotSpots(SGraph3D& chart) {
    // The regions are GDI objects, so they are deleted while the array can still hand out their
    // handles; a spot without a region is passed over.
    for (int i = 0; i < chart.m_aHotSpots.GetSize(); ++i)
        if (HRGN region = chart.m_aHotSpots.GetRegion(i)) DeleteObject(region);
    chart.m_aHotSpots.RemoveAll();
    // The slot counter is kept apart from the array. Left as it was, the next drawing would go on
    // from the old number and not from slot 0.
    chart.m_nGridNumberCount = 0;
}

int& StyleOf(SGraph3D& chart, Member member) {
    return member == kFloorAndX ? chart.m_nXAxisStyle : member == kWallsAndY ? chart.m_nYAxisStyle : chart.m_nZAxisStyle;
}

TEST_F(SurfaceWallsTest, EachAxisStyleDrawsItsShareOfTheAxis) {
    const struct {
        int style;
        bool lines, labels, title;
    } cases[] = {
        {0, true, true, true},   {1, true, false, true},  {2, true, true, false},
        {3, true, false, false}, {4, false, false, true}, {5, false, false, false},
    };
    for (Member member : {kFloorAndX, kWallsAndY, kZ}) {
        SGraph3D& chart = Make();
        // The floor is one polygon and the back walls are two, while the Z axis has no plane.
        // Style 4 drops the lines but keeps the planes; only style 5 drops both.
        const int planes = member == kFloorAndX ? 1 : member == kWallsAndY ? 2 : 0;
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "member " << member << " style " << c.style);
            StyleOf(chart, member) = c.style;
            const Drawn drawn = Draw(chart, member);
            EXPECT_EQ(drawn.polygons, c.style == 5 ? 0 : planes);
            EXPECT_EQ(drawn.lines > 0, c.lines);
            // The title is recorded as a text like the labels, so it is taken off first: six texts
            // in style 0 are five labels, and the single text of style 1 is none.
            const int labels = int(drawn.texts.size()) - (c.title ? 1 : 0);
            EXPECT_EQ(labels >= 3, c.labels) << drawn.texts.size();
            if (c.title) {
                ASSERT_FALSE(drawn.texts.empty());
                EXPECT_EQ(drawn.texts.back(), member == kFloorAndX ? "X Axis" : member == kWallsAndY ? "Y Axis" : "Z Axis");
            }
            // The comparison with 3 above would let one or two stray labels pass as "no labels",
            // so these styles are held to zero as well.
            if (!c.labels) {
                EXPECT_LE(labels, 0);
            }
        }
        VXdestroy(chartHandle);
    }
}

TEST_F(SurfaceWallsTest, BelowTheFloorOnlyTheWallsAndTheYAxisAreDrawn) {
    SGraph3D& chart = Make();
    // Written straight into the field, so the next drawing call meets it without a
    // reinitialization in between.
    chart.m_nElevation = -11;
    EXPECT_EQ(Draw(chart, kFloorAndX).lines, 0);
    EXPECT_EQ(Draw(chart, kZ).lines, 0);
    const Drawn walls = Draw(chart, kWallsAndY);
    EXPECT_EQ(walls.polygons, 2);
    EXPECT_GT(walls.texts.size(), 3u);
}

TEST_F(SurfaceWallsTest, WhileTurningOnlyFullDetailDrawsTheFrame) {
    SGraph3D& chart = Make();
    chart.m_bInteractive = TRUE;
    for (int detail : {VXRD_WIREFRAME, VXRD_PLOTSTYLE, VXRD_FULL}) {
        chart.m_nRotationDetail = detail;
        EXPECT_EQ(Draw(chart, kWallsAndY).polygons > 0, detail == VXRD_FULL) << detail;
    }
    chart.m_bInteractive = FALSE;
}

TEST_F(SurfaceWallsTest, LabelsCarryTheExponentLetterOrTerm) {
    const struct {
        int exponent;
        // Only some powers of a thousand have a letter. 15 and -15 lie beyond the letters, and 1,
        // -4 and 7 are no multiples of three, so they get "e" and the number, with a sign only
        // when negative.
        const char* suffix;
    } cases[] = {{3, "K"}, {-6, "u"}, {12, "T"}, {15, "e15"}, {-15, "e-15"}, {1, "e1"}, {-4, "e-4"}, {7, "e7"}};
    SGraph3D& chart = Make();
    chart.m_bExponentScalesData = TRUE;
    chart.m_nXAxisStyle = 2;  // labels without the title
    for (const auto& c : cases) {
        chart.m_nXExponent = c.exponent;
        const Drawn drawn = Draw(chart, kFloorAndX);
        ASSERT_GE(drawn.texts.size(), 3u);
        for (const std::string& text : drawn.texts) {
            // Zero is the same at any power of ten and is drawn bare.
            if (text == "0") continue;
            const std::string suffix = c.suffix;
            // At least one character must stand before the suffix. This also keeps the subtraction
            // below from wrapping around: for "20K" and "K" it gives 3 - 1 = 2, the position of
            // the letter.
            ASSERT_GT(text.size(), suffix.size());
            EXPECT_EQ(text.substr(text.size() - suffix.size()), suffix) << c.exponent << " " << text;
        }
    }
}

TEST_F(SurfaceWallsTest, AnInvertedAxisShowsTheNegatedValues) {
    SGraph3D& chart = Make();
    chart.m_nZAxisStyle = 2;
    const Drawn plain = Draw(chart, kZ);
    chart.m_bInvertZ = TRUE;
    const Drawn inverted = Draw(chart, kZ);
    ASSERT_EQ(plain.texts.size(), inverted.texts.size());
    // Labels are compared pairwise in drawing order: "5" must become "-5", while "0" must not
    // become "-0". The prefix works because the plain labels of this sample carry no minus sign.
    for (size_t i = 0; i < plain.texts.size(); ++i)
        EXPECT_EQ(inverted.texts[i], plain.texts[i] == "0" ? "0" : "-" + plain.texts[i]);
}

// Where the floor labels begin and which way they run, in the 400 x 300
// image, for a label 40 wide at the middle of its axis.
TEST_F(SurfaceWallsTest, FloorLabelsRunAlongTheOtherFloorAxisByTheTurn) {
    // Escapements are in tenths of a degree, counterclockwise: -900 runs straight down, 3599 is
    // almost level, and 3265 is 33.5 degrees downward, close to -334. Axes 0 and 2 are a quarter
    // turn apart, so axis 0 at 135 has the same row as axis 2 at 45.
    const struct {
        int rotation;
        int axis;
        int x, y, escapement;
        bool movedBack;
    } cases[] = {
        {0, 0, 202, 198, -900, false},  {45, 0, 97, 185, 334, true},    {135, 0, 268, 161, 3265, false},
        {225, 0, 96, 183, 334, true},   {315, 0, 268, 161, -334, false}, {0, 2, 266, 115, 3599, false},
        {45, 2, 268, 161, 3265, false}, {135, 2, 96, 183, 334, true},    {225, 2, 268, 161, -334, false},
        {315, 2, 97, 185, 334, true},
    };
    SGraph3D& chart = Make();
    for (const auto& c : cases) {
        // The angle is the whole turn and not a step from the previous case, so 0 after 315 faces
        // the front again.
        chart.Rotate(0, 1.0f, 0, c.rotation);
        const SGraph3D::FloorLabelPlace place = chart.PlaceFloorLabel(c.axis, 0.0f, 40, chart.m_nTextHeight, chart.m_nTextWidth);
        EXPECT_EQ(place.origin.x, c.x) << c.rotation << " axis " << c.axis;
        EXPECT_EQ(place.origin.y, c.y) << c.rotation << " axis " << c.axis;
        EXPECT_EQ(place.escapement, c.escapement) << c.rotation << " axis " << c.axis;
        EXPECT_EQ(place.movedBack, c.movedBack) << c.rotation << " axis " << c.axis;
    }
}

TEST_F(SurfaceWallsTest, AHostReplyShorterThan46CharactersReplacesTheLabel) {
    SGraph3D& chart = Make();
    chart.m_bCustomYGridNumbers = TRUE;
    chart.m_nYAxisStyle = 2;
    // 45 is the longest reply taken and 46 the shortest refused, so the limit is tried from both
    // sides.
    for (size_t length : {45u, 46u, 47u, 60u}) {
        SCOPED_TRACE(length);
        std::vector<CUSTOMLABELREQUEST> requests;
        // The handler runs while Draw is at work and refers to locals of this loop pass, so it is
        // removed before they go out of scope.
        onMessage = [&](const vx::testing::HostMessage& m) {
            if (m.code != VXWN_CUSTOMLABEL) return;
            CUSTOMLABELREQUEST request{};
            VXvget(chartHandle, VXP_clCUSTOMLABEL, &request);
            // Stored before the text is overwritten, so the copy keeps the chart's own label,
            // which is what must be drawn when the reply is refused.
            requests.push_back(request);
            std::memset(request.szText, 'r', sizeof request.szText);
            if (length < sizeof request.szText) request.szText[length] = '\0';
            VXvset(chartHandle, VXP_clCUSTOMLABEL, &request, 1);
        };
        const Drawn drawn = Draw(chart, kWallsAndY);
        onMessage = nullptr;
        ASSERT_FALSE(requests.empty());
        EXPECT_EQ(requests[0].nAxisCode, 1);
        EXPECT_EQ(requests[0].nAxisIndex, 0);
        // Style 2 draws no title, so each text must match exactly one request.
        ASSERT_EQ(drawn.texts.size(), requests.size());
        const bool replaced = length <= 45;
        EXPECT_EQ(drawn.texts[0], replaced ? std::string(length, 'r') : std::string(requests[0].szText)) << drawn.texts[0];
    }
}

TEST_F(SurfaceWallsTest, GridNumberHotSpotsStopAtTheLastSlot) {
    SGraph3D& chart = Make();
    chart.m_bZLabelHotSpots = TRUE;
    chart.m_nZAxisStyle = 2;
    // Drops spots and slot numbers already taken, so the counts below belong to this one drawing.
    ClearHotSpots(chart);
    const Drawn drawn = Draw(chart, kZ);
    const int labels = int(drawn.texts.size());
    ASSERT_GE(labels, 3);
    EXPECT_EQ(chart.m_aHotSpots.GetSize(), labels);
    EXPECT_EQ(chart.m_nGridNumberCount, labels);
    VXHOTSPOT spot{};
    chart.m_aHotSpots.GetAt(1, &spot);
    EXPECT_EQ(spot.nType, VXHS_ZGRIDNUMBER);
    EXPECT_EQ(spot.nIndex2, 1);
    ClearHotSpots(chart);
    // With one slot left, the first label takes it and the later ones get no hot spot.
    chart.m_nGridNumberCount = vx::kGridNumberSlots - 1;
    Draw(chart, kZ);
    EXPECT_EQ(chart.m_aHotSpots.GetSize(), 1) << "only the last slot was free";
}

TEST_F(SurfaceWallsTest, TheTwoBackWallsAreFoundAfterAnyNumberOfTurns) {
    SGraph3D& chart = Make();
    // The turn is applied at every degree but drawn only at each 45th, eight times in all, so an
    // error that builds up from call to call would show as a missing or extra wall.
    for (int turn = 1; turn <= 360; ++turn) {
        chart.Rotate(0, 1.0f, 0, turn % 360);
        if (turn % 45 == 0) {
            EXPECT_EQ(Draw(chart, kWallsAndY).polygons, 2) << turn;
        }
    }
    chart.m_nElevation = -20;
    EXPECT_EQ(Draw(chart, kWallsAndY).polygons, 2) << "seen from below";
}

// The whole sample turned and tilted, with its floor and walls filled.
TEST_F(SurfaceWallsTest, TheFrameFollowsTheTurnAndTheTilt) {
    const struct {
        int rotation, elevation;
        const char* golden;
    } cases[] = {{45, 30, "surface_frame_45"}, {225, 30, "surface_frame_225"}, {135, -30, "surface_frame_135_below"}};
    constexpr int kWidth = 320, kHeight = 260;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        SGraph3D& chart = static_cast<SGraph3D&>(MakeChart(VXOT_SGRAPH3D));
        VXnset(chartHandle, VXP_nPLOTTINGMETHOD, VXPS_SURFACE);
        VXnset(chartHandle, VXP_nROTATION, c.rotation);
        VXnset(chartHandle, VXP_nELEVATION, c.elevation);
        // Equal channels make the greys independent of the color byte order, and the floor is the
        // darker one, so the two can be told apart in the picture.
        VXnset(chartHandle, VXP_dwFLOOR, 0xE0E0E0);
        VXnset(chartHandle, VXP_dwWALLS, 0xF0F0F0);
        VXnset(chartHandle, VXP_nBOUNDINGBOX, VXBB_ALWAYS);
        ASSERT_TRUE(VXreinitialize(chartHandle));
        ASSERT_TRUE(VXresetimage(chartHandle, kWidth, kHeight));
        // The picture is taken from the chart's own metafile, so the comparison comes before
        // VXdestroy.
        vxtest::CompareWithGolden(chart.m_hDisplayMeta, kWidth, kHeight, c.golden);
        VXdestroy(chartHandle);
    }
}

}  // namespace
