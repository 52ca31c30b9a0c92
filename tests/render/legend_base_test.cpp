/*
 * Checks legend and label-measuring code by calling it on a chart and comparing what it leaves
 * behind: captured item calls, widths, hot spots, pixels of a replayed metafile, or the index and
 * width of the widest label. LegendFixture supplies the shared setup, a 4000 by 3000 chart that
 * draws into a recording layer and measures through a separate DC. Layout tests put RecordingChart
 * into it to see placement without drawing, while item tests draw for real. The widest-label tests
 * hold the caching fast pass against a plain one that measures each label, and reset the cached
 * indices before each new comparison.
 */
#include "render/legend_base.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "frame/rbase_ent.h"
#include "platform/afx/gdi/cdc.h"
#include "platform/afx/gdi/metafile_dc.h"
#include "render/point_label_meter.h"
#include "render/text_sizes.h"

namespace {

struct ItemCall {
    int x, y, nId, nEntry;
    BOOL leftAlign;
};

// Records where the legend puts each entry.
class RecordingChart : public RBaseEnt {
public:
    std::vector<ItemCall> calls;
    // Replaces the real drawing, so a layout test sees coordinates and entry numbers only: nothing
    // reaches the layer and no hot spot is added from here.
    void DrawLegendItem(CDC*, int x, int y, int nId, int, int, int nEntry, BOOL bLeftAlign, LPCSTR, int) override {
        calls.push_back({x, y, nId, nEntry, bLeftAlign});
    }
};

// A chart with a legend layer to draw into, a measuring DC and legend
// entries 0..n-1 for subsets 0..n-1.
template <class Chart>
class LegendFixture {
public:
    // The chart receives plain pointers to this fixture's DCs and entry table, so it must not be
    // used after the fixture is gone. The plot is 3000 wide from x = 500 and 2200 high from y =
    // 400; the expected positions in the layout tests derive from these numbers.
    explicit LegendFixture(int entries) : chart(std::make_unique<Chart>()) {
        measure.CreateCompatibleDC(nullptr);
        layer.Create();
        Chart& c = *chart;
        c.m_pMeasureDC = &measure;
        c.m_pLegendDC = &layer;
        c.m_nLogicalWidth = c.m_nImageWidth = 4000;
        c.m_nLogicalHeight = c.m_nImageHeight = 3000;
        c.m_rcPlot = {500, 400, 3500, 2600};
        c.m_nLegendTextHeight = 60;
        c.m_nLegendTextWidth = 25;
        c.m_nTextWidth = 20;
        c.m_strLabelFont = "Arial";
        // The table gets room for 300 entries whatever the count, and is sized before data() is
        // taken, since a later resize could move the records and leave the chart's pointer
        // dangling.
        entries_.resize(300);
        // Entry k belongs to subset k, has symbol 5 and the colour 0xFF, which is red in a
        // COLORREF. The 100 and 200 are the symbol and text widths that the row tests add up.
        for (int k = 0; k < entries; ++k) entries_[size_t(k)] = {k, 5, 0xFF, 0, 0, 0, 0, 0, 0, 0, 100, 200, 0};
        c.m_pLegendEntries = entries_.data();
        c.m_nLegendEntries = entries;
    }
    // Members are destroyed in reverse order, so the chart goes last, after the table and both
    // DCs. Clearing its pointers first keeps its destructor from seeing dead objects. Close()
    // hands over a metafile that has to be deleted here, which is why a test that closes the layer
    // itself calls Create() again before it ends.
    ~LegendFixture() {
        chart->m_pLegendEntries = nullptr;
        chart->m_pLegendDC = nullptr;
        chart->m_pMeasureDC = nullptr;
        DeleteMetaFile(layer.Close());
        measure.DeleteDC();
    }
    LEGENDENTRY& Entry(int k) { return entries_[size_t(k)]; }

