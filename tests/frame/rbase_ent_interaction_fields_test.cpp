// The chart-base fields of text drawing, export, dialogs, backgrounds,
// menus, legend, tables, cursor and graph annotations: each one's value in a
// new chart and the property id its member-table row carries, written out
// here independently of the member table, so a slip in a row shows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "frame/rbase_ent_fields.h"

namespace {

// The property id of every member-table row, by field name.
std::map<std::string, int> RowIds() {
    // Each macro drops the type and default of its row and becomes one assignment, such as
    // ids["m_nExportDpiX"] = 2148. A row without a property carries 0, so a field missing from the
    // map and a field with id 0 are different things: the first has no row at all.
    std::map<std::string, int> ids;
#define VX_FIELD(type, name, value, property) ids[#name] = property;
#define VX_ARRAY(type, count, name, fill, property) ids[#name] = property;
#define VX_LIST(type, count, name, values, property) ids[#name] = property;
#define VX_OBJECT(type, name, property) ids[#name] = property;
#include "frame/rbase_ent_members.h"
    return ids;
}

// A scalar field as a number: handles by value, pointers as 0 or 1.
template <class T>
double Number(const T& value) {
    // The order of the branches matters. Pointers go first because they cannot be converted to
    // double, then handle wrappers, recognized by their value member, and the rest converts
    // directly. A double holds every 32-bit integer exactly, so colors and counts lose nothing on
    // the way.
    if constexpr (std::is_pointer_v<T>)
        return value ? 1.0 : 0.0;
    else if constexpr (requires { value.value; })
        return double(value.value);
    else
        return double(value);
}

// The common value of a fixed array's elements, NaN when they differ.
template <class T, size_t N>
double EveryElement(const std::array<T, N>& elements) {
    // Reads element 0 before the loop, so it needs an array of at least one element.
    const double first = Number(elements[0]);
    // NaN equals nothing, itself included, so an array with mixed elements fails the later
    // EXPECT_EQ whatever value was expected.
    for (const T& element : elements)
        if (Number(element) != first) return std::nan("");
    return first;
}

// Picks the test for emptiness by what the type offers: GetSize() for growable arrays, then
// IsEmpty() for strings, and for plain records such as points and hot spots a check that all bytes
// are zero.
template <class T>
bool IsEmpty(const T& object) {
    if constexpr (requires { object.GetSize(); })
        return object.GetSize() == 0;
    else if constexpr (requires { object.IsEmpty(); })
        return object.IsEmpty();
    else {
        // Stops compilation for a type that has neither method and is not plain data, where
        // comparing raw bytes would mean nothing.
        static_assert(std::is_trivially_copyable_v<T>);
        const T zero{};
        return std::memcmp(&object, &zero, sizeof(T)) == 0;
    }
}
// Needed because std::array has neither GetSize() nor IsEmpty(): the overload above would treat it
// as raw bytes and refuse an array of strings. Being more specialized, this one is chosen, and it
// asks each element separately.
template <class T, size_t N>
bool IsEmpty(const std::array<T, N>& objects) {
    for (const T& object : objects)
        if (!IsEmpty(object)) return false;
    return true;
}

// Fields whose property the chart kind routes to one of several fields.
constexpr int kRoutedByChartKind = -1;

// One row of the hand-written tables. Everything is reduced to double so that flags, colors,
// handles and scales can share one list and one comparison. The name must be spelled exactly like
// the field, since ExpectDefaultsAndIds uses it to find the member-table row.
struct Expected {
    const char* name;
    double actual;
    double value;
    // 0 states that the field has no property id, and that is checked like any other number;
    // kRoutedByChartKind is the one value that skips the id check.
    int property;
};

// These macros rely on the enclosing function naming its chart parameter c. VALUE(m_nJpegQuality,
// 100, 2686) becomes the name as text, Number(c.m_nJpegQuality), 100.0 and 2686, so the text and
// the field read cannot drift apart.
#define VALUE(field, value, property) Expected{#field, Number(c.field), double(value), property}
// For fixed arrays whose elements should all hold the same value; the whole array is folded into
// one number.
#define EVERY(field, value, property) Expected{#field, EveryElement(c.field), double(value), property}
// Turns emptiness into a number, 0 for empty and 1 for not, and expects 0. A failure therefore
// shows 1 against 0 and not the contents of the field.
#define EMPTY(field, property) Expected{#field, IsEmpty(c.field) ? 0.0 : 1.0, 0.0, property}

// The values are read while the list is built, so the chart must already be in the state to be
// checked; later changes to it do not show in the returned rows. A pointer or handle expected as 0
// must be null in a newly constructed chart.
std::vector<Expected> TextExportAndBackgroundFields(const RBaseEntFields& c) {
    // Most rows expect 0, so the others deserve care when a default changes: m_nLegendStyleBase
    // and m_nSavedLegendStyle start at -1, m_nWidestLegendItem at 100, m_crAnnotationTextBack and
    // m_crGrid at 1, and the PNG transparent color at white.
    return {
        VALUE(m_nExportDpiX, 0, 2148), VALUE(m_nExportDpiY, 0, 2149), VALUE(m_nShadingMinWidthLarge, 0, 2151),
        VALUE(m_bTableBold, 0, 2144), VALUE(m_bTableItalic, 0, 2146), VALUE(m_bTableUnderline, 0, 2147),
        VALUE(m_nLastMouseFlags, 0, 2128), VALUE(m_nWheelMode, 0, 2127), EMPTY(m_strWidestPointLabelLine, 0),
        VALUE(m_nPrintStyleControl, 1, 2705), VALUE(m_hWndMaximizeDlg, 0, 2704),
        VALUE(m_nCustomizeStartPage, 0, 0), VALUE(m_bTextShadows, 0, 2123), VALUE(m_nTextShadowMode, 0, 2122),
        VALUE(m_nShadingMinWidth, 0, 3178), EMPTY(m_anBarSeriesState, 0), EMPTY(m_anShadedBarSeries, 0),
        VALUE(m_nPenCacheCount, 0, 0), VALUE(m_nBrushCacheCount, 0, 0), VALUE(m_nHatchCacheCount, 0, 0),
        VALUE(m_pPenCache, 0, 0), VALUE(m_pBrushCache, 0, 0), VALUE(m_pHatchCache, 0, 0),
        VALUE(m_nDataTableGrid, 0, 3434), VALUE(m_nTableMoving, 0, 2141), VALUE(m_nTableSizingLeft, 0, 2142),
        VALUE(m_nTableSizingRight, 0, 2143), EMPTY(m_strPrinterName, 2131), EMPTY(m_strPrinterDriver, 2132),
        EMPTY(m_strPrinterPort, 2133), EMPTY(m_arcPieSlicePoints, 2124), EMPTY(m_arcAuxPiePoints, 2126),
        VALUE(m_hMsimg32, 0, 0), VALUE(m_pfnGradientFill, 0, 0), VALUE(m_pfnAlphaBlend, 0, 0),
        VALUE(m_hBackBitmapHost, 0, 2117), EVERY(m_ahGraphBitmapHost, 0, 2118), VALUE(m_hTableBitmapHost, 0, 2119),
        VALUE(m_pWorkBuffer, 0, 0), VALUE(m_crAnnotationTextBack, 1, 3176), VALUE(m_nScrollCode, 0, 2106),
        VALUE(m_nScrollPos, 0, 2107), VALUE(m_nTableFontSize, 0, 2116), VALUE(m_nExportFormat, 0, 2108),
        VALUE(m_nExportDest, 0, 2109), EMPTY(m_strExportFile, 0), VALUE(m_nExportUnits, 0, 2112),
        EMPTY(m_strExportWidth, 0), EMPTY(m_strExportHeight, 0), VALUE(m_nLegendStyleBase, -1, 0),
        VALUE(m_nWidestLegendItem, 100, 0), VALUE(m_dGraphAnnotSize, 1.0, 3174), VALUE(m_nSavedLegendStyle, -1, 0),
        EMPTY(m_aBackAreas, 0), VALUE(m_nBackAreas, 0, 0),
        // Backgrounds and image-file options.
        VALUE(m_crGradientStart, 0, 2687), VALUE(m_crGradientEnd, 0, 2688), VALUE(m_nGradientStyle, 0, 2689),
        EMPTY(m_strBackBitmap, 2690), VALUE(m_nBackBitmapStyle, 0, 2691), VALUE(m_hBackBitmap, 0, 0),
        EVERY(m_acrGraphGradientStart, 0, 2692), EVERY(m_acrGraphGradientEnd, 0, 2693),
        EVERY(m_anGraphGradientStyle, 0, 2694), EMPTY(m_astrAreaBitmap, 2695), EVERY(m_anGraphBitmapStyle, 0, 2696),
        EVERY(m_ahGraphBitmap, 0, 0), VALUE(m_crTableGradientStart, 0, 2697), VALUE(m_crTableGradientEnd, 0, 2698),
        VALUE(m_nTableGradientStyle, 0, 2699), EMPTY(m_strTableBitmap, 2700), VALUE(m_nTableBitmapStyle, 0, 2701),
        VALUE(m_hTableBitmap, 0, 0), VALUE(m_bPngTransparent, 0, 2683), VALUE(m_crPngTransparent, 0xFFFFFF, 2684),
        VALUE(m_bPngInterlaced, 1, 2685), VALUE(m_nJpegQuality, 100, 2686), VALUE(m_bStopDrawing, 0, 2677),
        VALUE(m_nUserMenuItem, 0, 2675), VALUE(m_nUserMenuSubItem, 0, 2676), VALUE(m_nGridStyleOverride, 0, 3158),
        VALUE(m_crGrid, 1, 3159),
    };
}

// Seven of the m_nMenu switches start hidden: Comparison, WhatToTable, Legend, TableAnnotations,
// AxisStyle, FixedFont and ExtendTicks2. The others start at 1, so an item added to the menus
// needs a conscious choice of its value here as well as in the member table.
std::vector<Expected> MenuAndLayoutFields(const RBaseEntFields& c) {
    // The fractional and scale values, such as 0.5 for m_fPointMargin, are exact in binary, so a
    // float field widened to double still compares equal. A default like 0.1 in a float field
    // would not equal the double 0.1 written here.
    return {
        // Host-defined popup-menu items.
        EMPTY(m_anUserMenuState, 2667), EMPTY(m_anUserMenuCheck, 2668), EMPTY(m_anUserMenuLocation, 2669),
        EMPTY(m_aszUserMenuText, 2670), EVERY(m_ahUserSubMenu, 0, 0), EVERY(m_anUserSubMenuCount, 0, 0),
        // Menu visibility: 0 hidden, 1 shown, 2 greyed.
        VALUE(m_bShowTableAnnotations, 1, 2665), VALUE(m_bShowLegend, 1, 2666), VALUE(m_nQuickStyle, 0, 2672),
        VALUE(m_nMenuQuickStyles, 1, 2671), VALUE(m_nMenuBitmapGradient, 1, 2702), VALUE(m_bBitmapGradients, 0, 2703),
        VALUE(m_nMenuViewingStyle, 1, 2640), VALUE(m_nMenuFontSize, 1, 2641), VALUE(m_nMenuPrecision, 1, 2642),
        VALUE(m_nMenuDataShadows, 1, 2643), VALUE(m_bMenuSeparators, 1, 2654), VALUE(m_nMenuMaximize, 1, 2655),
        VALUE(m_nMenuCustomize, 1, 2656), VALUE(m_nMenuExport, 1, 2657), VALUE(m_nMenuHelp, 1, 2658),
        VALUE(m_nMenuGrid, 1, 3164), VALUE(m_nMenuPlotMethod, 1, 3165), VALUE(m_nMenuGridInFront, 1, 3166),
        VALUE(m_nMenuComparison, 0, 3167), VALUE(m_nMenuMarkPoints, 1, 3168), VALUE(m_nMenuAnnotations, 1, 3169),
        VALUE(m_nMenuUndoZoom, 1, 3170), VALUE(m_nMenuGraphTable, 1, 3430), VALUE(m_nMenuLabelOrientation, 1, 3431),
        VALUE(m_nMenuWhatToTable, 0, 3432), VALUE(m_nMenuDataLabels, 1, 3696), VALUE(m_nMenuBoundingBox, 1, 4058),
        VALUE(m_nMenuRotation, 1, 4059), VALUE(m_nMenuContour, 1, 4060), VALUE(m_nMenuPieLabels, 1, 3925),
        VALUE(m_nMenuPieGroups, 1, 3926), VALUE(m_nMenuBorder, 1, 2659), VALUE(m_nMenuLegendItems, 1, 2660),
        VALUE(m_nMenuLegend, 0, 2661), VALUE(m_nMenuTableAnnotations, 0, 2662), VALUE(m_nMenuAxisStyle, 0, 2663),
        VALUE(m_nMenuFixedFont, 0, 2664), VALUE(m_nMenuExtendTicks1, 1, 2673), VALUE(m_nMenuExtendTicks2, 0, 2674),
        // 2D layout values.
        VALUE(m_nLeftLegendOffset, 0, 2982), VALUE(m_nRightLegendOffset, 0, 2983),
        VALUE(m_nTopLegendOffset, 0, 2984), VALUE(m_nBottomLegendOffset, 0, 2985),
        VALUE(m_bPointAlignedTables, 0, 0), VALUE(m_dXDrawnMin, 0.0, 0), VALUE(m_nActiveGraphTableMode, 0, 0),
        VALUE(m_nFirstLabelOffset, 0, 0), VALUE(m_pActivePoints, 0, 0), VALUE(m_fPointMargin, 0.5, 0),
        VALUE(m_dXMajorInterval, 100.0, 0), VALUE(m_dXUnitsToLogical, 1.0, 0), VALUE(m_nLabelColumns, 0, 0),
        // Dialogs and text export.
        VALUE(m_hMaximizeData, 0, 0), VALUE(m_nMaximizeDataSize, 0, 0), VALUE(m_bModalDialogs, 0, 2978),
        VALUE(m_bDialogsTopmost, 0, 2979), VALUE(m_bAutoCloseDialogs, 0, 2980), VALUE(m_nDialogResult, 0, 2981),
        VALUE(m_pCustomizeSheet, 0, 0), VALUE(m_pExportDlg, 0, 0), VALUE(m_pMaximizeDlg, 0, 0),
        VALUE(m_pPrintDlg, 0, 0), VALUE(m_pTextExportDlg, 0, 0), EMPTY(m_CustomLabel, 3162),
        VALUE(m_hExportText, 0, 0), VALUE(m_hExportIndex, 0, 0), VALUE(m_pExportText, 0, 0),
        VALUE(m_pExportIndex, 0, 0), VALUE(m_nPrintDialogValue, 1, 2160), VALUE(m_nPrintOrientation, 1, 2150),
    };
}

// Eight of the page switches are marked kRoutedByChartKind, so just their starting value of 1 is
// checked. The Font, Color, Style and Axis pages have ids of their own and are checked in full.
std::vector<Expected> LegendSwitchAndCursorFields(const RBaseEntFields& c) {
    // m_crHatchBack is unsigned, so 0xFFFFFFFF becomes 4294967295.0 on both sides and not -1. Some
    // fields expected empty here, such as m_anLabelAngles, m_strHelpFile and the legend entry
    // buffer, are filled later by SetNewChartDefaults, which is why these lists must be read from
    // a chart that has only been constructed.
    return {
        // Legend and the switches it shares with the table annotations.
        VALUE(m_fLegendTextScale, 1.0, 0), VALUE(m_nLegendColumnWidth, 0, 0), VALUE(m_nLegendLocation, 0, 3082),
        VALUE(m_nLegendStyle, 0, 2975), VALUE(m_nLegendEntries, 0, 0), VALUE(m_pLegendEntries, 0, 0),
        VALUE(m_bCompactSymbols, 0, 2974), VALUE(m_bRealLineSamples, 0, 2973), VALUE(m_bNoSymbolSnap, 0, 2972),
        EMPTY(m_anLegendSubsets, 2624), EMPTY(m_anExtraLegendTypes, 2625), EMPTY(m_aszExtraLegendText, 2626),
        EMPTY(m_acrExtraLegendColors, 2627), VALUE(m_nCurrentTable, 0, 2977),
        // Chart-wide switches, label placement and help.
        EMPTY(m_anHorzLineAnnotHotSpot, 3138), EMPTY(m_anVertLineAnnotHotSpot, 3139), VALUE(m_nBorderStyle, 0, 2943),
        VALUE(m_bExponentScalesData, 0, 2942), VALUE(m_crHatchBack, 0xFFFFFFFF, 2941),
        VALUE(m_bAllowAxisSizing, 0, 3111), VALUE(m_bFixedFontSize, 0, 2938), VALUE(m_bFixedFontSizeWork, 0, 0),
        EMPTY(m_aszContourLegendText, 3691), VALUE(m_bPageGeneral, 1, kRoutedByChartKind),
        VALUE(m_bPagePlot, 1, kRoutedByChartKind), VALUE(m_bPageSubsets, 1, kRoutedByChartKind),
        VALUE(m_bPagePoints, 1, kRoutedByChartKind), VALUE(m_bPageFont, 1, 2934), VALUE(m_bPageColor, 1, 2935),
        VALUE(m_bPagePieGeneral, 1, kRoutedByChartKind), VALUE(m_bPageSlices, 1, kRoutedByChartKind),
        VALUE(m_bPage3DGeneral, 1, kRoutedByChartKind), VALUE(m_bPage3DMore, 1, kRoutedByChartKind),
        VALUE(m_bPageStyle, 1, 2936), VALUE(m_bPageAxis, 1, 2937), VALUE(m_bTableMenus, 1, 3422),
        EMPTY(m_aOccupiedRects, 0), EMPTY(m_anLabelAngles, 0), VALUE(m_nLabelGrowSteps, 35, 2322),
        VALUE(m_bPartialImage, 0, 0), VALUE(m_pSavedActivePoints, 0, 0), EMPTY(m_anGraphAnnotHotSpot, 3089),
        VALUE(m_bTitleHotSpots, 0, 2924), VALUE(m_bMultiSubTitleHotSpots, 0, 2925),
        VALUE(m_bMultiBottomTitleHotSpots, 0, 2926), EMPTY(m_strHelpFile, 2923), VALUE(m_bNoHelp, 0, 2922),
        VALUE(m_nCursorDefault, 1, 2917), VALUE(m_nCursorZoom, 0, 2918), VALUE(m_nCursorHotSpot, 0, 2919),
        VALUE(m_nCursorNoZoom, 0, 2920), VALUE(m_nCursorSeparator, 11, 2939),
        // Data cursor, hot spots and mouse state.
        EMPTY(m_ptMouse, 2637), VALUE(m_bPointLabelsVertical, 0, 0), VALUE(m_bPointLabelsSlanted, 0, 0),
        VALUE(m_nCursorMode, 0, 2617), VALUE(m_nCursorSubset, 0, 2618), VALUE(m_nCursorPoint, 0, 2619),
        VALUE(m_nCursorSubsetIndex, 0, 0), VALUE(m_nCursorPointIndex, 0, 0), VALUE(m_nNotifiedCursorSubset, 0, 0),
        VALUE(m_nNotifiedCursorPoint, 0, 0), VALUE(m_bCursorDrawn, 0, 0), VALUE(m_dCursorX, 1.0, 0),
        VALUE(m_dCursorY, 1.0, 0), VALUE(m_nPromptStyle, 2, 2620), VALUE(m_bPromptOnHover, 0, 2621),
        VALUE(m_bMouseMovesCursor, 0, 2622), VALUE(m_bAnnotationsInUse, 0, 2623), VALUE(m_hCursorNoZoom, 0, 0),
        VALUE(m_hCursorZoom, 0, 0), VALUE(m_hCursorHotSpot, 0, 0), VALUE(m_hCursorMove, 0, 0),
        VALUE(m_hCursorSize, 0, 0), VALUE(m_bSubsetHotSpots, 0, 2600), VALUE(m_bPointHotSpots, 0, 2605),
        VALUE(m_bDataHotSpots, 0, 3210), VALUE(m_bGraphHotSpot, 0, 3205), VALUE(m_bTableHotSpots, 0, 3400),
        EMPTY(m_aLegendHotSpots, 0), EMPTY(m_aLabelHotSpots, 0), EMPTY(m_aHotSpots, 0), EMPTY(m_aTitleHotSpots, 0),
        EMPTY(m_aAxisHotSpots, 0), EMPTY(m_hsLastHit, 2610), EMPTY(m_nLastKey, 2612),
        VALUE(m_bZoomDragging, 0, 0), VALUE(m_bSeparatorDragging, 0, 0), EMPTY(m_ptDragStart, 0),
        EMPTY(m_ptDragEnd, 0), VALUE(m_bLineDrag, 0, 0), VALUE(m_bMouseOverNothing, 0, 0),
        VALUE(m_hPopupMenu, 0, 0), VALUE(m_hMenuViewingStyle, 0, 0), VALUE(m_hMenuFontSize, 0, 0),
        VALUE(m_hMenuPrecision, 0, 0), VALUE(m_hMenuDataShadows, 0, 0), VALUE(m_hMenuLegend, 0, 0),
        VALUE(m_hMenuBorder, 0, 0),
    };
}

// Growable per-annotation lists use EMPTY, as they start without elements, while fixed arrays such
// as m_anYMaxMajorIntervals use EVERY, as their elements exist from the start and must be zero. In
// the m_nKeptSetting fields the number in the name is the property id, so the two have to change
// together.
std::vector<Expected> AnnotationAndPropertyOnlyFields(const RBaseEntFields& c) {
    return {
        // Graph annotations kept in the base object.
        VALUE(m_bAnnotationsInFront, 1, 3208), VALUE(m_bShowGraphAnnotations, 0, 3223),
        VALUE(m_nGraphAnnotTextSize, 75, 3242), EMPTY(m_acrGraphAnnotColor, 3236), EMPTY(m_anGraphAnnotType, 3246),
        EMPTY(m_afGraphAnnotTextSize, 3188), EMPTY(m_aszGraphAnnotFont, 3187), EMPTY(m_anGraphAnnotBold, 3189),
        EMPTY(m_anGraphAnnotItalic, 3190), EMPTY(m_anGraphAnnotUnderline, 3191), EMPTY(m_aszGraphAnnotText, 3293),
        EMPTY(m_adGraphAnnotX, 3291), EMPTY(m_adGraphAnnotY, 3292),
        // Values only a property sets.
        VALUE(m_bLineColorFromStart, 0, 2152), EVERY(m_anYMaxMajorIntervals, 0, 3183),
        EVERY(m_anRightYMaxMajorIntervals, 0, 3184), VALUE(m_nXMaxMajorIntervals, 0, 3185),
        VALUE(m_nTopXMaxMajorIntervals, 0, 3186), EVERY(m_abYWholeIntervals, 0, 3179),
        EVERY(m_abRightYWholeIntervals, 0, 3180), VALUE(m_bXWholeIntervals, 0, 3181),
        VALUE(m_bTopXWholeIntervals, 0, 3182), VALUE(m_bZWholeIntervals, 0, 4061), VALUE(m_bLineShadows, 0, 3177),
        VALUE(m_bAllowAnnotationDrag, 0, 2324), VALUE(m_nShadowOffsetX, 50, 2679), VALUE(m_nShadowOffsetY, 50, 2680),
        VALUE(m_nShadowSteps, 1, 2681), VALUE(m_nShadowPenWidth, 200, 2682), VALUE(m_nGraphAnnotPlacement, 0, 2678),
        VALUE(m_nKeptSetting2976, 0, 2976), VALUE(m_bContourColorLegend, 0, 3690), VALUE(m_nKeptSetting2928, 1, 2928),
        VALUE(m_nKeptSetting2638, 0, 2638), VALUE(m_nCursorPageStep, 20, 3211), VALUE(m_nKeptSetting2616, 0, 2616),
        VALUE(m_bPromptOnDblClk, 0, 3200), VALUE(m_bGraphAnnotHotSpots, 0, 3229),
        VALUE(m_nAxisAnnotLookAhead, 20, 3296), VALUE(m_nAuxSettingOrig, 0, 3203),
        VALUE(m_nAuxSettingCustom, 0, 3204),
    };
}

#undef VALUE
#undef EVERY
#undef EMPTY

// Compares each row twice: the value read from the chart with the expected one, and the id in the
// member table with the expected id. It returns void because ASSERT_NE leaves the function with a
// plain return.
void ExpectDefaultsAndIds(const std::vector<Expected>& fields) {
    // Built once per call and not once per field, since RowIds assigns every row of the member
    // table each time.
    const std::map<std::string, int> ids = RowIds();
    for (const Expected& field : fields) {
        // An EXPECT, so a wrong default does not stop the id check of the same field or the fields
        // after it.
        EXPECT_EQ(field.actual, field.value) << field.name;
        const auto row = ids.find(field.name);
        // Must be fatal: reading row->second through the end iterator is undefined. A missing row
        // therefore ends the check of this list, and the fields after it go unchecked until the
        // row exists.
        ASSERT_NE(row, ids.end()) << field.name << " has no member-table row";
        if (field.property != kRoutedByChartKind) {
            EXPECT_EQ(row->second, field.property) << field.name;
        }
    }
}

// The framework builds a new fixture for each test, so every test starts from a chart that has
// only been constructed. The test that calls SetNewChartDefaults thus cannot disturb those that
// check constructor values.
class InteractionFields : public ::testing::Test {
protected:
    std::unique_ptr<RBaseEntFields> chart_ = std::make_unique<RBaseEntFields>();
};

// The four list tests differ just in the group of fields they pass, so a failure points to a group
// first and then, through the message, to the field.
TEST_F(InteractionFields, TextExportAndBackgroundSettings) { ExpectDefaultsAndIds(TextExportAndBackgroundFields(*chart_)); }

TEST_F(InteractionFields, MenuLayoutAndDialogSettings) { ExpectDefaultsAndIds(MenuAndLayoutFields(*chart_)); }

TEST_F(InteractionFields, LegendSwitchesAndCursorState) { ExpectDefaultsAndIds(LegendSwitchAndCursorFields(*chart_)); }

TEST_F(InteractionFields, GraphAnnotationsAndPropertyOnlyValues) {
    ExpectDefaultsAndIds(AnnotationAndPropertyOnlyFields(*chart_));
}

TEST_F(InteractionFields, SwatchBanksStartAlike) {
    // COLORREF keeps red in the low byte, so 0x800000 is dark blue and 0x0000FF is red. The order
    // matters as much as the colors, because the loop compares by index: entry 7 is the darker
    // gray and entry 15 the lighter one.
    const COLORREF swatches[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
                                   0xFFFFFF, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xC0C0C0};
    // Both banks are held against the same literal list and not against each other, so a slip made
    // in both alike still shows.
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(chart_->m_acrSwatchColors[size_t(i)], swatches[i]) << i;
        EXPECT_EQ(chart_->m_acrSwatchColors2[size_t(i)], swatches[i]) << i;
    }
}

