// The bound zones of a 2D graph, read back from the data layer's records
// and from a playback of them.
#include <gtest/gtest.h>

#include <vector>

#include "charts/graph/graph.h"
#include "render/drawing_test_support.h"
#include "render/golden_picture.h"
#include "render/layer_recording.h"
#include "render/metafile_shapes.h"

namespace {

using vxtest::Box;
using vxtest::TextRecord;

// The position of the one axis these tests set up; its minimum, scale and logarithmic flag are all
// indexed with it.
constexpr vx::ShownPos kFirst{0};
// The two colours must differ, because the playback test tells dots from background by colour
// alone.
constexpr COLORREF kFore = RGB(0, 0, 160), kBack = RGB(255, 255, 230);
// Caption height (int)(20 x 0.85) and its gap to the line.
constexpr int kCaption = 17, kGap = 1;

// A 400 x 300 image whose plot (40, 40)-(360, 260) shows 0 to 110 at two
// units a data unit; limits 90 and 20, both zones in view.
class BoundZones : public ::testing::Test {
protected:
    BoundZones() {
        chart.m_nLogicalWidth = chart.m_nImageWidth = 400;
        chart.m_nLogicalHeight = chart.m_nImageHeight = 300;
        chart.m_nTextHeight = 20;
        chart.m_nTextWidth = 8;
        chart.m_strLabelFont = "Arial";
        chart.m_rcPlot = CRect(40, 40, 360, 260);
        chart.m_adYMin[kFirst] = 0.0;
        // With the plot bottom at 260, a value v lies at 260 - 2v. The limit 90 gives 80 and the
        // limit 20 gives 220, the zone edges expected in the tests below.
        chart.m_adYScale[kFirst] = 2.0;
        chart.m_crGraphFore = kFore;
        chart.m_crGraphBack = kBack;
        // Of the modes, 1 shows the upper zone, 2 the lower and 3 both.
        chart.m_nBoundZoneMode = 3;
        chart.m_dUpperBoundInUse = 90.0;
        chart.m_dLowerBoundInUse = 20.0;
        // The upper zone's flag comes first, then the lower one's.
        chart.m_abBoundZoneVisible = {TRUE, TRUE};
        chart.m_strUpperBoundCaption = "Upper";  // the defaults InitDefaults gives
        chart.m_strLowerBoundCaption = "Lower";
    }
    HMETAFILE Record() {
        return recording_.Record([this](CMetaFileDC& layer) {
            // The fill is part of the recording and gives the playback its background, yet it is
            // not among the expected rectangles or texts, which hold the zones and captions only.
            layer.FillSolidRect(&chart.m_rcPlot, kBack);  // as the image build paints the plot first
            // The chart borrows the layer just for this call. The pointer is cleared again so that
            // the chart does not keep a device context that belongs to the recording.
            chart.m_pDataDC = &layer;
            chart.DrawBoundZones();
            chart.m_pDataDC = nullptr;
        });
    }

