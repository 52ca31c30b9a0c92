// The horizontal and vertical line annotations of the 2D graphs, one pass
// at a time: which lines, ticks, circles and texts each pass draws and
// where, in which colours, and how the picture shows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "api/property_host.h"
#include "charts/graph/graph.h"
#include "platform/afx/gdi/metafile_dc.h"
#include "render/drawing_test_support.h"
#include "render/image_frame.h"
#include "render/metafile_lines.h"
#include "render/metafile_trace.h"
#include "vxgraphs.h"
#include "vxgraphs_props.h"

namespace {

constexpr int kWidth = 600, kHeight = 400;

using vxtest::DrawnText;

// A colour given to annotations alone, so that counting its pixels finds nothing else in the
// picture.
constexpr COLORREF kMarked = RGB(255, 0, 255);
constexpr int kNoGrid = 3;

// An arc's box and its start and end.
struct Arc {
    RECT box;
    POINT from, to;
};

// What one pass of one kind drew.
struct Drawn {
    // A segment is kept as a RECT whose corners are its two ends. It need not be normalized, so
    // comparisons take min and max first.
    std::vector<RECT> segments;
    std::vector<DrawnText> texts;
    std::vector<COLORREF> textColors;  // of each text, in order
    std::vector<Arc> arcs;
};

// The text colour in force at each text, and the arcs drawn.
void ReadColorsAndArcs(HMETAFILE meta, Drawn& drawn) {
    // Black is the text colour a device context starts with, in force until a record changes it.
    COLORREF color = 0;
    for (const vxtest::MetafileRecord& r : vxtest::MetafileRecords(meta)) {
        // The record carries the colour as two 16-bit words, low word first: RGB(0, 0, 128) comes
        // as 0 and 0x80 and is put together as 0x800000.
        if (r.function == META_SETTEXTCOLOR) color = COLORREF(r.params[0] | r.params[1] << 16);
        // An ExtTextOut record with a count of 0 draws no characters; counting it would shift the
        // colours against the texts, which are matched by index.
        if (r.function == META_TEXTOUT || (r.function == META_EXTTEXTOUT && r.params[2] != 0))
            drawn.textColors.push_back(color);
        // Metafile records hold a call's arguments in reverse, so Arc's first, the left of the
        // box, is parameter 7 and its last, the y of the end point, is parameter 0.
        if (r.function == META_ARC)
            drawn.arcs.push_back({{r.At(7), r.At(6), r.At(5), r.At(4)}, {r.At(3), r.At(2)}, {r.At(1), r.At(0)}});
    }
}

class LineAnnotationsTest : public vx::testing::PropertyHost {
protected:
    void TearDown() override {
        canvas_.reset();
        PropertyHost::TearDown();
    }

    // A Graph of ten points on a Y range of 0 to 100, built once; the last
    // `rightSubsets` subsets on a right Y axis.
    Graph& MakeGraph(int subsets = 1, int rightSubsets = 0) {
        handle = AddChart(VXOT_GRAPH);
        VXnset(handle, VXP_nSUBSETS, subsets);
        VXnset(handle, VXP_nPOINTS, 10);
        const std::vector<float> y(size_t(10 * subsets), 5.0f);
        VXvset(handle, VXP_afYDATA, y.data(), int(y.size()));
        VXnset(handle, VXP_nRIGHTYSUBSETCOUNT, rightSubsets);
        const double low = 0.0, high = 100.0;
        // The fixed range makes Y positions predictable: flat data of 5 would otherwise set the
        // range, and test values such as 40 could fall outside it.
        VXnset(handle, VXP_nYRANGEMODE, VXRM_MINMAX);
        VXvset(handle, VXP_dYMANUALMIN, &low, 1);
        VXvset(handle, VXP_dYMANUALMAX, &high, 1);
        VXnset(handle, VXP_bSHOWLEGEND, FALSE);
        return Build();
    }

    // Layout and scales are valid only after both calls, so a test sets its properties first and
    // computes positions with YOf and XOf afterwards.
    Graph& Build() {
        Graph& g = static_cast<Graph&>(Chart(handle));
        EXPECT_TRUE(VXreinitialize(handle));
        EXPECT_TRUE(g.ResetImage(VXRI_TOTAL, kWidth, kHeight));
        return g;
    }

