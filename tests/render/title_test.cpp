/*
 * Draws chart titles into a metafile and checks them three ways: by the hot spots recorded on the
 * chart, by the pixels left on a canvas after playback, and by the font records in the metafile.
 * The fixture's Draw runs the whole path from text sizes through layout to playback, so a test
 * sets its titles and switches before calling it. The text shadow test stands apart and draws
 * straight onto its own small canvas.
 */
#include "render/titles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "drawing_test_support.h"
#include "platform/afx/gdi/metafile_dc.h"
#include "platform/kernel/handle_table.h"
#include "render/metafile_records.h"
#include "render/text_sizes.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;

struct RecordedFont {
    int height;
    int charSet;
    std::string face;
};

// Collects the fonts in the order they were created. The offsets follow the 16-bit font structure
// of a metafile record: five words from the height to the weight, then single bytes, with the
// character set at 13 and the face name at 18.
std::vector<RecordedFont> RecordedFonts(HMETAFILE hMeta) {
    std::vector<RecordedFont> fonts;
    for (const vxtest::MetafileRecord& r : vxtest::MetafileRecords(hMeta)) {
        if (r.function != META_CREATEFONTINDIRECT) continue;
        // One byte more than the 32 a record can hold, so the name stays terminated even when it
        // fills the field.
        char face[33] = {};
        std::memcpy(face, r.Bytes() + 18, std::min<size_t>(32, 2 * r.params.size() - 18));
        fonts.push_back({r.At(0), r.Bytes()[13], face});
    }
    return fonts;
}

class TitleTest : public ::testing::Test {
protected:
    TitleTest() {
        vxtest::SetUnscaled(chart, 600, 400);
        // The medium class on a 600 x 400 image gives a main band of 21 and sub and extra lines of
        // 14, the numbers the tests below count on.
        chart.m_nFontSize = 1;
        chart.m_pMeasureDC = canvas.dc();
        chart.m_strMainTitleFont = "Arial";
        chart.m_strSubTitleFont = "Arial";
        chart.m_crDeskFore = 0x000000;
        chart.m_nTopLegendOffset = 0;
    }
    ~TitleTest() override {
        // Emptied before the count, so that nothing held by a hot spot is taken for a leak.
        chart.m_aTitleHotSpots.RemoveAll();
        EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::GdiObject), objects_);
    }

    // Lays out and draws the titles into a frame layer, plays it onto the canvas.
    void Draw() {
        // Each step feeds the next: heights, then bands, then drawing within the bands.
        vx::ComputeTextHeights(chart, 600, 400);
        vx::LayoutTitles(chart);
        CMetaFileDC frame;
        frame.Create();
        chart.m_pFrameDC = &frame;
        vx::DrawTitles(chart);
        // The frame DC is local to this method, so the chart must not keep a pointer to it.
        chart.m_pFrameDC = nullptr;
        HMETAFILE hMeta = frame.Close();
        // Read before the metafile is deleted below; the results are copies and outlive it.
        fonts = RecordedFonts(hMeta);
        canvas.dc()->PlayMetaFile(hMeta);
        DeleteMetaFile(hMeta);
    }
    // The pointer from GetAt is dereferenced unchecked, so i must be a valid index; the tests
    // assert the number of spots first.
    VXHOTSPOT Spot(int i) const {
        VXHOTSPOT spot{};
        return *chart.m_aTitleHotSpots.GetAt(i, &spot);
    }
    int Ink(int left, int top, int right, int bottom) const {
        return canvas.CountNot(RECT{left, top, right, bottom}, kWhite);
    }

    vxtest::Canvas canvas{600, 400};
    RBaseEntFields chart;
    std::vector<RecordedFont> fonts;
    size_t objects_ = vxp::LiveHandleCount(vxp::HandleKind::GdiObject);
};

