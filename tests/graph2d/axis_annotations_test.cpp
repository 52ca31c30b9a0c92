// The axis annotations of a 2D graph, read back from the data layer's
// records and from a playback of them.
#include <gtest/gtest.h>

#include <vector>

#include "charts/graph/graph.h"
#include "render/drawing_test_support.h"
#include "render/layer_recording.h"
#include "render/metafile_lines.h"
#include "render/metafile_shapes.h"

namespace {

using vxtest::TextRecord;

constexpr vx::ShownPos kFirst{0};
constexpr int kXAxis = 1, kYAxis = 0;
constexpr COLORREF kFore = RGB(0, 0, 160), kBack = RGB(255, 255, 230);
// Texts 75 % of the base sizes 20 and 8; the left Y axis's tick marks take 10.
constexpr int kH = 15, kW = 6, kTicks = 10;
constexpr int kLeft = 40, kTop = 40, kBottom = 260;
// The X texts stand on this line; the Y texts start at this column.
constexpr int kXTextY = kBottom - kH, kYTextX = kLeft + kTicks + 2 * kW;
constexpr double kNull = -1.0;

// A 400 x 300 image whose plot (40, 40)-(360, 260) shows X 0 to 80 at four
// units a value and Y 0 to 110 at two.
class AxisAnnotations : public ::testing::Test {
protected:
    AxisAnnotations() {
        vxtest::SetUnscaled(chart, 400, 300);
        chart.m_nTextHeight = 20;
        chart.m_nTextWidth = 8;
        chart.m_strLabelFont = "Arial";
        chart.m_nTextShadowMode = 0;
        chart.m_rcPlot = {kLeft, kTop, 360, kBottom};
        chart.m_anLayoutMargins[2] = kTicks;
        chart.m_dXDrawnMin = 0.0;
        chart.m_dXMax = 80.0;
        chart.m_dXUnitsToLogical = 4.0;
        chart.m_adYMin[kFirst] = 0.0;
        chart.m_adYMax[kFirst] = 110.0;
        chart.m_adYScale[kFirst] = 2.0;
        chart.m_bAnyLeftY = TRUE;
        chart.m_dNullValue = kNull;
        chart.m_crGraphFore = kFore;
        chart.m_crGraphBack = kBack;
        measure_.CreateCompatibleDC(nullptr);
        chart.m_pMeasureDC = &measure_;
    }
    ~AxisAnnotations() override {
        chart.m_pMeasureDC = nullptr;
        measure_.DeleteDC();
    }

    // Annotations at the values, texts "0", "1", ... unless given.
    void Annotate(int nAxis, const std::vector<double>& values, std::vector<const char*> texts = {}) {
        NCDoubleArray& v = nAxis == kXAxis ? chart.m_adXAxisAnnotationValue : chart.m_adYAxisAnnotationValue;
        NCLabelArray& t = nAxis == kXAxis ? chart.m_aXAxisAnnotationText : chart.m_aYAxisAnnotationText;
        v.SetFromBuffer(values.data(), int(values.size()));
        t.RemoveAll();
        for (size_t i = 0; i < values.size(); ++i)
            t.Add(i < texts.size() ? CString(texts[i]) : CString(std::to_string(i).c_str()));
    }

    HMETAFILE Record(int nAxis) {
        return recording_.Record([this, nAxis](CMetaFileDC& layer) {
            chart.m_pDataDC = &layer;
            chart.DrawAxisAnnotations(nAxis);
            chart.m_pDataDC = nullptr;
        });
    }

    // Where each text was drawn along its axis: x for the X axis, y for the Y axis.
    std::vector<int> Places(int nAxis) {
        std::vector<int> places;
        for (const TextRecord& t : vxtest::Texts(Record(nAxis))) {
            EXPECT_EQ(nAxis == kXAxis ? t.y : t.x, nAxis == kXAxis ? kXTextY : kYTextX) << t;
            places.push_back(nAxis == kXAxis ? t.x : t.y);
        }
        return places;
    }

