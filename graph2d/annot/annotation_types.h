// The graph annotation types: how a stored type value is read, the pen and
// brush each type selects, its half sizes and the symbol it draws.  They
// depend on the chart base only, so every chart kind that draws graph
// annotations (the 2D graphs, and the 3D chart) reads one table.
#pragma once

#include <optional>
#include <utility>

#include "vxplatform.h"

class RBaseEntFields;

namespace vx {

// Type codes with a behaviour of their own.
inline constexpr int kAnnotNone = 0;
inline constexpr int kAnnotPointer = 37;
inline constexpr int kAnnotLineStart = 38;
inline constexpr int kAnnotLineTo = 45;
inline constexpr int kAnnotTopLeft = 46;
inline constexpr int kAnnotBottomRight = 47;
inline constexpr int kAnnotRectangle = 48;
inline constexpr int kAnnotRoundRect = 56;
inline constexpr int kAnnotEllipse = 64;
inline constexpr int kAnnotLastEllipse = 71;
inline constexpr int kAnnotDash = 72;
inline constexpr int kAnnotDot = 73;
inline constexpr int kAnnotPolyStart = 74;
inline constexpr int kAnnotPolyPoint = 75;
inline constexpr int kAnnotPolygon = 76;
inline constexpr int kAnnotPolyline = 77;
inline constexpr int kAnnotLastPolyline = 83;
inline constexpr int kAnnotTextBlockSet = 84;
inline constexpr int kAnnotTextBlockAdd = 85;
inline constexpr int kAnnotTextBlock = 86;
inline constexpr int kAnnotWideLineStart = 87;
inline constexpr int kAnnotLastLineStart = 91;
inline constexpr int kAnnotReserveArea = 103;
inline constexpr int kAnnotHiddenPoint = 104;

// A stored type value read: at 30000 and above hidden, from 1000 on the
// right Y axis (1000 taken off), below on the left one; the comparisons
// are signed, so a negative type is a left-axis text.
struct AnnotationType {
    int nType = kAnnotNone;
    bool bRightAxis = false;
    bool bHidden = false;
};
AnnotationType DecodeAnnotationType(int nStored);

// Starts a line at its point (38-44, 87-91).
bool StartsAnnotationLine(int nType);
// The state and line types, processed in both text passes: 38-47, 74, 75,
// 84, 85, 87-91.
bool IsAnnotationStateType(int nType);

// The pen and brush a type selects before it is drawn; bChanges false
// keeps what the previous annotation selected.
struct AnnotationPen {
    bool bChanges = false;
    int nStyle = PS_SOLID;
    int nWidth = 1;
    bool bFilled = false;
};
AnnotationPen AnnotationPenOf(int nType, int nThickLineWidth);

// Half width and height of a type as drawn: by its base size (the size
// factor and the text size percent apply) split by the aspect factor;
// types above the pointer take the data points' marker half sizes.
std::pair<int, int> AnnotationHalfSizes(const RBaseEntFields& chart, int nType, std::pair<int, int> marker);
// The half sizes of the pointer's dot at its point.
std::pair<int, int> PointerDotHalfSizes(const RBaseEntFields& chart);
// The half sizes reserved against texts: without the size factor and with
// one size for every type above the pointer.
std::pair<int, int> ReservedHalfSizes(const RBaseEntFields& chart, int nType);

// The symbol box around a point, or for type 103 the rectangle between
// the last two box corners; none for the types that take no room.
std::optional<RECT> ReservedAnnotationRect(int nType, POINT at, std::pair<int, int> half, POINT first, POINT second);

// The point a type is drawn at when the tips of triangles and arrows are
// to lie on the point.
POINT TipAlignedPoint(int nType, POINT at, int w, int h);

// The point-symbol code a symbol type draws (types 1-36 and 90-103);
// codes without a shape draw nothing.
int AnnotationSymbolCode(int nType);

}  // namespace vx
