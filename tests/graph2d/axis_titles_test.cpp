// Where the axis titles are drawn, in which font, and the hot spots they leave.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "graph2d/y_axis_chart.h"
#include "platform/afx/gdi/metafile_dc.h"
#include "vxgraphs.h"

namespace {

using vxtest::kAxis;
using vxtest::kPos;

// What the tests look at in a recorded layer, each list in recording order. Heights and positions
// are signed; escapement is in tenths of a degree, so 900 is text that reads upward.
struct Recorded {
    struct Text {
        std::string text;
        int x, y;
    };
    struct Font {
        int height, escapement;
    };
    std::vector<Text> texts;
    std::vector<Font> fonts;
    std::vector<COLORREF> brushes;
    int symbols = 0;  // shapes and lines
};

Recorded Record(HMETAFILE hMeta) {
    Recorded r;
    // The callback has to convert to a plain function pointer and so cannot capture; the result
    // travels through the LPARAM. No DC is needed because the records are read, not played.
    EnumMetaFile(
        HDC(), hMeta,
        [](HDC, HANDLETABLE*, METARECORD* record, int, LPARAM data) {
            auto* out = reinterpret_cast<Recorded*>(data);
            const WORD* p = record->rdParm;
            switch (record->rdFunction) {
            case META_TEXTOUT: {
                const int count = p[0];
                // The record holds the count, the text padded to whole words, then y before x.
                // "Short" has 5 characters in 3 words, so y is p[4] and x is p[5]. The SHORT casts
                // keep negative coordinates negative.
                const int words = (count + 1) / 2;
                out->texts.push_back({std::string(reinterpret_cast<const char*>(p + 1), size_t(count)),
                                      SHORT(p[2 + words]), SHORT(p[1 + words])});
                break;
            }
            // A font record starts with height, width and escapement, so p[1], the width, is
            // skipped.
            case META_CREATEFONTINDIRECT: out->fonts.push_back({SHORT(p[0]), SHORT(p[2])}); break;
            case META_CREATEBRUSHINDIRECT: out->brushes.push_back(COLORREF(p[1] | (DWORD(p[2]) << 16))); break;
            case META_POLYGON:
            case META_POLYLINE:
            case META_ELLIPSE:
            case META_ARC:
            case META_RECTANGLE:
            case META_LINETO: ++out->symbols; break;
            default: break;
            }
            // A return of 0 would stop the enumeration at this record.
            return 1;
        },
        LPARAM(&r));
    return r;
}

// A Graph whose layout has placed a 3000 x 2000 plot with two stacked bands:
// shown position 0 (axis 2) at the top, 600 high, and position 1 (axis 0)
// below it, 1300 high.
class AxisTitlesTest : public ::testing::Test {
protected:
    AxisTitlesTest() {
        BaseGrph& c = f.chart;
        c.m_rcPlot = CRect(600, 400, 3600, 2400);
        c.m_nXAxisLength = 3000;
        c.m_arcAxisArea[kPos] = CRect(600, 400, 3600, 1000);
        c.m_anYAxisLength[kPos] = 600;
        c.m_arcAxisArea[vx::ShownPos(1)] = CRect(600, 1100, 3600, 2400);
        c.m_anYAxisLength[vx::ShownPos(1)] = 1300;
        c.m_abHasLeftY[kPos] = c.m_abHasLeftY[vx::ShownPos(1)] = TRUE;
        c.m_astrYLabel[kAxis] = "Short";
        c.m_astrYLabel[0] = "Short";
        c.m_strXLabel = "Time";
        // The expected positions are sums of these values. The X title, for one, stands at 2400 +
        // 40 / 2 + 120, so a change here moves the numbers in the tests below.
        c.m_anLayoutMargins = {100, 200, 30, 150, 120, 40, 0, 100, 200, 30};
        c.m_bAxisTitleHotSpots = TRUE;
        c.m_crDeskFore = 0x000000;
    }
    ~AxisTitlesTest() override { f.chart.m_aTitleHotSpots.RemoveAll(); }