    // x from kLeft + start on, `count` texts 2W apart.
    static std::vector<int> Spread(int start, int count, int spacing = 2 * kW) {
        std::vector<int> places;
        for (int m = 0; m < count; ++m) places.push_back(start + m * spacing);
        return places;
    }

    Graph chart;

private:
    CDC measure_;
    vxtest::LayerRecording recording_;
};

std::vector<int> Joined(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<double> Steps(double from, double step, int count) {
    std::vector<double> values;
    for (int j = 0; j < count; ++j) values.push_back(from + j * step);
    return values;
}

TEST_F(AxisAnnotations, CloseXValuesFormGroupsSpreadTwoTextWidthsApartInsideThePlot) {
    struct Case {
        const char* what;
        std::vector<double> values;
        int lookAhead;
        std::vector<int> x;
        std::vector<const char*> texts = {};
    } cases[] = {
        // Centred on 124 (the middle of 30 and 32): 124 - 3 W; the fourth alone at 280 - W.
        {"three close ones and a far fourth", {30, 31, 32, 70}, 20, {146, 158, 170, kLeft + 274}},
        // Held at the plot's left; the next group starts where it ended, not at 40 - W.
        {"a group at the left end and the one after it", {1, 2, 3, 10}, 20, {40, 52, 64, 76}},
        {"a group at the right end", {78, 79}, 20, {kLeft + 296, kLeft + 308}},
        // The first 21 laid out as 20 about (30 + 32.5) / 2; the rest follow
        // the first group's end, which also holds them inside the plot.
        {"25 close ones, look-ahead 20", Steps(30, 0.125, 25), 20,
         Joined(Spread(kLeft + 5, 21), Spread(kLeft + 257, 4))},
        {"look-ahead 3 used as 5", Steps(30, 0.125, 8), 3, Joined(Spread(kLeft + 91, 6), Spread(kLeft + 163, 2))},
        {"out of range or without text: skipped where a group would start", {-5, 90, 40, 60}, 20, {kLeft + 154},
         {"below", "above", "in", ""}},
    };
    for (const Case& c : cases) {
        Annotate(kXAxis, c.values, c.texts);
        chart.m_nAxisAnnotLookAhead = c.lookAhead;
        EXPECT_EQ(Places(kXAxis), c.x) << c.what;
    }
}

TEST_F(AxisAnnotations, LaterMembersOfAGroupAreDrawnWhateverTheirRangeOrText) {
    // -0.5 lies below the axis and has no text, yet it keeps its slot between
    // "a" and "c" and its leader runs to its own value left of the plot.
    Annotate(kXAxis, {1, -0.5, 2}, {"a", "", "c"});
    const HMETAFILE hMeta = Record(kXAxis);
    std::vector<TextRecord> written;
    for (const TextRecord& t : vxtest::Texts(hMeta))
        if (!t.text.empty()) written.push_back(t);
    const std::vector<TextRecord> expected{{kLeft, kXTextY, "a"}, {kLeft + 4 * kW, kXTextY, "c"}};
    EXPECT_EQ(written, expected);
    const std::vector<RECT> leaders = vxtest::LineSegments(hMeta);
    ASSERT_EQ(leaders.size(), 3u);
    EXPECT_EQ(leaders[1].right, kLeft - 2);
    // A value at or above the axis's maximum ends the group and is not drawn.
    Annotate(kXAxis, {30, 30.5, 100}, {"a", "b", "far"});
    EXPECT_EQ(Places(kXAxis), (std::vector<int>{kLeft + 109, kLeft + 121}));
}

TEST_F(AxisAnnotations, ANullValueTakesItsSlotButNoPartInTheGroupsExtent) {
    // 30, null, 31 is laid out as 30 and 31 alone would be (two counted,
    // centred on 122), the null text in the middle slot.
    Annotate(kXAxis, {30, kNull, 31, 70});
    EXPECT_EQ(Places(kXAxis), (std::vector<int>{kLeft + 110, kLeft + 122, kLeft + 134, kLeft + 274}));
}

TEST_F(AxisAnnotations, YGroupsStandUprightAndStayBetweenTheBottomAndTheTop) {
    struct Case {
        const char* what;
        std::vector<double> values;
        std::vector<int> y;
    } cases[] = {
        // Centre (2 x 108.5 + H), start centre - H, pushed down to 220 - H.
        {"near the top", {108, 109}, {kBottom - 205, kBottom - 220}},
        {"near the bottom", {1}, {kBottom - kH}},
        // Sixteen close ones cannot fit: the top bound wins over the bottom one.
        {"more than the axis holds", Steps(50, 0.125, 16), Spread(kBottom + 5, 16, -kH)},
    };
    for (const Case& c : cases) {
        Annotate(kYAxis, c.values);
        EXPECT_EQ(Places(kYAxis), c.y) << c.what;
    }
}

TEST_F(AxisAnnotations, LeaderLinesRunFromEachTextToItsOwnValueOnTheAxis) {
    Annotate(kXAxis, {30, 31, 32});
    const std::vector<RECT> x = vxtest::LineSegments(Record(kXAxis));
    ASSERT_EQ(x.size(), 3u);
    for (int m = 0; m < 3; ++m) {
        const RECT expected{146 + m * 2 * kW + kW, kXTextY, kLeft + (30 + m) * 4, kBottom};
        EXPECT_TRUE(EqualRect(&x[size_t(m)], &expected)) << m;
    }
    Annotate(kYAxis, {108, 109});
    const std::vector<RECT> y = vxtest::LineSegments(Record(kYAxis));
    const std::vector<RECT> expectedY{{kYTextX, 55 + kH / 2, kLeft, kBottom - 216},
                                      {kYTextX, 40 + kH / 2, kLeft, kBottom - 218}};
    ASSERT_EQ(y.size(), 2u);
    for (size_t m = 0; m < 2; ++m) EXPECT_TRUE(EqualRect(&y[m], &expectedY[m])) << m;
}

TEST_F(AxisAnnotations, TheGraphCountsItsXFromTheFirstPointInViewAndALogAxisSkipsValuesAtOrBelowZero) {
    NCUIntArray points;
    for (UINT p : {5u, 6u, 7u}) points.Add(p);
    chart.m_pActivePoints = &points;
    Annotate(kXAxis, {35});
    EXPECT_EQ(Places(kXAxis), (std::vector<int>{kLeft + 114})) << "35 is the 31st point from 5";
    chart.m_pActivePoints = nullptr;

    chart.m_bXLog = TRUE;  // decades 0 to 2, 160 units each
    chart.m_dXMax = 2.0;
    chart.m_dXUnitsToLogical = 160.0;
    Annotate(kXAxis, {0, -5, 10});
    EXPECT_EQ(Places(kXAxis), (std::vector<int>{kLeft + 154}));
}

TEST_F(AxisAnnotations, TheLookAheadIsClampedAndStoredBackEvenWhenNothingIsDrawn) {
    chart.m_bAnyLeftY = FALSE;
    Annotate(kYAxis, {50});
    for (auto [stored, used] : {std::pair{3, 5}, {1000, 200}, {-1, 200}, {20, 20}}) {
        chart.m_nAxisAnnotLookAhead = stored;
        EXPECT_TRUE(vxtest::Texts(Record(kYAxis)).empty()) << "no left Y axis in view";
        EXPECT_EQ(chart.m_nAxisAnnotLookAhead, used) << stored;
    }
}

TEST_F(AxisAnnotations, EachTextBecomesAHotSpotWhenTheAxisAsksForThem) {
    Annotate(kXAxis, {30, 31});
    Annotate(kYAxis, {50});
    chart.m_nXAxisAnnotationHeight = TRUE;
    Record(kXAxis);
    Record(kYAxis);
    EXPECT_EQ(chart.m_aHotSpots.GetSize(), 2) << "only the X axis's";
    chart.m_nYAxisAnnotationHeight = TRUE;
    Record(kYAxis);
    ASSERT_EQ(chart.m_aHotSpots.GetSize(), 3);
    VXHOTSPOT spot[3];
    for (int i = 0; i < 3; ++i) chart.m_aHotSpots.GetAt(i, &spot[i]);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(spot[i].nType, 7);
        EXPECT_EQ(spot[i].nIndex1, i);
        EXPECT_EQ(spot[i].nIndex2, 0);
        // Across two text widths, up the length of the text from the line it stands on.
        EXPECT_EQ(spot[i].rcArea.right - spot[i].rcArea.left, 2 * kW);
        EXPECT_EQ(spot[i].rcArea.bottom, kXTextY);
        EXPECT_GT(kXTextY - spot[i].rcArea.top, 2);
    }
    EXPECT_EQ(spot[2].nType, 8);
    EXPECT_EQ(spot[2].nIndex1, 0);
    EXPECT_EQ(spot[2].rcArea.left, kYTextX);
    EXPECT_EQ(spot[2].rcArea.bottom - spot[2].rcArea.top, kH);
    EXPECT_GT(spot[2].rcArea.right - spot[2].rcArea.left, 2);
}

// The text colour in effect at each text.
std::vector<COLORREF> TextColors(HMETAFILE hMeta) {
    std::vector<COLORREF> colors;
    COLORREF current = 0;
    for (const vxtest::MetafileRecord& r : vxtest::MetafileRecords(hMeta)) {
        if (r.function == META_SETTEXTCOLOR) current = COLORREF(r.params[0] | r.params[1] << 16);
        if (r.function == META_TEXTOUT || r.function == META_EXTTEXTOUT) colors.push_back(current);
    }
    return colors;
}

TEST_F(AxisAnnotations, TextsTakeTheListsColoursInColourAndOneInkInTheMonochromeStyles) {
    constexpr COLORREF kRed = RGB(200, 0, 0);
    struct Case {
        const char* what;
        int style;
        COLORREF back;
        std::vector<DWORD> colors;
        std::vector<COLORREF> expected;
    } cases[] = {
        {"no list", VXVS_COLOR, kBack, {}, {kFore, kFore, kFore}},
        {"a list: 1 is the foreground, beyond it black", VXVS_COLOR, kBack, {kRed, 1}, {kRed, kFore, 0}},
        {"monochrome", VXVS_MONO, kBack, {kRed, 1}, {0, 0, 0}},
        {"monochrome on black", VXVS_MONOSYMBOL, 0, {kRed}, {0xFFFFFF, 0xFFFFFF, 0xFFFFFF}},
    };
    Annotate(kXAxis, {10, 40, 70});
    for (const Case& c : cases) {
        chart.m_nViewingStyle = c.style;
        chart.m_crGraphBack = c.back;
        chart.m_aXAxisAnnotationColor.SetFromBuffer(c.colors.data(), int(c.colors.size()));
        EXPECT_EQ(TextColors(Record(kXAxis)), c.expected) << c.what;
    }
}

TEST_F(AxisAnnotations, PlaybackShowsTheTextsAboveThePlotBottomWithTheirLeaderLines) {
    Annotate(kXAxis, {30, 31, 32, 70}, {"Alpha", "Beta", "Gamma", "Delta"});
    vxtest::Canvas canvas(400, 300, kBack);
    PlayMetaFile(canvas.dc()->GetSafeHdc(), Record(kXAxis));
    // The leader of 70 runs straight down at x 320 from the text to the axis.
    EXPECT_EQ(canvas.Count({kLeft + 280, kXTextY, kLeft + 281, kBottom}, kFore), kH);
    // Each text reads upwards right of its x, above the line it stands on.
    for (int x : {146, 158, 170, kLeft + 274}) {
        EXPECT_GT(canvas.CountNot({x, kXTextY - 40, x + kH, kXTextY}, kBack), 40) << x;
        EXPECT_EQ(canvas.CountNot({x, kTop, x + kH, kXTextY - 60}, kBack), 0) << x;
    }
    EXPECT_EQ(canvas.CountNot({kLeft, kTop, 146, kBottom}, kBack), 0);
}

}  // namespace
