// The pie's layout-and-paint routine: its result and passes per look, the
// shadows, the slices' colours over zero and grouped slices, hatches, and
// the slices' hot spots and outline records.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "charts/pie/pie_faces.h"
#include "charts/pie_test_support.h"
#include "platform/afx/gdi/metafile_dc.h"
#include "render/image_frame.h"

namespace {

using vxtest::Fill;

// The brush expected of the shadow polygons, which the recordings list ahead of the slice faces.
constexpr COLORREF kBlack = 0x000000;

class PieDrawingTest : public vxtest::PieTest {
protected:
    // Lays out a pie at 600 x 400, then runs DrawPie into a recording of
    // its own; the recording is the test's.
    HMETAFILE Draw(vxtest::ScriptedPie& pie, BOOL bMeasure = FALSE, BOOL* pResult = nullptr) {
        // Settings a test has made since the last build take effect through these two calls, so a
        // test sets its properties first and calls Draw last. Both run before the recording
        // starts, which keeps the fills of the ordinary image build out of it.
        EXPECT_TRUE(VXreinitialize(handle));
        EXPECT_TRUE(VXresetimage(handle, 600, 400));
        pie.ComputeSlices();
        // DrawPie paints into m_pDataDC, so the recording DC has to be in place before the call.
        // The test owns it: it is deleted below and the member set back to null, because a later
        // DrawPie or image build must not find a dangling pointer.
        pie.m_pDataDC = vx::NewRecordingDC();
        const BOOL result = pie.DrawPie(bMeasure);
        if (pResult) *pResult = result;
        // Close turns the recording into a metafile handle and has to come before the DC is
        // deleted. The handle outlives the DC, and TearDown frees it, so callers may read it until
        // the test ends without deleting it.
        const HMETAFILE recording = pie.m_pDataDC->Close();
        delete pie.m_pDataDC;
        pie.m_pDataDC = nullptr;
        recordings_.push_back(recording);
        return recording;
    }

    // The handles are kept until here because several tests compare one recording with the next.
    void TearDown() override {
        for (HMETAFILE h : recordings_) DeleteMetaFile(h);
        PieTest::TearDown();
    }