    // The sizing call, then the drawing call, as the image build makes them.
    Recorded Draw(int drawMode = 0) {
        BaseGrph& c = f.chart;
        // The sizing call may shrink this font, and the chart keeps the smaller size. Starting
        // again from the text size makes a second Draw in the same test independent of the first.
        c.m_nYTitleFontHeight = c.m_nTextHeight;
        c.m_nYTitleFontWidth = c.m_nTextWidth;
        // Mode 3 leaves its result in the chart's title font, which the drawing call then uses;
        // its own recording is dropped.
        Drawn(3);
        return Drawn(drawMode);
    }
    // One call on a fresh recording frame layer.
    Recorded Drawn(int mode) {
        CMetaFileDC frame;
        frame.Create();
        f.chart.m_pFrameDC = &frame;
        f.chart.DrawAxisTitles(mode);
        // The frame DC is local, so the chart must let go of it before this function returns.
        f.chart.m_pFrameDC = nullptr;
        HMETAFILE hMeta = frame.Close();
        Recorded r = Record(hMeta);
        DeleteMetaFile(hMeta);
        return r;
    }
    // Returns a copy, which stays valid when the list is emptied. The index is not checked here.
    VXHOTSPOT Spot(int i) const {
        VXHOTSPOT spot{};
        return *f.chart.m_aTitleHotSpots.GetAt(i, &spot);
    }
    // Returns the first text that matches exactly, as a pointer into r. The recording must outlive
    // it; a temporary will do just for a null check within the same statement.
    const Recorded::Text* Find(const Recorded& r, const std::string& text) const {
        for (const auto& t : r.texts)
            if (t.text == text) return &t;
        return nullptr;
    }