    std::unique_ptr<Chart> chart;
    CDC measure;
    CMetaFileDC layer;

private:
    std::vector<LEGENDENTRY> entries_;
};

TEST(LegendSymbol, WidthsBySampleCode) {
    LegendFixture<RBaseEnt> f(0);
    RBaseEnt& c = *f.chart;
    // Both values are truncated: dot is int(37.5) = 37 and gap is 37 / 2 = 18. Code 39 therefore
    // expects 250 + 18 = 268 and code 40 expects 54 + 148 = 202.
    const int w = 25, dot = int(25 * 1.5f), gap = dot / 2;
    struct Case {
        int code;
        BOOL compact, real, marker;
        int width;
    } cases[] = {
        {5, FALSE, FALSE, FALSE, 4 * w},      {5, TRUE, FALSE, FALSE, 2 * w},
        {38, FALSE, FALSE, FALSE, int(6.5f * w)}, {38, FALSE, FALSE, TRUE, w + int(6.5f * w)},
        {39, FALSE, FALSE, FALSE, 2 * 5 * w + gap}, {40, FALSE, FALSE, FALSE, 3 * gap + 4 * dot},
        {40, FALSE, TRUE, FALSE, int(6.5f * w)},  {900, FALSE, FALSE, FALSE, 4 * w},
    };
    for (const Case& k : cases) {
        c.m_bCompactSymbols = k.compact;
        c.m_bRealLineSamples = k.real;
        // The code is passed by address, so each case hands over a copy and its own table row
        // stays as written.
        int code = k.code, symbolWidth = 0, textWidth = 0;
        const int whole = c.GetLegendSymbol(0, 0, &code, nullptr, nullptr, nullptr, &symbolWidth, &textWidth, k.marker,
                                            "Label");
        EXPECT_EQ(symbolWidth, k.width) << "code " << k.code;
        EXPECT_GT(textWidth, 0);
        // An item is its symbol and its text plus two character widths, 50 here.
        EXPECT_EQ(whole, 2 * w + textWidth + symbolWidth);
        // The widest item is not reset between cases and may stem from an earlier, wider one,
        // hence a lower bound and not equality.
        EXPECT_GE(c.m_nWidestLegendItem, whole);
    }
}

// A lone entry starts at the plot's left edge and is left-aligned. Several entries are centred in
// equal slots: three in the first row make slots of 3000 / 3 = 1000 with centres at 1000, 2000 and
// 3000. The second row keeps that slot width, so its two entries sit at 1000 and 2000 and not at
// the centres of two halves.
TEST(LegendLayout, TopAndBottomBlocks) {
    LegendFixture<RecordingChart> one(1);
    RecordingChart& c1 = *one.chart;
    c1.m_anLegendRows[0] = 1;
    c1.m_anLegendRowItems[0] = 1;
    c1.DrawLegend(0, 300);
    ASSERT_EQ(c1.calls.size(), 1u);
    EXPECT_EQ(c1.calls[0].x, 500);
    EXPECT_TRUE(c1.calls[0].leftAlign);

    LegendFixture<RecordingChart> three(5);
    RecordingChart& c = *three.chart;
    c.m_nLegendLocation = vx::kLegendBottom;
    c.m_anLegendRows[0] = 2;
    c.m_anLegendRowItems[0] = 3;
    c.m_anLegendRowItems[1] = 2;
    three.Entry(1).nSymbol = vx::kNoLegendSymbol;  // keeps its place, draws nothing
    c.DrawLegend(0, 2900);
    ASSERT_EQ(c.calls.size(), 4u);
    // A block row takes two text heights, 120. The last row stands at the given y and the first
    // one above it, at 2780.
    const int h2 = 2 * 60;
    const std::vector<std::pair<int, int>> expected = {{1000, 2900 - h2}, {3000, 2900 - h2}, {1000, 2900}, {2000, 2900}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(c.calls[i].x, expected[i].first) << i;
        EXPECT_EQ(c.calls[i].y, expected[i].second) << i;
        EXPECT_FALSE(c.calls[i].leftAlign);
    }
    // The second call is entry 2 at x = 3000, because the entry without a symbol used up both its
    // index and the slot at 2000.
    EXPECT_EQ(c.calls[1].nEntry, 2);
}

TEST(LegendLayout, SideColumnsWithTablesOffsetsAndPieRoom) {
    LegendFixture<RecordingChart> f(3);
    RecordingChart& c = *f.chart;
    c.m_nLegendLocation = vx::kLegendLeft;
    c.m_nLegendColumns = 2;
    c.m_anLegendColumnItems[0] = 2;
    c.m_anLegendColumnItems[1] = 1;
    c.m_nLegendColumnWidth = 300;
    c.m_abTableShow[4] = TRUE;
    c.m_anTableRows[4] = c.m_anTableColumns[4] = 1;
    c.m_anTableLocation[4] = VXTA_LEFTCENTER;
    c.m_anTableWidth[4] = 250;
    c.m_anTableShadowX[4] = 10;
    // The table at the left centre pushes the legend right by its width, its shadow and three text
    // widths: 250 + 10 + 60 = 320. Column 0 is 300 wide, so its centre is at 150 + 320 = 470, and
    // column 1 follows at 770.
    const int room = 250 + 10 + 3 * 20;
    c.DrawLegend(0, 0);
    ASSERT_EQ(c.calls.size(), 3u);
    EXPECT_EQ(c.calls[0].x, 150 + room);
    EXPECT_EQ(c.calls[0].y, 400 + 2 * 60);
    EXPECT_EQ(c.calls[1].y, 400 + 4 * 60);
    EXPECT_EQ(c.calls[2].x, 450 + room);

    c.m_nLeftLegendOffset = 50;
    c.calls.clear();
    c.DrawLegend(0, 0);
    // The offset of 50 is taken as a percentage of 20 / 0.425532, about 47, and truncated to 23,
    // which gives x = 493.
    EXPECT_EQ(c.calls[0].x, 150 + room + int(float(20) / 0.425532f * 50.0f / 100.0f));

    c.m_nLegendLocation = vx::kLegendRight;
    c.m_nLegendStyle = 1;
    // This comes to 4000 - 10 - 600 = 3390. The table on the left and the left offset are both
    // still set, yet neither enters the position of a right legend.
    const int rightEdge = 4000 - 10 - 2 * 300;  // column 0 of two, one-line style
    for (WORD type : {WORD(300), WORD(302)}) {
        c.m_wObjectType = type;
        c.calls.clear();
        c.DrawLegend(0, 0);
        EXPECT_EQ(c.calls[0].x, rightEdge + (type == 302 ? 20 : 0)) << type;
        EXPECT_EQ(c.calls[0].y, 400 + 60 + 60);
        EXPECT_TRUE(c.calls[0].leftAlign);
    }
    // A location beyond the known ones is laid out as a right legend.
    c.m_nLegendLocation = 7;
    // The loop left the type at 302, which would add 20 to the expected x.
    c.m_wObjectType = 300;
    c.calls.clear();
    c.DrawLegend(0, 0);
    EXPECT_EQ(c.calls[0].x, rightEdge);
}

// Each entry advances x by 100 + 200 + 75 = 375, its symbol, its text and a gap, and is drawn at
// the centre of its symbol: 550 for the first, 925 for the second. The third opens a new row, back
// at 550 and one text height lower, at 1054 after 994.
TEST(LegendLayout, RowsRunLeftToRightAndWrap) {
    LegendFixture<RecordingChart> f(3);
    RecordingChart& c = *f.chart;
    c.m_nLegendStyle = 1;
    c.m_anLegendRows[0] = 2;
    c.m_anLegendRowItems[0] = 2;
    c.m_anLegendRowItems[1] = 1;
    f.Entry(1).nSymbol = vx::kNoLegendSymbol;  // rows draw its text all the same
    c.DrawLegendRows(1000);
    ASSERT_EQ(c.calls.size(), 3u);
    const int y0 = 1000 + 60 - 6 - 60;
    EXPECT_EQ(c.calls[0].x, 500 + 50);
    EXPECT_EQ(c.calls[1].x, 500 + 100 + 200 + 75 + 50);
    EXPECT_EQ(c.calls[0].y, y0);
    EXPECT_EQ(c.calls[2].x, 500 + 50);
    EXPECT_EQ(c.calls[2].y, y0 + 60);
}

TEST(LegendLayout, NothingWithoutCountsOrLayer) {
    LegendFixture<RecordingChart> f(2);
    RecordingChart& c = *f.chart;
    // A spot left over from an earlier drawing must disappear even when the new legend turns out
    // to be empty.
    c.m_aLegendHotSpots.Add(0, 0, 1, 1, VXHS_SUBSET, 0, 0);
    c.DrawLegend(0, 0);
    EXPECT_TRUE(c.calls.empty());
    EXPECT_EQ(c.m_aLegendHotSpots.GetSize(), 0);
    c.m_anLegendRowItems[0] = 2;
    c.m_pLegendDC = nullptr;
    c.DrawLegendRows(0);
    EXPECT_TRUE(c.calls.empty());
}

// Draws the legend's layer onto a white bitmap and counts dark pixels.
int DarkPixelsIn(HMETAFILE hMeta, const RECT& rc) {
    // The bitmap has the size of the fixture's image and the DC keeps its default mapping, so rc
    // can be given in the coordinates the legend was drawn with. The metafile remains the caller's
    // to delete.
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    // The bitmap is made compatible with the screen because a new memory DC holds a monochrome
    // one, and a bitmap compatible with that would lose the colours.
    HDC screen = GetDC(HWND());
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 4000, 3000);
    ReleaseDC(HWND(), screen);
    HGDIOBJ old = dc.SelectObject(HGDIOBJ(bitmap));
    dc.PatBlt(0, 0, 4000, 3000, WHITENESS);
    PlayMetaFile(dc.GetSafeHdc(), hMeta);
    int dark = 0;
    // The right and bottom edges are excluded. Only pure black counts, and a pixel outside the
    // bitmap reads as CLR_INVALID, which the mask turns into white.
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x) dark += (dc.GetPixel(x, y) & 0xFFFFFF) == 0;
    // GDI does not delete a bitmap that is still selected into a DC, so the old one goes back
    // first.
    dc.SelectObject(old);
    DeleteObject(bitmap);
    dc.DeleteDC();
    return dark;
}

