// The graph annotations of a Graph: which are drawn, where their texts go,
// the areas their symbols keep free, the shapes they draw and their hot
// spots.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "api/property_host.h"
#include "charts/graph/graph.h"
#include "render/drawing_test_support.h"
#include "render/metafile_lines.h"
#include "render/metafile_trace.h"
#include "render/text_sizes.h"
#include "vxgraphs.h"
#include "vxgraphs_props.h"

namespace {

constexpr int kWidth = 600, kHeight = 400;
constexpr COLORREF kRed = RGB(220, 0, 0), kGreen = RGB(0, 170, 0), kBlue = RGB(0, 0, 220);

// The colour comes last and has a default, so a case that does not look at colours can leave it
// out.
struct Annot {
    double x, y;
    int type;
    std::string text;
    COLORREF color = kRed;
};

using vxtest::DrawnText;

// A test calls MakeGraph, then Set, then Build, and reads the result through Texts, Paint and the
// hot spots. These show the image of the last Build, so a change of properties counts only after
// another one. Logical and Pixel tell where a graph value should have landed in that image.
class GraphAnnotationsTest : public vx::testing::PropertyHost {
protected:
    void TearDown() override {
        // Released before the base class tears down; as a member it would otherwise live on until
        // the fixture's destructor.
        canvas_.reset();
        PropertyHost::TearDown();
    }

    // A Graph of ten points at Y 5 on a Y range of 0 to 100, its
    // annotations shown.
    Graph& MakeGraph() {
        handle = AddChart(VXOT_GRAPH);
        EXPECT_TRUE(VXnset(handle, VXP_nSUBSETS, 1));
        EXPECT_TRUE(VXnset(handle, VXP_nPOINTS, 10));
        const std::vector<float> y(10, 5.0f);
        VXvset(handle, VXP_afYDATA, y.data(), 10);
        const double low = 0.0, high = 100.0;
        VXnset(handle, VXP_nYRANGEMODE, VXRM_MINMAX);
        VXvset(handle, VXP_dYMANUALMIN, &low, 1);
        VXvset(handle, VXP_dYMANUALMAX, &high, 1);
        VXnset(handle, VXP_bSHOWLEGEND, FALSE);
        VXnset(handle, VXP_bSHOWGRAPHANNOTATIONS, TRUE);
        return static_cast<Graph&>(Chart(handle));
    }

    // The lists of the annotations; `texts` of them carry a text.
    void Set(const std::vector<Annot>& annots, std::optional<size_t> texts = std::nullopt) {
        std::vector<double> x, y;
        std::vector<int> types;
        std::vector<DWORD> colors;
        std::string joined;
        // Left out, every annotation has a text. A smaller number cuts the text list short while
        // the other lists keep their full length: with 3 of five annotations the string is
        // "a\tb\tc\t", sent with a count of 3.
        const size_t withText = texts.value_or(annots.size());
        for (size_t i = 0; i < annots.size(); ++i) {
            x.push_back(annots[i].x), y.push_back(annots[i].y);
            types.push_back(annots[i].type), colors.push_back(annots[i].color);
            if (i < withText) joined += annots[i].text + "\t";
        }
        const int n = int(annots.size());
        VXvset(handle, VXP_adGRAPHANNOTX, x.data(), n);
        VXvset(handle, VXP_adGRAPHANNOTY, y.data(), n);
        VXvset(handle, VXP_anGRAPHANNOTTYPE, types.data(), n);
        VXvset(handle, VXP_adwGRAPHANNOTCOLOR, colors.data(), n);
        VXvset(handle, VXP_aszGRAPHANNOTTEXT, joined.data(), int(withText));
    }

    // Reinitializes first and then forces a total build at the fixed size, which Paint and Pixel
    // assume as well. The reference is to the same chart MakeGraph returned.
    Graph& Build() {
        Graph& g = static_cast<Graph&>(Chart(handle));
        EXPECT_TRUE(VXreinitialize(handle));
        EXPECT_TRUE(g.ResetImage(VXRI_TOTAL, kWidth, kHeight));
        return g;
    }

    // The texts drawn over the plot, which the axis labels beside it are not.
    std::vector<DrawnText> Texts() {
        const Graph& g = static_cast<Graph&>(Chart(handle));
        std::vector<DrawnText> texts = vxtest::MetafileTexts(g.m_hDataMeta);
        std::erase_if(texts, [&](const DrawnText& t) { return t.x < g.m_rcPlot.left; });
        return texts;
    }