    Graph chart;

private:
    vxtest::LayerRecording recording_;
};

TEST_F(BoundZones, ZonesReachFromTheLimitsToThePlotEdgesWithCaptionsBesideTheLines) {
    const HMETAFILE hMeta = Record();
    const std::vector<Box> expectedRects{{40, 40, 360, 80}, {40, 220, 360, 260}};
    EXPECT_EQ(vxtest::Rectangles(hMeta), expectedRects);
    // Both captions are placed at x = 200, the middle between 40 and 360. The upper one starts at
    // 80 - 17 - 1 = 62, so it ends just above its line; the lower one starts at 221, just below
    // its own.
    const std::vector<TextRecord> expectedTexts{{200, 80 - kCaption - kGap, "Upper"}, {200, 220 + kGap, "Lower"}};
    EXPECT_EQ(vxtest::Texts(hMeta), expectedTexts);
}

TEST_F(BoundZones, OnlyTheZonesOfTheModeThatAreInViewAreDrawn) {
    const Box upper{40, 40, 360, 80}, lower{40, 220, 360, 260};
    struct Case {
        const char* what;
        int mode;
        BOOL upperVisible, lowerVisible;
        std::vector<Box> rects;
        std::vector<std::string> captions;
    } cases[] = {
        {"both, only the lower in view", 3, FALSE, TRUE, {lower}, {"Lower"}},
        {"both, only the upper in view", 3, TRUE, FALSE, {upper}, {"Upper"}},
        {"upper only", 1, TRUE, TRUE, {upper}, {"Upper"}},
        {"lower only", 2, TRUE, TRUE, {lower}, {"Lower"}},
        {"off", 0, TRUE, TRUE, {}, {}},
        {"neither in view", 3, FALSE, FALSE, {}, {}},
        {"an unknown mode", 4, TRUE, TRUE, {}, {}},
    };
    for (const Case& c : cases) {
        // Each case sets the mode and both flags, so nothing carries over from the case before on
        // the shared chart.
        chart.m_nBoundZoneMode = c.mode;
        chart.m_abBoundZoneVisible = {c.upperVisible, c.lowerVisible};
        const HMETAFILE hMeta = Record();
        EXPECT_EQ(vxtest::Rectangles(hMeta), c.rects) << c.what;
        std::vector<std::string> captions;
        // Positions are left out here; what counts is which captions appear, and in which order.
        for (const TextRecord& t : vxtest::Texts(hMeta)) captions.push_back(t.text);
        EXPECT_EQ(captions, c.captions) << c.what;
    }
}

TEST_F(BoundZones, ALogarithmicAxisPlacesTheLinesAtTheDecadesOfTheLimits) {
    chart.m_abYLog[kFirst] = TRUE;
    // On a logarithmic axis the minimum and the scale count in decades. The limit 100 is decade 2
    // and lies at 260 - 200 = 60; the limit 10 is decade 1 and lies at 160.
    chart.m_adYMin[kFirst] = 0.0;  // decades 0 to 2.2, 100 units each
    chart.m_adYScale[kFirst] = 100.0;
    chart.m_dUpperBoundInUse = 100.0;
    chart.m_dLowerBoundInUse = 10.0;
    const std::vector<Box> expected{{40, 40, 360, 60}, {40, 160, 360, 260}};
    EXPECT_EQ(vxtest::Rectangles(Record()), expected);
}

TEST_F(BoundZones, LimitsFarOutsideThePlotOrBelowEveryDecadeStopAtThePixelClamp) {
    struct Case {
        const char* what;
        BOOL log;
        // In the linear case the lines would lie about two thousand million units away, so they
        // stop at -10000 and 15000. Limits of 0 and -5 have no logarithm and count as far below
        // the axis, which puts both lines at 15000. The upper zone still starts from the plot top
        // at 40, so its box may have its bottom above its top.
        double upper, lower;
        std::vector<Box> rects;
    } cases[] = {
        {"linear, far beyond both ends", FALSE, 1e9, -1e9, {{40, 40, 360, -10000}, {40, 15000, 360, 260}}},
        {"logarithmic, limits at and below 0", TRUE, 0.0, -5.0, {{40, 40, 360, 15000}, {40, 15000, 360, 260}}},
    };
    for (const Case& c : cases) {
        chart.m_abYLog[kFirst] = c.log;
        chart.m_dUpperBoundInUse = c.upper;
        chart.m_dLowerBoundInUse = c.lower;
        EXPECT_EQ(vxtest::Rectangles(Record()), c.rects) << c.what;
    }
}

TEST_F(BoundZones, PlaybackShowsADotOfTheForegroundInEveryEightByEightCell) {
    const HMETAFILE hMeta = Record();
    vxtest::Canvas canvas(400, 300);
    PlayMetaFile(canvas.dc()->GetSafeHdc(), hMeta);
    // The upper zone's inside, clear of its outline and caption.
    int wrong = 0;
    // The rows stop at 59 because the upper caption starts at 62, and the columns leave out the
    // outline on either side.
    for (int y = 41; y < 60; ++y)
        for (int x = 41; x < 359; ++x) {
            // The dot is the two by two centre of each cell, and the cells are counted from the
            // canvas origin and not from the zone's corner. The first full dot inside the zone
            // covers 43 and 44 in both directions.
            const bool dot = (x % 8 == 3 || x % 8 == 4) && (y % 8 == 3 || y % 8 == 4);
            // Wrong pixels are counted and checked once after the loop, so a bad pattern gives one
            // failure and not thousands.
            wrong += canvas.At(x, y) != (dot ? kFore : kBack);
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(canvas.Count({41, 41, 359, 60}, kFore), 0);
    // Outlined in the foreground; nothing beyond the zones.
    EXPECT_EQ(canvas.Count({40, 40, 360, 41}, kFore), 320);
    EXPECT_EQ(canvas.CountNot({40, 100, 360, 200}, kBack), 0);
}

TEST_F(BoundZones, BothZonesMatchTheirGoldenPicture) {
    chart.m_nTextShadowMode = 0;
    vxtest::CompareWithGolden(Record(), 400, 300, "bound_zones");
}

TEST(GraphShowsBoundZones, NotInHistogramModeNorOnAPercentStackedAxis) {
    struct Case {
        const char* what;
        int mode;
        BOOL histogram;
        int percentAxis, method, methodAxis;
        bool shows;
    } cases[] = {
        {"a mode set", 1, FALSE, 0, 0, 0, true},
        {"no mode", 0, FALSE, 0, 0, 0, false},
        {"histogram mode", 3, TRUE, 0, 0, 0, false},
        {"percent stacked", 3, FALSE, 0, 5, 0, false},
        {"percent stacked, method 31", 2, FALSE, 2, 31, 2, false},
        {"percent stacked on another axis", 3, FALSE, 1, 5, 0, true},
        {"stacking axis beyond the table", 3, FALSE, 9, 5, 0, true},
    };
    for (const Case& c : cases) {
        // A new chart for each case, because a plotting method written at one axis would otherwise
        // remain for the next case.
        Graph chart;
        chart.m_nBoundZoneMode = c.mode;
        chart.m_bHistogram = c.histogram;
        chart.m_nPercentAxis = c.percentAxis;
        // The zones are hidden only if the stacking method stands at the percent axis itself. With
        // percent axis 1 and method 5 at axis 0 they show, and so they do with percent axis 9,
        // which has no entry in the method table.
        chart.m_anCurPlottingMethod[size_t(c.methodAxis)] = c.method;
        EXPECT_EQ(chart.GraphShowsBoundZones(), c.shows) << c.what;
    }
}

}  // namespace