TEST(LegendItem, TextAndSubsetHotSpotsCoverTheText) {
    LegendFixture<RBaseEnt> f(2);
    RBaseEnt& c = *f.chart;
    c.m_bSubsetHotSpots = TRUE;
    c.m_anLegendRows[0] = 1;
    c.m_anLegendRowItems[0] = 2;
    c.m_aszSubsetLabels.Add("North");
    f.Entry(1).nId = vx::kFirstExtraLegendId;
    c.m_aszExtraLegendText.Add("Extra");
    c.DrawLegend(0, 1000);
    ASSERT_EQ(c.m_aLegendHotSpots.GetSize(), 1);  // extra items get none
    VXHOTSPOT spot{};
    c.m_aLegendHotSpots.GetAt(0, &spot);
    EXPECT_EQ(spot.nType, VXHS_SUBSET);
    EXPECT_EQ(spot.nIndex1, 0);
    const TEXTMEASURE m{60, 25, FALSE, FALSE, FALSE, "Arial", "North", 1};
    const int u = vx::MeasureTextWidth(c, &m);
    // Two entries share the 3000 wide plot, so the first slot is 1500 wide and its centre is at
    // 1250.
    const int centre = 500 + 1500 / 2;
    EXPECT_EQ(spot.rcArea.left, centre - u / 2);
    EXPECT_EQ(spot.rcArea.right - spot.rcArea.left, u);
    EXPECT_EQ(spot.rcArea.top, 1000 - 60);
    EXPECT_EQ(spot.rcArea.bottom, 1000);
    // The recording has to be closed before it can be played, so the chart lets go of the layer
    // first.
    c.m_pLegendDC = nullptr;
    HMETAFILE hMeta = f.layer.Close();
    EXPECT_GT(DarkPixelsIn(hMeta, spot.rcArea), 50);
    DeleteMetaFile(hMeta);
    f.layer.Create();
}

