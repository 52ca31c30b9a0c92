// The settings, view, appearance, layout, annotation and plotting members of
// the 2D graph object: the values they start with and the property ids that
// reach them, each checked against the documented value rather than the
// member table the object is built from.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <set>
#include <string>
#include <type_traits>

#include "api/property_frame.h"
#include "api/property_table.h"
#include "charts/graph/graph.h"
#include "charts/pgraph/pgraph.h"
#include "graph2d/model/base_grph.h"

namespace {

// Only these exact types are tested by element count. A collection type not named here falls
// through to a later branch of IsBlank, so a member of a new collection type needs its type added
// to this list.
template <class T>
constexpr bool IsCollection() {
    return std::is_same_v<T, NCUIntArray> || std::is_same_v<T, NCFloatArray> || std::is_same_v<T, NCDoubleArray> ||
           std::is_same_v<T, NCDWordArray> || std::is_same_v<T, NCLabelArray>;
}

// Zero, null, empty: what a member without a documented default holds.
template <class T>
bool IsBlank(const T& value) {
    // The branches go from the most particular to the most general. A std::array of numbers is
    // trivially copyable and is compared in one piece, while a std::array of NCString reaches the
    // last branch, which calls IsBlank again for each element.
    if constexpr (IsCollection<T>()) {
        // Only the element count matters here: a collection holding a single zero is not blank.
        return value.GetSize() == 0;
    } else if constexpr (std::is_same_v<T, NCString>) {
        return value.IsEmpty();
    } else if constexpr (std::is_trivially_copyable_v<T>) {
        // The comparison is of bytes, so it needs no operator== from the type. It is also stricter
        // than ==, since a floating-point -0.0 equals zero but has its sign bit set and counts as
        // not blank.
        const T zero{};
        return std::memcmp(&value, &zero, sizeof(T)) == 0;
    } else {
        // Blank means that every element is blank, so one non-empty string in an array of strings
        // puts the whole member on the list. A range without elements is blank.
        return std::all_of(value.begin(), value.end(), [](const auto& element) { return IsBlank(element); });
    }
}

// Names of the members of the two tables under audit that do not start blank.
std::set<std::string> MembersNotBlank(const BaseGrph& chart) {
    // The two member headers are included inside this function body, so each of their rows expands
    // to one test statement. The macros must therefore be defined before the includes, and
    // undefining them afterwards leaves the names free for another expansion of the tables.
    std::set<std::string> names;
// The type, value and property arguments are dropped on purpose. The test looks at what the built
// object holds, so a wrong value in a table row cannot vouch for itself. The stringized name is
// what gets compared with the rows of kNotBlank.
#define VX_FIELD(type, name, value, property) \
    if (!IsBlank(chart.name)) names.insert(#name);
// Arrays and lists are tested as one member and give one name, whichever of their elements is not
// blank. VX_OBJECT rows have no value argument, so the 0 passed for them is a mere filler that
// VX_FIELD ignores.
#define VX_ARRAY(type, count, name, fill, property) VX_FIELD(type, name, fill, property)
#define VX_LIST(type, count, name, values, property) VX_FIELD(type, name, values, property)
#define VX_OBJECT(type, name, property) VX_FIELD(type, name, 0, property)
#include "graph2d/model/base_grph_view_members.h"
#include "graph2d/model/base_grph_layout_members.h"
#undef VX_FIELD
#undef VX_ARRAY
#undef VX_LIST
#undef VX_OBJECT
    return names;
}

// True for an empty array as well, because there is no element to differ.
// StartBlankButForTheDocumentedValues still notices an empty collection, since IsBlank then keeps
// its name out of the set of members that are not blank.
template <class Array, class T>
bool AllAre(const Array& array, T value) {
    return std::all_of(array.begin(), array.end(), [value](const auto& element) { return element == value; });
}

// One documented start value. The name serves both the failure trace and the comparison with
// MembersNotBlank, so it has to be spelled as in the member tables, which the macros below ensure
// by stringizing the member itself.
struct StartCase {
    const char* member;
    bool (*holds)(const BaseGrph&);
};

// The outer lambda captures nothing and so converts to the plain function pointer in StartCase.
// The inner test is a lambda too, called at once with the chart's member. A value containing
// commas must stand in parentheses, as the one for m_afPixelClamp does, because braces do not
// protect commas from the preprocessor.
#define STARTS(member, test) {#member, [](const BaseGrph& g) { return test(g.member); }}
// Equality is exact, with no tolerance. That is why some values are written as double(0.05f): the
// nearest float widens to about 0.0500000007, which is not equal to the double 0.05.
#define STARTS_AT(member, value) STARTS(member, [](const auto& m) { return m == (value); })
// For members with one element per axis, where each element must hold the same value.
#define STARTS_EACH(member, value) STARTS(member, [](const auto& m) { return AllAre(m, (value)); })

// Every member that does not start blank, with its documented value.
const StartCase kNotBlank[] = {
    // View state
    STARTS_AT(m_nPointsPerScrollStep, 1),
    STARTS_AT(m_bHasBottomX, 1),
    STARTS_AT(m_nFirstPointInView, 1),
    STARTS_AT(m_bXByPointNumber, 1),
    // Axis appearance, titles and labels
    STARTS_AT(m_dYLabelWidthFactor, 0.75),
    STARTS_AT(m_dYLabelHeightFactor, 0.25),
    STARTS_AT(m_dXLabelHeightFactor, double(0.05f)),
    STARTS_AT(m_crOutline, COLORREF(0xFFFFFFFF)),
    STARTS_EACH(m_acrYLabel, COLORREF(1)),
    STARTS_EACH(m_acrRightYLabel, COLORREF(1)),
    STARTS_AT(m_crXLabel, COLORREF(1)),
    STARTS_AT(m_crTopXLabel, COLORREF(1)),
    STARTS_AT(m_nTargetPointLabels, 10),
    STARTS_AT(m_nLabelAllPointsBelow, 25),
    // Layout results
    STARTS_AT(m_dLayoutLabelSpacing1, 0.75),
    STARTS_AT(m_dLayoutLabelSpacing2, 0.75),
    STARTS_AT(m_afPixelClamp, (std::array<float, 4>{-10000.0f, 15000.0f, -10000.0f, 15000.0f})),
    STARTS_AT(m_nXAxisLength, 100),
    STARTS_EACH(m_anYAxisLength, 100),
    // Annotations
    STARTS_AT(m_nAxisAnnotationTextSize, 75),
    STARTS_AT(m_nLineAnnotationTextSize, 75),
    // Data, plotting and the methods offered
    STARTS_AT(m_fLineXMargin, 0.5f),
    STARTS_AT(m_fBarXMargin, 0.5f),
    STARTS_AT(m_nPlotTolerance, 3),
    STARTS_AT(m_nWaitCursorThreshold, 10000),
    STARTS_AT(m_dMaxXGap, double(1e37f)),
    STARTS_AT(m_bNoStacking, 1),
    STARTS_AT(m_bAllowMethodMenu, 1),
    STARTS_EACH(m_abBarsFromZero, 1),
    STARTS_AT(m_nDataLabelSource, 1),
    STARTS_AT(m_nLineWidthClass, 1),
    STARTS_AT(m_bAllowBestFitCurve, 1),
    STARTS_AT(m_bAllowSpline, 1),
    STARTS_AT(m_nCurveDetail, 2),
    STARTS_AT(m_bAllowLine, 1),
    STARTS_AT(m_bAllowBar, 1),
    STARTS_AT(m_bAllowPoints, 1),
    STARTS_AT(m_bAllowBestFitLine, 1),
    STARTS_AT(m_bAllowArea, 1),
    STARTS_AT(m_bAllowStick, 1),
    STARTS_AT(m_bAppendAtEnd, 1),
    STARTS_AT(m_nShadowDepth, 8),
    STARTS_AT(m_bAllowBestFitLine2, 1),
    STARTS_AT(m_bAllowBestFitCurve2, 1),
    STARTS_AT(m_bAllowPointsSpline, 1),
    STARTS_AT(m_bAllowPointsLine, 1),
    STARTS_AT(m_nHotSpotPointLimit, 32000),
    // Settings whose meaning belongs to their readers, and the saved state
    STARTS_AT(m_fAuxScale, 1.0f),
    STARTS_AT(m_nBarPlotSetting, 16),
    STARTS_AT(m_nStoredLimit, 10000),
    STARTS_AT(m_nPointPlotScale, 1),
    STARTS_AT(m_nStoredThousand, 1000),
    STARTS_AT(m_nStoredOne, 1),
    STARTS_AT(m_fStoredOne, 1.0f),
};

// The names of `a` missing from `b`, comma-separated.
std::string Missing(const std::set<std::string>& a, const std::set<std::string>& b) {
    // An empty result means that b contains all of a. With a = {x, y, z} and b = {y} the result is
    // "x, z"; the set keeps the names sorted, so the text is the same on each run.
    std::string names;
    for (const std::string& name : a)
        if (!b.count(name)) names += (names.empty() ? "" : ", ") + name;
    return names;
}

// The rows are checked by value first, then the set of their names is compared with the members
// found not blank, in both directions. Adding a member with a non-zero start value therefore also
// requires a row in kNotBlank, and changing a start value to zero requires removing its row.
TEST(BaseGrphViewMembers, StartBlankButForTheDocumentedValues) {
    const std::unique_ptr<BaseGrph> chart(new Graph);
    std::set<std::string> documented;
    for (const StartCase& c : kNotBlank) {
        SCOPED_TRACE(c.member);
        documented.insert(c.member);
        // An expectation rather than an assertion, so one wrong value does not hide the others.
        EXPECT_TRUE(c.holds(*chart));
    }
    const std::set<std::string> notBlank = MembersNotBlank(*chart);
    // Comparing with an empty string makes a failure print the offending names. This direction
    // catches members that start with a value but have no row.
    EXPECT_EQ(Missing(notBlank, documented), "") << "start with a value of their own";
    // This direction catches rows whose member starts blank. A row for a member that belongs to
    // neither of the two tables is listed here as well, whatever value it holds.
    EXPECT_EQ(Missing(documented, notBlank), "") << "start blank";
}

// Not zero on purpose: the first element of a std::array has the address of the array itself, so
// at axis 0 a lookup that ignored the working axis would still match.
constexpr int kAxis = 2;

// The member an id must reach, at the working axis when it is per axis.
template <class F>
const void* At(const F& field) {
    // Taken for anything but a std::array, including the NC collections, for which the address is
    // that of the collection object and not of an element. Returning const void* lets fields of
    // different types share one table.
    return &field;
}
// For a std::array both overloads fit and this one wins as the more specialized, so the rows of
// kIds need not say which members are per axis.
template <class T, size_t N>
const void* At(const std::array<T, N>& field) {
    return &field[kAxis];
}

// The field is found through a function and not stored as an address, because the table exists
// before the chart whose members it points into.
struct IdCase {
    UINT id;
    const char* member;
    const void* (*field)(const BaseGrph&);
};

// The member is named once and used twice, as text for the trace and as the field to locate, so
// the two cannot drift apart.
#define REACHES(id, member) {id, #member, [](const BaseGrph& g) { return At(g.member); }}

// Rows follow the groups of members and not the order of the ids. A member may have several rows
// when several ids reach it: 3345 and 3654 must both give the address of m_nPointLabelOrientation.
const IdCase kIds[] = {
    // Settings triples: the host's id, then the user's; the value in use has none
    REACHES(3011, m_anComparisonMethod),
    REACHES(3012, m_anCustomComparisonMethod),
    REACHES(3080, m_aSubsetSelection),
    REACHES(3085, m_aCustomSubsetSelection),
    REACHES(3315, m_bPointSelection),
    REACHES(3320, m_bCustomPointSelection),
    REACHES(3325, m_nPointsPerPage),
    REACHES(3330, m_nCustomPointsPerPage),
    REACHES(3335, m_aPointSelection),
    REACHES(3340, m_aCustomPointSelection),
    REACHES(3345, m_nPointLabelOrientation),
    REACHES(3654, m_nPointLabelOrientation),
    REACHES(3350, m_nCustomPointLabelOrientation),
    REACHES(3090, m_anPlottingMethod),
    REACHES(3095, m_anCustomPlottingMethod),
    REACHES(3630, m_bShowDataLabels),
    REACHES(3635, m_bCustomShowDataLabels),
    REACHES(3120, m_bComparisonAsNormal),
    REACHES(3125, m_bCustomComparisonAsNormal),
    REACHES(3365, m_nTableSubsets),
    REACHES(3370, m_nCustomTableSubsets),
    REACHES(3355, m_nGraphTableMode),
    REACHES(3360, m_nCustomGraphTableMode),
    REACHES(3100, m_nGridLines),
    REACHES(3105, m_nCustomGridLines),
    REACHES(3110, m_bGridInFront),
    REACHES(3115, m_bCustomGridInFront),
    // View state
    REACHES(3175, m_bScaleToPointsInView),
    REACHES(3331, m_bPartialHScroll),
    REACHES(3426, m_nPointsPerScrollStep),
    REACHES(3425, m_nScrollSteps),
    REACHES(3672, m_bShowTopXAxis),
    REACHES(3310, m_bScrollBarAtEnd),
    REACHES(3253, m_nFirstPointInView),
    // Axis appearance: left and right Y, bottom and top X
    REACHES(3160, m_abCustomYGridNumbers),
    REACHES(3161, m_abCustomRightYGridNumbers),
    REACHES(3163, m_bCustomXGridNumbers),
    REACHES(3695, m_bCustomTopXGridNumbers),
    REACHES(3121, m_bYLabelsBelowTitle),
    REACHES(3122, m_bYGridNumberHotSpots),
    REACHES(3692, m_bXGridNumberHotSpots),
    REACHES(3119, m_dYLabelWidthFactor),
    REACHES(3171, m_dYLabelHeightFactor),
    REACHES(3172, m_dXLabelWidthFactor),
    REACHES(3173, m_dXLabelHeightFactor),
    REACHES(3804, m_dPolarLabelSpacing1),
    REACHES(3805, m_dPolarLabelSpacing2),
    REACHES(3806, m_dPolarLabelSpacing3),
    REACHES(3116, m_crOutline),
    REACHES(3113, m_bVerticalYLabels),
    REACHES(3108, m_nXTickMarks),
    REACHES(3689, m_nTopXTickMarks),
    REACHES(3106, m_anYTickMarks),
    REACHES(3107, m_anRightYTickMarks),
    REACHES(3083, m_bAxisTitleHotSpots),
    REACHES(3084, m_bAxisHotSpots),
    REACHES(3052, m_strLeftMarginText),
    REACHES(3053, m_strTopMarginText),
    REACHES(3054, m_strRightMarginText),
    REACHES(3056, m_strBottomMarginText),
    REACHES(3257, m_bTurnedXLabelsUpward),
    REACHES(3043, m_abExtendYTicks),
    REACHES(3044, m_abExtendRightYTicks),
    REACHES(3078, m_bExtendXTicks),
    REACHES(3079, m_bExtendTopXTicks),
    REACHES(3046, m_nAxisSeparatorStyle),
    REACHES(3803, m_nAxisSeparatorStyle),
    REACHES(3027, m_anYAxisStyle),
    REACHES(3028, m_anRightYAxisStyle),
    REACHES(3029, m_nXAxisStyle),
    REACHES(3676, m_nTopXAxisStyle),
    REACHES(3032, m_nGridLineStyle),
    REACHES(3033, m_abInvertY),
    REACHES(3034, m_abInvertRightY),
    REACHES(3036, m_acrYLabel),
    REACHES(3037, m_acrRightYLabel),
    REACHES(3038, m_crXLabel),
    REACHES(3677, m_crTopXLabel),
    REACHES(3674, m_bInvertX),
    REACHES(3675, m_bInvertTopX),
    REACHES(3417, m_nPointLabelOffset),
    REACHES(3667, m_strTopXLabel),
    REACHES(3673, m_bXAxisOnTop),
    REACHES(3026, m_bYAxisOnRight),
    REACHES(3000, m_strXLabel),
    REACHES(3005, m_astrYLabel),
    REACHES(3255, m_astrRightYLabel),
    REACHES(3403, m_aXLabelSteps),
    REACHES(3404, m_nTargetPointLabels),
    REACHES(3405, m_nLabelAllPointsBelow),
    // Layout
    REACHES(3124, m_fAspectRatio),
    REACHES(3117, m_dLayoutLabelSpacing1),
    REACHES(3118, m_dLayoutLabelSpacing2),
    // Annotations and bound zones
    REACHES(3224, m_bShowXAxisAnnotations),
    REACHES(3226, m_bShowYAxisAnnotations),
    REACHES(3227, m_bShowHorzLineAnnotations),
    REACHES(3228, m_bShowVertLineAnnotations),
    REACHES(3231, m_nXAxisAnnotationHeight),
    REACHES(3232, m_nYAxisAnnotationHeight),
    REACHES(3233, m_bHorzLineAnnotHotSpots),
    REACHES(3234, m_bVertLineAnnotHotSpots),
    REACHES(3237, m_aXAxisAnnotationColor),
    REACHES(3238, m_aYAxisAnnotationColor),
    REACHES(3217, m_aHorzLineAnnotationColor),
    REACHES(3222, m_aVertLineAnnotationColor),
    REACHES(3243, m_nAxisAnnotationTextSize),
    REACHES(3244, m_nLineAnnotationTextSize),
    REACHES(3002, m_aGraphAnnotationAxis),
    REACHES(3003, m_aHorzLineAnnotationAxis),
    REACHES(3008, m_aLegendItemAxis),
    REACHES(3010, m_nBoundZoneMode),
    REACHES(3015, m_dUpperBound),
    REACHES(3020, m_dLowerBound),
    REACHES(3025, m_strUpperBoundCaption),
    REACHES(3030, m_strLowerBoundCaption),
    REACHES(3298, m_aXAxisAnnotationText),
    REACHES(3201, m_aYAxisAnnotationText),
    REACHES(3214, m_aHorzLineAnnotationText),
    REACHES(3219, m_aVertLineAnnotationText),
    REACHES(3216, m_aHorzLineAnnotationType),
    REACHES(3221, m_aVertLineAnnotationType),
    REACHES(3297, m_adXAxisAnnotationValue),
    REACHES(3299, m_adYAxisAnnotationValue),
    REACHES(3213, m_adHorzLineAnnotationValue),
    REACHES(3218, m_adVertLineAnnotationValue),
    // Data, plotting and the methods offered
    REACHES(3151, m_bFloatingBars),
    REACHES(3427, m_fLineXMargin),
    REACHES(3428, m_fAreaXMargin),
    REACHES(3429, m_fBarXMargin),
    REACHES(3152, m_bPromptTopRight),
    REACHES(3104, m_nPlotTolerance),
    REACHES(3424, m_bNoStackedArea),
    REACHES(3686, m_nContourLabelDensity),
    REACHES(3680, m_bAllowContourLines),
    REACHES(3681, m_bAllowContourColors),
    REACHES(3091, m_bAllowRibbon),
    REACHES(3421, m_bTableAxisFormats),
    REACHES(3086, m_bNoAppendRedraw),
    REACHES(3081, m_nPointSize),
    REACHES(3076, m_nMax3DBarPoints),
    REACHES(3067, m_bAllowStep),
    REACHES(3800, m_nPolarMode),
    REACHES(3801, m_bSmithReducedCircles),
    REACHES(3802, m_nSmithDiameters),
    REACHES(3252, m_nWaitCursorThreshold),
    REACHES(3416, m_bAllowHorizontalBar),
    REACHES(3419, m_bAllowHorzBarStacked),
    REACHES(3019, m_dBarWidth),
    REACHES(3016, m_bXDouble),
    REACHES(3017, m_bYDouble),
    REACHES(3013, m_adXData),
    REACHES(3014, m_adYData),
    REACHES(3212, m_dMaxXGap),
    REACHES(3656, m_dNullXValue),
    REACHES(3305, m_bNoStacking),
    REACHES(3260, m_bAllowMethodMenu),
    REACHES(3401, m_bAllowHistogram),
    REACHES(3021, m_anHighLowStyle),
    REACHES(3640, m_bAllowBubble),
    REACHES(3261, m_abBarsFromZero),
    REACHES(3642, m_nDataLabelSource),
    REACHES(3643, m_aDataLabels),
    REACHES(3268, m_dNullValue),
    REACHES(3269, m_nLineWidthClass),
    REACHES(3272, m_bAllowBestFitCurve),
    REACHES(3273, m_nCurveFitDegree),
    REACHES(3274, m_bAllowSpline),
    REACHES(3275, m_nCurveDetail),
    REACHES(3279, m_bAllowLine),
    REACHES(3022, m_bAllowBar),
    REACHES(3280, m_bAllowPoints),
    REACHES(3281, m_bAllowBestFitLine),
    REACHES(3254, m_bAllowArea),
    REACHES(3648, m_bAllowStick),
    REACHES(3286, m_abRightYMirrorsLeft),
    REACHES(3415, m_bAppendAtEnd),
    REACHES(3289, m_nShadowDepth),
    REACHES(3413, m_bAllowBestFitLine2),
    REACHES(3414, m_bAllowBestFitCurve2),
    REACHES(3288, m_bAllowPointsSpline),
    REACHES(3287, m_bAllowPointsLine),
    REACHES(3251, m_nHotSpotPointLimit),
};

TEST(BaseGrphViewMembers, EachDocumentedIdReachesItsMember) {
    // The Polar Graph keeps every one of these members, its own label
    // spacings and modes among them.
    const std::unique_ptr<BaseGrph> chart(new PGraph);
    // Set before the loop, because both sides of the comparison depend on it: FieldOf takes the
    // axis from the chart, while At uses the constant.
    chart->m_nWorkingAxis = kAxis;
    for (const IdCase& c : kIds) {
        SCOPED_TRACE(::testing::Message() << c.id << " " << c.member);
        const vx::props::Property* property = vx::props::FindProperty(c.id);
        // An assertion, since the next line dereferences the pointer. An unknown id therefore ends
        // the test at its row, whereas a wrong field only fails that row and the loop goes on.
        ASSERT_NE(property, nullptr);
        // Addresses are compared, not values. Many of these members start at zero, so comparing
        // values would let an id that reaches a neighbouring member pass unnoticed.
        EXPECT_EQ(vx::props::FieldOf(*chart, *property, c.id), c.field(*chart));
    }
}

}  // namespace