    // Builds the fill list a recording is compared with, in paint order. The numbers in colors are
    // places in the pie's colour array, not places among the drawn slices, so a list such as {1,
    // 2} says that colour 0 was passed over.
    std::vector<Fill> Faces(const vxtest::ScriptedPie& pie, std::initializer_list<int> colors, WORD function = META_POLYGON,
                            bool gray = false) {
        std::vector<Fill> faces;
        for (int c : colors) faces.push_back({function, (gray ? pie.m_acrSubsetGrays : pie.m_acrSubsetColors).GetAt(c)});
        return faces;
    }

private:
    std::vector<HMETAFILE> recordings_;
};

TEST_F(PieDrawingTest, EachLookRunsItsPasses) {
    vxtest::ScriptedPie& pie = MakePie();
    VXnset(handle, VXP_nDATASHADOWS, VXDS_OFF);
    BOOL result = FALSE;
    EXPECT_EQ(vxtest::Fills(Draw(pie, FALSE, &result)), Faces(pie, {0, 1, 2, 3}));
    EXPECT_TRUE(result);

    VXnset(handle, VXP_nDATASHADOWS, VXDS_SHADOW);
    // The four shadows come first and the four faces after them, eight fills in all. The order
    // matters because a later polygon paints over an earlier one.
    std::vector<Fill> shadowThenFaces(4, Fill{META_POLYGON, kBlack});
    for (const Fill& f : Faces(pie, {0, 1, 2, 3})) shadowThenFaces.push_back(f);
    EXPECT_EQ(vxtest::Fills(Draw(pie)), shadowThenFaces);

    // The measure call draws nothing, fitting or not.
    EXPECT_TRUE(vxtest::Fills(Draw(pie, TRUE, &result)).empty());
    EXPECT_TRUE(result) << "fits";
    // The hook is set before the image build and swaps the plot for a box of 30 by 30. The two
    // DrawPie calls then follow in one recording, without the helper, which would reinitialize and
    // rebuild before each of them.
    pie.during = [](vxtest::ScriptedPie& p) { p.m_rcPlot = {100, 100, 130, 130}; };
    EXPECT_TRUE(VXresetimage(handle, 600, 400));
    pie.m_pDataDC = vx::NewRecordingDC();
    EXPECT_FALSE(pie.DrawPie(TRUE)) << "a 30-unit plot is too small";
    EXPECT_TRUE(pie.DrawPie(FALSE)) << "the draw call draws into the small box";
    DeleteMetaFile(pie.m_pDataDC->Close());
    delete pie.m_pDataDC;
    pie.m_pDataDC = nullptr;
}

TEST_F(PieDrawingTest, WithoutADrawingDCOnlyThePointAndLabelListsEmpty) {
    vxtest::ScriptedPie& pie = MakePie();
    ASSERT_TRUE(VXresetimage(handle, 600, 400));
    // One entry goes into each list after the image build, so whatever is gone afterwards was
    // removed by DrawPie itself. Four of the lists end empty, while m_aHotSpots keeps its entry
    // and the legend count stays as it was.
    pie.m_arcPieSlicePoints.Add(1, 2, 3, 4);
    pie.m_arcAuxPiePoints.Add(1, 2, 3, 4);
    pie.m_aLabelHotSpots.Add(1, 2, 3, 4, VXHS_POINT, 0, 0);
    pie.m_aLegendHotSpots.Add(1, 2, 3, 4, VXHS_SUBSET, 0, 0);
    pie.m_aHotSpots.Add(1, 2, 3, 4, VXHS_DATAPOINT, 0, 0);
    const int legendEntries = pie.m_nLegendEntries;
    // The case under test depends on this: the image build has to leave no drawing DC behind.
    // DrawPie then still answers TRUE, although it has nothing to draw into.
    ASSERT_EQ(pie.m_pDataDC, nullptr);
    EXPECT_TRUE(pie.DrawPie(FALSE));
    EXPECT_EQ(pie.m_arcPieSlicePoints.GetSize(), 0);
    EXPECT_EQ(pie.m_arcAuxPiePoints.GetSize(), 0);
    EXPECT_EQ(pie.m_aLabelHotSpots.GetSize(), 0);
    EXPECT_EQ(pie.m_aLegendHotSpots.GetSize(), 0);
    EXPECT_EQ(pie.m_aHotSpots.GetSize(), 1);
    EXPECT_EQ(pie.m_nLegendEntries, legendEntries);
}

TEST_F(PieDrawingTest, TheColoursRunOnOverZeroAndGroupedSlices) {
    // A point uses up its colour even when it gets no slice. With {0, 50, 50} the zero takes
    // colour 0 and the faces have 1 and 2. With {1, 98, 1} grouped at 1 percent, the 98 keeps
    // colour 1 and the group of both ones gets 2. With {98, 1, 1} the faces have 0 and 2, colour 1
    // falling to a grouped point.
    struct Case {
        std::vector<float> values;
        int groupPercent;
        int viewingStyle;
        std::initializer_list<int> colors;
    } cases[] = {{{0, 50, 50}, 0, VXVS_COLOR, {1, 2}},
                 {{0, 50, 50}, 0, VXVS_MONO, {1, 2}},  // the first grey is the background's
                 {{1, 98, 1}, 1, VXVS_COLOR, {1, 2}},
                 {{98, 1, 1}, 1, VXVS_COLOR, {0, 2}}};
    for (const Case& c : cases) {
        vxtest::ScriptedPie& pie = MakePie(c.values);
        VXnset(handle, VXP_nDATASHADOWS, VXDS_OFF);
        VXnset(handle, VXP_nGROUPPERCENT, c.groupPercent);
        VXnset(handle, VXP_nVIEWINGSTYLE, c.viewingStyle);
        const std::vector<Fill> faces = vxtest::Fills(Draw(pie));
        // Outside VXVS_COLOR the faces are looked up in the grey array, at the same places as in
        // the colour array.
        EXPECT_EQ(faces, Faces(pie, c.colors, META_POLYGON, c.viewingStyle != VXVS_COLOR)) << c.values[0];
        // The legend lists the same colours.
        ASSERT_EQ(pie.m_nLegendEntries, int(faces.size()));
        // Checked entry by entry against the faces, so a zero slice may not leave a legend entry
        // either: {0, 50, 50} has two entries, not three. The size check above keeps the index
        // within both lists.
        for (size_t i = 0; i < faces.size(); ++i) EXPECT_EQ(pie.m_aLegendColors.GetAt(int(i)), faces[i].brush);
    }
}

TEST_F(PieDrawingTest, ASingleSliceIsAnEllipseOverAPolygonShadow) {
    // No shadow setting is made, so the black polygon shows that a pie has its shadow unless told
    // otherwise. The full circle changes the shape of the face but not that of the shadow.
    vxtest::ScriptedPie& pie = MakePie({5});
    EXPECT_EQ(vxtest::Fills(Draw(pie)), (std::vector<Fill>{{META_POLYGON, kBlack}, {META_ELLIPSE, pie.m_acrSubsetColors.GetAt(0)}}));
}

// Brushes of the hatch styles the platform has; any other style is solid.
TEST_F(PieDrawingTest, HatchesFollowTheViewingStyle) {
    // The last field counts the hatched brushes created for two slices. Mono hatches even with
    // hatchSlices off, while colour hatches when it is on.
    struct Case {
        int viewingStyle;
        BOOL hatchSlices;
        int hatched;
    } cases[] = {{VXVS_MONO, FALSE, 1}, {VXVS_COLOR, FALSE, 0}, {VXVS_COLOR, TRUE, 1}};
    for (const Case& c : cases) {
        vxtest::ScriptedPie& pie = MakePie({50, 50});
        VXnset(handle, VXP_nDATASHADOWS, VXDS_OFF);
        VXnset(handle, VXP_nVIEWINGSTYLE, c.viewingStyle);
        VXnset(handle, VXP_bHATCHSLICES, c.hatchSlices);
        // GDI's basic hatch styles run from 0 to 5, HS_DIAGCROSS, so 6 is the first number beyond
        // them. One slice can therefore be hatched and the other stays solid, which is why the
        // cases expect 1 and not 2.
        const int styles[] = {HS_CROSS, 6};
        VXvset(handle, VXP_anSUBSETHATCH, styles, 2);
        int hatched = 0;
        // The record of a created brush begins with its style, so the first parameter tells a
        // hatched brush from a solid one.
        for (const vxtest::MetafileRecord& r : vxtest::MetafileRecords(Draw(pie)))
            if (r.function == META_CREATEBRUSHINDIRECT && r.params[0] == BS_HATCHED) ++hatched;
        EXPECT_EQ(hatched, c.hatched) << c.viewingStyle << " " << c.hatchSlices;
    }
}

TEST(PieShadow, TheOneStepOffsetFollowsTheImageSize) {
    // The small image gives a hundredth of each side, 500 to 5 and 400 to 4. At 5000 by 5000 the
    // offsets are 12 and 19 rather than 50, so each direction has a limit of its own.
    struct Case {
        int width, height;
        double ox, oy;
    } cases[] = {{500, 400, 5, 4}, {5000, 5000, 12, 19}};
    for (const Case& c : cases) {
        const vx::pie::Offset offset = vx::pie::OneStepShadowOffset(c.width, c.height);
        EXPECT_EQ(offset.dx, c.ox) << c.width;
        EXPECT_EQ(offset.dy, c.oy) << c.width;
    }
    // The channels take one case each: 200 drops to 199, 1 drops to 0, and 0 stays where it is
    // instead of wrapping round to 255.
    EXPECT_EQ(vx::pie::FadeShadowColor(RGB(200, 1, 0), 1, 4), RGB(199, 0, 0)) << "at least 1 darker, never below 0";
}

TEST_F(PieDrawingTest, TheShadowLiesAtItsOffsetUnderTheFace) {
    vxtest::ScriptedPie& pie = MakePie();
    const auto records = vxtest::MetafileRecords(Draw(pie));
    const auto polygons = vxtest::RecordPaths(records, META_POLYGON);
    // Four shadows followed by four faces. The loop below pairs polygon i with polygon i + 4, so a
    // wrong count has to stop the test here.
    ASSERT_EQ(polygons.size(), 8u);
    const vx::pie::Offset offset = vx::pie::OneStepShadowOffset(pie.m_nLogicalWidth, pie.m_nLogicalHeight);
    for (size_t i = 0; i < 4; ++i) {
        // The first vertex is enough to compare, since a shadow is its face moved as a whole. The
        // vertices are whole units, so the offset is cut to a whole number before the comparison.
        EXPECT_EQ(polygons[i][0].first - polygons[i + 4][0].first, int(offset.dx)) << i;
        EXPECT_EQ(polygons[i][0].second - polygons[i + 4][0].second, int(offset.dy)) << i;
    }
}

// Without a window the slices' outlines are recorded every 0.02 radian;
// "Other"'s records name the last listed point.
TEST_F(PieDrawingTest, AWindowlessPieRecordsTheSliceOutlines) {
    // The values add up to 100, so at 1 percent the first two points go into the group and the
    // third, index 2, keeps a slice of its own. The outline list then holds that slice followed by
    // the group, and both name point 2.
    vxtest::ScriptedPie& pie = MakePie({1, 1, 98});
    VXnset(handle, VXP_bDATAHOTSPOTS, 1);
    VXnset(handle, VXP_nGROUPPERCENT, 1);
    Draw(pie);
    ASSERT_GT(pie.m_arcPieSlicePoints.GetSize(), 20);
    // Each entry is read as a RECT that is not a rectangle: left and top are a point on the
    // outline, right is the subset and bottom is the slice's point, both counted from 0.
    std::vector<RECT> records(size_t(pie.m_arcPieSlicePoints.GetSize()));
    for (size_t i = 0; i < records.size(); ++i) pie.m_arcPieSlicePoints.GetAt(int(i), &records[i]);
    // The first record is taken as the centre. Whenever it turns up again an outline starts or
    // closes, and the angle comparison has to start afresh, because the centre itself has no
    // angle.
    const POINT centre{records[0].left, records[0].top};
    int previousPoint = -1;
    double previousAngle = 0;
    for (const RECT& r : records) {
        EXPECT_EQ(r.right, 0) << "subset 1";
        EXPECT_TRUE(r.bottom == 2) << "slice 3, then Other as the last listed point: " << r.bottom;
        if (r.left == centre.x && r.top == centre.y) {
            previousPoint = -1;
            continue;
        }
        const double angle = std::atan2(r.top - centre.y, r.left - centre.x);
        if (previousPoint >= 0) {
            // The slices run counter-clockwise while y grows downwards, so the angle falls and the
            // step comes out positive. The remainder brings the difference across the seam at pi
            // back into range: from -3.13 to 3.133 is -6.263, which becomes 0.02.
            const double step = std::remainder(previousAngle - angle, 2 * M_PI);
            // The tolerance is half a step because the recorded points are rounded to whole units,
            // which shifts the angle seen from the centre.
            EXPECT_NEAR(step, 0.02, 0.01);
        }
        previousAngle = angle;
        previousPoint = r.bottom;
    }
    EXPECT_EQ(pie.m_aHotSpots.GetSize(), 0) << "no regions without a window";
}

TEST_F(PieDrawingTest, AWindowedPieMakesARegionPerSlice) {
    // This pie is made through the public call with a host window, as its slices become regions.
    // The test created it, so the test also destroys it, and the reference to the chart below must
    // not be used after that.
    const HWND windowed = VXcreate(VXOT_PIECHART, WS_VISIBLE, &vx::testing::kChartRect, hostWindow, vx::testing::kChartId);
    ASSERT_TRUE(windowed);
    const float values[] = {1, 1, 98};
    VXnset(windowed, VXP_nPOINTS, 3);
    VXvset(windowed, VXP_afXDATA, values, 3);
    VXnset(windowed, VXP_bDATAHOTSPOTS, 1);
    VXnset(windowed, VXP_nGROUPPERCENT, 1);
    ASSERT_TRUE(VXreinitialize(windowed));
    ASSERT_TRUE(VXresetimage(windowed, 0, 0));
    const PieChart& pie = *static_cast<PieChart*>(vx::FindChart(windowed));
    // Points 0 and 1 are grouped and point 2 stands alone, so there are two spots for three
    // points. The lone slice comes first under its own index, and the group follows as VXPI_OTHER.
    ASSERT_EQ(pie.m_aHotSpots.GetSize(), 2);
    VXHOTSPOT spot{};
    pie.m_aHotSpots.GetAt(0, &spot);
    EXPECT_EQ(spot.nType, VXHS_DATAPOINT);
    EXPECT_EQ(spot.nIndex1, 2);
    pie.m_aHotSpots.GetAt(1, &spot);
    EXPECT_EQ(spot.nIndex1, VXPI_OTHER);
    EXPECT_EQ(spot.nIndex2, 0);
    EXPECT_NE(pie.m_aHotSpots.GetRegion(1), HRGN());
    // A windowed pie has regions in place of outline records, the reverse of the windowless pie,
    // where the records are filled and the hot spots stay empty.
    EXPECT_EQ(pie.m_arcPieSlicePoints.GetSize(), 0);
    VXdestroy(windowed);
}

}  // namespace
