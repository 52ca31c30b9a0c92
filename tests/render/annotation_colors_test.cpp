/*
 * Checks how a chart's viewing style, its background and an optional colour list decide the colour
 * of each annotation and of its text. Style fills in the few chart fields concerned, and each test
 * runs a table of cases through the functions.
 */
#include "render/annotation_colors.h"

#include <gtest/gtest.h>

#include "frame/rbase_ent_fields.h"
#include "vxgraphs.h"

namespace {

constexpr COLORREF kFore = RGB(0, 0, 160), kBack = RGB(255, 255, 230), kDesk = RGB(90, 90, 0);
constexpr COLORREF kRed = RGB(200, 0, 0), kWhite = RGB(255, 255, 255);

void Style(RBaseEntFields& chart, int style, COLORREF back) {
    chart.m_nViewingStyle = style;
    chart.m_crGraphFore = kFore;
    chart.m_crGraphBack = back;
    chart.m_crDeskFore = kDesk;
}

TEST(AnnotationColors, AListColoursEachAnnotationOnlyInTheColourStyle) {
    NCDWordArray colors;
    // The first entry is a real colour; the second, 1, must come out as the chart's foreground.
    for (DWORD c : {kRed, DWORD(1)}) colors.Add(c);
    const NCDWordArray none;
    struct Case {
        const char* what;
        int style;
        COLORREF back;
        // The cases refer to the arrays above instead of copying them, so those must be declared
        // first.
        const NCDWordArray& list;
        COLORREF first, second, beyond;
    } cases[] = {
        {"colour, no list", VXVS_COLOR, kBack, none, kFore, kFore, kFore},
        {"colour, a list: 1 is the foreground", VXVS_COLOR, kBack, colors, kRed, kFore, 0},
        {"monochrome", VXVS_MONO, kBack, colors, 0, 0, 0},
        {"monochrome on black", VXVS_MONOSYMBOL, 0, none, kWhite, kWhite, kWhite},
    };
    for (const Case& c : cases) {
        RBaseEntFields chart;
        Style(chart, c.style, c.back);
        EXPECT_EQ(vx::AnnotationColor(chart, c.list, 0), c.first) << c.what;
        EXPECT_EQ(vx::AnnotationColor(chart, c.list, 1), c.second) << c.what;
        // Index 2 is one past the end of the two-entry list and gives 0 in the colour style; with
        // no list, the foreground applies at every index.
        EXPECT_EQ(vx::AnnotationColor(chart, c.list, 2), c.beyond) << c.what;
    }
}

TEST(AnnotationColors, TickTypesWriteInTheDeskForegroundUnlessAskedForAs14Or15) {
    struct Case {
        UINT code;
        UINT pen;
        // Codes 7 and 8 replace the given red with the desk foreground. Codes 14 and 15 draw with
        // the same pens, 7 and 8, but keep the red.
        COLORREF text;
    } cases[] = {
        {0, 0, kRed}, {6, 6, kRed}, {7, 7, kDesk}, {8, 8, kDesk}, {13, 13, kRed}, {14, 7, kRed}, {15, 8, kRed},
    };
    RBaseEntFields colour, mono;
    Style(colour, VXVS_COLOR, kBack);
    Style(mono, VXVS_MONO, 0);
    for (const Case& c : cases) {
        const vx::AnnotationLineType type = vx::AnnotationLineTypeOf(c.code);
        EXPECT_EQ(type.nPenType, c.pen) << c.code;
        EXPECT_EQ(vx::AnnotationTextColor(colour, type, kRed), c.text) << c.code;
        // In monochrome on a black background the text is white whatever the type and the colour
        // passed in.
        EXPECT_EQ(vx::AnnotationTextColor(mono, type, kRed), kWhite) << c.code;
    }
}

}  // namespace
