// The host's marks on the three axes of the 3D chart: a value drawn as a
// line across the floor (X, Z) or around the two back walls (Y), or as
// tick marks in the grid style, with its text beside the floor edge or the
// wall edge.  The colour and line-type rules are the ones every chart
// kind's annotations share (render/annotation_colors.h).
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "charts/graph3d/sgraph3d.h"
#include "platform/afx/gdi/cdc.h"
#include "render/annotation_colors.h"
#include "render/select_and_release.h"
#include "render/text_sizes.h"
#include "render/titles.h"

namespace {

// Draws the marks of one axis per call, in a cube whose edges lie at -10 and +10 on each axis. The
// three entry points pass an axis number to DrawAxisAnnotations, which binds that axis's parallel
// arrays into an AnnotationPass, selects font and text modes, and calls Draw for each value. Draw
// turns the value into a cube position, draws floor or wall lines and then the text beside them.
// The length of the longest text stays behind in m_nAxisLabelWidth.
constexpr float kEdge = 10.0f;
constexpr float kInnerTick = 9.8f;
// Ticks start 0.2 inside the edge; those that reach past it end 0.25 outside.
constexpr float kOuterTick = 10.25f;
constexpr int kGridBoth = 0, kGridY = 1, kGridX = 2;
constexpr int kXAxis = 0, kYAxis = 1, kZAxis = 2;
constexpr size_t kTextMax = 63;
constexpr double kYTextShare = 0.9;
constexpr int kPercent = 100;
constexpr UINT kTickToEdge = 8;  // the tick type that reaches the floor edge when the grid is on

// The lines of a text split at its line feeds; runs of them give no empty lines.
std::vector<std::string_view> TextLines(std::string_view text) {
    // The views point into the caller's text, which must outlive them. "a\n\nb" gives the two
    // lines a and b.
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        if (end > start) lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace

// One axis's annotations as one call draws them.
struct SGraph3D::AnnotationPass {
    // The pass holds references to the chart, the DC and the chart's arrays, so it is meant to
    // live no longer than the call that builds it.
    SGraph3D& c;
    CDC& dc;
    int axis;
    const NCDoubleArray& values;
    const NCUIntArray& types;
    const NCDWordArray& colors;
    const NCLabelArray& texts;
    int height = 0, width = 0;

    // Each call creates a new font, and releasing it is up to the caller.
    HFONT Font(int escapement, int precision, int clip, int quality) const {
        return vx::CreateChartFont(c, height, width, escapement, escapement, vx::LabelFontWeight(c),
                                   c.m_bLabelFontItalic, c.m_bLabelFontUnderline, FALSE, c.m_nCharSet, precision,
                                   clip, quality, FF_ROMAN, c.m_strLabelFont.GetString());
    }
    // Lets one set of line code serve both floor axes: along 3, across 10 becomes x 3, z 10 for
    // the X axis and x 10, z 3 for the Z axis. The floor is at y +10.
    VERTEX3D FloorPoint(float along, float across) const {
        return axis == kXAxis ? VERTEX3D{along, kEdge, across} : VERTEX3D{across, kEdge, along};
    }
    void Line(const VERTEX3D& from, const VERTEX3D& to) const {
        c.MoveToModel(&dc, from.x, from.y, from.z);
        c.LineToModel(&dc, to.x, to.y, to.z);
    }
    // Where the value lies on its axis in the cube form, following the
    // axis's inversion as the mesh does (Y too).
    float ModelPosition(double value) const;
    void Draw(int i);
    void FloorLines(float q, vx::AnnotationLineType type, bool extended) const;
    void WallLines(float y, vx::AnnotationLineType type, bool extended) const;
    void FloorText(float q, const std::string& text) const;
    void WallText(float y, bool ticks, const std::string& text) const;
    void Write(int x, int y, std::string_view text) const {
        if (vx::ShadowsLabelText(c)) vx::DrawTextShadow(c, &dc, x, y, text.data(), int(text.size()));
        dc.TextOut(x, y, text.data(), int(text.size()));
    }
};

void SGraph3D::DrawXAxisAnnotations() { DrawAxisAnnotations(kXAxis); }
void SGraph3D::DrawYAxisAnnotations() { DrawAxisAnnotations(kYAxis); }
void SGraph3D::DrawZAxisAnnotations() { DrawAxisAnnotations(kZAxis); }

void SGraph3D::DrawAxisAnnotations(int nAxis) {
    // Cleared before the DC is tested, so a call that draws nothing leaves 0 and no width from
    // another axis.
    m_nAxisLabelWidth = 0;
    CDC* pDC = ChartDC();
    if (!pDC) return;
    AnnotationPass pass{*this,
                        *pDC,
                        nAxis,
                        nAxis == kXAxis ? m_adXAnnotationValues : nAxis == kYAxis ? m_adYAnnotationValues : m_adZAnnotationValues,
                        nAxis == kXAxis ? m_aXAnnotationTypes : nAxis == kYAxis ? m_aYAnnotationTypes : m_aZAnnotationTypes,
                        nAxis == kXAxis ? m_aXAnnotationColors : nAxis == kYAxis ? m_aYAnnotationColors : m_aZAnnotationColors,
                        nAxis == kXAxis ? m_aXAnnotationTexts : nAxis == kYAxis ? m_aYAnnotationTexts : m_aZAnnotationTexts};
    const double share = nAxis == kYAxis ? kYTextShare : 1.0;
    // Text size is a percentage, and the Y axis takes nine tenths of it: text height 120 at size
    // 80 gives 96 for X and Z, and 86 for Y.
    pass.height = int(share * m_nAnnotationTextSize * m_nTextHeight / kPercent);
    pass.width = int(share * m_nTextWidth * m_nAnnotationTextSize / kPercent);
    const HFONT font = pass.Font(0, OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS, DRAFT_QUALITY);
    const HGDIOBJ oldFont = pDC->SelectObject(font);
    ::DeleteObject(font);
    // The stock pen is selected to get hold of the previous one, which goes back after the loop.
    // Each mark selects a pen of its own in between.
    const HGDIOBJ oldPen = pDC->SelectObject(::GetStockObject(BLACK_PEN));
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextAlign(TA_LEFT | TA_TOP);
    for (int i = 0; i < pass.values.GetSize(); ++i) pass.Draw(i);
    pDC->SelectObject(oldPen);
    pDC->SelectObject(oldFont);
}

// With a range of 0 to 100 and a scale of 0.2, the value 25 lies at 10 - 5 = 5 on the Y axis and
// at 5 - 10 = -5 on X or Z; inversion flips the sign. The Y minimum therefore sits on the floor at
// +10. Nothing is clipped here: 150 on X gives 20, outside the cube.
float SGraph3D::AnnotationPass::ModelPosition(double value) const {
    if (axis == kYAxis) {
        const double y = kEdge - (value - c.m_dYMin) * c.m_dYScale;
        return float(c.m_bInvertY ? -y : y);
    }
    const bool x = axis == kXAxis;
    const double q = (value - (x ? c.m_dXMin : c.m_dZMin)) * (x ? c.m_dXScale : c.m_dZScale) - kEdge;
    return float((x ? c.m_bInvertX : c.m_bInvertZ) ? -q : q);
}

void SGraph3D::AnnotationPass::Draw(int i) {
    const COLORREF color = vx::AnnotationColor(c, colors, i);
    const vx::AnnotationLineType type = vx::AnnotationLineTypeOf(types.GetAt(i));
    HPEN pen{};
    c.CreateLineTypePen(&pen, color, type.nPenType);
    vx::SelectAndRelease(&dc, pen);
    // Tick marks drop out, text included, while the chart turns in reduced detail. Ordinary lines
    // are still drawn.
    if (type.IsTick() && c.Rotating() && c.m_nRotationDetail != VXRD_FULL) return;
    const float at = ModelPosition(values.GetAt(i));
    const BOOL extends[] = {c.m_bExtendXTicks, c.m_bExtendYTicks, c.m_bExtendZTicks};
    const bool extended =
        extends[size_t(axis)] && (c.m_nCurGridLines == kGridBoth || c.m_nCurGridLines == kGridX);
    if (axis == kYAxis) WallLines(at, type, extended);
    else FloorLines(at, type, extended);
    // Without any texts the marks stay bare, and an empty text likewise ends after the lines.
    if (texts.GetSize() == 0) return;
    // Beyond the stored texts there is none (no generated label).
    const CString stored = texts.GetAt(i);
    const std::string text = std::string(stored.GetString(), size_t(stored.GetLength())).substr(0, kTextMax);
    if (text.empty()) return;
    vx::SelectTextColor(c, &dc, vx::AnnotationTextColor(c, type, color));
    // Counted in characters, not in screen units, and over the whole text with its line feeds.
    c.m_nAxisLabelWidth = std::max(c.m_nAxisLabelWidth, int(text.size()));
    if (axis == kYAxis) WallText(at, type.IsTick(), text);
    else FloorText(at, text);
}

void SGraph3D::AnnotationPass::FloorLines(float q, vx::AnnotationLineType type, bool extended) const {
    const int lines = c.m_nCurGridLines;
    // The order of the cases counts: an ordinary line ignores the grid, and a tick of type
    // kTickToEdge takes the grid case before the extension flag is looked at.
    if (!type.IsTick()) {
        Line(FloorPoint(q, -kEdge), FloorPoint(q, kEdge));
    } else if (type.nPenType == kTickToEdge && (lines == kGridBoth || lines == kGridY)) {
        const int style = axis == kXAxis ? c.m_nXAxisStyle : c.m_nZAxisStyle;
        const float reach = (style == 1 || style == 3) ? kEdge : kOuterTick;
        // With both grids the line crosses the whole floor from -10.25; with the Y grid alone it
        // is a short tick from 9.8. Axis styles 1 and 3 end it at the edge, the others 0.25
        // beyond.
        Line(FloorPoint(q, lines == kGridBoth ? -kOuterTick : kInnerTick), FloorPoint(q, reach));
    } else if (extended) {
        Line(FloorPoint(q, -kEdge), FloorPoint(q, kEdge));
        const VERTEX3D back = FloorPoint(q, -kEdge);
        c.LineToModel(&dc, back.x, back.y, back.z);
    } else {
        // Plain ticks appear at both floor edges, each 0.2 long.
        Line(FloorPoint(q, kInnerTick), FloorPoint(q, kEdge));
        Line(FloorPoint(q, -kInnerTick), FloorPoint(q, -kEdge));
    }
}

void SGraph3D::AnnotationPass::WallLines(float y, vx::AnnotationLineType type, bool extended) const {
    // The walls are chosen from the applied rotation, so the marks change walls as the chart
    // turns. WallText asks for the same walls and thus stays with the lines.
    const vx::BackWalls walls(c.m_nAppliedRotation);
    const float xb = walls.xb, zb = walls.zb;
    const int lines = c.m_nCurGridLines;
    const bool ordinary = !type.IsTick() || (type.nPenType == kTickToEdge && (lines == kGridBoth || lines == kGridY));
    if (ordinary) {
        Line({xb, y, -kEdge}, {xb, y, kEdge});
        Line({kEdge, y, zb}, {-kEdge, y, zb});
    } else if (extended) {
        Line({xb, y, -kEdge}, {xb, y, kEdge});
        Line({-kEdge, y, zb}, {kEdge, y, zb});
    } else {
        // Four short ticks, one at each end of both walls.
        Line({xb, y, kInnerTick}, {xb, y, kEdge});
        Line({xb, y, -kInnerTick}, {xb, y, -kEdge});
        Line({kInnerTick, y, zb}, {kEdge, y, zb});
        Line({-kInnerTick, y, zb}, {-kEdge, y, zb});
    }
}

void SGraph3D::AnnotationPass::WallText(float y, bool ticks, const std::string& text) const {
    const vx::BackWalls walls(c.m_nAppliedRotation);
    // The ends of the mark on the two walls. The one farthest sideways from the image's middle
    // gets the text: with the middle at 2500 and ends at x 900, 2600, 4000 and 2200, the first
    // wins by 1600 to 1500. On a tie the earlier one stays.
    const VERTEX3D candidates[4] = {{walls.xb, y, -kEdge},
                                    {walls.xb, y, kEdge},
                                    {kEdge, y, walls.zb},
                                    {ticks ? -kInnerTick : -kEdge, y, walls.zb}};
    const int middle = c.m_nLogicalWidth / 2;
    POINT at = c.ModelPointOnScreen(candidates[0].x, candidates[0].y, candidates[0].z);
    for (const VERTEX3D& v : candidates) {
        const POINT p = c.ModelPointOnScreen(v.x, v.y, v.z);
        if (std::abs(p.x - middle) > std::abs(at.x - middle)) at = p;
    }
    const bool left = middle > at.x;
    // Text on the left half ends at its point and text on the right half starts there, so both run
    // outwards, one character width away from the mark.
    dc.SetTextAlign(left ? TA_RIGHT | TA_TOP : TA_LEFT | TA_TOP);
    at.x += left ? -c.m_nTextWidth : c.m_nTextWidth;
    // Half a row up centres the first line on the mark; further lines go below it.
    at.y -= height / 2;
    int row = 0;
    for (std::string_view line : TextLines(text)) Write(at.x, at.y + height * row++, line);
    // FloorText and later drawing expect left alignment, so it is set back here.
    dc.SetTextAlign(TA_LEFT | TA_TOP);
}

void SGraph3D::AnnotationPass::FloorText(float q, const std::string& text) const {
    TEXTMEASURE m{height, width, c.m_bLabelFontBold, c.m_bLabelFontItalic, c.m_bLabelFontUnderline,
                  c.m_strLabelFont.GetString(), text.c_str(), 0};
    // The width must be known before placing, since the place and the angle of the text are worked
    // out from it. Unlike the wall text, this one is written in a single piece, line feeds
    // included.
    const int measured = vx::MeasureTextWidth(c, &m);
    const FloorLabelPlace place = c.PlaceFloorLabel(axis, q, measured, height, width);
    // The angled font replaces the upright one and stays selected after the text. The next floor
    // text brings its own, and DrawAxisAnnotations puts the old font back after the last mark.
    vx::SelectAndRelease(&dc, Font(place.escapement, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY));
    Write(place.origin.x, place.origin.y, text);
}
