// The 2D graph object's starting values, from its member table, on each of
// the three 2D kinds; InitDefaults; the customization start page; the axis
// hooks of the base.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <type_traits>

#include "charts/graph/graph.h"
#include "charts/pgraph/pgraph.h"
#include "charts/sgraph/sgraph.h"
#include "graph2d/model/base_grph.h"

namespace {

template <class T>
bool SameBytes(const T& actual, const T& expected) {
    // The comparison is by object representation, so it is stricter than ==. A double of -0.0
    // differs from 0.0, and padding bytes count too. The assertion keeps out types that own
    // memory, where equal contents may sit behind different pointers.
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&actual, &expected, sizeof(T)) == 0;
}

template <class T>
constexpr bool IsCollection() {
    // A collection type must be listed here to be judged by GetSize. One left out falls through to
    // the byte or element branches of IsEmptyObject.
    return std::is_same_v<T, NCUIntArray> || std::is_same_v<T, NCFloatArray> || std::is_same_v<T, NCDoubleArray> ||
           std::is_same_v<T, NCDWordArray> || std::is_same_v<T, NCLabelArray>;
}

// A value-initialised member object: empty collections and texts, zeroed
// records.
template <class T>
bool IsEmptyObject(const T& object) {
    // The branches are resolved at compile time, so GetSize and IsEmpty need to exist only for the
    // types that reach them.
    if constexpr (IsCollection<T>()) {
        return object.GetSize() == 0;
    } else if constexpr (std::is_same_v<T, NCString>) {
        return object.IsEmpty();
    } else if constexpr (std::is_trivially_copyable_v<T>) {
        return SameBytes(object, T{});
    } else {
        // What remains is taken as a range of objects, such as an array of NCString. Each element
        // goes through the same test, and one that is not empty makes the whole member count as
        // changed.
        for (const auto& element : object)
            if (!IsEmptyObject(element)) return false;
        return true;
    }
}