    vxtest::WindowlessYChart f;
};

TEST_F(AxisTitlesTest, SizingDrawsNothingAndRecordsNoHotSpots) {
    // Set by hand because Drawn, unlike Draw, does not reset the title font.
    f.chart.m_nYTitleFontHeight = 60;
    f.chart.m_nYTitleFontWidth = 25;
    const Recorded r = Drawn(3);
    EXPECT_TRUE(r.texts.empty());
    EXPECT_EQ(f.chart.m_aTitleHotSpots.GetSize(), 0);
}

TEST_F(AxisTitlesTest, ALongTitleOnAShortAxisSetsTheFontOfEveryTurnedTitle) {
    BaseGrph& c = f.chart;
    // This title belongs to the upper band, which is 600 high. "Short" on the 1300 high band would
    // fit at full size, yet has to take the smaller font too.
    c.m_astrYLabel[kAxis] = "A rather long title for a short axis";
    const Recorded r = Draw();
    ASSERT_LT(c.m_nYTitleFontHeight, 60) << "the long title was shrunk";
    std::vector<int> turned;
    for (const auto& font : r.fonts)
        if (font.escapement == 900) turned.push_back(font.height);
    ASSERT_EQ(turned.size(), 2u);
    EXPECT_EQ(turned[0], turned[1]);
    EXPECT_EQ(std::abs(turned[0]), c.m_nYTitleFontHeight);
    // Both titles read upward from the middle of their bands, at the left of the
    // margin record: 600 - 30 - 200 - 100.
    const Recorded::Text* shortTitle = Find(r, "Short");
    // Axis kAxis has the long title now, so the one "Short" left is that of axis 0 in the lower
    // band.
    ASSERT_NE(shortTitle, nullptr);
    EXPECT_EQ(shortTitle->x, 270);
    // The lower band runs from 1100 to 2400 with its middle at 1750. Upward text centred there
    // starts at a larger y.
    EXPECT_GT(shortTitle->y, 1100 + 650) << "starts below the band's middle";
    // Hot spots of both Y titles then the X title's.
    ASSERT_EQ(c.m_aTitleHotSpots.GetSize(), 3);
    EXPECT_EQ(Spot(0).nType, VXHS_YAXISTITLE);
    EXPECT_EQ(Spot(0).nIndex1, kAxis);
    EXPECT_EQ(Spot(1).nIndex1, 0);
    EXPECT_EQ(Spot(2).nType, VXHS_XAXISTITLE);
    // Turned by 90 degrees, the text is as wide on the page as its font is high.
    EXPECT_EQ(Spot(0).rcArea.right - Spot(0).rcArea.left, c.m_nYTitleFontHeight);
}

TEST_F(AxisTitlesTest, AColourKeyDrawsTheSymbolInTheLabelColour) {
    struct Case {
        const char* title;
        int keyBrushes;
        bool shape;
    } cases[] = {
        {"word|3", 1, true},     // symbol 2, a circle
        {"word|150", 0, false},  // out of range: no key
        {"word|", 1, false},     // n = 0: symbol -1 draws nothing
    };
    for (const Case& k : cases) {
        f.chart.m_aTitleHotSpots.RemoveAll();
        f.chart.m_astrYLabel[kAxis] = k.title;
        f.chart.m_acrYLabel[kAxis] = 0x0000C0;
        const Recorded r = Draw();
        EXPECT_NE(Find(r, "word"), nullptr) << k.title;
        // The bar and what follows it are never drawn, not even when the number is out of range
        // and no key appears.
        EXPECT_EQ(Find(r, k.title), nullptr) << k.title;
        // Counts brushes in the label colour, which tells whether a key was set up. Whether it
        // drew a shape is checked apart, since "word|" creates the brush and draws nothing.
        int keyed = 0;
        for (const COLORREF cr : r.brushes) keyed += cr == 0x0000C0;
        EXPECT_EQ(keyed, k.keyBrushes) << k.title;
        EXPECT_EQ(r.symbols > 0, k.shape) << k.title;
    }
}

TEST_F(AxisTitlesTest, ReplacementTexts) {
    BaseGrph& c = f.chart;
    c.m_nStackedPercent = 1;
    c.m_nPercentAxis = kAxis;
    EXPECT_NE(Find(Draw(), "Percent of 100"), nullptr);
    // Percent stacking goes off again, so the histogram alone replaces the titles below.
    c.m_nStackedPercent = 0;
    c.m_bHistogram = TRUE;
    c.m_nCurPointsPerPage = 100;
    c.m_astrYLabel[0] = "Counts";
    const Recorded r = Draw();
    EXPECT_NE(Find(r, "100 Occurences"), nullptr);
    EXPECT_NE(Find(r, "Counts"), nullptr) << "the X title shows the first Y title";
    EXPECT_EQ(Find(r, "Time"), nullptr);
}

TEST_F(AxisTitlesTest, TheXTitleStaysAboveTheBottomOfTheImage) {
    BaseGrph& c = f.chart;
    c.m_nLogicalWidth = c.m_nLogicalHeight = 5000;
    c.m_nImageWidth = 600;
    // This gives 4760, from which the title would stand at 4760 + 20 + 120 = 4900. The limit of
    // 5020 - 150 = 4870 is higher up the image and wins.
    c.m_rcPlot.bottom = 4900 - 40 / 2 - 120;
    const Recorded r = Draw();
    const Recorded::Text* x = Find(r, "Time");
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->y, 4870) << "(int)(1.004 x 5000) - 150";
    // The title is placed at the middle of the plot: its left edge plus half of the 3000 axis
    // length.
    EXPECT_EQ(x->x, 600 + 1500);
}

TEST_F(AxisTitlesTest, AnXAxisOnTopPutsTheXTitleAndItsHotSpotAbove) {
    BaseGrph& c = f.chart;
    c.m_bXAxisOnTop = TRUE;
    const Recorded r = Draw();
    const Recorded::Text* x = Find(r, "Time");
    ASSERT_NE(x, nullptr);
    // That is 260. Text above the plot stands on its y, so the hot spot reaches from 200 down to
    // 260, whereas below the plot the text hangs from it.
    EXPECT_EQ(x->y, 400 - 20 - 120 - (60 - 60) / 2);
    const VXHOTSPOT spot = Spot(c.m_aTitleHotSpots.GetSize() - 1);
    EXPECT_EQ(spot.nType, VXHS_XAXISTITLE);
    EXPECT_EQ(spot.rcArea.bottom, x->y);
    EXPECT_EQ(spot.rcArea.top, x->y - 60);
}

