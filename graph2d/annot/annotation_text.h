// The texts of graph annotations: a leading separator with a one-letter
// placement code, or the position prefix that dragging a pointer writes,
// and where each code puts the text around the annotation's point.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "vxplatform.h"

namespace vx {

struct AnnotationPosition {
    double x = 0.0, y = 0.0;
};

// A text read: code 0 for a free text, else its letter; `proper` is what
// is drawn.  Codes H and V carry the graph position of a well-formed
// prefix (separator, H or V, X, separator, Y, separator, text); a
// malformed one has none, and its text stands at the annotation's point.
struct AnnotationText {
    char code = 0;
    std::string_view proper;
    std::optional<AnnotationPosition> position;

    bool IsCoded() const { return code != 0; }
    bool IsPrefixed() const { return code == 'H' || code == 'V'; }
};
AnnotationText ParseAnnotationText(std::string_view text, char separator);

// Codes drawn with the rotated font, reading upward.
bool IsRotatedAnnotationCode(char code);

// The text that dragging an annotation to (x, y) writes over `old`: the
// separator, V (bVertical, or an old V prefix) or H, the two values as
// "%.6g" each closed by the separator, then the old text without its code
// or prefix; cut to the annotation texts' 127 characters.
std::string DraggedAnnotationText(std::string_view old, char separator, bool bVertical, double x, double y);

// The measures a coded text is placed by: the annotation's half sizes, the
// aspect factor, the font height and width argument and the text's width.
struct CodedTextMeasures {
    int w = 0, h = 0;
    float fAspect = 1.0f;
    int th = 0, fw = 0, tw = 0;
};

// The text drawn with its reference point at `origin` under `align`, and
// the box it takes.
struct CodedTextPlace {
    UINT align = 0;
    POINT origin{};
    RECT box{};
};
// `at` is the annotation's point, or the prefix's position for H and V.
CodedTextPlace PlaceCodedText(char code, POINT at, const CodedTextMeasures& m);

// Where a pointer's leader line leaves the text box (left L, top T, right
// R, bottom B) on its way to the point.
POINT PointerLeaderStart(const RECT& box, POINT at);

}  // namespace vx