// Where the text of an entry drawn at (1000, 1000) goes, seen through its
// hot spot: on the symbol's line for styles 1 to 5, on the line below for
// style 0 and any style outside the known ones.
TEST(LegendItem, TextLineAndHotSpotByStyle) {
    LegendFixture<RBaseEnt> f(1);
    RBaseEnt& c = *f.chart;
    c.m_bSubsetHotSpots = TRUE;
    c.m_nLegendLocation = vx::kLegendLeft;
    c.m_aszSubsetLabels.Add("North");
    // Centred text is measured with a padding of 1 and text with a fixed left edge with 0, so the
    // expected width depends on the case as well as on the label.
    const auto width = [&](int padX) {
        const TEXTMEASURE m{60, 25, FALSE, FALSE, FALSE, "Arial", "North", padX};
        return vx::MeasureTextWidth(c, &m);
    };
    // A left-aligned entry has its symbol start at x, which moves the symbol's centre to 1050 and
    // the text to 1125. Without left alignment x is the centre itself, and style 5 puts the text
    // at 1075.
    const int beside = 1000 + 50 + 50 + 25;  // shifted centre + half symbol + w
    const struct Case {
        int style;
        BOOL leftAlign;
        int left, top, width;
    } cases[] = {
        {0, FALSE, 1000 - width(1) / 2, 940, width(1)},
        {0, TRUE, 1000, 940, width(0)},
        {1, TRUE, beside, 880, width(0)},
        {3, TRUE, beside, 880, width(0)},
        {5, FALSE, 1000 + 50 + 25, 880, width(0)},
        {6, FALSE, 1000 - width(1) / 2, 940, width(1)},
        {-1, TRUE, 1000, 940, width(0)},
    };
    for (const Case& k : cases) {
        c.m_nLegendStyle = k.style;
        // DrawLegendItem adds to the list without emptying it, so without this the second case
        // would find two spots and read the first one's.
        c.m_aLegendHotSpots.RemoveAll();
        c.DrawLegendItem(&f.layer, 1000, 1000, 0, 0, 0, 0, k.leftAlign, nullptr, 0);
        ASSERT_EQ(c.m_aLegendHotSpots.GetSize(), 1) << "style " << k.style;
        VXHOTSPOT spot{};
        c.m_aLegendHotSpots.GetAt(0, &spot);
        EXPECT_EQ(spot.rcArea.left, k.left) << "style " << k.style;
        EXPECT_EQ(spot.rcArea.top, k.top) << "style " << k.style;
        EXPECT_EQ(spot.rcArea.right - spot.rcArea.left, k.width) << "style " << k.style;
        EXPECT_EQ(spot.rcArea.bottom, k.top + 60) << "style " << k.style;
    }
}

// An entry index outside the filled records draws nothing and reads no
// record beyond the table's room.
TEST(LegendItem, EntriesOutsideTheTableAreIgnored) {
    LegendFixture<RBaseEnt> f(2);
    RBaseEnt& c = *f.chart;
    c.m_bSubsetHotSpots = TRUE;
    // The pairs cover a negative index, the first index past the count, a count of 500 that claims
    // more than the 300 records there is room for, and a negative count.
    const struct Case {
        int filled, entry;
    } cases[] = {{2, -1}, {2, 2}, {500, 300}, {-3, 0}};
    for (const Case& k : cases) {
        c.m_nLegendEntries = k.filled;
        c.DrawLegendItem(&f.layer, 1000, 1000, 0, 0, 0, k.entry, FALSE, nullptr, 0);
        EXPECT_EQ(c.m_aLegendHotSpots.GetSize(), 0) << k.filled << " " << k.entry;
    }
    // A valid entry does add a spot with the same setup, which shows that the empty results above
    // come from the indices.
    c.m_nLegendEntries = 2;
    c.DrawLegendItem(&f.layer, 1000, 1000, 0, 0, 0, 1, FALSE, nullptr, 0);
    EXPECT_EQ(c.m_aLegendHotSpots.GetSize(), 1);
}