TEST_F(TitleTest, ThreePartTitleDrawsLeftCentreAndRight) {
    chart.m_strMainTitle = "West|Centre|East";
    chart.m_bTitleHotSpots = TRUE;
    Draw();
    ASSERT_EQ(chart.m_aTitleHotSpots.GetSize(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Spot(i).nType, VXHS_MAINTITLE);
        EXPECT_EQ(Spot(i).nIndex2, i);
    }
    EXPECT_EQ(Spot(0).rcArea.left, 0);
    // The tolerance of 1 allows for halving an odd width.
    EXPECT_NEAR((Spot(1).rcArea.left + Spot(1).rcArea.right) / 2, 300, 1);
    EXPECT_EQ(Spot(2).rcArea.right, 600 - 1);
    // Ink in the main band at all three places, and nothing below it.
    EXPECT_GT(Ink(0, 0, 60, 21), 0);
    EXPECT_GT(Ink(270, 0, 330, 21), 0);
    EXPECT_GT(Ink(540, 0, 600, 21), 0);
    // 24 is the main band of 21 plus the gap of 3, where the plot begins.
    EXPECT_EQ(Ink(0, 24, 600, 400), 0);
}

// It takes two separators to reach the centre and right parts. With one, the text before it is
// drawn at the left and the rest is left out.
TEST_F(TitleTest, SingleSeparatorShowsOnlyTheLeftPart) {
    chart.m_strMainTitle = "Left|Dropped";
    chart.m_bTitleHotSpots = TRUE;
    Draw();
    ASSERT_EQ(chart.m_aTitleHotSpots.GetSize(), 1);
    EXPECT_EQ(Spot(0).nIndex2, 0);
    EXPECT_EQ(Ink(200, 0, 600, 400), 0);
}

TEST_F(TitleTest, SubTitleSitsInItsBandBelowTheMain) {
    chart.m_strMainTitle = "Main";
    chart.m_strSubTitle = "Sub";
    chart.m_bTitleHotSpots = TRUE;
    Draw();
    ASSERT_EQ(chart.m_aTitleHotSpots.GetSize(), 2);
    EXPECT_EQ(Spot(0).nType, VXHS_MAINTITLE);
    EXPECT_EQ(Spot(1).nType, VXHS_SUBTITLE);
    EXPECT_GE(Spot(1).rcArea.top, 21);
    EXPECT_LE(Spot(1).rcArea.bottom, 21 + 14);
    EXPECT_GT(Ink(250, 21, 350, 35), 0);
    EXPECT_GT(Spot(0).rcArea.right - Spot(0).rcArea.left, Spot(1).rcArea.right - Spot(1).rcArea.left);
}

TEST_F(TitleTest, SubTitleIsNeverLargerThanTheFittedMain) {
    // Shrunk to nothing, the main title still caps the sub title.
    chart.m_strMainTitle = CString(std::string(2000, 'W').c_str());
    chart.m_strSubTitle = "Sub";
    chart.m_bTitleHotSpots = TRUE;
    Draw();
    ASSERT_EQ(chart.m_aTitleHotSpots.GetSize(), 2);
    const RECT main = Spot(0).rcArea, sub = Spot(1).rcArea;
    // A title fitted down to size 0 still gets its hot spot, with no height.
    EXPECT_EQ(main.bottom - main.top, 0);
    EXPECT_EQ(sub.bottom - sub.top, main.bottom - main.top);
}

TEST_F(TitleTest, ExtraLinesNeedASeparator) {
    chart.m_aszMultiSubTitles.Add("no separator");
    chart.m_aszMultiSubTitles.Add("|middle|");
    chart.m_aszMultiBottomTitles.Add("plain");
    chart.m_aszMultiBottomTitles.Add("left|");
    chart.m_bMultiSubTitleHotSpots = TRUE;
    chart.m_bMultiBottomTitleHotSpots = TRUE;
    Draw();
    ASSERT_EQ(chart.m_aTitleHotSpots.GetSize(), 2);
    EXPECT_EQ(Spot(0).nType, VXHS_MULTITITLE);
    EXPECT_EQ(Spot(0).nIndex1, 1);
    EXPECT_EQ(Spot(0).nIndex2, 1);
    EXPECT_EQ(Spot(0).rcArea.top, 14) << "the first line kept its place";
    EXPECT_EQ(Spot(1).nType, VXHS_MULTIBOTTOMTITLE);
    EXPECT_EQ(Spot(1).nIndex1, 1);
    EXPECT_EQ(Spot(1).rcArea.top, 400 - 2 * 14);
    EXPECT_EQ(Ink(0, 0, 600, 14), 0);
    EXPECT_EQ(Ink(0, 400 - 14, 600, 400), 0);
}

