// The documented identity, data, title, settings, regional, image and
// pending-work fields of the chart base, checked against the member table
// by name, host property and constructor default, so a slip in a row (a
// renamed field, a wrong id, a changed default) shows by name.
#include "frame/rbase_ent.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "vxgraphs_window.h"

namespace {

// One row of the member table as the test sees it. An empty value means that the row's default is
// not a single number, as for strings, handles and lists.
struct TableRow {
    int property;
    std::optional<double> value;  // the default, for rows of one number
};

// T is the field's declared type and V whatever type the table's default has. Converting to T
// first gives the value the field would really hold. The if constexpr drops the cast for types
// such as strings, where it would not compile.
template <class T, class V>
std::optional<double> NumberOf(const V& value) {
    if constexpr (std::is_arithmetic_v<T>)
        return double(static_cast<T>(value));
    else
        return std::nullopt;
}

const std::map<std::string, TableRow>& MemberTableRows() {
    // Built on the first call and kept, so later calls reuse the same map.
    static const std::map<std::string, TableRow> rows = [] {
        std::map<std::string, TableRow> table;
// The member header is a list of macro rows. With these four definitions in force, including it
// inside the lambda turns each row into an assignment keyed by the field's name. A plain field
// records its default and an array its fill value, while lists and objects record no number. The
// macros must therefore be defined before the include.
#define VX_FIELD(type, name, value, property) table[#name] = {property, NumberOf<type>(value)};
#define VX_ARRAY(type, count, name, fill, property) table[#name] = {property, NumberOf<type>(fill)};
#define VX_LIST(type, count, name, values, property) table[#name] = {property, std::nullopt};
#define VX_OBJECT(type, name, property) table[#name] = {property, std::nullopt};
#include "frame/rbase_ent_members.h"
        return table;
    }();
    return rows;
}

constexpr double kNone = -12345.0;  // no default of its own, or not one number

// What the documentation says of one field. The value is a double whatever the field's type, so
// the separator '|' is held as its character code, 124, and a switch as 0 or 1. A property of 0 is
// compared like any other number, so a field that gains a host property shows up too.
struct Expected {
    const char* name;
    int property;
    double value;
};

// clang-format off
const Expected kDocumentedRows[] = {
    // Identity, counts and data layout
    {"m_bSubsetMajor", 2636, 1}, {"m_nFirstSubset", 2628, 1}, {"m_nSubsets", 2115, 1}, {"m_nPoints", 2120, 4},
    {"m_hWndHost", 2915, kNone}, {"m_wObjectType", 2100, kNone},
    // Data, labels and per-subset and per-point attributes
    {"m_anAvoidSubsetLines", 2323, kNone}, {"m_acrPointColors", 3258, kNone}, {"m_anPointTypes", 3156, kNone},
    {"m_anPointTypeSubsets", 3157, kNone}, {"m_anPointColorSubsets", 3155, kNone}, {"m_anHatchStyles", 2940, kNone},
    {"m_afXData", 2135, kNone}, {"m_afYData", 2140, kNone}, {"m_afZData", 2900, kNone},
    {"m_aszPointLabels", 2130, kNone}, {"m_aszSubsetLabels", 2125, kNone}, {"m_acrSubsetColors", 2190, kNone},
    {"m_acrSubsetGrays", 2195, kNone}, {"m_anAllSubsets", 0, kNone}, {"m_anAllPoints", 0, kNone},
    {"m_anSubsetPointTypes", 3270, kNone}, {"m_anSubsetLineTypes", 3271, kNone},
    // Titles, separators and text sizes
    {"m_chSeparator", 2950, '|'}, {"m_fAxisTitleScale", 2949, 1}, {"m_fLabelTextScale", 2947, 1},
    {"m_fPromptTextScale", 2948, 1}, {"m_fMultiSubTitleScale", 2945, 1}, {"m_fMultiBottomTitleScale", 2946, 1},
    {"m_fDataTableTextScale", 2121, 1}, {"m_szExponentLetters", 2986, 0}, {"m_aszMultiSubTitles", 2630, kNone},
    {"m_aszMultiBottomTitles", 2631, kNone}, {"m_fTextScale", 2634, 1}, {"m_fTitleScale", 2635, 1},
    {"m_strPointLabelSample", 3409, kNone}, {"m_strNumberFormat", 0, kNone}, {"m_nPointLabelLines", 3433, 0},
    {"m_strMainTitle", 2105, kNone}, {"m_strSubTitle", 2110, kNone},
    // Settings triples (host, user, in use) and their switches
    {"m_bMarkPointsOrig", 3215, 0}, {"m_bMarkPointsCustom", 3220, 0}, {"m_bMarkPoints", 0, kNone},
    {"m_nDataShadowsOrig", 2240, 1}, {"m_nDataShadowsCustom", 2245, 1}, {"m_nDataShadows", 0, kNone},
    {"m_nSubsetsPerPageOrig", 3070, 0}, {"m_nSubsetsPerPageCustom", 3075, 0}, {"m_nSubsetsPerPage", 0, kNone},
    {"m_nViewingStyleOrig", 2230, 0}, {"m_nViewingStyleCustom", 2235, 0}, {"m_nViewingStyle", 0, kNone},
    {"m_nFontSizeOrig", 2435, 1}, {"m_nFontSizeCustom", 2440, 1}, {"m_nFontSize", 0, kNone},
    {"m_nPrecisionOrig", 2425, 3}, {"m_nPrecisionCustom", 2430, 3}, {"m_nPrecision", 0, kNone},
    {"m_strMainTitleFontOrig", 2445, kNone}, {"m_bMainTitleFontBoldOrig", 2450, 0},
    {"m_bMainTitleFontItalicOrig", 2455, 0}, {"m_bMainTitleFontUnderlineOrig", 2460, 0},
    {"m_strMainTitleFontCustom", 2465, kNone}, {"m_bMainTitleFontBoldCustom", 2470, 0},
    {"m_bMainTitleFontItalicCustom", 2475, 0}, {"m_bMainTitleFontUnderlineCustom", 2480, 0},
    {"m_strMainTitleFont", 0, kNone},
    {"m_strSubTitleFontOrig", 2485, kNone}, {"m_bSubTitleFontBoldOrig", 2490, 0},
    {"m_bSubTitleFontItalicOrig", 2495, 0}, {"m_bSubTitleFontUnderlineOrig", 2500, 0},
    {"m_strSubTitleFontCustom", 2505, kNone}, {"m_bSubTitleFontBoldCustom", 2510, 0},
    {"m_bSubTitleFontItalicCustom", 2515, 0}, {"m_bSubTitleFontUnderlineCustom", 2520, 0},
    {"m_strSubTitleFont", 0, kNone},
    {"m_strLabelFontOrig", 2525, kNone}, {"m_bLabelFontBoldOrig", 2530, 0},
    {"m_bLabelFontItalicOrig", 2535, 0}, {"m_bLabelFontUnderlineOrig", 2540, 0},
    {"m_strLabelFontCustom", 2545, kNone}, {"m_bLabelFontBoldCustom", 2550, 0},
    {"m_bLabelFontItalicCustom", 2555, 0}, {"m_bLabelFontUnderlineCustom", 2560, 0},
    {"m_strLabelFont", 0, kNone},
    {"m_strTableFontOrig", 2565, kNone}, {"m_strTableFontCustom", 2570, kNone}, {"m_strTableFont", 0, kNone},
    {"m_acrMonoOrig", 2250, kNone}, {"m_acrMonoCustom", 2285, kNone},
    {"m_acrColorOrig", 2320, kNone}, {"m_acrColorCustom", 2355, kNone},
    {"m_crDeskBack", 2390, kNone}, {"m_crDeskFore", 2395, kNone}, {"m_crShadow", 2400, kNone},
    {"m_crGraphFore", 2405, kNone}, {"m_crGraphBack", 2410, kNone}, {"m_crTableFore", 2415, kNone},
    {"m_crTableBack", 2420, kNone},
    {"m_bShowAnnotationsOrig", 3290, 0}, {"m_bShowAnnotationsCustom", 3202, 0}, {"m_bShowAnnotations", 0, kNone},
    {"m_nMaxPrecision", 2431, 3}, {"m_bNoCustomSet", 2921, 1}, {"m_bHasCustomSet", 0, 0},
    {"m_bUseCustomSet", 2225, 0},
    // Regional settings and character set: empty and 0 until VXcreate
    {"m_nCharSet", 2927, 0}, {"m_szThousand", 0, 0}, {"m_szListSep", 0, 0}, {"m_szTimeSep", 0, 0},
    {"m_szDateSep", 0, 0}, {"m_szDecimal", 0, 0}, {"m_szAM", 0, 0}, {"m_szPM", 0, 0},
    {"m_szShortDate", 0, 0}, {"m_szLongDate", 0, 0}, {"m_bHourLeadingZero", 0, 0}, {"m_nTimeFormat", 0, 0},
    {"m_nDateOrder", 0, 0},
    // Image, device and paint state
    {"m_nFixedFontRefWidth", 0, 0}, {"m_bInPaint", 2916, 0}, {"m_nClampMargin", 3064, 5000},
    {"m_bWin9xPlatform", 0, 0}, {"m_nTargetWidth", 0, 0}, {"m_nTargetHeight", 0, 0},
    {"m_bNoDataClip", 2944, 0}, {"m_bMetaExport", 0, 0}, {"m_nImageWidth", 0, 5000}, {"m_nImageHeight", 0, 5000},
    {"m_bFocusRect", 2632, 0}, {"m_bForceUpdate", 2615, 1}, {"m_bKeepMemoryBitmap", 2574, 1},
    {"m_hMemDC", 2580, kNone}, {"m_hMemBitmap", 2575, kNone},
    {"m_nHorzRes", 0, 0}, {"m_nVertRes", 0, 0}, {"m_nLogPixelsX", 0, 0}, {"m_nLogPixelsY", 0, 0},
    {"m_fLogicalPerPixelX", 0, 1}, {"m_fLogicalPerPixelY", 0, 1},
    {"m_fImageWidthInches", 0, 1}, {"m_fImageHeightInches", 0, 1},
    {"m_nLogicalWidth", 0, 5000}, {"m_nLogicalHeight", 0, 5000}, {"m_fAspect", 0, 1},
    {"m_nPageWidth", 2200, 800}, {"m_nPageHeight", 2205, 620}, {"m_rcControl", 2210, kNone},
    {"m_bUseMemoryBitmap", 2155, 0},
    // Pending work and interaction switches
    {"m_bReinitPending", 0, 0}, {"m_bResetPending", 0, 0}, {"m_bKeyUClears", 2910, 0},
    {"m_bDialogRunning", 2220, 0}, {"m_bCustomized", 2215, 0}, {"m_bInScroll", 0, 0},
    {"m_bInReinitCustoms", 0, 1}, {"m_bScrollSubsets", 0, 0}, {"m_bAllowCustomize", 2165, 1},
    {"m_bAllowMaximize", 2175, 1}, {"m_bAllowPopupMenu", 2180, 1}, {"m_bAllowExport", 2170, 1},
    {"m_nFocusKeyMode", 2185, 1}, {"m_bHasFocus", 0, 0}, {"m_bMonoWithSymbols", 2145, 0},
};
// clang-format on

TEST(RBaseEntDefaults, DocumentedFieldsHaveTheirPropertiesAndDefaults) {
    // The loop runs over the documented fields, not over the table, so a table row that is not
    // listed above goes unchecked.
    const auto& rows = MemberTableRows();
    for (const Expected& expected : kDocumentedRows) {
        SCOPED_TRACE(expected.name);
        const auto row = rows.find(expected.name);
        // A missing name is reported and skipped, so one renamed field does not hide mistakes in
        // the rows after it.
        if (row == rows.end()) {
            ADD_FAILURE() << "no such field";
            continue;
        }
        EXPECT_EQ(row->second.property, expected.property);
        // The property is still checked for such rows; only the default is passed over.
        if (expected.value == kNone) continue;
        // Here a number is documented but the table row has none. Besides reporting that, the
        // check keeps the line below from reading an empty optional.
        if (!row->second.value) {
            ADD_FAILURE() << "not a row of one number";
            continue;
        }
        // Compares in float precision, which allows for fields declared as float. The whole
        // numbers listed, up to 5000, are exact in a float, so a default that is off by one still
        // fails.
        EXPECT_FLOAT_EQ(*row->second.value, expected.value);
    }
}

// Covers defaults that the table test passes over because they are not one number. InitDefaults is
// not called, so these are the constructor's values.
TEST(RBaseEntDefaults, StoredColourSetsAndPagePlacement) {
    auto chart = std::make_unique<RBaseEnt>();
    // Desk back, desk fore, shadow, graph fore, graph back, table fore, table back.
    const std::array<COLORREF, 7> documented = {0xFFFFFF, 0x000000, 0x808080, 0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF};
    EXPECT_EQ(chart->m_acrMonoOrig, documented);
    EXPECT_EQ(chart->m_acrMonoCustom, documented);
    EXPECT_EQ(chart->m_acrColorOrig, documented);
    EXPECT_EQ(chart->m_acrColorCustom, documented);
    EXPECT_EQ(chart->m_rcControl.left, 5);
    EXPECT_EQ(chart->m_rcControl.top, 5);
    // With the default page of 800 by 620, the control starts 5 from the left and top and ends 15
    // from the right and bottom: 800 - 785 and 620 - 605.
    EXPECT_EQ(chart->m_rcControl.right, 785);
    EXPECT_EQ(chart->m_rcControl.bottom, 605);
}

// Through the virtual operation, as VXcreate calls it: the whole colour and
// shade tables repeat their rounds, and data the chart already holds in X
// and Z stay.
TEST(RBaseEntDefaults, InitDefaultsFillsTheSubsetTablesAndKeepsXAndZ) {
    const COLORREF colors[16] = {0x008000, 0x800000, 0x000080, 0x800080, 0x008080, 0x808000, 0x808080, 0x00FF00,
                                 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFF00, 0xFF0000, 0xC0C0C0, 0xFFFFFF, 0x505050};
    const COLORREF shades[4] = {0xFFFFFF, 0xC0C0C0, 0x808080, 0x555555};
    std::unique_ptr<RBaseEnt> chart(new RBaseEnt);
    // One value each in X and Z before the call. With 1 subset of 4 points, filling in defaults
    // would change the size from 1 or overwrite the 7 and 9.
    chart->m_afXData.Add(7.0f);
    chart->m_afZData.Add(9.0f);
    ASSERT_TRUE(chart->InitDefaults());

    // ASSERT, because the loop reads up to index 159 and must not run on a shorter array.
    ASSERT_EQ(chart->m_acrSubsetColors.GetSize(), 160);
    ASSERT_EQ(chart->m_acrSubsetGrays.GetSize(), 160);
    for (int i = 0; i < 160; ++i) {
        // 160 entries are 10 rounds of the 16 colours and 40 rounds of the 4 shades. Entry 17, for
        // example, is colour 1, 0x800000, and shade 1, 0xC0C0C0.
        EXPECT_EQ(chart->m_acrSubsetColors.GetAt(i), colors[i % 16]) << i;
        EXPECT_EQ(chart->m_acrSubsetGrays.GetAt(i), shades[i % 4]) << i;
    }
    ASSERT_EQ(chart->m_afXData.GetSize(), 1);
    EXPECT_EQ(chart->m_afXData.GetAt(0), 7.0);
    ASSERT_EQ(chart->m_afZData.GetSize(), 1);
    EXPECT_EQ(chart->m_afZData.GetAt(0), 9.0);
    EXPECT_EQ(chart->m_nSubsets, 1);
    EXPECT_EQ(chart->m_nPoints, 4);
}

// Reaches the chart base's own message map.
struct MessageMapOf : RBaseEnt {
    static const AFX_MSGMAP* Chart() { return GetThisMessageMap(); }
    static const AFX_MSGMAP* Window() { return CWnd::GetThisMessageMap(); }
};

// Walks one map's entries up to the closing one, whose message number is 0, and does not follow
// the chain to the base map. A message handled only by CWnd therefore counts as not found.
bool HasOwnEntry(UINT message) {
    for (const AFX_MSGMAP_ENTRY* entry = MessageMapOf::Chart()->lpEntries; entry->nMessage; ++entry)
        if (entry->nMessage == message) return true;
    return false;
}

// Each message is the base's own, so a chart kind's map that chains to it
// gets every one; scroll, timer and wheel messages are left to the kinds.
// WM_CLOSE has no entry: the help-context entry goes on WM_DESTROY, which a
// default close reaches as well.
TEST(RBaseEntDefaults, MessageMapHandlesTheChartMessages) {
    // The chart's map chains straight to CWnd's, with no other class's map in between whose
    // entries these checks would miss.
    EXPECT_EQ(MessageMapOf::Chart()->pfnGetBaseMap(), MessageMapOf::Window());
    const UINT handled[] = {WM_LBUTTONUP,     WM_RBUTTONUP,    WM_RBUTTONDBLCLK,    WM_LBUTTONDOWN,
                            WM_SETFOCUS,      WM_KILLFOCUS,    VXWM_LAYOUT,         WM_SIZE,
                            WM_KEYDOWN,       WM_KEYUP,        WM_GETDLGCODE,       WM_PAINT,
                            WM_CREATE,        WM_LBUTTONDBLCLK, WM_DESTROY,         WM_GETMINMAXINFO,
                            WM_WINDOWPOSCHANGING, WM_RBUTTONDOWN, WM_MOUSEMOVE,     WM_MBUTTONDOWN,
                            WM_MBUTTONUP,     WM_MBUTTONDBLCLK};
    // Goes through the whole list before the test ends; the failing message is printed in hex, the
    // way the Windows headers write it.
    for (UINT message : handled) EXPECT_TRUE(HasOwnEntry(message)) << std::hex << message;
    // These four must be absent from the base map, so an entry added there by mistake fails here.
    // The casts give the list a single element type, UINT.
    for (UINT message : {UINT(WM_HSCROLL), UINT(WM_VSCROLL), UINT(WM_TIMER), UINT(WM_MOUSEWHEEL)})
        EXPECT_FALSE(HasOwnEntry(message)) << std::hex << message;
}

}  // namespace