// The black copy of a sample appears with data shadows in the colour
// viewing style only.
TEST(LegendItem, SampleShadowOnlyInColourViewing) {
    LegendFixture<RBaseEnt> f(1);
    RBaseEnt& c = *f.chart;
    c.m_anLegendRows[0] = 1;
    c.m_anLegendRowItems[0] = 1;
    f.Entry(0).nSymbol = 50;  // a filled box
    const RECT sampleBand{450, 860, 650, 950};
    // Each call draws, closes, counts and reopens the layer, so one count never includes an
    // earlier drawing. The chart's pointer stays usable because the layer object itself is the
    // same.
    const auto darkPixels = [&](int shadows, int viewing) {
        c.m_nDataShadows = shadows;
        c.m_nViewingStyle = viewing;
        c.DrawLegend(0, 1000);
        HMETAFILE hMeta = f.layer.Close();
        const int dark = DarkPixelsIn(hMeta, sampleBand);
        DeleteMetaFile(hMeta);
        f.layer.Create();
        return dark;
    };
    const struct Case {
        int shadows, viewing;
        bool shadow;
    } cases[] = {{1, 0, true}, {2, 0, true}, {1, 1, false}, {1, 2, false}};
    for (const Case& k : cases) {
        // The run without shadows uses the same viewing style, so black pixels that have another
        // source are in both counts and cancel out.
        const int plain = darkPixels(0, k.viewing);
        const int withShadows = darkPixels(k.shadows, k.viewing);
        if (k.shadow) EXPECT_GT(withShadows, plain + 50) << k.shadows << " " << k.viewing;
        else EXPECT_EQ(withShadows, plain) << k.shadows << " " << k.viewing;
    }
}

// With one repeated letter every character kept changes the width, so a cut one place too early or
// too late would show.
TEST(LegendItem, LongLabelsAreCutToTheWorkBuffer) {
    LegendFixture<RBaseEnt> f(1);
    RBaseEnt& c = *f.chart;
    const std::string longText(400, 'W');
    int code = 5, symbolWidth = 0, textWidth = 0;
    c.GetLegendSymbol(0, 0, &code, nullptr, nullptr, nullptr, &symbolWidth, &textWidth, FALSE, longText.c_str());
    const std::string cut(size_t(vx::kLegendTextLimit), 'W');
    const TEXTMEASURE m{60, 25, FALSE, FALSE, FALSE, "Arial", cut.c_str(), 0};
    EXPECT_EQ(textWidth, vx::MeasureTextWidth(c, &m));
}

}  // namespace

namespace {

// The colour must have a zero high byte, because each pixel is masked to 24 bits before the
// comparison.
int PixelsOfColour(HMETAFILE hMeta, const RECT& rc, COLORREF colour) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    HDC screen = GetDC(HWND());
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 4000, 3000);
    ReleaseDC(HWND(), screen);
    HGDIOBJ old = dc.SelectObject(HGDIOBJ(bitmap));
    dc.PatBlt(0, 0, 4000, 3000, WHITENESS);
    PlayMetaFile(dc.GetSafeHdc(), hMeta);
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x) n += (dc.GetPixel(x, y) & 0xFFFFFF) == colour;
    dc.SelectObject(old);
    DeleteObject(bitmap);
    dc.DeleteDC();
    return n;
}

TEST(LegendItem, RowsDrawSamplesInTheEntryColourExceptForCode900) {
    LegendFixture<RBaseEnt> f(2);
    RBaseEnt& c = *f.chart;
    c.m_nLegendStyle = 1;
    c.m_anLegendRows[0] = 1;
    c.m_anLegendRowItems[0] = 2;
    f.Entry(0).nSymbol = 50;  // a filled box
    f.Entry(1).nSymbol = vx::kNoLegendSymbol;
    f.Entry(1).crColor = 0x00FF00;
    c.DrawLegendRows(1000);
    c.m_pLegendDC = nullptr;
    HMETAFILE hMeta = f.layer.Close();
    const int y = 1000 + 60 - 6;  // the row's sample band is y - 2h .. y - h
    const RECT firstSample{500, y - 120, 600, y - 60};
    // The second slot starts one entry advance of 375 after the first, at 875. Its entry is green,
    // so a sample drawn there would stand out from the red one.
    const RECT secondSlot{500 + 375, y - 120, 500 + 375 + 100, y - 60};
    EXPECT_GT(PixelsOfColour(hMeta, firstSample, 0x0000FF), 100);
    EXPECT_EQ(PixelsOfColour(hMeta, secondSlot, 0x00FF00), 0);
    DeleteMetaFile(hMeta);
    f.layer.Create();
}

}  // namespace

