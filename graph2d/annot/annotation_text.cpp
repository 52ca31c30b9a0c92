/*
 * Reads, writes and places annotation texts. Parsing splits a text into its code, the part to draw
 * and, for H and V, a position; dragging writes a text in that same prefixed form, so the two must
 * agree on the format. Placement then turns the code and the measured text into an alignment, an
 * origin and a box, and the box of a pointer's text decides where its leader starts.
 */
#include "graph2d/annot/annotation_text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace vx {

namespace {

// A field's leading number; none reads as 0.
double LeadingNumber(std::string_view field) {
    // strtod reads up to a terminating null, which a view into a longer text does not have at its
    // end, hence the copy.
    const std::string text(field);
    return std::strtod(text.c_str(), nullptr);
}

// The prefix's two values: a separator must follow the X value, and the
// Y value must end at the last separator.
std::optional<AnnotationPosition> PrefixPosition(std::string_view text, char separator, size_t last) {
    constexpr size_t kValuesStart = 2;
    const size_t middle = text.find(separator, kValuesStart);
    // With ~ as separator, "~H3.5~7~Peak" has middle 5 and last 7, giving X 3.5 and Y 7. A single
    // separator after the code makes middle equal last, and the prefix is refused.
    if (last < kValuesStart + 1 || middle == std::string_view::npos || middle >= last) return std::nullopt;
    return AnnotationPosition{LeadingNumber(text.substr(kValuesStart, middle - kValuesStart)),
                              LeadingNumber(text.substr(middle + 1, last - middle - 1))};
}

RECT Box(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }

// The longest annotation text, as the property interface cuts them.
constexpr size_t kMaxAnnotationText = 127;

// The text a drag keeps: after the last separator of a position prefix,
// after the code of another coded text, a free text whole.
std::string_view DraggedTextProper(std::string_view old, char separator) {
    if (old.empty() || old[0] != separator) return old;
    const char code = old.size() > 1 ? old[1] : 0;
    if (code == 'H' || code == 'V') return old.substr(old.rfind(separator) + 1);
    return old.size() > 2 ? old.substr(2) : std::string_view();
}

}  // namespace

// The proper text is a view into the argument, so the caller's buffer must outlive the result.
AnnotationText ParseAnnotationText(std::string_view text, char separator) {
    AnnotationText parsed;
    if (text.empty() || text[0] != separator) {
        parsed.proper = text;
        return parsed;
    }
    // The separator alone counts as a code of its own.
    parsed.code = text.size() > 1 ? text[1] : separator;
    parsed.proper = text.size() > 2 ? text.substr(2) : std::string_view();
    if (!parsed.IsPrefixed()) return parsed;
    const size_t last = text.rfind(separator);
    // When this fails, the proper text stays everything after the code letter.
    parsed.position = PrefixPosition(text, separator, last);
    if (parsed.position) parsed.proper = text.substr(last + 1);
    return parsed;
}

bool IsRotatedAnnotationCode(char code) {
    // Case matters here, and code 0 of a free text is not found, since the view leaves out the
    // literal's terminating null.
    return std::string_view("VsSmMdDeE").find(code) != std::string_view::npos;
}

// Dragging "~rPeak" to (3.5, 7) with ~ as separator and bVertical false gives "~H3.5~7~Peak".
std::string DraggedAnnotationText(std::string_view old, char separator, bool bVertical, double x, double y) {
    const bool wasVertical = old.size() > 1 && old[0] == separator && old[1] == 'V';
    char values[64];
    std::snprintf(values, sizeof values, "%.6g%c%.6g%c", x, separator, y, separator);
    // The braces make a string of two characters; parentheses would take the separator as a repeat
    // count.
    std::string text{separator, bVertical || wasVertical ? 'V' : 'H'};
    text += values;
    text += DraggedTextProper(old, separator);
    // The minimum keeps resize from padding a shorter text with null characters.
    text.resize(std::min(text.size(), kMaxAnnotationText));
    return text;
}

