/*
 * Holds the rules that hang on an annotation's type number: its pen, its sizes, the area it
 * reserves and the symbol it draws. A stored number has to go through DecodeAnnotationType first,
 * because the other functions compare against plain types without the axis or hidden offset. Sizes
 * are worked out as one number from the logical width and then split into a horizontal and a
 * vertical half size by the chart's aspect. Nothing here draws or keeps state.
 */
#include "graph2d/annot/annotation_types.h"

#include <algorithm>
#include <array>

#include "frame/rbase_ent_fields.h"
#include "graph2d/plot/aspect_extents.h"
#include "render/point_symbols.h"

namespace vx {

namespace {

constexpr int kHiddenFrom = 30000;
constexpr int kRightAxisOffset = 1000;
constexpr int kSymbolsPerSize = 12;
// Types 1 to 36 are twelve symbols in three sizes, which BaseFraction and TipAlignedPoint both
// rely on.
constexpr int kLastSymbolType = 36;
// 100, the up-left arrow once more, is the last type with a shape.
constexpr int kLastShapeType = 100;

constexpr AnnotationPen kSolidFilled{true, PS_SOLID, 1, true};

AnnotationPen Hollow(int style, int width) { return {true, style, width, false}; }
// Truncates: 1.85 times a thick width of 3 gives 5.
int Times(double factor, int width) { return int(factor * double(width)); }

// The seven pens of the line starts, in their order; the rectangles,
// rounded rectangles and ellipses count from their first type the same way.
AnnotationPen LinePen(int k, int thick) {
    switch (k) {
    case 1: return Hollow(PS_DASH, 1);
    case 2: return Hollow(PS_DOT, 1);
    case 3: return Hollow(PS_DASHDOT, 1);
    case 4: return Hollow(PS_DASHDOTDOT, 1);
    case 5: return Hollow(PS_SOLID, thick);
    case 6: return Hollow(PS_SOLID, Times(1.85, thick));
    default: return Hollow(PS_SOLID, 1);
    }
}

// The polylines put the two thick pens before the broken ones.
AnnotationPen PolylinePen(int k, int thick) {
    // Type offset 1 takes line pen 5, the thick solid one, and offset 3 takes line pen 1, the
    // dashed one. The table has seven entries, so k must stay within 0 to 6.
    constexpr std::array<int, 7> kLineOrder = {0, 5, 6, 1, 2, 3, 4};
    return LinePen(kLineOrder[size_t(k)], thick);
}

// A shape family of eight: seven hollow pens, then a filled one.
AnnotationPen ShapePen(int k, int thick) { return k == 7 ? kSolidFilled : LinePen(k, thick); }

// AnnotationPenOf asks this first; otherwise these types would reach its filled default and
// replace the selected pen and brush.
bool KeepsPen(int type) {
    switch (type) {
    case kAnnotNone: case kAnnotLineTo: case kAnnotTopLeft: case kAnnotBottomRight: case kAnnotPolyStart:
    case kAnnotPolyPoint: case kAnnotTextBlockSet: case kAnnotTextBlockAdd: case kAnnotTextBlock:
    case kAnnotHiddenPoint:
        return true;
    default:
        return type < 0;
    }
}

// The base size of a type up to the pointer, before the size factor.
double BaseFraction(int type) {
    if (type == kAnnotNone || type == kAnnotHiddenPoint) return 0.0001;
    if (type >= 13 && type <= 24) return 0.005;
    if (type >= 25 && type <= kLastSymbolType) return 0.015;
    return 0.01;
}

// The pointer follows the annotation text size as well as the chart width: size 100 at a logical
// width of 10000 gives about 175.
double PointerBase(const RBaseEntFields& chart) {
    return double(chart.m_nGraphAnnotTextSize) / 100.0 * double(chart.m_nLogicalWidth) * 0.0175;
}

std::pair<int, int> Split(int s, const RBaseEntFields& chart) { return AspectExtents(s, chart.m_fAspect); }

}  // namespace

AnnotationType DecodeAnnotationType(int nStored) {
    // The hidden limit must be tested first, since such numbers also exceed the right-axis offset.
    // 1049 decodes to type 49 on the right axis, while a hidden type keeps its stored number.
    if (nStored >= kHiddenFrom) return {nStored, false, true};
    if (nStored >= kRightAxisOffset) return {nStored - kRightAxisOffset, true, false};
    return {nStored, false, false};
}

bool StartsAnnotationLine(int nType) {
    return (nType >= kAnnotLineStart && nType < kAnnotLineTo) ||
           (nType >= kAnnotWideLineStart && nType <= kAnnotLastLineStart);
}

bool IsAnnotationStateType(int nType) {
    return (nType >= kAnnotLineStart && nType <= kAnnotBottomRight) || nType == kAnnotPolyStart ||
           nType == kAnnotPolyPoint || nType == kAnnotTextBlockSet || nType == kAnnotTextBlockAdd ||
           (nType >= kAnnotWideLineStart && nType <= kAnnotLastLineStart);
}

// Each range test subtracts the family's first type, so the pen helpers see an offset from 0.
// Types outside every family and without a case of their own, such as the symbols, get the filled
// pen.
AnnotationPen AnnotationPenOf(int nType, int nThickLineWidth) {
    const int thick = nThickLineWidth;
    if (KeepsPen(nType)) return {};
    if (nType >= kAnnotLineStart && nType < kAnnotLineTo) return LinePen(nType - kAnnotLineStart, thick);
    if (nType >= kAnnotRectangle && nType < kAnnotRoundRect) return ShapePen(nType - kAnnotRectangle, thick);
    if (nType >= kAnnotRoundRect && nType < kAnnotEllipse) return ShapePen(nType - kAnnotRoundRect, thick);
    if (nType >= kAnnotEllipse && nType <= kAnnotLastEllipse) return ShapePen(nType - kAnnotEllipse, thick);
    if (nType >= kAnnotPolyline && nType <= kAnnotLastPolyline) return PolylinePen(nType - kAnnotPolyline, thick);
    switch (nType) {
    // A thick width of 1 gives 0 here, which SelectAnnotationPen raises to 1.
    case 87: return Hollow(PS_SOLID, Times(0.6, thick));
    case 88: return Hollow(PS_SOLID, Times(1.2, thick));
    case 89: return Hollow(PS_SOLID, Times(3.0, thick));
    default: return kSolidFilled;
    }
}

std::pair<int, int> AnnotationHalfSizes(const RBaseEntFields& chart, int nType, std::pair<int, int> marker) {
    // Types above the pointer take the caller's marker size unchanged, without the size factor.
    if (nType > kAnnotPointer) return marker;
    const double f = chart.m_dGraphAnnotSize;
    // The floor of 1 keeps a small size factor from reducing the pointer to nothing before the
    // split.
    if (nType == kAnnotPointer) return Split(std::max(int(PointerBase(chart) * f), 1), chart);
    int s = int(double(chart.m_nLogicalWidth) * BaseFraction(nType) * f);
    if ((nType == kAnnotNone || nType == kAnnotHiddenPoint) && s < 0) s = 1;
    return Split(s, chart);
}

std::pair<int, int> PointerDotHalfSizes(const RBaseEntFields& chart) {
    // Starts from the same size as the pointer's own half sizes, so both grow together; 175 gives
    // a dot of 29 before the split.
    const int s = std::max(int(PointerBase(chart) * chart.m_dGraphAnnotSize), 1);
    return Split(s / 6, chart);
}

// Unlike the drawn sizes, these leave out m_dGraphAnnotSize, so the reserved area does not grow
// with the size factor.
std::pair<int, int> ReservedHalfSizes(const RBaseEntFields& chart, int nType) {
    const double logW = double(chart.m_nLogicalWidth);
    if (nType == kAnnotPointer) return Split(int(PointerBase(chart) / 6.0), chart);
    if (nType > kAnnotPointer) return Split(int(logW * 0.005), chart);
    return Split(int(logW * BaseFraction(nType)), chart);
}

std::optional<RECT> ReservedAnnotationRect(int nType, POINT at, std::pair<int, int> half, POINT first, POINT second) {
    if (nType < 1 || nType == kAnnotHiddenPoint || nType == kAnnotTextBlock) return std::nullopt;
    // The two corners are passed on as given, so the rectangle may have its edges reversed.
    if (nType == kAnnotReserveArea) return RECT{first.x, first.y, second.x, second.y};
    return RECT{at.x - half.first, at.y - half.second, at.x + half.first, at.y + half.second};
}

POINT TipAlignedPoint(int nType, POINT at, int w, int h) {
    // Types 1, 13 and 25 all become index 0, so one symbol anchors the same way in its three
    // sizes.
    if (nType >= 1 && nType <= kLastSymbolType) return AnchoredAtTip((nType - 1) % kSymbolsPerSize, at, w, h);
    if (nType >= kFirstArrow && nType <= kLastArrow) return AnchoredAtTip(nType, at, w, h);
    return at;
}

// Arrows, the dash and the dot use their type number as the symbol code and so are tested first.
// The other shape types are one above their code, so type 1 becomes 0; -1 means there is no
// symbol.
int AnnotationSymbolCode(int nType) {
    if (nType >= kFirstArrow && nType <= kLastArrow) return nType;
    if (nType == kAnnotDash || nType == kAnnotDot) return nType;
    return nType >= 1 && nType <= kLastShapeType ? nType - 1 : -1;
}

}  // namespace vx