// The buffers InitDefaults gives, and the sizes the host, the menu builders
// and the drawing code count on.
TEST_F(InteractionFields, NewChartBuffersAndFixedSizes) {
    // The lists above expect these two pointers null and the help file empty after construction;
    // this call is what fills them.
    chart_->SetNewChartDefaults();
    EXPECT_NE(chart_->m_pWorkBuffer, nullptr);
    EXPECT_NE(chart_->m_pLegendEntries, nullptr);
    EXPECT_STREQ(chart_->m_strHelpFile, "vxgraphs.hlp");
    // The entry buffer is allocated but not yet in use, so a non-null m_pLegendEntries must not be
    // taken to mean that there are entries to draw.
    EXPECT_EQ(chart_->m_nLegendEntries, 0);

    // These are checked at compile time on the member types and need no chart. The two submenu
    // arrays have the same length, so an index valid for a submenu handle is valid for its item
    // count too.
    static_assert(std::tuple_size_v<decltype(RBaseEntFields::m_ahUserSubMenu)> == 30);
    static_assert(std::tuple_size_v<decltype(RBaseEntFields::m_anUserSubMenuCount)> == 30);
    static_assert(std::tuple_size_v<decltype(RBaseEntFields::m_aBackAreas)> == 30);
    static_assert(sizeof(RBaseEntFields::m_szMessage) == 256);
    // Two captions of 80 bytes each, terminators included, 160 bytes in all with no padding
    // between them.
    static_assert(sizeof(RBaseEntFields::m_szExportCaptions) == 2 * 80);
    // Ties the array to the constant, and the next line ties the constant to 6, so changing either
    // one stops the build here.
    static_assert(std::tuple_size_v<decltype(RBaseEntFields::m_astrAreaBitmap)> == vx::kAxisAreaCount);
    static_assert(vx::kAxisAreaCount == 6);
}

// A second row with the same id would silently hide the first from the
// property calls, which keep one field per id and chart kind.
TEST(InteractionFieldRows, NoTwoRowsShareAPropertyId) {
    // Maps each id to the first name seen with it. RowIds returns a map sorted by name, so of two
    // rows in conflict the alphabetically earlier one is recorded as the owner.
    std::map<int, std::string> owners;
    for (const auto& [name, id] : RowIds()) {
        // 0 marks a row without a property, and many rows share it, so it is no conflict.
        if (id == 0) continue;
        // emplace leaves an existing entry alone and reports added as false, with the iterator at
        // the earlier row. That is how the message can name both fields. A third row with the same
        // id is reported against the first one again.
        const auto [existing, added] = owners.emplace(id, name);
        EXPECT_TRUE(added) << id << ": " << existing->second << " and " << name;
    }
}

}  // namespace
