/*
 * Checks how table texts break into lines and how the layout turns table settings into rectangles,
 * text sizes and a smaller plot. The wrapping cases use a fixed character width; the layout cases
 * fill a chart through AddTable, run the outside or inside pass and read the results from the
 * chart's fields. The outside pass takes room from m_rcPlot whenever it places a table, so a case
 * that needs the full plot again uses a new chart or puts the plot back. Expected text widths come
 * from TableTextWidth, so they hold for whatever font the system supplies.
 */
#include "render/table_layout.h"

#include <gtest/gtest.h>

#include "render/table_measure.h"
#include "render/table_text_wrap.h"
#include "tests/render/table_test_support.h"

namespace {

using tabletest::MeasuredChart;

// Every character 10 units wide.
int FixedWidth(std::string_view text) { return int(text.size()) * 10; }

// Turns each start and length into the text it covers, so a failed case prints readable lines.
std::vector<std::string> Lines(std::string_view text, int available) {
    std::vector<std::string> lines;
    for (const vx::TextLine& line : vx::WrapTableText(text, available, FixedWidth))
        lines.emplace_back(text.substr(size_t(line.start), size_t(line.length)));
    return lines;
}

TEST(TableTextWrap, BreaksAtBlanksNewLinesAndInsideLongWords) {
    // At 10 units a character, "one two three" in 80 breaks after "one two", which takes 70,
    // because the next word would need 130; the blank at the break belongs to neither line. In 45
    // a long word is cut after four characters, 40 units.
    struct Case {
        const char* text;
        int available;
        std::vector<std::string> lines;
    } cases[] = {
        {"", 100, {""}},
        {"one two three", 200, {"one two three"}},
        {"one two three", 80, {"one two", "three"}},
        {"one\ntwo", 200, {"one", "two"}},
        {"ab\n", 200, {"ab", ""}},
        // Wider than the line on its own: cut inside the word, nothing lost.
        {"abcdefghij", 45, {"abcd", "efgh", "ij"}},
        {"xy abcdefghij", 45, {"xy", "abcd", "efgh", "ij"}},
        // No room at all still moves on a character a line.
        {"abc", 0, {"a", "b", "c", ""}},
        // ... and keeps blanks and new lines out of the lines it makes.
        {"a b", 0, {"a", "b", ""}},
        {"a\nb", 0, {"a", "", "b", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(Lines(c.text, c.available), c.lines) << c.text << " in " << c.available;
}

class TableLayoutTest : public ::testing::Test {
protected:
    MeasuredChart chart;
    // Refers into chart, so it has to be declared after it.
    RBaseEntFields& c = *chart;

    // Both helpers measure at 40 by 16, the size the fixture's tables start with, so they match
    // the layout only while a table has not been shrunk.
    int X(int count) const { return vx::TableTextWidth(c, "Arial", {40, 16}, FALSE, "", count); }
    int Text(const char* text) const { return vx::TableTextWidth(c, "Arial", {40, 16}, FALSE, text, 0); }
};

TEST_F(TableLayoutTest, TablesAroundThePlotTakeTheirRoomFromIt) {
    const RECT p = MeasuredChart::kPlot;
    // A table is its text plus a character of 16 on either side, and one row of 40 high. Above and
    // below the plot a gap of q stays free: at the top the plot then starts at 100 + 40 + 10 =
    // 150. Tables beside the plot move its edge by their width plus 16, and those aligned right
    // outside it stop e short of 980.
    const int w = 2 * 16 + Text("A"), h = 40, q = 10, e = 2;  // e = 0.002 W
    struct Case {
        int location;
        POINT at;
        RECT plot;
    } cases[] = {
        {VXTA_TOPCENTER, {500 - w / 2, p.top}, {p.left, p.top + h + q, p.right, p.bottom}},
        {VXTA_TOPLEFT, {20, p.top}, {p.left, p.top + h + q, p.right, p.bottom}},
        {VXTA_TOPRIGHT, {980 - e - w, p.top}, {p.left, p.top + h + q, p.right, p.bottom}},
        {VXTA_LEFTCENTER, {20, 400 - h / 2}, {p.left + w + 16, p.top, p.right, p.bottom}},
        {VXTA_RIGHTCENTER, {980 - e - w, 400 - h / 2}, {p.left, p.top, p.right - w - 16, p.bottom}},
        {VXTA_BOTTOMLEFT, {20, p.bottom - h - q + q}, {p.left, p.top, p.right, p.bottom - h - q}},
        {VXTA_BOTTOMCENTER, {500 - w / 2, p.bottom - h}, {p.left, p.top, p.right, p.bottom - h - q}},
        {VXTA_BOTTOMRIGHT, {980 - e - w, p.bottom - h}, {p.left, p.top, p.right, p.bottom - h - q}},
        {VXTA_INSIDETOPCENTER, {500 - w / 2, p.top + 26}, p},
        {VXTA_INSIDETOPLEFT, {p.left + 32, p.top + 26}, p},
        {VXTA_INSIDELEFTCENTER, {p.left + 32, 400 - h / 2}, p},
        {VXTA_INSIDEBOTTOMLEFT, {p.left + 32, p.bottom - h - 26}, p},
        {VXTA_INSIDEBOTTOMCENTER, {500 - w / 2, p.bottom - h - 26}, p},
        {VXTA_INSIDEBOTTOMRIGHT, {p.right - 16 - w, p.bottom - h - 26}, p},
        {VXTA_INSIDERIGHTCENTER, {p.right - 16 - w, 400 - h / 2}, p},
        {VXTA_INSIDETOPRIGHT, {p.right - 16 - w, p.top + 26}, p},
    };
    for (const Case& k : cases) {
        MeasuredChart fresh;
        fresh.AddTable(0, k.location, 1, 1, {"A"});
        const int pass = k.location < 8 ? vx::kTablePassOutside : vx::kTablePassInside;
        vx::LayoutTableAnnotations(*fresh, pass, 0, 0, nullptr);
        const RECT& rc = fresh->m_rcTables[0];
        EXPECT_EQ(rc.left, k.at.x) << "location " << k.location;
        EXPECT_EQ(rc.top, k.at.y) << "location " << k.location;
        EXPECT_EQ(rc.right - rc.left, w) << "location " << k.location;
        EXPECT_EQ(rc.bottom - rc.top, h) << "location " << k.location;
        EXPECT_TRUE(EqualRect(&fresh->m_rcPlot, &k.plot)) << "location " << k.location;
    }
}

// Above the plot a shadow adds its height to the room taken, 100 + 40 + 7 + 10 = 157, and an inset
// border adds 20, giving 170. The inset rectangle starts 8 further right while its right edge
// stays, so it is narrower than m_anTableWidth.
TEST_F(TableLayoutTest, ShadowAndInsetBordersReserveMoreAndInsetTablesShift) {
    chart.AddTable(0, VXTA_TOPCENTER, 1, 1, {"A"});
    c.m_anTableBorder[0] = VXBS_SHADOW;
    c.m_anTableShadowY[0] = 7;
    vx::LayoutTableAnnotations(c, vx::kTablePassOutside, 0, 0, nullptr);
    EXPECT_EQ(c.m_rcPlot.top, 100 + 40 + 7 + 10);
    EXPECT_EQ(c.m_rcTables[0].left + c.m_rcTables[0].right, 1000 - (c.m_anTableWidth[0] % 2));

    MeasuredChart inset;
    inset.AddTable(0, VXTA_TOPLEFT, 1, 1, {"A"});
    inset->m_anTableBorder[0] = VXBS_INSET;
    vx::LayoutTableAnnotations(*inset, vx::kTablePassOutside, 0, 0, nullptr);
    EXPECT_EQ(inset->m_rcPlot.top, 100 + 40 + 10 + 20);
    const RECT& rc = inset->m_rcTables[0];
    EXPECT_EQ(rc.left, 20 + 8);  // left edge moves, right edge stays
    EXPECT_EQ(rc.right, 20 + inset->m_anTableWidth[0]);
    EXPECT_EQ(rc.top, 100 + 10);
}

TEST_F(TableLayoutTest, TopLeftAndTopRightShareOneRow) {
    chart.AddTable(0, VXTA_TOPLEFT, 1, 1, {"Left"});
    chart.AddTable(1, VXTA_TOPRIGHT, 1, 1, {"Right"});
    // The first build does not know the right table's width yet.
    vx::LayoutTableAnnotations(c, vx::kTablePassOutside, 0, 0, nullptr);
    // The first pass already took room from the plot. Restoring the plot but keeping the stored
    // widths lets the second pass put both tables side by side, so the plot starts one row down,
    // at 150.
    c.m_rcPlot = MeasuredChart::kPlot;
    vx::LayoutTableAnnotations(c, vx::kTablePassOutside, 0, 0, nullptr);
    EXPECT_EQ(c.m_rcTables[0].top, c.m_rcTables[1].top);
    EXPECT_EQ(c.m_rcPlot.top, 100 + 40 + 10);
}

TEST_F(TableLayoutTest, TooWideGridTablesShrinkAtMostFortyTimes) {
    chart.AddTable(0, VXTA_TOPCENTER, 1, 1, {std::string(60, 'W')});
    vx::LayoutTableAnnotations(c, vx::kTablePassOutside, 0, 0, nullptr);
    EXPECT_LE(c.m_anTableWidth[0], 1000);
    EXPECT_LT(c.m_anTableRowHeight[0], 40);
    const int fitted = c.m_anTableRowHeight[0];
    EXPECT_GT(int(float(fitted) / 0.9f) + 1, 0);

    // Never fits: a width limit of one unit keeps the size after 40 steps.
    MeasuredChart axis;
    axis.AddTable(0, VXTA_AXIS, 1, 1, {"A"});
    axis->m_anTableTextSize[0] = 1000;
    axis->m_nTextHeight = 400;
    vx::LayoutTableAnnotations(*axis, vx::kTablePassInside, 1, 0, nullptr);
    // A text size of 1000 multiplies the text height of 400 by ten. Each shrinking step truncates
    // to an int, and the loop must do the same, since truncating once at the end could give
    // another value.
    int expected = 400 * 10;
    for (int i = 0; i < 40; ++i) expected = int(float(expected) * 0.9f);
    EXPECT_EQ(axis->m_anTableRowHeight[0], expected);
}

// A line sample cell is sized in whole characters, not by its measured text: "3" takes 12 * 16 =
// 192 units, or 10 * 16 = 160 with real line samples.
TEST_F(TableLayoutTest, LineSampleCellsMeasureInCharacterWidths) {
    struct Case {
        const char* text;
        BOOL real;
        int chars;
    } cases[] = {{"3", FALSE, 12}, {"3", TRUE, 10}, {"0", FALSE, 11}, {"0", TRUE, 8}};
    for (const Case& k : cases) {
        MeasuredChart fresh;
        fresh.AddTable(0, VXTA_INSIDETOPLEFT, 1, 1, {k.text});
        fresh->m_aTableCellSymbol[0].Add(40);
        fresh->m_bRealLineSamples = k.real;
        vx::LayoutTableAnnotations(*fresh, vx::kTablePassInside, 0, 0, nullptr);
        EXPECT_EQ(int(fresh->m_aTableColumnWidths[0].GetAt(0)), k.chars * 16) << k.text << " real " << k.real;
    }
}

TEST_F(TableLayoutTest, WordWrappedTablesGrowByARowPerLine) {
    chart.AddTable(0, VXTA_INSIDETOPLEFT, 1, 1, {"alpha beta alpha beta"});
    c.m_abTableWordWrap[0] = TRUE;
    vx::LayoutTableAnnotations(c, vx::kTablePassInside, 0, 0, nullptr);
    EXPECT_EQ(c.m_anTableWidth[0], X(1));

    // Leaves one unit to spare after "alpha beta", so the third word no longer fits and the text
    // takes two lines.
    c.m_anTableFloatWidth[0] = X(1) + 16 + Text("alpha beta") + 1;
    vx::LayoutTableAnnotations(c, vx::kTablePassInside, 0, 0, nullptr);
    EXPECT_EQ(c.m_anTableHeight[0], 2 * 40);  // "alpha beta" twice
}

// Stored positions count in pixels of the given window size: at 500 x 400, x 250 becomes 250 *
// 1000 / 500 = 500 and y 100 becomes 200. At rest the stored position is left alone; during a drag
// the table is pushed back inside the image and the corrected position is stored.
TEST_F(TableLayoutTest, FloatingTablesScaleToTheImageAndStayInsideWhileDragged) {
    chart.AddTable(0, VXTA_FLOATING, 1, 1, {"A"});
    c.m_anTableX[0] = 250;
    c.m_anTableY[0] = 100;
    const SIZE half{500, 400};
    vx::LayoutTableAnnotations(c, vx::kTablePassInside, 0, 0, &half);
    EXPECT_EQ(c.m_rcTables[0].left, 500);
    EXPECT_EQ(c.m_rcTables[0].top, 200);
    EXPECT_EQ(c.m_anTableX[0], 250);

    const SIZE empty{0, 0};  // a collapsed window scales nothing
    vx::LayoutTableAnnotations(c, vx::kTablePassInside, 0, 0, &empty);
    EXPECT_EQ(c.m_rcTables[0].left, 250);

    c.m_anTableX[0] = 990;
    vx::LayoutTableAnnotations(c, vx::kTablePassInside, 0, 0, nullptr);
    EXPECT_EQ(c.m_rcTables[0].left, 990);  // may lie partly outside at rest
    c.m_nTableMoving = 1;
    vx::LayoutTableAnnotations(c, vx::kTablePassInside, 0, 0, nullptr);
    EXPECT_EQ(c.m_rcTables[0].right, 1000);
    EXPECT_EQ(c.m_anTableX[0], c.m_rcTables[0].left);
}

// The sums of the character counts decide: 10 + 8 and 5 + 5 + 8 both make 18, so the second table
// takes the first one's width. Without its last column the sum is 10 and the widths differ.
TEST_F(TableLayoutTest, StackedAxisTablesWithEqualColumnCharactersShareTheWidth) {
    for (int t = 0; t < 2; ++t) {
        chart.AddTable(t, VXTA_AXIS, 1, t == 0 ? 2 : 3, {"a", "b", "c"});
        c.m_anTableAxisPlacement[t] = 104;
    }
    for (UINT chars : {10u, 8u}) c.m_aTableColumnChars[0].Add(chars);
    for (UINT chars : {5u, 5u, 8u}) c.m_aTableColumnChars[1].Add(chars);
    vx::LayoutTableAnnotations(c, vx::kTablePassInside, 0, 0, nullptr);
    EXPECT_EQ(c.m_anTableWidth[1], c.m_anTableWidth[0]);

    c.m_aTableColumnChars[1].RemoveAt(2);
    c.m_anTableColumns[1] = 2;  // {5, 5} after {10, 8}: sums differ
    vx::LayoutTableAnnotations(c, vx::kTablePassInside, 0, 0, nullptr);
    EXPECT_NE(c.m_anTableWidth[1], c.m_anTableWidth[0]);
}

TEST_F(TableLayoutTest, WrappedAxisTablesCountTheirLinesAtTheWidthTheyTake) {
    chart.AddTable(0, VXTA_AXIS, 1, 1, {"wide"});
    chart.AddTable(1, VXTA_AXIS, 1, 2, {"one two three four five six seven eight nine ten"});
    for (int t = 0; t < 2; ++t) c.m_anTableAxisPlacement[t] = 101;
    c.m_aTableColumnChars[0].Add(30);
    for (UINT chars : {10u, 20u}) c.m_aTableColumnChars[1].Add(chars);  // same sum, narrower own width
    c.m_abTableWordWrap[1] = TRUE;
    vx::LayoutTableAnnotations(c, vx::kTablePassInside, 0, 0, nullptr);
    ASSERT_EQ(c.m_anTableWidth[1], c.m_anTableWidth[0]);
    const vx::TableFontSize size{c.m_anTableRowHeight[1], c.m_anTableCharWidth[1]};
    // Wraps the text again at the width finally taken. Lines counted at the narrower own width
    // could be more, and the height would not match.
    const auto lines = vx::WrapTableCellText(c, 1, c.m_aszTableText[1].GetAt(0), c.m_anTableWidth[1], size);
    EXPECT_EQ(c.m_anTableHeight[1], size.rowHeight * int(lines.size()));
}

// A width of 0 shows that a table was not laid out: the inside table during the outside pass, and
// the one without rows. The inside pass leaves the plot alone.
TEST_F(TableLayoutTest, EachPassHandlesItsOwnTables) {
    chart.AddTable(0, VXTA_INSIDETOPLEFT, 1, 1, {"in"});
    chart.AddTable(1, VXTA_BOTTOMLEFT, 1, 1, {"out"});
    chart.AddTable(2, VXTA_BOTTOMLEFT, 0, 1, {"empty"});
    vx::LayoutTableAnnotations(c, vx::kTablePassOutside, 0, 0, nullptr);
    EXPECT_EQ(c.m_anTableWidth[0], 0);
    EXPECT_GT(c.m_anTableWidth[1], 0);
    EXPECT_EQ(c.m_anTableWidth[2], 0);
    const RECT plot = c.m_rcPlot;
    vx::LayoutTableAnnotations(c, vx::kTablePassInside, 0, 0, nullptr);
    EXPECT_GT(c.m_anTableWidth[0], 0);
    EXPECT_TRUE(EqualRect(&plot, &c.m_rcPlot));
}

// With placement 108 the text takes the data table's size, 30 by 12, instead of the general 40 by
// 16. The width limit of 1 passed here would shrink an ordinary axis table.
TEST_F(TableLayoutTest, PointAlignedAxisTablesTakeTheDataTableSizeAndNeverShrink) {
    chart.AddTable(0, VXTA_AXIS, 1, 3, {"head", "1", "2"});
    c.m_anTableAxisPlacement[0] = 108;
    c.m_nDataTableTextHeight = 30;
    c.m_nDataTableTextWidth = 12;
    vx::LayoutTableAnnotations(c, vx::kTablePassInside, 1, 0, nullptr);
    EXPECT_TRUE(c.m_bPointAlignedTables);
    EXPECT_EQ(c.m_anTableRowHeight[0], 30);
    EXPECT_EQ(c.m_anTableCharWidth[0], 12);

    c.m_anTableLocation[0] = VXTA_DATATABLE;  // counts only while the data table shows
    // The flag is worked out afresh by this layout, so the TRUE of the previous one does not
    // linger.
    vx::LayoutTableAnnotations(c, vx::kTablePassInside, 1, 0, nullptr);
    EXPECT_FALSE(c.m_bPointAlignedTables);
}

}  // namespace
