// The Graph's point labels along the bottom X axis: horizontal, turned,
// slanted by 35 degrees, in two staggered rows or split into lines, or
// standing above a data table shown alone; each may become a hot spot.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "charts/graph/graph.h"
#include "charts/graph/point_columns.h"
#include "graph2d/layout/layout_margins.h"
#include "graph2d/layout/number_label_text.h"
#include "platform/afx/gdi/cdc.h"
#include "render/image_frame.h"
#include "render/label_placement.h"
#include "render/legend_base.h"
#include "render/text_sizes.h"
#include "render/titles.h"

namespace {

// Draws one row of X axis labels per call and records where each point label can be clicked. The
// entry point clears the old label hot spots, finds a DC and builds a drawing object, which fixes
// the text angle once; font, alignment, position, cutting and hot spot shape all follow from that
// angle. The font is set up before any label is drawn. Each slot is then mapped to a point, whose
// text, x and y are worked out in that order, because y can depend on the text. A histogram labels
// its bin edges instead and records no hot spots.
constexpr int kUpward = 900, kDownward = 2700, kSlanted = 3250;
constexpr int kTableAlone = 1;
constexpr COLORREF kColorNotSet = 1;
constexpr size_t kLabelMax = 255, kLineMax = 127, kNumberMax = 25;
constexpr double kCos35 = 0.8191520, kSin35 = 0.5735765;
constexpr int kQualityLabels = 1;
constexpr const char* kEllipsis = "...";

// The X axis styles that show no point labels.
bool LabelsHidden(int style) { return style == 1 || style == 3 || style == 4; }

class PointLabelDrawing {
public:
    PointLabelDrawing(Graph& c, CDC& dc, bool table)
        : c_(c), dc_(dc), table_(table), h_(c.m_nPointLabelHeight), wc_(c.m_nPointLabelWidth), columns_(c) {
        // The angle is computed from c_ alone, and must be set before any other method runs, since
        // they branch on it.
        escapement_ = Escapement();
    }

    void Draw();

private:
    int Escapement() const;
    void SetUpText();
    int LabelCount() const;
    int LabelX(int i) const;
    int LabelY(const std::string& text, bool moved) const;
    int UpwardLength(const std::string& text) const;
    std::string LabelText(int point) const;
    int TextLength(const std::string& text) const;
    void CutToLength(std::string& text, int length) const;
    std::string BinEdgeText(int i) const;
    void DrawPointLabel(int i, int points);
    void AddHotSpot(const std::string& text, int point, int x, int y);
    void DrawText(std::string_view text, int x, int y);
    void DrawLabel(std::string text, int x, int y);
    bool Rotated() const { return escapement_ != 0; }
    // Staggered rows move labels 2, 4, 6 ... to the lower row.
    bool Moved(int i) const { return c_.m_bPointLabelsStaggered && i % 2 == 0; }