namespace {

TEST(WidestSubsetLabel, IndexAndWidthOfTheShownSubsets) {
    LegendFixture<RBaseEnt> f(0);
    RBaseEnt& c = *f.chart;
    c.m_nSubsets = 3;
    for (const char* label : {"Mid label", "The widest label", "Short"}) c.m_aszSubsetLabels.Add(label);
    // The last argument selects the result: TRUE gives the subset's index, FALSE its width.
    EXPECT_EQ(vx::GetWidestSubsetLabel(c, FALSE, TRUE, TRUE), 1);  // an empty list shows all
    const TEXTMEASURE m{60, 25, FALSE, FALSE, FALSE, "Arial", "The widest label", 0};
    EXPECT_EQ(vx::GetWidestSubsetLabel(c, FALSE, FALSE, FALSE), vx::MeasureTextWidth(c, &m));
    // Leaving out subset 1 drops the widest label, and "Mid label" wins over "Short".
    for (UINT shown : {0u, 2u}) c.m_anLegendSubsets.Add(shown);
    EXPECT_EQ(vx::GetWidestSubsetLabel(c, FALSE, TRUE, TRUE), 0);
    EXPECT_EQ(c.m_nWidestSubsetLabel, 0);
    EXPECT_EQ(vx::GetWidestSubsetLabel(c, TRUE, FALSE, FALSE), 0);  // no data-table size yet

    for (int i = 0; i < 3; ++i) c.m_aszSubsetLabels.SetAt(i, "");
    EXPECT_EQ(vx::GetWidestSubsetLabel(c, FALSE, TRUE, FALSE), 0);
}

}  // namespace

namespace {

class WidestPointLabel : public ::testing::Test {
protected:
    WidestPointLabel() : f(0), c(*f.chart) {
        c.m_nPointLabelHeight = 60;
        c.m_nPointLabelWidth = 25;
        c.m_nPoints = 2;
        c.m_nPointLabelLines = 4;
        c.m_chSeparator = '|';
        // The widest line is deliberately the fourth, so a pass that stops after three lines gives
        // a different width.
        c.m_aszPointLabels.Add("ab|abc|a|a much longer fourth line");
        c.m_aszPointLabels.Add("abcdefgh");
    }
    int Width(const char* text) const {
        const TEXTMEASURE m{60, 25, FALSE, FALSE, FALSE, "Arial", text, 0};
        return vx::MeasureTextWidth(c, &m);
    }
    // Must be declared before c, which is bound to this fixture's chart during construction.
    LegendFixture<RBaseEnt> f;
    RBaseEnt& c;
};

// The order of the calls matters. The first one measures all labels and stores index 0; the next
// one finds that index, looks at the first three lines of that label only and so returns the
// smaller width of "abc ".
TEST_F(WidestPointLabel, FullPassMeasuresEveryLineAndTheCachedPassThree) {
    EXPECT_EQ(vx::GetWidestPointLabel(c, FALSE), Width("a much longer fourth line "));
    EXPECT_EQ(c.m_nWidestMultiLinePointLabel, 0);
    EXPECT_EQ(vx::GetWidestPointLabel(c, FALSE), Width("abc "));
    EXPECT_STREQ(LPCSTR(c.m_strWidestPointLabelLine), "abc ");
    EXPECT_EQ(vx::GetWidestPointLabel(c, TRUE), 0);

    c.m_bPointLabelsVertical = TRUE;  // one line: the whole label
    EXPECT_EQ(vx::GetWidestPointLabel(c, TRUE), 0);
    EXPECT_EQ(vx::GetWidestPointLabel(c, FALSE), Width("ab|abc|a|a much longer fourth line "));
}

// The sample stands in for the labels when measuring, so no label is picked and the index stays
// -1. A text height of 0 gives width 0 even with a sample.
TEST_F(WidestPointLabel, ASampleTextLeavesTheIndexAlone) {
    c.m_strPointLabelSample = "Sample";
    EXPECT_EQ(vx::GetWidestPointLabel(c, TRUE), -1);
    EXPECT_EQ(vx::GetWidestPointLabel(c, FALSE), Width("Sample "));
    c.m_nPointLabelHeight = 0;
    EXPECT_EQ(vx::GetWidestPointLabel(c, FALSE), 0);
}

}  // namespace

