/*
 * Turns annotation texts and placement rows into drawn text for the line annotations. A caller
 * parses the text, fills a LineTextRow through DownRow or TurnedRow and hands both to
 * LineAnnotationPainter::Draw, which picks the font, the alignment and the start of each line. The
 * painter owns its two fonts and leaves the upright one selected between draws, so the device
 * context must outlive it.
 */
#include "graph2d/annot/line_annotation_text.h"

#include "platform/afx/gdi/cdc.h"
#include "render/label_placement.h"
#include "render/text_sizes.h"
#include "render/titles.h"
#include "vxgraphs.h"

namespace vx {

namespace {

// Tenths of a degree counterclockwise, as GDI counts escapement: 270 degrees, so the text reads
// downward.
constexpr int kDownward = 2700;
constexpr int kGridBoth = 0, kGridY = 1, kGridX = 2;

// The cast drops the fraction: a base of 15 at 70 percent gives 10, not 10.5 or 11.
int Scaled(int base, int percent) { return int(float(base) * float(percent) / 100.0f); }

HFONT MakeFont(const BaseGrph& g, int height, int width, int escapement) {
    return CreateChartFont(g, height, width, escapement, escapement, LabelFontWeight(g), g.m_bLabelFontItalic,
                           g.m_bLabelFontUnderline, FALSE, g.m_nCharSet, 0, 0, 0, 0, g.m_strLabelFont);
}

}  // namespace

// The result holds views into `text`, so the caller's characters must outlive it. "|Ta\nb" gives
// code T and the lines "a" and "b"; a lone "|" is too short for a prefix and stays text. There is
// at least one line, even for an empty text.
LineAnnotationText ParseLineAnnotationText(std::string_view text) {
    LineAnnotationText parsed;
    parsed.proper = text;
    if (text.size() >= 2 && text[0] == '|') {
        parsed.code = text[1];
        parsed.proper = text.substr(2);
    }
    size_t start = 0;
    while (true) {
        const size_t end = parsed.proper.find('\n', start);
        parsed.lines.push_back(parsed.proper.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parsed;
}

bool ShowsYGrid(const BaseGrph& g) { return g.m_nCurGridLines == kGridBoth || g.m_nCurGridLines == kGridY; }
bool ShowsXGrid(const BaseGrph& g) { return g.m_nCurGridLines == kGridBoth || g.m_nCurGridLines == kGridX; }

int TickPenWidth(const BaseGrph& g) {
    switch (g.m_nGridLineStyle) {
    case VXGS_THICK: return g.m_nThickLineWidth;
    case VXGS_DOTTED: case VXGS_DASHED: case VXGS_ONEPIXEL: return 1;
    default: return g.m_nThinLineWidth;
    }
}

LineTextRow DownRow(UINT align, POINT anchor, bool placed, POINT first) {
    LineTextRow row;
    row.align = row.linesAlign = align, row.anchor = anchor, row.placed = placed, row.first = first;
    return row;
}

// Spreads the columns evenly about the anchor: with p 100, w 8, h 16, three lines and aspect 1 the
// anchor is at 110 and the first column at 126, and Draw steps on to 110 and 94.
LineTextRow TurnedRow(int p, int w, int h, int lines, float aspect, int y, bool hangs) {
    LineTextRow row;
    row.turned = true, row.anchor = {p + int(1.25 * w), y}, row.lines = LineTextRow::Lines::Columns;
    row.first = {p + int(1.25 * w) + int(float(lines - 1) * 0.5f * float(h) / aspect), y};
    row.hangs = hangs, row.hangFrom = y;
    return row;
}

void AddLineHotSpot(BaseGrph& g, const NCUIntArray& selection, bool horizontal, int at, int s, int type, int i) {
    if (selection.GetSize() && !selection.GetAt(i)) return;
    const RECT& plot = g.m_rcPlot;
    const int low = horizontal ? plot.top : plot.left, high = horizontal ? plot.bottom : plot.right;
    if (at + s < low || at - s > high) return;
    const RECT rc =
        horizontal ? RECT{plot.left, at - s, plot.right, at + s} : RECT{at - s, plot.top, at + s, plot.bottom};
    g.m_aHotSpots.Add(rc.left, rc.top, rc.right, rc.bottom, type, i, 0);
}

LineAnnotationPainter::LineAnnotationPainter(BaseGrph& g, CDC* dc)
    : g_(g),
      dc_(dc),
      height_(Scaled(g.m_nTextHeight, g.m_nLineAnnotationTextSize)),
      width_(Scaled(g.m_nTextWidth, g.m_nLineAnnotationTextSize)),
      upright_(MakeFont(g, height_, width_, 0)),
      turned_(MakeFont(g, height_, width_, kDownward)),
      old_(dc->SelectObject(HGDIOBJ(upright_))) {
    dc_->SetBkMode(TRANSPARENT);
    dc_->SetTextAlign(TA_LEFT | TA_TOP);
}

LineAnnotationPainter::~LineAnnotationPainter() {
    // GDI does not delete a font that is still selected, so the earlier font goes back first.
    dc_->SelectObject(old_);
    if (upright_) DeleteObject(upright_);
    if (turned_) DeleteObject(turned_);
}

int LineAnnotationPainter::Width(std::string_view text) const {
    // The measuring struct takes a C string, and a view need not end in a null character.
    const std::string copy(text);
    const TEXTMEASURE m{height_, width_, g_.m_bLabelFontBold, g_.m_bLabelFontItalic, g_.m_bLabelFontUnderline,
                        g_.m_strLabelFont, copy.c_str(), 0};
    return MeasureTextWidth(g_, &m);
}

int LineAnnotationPainter::TurnedExtent(std::string_view text) const {
    CDC* measure = g_.m_pMeasureDC;
    if (!measure) return 0;
    const HGDIOBJ old = measure->SelectObject(HGDIOBJ(turned_));
    // The extent is the length along the text, whatever the font's turn; Draw uses it as a height.
    const int extent = measure->GetTextExtent(text.data(), int(text.size())).cx;
    measure->SelectObject(old);
    return extent;
}

void LineAnnotationPainter::Select(bool turned) { dc_->SelectObject(HGDIOBJ(turned ? turned_ : upright_)); }

void LineAnnotationPainter::Out(int x, int y, std::string_view text) {
    const int length = int(text.size());
    if (g_.m_nTextShadowMode == 2 || (g_.m_nTextShadowMode == 1 && g_.m_bLabelFontBold))
        DrawTextShadow(g_, dc_, x, y, text.data(), length);
    dc_->TextOut(x, y, text.data(), length);
}

void LineAnnotationPainter::Draw(const LineAnnotationText& text, const LineTextRow& row) {
    Select(row.turned);
    const auto hangY = [&](std::string_view line, int y) {
        // A hanging line starts its own extent above hangFrom: from 50, with extent 40 and aspect
        // 1, it starts at 10 and runs down to 50.
        return row.hangs ? row.hangFrom - int(g_.m_fAspect * float(TurnedExtent(line))) : y;
    };
    // Only this branch honours `placed`. Whole sends the text in one call, its line breaks still
    // in it.
    if (text.lines.size() <= 1 || row.lines == LineTextRow::Lines::Whole) {
        dc_->SetTextAlign(row.align);
        POINT at{row.anchor.x, hangY(text.proper, row.anchor.y)};
        if (row.placed) {
            RECT rc{};
            PlaceLabelRect(g_, height_, 0, &rc, at.x, at.y, 0, 0, Width(text.proper), 0);
            at = {rc.left, rc.top};
        }
        Out(at.x, at.y, text.proper);
    } else if (row.lines == LineTextRow::Lines::Down) {
        dc_->SetTextAlign(row.linesAlign);
        int y = row.first.y;
        for (std::string_view line : text.lines) {
            Out(row.first.x, y, line);
            y += height_;
        }
    } else {
        dc_->SetTextAlign(row.linesAlign);
        int x = row.first.x;
        for (std::string_view line : text.lines) {
            Out(x, hangY(line, row.first.y), line);
            x = int(float(x) - float(height_) / g_.m_fAspect);
        }
    }
    Select(false);
}

}  // namespace vx
