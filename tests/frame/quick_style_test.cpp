/*
 * Checks what ApplyQuickStyle writes on a chart without a window: the host colour set and,
 * directly, the grid colour, border, text shadows, bitmaps and gradients. The colours come into
 * use only when ReinitializeCustoms runs, so the tests look at the stored set. m_bBitmapGradients
 * chooses between the plain and the painted form of a style, and in the painted form a colour of 1
 * stands where a bitmap or gradient takes over.
 */
#include <gtest/gtest.h>

#include <memory>

#include "frame/rbase_ent.h"
#include "platform/kernel/handle_table.h"

namespace {

using ColorSet = std::array<COLORREF, 7>;  // desk back, desk fore, shadow, graph fore, graph back, table fore, back

class QuickStyleTest : public ::testing::Test {
protected:
    // The chart member is already built when this body runs. Defaults come first, so that
    // ReinitializeCustoms has a filled host set to put in use.
    QuickStyleTest() {
        chart->InitDefaults();
        chart->ReinitializeCustoms();
    }
    std::unique_ptr<RBaseEnt> chart = std::make_unique<RBaseEnt>();
};

TEST_F(QuickStyleTest, PlainStylesWriteTheHostSet) {
    struct Case {
        int style;
        ColorSet colors;
        COLORREF grid;
        int border;
    };
    // Colours are COLORREF values, blue in the high byte and red in the low one: 0x808000 is blue
    // 0x80, green 0x80, red 0, a teal.
    const Case cases[] = {
        {VXQS_LIGHTINSET, {0xC0C0C0, 0x000000, 0x808080, 0x808080, 0xFFFFFF, 0x000000, 0xFFFFFF}, 0xE1E1E1, VXBS_INSET},
        {VXQS_MEDIUMSHADOW, {0xC0C0C0, 0x000000, 0xA0A0A0, 0xFFFFFF, 0x808000, 0x000000, 0xFFFFFF}, 0xA0A000, VXBS_SHADOW},
        {VXQS_DARKLINE, {0x000000, 0x00FF00, 0x3C3C3C, 0xC0C0C0, 0x3C3C3C, 0x00FF00, 0x000000}, 0x505050, VXBS_THINLINE},
        {VXQS_DARKNOBORDER, {0x000000, 0xFFFFFF, 0x3C3C3C, 0x808080, 0x000000, 0xFFFFFF, 0x000000}, 0x323232, VXBS_NONE},
    };
    const ColorSet custom = chart->m_acrColorCustom, mono = chart->m_acrMonoOrig;
    const COLORREF inUse = chart->m_crGraphBack;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        // Set again in each round, since the style before has just cleared it.
        chart->m_bTextShadows = TRUE;
        chart->ApplyQuickStyle(c.style);
        EXPECT_EQ(chart->m_nQuickStyle, c.style);
        EXPECT_EQ(chart->m_acrColorOrig, c.colors);
        EXPECT_EQ(chart->m_crGrid, c.grid);
        EXPECT_EQ(chart->m_nBorderStyle, c.border);
        EXPECT_FALSE(chart->m_bTextShadows);
        EXPECT_EQ(chart->m_acrColorCustom, custom);
        EXPECT_EQ(chart->m_acrMonoOrig, mono);
        EXPECT_EQ(chart->m_crGraphBack, inUse) << "in use only after ReinitializeCustoms";
    }
    // The last style left 0x000000 at index 4, graph back, of the host set; this call brings it
    // into use.
    chart->ReinitializeCustoms();
    EXPECT_EQ(chart->m_crGraphBack, 0x000000u);
}

TEST_F(QuickStyleTest, StylesOutsideTheTableChangeNothing) {
    // A known style first, so that a rejected number can be told from one that was stored.
    chart->ApplyQuickStyle(VXQS_LIGHTLINE);
    const ColorSet colors = chart->m_acrColorOrig;
    chart->ApplyQuickStyle(13);
    EXPECT_EQ(chart->m_nQuickStyle, VXQS_LIGHTLINE);
    chart->ApplyQuickStyle(-1);
    EXPECT_EQ(chart->m_nQuickStyle, VXQS_LIGHTLINE);
    chart->m_bTextShadows = TRUE;
    // VXQS_NONE is accepted, unlike 13 and -1: its number is stored, but colours and text shadows
    // stay as they were.
    chart->ApplyQuickStyle(VXQS_NONE);
    EXPECT_EQ(chart->m_nQuickStyle, VXQS_NONE);
    EXPECT_EQ(chart->m_acrColorOrig, colors);
    EXPECT_TRUE(chart->m_bTextShadows);
}