    Graph& c_;
    CDC& dc_;
    // Matters only when the data table is shown alone: labels are then placed from the table's top
    // edge instead of the plot's bottom.
    bool table_;
    int h_, wc_;
    vx::graph::PointColumns columns_;
    int escapement_;
};

// Angles are in tenths of a degree, counterclockwise: 900 reads upward, 2700 downward, and 3250
// slopes 35 degrees down to the right. A table shown alone is tested before slanting, so its
// vertical labels read upward whatever the slant setting.
int PointLabelDrawing::Escapement() const {
    if (!c_.m_bPointLabelsVertical) return 0;
    if (c_.m_nActiveGraphTableMode == kTableAlone) return kUpward;
    if (c_.m_bPointLabelsSlanted) return kSlanted;
    return c_.m_bTurnedXLabelsUpward ? kUpward : kDownward;
}

void PointLabelDrawing::SetUpText() {
    const HFONT font = vx::CreateChartFont(c_, h_, wc_, escapement_, escapement_, vx::LabelFontWeight(c_),
                                           c_.m_bLabelFontItalic, c_.m_bLabelFontUnderline, FALSE, c_.m_nCharSet, 0,
                                           0, kQualityLabels, FF_ROMAN, c_.m_strLabelFont);
    // The recording DC keeps the font usable after its handle goes.
    dc_.SelectObject(HGDIOBJ(font));
    DeleteObject(font);
    vx::SelectTextColor(c_, &dc_, c_.m_crDeskFore);
    dc_.SetBkColor(c_.m_crDeskBack);
    dc_.SetBkMode(TRANSPARENT);
    // The value 1 means that the labels have no colour of their own, and the desk foreground
    // chosen above stays.
    if (c_.m_crXLabel != kColorNotSet) vx::SelectTextColor(c_, &dc_, c_.m_crXLabel);
    // Turned text hangs from its starting corner, level text is centred on x. The offsets in
    // LabelX and the hot spot shapes rely on this.
    dc_.SetTextAlign(Rotated() ? TA_LEFT | TA_TOP : TA_CENTER | TA_TOP);
}

// A nonzero column count wins over the number of active points, so there can be more slots than
// points; DrawPointLabel skips the surplus.
int PointLabelDrawing::LabelCount() const {
    if (c_.m_nLabelColumns != 0) return c_.m_nLabelColumns;
    return c_.m_pActivePoints ? c_.m_pActivePoints->GetSize() : 0;
}

int PointLabelDrawing::LabelX(int i) const {
    int x = columns_.X(i);
    if (c_.m_bHistogram) x -= int(columns_.Spacing() / 2);  // at the bin edges
    // Text turned downward lies to the left of its x and upward text to the right, so half of a
    // 2.5-character strip is added or taken off to centre it. With a width of 8 the strip is 20
    // wide and the shift is 10.
    if (escapement_ == kDownward) x += int(1.25 * wc_);
    if (escapement_ == kUpward || escapement_ == kSlanted) x -= int(1.25 * wc_);
    return x;
}

// How far below its start a label reading upward reaches.
int PointLabelDrawing::UpwardLength(const std::string& text) const {
    CDC* measure = c_.m_pMeasureDC;
    if (!measure) return 0;
    const HFONT font = vx::CreateChartFont(c_, h_, wc_, kUpward, kUpward,
                                           c_.m_bLabelFontBold ? vx::kWeightBold : vx::kWeightNormal,
                                           c_.m_bLabelFontItalic, c_.m_bLabelFontUnderline, FALSE, c_.m_nCharSet, 0,
                                           0, 0, FF_ROMAN, c_.m_strLabelFont);
    const HGDIOBJ old = measure->SelectObject(HGDIOBJ(font));
    const int extent = measure->GetTextExtent(text.c_str(), int(text.size())).cx;
    // The measuring DC outlives this font, so its old font goes back before the new one is
    // deleted.
    measure->SelectObject(old);
    DeleteObject(font);
    // The extent is in X units but the label stands on end, so the aspect converts it to Y units:
    // 120 at an aspect of 1.5 reaches 180.
    return int(c_.m_fAspect * float(extent));
}

int PointLabelDrawing::LabelY(const std::string& text, bool moved) const {
    using namespace vx::margins;
    const int ticks = c_.m_anLayoutMargins[kXTicks], title = c_.m_anLayoutMargins[kXTitle];
    const int bottom = c_.m_rcPlot.bottom;
    const int factorRoom = int(c_.m_nTextHeight * c_.m_dXLabelHeightFactor);
    int y;
    if (table_ && c_.m_nActiveGraphTableMode == kTableAlone) {
        const int top = c_.m_rcGraphTable.top;
        y = Rotated() ? top - ticks / 4
                      : top - int(c_.m_fLogicalPerPixelY) - int(0.2 * h_) - c_.m_anLayoutMargins[kXLabels];
    } else if (Rotated()) {
        y = ticks / 2 + bottom + title / 8 + factorRoom;
        // Upward text starts at its lower end, so the start moves down by the text's length to
        // keep its far end just below the axis.
        if (escapement_ == kUpward) y += UpwardLength(text);
    } else {
        y = ticks / 2 + bottom + factorRoom;
    }
    if (moved) {
        // The lower row clears all lines of the upper one: with height 20 and 2 lines it drops 20
        // + 19 = 39. A line count of 0 means unsplit labels and must not subtract a line.
        if (c_.m_nPointLabelLines != 0) y += (c_.m_nPointLabelLines - 1) * h_;
        y += int(0.95 * h_);
    }
    return y;
}

std::string PointLabelDrawing::LabelText(int point) const {
    std::string scratch;
    std::string text(vx::AxisPointLabel(c_.m_aszPointLabels, point, scratch));
    if (text.size() > kLabelMax) text.resize(kLabelMax);
    const bool turned = escapement_ == kUpward || escapement_ == kDownward;
    // Slanted and level labels are not cut here, and a limit of 0 means no limit.
    if (turned && c_.m_nTurnedPointLabelLength > 0) CutToLength(text, c_.m_nTurnedPointLabelLength);
    return text;
}

int PointLabelDrawing::TextLength(const std::string& text) const {
    const TEXTMEASURE measure{h_, wc_, c_.m_bLabelFontBold, c_.m_bLabelFontItalic, c_.m_bLabelFontUnderline,
                              c_.m_strLabelFont, text.c_str(), 0};
    return vx::MeasureTextWidth(c_, &measure);
}

// The longest start of the text that, with an ellipsis after it, is no
// longer than `length`; the text stays whole when it is short enough.
void PointLabelDrawing::CutToLength(std::string& text, int length) const {
    if (TextLength(text) <= length) return;
    // Bisection: `over` is always a length known to be too long, `fits` one that fits, or 0. If 6
    // of 10 characters fit, it tries 5, 7, 6 and keeps 6.
    size_t fits = 0, over = text.size();
    while (over - fits > 1) {
        const size_t middle = (fits + over) / 2;
        if (TextLength(text.substr(0, middle) + kEllipsis) <= length) fits = middle;
        else over = middle;
    }
    // When not even one character fits, the ellipsis stands alone.
    text = text.substr(0, fits) + kEllipsis;
}

// Edge i (from 1) of the histogram bins, in the units of the count axis.
std::string PointLabelDrawing::BinEdgeText(int i) const {
    const int exponent = c_.m_anYExponent[0];
    const bool raw = c_.m_bExponentScalesData, logarithmic = c_.m_abYLogComputed[0];
    double value = c_.m_adYRawMin[0];
    if (raw && exponent != 0 && logarithmic) value += exponent;
    // Edge 1 is the axis minimum itself. With minimum 2000, width 500 and exponent 3, edge 3 is
    // 3000, which the next step scales to 3 when the data is neither raw nor logarithmic.
    value += (i - 1) * c_.m_dHistogramBinWidth;
    if (!raw && !logarithmic) value *= std::pow(10.0, -exponent);
    std::string number = vx::FormattedNumber(LPCSTR(c_.m_strNumberFormat), value, kNumberMax);
    vx::ApplyDecimalSeparator(c_, number.data());
    if (logarithmic) return "e" + number;
    // Zero is written without an exponent term.
    if (exponent != 0 && value != 0.0) vx::AppendExponentTerm(c_, exponent, number);
    return number;
}

void PointLabelDrawing::AddHotSpot(const std::string& text, int point, int x, int y) {
    const TEXTMEASURE measure{h_, wc_, c_.m_bLabelFontBold, c_.m_bLabelFontItalic, c_.m_bLabelFontUnderline,
                              c_.m_strLabelFont, text.c_str(), 0};
    const int t = vx::MeasureTextWidth(c_, &measure);
    const float aspect = c_.m_fAspect;
    const int length = int(aspect * float(t));
    switch (escapement_) {
    case 0: c_.m_aLabelHotSpots.Add(x - t / 2, y, x + t / 2, y + h_, VXHS_POINT, point, 0); return;
    case kDownward: c_.m_aLabelHotSpots.Add(x - int(2.5 * wc_), y, x, y + length, VXHS_POINT, point, 0); return;
    case kUpward: c_.m_aLabelHotSpots.Add(x, y - length, x + int(2.5 * wc_), y, VXHS_POINT, point, 0); return;
    default: break;
    }
    // A slanted label is a parallelogram along its baseline.
    const int cy = int(h_ / 2.0 * -kSin35);
    const float cx = float(int(h_ / 2.0 * kCos35)) / aspect;
    const POINT a{x - int(2.0 * wc_), y + h_ + cy};
    const POINT b{a.x + int(kCos35 * t), a.y + int(aspect * float(int(kSin35 * t)))};
    const int dx = int(1.5f * cx), dy = int(1.5 * cy);
    const POINT corners[4] = {a, {a.x + dx, a.y + dy}, {b.x + dx, b.y + dy}, b};
    const HRGN region = ::CreatePolygonRgn(corners, 4, ALTERNATE);
    // A slanted label needs a region, so it goes to m_aHotSpots rather than the rectangle list; if
    // the region cannot be created, the label is still drawn but gets no hot spot.
    if (region) c_.m_aHotSpots.AddRegion(region, VXHS_POINT, point, 0);
}

void PointLabelDrawing::DrawText(std::string_view text, int x, int y) {
    const int n = int(text.size());
    // The shadow goes first so that the text covers it. The view may be a piece of a longer label
    // without a terminator, so the length is passed along.
    if (vx::ShadowsLabelText(c_)) vx::DrawTextShadow(c_, &dc_, x, y, text.data(), n);
    dc_.TextOut(x, y, text.data(), n);
}

void PointLabelDrawing::DrawLabel(std::string text, int x, int y) {
    const char separator = char(c_.m_chSeparator);
    const int lines = c_.m_nPointLabelLines;
    if (c_.m_bAxesRotated || lines == 0 || Rotated()) {
        // Text kept on one line shows its separators as spaces; with a line count of 0 the labels
        // are not split and the character stays as it is.
        if (lines != 0) std::replace(text.begin(), text.end(), separator, ' ');
        DrawText(text, x, y);
        return;
    }
    std::string_view rest = text;
    for (int k = 0;; ++k) {
        const size_t end = rest.find(separator);
        // Without a separator `end` is npos, the largest value, so the minimum falls to the rest
        // of the text or 127 characters.
        const std::string_view line = rest.substr(0, std::min({end, rest.size(), kLineMax}));
        DrawText(line, x, y + k * h_);
        if (end == std::string_view::npos) return;
        // Skips by the separator's place, not the drawn length, so characters past the line limit
        // are dropped instead of starting the next line.
        rest.remove_prefix(end + 1);
    }
}

void PointLabelDrawing::DrawPointLabel(int i, int points) {
    const int position = columns_.Position(i);
    // Also guards the list access below: without active points `points` is 0 and every position
    // returns here.
    if (position < 1 || position > points) return;
    // Positions count from 1 and the list from 0, so position 3 reads element 2, which holds the
    // point's own number.
    const int point = int(c_.m_pActivePoints->GetAt(position - 1));
    const std::string text = LabelText(point);
    const int x = LabelX(i), y = LabelY(text, Moved(i));
    if (c_.m_bPointHotSpots) AddHotSpot(text, point, x, y);
    DrawLabel(text, x, y);
}

void PointLabelDrawing::Draw() {
    SetUpText();
    if (c_.m_bHistogram) {
        // Bins have one more edge than their count: 10 bins get 11 labels.
        for (int i = 1; i <= c_.m_nHistogramBins + 1; ++i) {
            const std::string text = BinEdgeText(i);
            DrawLabel(text, LabelX(i), LabelY(text, Moved(i)));
        }
        return;
    }
    const int points = c_.m_pActivePoints ? c_.m_pActivePoints->GetSize() : 0;
    for (int i = 1, count = LabelCount(); i <= count; ++i) DrawPointLabel(i, points);
}

}  // namespace

void Graph::DrawPointLabels(int nWithTable) {
    // Cleared before the early returns, so hidden labels leave no hot spots from an earlier
    // drawing.
    m_aLabelHotSpots.RemoveAll();
    if (LabelsHidden(m_nXAxisStyle)) return;
    CDC* dc = vx::LayerDrawingDC(*this, m_pOverlayDC);
    if (!dc) return;
    PointLabelDrawing(*this, *dc, nWithTable != 0).Draw();
}