TEST_F(AxisTitlesTest, ExtraXTitlesStackBelowAndSkipHiddenAxes) {
    BaseGrph& c = f.chart;
    c.m_wObjectType = 304;
    for (int i = 0; i < 5; ++i) {
        // Style 5 hides the second axis, which leaves four titles of five.
        c.m_aExtraXAxis[size_t(i)].nStyle = i == 1 ? 5 : 0;
        std::memset(c.m_aExtraXAxis[size_t(i)].szLabel, 'E', sizeof c.m_aExtraXAxis[0].szLabel);  // unterminated
    }
    // The first label gets a terminator after one letter; the others fill their buffers to the
    // last byte.
    c.m_aExtraXAxis[0].szLabel[1] = 0;
    const Recorded r = Draw();
    std::vector<const Recorded::Text*> extras;
    for (const auto& t : r.texts)
        if (!t.text.empty() && t.text[0] == 'E') extras.push_back(&t);
    ASSERT_EQ(extras.size(), 4u);
    EXPECT_EQ(extras[0]->text, "E");
    EXPECT_EQ(extras[1]->text.size(), 64u) << "an unterminated title ends with its buffer";
    // 40 + 120 + 3 = 163 from one line to the next, so the first extra title is at 2703 and the
    // second at 2866.
    const int step = 40 + 2 * 60 + int(60 * double(0.05f));
    EXPECT_EQ(extras[0]->y, 2400 + 20 + 120 + step);
    EXPECT_EQ(extras[1]->y, extras[0]->y + step) << "the hidden axis takes no line";
    const VXHOTSPOT last = Spot(c.m_aTitleHotSpots.GetSize() - 1);
    EXPECT_EQ(last.nIndex1, 0);
    // The second index counts the extra axes from 1 and includes the hidden one: the fourth title
    // drawn belongs to the fifth axis.
    EXPECT_EQ(last.nIndex2, 5);
}

TEST_F(AxisTitlesTest, TheTopXTitleGoesBelowThePlotWithTheXAxisOnTop) {
    BaseGrph& c = f.chart;
    c.m_bHasTopX = TRUE;
    c.m_strTopXLabel = "Top";
    // The gap is again half of 40, and 110 is the title's distance. Above the plot this gives 400
    // - 20 - 110 + 15 = 285, below it 2400 + 20 + 110 = 2530.
    c.m_anXLabelMargins = {100, 110, 40};
    struct Case {
        BOOL xOnTop;
        int y, spotTop;
    } cases[] = {
        {FALSE, 400 - 20 - 110 + 15, 400 - 20 - 110 + 15 - 60},  // above: bottom-aligned, a quarter height down
        {TRUE, 2400 + 20 + 110, 2400 + 20 + 110},
    };
    for (const Case& k : cases) {
        c.m_aTitleHotSpots.RemoveAll();
        c.m_bXAxisOnTop = k.xOnTop;
        const Recorded drawn = Draw();  // the text found lives in it
        const Recorded::Text* top = Find(drawn, "Top");
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->y, k.y) << k.xOnTop;
        const VXHOTSPOT spot = Spot(c.m_aTitleHotSpots.GetSize() - 1);
        // Index 1 tells the top title's spot from that of the ordinary X title.
        EXPECT_EQ(spot.nIndex1, 1);
        EXPECT_EQ(spot.rcArea.top, k.spotTop) << k.xOnTop;
    }
}

TEST_F(AxisTitlesTest, FittingATurnedTitle) {
    BaseGrph& c = f.chart;
    // The -7 is a marker that no measured length can equal, so an untouched output shows.
    int h = 0, w = 25, len = -7;
    c.FitRotatedTitle(&h, &w, "Title", 10, &len);
    EXPECT_EQ(len, -7) << "a size of 0 writes nothing";
    h = 60, w = 25;
    // Room for 100000 means no shrinking, so the length is that of the text at its full size.
    c.FitRotatedTitle(&h, &w, "Title|4", 100000, &len);
    EXPECT_EQ(len, vxtest::PlatformTextWidth(f.measure, "Title")) << "the key is not measured";
    // No font makes the title fit a length of 1, so the shrinking runs to its end and stops at
    // width 2.
    c.FitRotatedTitle(&h, &w, "Title", 1, &len);
    EXPECT_EQ(w, 2) << "the last font tried before the width would reach 1";
    // Height and width are changed in place, so the start size has to be restored after the call
    // that shrank them.
    h = 60, w = 25;
    c.m_bYLabelsBelowTitle = TRUE;
    c.FitRotatedTitle(&h, &w, "Title", 1, &len);
    EXPECT_EQ(h, 60) << "titles along the top of the plot keep their size";
}

}  // namespace