TEST_F(TitleTest, MainFaceMayCarryACharacterSet) {
    chart.m_strMainTitleFont = "Arial|161";
    chart.m_strMainTitle = "Main";
    chart.m_strSubTitle = "Sub";
    chart.m_nCharSet = 0;
    Draw();
    int mains = 0, subs = 0;
    for (const RecordedFont& f : fonts) {
        EXPECT_EQ(f.face.find('|'), std::string::npos) << f.face;
        // The sign is dropped because a font height may be recorded as negative. The character set
        // decides whether the font is counted, so a main font that lost its suffix leaves the
        // count at 0.
        if (std::abs(f.height) == 21) mains += f.charSet == 161;
        if (std::abs(f.height) == 14) subs += f.charSet == 0;
    }
    EXPECT_EQ(mains, 1);
    EXPECT_EQ(subs, 1);
}

TEST_F(TitleTest, LongTitleIsShrunkToFit) {
    chart.m_strMainTitle = CString(std::string(300, 'W').c_str());
    chart.m_bTitleHotSpots = TRUE;
    Draw();
    ASSERT_EQ(chart.m_aTitleHotSpots.GetSize(), 1);
    EXPECT_LT(Spot(0).rcArea.bottom - Spot(0).rcArea.top, 21);
    EXPECT_EQ(Ink(0, 0, 2, 400), 0) << "the fitted title leaves the margins";
}

TEST_F(TitleTest, NothingWithoutAFrameLayer) {
    chart.m_strMainTitle = "Main";
    // Called directly, since Draw would supply a frame layer.
    vx::DrawTitles(chart);
    EXPECT_EQ(chart.m_aTitleHotSpots.GetSize(), 0);
}

struct ShadowCase {
    const char* what;
    COLORREF text;
    BOOL shadows;
    int fontSize;
    bool drawn;
    COLORREF copy;  // a colour that must appear
};

// White text gets its black copy even with shadows off and in the small class. Dark text needs
// shadows on and a class above small, and its copy is 0x8C8C8C.
TEST(TextShadowTest, LightTextGetsDropShadowsDarkTextEmbossing) {
    const ShadowCase cases[] = {
        {"white text", 0xFFFFFF, FALSE, 2, true, 0x000000},
        {"black text, shadows on, medium", 0x000000, TRUE, 1, true, 0x8C8C8C},
        {"black text, shadows off", 0x000000, FALSE, 0, false, 0},
        {"black text, small class", 0x000000, TRUE, 2, false, 0},
        {"dark red counts as dark", 0x00008C, TRUE, 0, true, 0x8C8C8C},
    };
    for (const ShadowCase& c : cases) {
        // The grey background differs from every copy colour listed, so a copy can be told from
        // untouched canvas.
        vxtest::Canvas canvas(80, 40, 0x808080);
        RBaseEntFields chart;
        chart.m_nTextWidth = 30;  // shadow offset 2
        chart.m_bTextShadows = c.shadows;
        chart.m_nFontSize = c.fontSize;
        HFONT hFont = CreateFont(24, 0, 0, 0, 800, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
        HGDIOBJ old = canvas.dc()->SelectObject(HGDIOBJ(hFont));
        canvas.dc()->SetBkMode(TRANSPARENT);
        const BOOL drawn = vx::DrawTextShadowColor(chart, canvas.dc(), c.text, 0, 10, 5, "WM", 2);
        // A font must be out of the DC before it is deleted.
        canvas.dc()->SelectObject(old);
        DeleteObject(hFont);
        EXPECT_EQ(drawn, BOOL(c.drawn)) << c.what;
        // The text colour must be left set whether or not copies were drawn.
        EXPECT_EQ(canvas.dc()->GetTextColor(), c.text) << c.what;
        const RECT all{0, 0, 80, 40};
        if (c.drawn) EXPECT_GT(canvas.Count(all, c.copy), 0) << c.what;
        else EXPECT_EQ(canvas.CountNot(all, 0x808080), 0) << c.what;
    }
}

}  // namespace
