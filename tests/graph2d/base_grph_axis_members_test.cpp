// The axis and scaling members of the 2D graph object against their
// documented starting values and property ids, written out here rather
// than taken from the member table, so a wrong row in the table shows.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <type_traits>
#include <vector>

#include "api/property_frame.h"
#include "api/property_table.h"
#include "charts/sgraph/sgraph.h"
#include "graph2d/model/base_grph.h"

namespace {

// Every element of a member as doubles: one for a plain value, all of
// them for an array by axis, by shown position or by extra axis.
template <class T>
std::vector<double> Values(const T& member) {
    // The test must be made at compile time: the loop over elements in the other branch would not
    // compile for a plain double or int, and `if constexpr` drops it for those types.
    if constexpr (std::is_arithmetic_v<T>) {
        // The braces make a list of one element, so a member holding 100 gives a vector with the
        // single value 100, not a vector of 100 zeros.
        return {double(member)};
    } else {
        // Reached for array members, whose type must offer begin and end and have elements that
        // convert to double. The elements keep their array order, so a six-axis member gives six
        // values.
        std::vector<double> values;
        for (const auto& element : member) values.push_back(double(element));
        return values;
    }
}

// One row of the defaults table. There is a single expected value for the whole member, so an
// array belongs here only if its elements all start out equal; the drag ranges, which start as a 0
// and 100 pair, are checked separately in the test.
struct DefaultCase {
    const char* member;
    // A plain function pointer, so rows for int, double and array members share one type. The
    // lambda stored here must capture nothing, or it would not convert.
    std::vector<double> (*values)(const BaseGrph&);
    double expected;
};

// The one macro argument gives both the label and the field that is read, so the name in a failure
// message cannot differ from the member tested. A macro is needed because a function could not
// turn the argument into text.
#define VX_DEFAULT(member, expected) {#member, [](const BaseGrph& c) { return Values(c.member); }, expected}

// The non-zero starting values, and the zeros that sit beside a non-zero
// twin (X zoom minimum 0 but top-X zoom minimum 1, raw minimum 0 but data
// minimum 1).
const DefaultCase kDefaults[] = {
    VX_DEFAULT(m_nAxisGapPercent, 100),
    VX_DEFAULT(m_nPlottedSubsetPos, -1),
    VX_DEFAULT(m_dXDataMin, 1.0),
    VX_DEFAULT(m_dTopXDataMin, 1.0),
    VX_DEFAULT(m_adYDataMin, 1.0),
    VX_DEFAULT(m_adRightYDataMin, 1.0),
    VX_DEFAULT(m_dXDataMax, 100.0),
    VX_DEFAULT(m_dTopXDataMax, 100.0),
    VX_DEFAULT(m_adYDataMax, 100.0),
    VX_DEFAULT(m_adRightYDataMax, 100.0),
    VX_DEFAULT(m_dTopXMin, 1.0),
    VX_DEFAULT(m_adYMin, 1.0),
    VX_DEFAULT(m_adRightYMin, 1.0),
    VX_DEFAULT(m_dXMax, 100.0),
    VX_DEFAULT(m_dTopXMax, 100.0),
    VX_DEFAULT(m_adYMax, 100.0),
    VX_DEFAULT(m_adRightYMax, 100.0),
    VX_DEFAULT(m_dXManualMin, 0.0),
    VX_DEFAULT(m_adRightYManualMin, 0.0),
    VX_DEFAULT(m_dXManualMax, 100.0),
    VX_DEFAULT(m_dTopXManualMax, 100.0),
    VX_DEFAULT(m_adYManualMax, 100.0),
    VX_DEFAULT(m_adRightYManualMax, 100.0),
    VX_DEFAULT(m_nXScaleControl, 1),
    VX_DEFAULT(m_nTopXScaleControl, 1),
    VX_DEFAULT(m_anYScaleControl, 1),
    VX_DEFAULT(m_anRightYScaleControl, 1),
    VX_DEFAULT(m_dXSpan, 1.0),
    VX_DEFAULT(m_dTopXSpan, 1.0),
    VX_DEFAULT(m_adYSpan, 1.0),
    VX_DEFAULT(m_adRightYSpan, 1.0),
    VX_DEFAULT(m_dTopXMajorInterval, 1.0),
    VX_DEFAULT(m_adYMajorInterval, 1.0),
    VX_DEFAULT(m_adRightYMajorInterval, 1.0),
    VX_DEFAULT(m_dXMinorInterval, 1.0),
    VX_DEFAULT(m_dTopXMinorInterval, 1.0),
    VX_DEFAULT(m_adYMinorInterval, 1.0),
    VX_DEFAULT(m_adRightYMinorInterval, 1.0),
    VX_DEFAULT(m_dTopXScale, 1.0),
    VX_DEFAULT(m_adYScale, 1.0),
    VX_DEFAULT(m_adRightYScale, 1.0),
    VX_DEFAULT(m_dXManualMinorInterval, 1.0),
    VX_DEFAULT(m_dTopXManualMinorInterval, 1.0),
    VX_DEFAULT(m_adYManualMinorInterval, 1.0),
    VX_DEFAULT(m_adRightYManualMinorInterval, 1.0),
    VX_DEFAULT(m_dXManualMajorInterval, 1.0),
    VX_DEFAULT(m_dTopXManualMajorInterval, 1.0),
    VX_DEFAULT(m_adYManualMajorInterval, 1.0),
    VX_DEFAULT(m_adRightYManualMajorInterval, 1.0),
    VX_DEFAULT(m_dXZoomMin, 0.0),
    VX_DEFAULT(m_dTopXZoomMin, 1.0),
    VX_DEFAULT(m_adYZoomMin, 0.0),
    VX_DEFAULT(m_adRightYZoomMin, 0.0),
    VX_DEFAULT(m_dXZoomMax, 100.0),
    VX_DEFAULT(m_dTopXZoomMax, 100.0),
    VX_DEFAULT(m_adYZoomMax, 100.0),
    VX_DEFAULT(m_adRightYZoomMax, 100.0),
    VX_DEFAULT(m_adExtraXMin, 1.0),
    VX_DEFAULT(m_adExtraTopXMin, 1.0),
    VX_DEFAULT(m_adExtraXMax, 100.0),
    VX_DEFAULT(m_adExtraTopXMax, 100.0),
    VX_DEFAULT(m_adExtraXZoomMin, 1.0),
    VX_DEFAULT(m_adExtraTopXZoomMin, 1.0),
    VX_DEFAULT(m_adExtraXZoomMax, 100.0),
    VX_DEFAULT(m_adExtraTopXZoomMax, 100.0),
    VX_DEFAULT(m_adExtraXMinorInterval, 1.0),
    VX_DEFAULT(m_adExtraTopXMinorInterval, 1.0),
    VX_DEFAULT(m_adExtraXMajorInterval, 1.0),
    VX_DEFAULT(m_adExtraTopXMajorInterval, 1.0),
    VX_DEFAULT(m_adExtraXScale, 1.0),
    VX_DEFAULT(m_adExtraTopXScale, 1.0),
    VX_DEFAULT(m_adExtraXSpan, 1.0),
    VX_DEFAULT(m_adExtraTopXSpan, 1.0),
    VX_DEFAULT(m_nLogMinorLabelDecades, 0),
    VX_DEFAULT(m_dZMinorInterval, 1.0),
    VX_DEFAULT(m_dZMajorInterval, 1.0),
    VX_DEFAULT(m_dZSpan, 1.0),
    VX_DEFAULT(m_dZManualMax, 100.0),
    VX_DEFAULT(m_nRangeMargin, 5),
    VX_DEFAULT(m_bAutoExponent, 1),
    VX_DEFAULT(m_bLogMantissaLabels, 1),
    VX_DEFAULT(m_fXTickOffset, 1.0),
    VX_DEFAULT(m_afYTickOffset, 1.0),
    VX_DEFAULT(m_dStackedDataMin, 1.0),
    VX_DEFAULT(m_dStackedDataMax, 100.0),
    VX_DEFAULT(m_adYRawMin, 0.0),
    VX_DEFAULT(m_adYRawMax, 100.0),
    VX_DEFAULT(m_dGeneratedDayStart, -1.0),
    VX_DEFAULT(m_dCompressedXMin, 0.0),
    VX_DEFAULT(m_dCompressedXMax, 100.0),
    VX_DEFAULT(m_dCompressedXDataMax, 100.0),
};
#undef VX_DEFAULT

// Reads each row's member from a newly built chart, before any property is set or image built, so
// the values seen are those left by construction.
TEST(BaseGrphAxisMembers, StartingValues) {
    // The chart is built as an SGraph but destroyed through a BaseGrph pointer, which relies on
    // BaseGrph having a virtual destructor.
    const std::unique_ptr<BaseGrph> chart(new SGraph);
    for (const DefaultCase& c : kDefaults) {
        // The comparison below shows just two numbers, so the trace is what tells which member a
        // failure belongs to.
        SCOPED_TRACE(c.member);
        // Exact comparison is sound here because the expected values are small whole numbers,
        // which int, float and double hold without rounding. A wrong element does not stop the
        // loop, so the other elements and rows are still checked.
        for (double value : c.values(*chart)) EXPECT_EQ(value, c.expected);
    }
    // Element 0 is the low end and element 1 the high end. The braced list of addresses compiles
    // only while the four members have the same type.
    for (const auto* drag : {&chart->m_adDragX, &chart->m_adDragTopX, &chart->m_adDragY, &chart->m_adDragRightY}) {
        EXPECT_EQ((*drag)[0], 0.0);
        EXPECT_EQ((*drag)[1], 100.0);
    }
}

// Documented id of each settable member; per-axis members are reached at
// the working axis.
struct IdCase {
    // The numeric id is written as a literal, so a change to a named constant cannot alter the
    // expectation along with the code.
    UINT id;
    const char* member;
    // Gives the address of the member, not its value. As an untyped pointer it lets strings,
    // arrays, flags and numbers share one table.
    const void* (*expected)(const BaseGrph&, int axis);
};

// By default a member counts as one field for the whole chart, with the same address whatever the
// working axis is.
template <class T>
struct IsPerAxis : std::false_type {};
// Matches a std::array of any length and nothing else. A member changed to another container type
// would fall back to the default above, and its row would then expect the address of the whole
// container.
template <class T, size_t N>
struct IsPerAxis<std::array<T, N>> : std::true_type {};

// Works out the address a property should reach. At axis 4, m_adYManualMin gives its fifth
// element, while m_dXManualMin gives the same address as at axis 0.
template <class T>
const void* At(const T& member, int axis) {
    // The index is not range checked, so an array member listed in the table needs more elements
    // than the highest axis the test uses, which is 4. The choice is made at compile time because
    // a plain number cannot be indexed.
    if constexpr (IsPerAxis<T>::value) return &member[size_t(axis)];
    else return &member;
}

// Each lambda takes the axis, even for members that ignore it, so that all rows fit the same
// function pointer type.
#define VX_ID(id, member) {id, #member, [](const BaseGrph& c, int axis) { return At(c.member, axis); }}

// Rows are looked up by id one at a time, so their order and grouping carry no meaning.
const IdCase kIds[] = {
    // Multi-axis table and subset lists.
    VX_ID(3149, m_nMultiAxisStyle),
    VX_ID(3153, m_nAxisGapPercent),
    VX_ID(3103, m_aSubsetPlottingMethod),
    VX_ID(3420, m_bNoConstantSubsetTest),
    VX_ID(3059, m_aAxisGroups),
    VX_ID(3661, m_nTopXSubsetCount),
    VX_ID(3006, m_nWorkingAxis),
    VX_ID(3001, m_aSubsetsPerAxis),
    VX_ID(3007, m_aAxisProportions),
    VX_ID(3131, m_aWorkingAxisProportions),
    VX_ID(3225, m_anRightYSubsetCount),
    VX_ID(3130, m_anComparisonSubsetCount),
    VX_ID(3300, m_aStatSubsetCodes),
    VX_ID(3065, m_bNoScrollingSubsets),
    // Ranges, scales, exponents and intervals: X, top X, Y, right Y.
    VX_ID(3615, m_nXRangeMode),
    VX_ID(3664, m_nTopXRangeMode),
    VX_ID(3050, m_anYRangeMode),
    VX_ID(3240, m_anRightYRangeMode),
    VX_ID(3620, m_dXManualMin),
    VX_ID(3665, m_dTopXManualMin),
    VX_ID(3055, m_adYManualMin),
    VX_ID(3245, m_adRightYManualMin),
    VX_ID(3625, m_dXManualMax),
    VX_ID(3666, m_dTopXManualMax),
    VX_ID(3060, m_adYManualMax),
    VX_ID(3250, m_adRightYManualMax),
    VX_ID(3610, m_nXScaleControl),
    VX_ID(3662, m_nTopXScaleControl),
    VX_ID(3045, m_anYScaleControl),
    VX_ID(3230, m_anRightYScaleControl),
    VX_ID(3600, m_nXManualExponent),
    VX_ID(3663, m_nTopXManualExponent),
    VX_ID(3035, m_anYManualExponent),
    VX_ID(3235, m_anRightYManualExponent),
    VX_ID(3605, m_nXExponent),
    VX_ID(3668, m_nTopXExponent),
    VX_ID(3040, m_anYExponent),
    VX_ID(3256, m_anRightYExponent),
    VX_ID(3644, m_bXManualInterval),
    VX_ID(3669, m_bTopXManualInterval),
    VX_ID(3262, m_abYManualInterval),
    VX_ID(3265, m_abRightYManualInterval),
    VX_ID(3645, m_dXManualMinorInterval),
    VX_ID(3670, m_dTopXManualMinorInterval),
    VX_ID(3263, m_adYManualMinorInterval),
    VX_ID(3266, m_adRightYManualMinorInterval),
    VX_ID(3646, m_dXManualMajorInterval),
    VX_ID(3671, m_dTopXManualMajorInterval),
    VX_ID(3264, m_adYManualMajorInterval),
    VX_ID(3267, m_adRightYManualMajorInterval),
    VX_ID(3678, m_strXFormat),
    VX_ID(3679, m_strTopXFormat),
    VX_ID(3071, m_astrYFormat),
    VX_ID(3072, m_astrRightYFormat),
    // Zoom windows, with no drag mode on.
    VX_ID(3248, m_dXZoomMin),
    VX_ID(3697, m_dTopXZoomMin),
    VX_ID(3284, m_adYZoomMin),
    VX_ID(3073, m_adRightYZoomMin),
    VX_ID(3249, m_dXZoomMax),
    VX_ID(3698, m_dTopXZoomMax),
    VX_ID(3285, m_adYZoomMax),
    VX_ID(3074, m_adRightYZoomMax),
    // Further scaling and the contour axis.
    VX_ID(3101, m_nLogMinorLabelDecades),
    VX_ID(3093, m_anYFractionLabels),
    VX_ID(3094, m_anRightYFractionLabels),
    VX_ID(3092, m_bManualContourInterval),
    VX_ID(3682, m_dZManualMin),
    VX_ID(3683, m_dZManualMax),
    VX_ID(3684, m_nZRangeMode),
    VX_ID(3685, m_dZManualInterval),
    VX_ID(3418, m_dStackedAxisMin),
    VX_ID(3063, m_nRangeMargin),
    VX_ID(3057, m_bAutoExponent),
    VX_ID(3009, m_bLogMantissaLabels),
    VX_ID(3655, m_bXLabelZeroPad),
    VX_ID(3406, m_dStackedAxisMax),
    // Dates and times.
    VX_ID(3133, m_nHourLabelContext),
    VX_ID(3134, m_nDateAmPmStyle),
    VX_ID(3135, m_nDateWeekdayStyle),
    VX_ID(3136, m_nDateMonthStyle),
    VX_ID(3137, m_bDateTwoDigitYear),
    VX_ID(3129, m_bDateShowSeconds),
    VX_ID(3127, m_dpDstStart),
    VX_ID(3128, m_dpDstEnd),
    VX_ID(3112, m_bApplyDst),
    VX_ID(3423, m_bSkipWeekends),
    VX_ID(3096, m_nDateStep),
    VX_ID(3097, m_nDateStepsPerDay),
    VX_ID(3098, m_dDateStart),
    VX_ID(3099, m_dDateDayEnd),
    VX_ID(3687, m_bCompressedDateAxis),
    VX_ID(3018, m_nDateMode),
    // Zoom and dragging.
    VX_ID(3154, m_bFilledZoomBox),
    VX_ID(3143, m_anYZoomPercent),
    VX_ID(3144, m_anYZoomOffsetPercent),
    VX_ID(3145, m_anRightYZoomPercent),
    VX_ID(3146, m_anRightYZoomOffsetPercent),
    VX_ID(3247, m_nDragMode),
    VX_ID(3069, m_bZoomScrollY),
    VX_ID(3048, m_nLastZoomAxis),
    VX_ID(3652, m_bZoomScrollX),
    VX_ID(3282, m_nZoomStyle),
    VX_ID(3283, m_bZoomed),
};
#undef VX_ID

// Compares addresses rather than values: many members start out equal, such as the X and top X
// manual maxima at 100, and a mixed-up pair of ids would pass a comparison of values.
TEST(BaseGrphAxisMembers, EachIdReachesItsDocumentedMember) {
    SGraph chart;
    // Axis 0 alone would not expose a property that ignores the working axis, since it would still
    // reach the first element. Axis 4 tells the two apart.
    for (int axis : {0, 4}) {
        // Must come before the lookups: FieldOf is given no axis and has to take it from the
        // chart, while the expected address gets it as an argument.
        chart.m_nWorkingAxis = axis;
        for (const IdCase& c : kIds) {
            SCOPED_TRACE(::testing::Message() << c.id << " " << c.member << " axis " << axis);
            const vx::props::Property* property = vx::props::FindProperty(c.id);
            // Fatal, because the next line dereferences the pointer. An unknown id therefore ends
            // the whole test, and later rows go unchecked until it is resolved.
            ASSERT_NE(property, nullptr);
            EXPECT_EQ(vx::props::FieldOf(chart, *property, c.id), c.expected(chart, axis));
        }
    }
}

// Ids 3693 and 3694 stand for a whole record per extra axis, so the address expected is that of
// the record itself, for the bottom and the top axes in turn.
TEST(BaseGrphAxisMembers, ExtraAxisRecordsFollowTheWorkingAxisUpToTheFifth) {
    SGraph chart;
    for (int axis = 0; axis < 5; ++axis) {
        SCOPED_TRACE(axis);
        chart.m_nWorkingAxis = axis;
        EXPECT_EQ(vx::props::FieldOf(chart, *vx::props::FindProperty(3693), 3693), &chart.m_aExtraXAxis[size_t(axis)]);
        EXPECT_EQ(vx::props::FieldOf(chart, *vx::props::FindProperty(3694), 3694),
                  &chart.m_aExtraTopXAxis[size_t(axis)]);
    }
    // There is no sixth extra axis.
    chart.m_nWorkingAxis = 5;
    // Working axis 5 is a valid index for the six-element per-axis members, so a chart can be in
    // this state. The extra axis records end at index 4, and the lookup has to answer null instead
    // of an address past the last one.
    EXPECT_EQ(vx::props::FieldOf(chart, *vx::props::FindProperty(3693), 3693), nullptr);
}

// The state of one image is kept by shown position, the settings and data
// ranges by axis number; an index of the wrong kind does not compile.
template <class T>
constexpr bool kByShownPosition = false;
// Chosen for the wrapper type with any element type, so numbers, flags and format strings are all
// recognised.
template <class T>
constexpr bool kByShownPosition<vx::ByShownPosition<T>> = true;
template <class T>
constexpr bool kByAxis = false;
// The length is part of the match: a std::array of five elements gives false, as does the
// shown-position wrapper.
template <class T>
constexpr bool kByAxis<std::array<T, 6>> = true;

// Checked while compiling, from the declared type alone, so no chart is created. A failure prints
// the member's name followed by the kind it should have been.
#define VX_SHOWN(member) static_assert(kByShownPosition<decltype(BaseGrph::member)>, #member " is by shown position")
#define VX_AXIS(member) static_assert(kByAxis<decltype(BaseGrph::member)>, #member " is by axis")
VX_SHOWN(m_adYMin);
VX_SHOWN(m_adRightYMax);
// The log flag in use for an image goes by shown position, while m_abYLogComputed, listed further
// down, goes by axis number. The similar names make the two easy to swap.
VX_SHOWN(m_abYLog);
VX_SHOWN(m_abRightYLogExponentShift);
VX_SHOWN(m_adYMajorInterval);
VX_SHOWN(m_adRightYMinorInterval);
VX_SHOWN(m_adYScale);
VX_SHOWN(m_aszRightYLabelFormat);
VX_SHOWN(m_anYDecimals);
// Differs in kind from m_adYZoomMin below: this one is indexed by shown position, the zoom
// window's own limit by axis number.
VX_SHOWN(m_adYZoomDataMin);
VX_SHOWN(m_afYTickOffset);
VX_AXIS(m_adYDataMin);
VX_AXIS(m_adYRawMax);
VX_AXIS(m_abYLogComputed);
VX_AXIS(m_anYExponent);
// The manual interval is a setting and stays with its axis, whereas m_adYMajorInterval above goes
// by shown position.
VX_AXIS(m_adYManualMajorInterval);
VX_AXIS(m_abYThousands);
VX_AXIS(m_anRightYMinDecimals);
VX_AXIS(m_adYZoomMin);
VX_AXIS(m_anYFractionLabels);
#undef VX_SHOWN
#undef VX_AXIS

}  // namespace
