// DrawText: lines, word wrapping, alignment in a rectangle, tab expansion and
// the & prefix, laid out with the DC's font.  On a metafile DC the layout
// uses the recording's font and each line is recorded as an ExtTextOut.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/metafile_recorder.h"
#include "platform/gdi/text_run.h"

using namespace vxp::gdi;

namespace {

constexpr int kTabColumns = 8;

// The string with its prefixes taken out: "&&" shows "&", "&x" shows an
// underlined "x".
struct DisplayText {
    std::string text;
    long underlined = -1;  // the first prefixed character, or none
};

// "&File && E&xit" becomes "File & Exit" with underlined 0: later prefixes are removed, but only
// the first is remembered.
DisplayText StripPrefixes(const char* source, size_t count, bool keepPrefixes) {
    DisplayText display;
    for (size_t i = 0; i < count; ++i) {
        if (keepPrefixes || source[i] != '&') {
            display.text += source[i];
            continue;
        }
        // A lone "&" at the very end has nothing to mark and is dropped.
        if (i + 1 >= count) break;
        // Taken before the character is appended, so the size is its index in the stripped text.
        if (source[i + 1] != '&' && display.underlined < 0) display.underlined = long(display.text.size());
        display.text += source[++i];
    }
    return display;
}

struct Line {
    size_t start;
    size_t length;
};

class Layout {
public:
    // Keeps a reference to the font, which must outlive the layout and have a non-null instance.
    // The tab width is at least 1 because Segments divides by it.
    Layout(const text::DcFont& font, int characterExtra, bool expandTabs)
        : font_(font), extra_(characterExtra), expandTabs_(expandTabs),
          tabWidth_(std::max(1, kTabColumns * int(font.instance->Metrics().tmAveCharWidth))) {}

    // Device width of a piece of one line, tabs expanded to the next stop.
    int DeviceWidth(std::string_view piece) const {
        int x = 0;
        // Assigned, not summed: each offset already includes everything before it, so the last
        // segment's end is the width of the line.
        for (Segment segment : Segments(piece)) x = segment.offset + Run(segment.text).extent;
        return x;
    }
    int LogicalWidth(std::string_view piece) const { return text::LogicalWidth(font_, DeviceWidth(piece)); }

    struct Segment {
        std::string_view text;
        int offset;  // device pixels from the line's start
    };
    std::vector<Segment> Segments(std::string_view line) const {
        std::vector<Segment> segments;
        int x = 0;
        size_t start = 0;
        while (true) {
            size_t tab = expandTabs_ ? line.find('\t', start) : std::string_view::npos;
            std::string_view piece = line.substr(start, tab == std::string_view::npos ? tab : tab - start);
            // Added even when empty, so a line has at least one segment and a leading tab still
            // moves what follows.
            segments.push_back({piece, x});
            if (tab == std::string_view::npos) break;
            // Goes to the first stop strictly past the text. With stops every 40 pixels, text
            // ending at 50 continues at 80, and text ending exactly at 40 also continues at 80.
            x = ((x + Run(piece).extent) / tabWidth_ + 1) * tabWidth_;
            start = tab + 1;
        }
        return segments;
    }