// Names of the members whose value differs from the member table's default.
std::set<std::string> ChangedMembers(const BaseGrph& chart) {
    std::set<std::string> changed;
// The four macros give the rows of the included member table their meaning, so a row added there
// is checked without an edit here. Naming the type in SameBytes converts the table's value first;
// an int 1 given for a double member is compared as 1.0.
#define VX_FIELD(type, name, value, property) \
    if (!SameBytes<type>(chart.name, value)) changed.insert(#name);
// The fill value stands for count equal elements. One differing element reports the array once,
// under its plain member name.
#define VX_ARRAY(type, count, name, fill, property) \
    if (!SameBytes(chart.name, vx::FilledArray<type, count>(fill))) changed.insert(#name);
#define VX_LIST(type, count, name, values, property) \
    if (!SameBytes<std::array<type, count>>(chart.name, values)) changed.insert(#name);
#define VX_OBJECT(type, name, property) \
    if (!IsEmptyObject(chart.name)) changed.insert(#name);
#include "graph2d/model/base_grph_members.h"
    return changed;
}

// What each kind's constructor sets differently from the 2D graph object.
struct KindCase {
    const char* kind;
    std::unique_ptr<BaseGrph> (*make)();
    // Compared as an exact set: a listed member that equals the table's default fails just as an
    // unlisted one that differs does. A name says only that the value differs, not what it is.
    std::set<std::string> changed;
};

const KindCase kKinds[] = {
    {"Graph", [] { return std::unique_ptr<BaseGrph>(new Graph); }, {}},
    {"SGraph", [] { return std::unique_ptr<BaseGrph>(new SGraph); }, {"m_bXByPointNumber"}},
    {"PGraph",
     [] { return std::unique_ptr<BaseGrph>(new PGraph); },
     {"m_bXByPointNumber", "m_nSmithDiameters", "m_bSmithReducedCircles", "m_bAllowStick", "m_bAllowBar",
      "m_bAllowArea", "m_bAllowSpline", "m_bAllowPointsSpline", "m_bAllowBestFitLine", "m_bAllowBestFitLine2",
      "m_bAllowBestFitCurve", "m_bAllowBestFitCurve2", "m_bGridInFront", "m_bCustomGridInFront",
      "m_nPolarLabelMargin"}},
};

TEST(BaseGrphDefaults, EachKindStartsFromTheMemberTable) {
    for (const KindCase& kind : kKinds) {
        SCOPED_TRACE(kind.kind);
        // A new object for each kind, read before anything else touches it, so a difference can
        // come only from construction.
        const std::unique_ptr<BaseGrph> chart = kind.make();
        EXPECT_EQ(ChangedMembers(*chart), kind.changed);
    }
}

TEST(BaseGrphDefaults, TellingStartingValues) {
    // By the kind table above, SGraph departs from the 2D member table only in m_bXByPointNumber,
    // which is not read here.
    const std::unique_ptr<BaseGrph> chart(new SGraph);
    // Data and drawn ranges 1..100, manual ranges 0..100, top-X zoom 1..100.
    EXPECT_EQ(chart->m_dXDataMin, 1.0);
    EXPECT_EQ(chart->m_adYMax[vx::ShownPos(5)], 100.0);
    EXPECT_EQ(chart->m_adRightYManualMin[3], 0.0);
    EXPECT_EQ(chart->m_dTopXZoomMin, 1.0);
    EXPECT_EQ(chart->m_dXZoomMin, 0.0);
    // The float constant is widened, not written as 1e37: rounding to float first gives a slightly
    // different double, and this comparison is exact.
    EXPECT_EQ(chart->m_dMaxXGap, double(1e37f));
    EXPECT_EQ(chart->m_dpDstStart.nMonth, 4);
    EXPECT_EQ(chart->m_dpDstStart.nDay, 1);
    EXPECT_EQ(chart->m_dpDstEnd.nMonth, 10);
    EXPECT_EQ(chart->m_dpDstEnd.nDay, 5);
    EXPECT_EQ(chart->m_dpDstEnd.nHour, 2);
    EXPECT_EQ(chart->m_afPixelClamp[1], 15000.0f);
    EXPECT_EQ(chart->m_nPlottedSubsetPos, -1);
    // Null from the start, so a chart that never gets a buffer has nothing to free on destruction.
    EXPECT_EQ(chart->m_pdPointBuffer, nullptr);
    // Values the range and zoom code compute later still start defined.
    EXPECT_EQ(chart->m_nUndoFirstPoint, 0);
    EXPECT_EQ(chart->m_adYZoomDataMin[vx::ShownPos(5)], 0.0);
    // The chart base fields that the 2D graphs start differently.
    EXPECT_EQ(chart->m_dXMajorInterval, 1.0);
    EXPECT_EQ(chart->m_nFirstSubset, 1);
    EXPECT_EQ(chart->m_szMinZoomBox.cx, 20);
    // Both axis arrays must have the same type, because the list of their addresses has to deduce
    // to one pointer type.
    for (const auto* side : {&chart->m_aExtraXAxis, &chart->m_aExtraTopXAxis}) {
        for (const EXTRAAXISINFO& axis : *side) {
            EXPECT_EQ(axis.nSize, 120);
            EXPECT_EQ(axis.fMin, 1.0f);
            EXPECT_EQ(axis.fMax, 100.0f);
            EXPECT_EQ(axis.nStyle, 5);
            EXPECT_EQ(axis.crColor, 1u);
            EXPECT_EQ(axis.nReserved, 0);
        }
    }
    // The label is the one checked value that differs between the bottom and top records, so it is
    // tested outside the shared loop.
    EXPECT_STREQ(chart->m_aExtraXAxis[4].szLabel, "Extra X Axis");
    EXPECT_STREQ(chart->m_aExtraTopXAxis[0].szLabel, "Extra Top X Axis");
}

TEST(BaseGrphDefaults, DestroyingFreesThePointBufferOnce) {
    // The sanitizer build reports a leak or a double free.
    std::unique_ptr<BaseGrph> chart(new Graph);
    // The chart takes ownership. The buffer comes from array new, so the destructor has to release
    // it with delete[].
    chart->m_pdPointBuffer = new double[16]();
    // Destruction goes through a BaseGrph pointer to a Graph, which relies on a virtual
    // destructor. The test has no expectation of its own.
    chart.reset();
}

TEST(BaseGrphDefaults, InitDefaultsGivesTextsAndEmptiesFormatsAndSteps) {
    std::unique_ptr<BaseGrph> chart(new SGraph);
    // These members are filled first, so that finding them empty afterwards shows that
    // InitDefaults clears them and does not rely on the constructor.
    chart->m_astrYFormat[2] = "|0.0|";
    chart->m_astrExtraTopXFormat[4] = "x";
    chart->m_strTopXFormat = "y";
    chart->m_aXLabelSteps.Add(5);
    ASSERT_TRUE(chart->InitDefaults());
    EXPECT_TRUE(chart->m_astrYFormat[2].IsEmpty());
    EXPECT_TRUE(chart->m_astrExtraTopXFormat[4].IsEmpty());
    EXPECT_TRUE(chart->m_strTopXFormat.IsEmpty());
    EXPECT_EQ(chart->m_aXLabelSteps.GetSize(), 0);
    EXPECT_STREQ(chart->m_strTopXLabel, "Top X Axis");
    // Indexes count from 0 but the captions from 1, so element 5 is axis #6.
    EXPECT_STREQ(chart->m_astrYLabel[5], "Y Axis #6");
    EXPECT_STREQ(chart->m_astrRightYLabel[0], "Right Y Axis #1");
    EXPECT_STREQ(chart->m_strLeftBoundCaption, "Left");
    // Subsets 15 and later have no marker of their own.
    EXPECT_EQ(chart->m_anSubsetPointTypes.GetSize(), 14);
    // Index 13 is the fourteenth entry, for subset 14.
    EXPECT_EQ(chart->m_anSubsetLineTypes.GetAt(13), 6u);
}

// Page-enable ids of the customization sheet.
constexpr int kGeneral = 2930, kSubsets = 2932, kPoints = 2933, kFont = 2934, kStyle = 2936,
              kAxis = 2937;

struct PageCase {
    const char* what;
    std::unique_ptr<BaseGrph> (*make)();
    void (*setUp)(BaseGrph&);
    int page;
    // Counted from 0 among the shown pages. A hidden page and an unknown id also give 0, so 0
    // alone does not tell the first page from an absent one.
    int position;
};

std::unique_ptr<BaseGrph> MakeGraph() { return std::unique_ptr<BaseGrph>(new Graph); }
std::unique_ptr<BaseGrph> MakeScientific() { return std::unique_ptr<BaseGrph>(new SGraph); }
std::unique_ptr<BaseGrph> MakePolar() { return std::unique_ptr<BaseGrph>(new PGraph); }
// For cases that need no change. The test calls setUp unconditionally, so a row cannot leave it
// null.
void AllPages(BaseGrph&) {}

// On a plain Graph the pages before the axis page are general 0, plot 1, subsets 2 and points 3,
// which puts axis at 4. Hiding one of them moves the later pages down: without the plot page
// subsets is 1, and with 65001 points axis is 3.
const PageCase kPages[] = {
    {"general first", MakeGraph, AllPages, kGeneral, 0},
    {"general hidden still 0", MakeGraph, [](BaseGrph& c) { c.m_bPageGeneral = FALSE; }, kGeneral, 0},
    {"axis after points", MakeGraph, AllPages, kAxis, 4},
    {"points counted only below 65001", MakeGraph, [](BaseGrph& c) { c.m_nPoints = 70000; }, kAxis, 3},
    {"65000 points keep the points page", MakeGraph, [](BaseGrph& c) { c.m_nPoints = 65000; }, kAxis, 4},
    {"65001 points lose it", MakeGraph, [](BaseGrph& c) { c.m_nPoints = 65001; }, kAxis, 3},
    {"points not shown", MakeGraph, [](BaseGrph& c) { c.m_nPoints = 70000; }, kPoints, 0},
    {"no points page on SGraph", MakeScientific, AllPages, kAxis, 3},
    {"two axes hide the axis page", MakeGraph,
     [](BaseGrph& c) {
         // Two entries, each with one subset, describe two axes. The axis page then reports 0
         // instead of 4.
         c.m_aSubsetsPerAxis.Add(1);
         c.m_aSubsetsPerAxis.Add(1);
     },
     kAxis, 0},
    {"zoomed hides the axis page", MakeGraph, [](BaseGrph& c) { c.m_bZoomed = TRUE; }, kAxis, 0},
    {"style after font and colour", MakeGraph, AllPages, kStyle, 7},
    {"hidden plot page not counted", MakeGraph, [](BaseGrph& c) { c.m_bPagePlot = FALSE; }, kSubsets, 1},
    {"stacked polar drops the plot page", MakePolar, [](BaseGrph& c) { c.m_nPolarMode = 2; }, kSubsets, 1},
    {"polar plot page otherwise", MakePolar, AllPages, kSubsets, 2},
    {"polar has no axis page", MakePolar, AllPages, kFont, 3},
    {"unknown id", MakeGraph, AllPages, 2999, 0},
};

TEST(BaseGrphCustomizePage, PositionAmongTheShownPages) {
    for (const PageCase& c : kPages) {
        SCOPED_TRACE(c.what);
        // Each row gets its own chart, so flags set by one case cannot shift the positions in the
        // next.
        std::unique_ptr<BaseGrph> chart = c.make();
        c.setUp(*chart);
        EXPECT_EQ(chart->GetCustomizePage(c.page), c.position);
    }
}

TEST(BaseGrphHooks, TheBaseHasNoLogOrDateAxis) {
    // PGraph replaces none of the hooks.
    std::unique_ptr<BaseGrph> chart(new PGraph);
    EXPECT_EQ(chart->MeasureLogXAxis(2, 0, 0, 0, 0), 0);
    EXPECT_EQ(chart->DrawDateXAxis(2, TRUE), 0);
    // The third field is the year counted from 1900, so 105 is 2005, the year the label check at
    // the end looks for.
    VXDATEPARTS date{3, 14, 105, 9, 26, 53, 1, 73};
    const VXDATEPARTS before = date;
    double serial = 38425.5;
    // The hooks return nothing, so doing nothing is proved by their arguments. The amounts passed
    // to AddTimeToDate are nonzero, so adding them would alter the date.
    chart->DrawLogXAxis(1, 1, 0, 0, 0);
    chart->AddTimeToDate(5, 70, 80, &date);
    chart->RoundDateToUnit(VXDU_SECOND, &date);
    chart->StepDateByUnit(VXDU_SECOND, &serial, &date);
    EXPECT_TRUE(SameBytes(date, before));
    // 38425.5 is exact in a double, so plain equality is enough.
    EXPECT_EQ(serial, 38425.5);
    // The label maker is real: a year label reads the year.
    std::string text;
    chart->FormatDateLabel(VXDU_YEAR, text, date, FALSE);
    // Only the four digits of the year are required, wherever they stand in the label.
    EXPECT_NE(text.find("2005"), std::string::npos) << text;
}

}  // namespace