// Y grows downward. For code r at (100, 100) with w and h 8, tw 40 and th 12, both offsets are 6,
// so the origin is (94, 94) and the box runs from (54, 82) to (94, 94).
CodedTextPlace PlaceCodedText(char code, POINT at, const CodedTextMeasures& m) {
    const int x = at.x, y = at.y, w = m.w, h = m.h, th = m.th, tw = m.tw;
    const int dx = int(0.75 * w), dy = int(0.75 * h);
    // Turning swaps the text's extents, and the aspect factor converts between the two directions:
    // th 12 and tw 40 at aspect 1.5 give a width of 8 and a height of 60.
    const int turnedW = int(float(th) / m.fAspect);       // a rotated text's width
    const int turnedH = int(m.fAspect * float(tw));       // and height
    switch (code) {
    case 'r': return {TA_RIGHT | TA_BOTTOM, {x - dx, y - dy}, Box(x - dx - tw, y - dy - th, x - dx, y - dy)};
    case 'l': return {TA_LEFT | TA_BOTTOM, {x + dx, y - dy}, Box(x + dx, y - dy - th, x + dx + tw, y - dy)};
    case 'R': return {TA_RIGHT | TA_TOP, {x - dx, y + dy}, Box(x - dx - tw, y + dy, x - dx, y + dy + th)};
    case 'L': return {TA_LEFT | TA_TOP, {x + dx, y + dy}, Box(x + dx, y + dy, x + dx + tw, y + dy + th)};
    case 'C': return {TA_CENTER | TA_TOP, {x, y + h}, Box(x - tw / 2, y + h, x + tw / 2, y + h + th)};
    // Align 0 is left and top. For text turned to read upward that reference corner is the lower
    // left of the box, so the origin of each rotated code is the box's left and bottom.
    case 's':
        return {0, {x - w - turnedW, y + turnedH + h}, Box(x - w - turnedW, y, x, y + turnedH + h)};
    case 'm':
        return {0, {x + w, y + h / 2 + turnedH}, Box(x + w, y, x + w + turnedW, y + turnedH + h / 2)};
    case 'S': return {0, {x + w, y}, Box(x + w, y - h / 2 - turnedH, x + w + turnedW, y)};
    case 'M': return {0, {x - w - turnedW, y}, Box(x - w - turnedW, y - h / 2 - turnedH, x - w, y)};
    case 'd':
        return {0, {x - w - turnedW, y + turnedH / 2}, Box(x - w - turnedW, y - turnedH / 2, x - w, y + turnedH / 2)};
    case 'D':
        return {0, {x + w, y + turnedH / 2}, Box(x + w, y - turnedH / 2, x + w + turnedW, y + turnedH / 2)};
    case 'e':
        return {0, {x - turnedW / 2, y - h}, Box(x - turnedW / 2, y - h - turnedH, x + turnedW / 2, y - h)};
    case 'E': {
        const int top = y + int(1.1 * h);
        return {0, {x - turnedW / 2, top + turnedH}, Box(x - turnedW / 2, top, x + turnedW / 2, top + turnedH)};
    }
    case 'H': return {0, {x, y - th}, Box(x, y - th, x + tw, y)};
    case 'V': {
        // Half a character width is added to the length: tw 40 and fw 6 at aspect 1.5 give 64.
        const int height = int(m.fAspect * (float(tw) + float(m.fw) / 2.0f));
        return {0, {x, y}, Box(x, y - height, x + turnedW, y)};
    }
    // Free texts and unknown codes land here, centred above the point.
    default: return {TA_CENTER | TA_BOTTOM, {x, y - h}, Box(x - tw / 2, y - h - th, x + tw / 2, y - h)};
    }
}

// Picks a corner or an edge's middle facing the point. Box (20, 10, 60, 30) with point (100, 50)
// lies wholly up and to the left, so the leader starts at its lower right corner (60, 30). Cases
// where an edge lines up exactly with the point can fall through to the upper left corner.
POINT PointerLeaderStart(const RECT& box, POINT at) {
    const int l = box.left, t = box.top, r = box.right, b = box.bottom;
    const int midX = (l + r) / 2, midY = (t + b) / 2;
    if (l > at.x && t < at.y) return b > at.y ? POINT{l, midY} : POINT{l, b};
    if (l < at.x && t < at.y) return r > at.x ? POINT{midX, b} : b > at.y ? POINT{r, midY} : POINT{r, b};
    if (l < at.x && t > at.y) return r > at.x ? POINT{midX, t} : POINT{r, t};
    return {l, t};
}

}  // namespace vx