    text::TextRun Run(std::string_view piece) const {
        return text::LayoutText(font_, piece.data(), piece.size(), extra_, nullptr);
    }

private:
    const text::DcFont& font_;
    int extra_;
    bool expandTabs_;
    int tabWidth_;
};

size_t SkipSpaces(const std::string& text, size_t at, size_t end) {
    while (at < end && text[at] == ' ') ++at;
    return at;
}

// Greedy word wrap: a line takes words while it fits; a word wider than
// the whole line stands alone on its line, overflowing it.
void WrapParagraph(const std::string& text, size_t begin, size_t end, int maxWidth, const Layout& layout,
                   std::vector<Line>& lines) {
    // With room for five equal-width characters, "aa bb cc" gives the lines {0, 5} and {6, 2}: "aa
    // bb" fits, "cc" would make eight, and the space between them belongs to neither line.
    size_t lineStart = begin;
    while (true) {
        size_t lineEnd = lineStart;
        size_t next = end;
        bool any = false;
        for (size_t scan = lineStart; scan < end;) {
            size_t wordEnd = std::min(text.find(' ', scan), end);
            // Measured from the start of the line rather than word by word, so spaces and tab
            // stops count as they will when drawn.
            int width = layout.LogicalWidth(std::string_view(text).substr(lineStart, wordEnd - lineStart));
            // The first word is taken whatever its width; otherwise next could stay at lineStart
            // and the outer loop would not end.
            if (any && width > maxWidth) break;
            any = true;
            lineEnd = wordEnd;
            scan = next = SkipSpaces(text, wordEnd, end);
            // Reached only by a first word that is too wide, which then closes its line at once.
            if (width > maxWidth) break;
        }
        // An empty paragraph skips the scan and still adds a line of length 0, so blank lines keep
        // their height.
        lines.push_back({lineStart, lineEnd - lineStart});
        if (next >= end) return;
        lineStart = next;
    }
}

std::vector<Line> BreakLines(const std::string& text, UINT format, int maxWidth, const Layout& layout) {
    std::vector<Line> lines;
    if (format & DT_SINGLELINE) {
        lines.push_back({0, text.size()});
        return lines;
    }
    // The "<=" gives text ending in a newline its last empty line: "a\n" yields {0, 1} and {2, 0}.
    // Text that is empty after stripping still yields one line.
    for (size_t begin = 0; begin <= text.size();) {
        size_t newline = std::min(text.find('\n', begin), text.size());
        // Drops the "\r" of a "\r\n" pair. Comparing with begin first keeps the look back inside
        // this paragraph.
        size_t end = newline > begin && text[newline - 1] == '\r' ? newline - 1 : newline;
        if (format & DT_WORDBREAK) WrapParagraph(text, begin, end, maxWidth, layout, lines);
        else lines.push_back({begin, end - begin});
        begin = newline + 1;
    }
    return lines;
}

// Layout arithmetic in 64 bits, clamped back: rectangles may span the
// whole coordinate range.
int Clamped(int64_t value) { return int(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

int LineX(const RECT& rect, UINT format, int width) {
    // A width of 40 between 10 and 110 starts at 10 + (100 - 40) / 2 = 40. A line wider than the
    // rectangle starts left of it and overhangs on both sides.
    if (format & DT_CENTER) return Clamped(rect.left + (int64_t(rect.right) - rect.left - width) / 2);
    if (format & DT_RIGHT) return Clamped(int64_t(rect.right) - width);
    return rect.left;
}

int FirstLineY(const RECT& rect, UINT format, int lineHeight) {
    // Vertical alignment applies to single-line text only; other text starts at the top whatever
    // the flags say.
    if (!(format & DT_SINGLELINE)) return rect.top;
    if (format & DT_VCENTER) return Clamped(rect.top + (int64_t(rect.bottom) - rect.top - lineHeight) / 2);
    if (format & DT_BOTTOM) return Clamped(int64_t(rect.bottom) - lineHeight);
    return rect.top;
}

// Holds references only, so everything it names must outlive the DrawLine calls.
struct LineDrawing {
    DcRecord& dc;
    const text::DcFont& font;
    const Layout& layout;
    const RECT& rect;
    UINT options;
};

void DrawLine(const LineDrawing& d, std::string_view line, int x, int y, long underlined) {
    for (const Layout::Segment& segment : d.layout.Segments(line)) {
        // Segment offsets are in device pixels while x is logical, so each one is converted before
        // it is added.
        int segmentX = x + text::LogicalWidth(d.font, segment.offset);
        if (d.dc.recorder) {
            d.dc.recorder->ExtTextOut(segmentX, y, d.options, &d.rect, segment.text.data(), UINT(segment.text.size()),
                                      nullptr);
            continue;
        }
        text::DrawRequest request;
        request.x = segmentX;
        request.y = y;
        request.options = d.options;
        request.rect = &d.rect;
        request.fillBackground = d.dc.state.bkMode == OPAQUE;
        text::DrawRun(d.dc, d.font, d.layout.Run(segment.text), request);
    }
    // The index is relative to this line; a negative or too large one means the marked character
    // is on another line. A recording gets the text without the underline.
    if (underlined < 0 || size_t(underlined) >= line.size() || d.dc.recorder) return;
    text::DrawRequest request;
    request.x = x;
    request.y = y;
    request.options = d.options;
    request.rect = &d.rect;
    // Both edges are measured from the start of the line, so preceding text and tabs are included
    // and the difference is the marked character's advance.
    int from = d.layout.DeviceWidth(line.substr(0, size_t(underlined)));
    int to = d.layout.DeviceWidth(line.substr(0, size_t(underlined) + 1));
    text::DrawUnderline(d.dc, d.font, request, to, from, to - from);
}

}  // namespace

int DrawTextA(HDC handle, LPCSTR source, int count, LPRECT rect, UINT format) {
    DcRecord* dc = FindDc(handle);
    if (!dc || !rect || !source || count < -1) return 0;
    size_t length = count == -1 ? std::strlen(source) : size_t(count);
    if (length == 0) return 0;
    text::DcFont font = text::FontOf(*dc);
    // Has to come before the Layout is built, because its constructor reads the metrics through
    // this pointer.
    if (!font.instance) return 0;

    DisplayText display = StripPrefixes(source, length, (format & DT_NOPREFIX) != 0);
    Layout layout(font, dc->state.textCharacterExtra, (format & DT_EXPANDTABS) != 0);
    std::vector<Line> lines = BreakLines(display.text, format, Clamped(int64_t(rect->right) - rect->left), layout);
    int lineHeight = font.mapping.HeightToLogical(font.instance->Metrics().tmHeight);
    int height = Clamped(int64_t(lineHeight) * int64_t(lines.size()));

    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const Line& line : lines)
            widest = std::max(widest, layout.LogicalWidth(std::string_view(display.text).substr(line.start, line.length)));
        // The old right edge has already set the wrapping width. The new one fits the widest line,
        // so it can move inwards, or outwards when a single word overflows. Left and top stay, and
        // nothing is drawn.
        rect->right = Clamped(int64_t(rect->left) + widest);
        rect->bottom = Clamped(int64_t(rect->top) + height);
        return height;
    }

    RECT bounds = *rect;
    LineDrawing drawing{*dc, font, layout, bounds, (format & DT_NOCLIP) ? 0u : UINT(ETO_CLIPPED)};
    int top = FirstLineY(bounds, format, lineHeight);
    int y = top;
    for (const Line& line : lines) {
        std::string_view view = std::string_view(display.text).substr(line.start, line.length);
        // Turns the index in the whole text into one in this line: 7 becomes 2 on a line starting
        // at 5, and -3 on one starting at 10, which DrawLine ignores. The -1 for no prefix stays
        // negative.
        long underlined = display.underlined - long(line.start);
        DrawLine(drawing, view, LineX(bounds, format, layout.LogicalWidth(view)), y, underlined);
        y = Clamped(int64_t(y) + lineHeight);
    }
    // Measured from the rectangle's top to the end of the text, so the alignment offset counts:
    // text 20 high centred in a rectangle from 0 to 50 starts at 15 and returns 35.
    return Clamped(int64_t(top) - bounds.top + height);
}
