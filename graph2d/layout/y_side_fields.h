// Where a Y axis side keeps its state: the left and the right side of a
// shown axis read the same items from twin members, so the side code
// reads them through this table instead of branching on the side.
#pragma once

#include <array>

#include "graph2d/model/base_grph.h"

namespace vx {

struct YSideFields {
    // By shown position.
    ByShownPosition<BOOL> BaseGrph::*shown;
    ByShownPosition<double> BaseGrph::*min;
    ByShownPosition<double> BaseGrph::*max;
    ByShownPosition<double> BaseGrph::*major;
    ByShownPosition<double> BaseGrph::*minor;
    ByShownPosition<double> BaseGrph::*scale;
    ByShownPosition<double> BaseGrph::*zoomMin;
    ByShownPosition<double> BaseGrph::*zoomMax;
    ByShownPosition<BOOL> BaseGrph::*logShift;
    ShownLabelFormats BaseGrph::*tickFormat;
    // By axis number.
    std::array<int, kAxisAreaCount> BaseGrph::*exponent;
    std::array<int, kAxisAreaCount> BaseGrph::*style;
    std::array<BOOL, kAxisAreaCount> BaseGrph::*inverted;
    std::array<int, kAxisAreaCount> BaseGrph::*fractions;
    AreaStrings BaseGrph::*pattern;
    std::array<int, kAxisAreaCount> BaseGrph::*prefixLength;
    std::array<int, kAxisAreaCount> BaseGrph::*suffixLength;
    std::array<BOOL, kAxisAreaCount> BaseGrph::*thousands;
    std::array<BOOL, kAxisAreaCount> BaseGrph::*customLabels;
    // Of the drawing: by shown position the label room, by axis number
    // the rest.
    ByShownPosition<int> BaseGrph::*labelWidth;
    std::array<int, kAxisAreaCount> BaseGrph::*tickMarks;
    std::array<BOOL, kAxisAreaCount> BaseGrph::*extendTicks;
    std::array<COLORREF, kAxisAreaCount> BaseGrph::*labelColor;
    AreaStrings BaseGrph::*title;
};

inline const YSideFields& FieldsOfYSide(int side) {
    static constexpr YSideFields kLeft = {
        &BaseGrph::m_abHasLeftY,        &BaseGrph::m_adYMin,          &BaseGrph::m_adYMax,
        &BaseGrph::m_adYMajorInterval,  &BaseGrph::m_adYMinorInterval, &BaseGrph::m_adYScale,
        &BaseGrph::m_adYZoomDataMin,    &BaseGrph::m_adYZoomDataMax,  &BaseGrph::m_abYLogExponentShift,
        &BaseGrph::m_aszYLabelFormat,   &BaseGrph::m_anYExponent,     &BaseGrph::m_anYAxisStyle,
        &BaseGrph::m_abInvertY,         &BaseGrph::m_anYFractionLabels, &BaseGrph::m_astrYFormat,
        &BaseGrph::m_anYPrefixLength,   &BaseGrph::m_anYSuffixLength, &BaseGrph::m_abYThousands,
        &BaseGrph::m_abCustomYGridNumbers, &BaseGrph::m_anYLabelWidth,  &BaseGrph::m_anYTickMarks,
        &BaseGrph::m_abExtendYTicks,      &BaseGrph::m_acrYLabel,      &BaseGrph::m_astrYLabel};
    static constexpr YSideFields kRight = {
        &BaseGrph::m_abHasRightY,           &BaseGrph::m_adRightYMin,          &BaseGrph::m_adRightYMax,
        &BaseGrph::m_adRightYMajorInterval, &BaseGrph::m_adRightYMinorInterval, &BaseGrph::m_adRightYScale,
        &BaseGrph::m_adRightYZoomDataMin,   &BaseGrph::m_adRightYZoomDataMax,  &BaseGrph::m_abRightYLogExponentShift,
        &BaseGrph::m_aszRightYLabelFormat,  &BaseGrph::m_anRightYExponent,     &BaseGrph::m_anRightYAxisStyle,
        &BaseGrph::m_abInvertRightY,        &BaseGrph::m_anRightYFractionLabels, &BaseGrph::m_astrRightYFormat,
        &BaseGrph::m_anRightYPrefixLength,  &BaseGrph::m_anRightYSuffixLength, &BaseGrph::m_abRightYThousands,
        &BaseGrph::m_abCustomRightYGridNumbers, &BaseGrph::m_anRightYLabelWidth, &BaseGrph::m_anRightYTickMarks,
        &BaseGrph::m_abExtendRightYTicks,      &BaseGrph::m_acrRightYLabel,     &BaseGrph::m_astrRightYLabel};
    return side == 1 ? kRight : kLeft;
}

// The axis number at a shown position, or -1 when the position is not
// among those that name an axis.
inline int AxisAtPosition(const BaseGrph& chart, ShownPos pos) {
    const int index = int(pos);
    return index >= 0 && index < chart.ShownAxisCount() ? int(chart.m_aShownAxes.GetAt(index)) : -1;
}

// The axis number of a Y side the image shows at pos, else -1.
inline int ShownYSideAxis(const BaseGrph& chart, ShownPos pos, int side) {
    const int axis = AxisAtPosition(chart, pos);
    return axis >= 0 && (chart.*FieldsOfYSide(side).shown)[pos] ? axis : -1;
}

}  // namespace vx
