/*
 * Checks how a chart's settings are repaired and put in use: Reinitialize for counts, index lists,
 * labels and the help context, ReinitializeCustoms for fonts, colours, number format and cursors,
 * and NextSubsetColor for handing out subset colours. Each test starts from a fresh chart with its
 * defaults set, writes fields directly, calls the method and reads the fields back. For settings
 * kept in two sets, m_bUseCustomSet chooses whether the Orig or the Custom field is copied to the
 * field in use. The colour tests depend on m_nColorCounter, which carries the position from one
 * call to the next.
 */
#include <gtest/gtest.h>

#include <memory>

#include "frame/handle_maps.h"
#include "frame/library_state.h"
#include "frame/rbase_ent.h"

namespace {

using F = RBaseEntFields;

class ReinitTest : public ::testing::Test {
protected:
    // The member initialiser below has already made the chart when this body runs.
    ReinitTest() { chart->InitDefaults(); }
    std::unique_ptr<RBaseEnt> chart = std::make_unique<RBaseEnt>();
};

// Counts of 0 and -3 both become 1, and the index lists are sized after that repair, so they are
// not empty. The modes 5 and 4 fall back to 1, while the 2 in the other shadow field is kept.
TEST_F(ReinitTest, ReinitializeNormalisesCountsAndSettings) {
    chart->m_nPoints = 0;
    chart->m_nSubsets = -3;
    chart->m_nDataShadowsOrig = 5;
    chart->m_nDataShadowsCustom = 2;
    chart->m_nFocusKeyMode = 4;
    chart->m_strHelpFile = "";
    chart->m_bReinitPending = TRUE;
    chart->m_nWidestPointLabel = 3;
    EXPECT_EQ(chart->Reinitialize(), TRUE);
    EXPECT_EQ(chart->m_nPoints, 1);
    EXPECT_EQ(chart->m_nSubsets, 1);
    EXPECT_EQ(chart->m_anAllPoints.GetSize(), 1);
    EXPECT_EQ(chart->m_anAllSubsets.GetAt(0), 0u);
    EXPECT_EQ(chart->m_nDataShadowsOrig, 1);
    EXPECT_EQ(chart->m_nDataShadowsCustom, 2);
    EXPECT_EQ(chart->m_nFocusKeyMode, 1);
    EXPECT_STREQ(chart->m_strHelpFile, "vxgraphs.hlp");
    // The call uses up the pending reinitialisation and leaves a pending reset behind it.
    EXPECT_FALSE(chart->m_bReinitPending);
    EXPECT_TRUE(chart->m_bResetPending);
    EXPECT_TRUE(chart->m_bDataValid);
    // The 3 set above belongs to the old labels, and -1 drops it.
    EXPECT_EQ(chart->m_nWidestPointLabel, -1);
}

TEST_F(ReinitTest, IndexListsAreRebuiltOnlyWhenTheirSizeChanges) {
    chart->m_nSubsets = 3;
    chart->Reinitialize();
    // The count stays 3, so the next call finds a list of the right size and leaves the 7 alone.
    // Raising the count to 4 then rewrites the whole list as 0, 1, 2, 3, and the reordering is
    // lost.
    chart->m_anAllSubsets.SetAt(1, 7);  // a reordering the host made
    chart->Reinitialize();
    EXPECT_EQ(chart->m_anAllSubsets.GetAt(1), 7u);
    chart->m_nSubsets = 4;
    chart->Reinitialize();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(chart->m_anAllSubsets.GetAt(i), UINT(i));
}

// A list of a million points is written in shares on the worker pool:
// every index in its place, across the shares' edges and the last share's
// short end.
TEST_F(ReinitTest, APointListOfManySharesHoldsEveryIndex) {
    // The first count is odd, so shares of any even size leave a shorter last one. The 3 that
    // follows makes the same list shrink.
    for (const int points : {1000001, 3}) {
        chart->m_nPoints = points;
        chart->Reinitialize();
        ASSERT_EQ(chart->m_anAllPoints.GetSize(), points);
        const UINT* indexes = chart->m_anAllPoints.GetData();
        // Reading through the raw pointer and failing only on a mismatch stops at the first wrong
        // index and avoids a million separate checks.
        for (int i = 0; i < points; ++i)
            if (indexes[i] != UINT(i)) FAIL() << "index " << i << " holds " << indexes[i] << " of " << points;
    }
}

TEST_F(ReinitTest, LabelsFollowTheCounts) {
    struct Case {
        WORD objectType;
        int pointLabelsKept;
    };
    // Type 300 cuts the stored point labels from 5 to the 2 points in use, while type 304 keeps
    // all 5. The count override is 2 for both.
    for (const Case c : {Case{300, 2}, Case{304, 5}}) {
        SCOPED_TRACE(c.objectType);
        chart->m_wObjectType = c.objectType;
        // The sizes are set again on each pass because the call before has shortened the lists.
        chart->m_aszSubsetLabels.SetSize(10);
        chart->m_aszPointLabels.SetSize(5);
        chart->m_nSubsets = 3;
        chart->m_nPoints = 2;
        chart->Reinitialize();
        EXPECT_EQ(chart->m_aszSubsetLabels.GetSize(), 3);
        EXPECT_EQ(chart->m_aszSubsetLabels.m_nCountOverride, 3);
        // The index counts from 0 and the generated text from 1, so index 3 reads as 4.
        EXPECT_STREQ(chart->m_aszSubsetLabels.GetLabel(3), "Subset 4") << "generated beyond the stored ones";
        EXPECT_EQ(chart->m_aszPointLabels.GetSize(), c.pointLabelsKept);
        EXPECT_EQ(chart->m_aszPointLabels.m_nCountOverride, 2);
    }
}

TEST_F(ReinitTest, ReinitializeEntersTheHelpContextOfTheType) {
    CMapHWndToWord contexts(10);
    CMapHWndToWord* const libraryContexts = dllHelpContextMap;
    // The library's map pointer is swapped for a local map, so it must be restored before this
    // test returns.
    dllHelpContextMap = &contexts;
    chart->m_hWnd = HWND(0x10042);  // the handle only; no window is used
    struct Case {
        WORD objectType;
        WORD context;  // 0: none entered
    };
    for (const Case c : {Case{300, VXHC_GRAPH}, Case{302, VXHC_PIE}, Case{304, VXHC_SGRAPH}, Case{308, VXHC_SGRAPH},
                         Case{312, VXHC_3D}, Case{306, 0}, Case{0, 0}}) {
        SCOPED_TRACE(c.objectType);
        contexts.SetAt(HWND(0x10099), 77);  // another chart's entry stays
        chart->m_wObjectType = c.objectType;
        chart->Reinitialize();
        // Starts at 0 so that a lookup that finds nothing can be compared with the 0 in the table.
        WORD context = 0;
        EXPECT_EQ(contexts.Lookup(chart->m_hWnd, context), c.context != 0);
        EXPECT_EQ(context, c.context);
        EXPECT_TRUE(contexts.Lookup(HWND(0x10099), context));
        // Without this, a type that enters no context would still find the entry of the case
        // before it, as 306 would find that of 312.
        contexts.RemoveKey(chart->m_hWnd);
    }
    chart->m_wObjectType = 308;
    chart->Reinitialize();
    chart->m_wObjectType = 312;
    chart->Reinitialize();
    WORD context = 0;
    contexts.Lookup(chart->m_hWnd, context);
    EXPECT_EQ(context, VXHC_3D) << "an existing entry is replaced";
    // CWnd's destructor destroys the window whose handle it still holds, and the fixture deletes
    // the chart after this body, so the made-up handle is cleared first.
    chart->m_hWnd = HWND();
    dllHelpContextMap = libraryContexts;
}

// Each weight follows its own font's bold flag in use, the other flags
// and the face are copied with it.
TEST_F(ReinitTest, FontRecordsAreCopiedMemberByMember) {
    // Pointers to members let one loop body run over the three fonts. The Custom members are what
    // the test writes, and the others are what ReinitializeCustoms fills in.
    struct Font {
        NCString F::*face;
        BOOL F::*boldCustom;
        BOOL F::*italicCustom;
        BOOL F::*underlineCustom;
        NCString F::*faceInUse;
        BOOL F::*italic;
        BOOL F::*underline;
        int F::*weight;
    };
    const Font fonts[] = {
        {&F::m_strMainTitleFontCustom, &F::m_bMainTitleFontBoldCustom, &F::m_bMainTitleFontItalicCustom,
         &F::m_bMainTitleFontUnderlineCustom, &F::m_strMainTitleFont, &F::m_bMainTitleFontItalic,
         &F::m_bMainTitleFontUnderline, &F::m_nMainTitleFontWeight},
        {&F::m_strSubTitleFontCustom, &F::m_bSubTitleFontBoldCustom, &F::m_bSubTitleFontItalicCustom,
         &F::m_bSubTitleFontUnderlineCustom, &F::m_strSubTitleFont, &F::m_bSubTitleFontItalic,
         &F::m_bSubTitleFontUnderline, &F::m_nSubTitleFontWeight},
        {&F::m_strLabelFontCustom, &F::m_bLabelFontBoldCustom, &F::m_bLabelFontItalicCustom,
         &F::m_bLabelFontUnderlineCustom, &F::m_strLabelFont, &F::m_bLabelFontItalic, &F::m_bLabelFontUnderline,
         &F::m_nLabelFontWeight},
    };
    chart->m_bUseCustomSet = TRUE;
    for (const Font& font : fonts) {
        SCOPED_TRACE(&font - fonts);
        RBaseEnt& c = *chart;
        // Clears the flags of all three fonts, so nothing set for an earlier font remains and only
        // the font under test can come out bold or italic.
        for (const Font& other : fonts) c.*other.boldCustom = c.*other.italicCustom = c.*other.underlineCustom = FALSE;
        c.*font.face = "Courier New";
        c.*font.boldCustom = c.*font.italicCustom = TRUE;
        c.ReinitializeCustoms();
        for (const Font& other : fonts) {
            const bool same = &other == &font;
            // Bold gives weight 800 and plain gives 400. A weight taken from another font's flag
            // would show up here as an 800 in the wrong place.
            EXPECT_EQ(c.*other.weight, same ? 800 : 400);
            EXPECT_EQ(bool(c.*other.italic), same);
            EXPECT_FALSE(c.*other.underline);
        }
        EXPECT_STREQ(c.*font.faceInUse, "Courier New");
        // The second call swaps italic for underline, which shows that each flag is read by itself
        // and that an old value in use is overwritten with FALSE too.
        c.*font.italicCustom = FALSE;
        c.*font.underlineCustom = TRUE;
        c.ReinitializeCustoms();
        EXPECT_FALSE(c.*font.italic);
        EXPECT_TRUE(c.*font.underline);
    }
}

TEST_F(ReinitTest, TheChosenSetIsPutInUse) {
    chart->m_nViewingStyleOrig = VXVS_COLOR;
    chart->m_nViewingStyleCustom = VXVS_MONOSYMBOL;
    chart->m_bSubTitleFontBoldOrig = FALSE;
    chart->m_bSubTitleFontBoldCustom = TRUE;
    chart->m_strLabelFontOrig = "Arial";
    chart->m_strLabelFontCustom = "Courier New";
    chart->m_strTableFontCustom = "Times New Roman";
    chart->m_nPrecisionOrig = 2;
    chart->m_nPrecisionCustom = 4;
    // Element 4 is the one that ends up in m_crGraphBack, so three different colours here tell
    // which table it was read from.
    chart->m_acrColorOrig[4] = RGB(1, 1, 1);
    chart->m_acrColorCustom[4] = RGB(2, 2, 2);
    chart->m_acrMonoCustom[4] = RGB(3, 3, 3);
    chart->m_nAuxSettingCustom = 9;
    chart->m_bShowAnnotationsCustom = TRUE;

    chart->m_bUseCustomSet = TRUE;
    chart->ReinitializeCustoms();
    EXPECT_EQ(chart->m_nViewingStyle, VXVS_MONOSYMBOL);
    // The set and the viewing style are chosen separately: the custom set with a monochrome style
    // gives RGB(3, 3, 3), while the working colour table still takes the custom RGB(2, 2, 2).
    EXPECT_EQ(chart->m_crGraphBack, RGB(3, 3, 3)) << "mono colours by the viewing style";
    EXPECT_EQ(chart->m_acrColorWork[4], RGB(2, 2, 2));
    EXPECT_TRUE(chart->m_bMonoWithSymbols);
    EXPECT_EQ(chart->m_nSubTitleFontWeight, 800);
    EXPECT_STREQ(chart->m_strLabelFont, "Courier New");
    EXPECT_STREQ(chart->m_strTableFont, "Times New Roman");
    // The precision becomes the number of decimals in a printf format, so 4 gives "%.4f".
    EXPECT_STREQ(chart->m_strNumberFormat, "%.4f");
    EXPECT_EQ(chart->m_nAuxSetting, 9);
    EXPECT_TRUE(chart->m_bShowAnnotations);

    chart->m_bUseCustomSet = FALSE;
    chart->ReinitializeCustoms();
    EXPECT_EQ(chart->m_nViewingStyle, VXVS_COLOR);
    EXPECT_EQ(chart->m_crGraphBack, RGB(1, 1, 1));
    // Only the monochrome styles write this flag. It is still TRUE from the call before, and the
    // plain monochrome style further down clears it.
    EXPECT_TRUE(chart->m_bMonoWithSymbols) << "colour mode keeps it";
    EXPECT_EQ(chart->m_nSubTitleFontWeight, 400);
    EXPECT_STREQ(chart->m_strLabelFont, "Arial");
    EXPECT_STREQ(chart->m_strNumberFormat, "%.2f");
    EXPECT_EQ(chart->m_nAuxSetting, 0);
    EXPECT_EQ(chart->m_nViewingStyleCustom, VXVS_MONOSYMBOL) << "the user set stays";

    chart->m_nViewingStyleOrig = VXVS_MONO;
    chart->ReinitializeCustoms();
    EXPECT_FALSE(chart->m_bMonoWithSymbols);
}

// The 9 is replaced by 1 in the Orig field itself and then used for the format. The Custom field
// keeps its -1 because that set is not the one being copied. A precision of 7 is accepted.
TEST_F(ReinitTest, PrecisionOutOfRangeIsRepairedInItsSource) {
    chart->m_nPrecisionOrig = 9;
    chart->m_nPrecisionCustom = -1;
    chart->ReinitializeCustoms();
    EXPECT_EQ(chart->m_nPrecisionOrig, 1);
    EXPECT_EQ(chart->m_nPrecisionCustom, -1) << "only the set being copied";
    EXPECT_STREQ(chart->m_strNumberFormat, "%.1f");
    chart->m_nPrecisionOrig = 7;
    chart->ReinitializeCustoms();
    EXPECT_STREQ(chart->m_strNumberFormat, "%.7f");
}

TEST_F(ReinitTest, CustomsNormaliseCursorsAndAnnotationTextSize) {
    struct Case {
        int given, kept;
    };
    // The size is held within 20 to 500, both ends included: 0 becomes 20, 501 becomes 500, and 75
    // passes unchanged.
    for (const Case c : {Case{-5, 20}, Case{0, 20}, Case{20, 20}, Case{75, 75}, Case{500, 500}, Case{501, 500}}) {
        chart->m_nGraphAnnotTextSize = c.given;
        chart->ReinitializeCustoms();
        EXPECT_EQ(chart->m_nGraphAnnotTextSize, c.kept) << c.given;
    }
    // A cursor number of 0 means not set. The first two get the defaults 1 and 11, the zoom cursor
    // takes its number from the handle 77, and the hot spot's 5 is kept.
    chart->m_nCursorDefault = 0;
    chart->m_nCursorSeparator = 0;
    chart->m_nCursorZoom = 0;
    chart->m_hCursorZoom = HCURSOR(77);
    chart->m_nCursorHotSpot = 5;
    chart->m_bFixedFontSize = TRUE;
    chart->m_bReinitPending = TRUE;
    chart->ReinitializeCustoms();
    EXPECT_EQ(chart->m_nCursorDefault, 1);
    EXPECT_EQ(chart->m_nCursorSeparator, 11);
    EXPECT_EQ(chart->m_nCursorZoom, 77);
    EXPECT_EQ(chart->m_nCursorHotSpot, 5);
    EXPECT_TRUE(chart->m_bFixedFontSizeWork);
    EXPECT_FALSE(chart->m_bReinitPending);
    chart->m_hCursorZoom = HCURSOR();  // not a real cursor: the chart must not destroy it
}

// Past the table's end a subset is black, as the legend reads it by number.
TEST_F(ReinitTest, SubsetColoursDoNotWrap) {
    chart->m_nViewingStyle = VXVS_COLOR;
    // The counter is the place in the table for the next call, so it has to be 0 for the sequence
    // to start with the first colour.
    chart->m_nColorCounter = 0;
    ASSERT_EQ(chart->m_acrSubsetColors.GetSize(), 160);
    for (int i = 0; i < 160; ++i) EXPECT_EQ(chart->NextSubsetColor(), chart->m_acrSubsetColors.GetAt(i));
    EXPECT_EQ(chart->NextSubsetColor(), COLORREF(0)) << "the 161st";
    EXPECT_EQ(chart->NextSubsetColor(), COLORREF(0)) << "and every later one";

    // A table of two colours shows that the limit is the table's size and not a fixed 160: the
    // third and fourth calls already give black.
    chart->m_acrSubsetColors.RemoveAll();
    for (COLORREF color : {0x0000FFu, 0x00FF00u}) chart->m_acrSubsetColors.Add(color);
    chart->m_nColorCounter = 0;
    for (COLORREF expected : {0x0000FFu, 0x00FF00u, 0u, 0u}) EXPECT_EQ(chart->NextSubsetColor(), expected);
}

TEST_F(ReinitTest, MonochromeShadesSkipTheGraphBackground) {
    chart->m_acrSubsetGrays.RemoveAll();
    // The first and third shades equal the background. The calls therefore take the second and the
    // fourth shade, and then wrap past the first to the second again.
    for (COLORREF shade : {0xFFFFFFu, 0xC0C0C0u, 0xFFFFFFu, 0x808080u}) chart->m_acrSubsetGrays.Add(shade);
    chart->m_crGraphBack = 0xFFFFFF;
    chart->m_nViewingStyle = VXVS_MONO;
    chart->m_nColorCounter = 0;
    EXPECT_EQ(chart->NextSubsetColor(), 0xC0C0C0u);
    EXPECT_EQ(chart->NextSubsetColor(), 0x808080u);
    EXPECT_EQ(chart->NextSubsetColor(), 0xC0C0C0u) << "wrapped, background skipped";
}

// A search that only skips matching shades would never end here, as every shade matches or there
// is none. It must give up and return the background colour.
TEST_F(ReinitTest, MonochromeShadesEndWhenNoneDiffers) {
    struct Case {
        int viewingStyle;
        int shades;  // all equal to the background
        COLORREF background;
    };
    for (const Case c : {Case{VXVS_MONO, 4, 0xFFFFFF}, Case{VXVS_MONOSYMBOL, 4, 0xFFFFFF}, Case{VXVS_MONO, 0, 0},
                         Case{VXVS_MONOSYMBOL, 0, 0}, Case{3, 1, 0x808080}}) {
        SCOPED_TRACE(testing::Message() << c.viewingStyle << " " << c.shades);
        chart->m_acrSubsetGrays.RemoveAll();
        for (int i = 0; i < c.shades; ++i) chart->m_acrSubsetGrays.Add(c.background);
        chart->m_crGraphBack = c.background;
        chart->m_nViewingStyle = c.viewingStyle;
        chart->m_nColorCounter = 0;
        EXPECT_EQ(chart->NextSubsetColor(), c.background);
        // The second call starts from whatever counter the failed search left and must end in the
        // same way.
        EXPECT_EQ(chart->NextSubsetColor(), c.background);
    }
}

}  // namespace