    // A Polar Graph of two rings of points, radii up to 10, built once.
    BaseGrph& MakePolar() {
        handle = AddChart(VXOT_PGRAPH);
        VXnset(handle, VXP_nSUBSETS, 1);
        VXnset(handle, VXP_nPOINTS, 36);
        std::vector<float> x, y;
        // Odd points lie at radius 10 and even ones at 6, which leaves the test value 8 clear
        // between the two data rings.
        for (int p = 0; p < 36; ++p) x.push_back(float(10 * p)), y.push_back(p % 2 ? 10.0f : 6.0f);
        VXvset(handle, VXP_afXDATA, x.data(), 36);
        VXvset(handle, VXP_afYDATA, y.data(), 36);
        VXnset(handle, VXP_bSHOWLEGEND, FALSE);
        auto& g = dynamic_cast<BaseGrph&>(Chart(handle));
        EXPECT_TRUE(VXreinitialize(handle));
        EXPECT_TRUE(g.ResetImage(VXRI_TOTAL, kWidth, kHeight));
        return g;
    }

    // The image played onto a canvas of its own pixels.
    vxtest::Canvas& Paint() {
        // Replaces the canvas of the last call, so a reference from an earlier Paint must not be
        // used any more.
        canvas_.emplace(kWidth, kHeight);
        PlayMetaFile(canvas_->dc()->GetSafeHdc(), Chart(handle).m_hDisplayMeta);
        return *canvas_;
    }
    // A logical point in pixels of the painted image.
    POINT Pixel(POINT logical) {
        const RBaseEnt& g = Chart(handle);
        return {int(double(logical.x) * kWidth / g.m_nLogicalWidth), int(double(logical.y) * kHeight / g.m_nLogicalHeight)};
    }

    // The records of one call on a layer of its own.
    static Drawn Record(BaseGrph& g, const std::function<void()>& draw) {
        // Swaps the chart's layer for a new one, runs the call and puts the old one back before
        // the new one is closed and deleted, so the chart does not keep a pointer to a dead layer.
        // The metafile outlives its device context and is released only after everything has been
        // read out of it.
        CMetaFileDC* dc = vx::NewRecordingDC();
        CMetaFileDC* const saved = g.m_pDataDC;
        g.m_pDataDC = dc;
        draw();
        g.m_pDataDC = saved;
        const HMETAFILE meta = dc->Close();
        delete dc;
        Drawn drawn{vxtest::LineSegments(meta), vxtest::MetafileTexts(meta), {}, {}};
        ReadColorsAndArcs(meta, drawn);
        DeleteMetaFile(meta);
        return drawn;
    }

    // Leaves the chart with exactly one annotation, at index 0, written straight into its arrays,
    // so no rebuild is needed between calls. Colours are not touched: one that a test has set
    // stays for the calls that follow.
    static Drawn Horz(BaseGrph& g, double value, int type, const std::string& text, int pass) {
        g.m_adHorzLineAnnotationValue.RemoveAll();
        g.m_adHorzLineAnnotationValue.SetAtGrow(0, value);
        g.m_aHorzLineAnnotationType.RemoveAll();
        g.m_aHorzLineAnnotationType.SetAtGrow(0, UINT(type));
        g.m_aHorzLineAnnotationText.RemoveAll();
        g.m_aHorzLineAnnotationText.SetAtGrow(0, text.c_str());
        return Record(g, [&] { g.DrawHorzLineAnnotations(pass); });
    }

    static Drawn Vert(BaseGrph& g, double value, int type, const std::string& text, int pass) {
        g.m_adVertLineAnnotationValue.RemoveAll();
        g.m_adVertLineAnnotationValue.SetAtGrow(0, value);
        g.m_aVertLineAnnotationType.RemoveAll();
        g.m_aVertLineAnnotationType.SetAtGrow(0, UINT(type));
        g.m_aVertLineAnnotationText.RemoveAll();
        g.m_aVertLineAnnotationText.SetAtGrow(0, text.c_str());
        return Record(g, [&] { g.DrawVertLineAnnotations(pass); });
    }

    // Y grows downwards, so the distance is subtracted from the axis bottom: at 20 units a unit
    // and a minimum of 0, the value 40 lies 800 above it.
    static int YOf(const Graph& g, double v) {
        const vx::ShownPos p = vx::ShownPos(0);
        return int(g.m_arcAxisArea[p].bottom - (v - g.m_adYMin[p]) * g.m_adYScale[p]);
    }
    static int XOf(const Graph& g, double v) {
        return int(g.m_rcPlot.left + (v - g.m_dXDrawnMin) * g.m_dXUnitsToLogical);
    }

