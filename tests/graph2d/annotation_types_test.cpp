// The graph annotation tables: type values read, texts read, the pens and
// sizes by type, the placement codes and the pointer's leader.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "charts/graph/graph.h"
#include "graph2d/annot/annotation_text.h"
#include "graph2d/annot/annotation_types.h"
#include "vxgraphs.h"

namespace {

// The right-axis values have 1000 taken off, so 1037 becomes 37 and 29999 becomes 28999. 30000 is
// the hidden mark and keeps its value, while 999 and -5 pass through unchanged.
TEST(AnnotationTypes, StoredValuesReadAsTypeSideAndVisibility) {
    struct Case {
        int stored, type;
        bool right, hidden;
    } const cases[] = {
        {30000, 30000, false, true}, {1037, 37, true, false}, {1500, 500, true, false},
        {-5, -5, false, false},      {999, 999, false, false}, {29999, 28999, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const vx::AnnotationType t = vx::DecodeAnnotationType(c.stored);
        EXPECT_EQ(t.nType, c.type);
        EXPECT_EQ(t.bRightAxis, c.right);
        EXPECT_EQ(t.bHidden, c.hidden);
    }
}

// A code is read only when the text begins with the separator; otherwise code is 0 and the text is
// kept whole. The text proper follows the last separator, so "|V3|4|a|b" gives "b". Values that
// are not numbers read as 0, and a lone separator is returned as its own code.
TEST(AnnotationTypes, TextsReadAsCodeProperTextAndPrefixPosition) {
    struct Case {
        const char* text;
        char separator;
        char code;
        const char* proper;
        std::optional<std::pair<double, double>> position;
    } const cases[] = {
        {"|Lword", '|', 'L', "word", std::nullopt},
        {"|Lword", '#', 0, "|Lword", std::nullopt},
        {"#Lword", '#', 'L', "word", std::nullopt},
        {"plain", '|', 0, "plain", std::nullopt},
        {"|", '|', '|', "", std::nullopt},
        {"|H1.5|-2e1|moved", '|', 'H', "moved", std::pair{1.5, -20.0}},
        {"|V3|4|a|b", '|', 'V', "b", std::pair{3.0, 4.0}},
        {"|Habc|def|zero", '|', 'H', "zero", std::pair{0.0, 0.0}},
        // Malformed: no separator between the values, or none after them.
        {"|H12|text", '|', 'H', "12|text", std::nullopt},
        {"|H12", '|', 'H', "12", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const vx::AnnotationText t = vx::ParseAnnotationText(c.text, c.separator);
        EXPECT_EQ(t.code, c.code);
        EXPECT_EQ(std::string(t.proper), c.proper);
        // This has to stop the test on a mismatch, because the lines below read through the parsed
        // position whenever one is expected.
        ASSERT_EQ(t.position.has_value(), c.position.has_value());
        if (c.position) {
            EXPECT_DOUBLE_EQ(t.position->x, c.position->first);
            EXPECT_DOUBLE_EQ(t.position->y, c.position->second);
        }
    }
}

TEST(AnnotationTypes, PensAndBrushesByType) {
    constexpr int kThick = 10;
    struct Case {
        int type;
        bool changes;
        int style, width;
        bool filled;
    } const cases[] = {
        {0, false, PS_SOLID, 1, false},       {5, true, PS_SOLID, 1, true},      {39, true, PS_DASH, 1, false},
        {43, true, PS_SOLID, 10, false},      {44, true, PS_SOLID, 18, false},   {45, false, PS_SOLID, 1, false},
        {50, true, PS_DOT, 1, false},         {55, true, PS_SOLID, 1, true},     {62, true, PS_SOLID, 18, false},
        {71, true, PS_SOLID, 1, true},        {78, true, PS_SOLID, 10, false},   {80, true, PS_DASH, 1, false},
        {83, true, PS_DASHDOTDOT, 1, false},  {87, true, PS_SOLID, 6, false},    {89, true, PS_SOLID, 30, false},
        {86, false, PS_SOLID, 1, false},      {104, false, PS_SOLID, 1, false},  {500, true, PS_SOLID, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const vx::AnnotationPen pen = vx::AnnotationPenOf(c.type, kThick);
        EXPECT_EQ(pen.bChanges, c.changes);
        // Where the type leaves the pen alone, the style, width and fill in the row are fillers
        // and are not compared.
        if (!c.changes) continue;
        EXPECT_EQ(pen.nStyle, c.style);
        EXPECT_EQ(pen.nWidth, c.width);
        EXPECT_EQ(pen.bFilled, c.filled);
    }
}

// The aspect of 2 makes each vertical half twice the horizontal one. Types 5, 15 and 30 reserve
// half of what they draw, for type 5 that is 50 against 100, while type 50 is drawn with the
// marker's half sizes exactly as passed in.
TEST(AnnotationTypes, HalfSizesFollowTheTypeTheFactorAndTheAspect) {
    Graph g;
    g.m_nLogicalWidth = 5000;
    g.m_fAspect = 2.0f;
    g.m_dGraphAnnotSize = 2.0;
    g.m_nGraphAnnotTextSize = 100;
    const std::pair<int, int> marker{7, 14};
    struct Case {
        int type;
        std::pair<int, int> drawn, reserved;
    } const cases[] = {
        {0, {1, 2}, {0, 0}},          {5, {100, 200}, {50, 100}},  {15, {50, 100}, {25, 50}},
        {30, {150, 300}, {75, 150}},  {37, {175, 350}, {14, 28}},  {50, marker, {25, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(vx::AnnotationHalfSizes(g, c.type, marker), c.drawn);
        EXPECT_EQ(vx::ReservedHalfSizes(g, c.type), c.reserved);
    }
    EXPECT_EQ(vx::PointerDotHalfSizes(g), (std::pair<int, int>{29, 58}));
}

// The symbol's centre is shifted by its half sizes, here 10 across and 20 down, so that the tip
// lands on the point. Type 9 moves from y 100 to 120 and type 35 to 80, type 94 moves sideways by
// 10, and type 97 moves both ways. Types 5 and 100 stay centred.
TEST(AnnotationTypes, TipsOfTrianglesAndArrowsMoveOntoThePoint) {
    const POINT at{100, 100};
    struct Case {
        int type;
        POINT drawn;
    } const cases[] = {
        {9, {100, 120}}, {22, {100, 120}}, {35, {100, 80}}, {92, {100, 120}}, {94, {90, 100}},
        {97, {110, 80}}, {5, {100, 100}},  {100, {100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const POINT p = vx::TipAlignedPoint(c.type, at, 10, 20);
        EXPECT_EQ(p.x, c.drawn.x);
        EXPECT_EQ(p.y, c.drawn.y);
    }
}

// The boxes of r, L, C, H and q are 200 wide and 50 high. S, e, E and V are turned: 50 wide and at
// least 200 high. H and V, the codes a drag writes, put the bottom left corner of the box on the
// point itself, while the other codes keep a distance from it.
TEST(AnnotationTypes, PlacementCodesPutTheBoxAroundThePoint) {
    const POINT at{1000, 1000};
    const vx::CodedTextMeasures m{40, 40, 1.0f, 50, 20, 200};
    struct Case {
        char code;
        UINT align;
        RECT box;
    } const cases[] = {
        {'r', TA_RIGHT | TA_BOTTOM, {770, 920, 970, 970}}, {'L', TA_LEFT | TA_TOP, {1030, 1030, 1230, 1080}},
        {'C', TA_CENTER | TA_TOP, {900, 1040, 1100, 1090}}, {'S', 0, {1040, 780, 1090, 1000}},
        {'e', 0, {975, 760, 1025, 960}},                    {'E', 0, {975, 1044, 1025, 1244}},
        {'H', 0, {1000, 950, 1200, 1000}},                  {'V', 0, {1000, 790, 1050, 1000}},
        {'q', TA_CENTER | TA_BOTTOM, {900, 910, 1100, 960}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const vx::CodedTextPlace p = vx::PlaceCodedText(c.code, at, m);
        EXPECT_EQ(p.align, c.align);
        EXPECT_EQ(p.box.left, c.box.left);
        EXPECT_EQ(p.box.top, c.box.top);
        EXPECT_EQ(p.box.right, c.box.right);
        EXPECT_EQ(p.box.bottom, c.box.bottom);
    }
}

// In each direction the leader starts at the box edge nearer the point or, where the box spans the
// point, at the middle of that span. For the first box, x 120 is the near edge and y is (80 + 110)
// / 2 = 95; a box that is off in both directions gives its nearest corner.
TEST(AnnotationTypes, APointerLeaderLeavesTheBoxOnTheSideFacingThePoint) {
    const POINT at{100, 100};
    struct Case {
        RECT box;
        POINT start;
    } const cases[] = {
        {{120, 80, 180, 110}, {120, 95}},  // right of the point, across its height
        {{120, 60, 180, 90}, {120, 90}},   // right and above
        {{80, 60, 140, 90}, {110, 90}},    // above, across its width
        {{20, 60, 80, 90}, {80, 90}},      // left and above
        {{80, 120, 140, 150}, {110, 120}}, // below, across its width
        {{20, 120, 80, 150}, {80, 120}},   // left and below
    };
    for (const Case& c : cases) {
        const POINT p = vx::PointerLeaderStart(c.box, at);
        EXPECT_EQ(p.x, c.start.x) << c.box.left << "," << c.box.top;
        EXPECT_EQ(p.y, c.start.y) << c.box.left << "," << c.box.top;
    }
}

}  // namespace