namespace {

struct Widest {
    int index;
    int width;
};

// The plain measuring that the fast one must agree with: every label cut,
// split and padded as strings of their own and measured through the DC.
Widest MeasureEveryLabel(RBaseEnt& c, bool byLines) {
    const vx::PointLabelMeter font(c);  // only selects the point-label font
    // The trailing space is part of the measured text, as it is in the widths the chart reports.
    const auto extent = [&](const CString& text) {
        const CString padded = text + " ";
        return int(c.m_pMeasureDC->GetTextExtent(padded, padded.GetLength()).cx);
    };
    Widest widest{-1, 0};
    std::string scratch;
    for (int i = 0; i < c.m_nPoints; ++i) {
        // The view may refer to scratch, so the text is copied into a CString before the next
        // round reuses the buffer.
        const std::string_view shown = vx::AxisPointLabel(c.m_aszPointLabels, i, scratch);
        const CString label = vx::CutLegendText(CString(shown.data(), int(shown.size())));
        int width = 0;
        if (byLines) {
            // With <= an empty line at the end is measured too: "a|" gives "a" and then, with
            // start = 2, an empty line. An empty label still gets one round.
            for (int start = 0, end = 0; start <= label.GetLength(); start = end + 1) {
                end = label.Find(char(c.m_chSeparator), start);
                if (end < 0) end = label.GetLength();
                width = std::max(width, extent(label.Mid(start, end - start)));
            }
        } else {
            width = extent(label);
        }
        // The strict comparison lets the first of several equally wide labels win. The index test
        // accepts the first label whatever its width, and with no points the result stays at -1
        // and 0.
        if (widest.index < 0 || width > widest.width) widest = {i, width};
    }
    return widest;
}

// Point labels measured in one face, one line or line by line.
class WidestLabelPass : public ::testing::Test {
protected:
    WidestLabelPass() : f(0), c(*f.chart) {
        c.m_nPointLabelHeight = 60;
        c.m_nPointLabelWidth = 25;
        c.m_chSeparator = '|';
    }
    // The next call measures every label afresh, as after a reinitialize.
    void FreshPass(const char* face, bool byLines) {
        c.m_strLabelFont = face;
        c.m_nPointLabelLines = byLines ? 2 : 0;
        // Both cached indices are cleared, since the line mode decides which of the two is used
        // and a leftover one would skip the full pass.
        c.m_nWidestPointLabel = c.m_nWidestMultiLinePointLabel = -1;
    }
    // The fast pass against the plain one: the same width and index.
    void ExpectPlainResult(const std::string& what) {
        const bool byLines = c.m_nPointLabelLines != 0;
        const Widest expected = MeasureEveryLabel(c, byLines);
        // The width comes first because this call is the one that fills in the index checked next.
        EXPECT_EQ(vx::GetWidestPointLabel(c, FALSE), expected.width) << what;
        EXPECT_EQ(byLines ? c.m_nWidestMultiLinePointLabel : c.m_nWidestPointLabel, expected.index) << what;
    }
    // Sets the face and clears the cached indices as a side effect, so callers start their own
    // pass with FreshPass afterwards. The meter must exist while the widths are read, as it
    // selects the font.
    std::vector<int> DigitWidths(const char* face) {
        FreshPass(face, false);
        const vx::PointLabelMeter meter(c);
        std::vector<int> widths(10);
        c.m_pMeasureDC->GetCharWidth('0', '9', widths.data());
        return widths;
    }
    LegendFixture<RBaseEnt> f;
    RBaseEnt& c;
};

// A face whose digits differ in width, and one whose digits do not.
constexpr const char* kProportionalDigits = "D050000L";
constexpr const char* kTabularDigits = "Arial";

TEST_F(WidestLabelPass, GeneratedNumbersFromTheDigitWidthsAlone) {
    const std::vector<int> proportional = DigitWidths(kProportionalDigits);
    // With digits of equal width any number of the right length would do, and the test would prove
    // little.
    ASSERT_NE(*std::min_element(proportional.begin(), proportional.end()),
              *std::max_element(proportional.begin(), proportional.end()))
        << "the test needs a face with digits of different widths";
    // The counts lie around powers of ten, where labels gain a digit: with 9 points the last
    // number is 9, with 10 it is 10. Zero points must give width 0 and index -1.
    for (const char* face : {kProportionalDigits, kTabularDigits})
        for (const char* prefix : {"", "P"})
            for (const bool byLines : {false, true})
                for (const int points : {0, 1, 9, 10, 11, 99, 100, 101, 1000, 8765, 100000}) {
                    FreshPass(face, byLines);
                    c.m_aszPointLabels.m_strPrefix = prefix;
                    c.m_nPoints = points;
                    ExpectPlainResult(std::string(face) + " '" + prefix + "' " + std::to_string(points) +
                                      (byLines ? " by lines" : ""));
                }
    // The prefix is still "P" from the last round above. One face and one mode are enough here, as
    // the plain pass measures up to a million labels.
    for (const int points : {999999, 1000000}) {
        FreshPass(kProportionalDigits, false);
        c.m_nPoints = points;
        ExpectPlainResult(std::to_string(points) + " points");
    }
}

TEST_F(WidestLabelPass, HostLabelsBeforeTheGeneratedOnes) {
    const CString longLabel('m', 200);  // past the legend's work buffer
    // The empty label shows its number, 2, and "|||" splits into four empty lines. The accented
    // letters are bytes above 0x7F, which are negative where char is signed.
    for (const char* label : {"a|bb|ccc", "", "mmmm|w", "\xe9t\xe9 \xe0 l'\xeele", "|||", "0|1", "10"})
        c.m_aszPointLabels.Add(label);
    c.m_aszPointLabels.Add(longLabel);
    // The separator lies beyond the cut, so "x" must not count as a line of its own.
    c.m_aszPointLabels.Add(longLabel + "|x");
    for (const char* face : {kProportionalDigits, kTabularDigits})
        for (const bool byLines : {false, true})
            for (const int points : {3, 9, 200, 2000}) {
                FreshPass(face, byLines);
                c.m_nPoints = points;
                ExpectPlainResult(std::string(face) + " " + std::to_string(points) + (byLines ? " by lines" : ""));
            }
    // A separator inside generated labels splits them, a digit as well.
    for (const char* separator : {"P", "7"}) {
        // Separator "P" splits the prefix into "x" and "x" plus the number. With "7", a label such
        // as xPx1477 becomes "xPx14" and two empty lines.
        FreshPass(kProportionalDigits, true);
        c.m_chSeparator = separator[0];
        c.m_aszPointLabels.m_strPrefix = "xPx";
        c.m_nPoints = 1500;
        ExpectPlainResult(std::string("separator ") + separator);
    }
    // A prefix that leaves no room for the whole number is cut.
    FreshPass(kProportionalDigits, false);
    // Numbers that differ only in the digits cut off become equally wide labels, and the first of
    // them must be reported.
    c.m_aszPointLabels.m_strPrefix = CString('1', 124);
    c.m_nPoints = 20000;
    ExpectPlainResult("long prefix");
}

// A Graph of many points presizes its point labels to empty ones that
// were never written; like every label that reads empty they show, and
// are measured as, their numbers.
TEST_F(WidestLabelPass, LabelsNeverWrittenAmongWrittenOnes) {
    NCLabelArray& labels = c.m_aszPointLabels;
    const struct {
        const char* name;
        std::vector<std::pair<int, const char*>> written;
    } cases[] = {
        {"none written", {}},
        {"a block written empty", {{0, "x"}, {0, ""}}},
        {"here and there", {{300, "i"}, {1500, "WW"}, {1700, ""}, {1999, "W|i"}}},
    };
    for (const auto& w : cases)
        for (const bool byLines : {false, true})
            for (const int points : {2000, 1000, 2500}) {
                // Shrinking to 0 first drops the texts of the previous case, which SetSize(2000)
                // alone would keep.
                labels.SetSize(0);
                labels.SetSize(2000);
                // The pairs are applied in order, so the second case leaves label 0 written but
                // empty. With 1000 points the third case has just "i" in range, and with 2500 the
                // last 500 points have no stored label.
                for (const auto& [i, text] : w.written) labels.SetAt(i, text);
                FreshPass(kProportionalDigits, byLines);
                c.m_nPoints = points;
                ExpectPlainResult(std::string(w.name) + " " + std::to_string(points) + (byLines ? " by lines" : ""));
            }
}

// What the X axis shows: a label's text, the point's number where the
// label reads empty or was never stored, the default below 0.
TEST(AxisPointLabel, EmptyLabelsShowTheirNumbers) {
    NCLabelArray labels;
    labels.SetSize(1000);
    labels.SetAt(5, "Peak");
    std::string scratch;
    // The number is the index plus 1. Labels 0, 6 and 999 are stored but empty, while 1000 is the
    // first index past the array.
    const struct {
        int index;
        const char* shown;
    } cases[] = {{5, "Peak"}, {0, "1"}, {6, "7"}, {999, "1000"}, {1000, "1001"}, {-1, ""}};
    for (const auto& c : cases) EXPECT_EQ(vx::AxisPointLabel(labels, c.index, scratch), c.shown) << c.index;
}

TEST_F(WidestLabelPass, ADcThatScalesWidthsIsAskedForEveryLabel) {
    // The mode has to be set first, because the extents are ignored in a mode with a fixed scale.
    c.m_pMeasureDC->SetMapMode(MM_ANISOTROPIC);
    c.m_pMeasureDC->SetWindowExt(5000, 5000);
    c.m_pMeasureDC->SetViewportExt(777, 600);
    c.m_aszPointLabels.Add("iiiiiiiiiiiiiiii");
    c.m_aszPointLabels.Add("W");
    c.m_nPoints = 400;
    FreshPass(kProportionalDigits, false);
    {
        const vx::PointLabelMeter meter(c);
        INT width = 0;
        c.m_pMeasureDC->GetCharWidth('i', 'i', &width);
        // Confirms that the sum of 16 rounded widths differs from the measured extent; otherwise
        // adding up character widths would pass unnoticed.
        ASSERT_NE(16 * width, c.m_pMeasureDC->GetTextExtent("iiiiiiiiiiiiiiii", 16).cx)
            << "widths that round on their own do not add up";
    }
    ExpectPlainResult("scaled");
}

// The first call does the full pass and stores the index, and the third measures just that label,
// so both must give the same width. The label is then measured independently, with the trailing
// space added.
TEST_F(WidestLabelPass, TheCachedPassMeasuresTheFoundLabel) {
    FreshPass(kProportionalDigits, false);
    c.m_nPoints = 5000;
    const int width = vx::GetWidestPointLabel(c, FALSE);
    const int index = vx::GetWidestPointLabel(c, TRUE);
    EXPECT_EQ(vx::GetWidestPointLabel(c, FALSE), width);
    const CString padded = c.m_aszPointLabels.GetLabel(index) + " ";
    const TEXTMEASURE m{60, 25, FALSE, FALSE, FALSE, kProportionalDigits, padded, 0};
    EXPECT_EQ(width, vx::MeasureTextWidth(c, &m));
}

}  // namespace
