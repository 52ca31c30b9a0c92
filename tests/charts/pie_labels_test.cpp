// The pie's slice labels: their texts and bold markup, the pictures of
// labels with leaders, placement clear of one another, the group line and
// the subset label with their hot spots.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "charts/pie/pie_labels.h"
#include "charts/pie_test_support.h"
#include "render/metafile_shapes.h"

namespace {

using vx::pie::ComposeLabel;
using vx::pie::LabelContent;
using vx::pie::SplitBoldMarkup;

// Adds two helpers to the shared pie fixture, which supplies the handle and MakePie. Tests set
// properties first and then call DrawnTexts, which rebuilds the pie and reads back what was drawn.
class PieLabelsTest : public vxtest::PieTest {
protected:
    // Reinitializes before drawing, so that properties and fields set just before the call reach
    // the picture. The checks are EXPECT because gtest's ASSERT macros cannot be used in a
    // function that returns a value.
    std::vector<std::string> DrawnTexts(vxtest::ScriptedPie& pie) {
        EXPECT_TRUE(VXreinitialize(handle));
        EXPECT_TRUE(VXresetimage(handle, 800, 600));
        std::vector<std::string> texts;
        for (const vxtest::TextRecord& t : vxtest::Texts(pie.m_hDisplayMeta)) texts.push_back(t.text);
        return texts;
    }
    // Matches whole texts, so a leading blank counts. Callers that do not know the side a label
    // falls on ask for both spellings.
    static bool Has(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

TEST_F(PieLabelsTest, LabelsComposeByContentTypeAndSide) {
    // The blank between the parts goes in front of whichever is read second: "12.5%" and " Apples"
    // at the right, "Apples" and " 12.5%" at the left. Leaving out the number or the name still
    // leaves its sign or blank, so VXPL_NONE at the right gives "%" and " ".
    struct Case {
        int content, type;
        bool right;
        const char* value;
        const char* name;
    } cases[] = {{VXPL_LABELANDDATA, VXDL_PERCENT, true, "12.5%", " Apples"},
                 {VXPL_LABELANDDATA, VXDL_PERCENT, false, " 12.5%", "Apples"},
                 {VXPL_DATA, VXDL_VALUE, true, "12.5%", " "},
                 {VXPL_LABEL, VXDL_PERCENT, false, " %", "Apples"},
                 {VXPL_NONE, VXDL_VALUE, true, "%", " "}};
    vxtest::ScriptedPie& pie = MakePie();
    VXvset(handle, VXP_aszPOINTLABELS, "Apples", 1);
    // One decimal makes 12.5 come out as "12.5". It is set before VXreinitialize, as are the other
    // settings.
    pie.m_nPrecisionOrig = 1;
    ASSERT_TRUE(VXreinitialize(handle));
    for (const Case& c : cases) {
        const vx::pie::LabelParts parts = ComposeLabel(pie, LabelContent{c.content, c.type}, false, 0, 12.5, c.right);
        EXPECT_EQ(parts.value, c.value) << c.content << " " << c.right;
        EXPECT_EQ(parts.name, c.name) << c.content << " " << c.right;
    }
    // With the group flag on, the name is the fixed Other text with its own blanks, although a
    // slice index and a value are passed as well.
    EXPECT_EQ(ComposeLabel(pie, LabelContent{VXPL_LABELANDDATA, VXDL_PERCENT}, true, 3, 7.0, true).name, "  Other *");
}

// A "|b" opens the bold piece. A closing separator turns into a blank inside it, so "|bBig|" gives
// "Big ", while without one the bold ends after the next blank, or at the end of the name. A
// separator not followed by b is plain text, and the whole name stays in the first piece.
TEST(PieLabelText, BoldMarkupRunsToTheLastSeparatorOrTheNextBlank) {
    struct Case {
        const char* name;
        const char* before;
        const char* bold;
        const char* after;
    } cases[] = {{"|bBig|", "", "Big ", ""},
                 {"A |bBig| deal", "A ", "Big ", " deal"},
                 {"|bBig with more", "", "Big ", "with more"},
                 {"|bBig", "", "Big", ""},
                 {"plain |x", "plain |x", "", ""},
                 {"", "", "", ""}};
    for (const Case& c : cases) {
        const vx::pie::NamePieces pieces = SplitBoldMarkup(c.name, '|');
        EXPECT_EQ(pieces.before, c.before) << c.name;
        EXPECT_EQ(pieces.bold, c.bold) << c.name;
        EXPECT_EQ(pieces.after, c.after) << c.name;
    }
}

TEST_F(PieLabelsTest, EachSliceShowsItsShareAndName) {
    // The values add up to 100, so the shares equal them and the same digits are expected as
    // percentages here and as plain values further down.
    vxtest::ScriptedPie& pie = MakePie({12.5f, 87.5f});
    VXvset(handle, VXP_aszPOINTLABELS, "Apples\tPears", 2);
    pie.m_nPrecisionOrig = 1;
    const std::vector<std::string> texts = DrawnTexts(pie);
    // A left label's value part starts with its blank.
    EXPECT_TRUE(Has(texts, "12.5%") || Has(texts, " 12.5%")) << "the value part in the value font";
    EXPECT_TRUE(Has(texts, "87.5%") || Has(texts, " 87.5%"));
    // Value and name are looked up as separate texts, since the label is drawn in two parts.
    EXPECT_TRUE(Has(texts, " Apples") || Has(texts, "Apples"));
    EXPECT_TRUE(Has(texts, " Pears") || Has(texts, "Pears"));

    VXnset(handle, VXP_nPIEDATALABELTYPE, VXDL_VALUE);
    const std::vector<std::string> values = DrawnTexts(pie);
    EXPECT_TRUE(Has(values, "12.5") || Has(values, " 12.5")) << "a value without its percent sign";
}

// Labels never overlap, and each slice's label box is a point hot spot
// (999 for "Other").
TEST_F(PieLabelsTest, LabelsStandApartAsHotSpots) {
    // The total is 24.2, so a slice of 1 has about 4.1 percent and stays, while each 0.1 has about
    // 0.4 percent and falls under the group limit of 1. That leaves 24 slices and one Other.
    std::vector<float> values(24, 1.0f);
    values.push_back(0.1f);
    values.push_back(0.1f);
    vxtest::ScriptedPie& pie = MakePie(values);
    VXnset(handle, VXP_bPOINTHOTSPOTS, 1);
    VXnset(handle, VXP_nGROUPPERCENT, 1);
    ASSERT_TRUE(VXreinitialize(handle));
    // A small image crowds the 25 labels, so that the placement has to move them apart.
    ASSERT_TRUE(VXresetimage(handle, 500, 400));
    std::vector<RECT> labels;
    int other = 0;
    for (int i = 0; i < pie.m_aLabelHotSpots.GetSize(); ++i) {
        VXHOTSPOT spot{};
        pie.m_aLabelHotSpots.GetAt(i, &spot);
        EXPECT_EQ(spot.nType, VXHS_POINT);
        if (spot.nIndex1 == VXPI_OTHER) ++other;
        labels.push_back(spot.rcArea);
    }
    EXPECT_EQ(other, 1);
    // Must stop the test on failure, because the loops below index the first 25 boxes without a
    // further check.
    ASSERT_GE(labels.size(), 25u) << "24 slices, Other and the group line's entries";
    // Compares 300 pairs from the first 25 boxes. This counts on the slice labels being stored
    // ahead of the group line's entries, which are not compared.
    for (size_t a = 0; a < 25; ++a)
        for (size_t b = a + 1; b < 25; ++b) {
            // IntersectRect reports an overlap only if it has an area, so boxes that merely share
            // an edge pass.
            RECT overlap{};
            EXPECT_FALSE(IntersectRect(&overlap, &labels[a], &labels[b])) << a << " " << b;
        }
}

// The group line lists the grouped slices, each entry after the first a
// hot spot with the slice's position, cut at any list separator.
TEST_F(PieLabelsTest, TheGroupLineListsTheGroupedSlices) {
    // The first row has a label, "Small, red", that contains the list separator itself. Both rows
    // still expect the same two positions.
    struct Case {
        const char* separator;
        const char* labels;
        int entries;
    } cases[] = {{", ", "Big\tSmall, red\tTiny", 2}, {"; ", "Big\tSmall\tTiny", 2}};
    for (const Case& c : cases) {
        // Both small slices have exactly 1 percent, which the limit of 1 includes.
        vxtest::ScriptedPie& pie = MakePie({98.0f, 1.0f, 1.0f});
        VXvset(handle, VXP_aszPOINTLABELS, c.labels, 3);
        VXnset(handle, VXP_bPOINTHOTSPOTS, 1);
        VXnset(handle, VXP_nGROUPPERCENT, 1);
        ASSERT_TRUE(VXreinitialize(handle));
        // Clearing the whole buffer first ends the copied separator with a null and leaves no rest
        // of a longer one. It is done after VXreinitialize and before the image is built, so the
        // build works with this row's separator.
        std::fill(pie.m_szListSep.begin(), pie.m_szListSep.end(), '\0');
        std::copy_n(c.separator, std::strlen(c.separator), pie.m_szListSep.begin());
        ASSERT_TRUE(VXresetimage(handle, 600, 400));
        std::vector<int> positions;
        for (int i = 0; i < pie.m_aLabelHotSpots.GetSize(); ++i) {
            VXHOTSPOT spot{};
            pie.m_aLabelHotSpots.GetAt(i, &spot);
            // Big is position 0 and the grouped slices have no label of their own, so what remains
            // after skipping 0 and Other comes from the group line.
            if (spot.nIndex1 != VXPI_OTHER && spot.nIndex1 != 0) positions.push_back(spot.nIndex1);
        }
        EXPECT_EQ(positions, (std::vector<int>{1, 2})) << c.separator;
    }
}

TEST_F(PieLabelsTest, AGroupLineOf200CharactersIsNotDrawn) {
    vxtest::ScriptedPie& pie = MakePie({98.0f, 1.0f, 1.0f});
    // The slice is grouped and has no label of its own, so the group line is the one label text
    // that could carry this name. The search below is for a part of a text, as the line would hold
    // more than the name.
    const std::string longLabel(200, 'L');
    VXvset(handle, VXP_aszPOINTLABELS, ("Big\t" + longLabel + "\tTiny").c_str(), 3);
    VXnset(handle, VXP_nGROUPPERCENT, 1);
    const std::vector<std::string> texts = DrawnTexts(pie);
    for (const std::string& t : texts) EXPECT_EQ(t.find(longLabel), std::string::npos);
}

TEST_F(PieLabelsTest, AnEmptyPlotStillEnds) {
    vxtest::ScriptedPie& pie = MakePie();
    ASSERT_TRUE(VXresetimage(handle, 600, 400));
    // The first plot has no size, the second has its right and bottom edges before its left and
    // top. Label placement has to come to an end for both.
    for (const RECT plot : {RECT{100, 100, 100, 100}, RECT{300, 300, 100, 100}}) {
        // The plot is captured by value because the pie keeps the hook after the loop variable is
        // gone.
        pie.during = [plot](vxtest::ScriptedPie& p) { p.m_rcPlot = plot; };
        EXPECT_TRUE(VXresetimage(handle, 600, 400));
    }
}

TEST_F(PieLabelsTest, PagedSubsetsShowTheSubsetLabelAsAHotSpot) {
    vxtest::ScriptedPie& pie = MakePie();
    VXnset(handle, VXP_nSUBSETS, 2);
    VXvset(handle, VXP_aszSUBSETLABELS, "North\tSouth", 2);
    VXnset(handle, VXP_bSUBSETHOTSPOTS, 1);
    ASSERT_TRUE(VXreinitialize(handle));
    ASSERT_TRUE(pie.m_bScrollSubsets);
    const std::vector<std::string> texts = DrawnTexts(pie);
    EXPECT_TRUE(Has(texts, "North"));
    // Just the subset on display gets a hot spot, and it is kept with the legend's hot spots, not
    // with those of the slice labels.
    ASSERT_EQ(pie.m_aLegendHotSpots.GetSize(), 1);
    VXHOTSPOT spot{};
    pie.m_aLegendHotSpots.GetAt(0, &spot);
    EXPECT_EQ(spot.nType, VXHS_SUBSET);
    EXPECT_EQ(spot.nIndex1, 0);
}

}  // namespace

namespace {

// A legend at the top or bottom is laid out in rows and one at the sides in columns; the count
// that does not apply is expected to be 0. Both are 0 when the common legend is off.
struct LegendCase {
    const char* name;
    int entries;
    const char* label;  // every entry's label
    int location, style;
    RECT plot;
    int rows, columns;        // of the layout
    bool shrunk;              // the legend text shrank below its start
    bool showCommonLegend;
};

// Joins the parameter interface to the existing fixture, since TestWithParam would bring in a
// second Test base.
class PieLegendLayoutTest : public vxtest::PieTest, public ::testing::WithParamInterface<LegendCase> {};

// Laid out inside a build, where texts are measured.
TEST_P(PieLegendLayoutTest, SizesRowsOrColumns) {
    const LegendCase& c = GetParam();
    vxtest::ScriptedPie& pie = MakePie(std::vector<float>(size_t(c.entries), 1.0f));
    std::string labels;
    for (int i = 0; i < c.entries; ++i) labels += (i ? "\t" : "") + std::string(c.label);
    VXvset(handle, VXP_aszPOINTLABELS, labels.c_str(), c.entries);
    VXnset(handle, VXP_bPIELEGEND, 1);
    ASSERT_TRUE(VXreinitialize(handle));
    // The pie has a switch of the same name, which hides the common one, hence the qualified name.
    pie.RBaseEntFields::m_bShowLegend = c.showCommonLegend;
    bool done = false;
    pie.during = [&](vxtest::ScriptedPie& p) {
        // The hook may run more than once in a build; the layout is tried on the first call. The
        // check of done at the end proves that the expectations ran at all.
        if (done) return;
        done = true;
        p.m_rcPlot = c.plot;
        p.m_nLegendLocation = c.location;
        p.m_nLegendStyle = c.style;
        p.LayoutLegend(0);
        // The text height the layout starts from, before any shrinking to fit.
        const int start = int(p.m_fLegendTextScale * p.m_nTextHeight);
        EXPECT_EQ(p.m_anLegendRows[0], c.rows);
        EXPECT_EQ(p.m_nLegendColumns, c.columns);
        EXPECT_EQ(p.m_nLegendTextHeight < start, c.shrunk);
        if (c.location <= VXLL_BOTTOM && c.rows > 0) {
            // A row takes two text heights, or one in style 1: the packed legend's 4 rows are 4
            // text heights high, where the default style would need 8.
            EXPECT_EQ(p.m_anLegendHeight[0], c.rows * p.m_nLegendTextHeight * (c.style == 1 ? 1 : 2));
        }
        if (c.location >= VXLL_LEFT && c.columns > 0) {
            EXPECT_EQ(p.m_nLegendWidth, c.columns * p.m_nLegendColumnWidth);
            // A column has room for at least twelve characters, even where the labels are a single
            // "A".
            EXPECT_GE(p.m_nLegendColumnWidth, 12 * p.m_nLegendTextWidth);
        }
        // The limit that the case with 300 slices runs into.
        EXPECT_LE(p.RBaseEntFields::m_nLegendEntries, 299);
    };
    EXPECT_TRUE(VXresetimage(handle, 800, 600));
    EXPECT_TRUE(done);
}


// In the 60 high plot 30 entries make 10 columns of three. The plot with its bottom above its top
// gives the same 10, so three entries a column is kept even without any height. The packed case
// sets 12 entries three to a row, in 4 rows.
INSTANTIATE_TEST_SUITE_P(
    Layouts, PieLegendLayoutTest,
    ::testing::Values(
        LegendCase{"FourEntriesInOneRow", 4, "Rent", VXLL_TOP, 0, {0, 0, 800, 500}, 1, 0, false, true},
        LegendCase{"WideEntriesOneARow", 20, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", VXLL_TOP, 0, {0, 0, 300, 500}, 20,
                   0, true, true},
        LegendCase{"ThirtyInAShortPlot", 30, "Rent", VXLL_RIGHT, 0, {0, 0, 600, 60}, 0, 10, true, true},
        LegendCase{"ShortLabelsStillTwelveWide", 3, "A", VXLL_RIGHT, 0, {0, 0, 600, 500}, 0, 1, false, true},
        LegendCase{"PackedRows", 12, "Rent", VXLL_BOTTOM, 1, {0, 0, 300, 500}, 4, 0, false, true},
        LegendCase{"TheCommonLegendOff", 4, "Rent", VXLL_TOP, 0, {0, 0, 800, 500}, 0, 0, false, false},
        LegendCase{"NoRoomAtAll", 30, "Rent", VXLL_LEFT, 0, {0, 300, 600, 200}, 0, 10, true, true},
        LegendCase{"ThreeHundredEntries", 300, "R", VXLL_TOP, 0, {0, 0, 800, 500}, 9, 0, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PieLabelsTest, TheLegendShowsABoxInEachSliceColour) {
    vxtest::ScriptedPie& pie = MakePie();
    VXnset(handle, VXP_bPIELEGEND, 1);
    VXnset(handle, VXP_nLEGENDLOCATION, VXLL_RIGHT);
    ASSERT_TRUE(VXreinitialize(handle));
    ASSERT_TRUE(VXresetimage(handle, 800, 600));
    ASSERT_TRUE(pie.m_hLegendMeta || pie.m_hDisplayMeta);
    std::vector<COLORREF> brushes;
    for (const vxtest::ColoredRecord& r : vxtest::ColoredRecords(vxtest::MetafileRecords(pie.m_hDisplayMeta)))
        if (r.function == META_RECTANGLE || r.function == META_POLYGON) brushes.push_back(r.brush);
    // A colour must fill at least two shapes, the slice itself and its box in the legend.
    for (int c = 0; c < 4; ++c)
        EXPECT_GE(std::count(brushes.begin(), brushes.end(), pie.m_acrSubsetColors.GetAt(c)), 2) << "slice and box " << c;
    EXPECT_LT(pie.m_rcPlot.right, pie.m_nLogicalWidth - pie.m_nLegendWidth / 2) << "room kept at the right";
}

}  // namespace