    // The chart made last; MakePolar replaces it, so Paint and Pixel then refer to the new chart.
    HWND handle{};
    std::optional<vxtest::Canvas> canvas_;
};

// True only for a line from plot edge to plot edge at exactly this y, in either direction; a tick
// does not qualify.
bool Across(const Drawn& d, const RECT& plot, int y) {
    return std::any_of(d.segments.begin(), d.segments.end(), [&](const RECT& s) {
        return s.top == y && s.bottom == y && std::min(s.left, s.right) == plot.left &&
               std::max(s.left, s.right) == plot.right;
    });
}

std::vector<std::string> TextsOf(const Drawn& d) {
    std::vector<std::string> out;
    for (const DrawnText& t : d.texts) out.push_back(t.text);
    return out;
}

// A text beginning with '|' carries its placement in the next letter, and both characters are
// dropped from what is drawn: "|Rright" prints "right" and "|czentre" prints "zentre". In these
// cases the line belongs to pass 0, while a text with the code R waits for pass 1. Type 1002 needs
// a right axis and draws neither line nor text here.
TEST_F(LineAnnotationsTest, EachPassDrawsItsLinesAndItsCodesTexts) {
    Graph& g = MakeGraph();
    const int y = YOf(g, 40);
    struct Case {
        int type;
        const char* text;
        int pass;
        bool line;
        std::vector<std::string> texts;
    } const cases[] = {
        {2, "plain", 0, true, {"plain"}},  {2, "plain", 1, false, {}},
        {1002, "right", 0, false, {}},     // no right Y axis
        {0, "|Rright", 0, true, {}},       {0, "|Rright", 1, false, {"right"}},
        {0, "|zodd", 0, true, {"odd"}},    {0, "|czentre", 0, true, {"zentre"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " pass " + std::to_string(c.pass));
        const Drawn d = Horz(g, 40, c.type, c.text, c.pass);
        EXPECT_EQ(Across(d, g.m_rcPlot, y), c.line);
        EXPECT_EQ(TextsOf(d), c.texts);
    }
    // An unknown code stands where a text without a code does.
    EXPECT_EQ(Horz(g, 40, 0, "|zsame", 0).texts.at(0).x, Horz(g, 40, 0, "same", 0).texts.at(0).x);
}

TEST_F(LineAnnotationsTest, ALeftTextOfThreeLinesCentresItsMiddleLineOnTheValue) {
    Graph& g = MakeGraph();
    const Drawn d = Horz(g, 50, 0, "|Lone\ntwo\nthree", 1);
    ASSERT_EQ(TextsOf(d), (std::vector<std::string>{"one", "two", "three"}));
    // With h at 20 and the value at y 500, the middle line's bottom lies at 510, so the line
    // covers 490 to 510, and the third line's bottom lies at 530.
    const int h = int(float(g.m_nTextHeight) * float(g.m_nLineAnnotationTextSize) / 100.0f);
    EXPECT_EQ(d.texts[1].y, YOf(g, 50) + h / 2) << "bottom-aligned, half a line below the value";
    EXPECT_EQ(d.texts[2].y - d.texts[1].y, h);
    EXPECT_LT(d.texts[0].x, g.m_rcPlot.left) << "left of the plot";
}

TEST_F(LineAnnotationsTest, VerticalCodesBAndAnUnknownLetterArePlacedAlike) {
    Graph& g = MakeGraph();
    const Drawn b = Vert(g, 4, 0, "|bone", 0), z = Vert(g, 4, 0, "|zone", 0);
    ASSERT_EQ(b.texts.size(), 1u);
    ASSERT_EQ(z.texts.size(), 1u);
    EXPECT_EQ(b.texts[0].x, z.texts[0].x);
    EXPECT_EQ(b.texts[0].y, z.texts[0].y);
}

TEST_F(LineAnnotationsTest, AGridTypeVerticalDrawsItsGridLineUnderTheDataAndOnlyTicksOver) {
    Graph& g = MakeGraph();
    g.m_nCurGridLines = 2;  // the X grid alone
    const int x = XOf(g, 4), a0 = g.m_arcAxisArea[vx::ShownPos(0)].top, bottom = g.m_rcPlot.bottom;
    const auto spans = [&](const Drawn& d) {
        return std::any_of(d.segments.begin(), d.segments.end(), [&](const RECT& s) {
            return s.left == x && s.right == x && std::min(s.top, s.bottom) == a0 &&
                   std::max(s.top, s.bottom) == bottom;
        });
    };
    EXPECT_TRUE(spans(Vert(g, 4, 8, "", 0)));
    const Drawn over = Vert(g, 4, 8, "", 1);
    EXPECT_FALSE(spans(over));
    // Needed because the loop below would pass on an empty list.
    ASSERT_FALSE(over.segments.empty());
    // The lower end may be no more than one text height above the plot bottom; a line higher up
    // would fail.
    for (const RECT& s : over.segments) EXPECT_GE(std::max(s.top, s.bottom), bottom - g.m_nTextHeight) << "a tick";
}

TEST_F(LineAnnotationsTest, ARightAxisValueIsDrawnOnTheRightScaleWhereTheAxisHasOne) {
    Graph& g = MakeGraph(2, 1);
    const vx::ShownPos p = vx::ShownPos(0);
    ASSERT_TRUE(g.m_abHasRightY[p]);
    // The middle of the right range is in view whatever limits the chart gave that axis.
    const double v = (g.m_adRightYMin[p] + g.m_adRightYMax[p]) / 2.0;
    const int y = int(g.m_arcAxisArea[p].bottom - (v - g.m_adRightYMin[p]) * g.m_adRightYScale[p]);
    const Drawn d = Horz(g, v, 1002, "right", 0);
    EXPECT_TRUE(Across(d, g.m_rcPlot, y));
    EXPECT_EQ(TextsOf(d), std::vector<std::string>{"right"});
    EXPECT_TRUE(Horz(g, g.m_adRightYMax[p] + 1.0, 1002, "beyond", 0).segments.empty()) << "outside its range";
}

TEST_F(LineAnnotationsTest, ATickOfType14KeepsItsColourForTheTextWhereType7TakesTheDesksForeground) {
    Graph& g = MakeGraph();
    g.m_aHorzLineAnnotationColor.RemoveAll();
    g.m_aHorzLineAnnotationColor.SetAtGrow(0, kMarked);
    g.m_crDeskFore = RGB(0, 0, 128);
    const Drawn seven = Horz(g, 40, 7, "|Lseven", 1), fourteen = Horz(g, 40, 14, "|Lfourteen", 1);
    ASSERT_EQ(seven.textColors.size(), 1u);
    ASSERT_EQ(fourteen.textColors.size(), 1u);
    EXPECT_EQ(seven.textColors[0], g.m_crDeskFore);
    EXPECT_EQ(fourteen.textColors[0], kMarked);
    // Equal counts come first, since the loop indexes both lists by k.
    ASSERT_EQ(seven.segments.size(), fourteen.segments.size()) << "drawn alike";
    for (size_t k = 0; k < seven.segments.size(); ++k)
        EXPECT_TRUE(EqualRect(&seven.segments[k], &fourteen.segments[k])) << k;
    EXPECT_EQ(Horz(g, 40, 2, "|Lplain", 1).textColors.at(0), kMarked) << "a line's text takes its colour";
}

TEST_F(LineAnnotationsTest, AScrolledGraphPlacesAVerticalValueFromItsFirstPointInView) {
    handle = AddChart(VXOT_GRAPH);
    VXnset(handle, VXP_nSUBSETS, 1);
    VXnset(handle, VXP_nPOINTS, 20);
    const std::vector<float> y(20, 5.0f);
    VXvset(handle, VXP_afYDATA, y.data(), 20);
    VXnset(handle, VXP_nPOINTSPERPAGE, 10);
    VXnset(handle, VXP_nFIRSTPOINTINVIEW, 6);  // counted from 1: point 5 from 0
    Graph& g = Build();
    ASSERT_EQ(g.FirstPointInView(), 5.0);
    // The value 7 counts from the start of the data; with point 5 first in view it stands at 7 - 5
    // = 2, and XOf takes positions within the page.
    const int x = XOf(g, 2.0);
    const Drawn d = Vert(g, 7, 0, "", 0);
    EXPECT_TRUE(std::any_of(d.segments.begin(), d.segments.end(), [&](const RECT& s) {
        return s.left == x && s.right == x;
    })) << "the value 7 drawn at X 2";
}

TEST_F(LineAnnotationsTest, APolarValueIsACircleOfTwoArcsAsFlatAsThePlot) {
    BaseGrph& g = MakePolar();
    // A plot twice as wide as high makes the circle an ellipse.
    g.m_rcPolarPlot = CRect(100, 50, 500, 250);
    const double v = 8.0, r = (v - g.m_adYMin[vx::ShownPos(0)]) * g.m_adYScale[vx::ShownPos(0)];
    // With a tiny radius the boxes would hardly differ and comparing them would prove little.
    ASSERT_GT(r, 10.0);
    const RECT box{int(300 - r), int(150 - r / 2), int(300 + r), int(150 + r / 2)};
    const Drawn ring = Horz(g, v, 0, "", 1);
    ASSERT_EQ(ring.arcs.size(), 2u);
    EXPECT_TRUE(EqualRect(&ring.arcs[0].box, &box));
    EXPECT_TRUE(EqualRect(&ring.arcs[1].box, &box));
    // Arc uses its start and end points only as directions from the centre, so they can lie on the
    // plot's edge instead of on the ellipse. The first arc runs from right to left and the second
    // back again, and together they close the ring.
    EXPECT_EQ(ring.arcs[0].from.x, 500);
    EXPECT_EQ(ring.arcs[0].to.x, 100);
    EXPECT_EQ(ring.arcs[1].from.x, 100);
    EXPECT_EQ(ring.arcs[1].to.x, 500);
    for (const Arc& a : ring.arcs) {
        EXPECT_EQ(a.from.y, 150);
        EXPECT_EQ(a.to.y, 150);
    }
    EXPECT_TRUE(Horz(g, v, 0, "", 0).arcs.empty()) << "circles are drawn over the data";
    // A tick type marks the radius on the horizontal through the pole, under the data.
    g.m_nCurGridLines = kNoGrid;
    const Drawn tick = Horz(g, v, 7, "", 0);
    EXPECT_TRUE(tick.arcs.empty());
    ASSERT_EQ(tick.segments.size(), 1u);
    // The mark crosses the horizontal at x = 300 + r and reaches an eighth of the text height up
    // and down.
    const int th8 = g.m_nTextHeight / 8, x = int(300 + r);
    EXPECT_EQ(tick.segments[0].left, x);
    EXPECT_EQ(tick.segments[0].right, x);
    EXPECT_EQ(std::min(tick.segments[0].top, tick.segments[0].bottom), 150 - th8);
    EXPECT_EQ(std::max(tick.segments[0].top, tick.segments[0].bottom), 150 + th8);
    EXPECT_TRUE(Horz(g, v, 7, "", 1).segments.empty());
}

// Pixels of the colour along a column or a row of the canvas, from `from` to `to` (excluded).
int MarkedDown(const vxtest::Canvas& c, int x, int from, int to) { return c.Count({x, from, x + 1, to}, kMarked); }
// The strip is one pixel high, so an annotation a row off is not found.
int MarkedAcross(const vxtest::Canvas& c, int y, int from, int to) { return c.Count({from, y, to, y + 1}, kMarked); }

TEST_F(LineAnnotationsTest, ThePictureShowsATickAGappedLineAndACircle) {
    // Two axes apart, one subset each, no grid: a tick at 40 and a line at point 4.
    handle = AddChart(VXOT_GRAPH);
    VXnset(handle, VXP_nSUBSETS, 2);
    VXnset(handle, VXP_nPOINTS, 10);
    const std::vector<float> y(20, 5.0f);
    VXvset(handle, VXP_afYDATA, y.data(), 20);
    const int perAxis[] = {1, 1};
    VXvset(handle, VXP_anSUBSETSPERAXIS, perAxis, 2);
    VXnset(handle, VXP_nMULTIAXISSTYLE, 1);
    VXnset(handle, VXP_nGRIDLINES, kNoGrid);
    VXnset(handle, VXP_bSHOWLEGEND, FALSE);
    const double low = 0.0, high = 100.0, horz = 40.0, vert = 4.0;
    VXnset(handle, VXP_nYRANGEMODE, VXRM_MINMAX);
    VXvset(handle, VXP_dYMANUALMIN, &low, 1);
    VXvset(handle, VXP_dYMANUALMAX, &high, 1);
    const int tick = 7, line = 0;
    const DWORD marked = kMarked;
    VXvset(handle, VXP_adHORZLINEANNOTVALUE, &horz, 1);
    VXvset(handle, VXP_anHORZLINEANNOTTYPE, &tick, 1);
    VXvset(handle, VXP_adwHORZLINEANNOTCOLOR, &marked, 1);
    VXvset(handle, VXP_adVERTLINEANNOTVALUE, &vert, 1);
    VXvset(handle, VXP_anVERTLINEANNOTTYPE, &line, 1);
    VXvset(handle, VXP_adwVERTLINEANNOTCOLOR, &marked, 1);
    VXnset(handle, VXP_bSHOWHORZLINEANNOTATIONS, TRUE);
    VXnset(handle, VXP_bSHOWVERTLINEANNOTATIONS, TRUE);
    Graph& g = Build();
    ASSERT_EQ(g.ShownAxisCount(), 2);
    const vxtest::Canvas& c = Paint();
    const RECT& plot = g.m_rcPlot;
    const CRect upper = g.m_arcAxisArea[vx::ShownPos(0)], lower = g.m_arcAxisArea[vx::ShownPos(1)];
    ASSERT_LT(upper.bottom, lower.top) << "the axes stand apart";

    // The line runs down both axes' areas and leaves the gap between them.
    const POINT top = Pixel({XOf(g, vert), upper.top}), gapTop = Pixel({0, upper.bottom}),
                gapBottom = Pixel({0, lower.top}), bottom = Pixel({0, plot.bottom});
    // Nine tenths instead of all leaves room for pixels lost to rounding at the ends.
    EXPECT_GT(MarkedDown(c, top.x, top.y, gapTop.y), (gapTop.y - top.y) * 9 / 10);
    EXPECT_GT(MarkedDown(c, top.x, gapBottom.y, bottom.y), (bottom.y - gapBottom.y) * 9 / 10);
    // The gap is narrowed by two pixels at the top and one at the bottom, so that the ends of the
    // two pieces of the line are not counted in it.
    EXPECT_EQ(MarkedDown(c, top.x, gapTop.y + 2, gapBottom.y - 1), 0) << "the gap";

    // The tick stands inside the plot at its left edge, a text width long, and no further.
    const POINT left = Pixel({plot.left, YOf(g, horz)}), tickEnd = Pixel({plot.left + g.m_nTextWidth, 0}),
                right = Pixel({plot.right, 0});
    EXPECT_GE(MarkedAcross(c, left.y, left.x, tickEnd.x), (tickEnd.x - left.x) * 9 / 10);
    // The vertical line has to stand right of the tick's end, or the stretch searched between them
    // would be empty and the check would prove nothing.
    ASSERT_GT(top.x, tickEnd.x + 4);
    EXPECT_EQ(MarkedAcross(c, left.y, tickEnd.x + 2, top.x - 1), 0) << "a tick, not a line";
    EXPECT_EQ(MarkedAcross(c, left.y, top.x + 2, right.x), 0);

    // A circle of radius 8 around the pole of a Polar Graph.
    BaseGrph& polar = MakePolar();
    const double v = 8.0;
    const int type = 0;
    VXvset(handle, VXP_adHORZLINEANNOTVALUE, &v, 1);
    VXvset(handle, VXP_anHORZLINEANNOTTYPE, &type, 1);
    VXvset(handle, VXP_adwHORZLINEANNOTCOLOR, &marked, 1);
    VXnset(handle, VXP_bSHOWHORZLINEANNOTATIONS, TRUE);
    // The annotation was set after MakePolar had built its image, so both steps are repeated
    // before painting.
    EXPECT_TRUE(VXreinitialize(handle));
    EXPECT_TRUE(polar.ResetImage(VXRI_TOTAL, kWidth, kHeight));
    const vxtest::Canvas& rings = Paint();
    const CRect& q = polar.m_rcPolarPlot;
    const POINT pole = Pixel({(q.left + q.right) / 2, (q.top + q.bottom) / 2});
    const double r = (v - polar.m_adYMin[vx::ShownPos(0)]) * polar.m_adYScale[vx::ShownPos(0)];
    // The vertical radius is scaled by height over width, the same flattening the plot has.
    const int rx = Pixel({int(r), 0}).x, ry = Pixel({0, int(r * q.Height() / q.Width())}).y;
    // The ring's four outermost points, each searched in a square of 5 by 5 pixels to allow for
    // rounding.
    for (const POINT at : {POINT{pole.x + rx, pole.y}, POINT{pole.x - rx, pole.y}, POINT{pole.x, pole.y - ry},
                           POINT{pole.x, pole.y + ry}}) {
        EXPECT_GT(rings.Count({at.x - 2, at.y - 2, at.x + 3, at.y + 3}, kMarked), 0) << at.x << "," << at.y;
    }
    // The corners of this box lie at about 0.71 of the radius, the root of 0.5 * 0.5 + 0.5 * 0.5,
    // so the ring stays outside it.
    EXPECT_EQ(rings.Count({pole.x - rx / 2, pole.y - ry / 2, pole.x + rx / 2, pole.y + ry / 2}, kMarked), 0)
        << "a ring, not a disc";
}

}  // namespace