    // The image played onto a canvas of its own pixels.
    vxtest::Canvas& Paint() {
        // Makes a fresh canvas each time, so nothing painted before remains. The reference
        // returned by an earlier call is invalid from here on.
        canvas_.emplace(kWidth, kHeight);
        PlayMetaFile(canvas_->dc()->GetSafeHdc(), Chart(handle).m_hDisplayMeta);
        return *canvas_;
    }

    // Where graph value (x, y) lies, in logical units.
    static POINT Logical(const Graph& g, double x, double y) {
        // X is measured from the plot's left edge, where the drawn minimum lies: with a minimum of
        // 1, x = 4 is three units to the right. Y is measured up from the bottom of the first
        // axis's area and therefore subtracted, as logical y grows downwards.
        const CRect& area = g.m_arcAxisArea[vx::ShownPos(0)];
        return {int(g.m_rcPlot.left + (x - g.m_dXDrawnMin) * g.m_dXUnitsToLogical),
                int(area.bottom - (y - g.m_adYMin[vx::ShownPos(0)]) * g.m_adYScale[vx::ShownPos(0)])};
    }
    // The same in pixels of the painted image.
    static POINT Pixel(const Graph& g, double x, double y) {
        const POINT p = Logical(g, x, y);
        // Multiplied as double before the division, so that neither overflow nor integer rounding
        // shifts the point. On a logical width of 12000, x = 6000 becomes pixel 300 of 600.
        return {int(double(p.x) * kWidth / g.m_nLogicalWidth), int(double(p.y) * kHeight / g.m_nLogicalHeight)};
    }
    // The extra 1 makes up for the excluded right and bottom edges: the square has 2d + 1 pixels a
    // side with p in its middle, so d = 2 gives 25 pixels and d = 3 gives 49.
    static RECT Around(POINT p, int d) { return {p.x - d, p.y - d, p.x + d + 1, p.y + d + 1}; }