TEST_F(QuickStyleTest, PaintedStylesSetBitmapsAndGradients) {
    // Counted before the two bitmaps are made, so an equal count after the style means both were
    // deleted.
    const size_t objectsBefore = vxp::LiveHandleCount(vxp::HandleKind::GdiObject);
    chart->m_bBitmapGradients = TRUE;
    chart->m_hBackBitmap = CreateBitmap(2, 2, 1, 32, nullptr);
    chart->m_ahGraphBitmap[3] = CreateBitmap(2, 2, 1, 32, nullptr);

    chart->ApplyQuickStyle(VXQS_LIGHTINSET);
    EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::GdiObject), objectsBefore) << "loaded bitmaps deleted";
    EXPECT_EQ(chart->m_hBackBitmap, HBITMAP());
    EXPECT_STREQ(chart->m_strBackBitmap, "1700");
    EXPECT_EQ(chart->m_nBackBitmapStyle, 2);
    for (int area = 0; area < vx::kAxisAreaCount; ++area) {
        EXPECT_EQ(chart->m_acrGraphGradientStart[area], 0xB4DCDCu);
        EXPECT_EQ(chart->m_acrGraphGradientEnd[area], 0x968282u);
        EXPECT_EQ(chart->m_anGraphGradientStyle[area], 1);
    }
    EXPECT_EQ(chart->m_nTableGradientStyle, 1);
    EXPECT_EQ(chart->m_acrColorOrig, (ColorSet{1, 0x000000, 0x808080, 0x000000, 1, 0x000000, 1}));
    EXPECT_EQ(chart->m_crGrid, 0xA0EBEBu);
    EXPECT_TRUE(chart->m_bTextShadows) << "style 1 switches them on again";

    // Applied on top of the previous style, so the zeros show that leftover gradients are cleared.
    chart->ApplyQuickStyle(VXQS_LIGHTNOBORDER);
    EXPECT_STREQ(chart->m_strBackBitmap, "1703");
    EXPECT_FALSE(chart->m_bTextShadows);
    for (int area = 0; area < vx::kAxisAreaCount; ++area) {
        EXPECT_EQ(chart->m_anGraphGradientStyle[area], 0);
        EXPECT_EQ(chart->m_anGraphBitmapStyle[area], 0);
    }
    EXPECT_EQ(chart->m_nTableGradientStyle, 0);
    EXPECT_EQ(chart->m_nTableBitmapStyle, 0);
    EXPECT_EQ(chart->m_acrColorOrig[4], 1u) << "painted, though by nothing";
    EXPECT_EQ(chart->m_nBorderStyle, VXBS_NONE);

    chart->ApplyQuickStyle(VXQS_DARKNOBORDER);
    EXPECT_EQ(chart->m_nBackBitmapStyle, 0) << "a gradient desk";
    EXPECT_EQ(chart->m_nGradientStyle, 1);
    EXPECT_EQ(chart->m_crGradientStart, 0x462828u);
    // The bitmap name is still the one from the style before, so it is the bitmap style, now 0,
    // that tells whether the desk uses it.
    EXPECT_STREQ(chart->m_strBackBitmap, "1703") << "the name stays";

    chart->ApplyQuickStyle(VXQS_LIGHTLINE);
    EXPECT_STREQ(chart->m_astrAreaBitmap[5], "1709");
    EXPECT_EQ(chart->m_anGraphBitmapStyle[5], 2);
    EXPECT_STREQ(chart->m_strTableBitmap, "1710");
}

TEST_F(QuickStyleTest, PaintedGraphForegroundDependsOnTheChartKind) {
    chart->m_bBitmapGradients = TRUE;
    struct Case {
        WORD objectType;
        int style;
        COLORREF graphFore;
    };
    // Index 3 is graph fore. The same style gives white for type 302 and black for 300, so the
    // type has to be set before the style is applied.
    for (const Case c : {Case{302, VXQS_MEDIUMINSET, 0xFFFFFF}, Case{300, VXQS_MEDIUMINSET, 0x000000},
                         Case{302, VXQS_MEDIUMNOBORDER, 0xE8E8E8}}) {
        chart->m_wObjectType = c.objectType;
        chart->ApplyQuickStyle(c.style);
        EXPECT_EQ(chart->m_acrColorOrig[3], c.graphFore) << c.objectType << " " << c.style;
    }
}

}  // namespace
