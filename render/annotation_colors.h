// The colour and line-type rules that the annotation lists of every chart
// kind share: a monochrome viewing style draws every annotation in one ink,
// a host colour list gives each annotation its own colour (1 standing for
// the graph foreground in use), and the tick types draw their texts in the
// desk foreground unless they were asked for as 14 or 15.
#pragma once

#include "frame/value_arrays.h"
#include "vxplatform.h"

class RBaseEntFields;

namespace vx {

// White on a black graph background, else black.
COLORREF MonochromeAnnotationColor(const RBaseEntFields& chart);
// An annotation without a colour of its own: the graph foreground in the
// colour style, else the monochrome ink.
COLORREF DefaultAnnotationColor(const RBaseEntFields& chart);
// Whether a host colour list decides the colours: the colour style and a
// list that is not empty.
bool UsesAnnotationColors(const RBaseEntFields& chart, const NCDWordArray& colors);
// Annotation i of the list: its entry (0, black, beyond the list's end; 1
// the graph foreground), or the default colour when the list does not decide.
COLORREF AnnotationColor(const RBaseEntFields& chart, const NCDWordArray& colors, int i);

// The pen type an annotation's line-type code draws with: 14 and 15 draw as
// the tick types 7 and 8 but keep the annotation's colour for their text.
struct AnnotationLineType {
    UINT nPenType;
    bool bKeepsTextColor;

    bool IsTick() const { return nPenType == 7 || nPenType == 8; }
};
AnnotationLineType AnnotationLineTypeOf(UINT nCode);

// The text colour of an annotation whose line is drawn in crLine: the
// monochrome ink, the desk foreground for the tick types 7 and 8, else crLine.
COLORREF AnnotationTextColor(const RBaseEntFields& chart, AnnotationLineType type, COLORREF crLine);

}  // namespace vx