    HWND handle{};
    std::optional<vxtest::Canvas> canvas_;
};

std::vector<std::string> TextsOf(const std::vector<DrawnText>& texts) {
    std::vector<std::string> out;
    for (const DrawnText& t : texts) out.push_back(t.text);
    return out;
}

// Keeps the order in which the spots were added, which the hot spot test relies on when it picks
// them by index.
std::vector<VXHOTSPOT> AnnotationSpots(const Graph& g) {
    std::vector<VXHOTSPOT> spots;
    for (int i = 0; i < g.m_aHotSpots.GetSize(); ++i) {
        VXHOTSPOT spot;
        g.m_aHotSpots.GetAt(i, &spot);
        if (spot.nType == VXHS_ANNOTATION) spots.push_back(spot);
    }
    return spots;
}

// Left and top belong to the rectangle, right and bottom do not, as with PtInRect.
bool Contains(const RECT& rc, POINT p) { return rc.left <= p.x && p.x < rc.right && rc.top <= p.y && p.y < rc.bottom; }

TEST_F(GraphAnnotationsTest, TypesDecideWhatIsDrawnAndTextsBeyondTheListShowTheirNumbers) {
    MakeGraph();
    // Only the first three have a text. The entries at index 3 and 4 show their numbers counted
    // from one, "4" and "5".
    Set({{2, 60, 0, "a"}, {3, 60, 101, "b"}, {4, 60, -5, "c"}, {5, 60, 0, ""}, {6, 60, 105, ""}}, 3);
    Build();
    EXPECT_EQ(TextsOf(Texts()), (std::vector<std::string>{"a", "b", "c", "4", "5"}));

    Set({{2, 60, 30000, "hidden"}, {3, 60, 1000, "no right axis"}, {4, 60, 0, "shown"}});
    Build();
    EXPECT_EQ(TextsOf(Texts()), (std::vector<std::string>{"shown"}));

    // The same text is read in two ways: with '|' as separator, "|L" is a placement code and is
    // not drawn; with '#' it is ordinary text.
    Set({{4, 60, 5, "|Lword"}});
    VXnset(handle, VXP_nSEPARATORCHAR, '#');
    Build();
    EXPECT_EQ(TextsOf(Texts()), (std::vector<std::string>{"|Lword"})) << "another separator: a free text";
    VXnset(handle, VXP_nSEPARATORCHAR, '|');
    Graph& g = Build();
    ASSERT_EQ(TextsOf(Texts()), (std::vector<std::string>{"word"}));
    const POINT at = Logical(g, 4, 60);
    EXPECT_GT(Texts()[0].x, at.x) << "right of the point";
    EXPECT_GT(Texts()[0].y, at.y) << "below it";
}

TEST_F(GraphAnnotationsTest, AReservedRectangleKeepsSearchedTextsOut) {
    MakeGraph();
    // Types 46 and 47 give the opposite corners (4, 60) and (6, 40), and the 103 after them
    // reserves the area between. The text added below asks for (5, 50), its very centre, so it has
    // to move out.
    const std::vector<Annot> corners = {{4, 60, 46, ""}, {6, 40, 47, ""}, {0, 0, 103, ""}};
    std::vector<Annot> annots = corners;
    annots.push_back({5, 50, 104, "searched"});
    Set(annots);
    Graph& g = Build();
    ASSERT_EQ(TextsOf(Texts()), (std::vector<std::string>{"searched"}));
    const POINT first = Logical(g, 4, 60), second = Logical(g, 6, 40), text{Texts()[0].x, Texts()[0].y};
    // The corner with the larger graph Y is the top one, because logical y grows downwards.
    const RECT reserved{first.x, first.y, second.x, second.y};
    EXPECT_FALSE(Contains(reserved, text)) << text.x << "," << text.y;

    annots.erase(annots.begin() + 2);  // the corners alone reserve only their own boxes
    Set(annots);
    Build();
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_TRUE(Contains(reserved, {Texts()[0].x, Texts()[0].y}));
}

TEST_F(GraphAnnotationsTest, OnlyAnnotationsInsideTheRangesReserveButThoseOnALimitAreDrawn) {
    MakeGraph();
    Set({{5, 99, 6, "x"}});
    // Kept as a number, because the next Build changes the list of the same chart.
    const int inside = Build().m_aOccupiedRects.GetSize();
    Set({{5, 100, 6, "x"}});
    Graph& g = Build();
    EXPECT_EQ(g.m_aOccupiedRects.GetSize(), inside - 1) << "one box fewer on the Y maximum";
    EXPECT_GT(Paint().Count(Around(Pixel(g, 5, 100), 3), kRed), 0) << "yet its symbol is drawn";
}

TEST_F(GraphAnnotationsTest, SymbolsLinesAndPolygonsAreDrawnInTheirColours) {
    MakeGraph();
    Set({{3, 70, 6, "", kRed},
         {5, 30, 38, "", kGreen},
         {8, 30, 45, "", kGreen},
         {6, 80, 74, "", kBlue},
         {9, 80, 75, "", kBlue},
         {7.5, 50, 76, "", kBlue}},
        0);
    Graph& g = Build();
    const vxtest::Canvas& c = Paint();
    // The square looked at has 25 pixels; an outline or a thin cross would not fill more than 15
    // of them.
    EXPECT_GT(c.Count(Around(Pixel(g, 3, 70), 2), kRed), 15) << "a solid square";
    const POINT a = Pixel(g, 5, 30), b = Pixel(g, 8, 30);
    // A band three pixels high, two short of each end, to allow for rounding. A line one pixel
    // thick still colours more than half of the length.
    EXPECT_GT(c.Count({a.x + 2, a.y - 1, b.x - 2, a.y + 2}, kGreen), (b.x - a.x) / 2) << "a line between two points";
    // At Y 70 the triangle reaches from x = 6.5 to 8.5, so this point is one unit from either
    // side. More than 40 of the 49 pixels must be blue, which an outline alone could not give.
    const POINT p = Pixel(g, 7.5, 70);  // inside the triangle
    EXPECT_GT(c.Count(Around(p, 3), kBlue), 40) << "a filled triangle";
}

TEST_F(GraphAnnotationsTest, UnderPlacementTwoACollidingTextIsLeftOutWithItsLeader) {
    MakeGraph();
    // Both ask for the same place. Only the second is blue, so blue pixels in the image can come
    // only from its text, leader or dot.
    Set({{5, 50, 104, "first"}, {5, 50, 37, "second", kBlue}});
    Build();
    EXPECT_EQ(TextsOf(Texts()), (std::vector<std::string>{"first", "second"})) << "the search moves it";

    static_cast<Graph&>(Chart(handle)).m_nGraphAnnotPlacement = 2;
    Graph& g = Build();
    EXPECT_EQ(TextsOf(Texts()), (std::vector<std::string>{"first"}));
    EXPECT_EQ(Paint().Count(g.m_rcPlot, kBlue), 0) << "no leader, no dot";
}

TEST_F(GraphAnnotationsTest, CodedTextsComeFirstAndLinesAreDrawnInBothPasses) {
    MakeGraph();
    Set({{5, 50, 104, "free"}, {5, 50, 104, "|Lcoded"}, {2, 20, 38, "", kGreen}, {9, 20, 45, "", kGreen}});
    Graph& g = Build();
    // The coded text is second in the list and yet drawn first; with no grow steps, further down,
    // the list order returns.
    EXPECT_EQ(TextsOf(Texts()), (std::vector<std::string>{"coded", "free"}));
    const POINT a = Logical(g, 2, 20), b = Logical(g, 9, 20);
    const auto segments = vxtest::LineSegments(g.m_hDataMeta);
    // Counts segments with exactly the ends Logical computes, running left to right. One for each
    // pass makes two.
    EXPECT_EQ(std::count_if(segments.begin(), segments.end(),
                            [&](const RECT& s) { return s.left == a.x && s.right == b.x && s.top == a.y; }),
              2);

    VXnset(handle, VXP_nLABELGROWSTEPS, 0);
    Build();
    EXPECT_EQ(TextsOf(Texts()), (std::vector<std::string>{"free", "coded"})) << "one pass in list order";
}

TEST_F(GraphAnnotationsTest, HotSpotsOfShapesAndContinuations) {
    MakeGraph().m_bGraphAnnotHotSpots = TRUE;
    // In the order found, spots 0 and 1 belong to the line, 2 to 5 to the shape at index 2, 6 to 9
    // to the shape at index 3, and 10 and 11 to the line again.
    Set({{2, 80, 46, ""}, {4, 40, 47, ""}, {0, 0, 48, ""}, {0, 0, 64, ""}, {6, 30, 38, ""}, {9, 30, 45, ""}}, 0);
    Graph& g = Build();
    const std::vector<VXHOTSPOT> spots = AnnotationSpots(g);
    // Pass 1 draws only the line; pass 2 the textless shapes and the line again.
    ASSERT_EQ(spots.size(), 12u);
    const POINT tl = Logical(g, 2, 80), br = Logical(g, 4, 40);
    // Clockwise from the top left, and the midpoints of the sides clockwise from the top: the
    // order in which the spots are expected.
    const POINT corners[] = {{tl.x, tl.y}, {br.x, tl.y}, {br.x, br.y}, {tl.x, br.y}};
    const POINT sides[] = {{(tl.x + br.x) / 2, tl.y}, {br.x, (tl.y + br.y) / 2}, {(tl.x + br.x) / 2, br.y},
                           {tl.x, (tl.y + br.y) / 2}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(spots[size_t(2 + k)].nIndex1, 2);
        EXPECT_TRUE(Contains(spots[size_t(2 + k)].rcArea, corners[k])) << k;
        EXPECT_EQ(spots[size_t(6 + k)].nIndex1, 3);
        EXPECT_TRUE(Contains(spots[size_t(6 + k)].rcArea, sides[k])) << k;
    }
    const RECT start = spots[0].rcArea, along = spots[1].rcArea;
    // The second pass must give the line the same boxes as the first.
    EXPECT_TRUE(::EqualRect(&spots[10].rcArea, &start));
    EXPECT_TRUE(::EqualRect(&spots[11].rcArea, &along));
    const POINT a = Logical(g, 6, 30), b = Logical(g, 9, 30);
    EXPECT_TRUE(Contains(start, a));
    EXPECT_EQ(along.left, a.x) << "the continuation's box runs along the segment";
    EXPECT_EQ(along.right, b.x);
    // The segment is level, so the box must extend above and below it; one as flat as the line
    // would contain no point.
    EXPECT_TRUE(along.top < a.y && a.y < along.bottom);
}

}  // namespace
