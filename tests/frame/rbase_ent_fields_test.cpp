/*
 * Checks what an RBaseEntFields chart holds after construction, what SetNewChartDefaults puts in
 * it, and which handles it deletes when it goes. The constructor check expands the rows of
 * rbase_ent_members.h into comparisons, while the tests after it spell their expected values out
 * by hand. The ownership tests take a LiveCounts snapshot before they create a handle and expect
 * equal counts once their charts are destroyed. The last two tests set fields directly and then
 * call CustomizePagePosition and FindLegendOrLabelHotSpot, which work from those fields.
 */
#include "frame/rbase_ent_fields.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/kernel/handle_table.h"

namespace {

// Equality by bit pattern, so it also serves structs that have no operator==. It is stricter than
// == for floats, as 0.0 and -0.0 differ here, and any padding inside a struct takes part too. The
// assertion keeps out types such as strings, whose bytes hold pointers and not the value.
template <class T>
bool SameBytes(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The IsEmptyObject overloads let the VX_OBJECT rows ask one question of unlike types. This one
// takes plain numbers, where empty means zero; enable_if removes it for class types, so those fall
// through to the overloads below.
template <class T>
std::enable_if_t<std::is_arithmetic_v<T>, bool> IsEmptyObject(T value) {
    return value == T();
}
bool IsEmptyObject(const CString& text) { return text.IsEmpty(); }
bool IsEmptyObject(const CMenu& menu) { return !menu.GetSafeHmenu(); }
// The trailing decltype drops this overload for a type without GetSize(), so it catches the
// growable arrays and leaves plain records to the last overload.
template <class T>
auto IsEmptyObject(const T& array) -> decltype(array.GetSize() == 0) {
    return array.GetSize() == 0;
}
// Asks the question of each element in turn, so a fixed array of strings or lists is empty only
// when none of its elements holds anything. It is more specialized than the record overload below
// and wins when an array fits both.
template <class T, size_t N>
bool IsEmptyObject(const std::array<T, N>& objects) {
    for (const T& object : objects)
        if (!IsEmptyObject(object)) return false;
    return true;
}
// A record counts as empty when its bytes match a value-initialized one, that is, when its members
// are all at their zero or default value.
template <class T>
std::enable_if_t<std::is_trivially_copyable_v<T> && std::is_class_v<T>, bool> IsEmptyObject(const T& record) {
    return SameBytes(record, T{});
}

// Keeps the pointer and not a copy of the text, which holds because the callers pass stringized
// macro names, literals that live as long as the program.
void NoteMismatch(std::vector<const char*>& mismatches, const char* name, bool matches) {
    if (!matches) mismatches.push_back(name);
}

// The fill is converted to the element type before the byte comparison; comparing an int's bytes
// with a float's would fail even for equal values.
template <class T, size_t N, class U>
bool AllEqual(const std::array<T, N>& elements, const U& fill) {
    for (const T& element : elements)
        if (!SameBytes<T>(element, fill)) return false;
    return true;
}

// The names of the member-table rows that do not hold their constructor
// default.
std::vector<const char*> MembersOffTheirDefaults(const RBaseEntFields& chart) {
    // The four macros turn each row of the included table into one NoteMismatch call on the field
    // it names, so a row added to the table is checked with no edit here. They have to be defined
    // before the include.
    std::vector<const char*> mismatches;
// The cast brings the table's value to the field's own type first: a default written as 1 for a
// double field is compared as the eight bytes of 1.0.
#define VX_FIELD(type, name, value, property) \
    NoteMismatch(mismatches, #name, SameBytes<type>(chart.name, static_cast<type>(value)));
#define VX_ARRAY(type, count, name, fill, property) NoteMismatch(mismatches, #name, AllEqual(chart.name, type(fill)));
// A list row gives one value per element, so the whole array is compared with ==, element by
// element, and not against a single fill.
#define VX_LIST(type, count, name, values, property) NoteMismatch(mismatches, #name, chart.name == values);
#define VX_OBJECT(type, name, property) NoteMismatch(mismatches, #name, IsEmptyObject(chart.name));
#include "frame/rbase_ent_members.h"
    return mismatches;
}

// Puts a space after each name, the last one included; an empty list gives an empty string.
std::string JoinNames(const std::vector<const char*>& names) {
    std::string joined;
    for (const char* name : names) joined += std::string(name) + " ";
    return joined;
}

TEST(RBaseEntFields, ConstructionGivesEveryMemberTableDefault) {
    auto chart = std::make_unique<RBaseEntFields>();
    // Collecting the names first lets one failure list all the wrong rows together.
    const std::vector<const char*> mismatches = MembersOffTheirDefaults(*chart);
    EXPECT_TRUE(mismatches.empty()) << JoinNames(mismatches);
}

// The handful of defaults other code leans on most, spelled out, so a slip in
// the table itself shows.
TEST(RBaseEntFields, KeyConstructorDefaults) {
    auto chart = std::make_unique<RBaseEntFields>();
    EXPECT_EQ(chart->m_nSubsets, 1);
    EXPECT_EQ(chart->m_nPoints, 4);
    EXPECT_EQ(chart->m_nPrecisionOrig, 3);
    EXPECT_EQ(chart->m_nPrecisionCustom, 3);
    EXPECT_EQ(chart->m_nMaxPrecision, 3);
    EXPECT_EQ(chart->m_nPromptStyle, 2);
    EXPECT_TRUE(chart->m_bNoCustomSet);
    EXPECT_TRUE(chart->m_bInReinitCustoms);
    // COLORREF keeps its channels in the low three bytes, so a value with the top byte set, as
    // here, is not an ordinary RGB color.
    EXPECT_EQ(chart->m_crHatchBack, 0xFFFFFFFFu);
    EXPECT_EQ(chart->m_acrColorOrig[2], 0x808080u);
    EXPECT_EQ(chart->m_acrSwatchColors2[15], 0xC0C0C0u);
    EXPECT_EQ(chart->m_rcControl.right, 785);
    // A new chart hides the legend-style, table-annotation, axis-style,
    // fixed-font and second tick-extension items and shows the others.
    for (int hidden : {chart->m_nMenuLegend, chart->m_nMenuTableAnnotations, chart->m_nMenuAxisStyle,
                       chart->m_nMenuFixedFont, chart->m_nMenuExtendTicks2})
        EXPECT_EQ(hidden, 0);
    EXPECT_EQ(chart->m_nMenuExtendTicks1, 1);
}

TEST(RBaseEntFields, NewChartDefaults) {
    auto chart = std::make_unique<RBaseEntFields>();
    // Fills lists and strings that the constructor leaves empty, so the checks below describe the
    // state after both steps.
    chart->SetNewChartDefaults();

    // ASSERT and not EXPECT, because the loop below indexes four elements and must not run on a
    // shorter array.
    ASSERT_EQ(chart->m_afYData.GetSize(), 4);
    const float sample[] = {100, 150, 75, 175};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(chart->m_afYData.GetAt(i), sample[i]) << i;
    EXPECT_EQ(chart->m_afXData.GetSize(), 0);
    EXPECT_EQ(chart->m_afZData.GetSize(), 0);

    // The four samples fit a 16-color cycle repeated ten times: index 16 repeats index 0, and
    // index 159 = 9 * 16 + 15 repeats index 15.
    ASSERT_EQ(chart->m_acrSubsetColors.GetSize(), 160);
    EXPECT_EQ(chart->m_acrSubsetColors.GetAt(0), 0x008000u);
    EXPECT_EQ(chart->m_acrSubsetColors.GetAt(16), 0x008000u);
    EXPECT_EQ(chart->m_acrSubsetColors.GetAt(15), 0x505050u);
    EXPECT_EQ(chart->m_acrSubsetColors.GetAt(159), 0x505050u);
    ASSERT_EQ(chart->m_acrSubsetGrays.GetSize(), 160);
    EXPECT_EQ(chart->m_acrSubsetGrays.GetAt(3), 0x555555u);
    EXPECT_EQ(chart->m_acrSubsetGrays.GetAt(4), 0xFFFFFFu);

    ASSERT_EQ(chart->m_anLabelAngles.GetSize(), 15);
    EXPECT_EQ(chart->m_anLabelAngles.GetAt(0), 315u);
    EXPECT_EQ(chart->m_anLabelAngles.GetAt(14), 95u);

    EXPECT_STREQ(chart->m_strMainTitle, "Main Title");
    EXPECT_STREQ(chart->m_strSubTitle, "Sub Title");
    EXPECT_STREQ(chart->m_strHelpFile, "vxgraphs.hlp");
    // The Orig and Custom copies must both carry the face, since either one can be the source of
    // the face in use.
    for (const NCString* face : {&chart->m_strMainTitleFontOrig, &chart->m_strMainTitleFontCustom,
                                 &chart->m_strSubTitleFontOrig, &chart->m_strSubTitleFontCustom})
        EXPECT_STREQ(*face, "Times New Roman");
    for (const NCString* face : {&chart->m_strLabelFontOrig, &chart->m_strLabelFontCustom,
                                 &chart->m_strTableFontOrig, &chart->m_strTableFontCustom})
        EXPECT_STREQ(*face, "Arial");
    for (const NCString& face : chart->m_astrTableFont) EXPECT_STREQ(face, "Arial");
    // The faces in use wait for ReinitializeCustoms.
    EXPECT_TRUE(chart->m_strLabelFont.IsEmpty());

    // Both pointers are null after construction alone, so a non-null value here shows that
    // SetNewChartDefaults allocated them.
    EXPECT_NE(chart->m_pWorkBuffer, nullptr);
    EXPECT_NE(chart->m_pLegendEntries, nullptr);
    EXPECT_EQ(chart->m_nPrecisionOrig, 3);
}

// Guards against a second call appending to the lists: the Y data must still hold 4 values and not
// 8, the colors 160 and not 320.
TEST(RBaseEntFields, NewChartDefaultsTwiceEqualOnce) {
    auto once = std::make_unique<RBaseEntFields>();
    once->SetNewChartDefaults();
    auto twice = std::make_unique<RBaseEntFields>();
    twice->SetNewChartDefaults();
    twice->SetNewChartDefaults();

    // Generic, because the four arrays hold different element types. Sizes are compared first so
    // that GetAt stays in range for both arrays.
    auto sameValues = [](const auto& a, const auto& b) {
        if (a.GetSize() != b.GetSize()) return false;
        for (int i = 0; i < a.GetSize(); ++i)
            if (a.GetAt(i) != b.GetAt(i)) return false;
        return true;
    };
    EXPECT_TRUE(sameValues(once->m_afYData, twice->m_afYData));
    EXPECT_TRUE(sameValues(once->m_acrSubsetColors, twice->m_acrSubsetColors));
    EXPECT_TRUE(sameValues(once->m_acrSubsetGrays, twice->m_acrSubsetGrays));
    EXPECT_TRUE(sameValues(once->m_anLabelAngles, twice->m_anLabelAngles));
    EXPECT_STREQ(once->m_strMainTitle, twice->m_strMainTitle);
}

TEST(RBaseEntFields, NewChartDefaultsRepairTextScales) {
    struct Case {
        float given, kept;
    };
    // Zero, negative and above-five factors would give empty, negative or
    // runaway font heights; the rest stand.
    const Case cases[] = {{0.0f, 1.0f}, {-2.0f, 1.0f}, {5.5f, 1.0f}, {2.5f, 2.5f}, {5.0f, 5.0f}, {0.1f, 0.1f}};
    // The scales are set before SetNewChartDefaults because that call does the repair. With 5.5
    // given, the five scales come back as 1.0; with 5.0 they stay, so the upper limit itself is
    // allowed.
    for (const Case& c : cases) {
        auto chart = std::make_unique<RBaseEntFields>();
        for (float* scale : {&chart->m_fAxisTitleScale, &chart->m_fPromptTextScale, &chart->m_fLabelTextScale,
                             &chart->m_fMultiSubTitleScale, &chart->m_fMultiBottomTitleScale})
            *scale = c.given;
        // A sixth scale that the repair must leave alone, even at 0 or -2.
        chart->m_fDataTableTextScale = c.given;
        chart->SetNewChartDefaults();
        for (float scale : {chart->m_fAxisTitleScale, chart->m_fPromptTextScale, chart->m_fLabelTextScale,
                            chart->m_fMultiSubTitleScale, chart->m_fMultiBottomTitleScale})
            EXPECT_EQ(scale, c.kept) << c.given;
        EXPECT_EQ(chart->m_fDataTableTextScale, c.given) << "not one of the five";
    }
}

// A snapshot of the live handles per kind, taken by the member initializers when the object is
// constructed. Every member needs its initializer: without one, the const LiveCounts objects in
// the tests would not compile.
struct LiveCounts {
    size_t gdi = vxp::LiveHandleCount(vxp::HandleKind::GdiObject);
    size_t dcs = vxp::LiveHandleCount(vxp::HandleKind::Dc);
    size_t metafiles = vxp::LiveHandleCount(vxp::HandleKind::Metafile);
    size_t globals = vxp::LiveHandleCount(vxp::HandleKind::Global);
    size_t menus = vxp::LiveHandleCount(vxp::HandleKind::Menu);
    bool operator==(const LiveCounts&) const = default;
};

// A null file name makes a memory metafile. Closing it ends the recording DC and leaves just the
// HMETAFILE, so the DC count is back where it was.
HMETAFILE RecordEmptyMetafile() { return CloseMetaFile(CreateMetaFile(nullptr)); }
HBITMAP SmallBitmap() { return CreateBitmap(4, 4, 1, 32, nullptr); }

TEST(RBaseEntFields, DestructionReleasesEverythingTheChartOwns) {
    // Has to come before the first handle is created, or that handle would be part of the
    // baseline.
    const LiveCounts before;
    {
        auto chart = std::make_unique<RBaseEntFields>();
        chart->SetNewChartDefaults();
        // The region is handed over here: the test keeps no copy of the handle, so the chart has
        // to delete it.
        chart->m_aHotSpots.AddRegion(CreateRectRgn(0, 0, 10, 10), VXHS_SUBSET, 0, 0);
        // A rectangle that looks like a region record owns nothing.
        chart->m_aHotSpots.Add(7, 1, 2, 3, VXHS_POINT, 0, 0);
        chart->m_hBackBitmap = SmallBitmap();
        chart->AdoptHostBitmap(chart->m_hBackBitmapHost, SmallBitmap());
        chart->m_ahGraphBitmap[5] = SmallBitmap();
        chart->AdoptHostBitmap(chart->m_ahGraphBitmapHost[0], SmallBitmap());
        chart->m_hTableBitmap = SmallBitmap();
        chart->AdoptHostBitmap(chart->m_hTableBitmapHost, SmallBitmap());
        chart->m_hMaximizeData = GlobalAlloc(GMEM_MOVEABLE, 64);
        chart->m_hExportText = GlobalAlloc(GMEM_MOVEABLE, 64);
        // The block stays locked when the chart is destroyed, so the cleanup has to cope with a
        // lock still held.
        chart->m_pExportText = static_cast<char*>(GlobalLock(chart->m_hExportText));
        chart->m_hPopupMenu = CreatePopupMenu();
        chart->m_hMenuPrecision = CreatePopupMenu();
        // Attaching the submenu makes it part of the popup, and destroying a menu destroys its
        // submenus too. The same handle is then reachable through two fields but must be destroyed
        // once.
        AppendMenu(chart->m_hPopupMenu, MF_POPUP, UINT_PTR(chart->m_hMenuPrecision.value), "Precision");
        for (HMETAFILE* metafile : {&chart->m_hDisplayMeta, &chart->m_hExportMeta, &chart->m_hFrameMeta,
                                    &chart->m_hLegendMeta, &chart->m_hOverlayMeta, &chart->m_hDataMeta})
            *metafile = RecordEmptyMetafile();
        chart->m_hMemDC = CreateCompatibleDC(HDC());
        chart->m_hMemBitmap = SmallBitmap();
        // GDI does not delete a bitmap while it is selected into a DC, so the chart has to let go
        // of the DC, or select the bitmap out, before deleting it.
        SelectObject(chart->m_hMemDC, chart->m_hMemBitmap);
        // The trailing parentheses zero the array, so the 1199 slots after the first hold null
        // handles, and the count of 1 tells how many are filled. The brush and hatch caches follow
        // the same pattern.
        chart->m_pPenCache = new PENCACHEENTRY[1200]();
        chart->m_pPenCache[0] = {CreatePen(PS_SOLID, 1, 0), PS_SOLID, 1, 0};
        chart->m_nPenCacheCount = 1;
        chart->m_pBrushCache = new BRUSHCACHEENTRY[400]();
        chart->m_pBrushCache[0] = {CreateSolidBrush(0xFF), 0xFF};
        chart->m_nBrushCacheCount = 1;
        chart->m_pHatchCache = new HATCHCACHEENTRY[400]();
        chart->m_pHatchCache[0] = {CreateHatchBrush(HS_CROSS, 0), 0, HS_CROSS};
        chart->m_nHatchCacheCount = 1;
        // Proves that the counters moved while the chart was alive; otherwise the final comparison
        // could pass without showing anything.
        EXPECT_FALSE(LiveCounts() == before);
    }
    EXPECT_TRUE(LiveCounts() == before);
}

TEST(RBaseEntFields, HostBitmapsChangeHandsOnce) {
    const LiveCounts before;
    auto chart = std::make_unique<RBaseEntFields>();
    HBITMAP first = SmallBitmap();
    chart->AdoptHostBitmap(chart->m_hBackBitmapHost, first);
    chart->AdoptHostBitmap(chart->m_hBackBitmapHost, first);  // set again: still the chart's, not deleted
    BITMAP info{};
    // GetObject serves as a test for life throughout: it returns nonzero for an existing bitmap
    // and 0 for a deleted one.
    EXPECT_NE(GetObject(first, sizeof info, &info), 0);

    HBITMAP second = SmallBitmap();
    chart->AdoptHostBitmap(chart->m_hBackBitmapHost, second);  // the replaced one is deleted
    EXPECT_EQ(GetObject(first, sizeof info, &info), 0);
    EXPECT_EQ(chart->m_hBackBitmapHost, second);

    // Moved to another slot of the same chart: one owner, not two.
    chart->AdoptHostBitmap(chart->m_ahGraphBitmapHost[3], second);
    EXPECT_EQ(chart->m_hBackBitmapHost, HBITMAP());
    EXPECT_NE(GetObject(second, sizeof info, &info), 0);
    // Passed on to another chart: this one lets go without deleting it.
    auto other = std::make_unique<RBaseEntFields>();
    // For a moment both charts hold the handle. The first must give up its claim before it is
    // destroyed, or its destructor would delete a bitmap that the second one still uses.
    other->AdoptHostBitmap(other->m_hTableBitmapHost, second);
    chart->ReleaseHostBitmapClaim(second);
    chart.reset();
    EXPECT_NE(GetObject(second, sizeof info, &info), 0);

    other->AdoptHostBitmap(other->m_hTableBitmapHost, HBITMAP());  // clearing deletes it too
    EXPECT_EQ(GetObject(second, sizeof info, &info), 0);
    other.reset();
    EXPECT_TRUE(LiveCounts() == before);
}

}  // namespace

namespace {

TEST(RBaseEntFields, CustomizePagePositions) {
    struct Case {
        WORD objectType;
        BOOL noCustomSet, generalPage;
        int points, pageId, position;
    };
    // Positions count from 1 among the pages shown, and 0 means the page is absent. For type 300
    // with 4 points, page 2933 is third and 2935 fifth; with 65001 points the Points page drops
    // out and 2934 moves up to third.
    const Case cases[] = {
        {302, TRUE, TRUE, 4, 2934, 1},     // pie: General, Font
        {302, FALSE, TRUE, 4, 2934, 2},    // pie: General, Slices, Font
        {302, TRUE, FALSE, 4, 2934, 0},    // pie without its General page
        {302, TRUE, TRUE, 4, 2931, 0},     // Slices hidden while the no-custom-set switch is on
        {300, TRUE, TRUE, 4, 2933, 3},     // graph: General, Plot, Subsets, Points
        {300, TRUE, TRUE, 4, 2935, 5},
        {300, TRUE, TRUE, 65001, 2934, 3}, // too many points for the Points page
        {308, TRUE, TRUE, 4, 2934, 2},     // polar: no Plot, no Points
        {312, TRUE, TRUE, 4, 2936, 4},     // 3D: General, More, Font, Color, Style
        {300, TRUE, TRUE, 4, 2937, 0},     // the Axis page is the 2D graphs' own
    };
    for (const Case& c : cases) {
        auto chart = std::make_unique<RBaseEntFields>();
        chart->m_wObjectType = c.objectType;
        chart->m_bNoCustomSet = c.noCustomSet;
        // Sets the general-page switch of all three chart families, so a case need not know which
        // one its object type reads.
        chart->m_bPageGeneral = chart->m_bPagePieGeneral = chart->m_bPage3DGeneral = c.generalPage;
        chart->m_nPoints = c.points;
        EXPECT_EQ(chart->CustomizePagePosition(c.pageId), c.position) << c.objectType << " page " << c.pageId;
    }
}

TEST(RBaseEntFields, HitTestSearchesLegendThenLabels) {
    const LiveCounts before;
    auto chart = std::make_unique<RBaseEntFields>();
    chart->m_aLabelHotSpots.Add(0, 0, 100, 100, VXHS_POINT, 1, 0);
    chart->m_aLegendHotSpots.Add(50, 50, 60, 60, VXHS_SUBSET, 2, 0);
    HRGN region = CreateRectRgn(200, 200, 210, 210);
    // The region joins the legend list, yet this test deletes it itself after the searches, unlike
    // the region given to m_aHotSpots in the destruction test.
    chart->m_aLegendHotSpots.AddRegion(region, VXHS_SUBSET, 3, 0);

    struct Case {
        POINT point;
        int type, index1;
    };
    const Case cases[] = {{{55, 55}, VXHS_SUBSET, 2},  // legend first
                          {{10, 10}, VXHS_POINT, 1},   // then labels
                          {{100, 10}, 0, 0},           // right edges are outside
                          {{205, 205}, VXHS_SUBSET, 3},
                          {{1, 2}, VXHS_POINT, 1}};    // a region's record is not a rectangle at 1, 2, 3
    for (const Case& c : cases) {
        // The search reports through m_hsLastHit and not a return value, so the field is cleared
        // each time; a hit left from the previous case could otherwise hide a miss.
        chart->m_hsLastHit = VXHOTSPOT{};
        chart->FindLegendOrLabelHotSpot(c.point);
        EXPECT_EQ(chart->m_hsLastHit.nType, c.type) << c.point.x << "," << c.point.y;
        EXPECT_EQ(chart->m_hsLastHit.nIndex1, c.index1) << c.point.x << "," << c.point.y;
    }
    DeleteObject(region);
    chart.reset();
    EXPECT_TRUE(LiveCounts() == before);
}

}  // namespace
