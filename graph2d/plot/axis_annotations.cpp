// BaseGrph::DrawAxisAnnotations: the host's texts at values of the X axis
// or of the first left Y axis.  The grouping compares each annotation with
// the next one in the list only, so values given out of order are placed
// as the list has them.
#include <algorithm>
#include <cmath>
#include <optional>

#include "graph2d/model/base_grph.h"
#include "platform/afx/gdi/cdc.h"
#include "render/annotation_colors.h"
#include "render/image_frame.h"
#include "render/select_and_release.h"
#include "render/text_sizes.h"
#include "render/titles.h"
#include "render/truncated_product.h"
#include "vxgraphs.h"

namespace {

constexpr UINT kFewestLookAhead = 5, kMostLookAhead = 200;
constexpr int kXAxis = 1;
constexpr int kTextReadingUpwards = 900;
constexpr int kXAxisAnnotationHotSpot = 7, kYAxisAnnotationHotSpot = 8;
constexpr size_t kYTickMarksMargin = 2;

// How one axis's texts spread: `step` per text along the axis, `spacing`
// between two texts of a group, the half extent of a group and the reach
// that joins the next text as factors of the step, and the shift of a
// group's centre.
struct AxisSpread {
    int step;
    int spacing;
    double halfExtent;
    double joinReach;
    int centreShift;
};

// The axis scale the values are placed on: the drawn range (in decades when
// logarithmic), logical units per value, and the value the axis counts from.
struct AnnotatedScale {
    double min, max, scale;
    bool log;
    double origin;

    double Position(double v) const {
        const double r = v - origin;
        return log ? std::log10(r) : r;
    }
    double Offset(double v) const { return Position(v) - min; }
    bool InRange(double v) const {
        if (log && !(v - origin > 0.0)) return false;
        const double p = Position(v);
        return p >= min && p <= max;
    }
};

// Annotations first .. last, of which `counted` make up the group's extent
// and `lastValued` is the last one with a value (not the null value).
struct AnnotationGroup {
    int first, last, counted, lastValued;
};

UINT ClampedLookAhead(int stored) { return std::clamp(UINT(stored), kFewestLookAhead, kMostLookAhead); }

class AxisAnnotationDrawing {
public:
    AxisAnnotationDrawing(BaseGrph& g, CDC& dc, bool xAxis, int lookAhead)
        : g_(g),
          dc_(dc),
          xAxis_(xAxis),
          lookAhead_(lookAhead),
          values_(xAxis ? g.m_adXAxisAnnotationValue : g.m_adYAxisAnnotationValue),
          texts_(xAxis ? g.m_aXAxisAnnotationText : g.m_aYAxisAnnotationText),
          colors_(xAxis ? g.m_aXAxisAnnotationColor : g.m_aYAxisAnnotationColor),
          hotSpots_((xAxis ? g.m_nXAxisAnnotationHeight : g.m_nYAxisAnnotationHeight) != 0),
          h_(g.m_nTextHeight * g.m_nAxisAnnotationTextSize / 100),
          w_(g.m_nTextWidth * g.m_nAxisAnnotationTextSize / 100),
          spread_(xAxis ? AxisSpread{w_, 2 * w_, 1.0, 1.0, 0} : AxisSpread{h_, h_, 0.5, 0.5 * 0.2, h_}),
          scale_(xAxis ? XScale(g) : YScale(g)) {}

    void Draw() {
        SelectTools();
        const int count = values_.GetSize();
        for (int i = 0; i < count; ++i) {
            if (!scale_.InRange(values_.GetAt(i)) || texts_.GetAt(i).IsEmpty()) continue;
            const AnnotationGroup group = Grow(i);
            DrawGroup(group, Start(group));
            i = group.last;
        }
    }

private:
    static AnnotatedScale XScale(const BaseGrph& g) {
        return {g.m_dXDrawnMin, g.m_dXMax, g.m_dXUnitsToLogical, g.m_bXLog != 0, g.FirstPointInView()};
    }
    static AnnotatedScale YScale(const BaseGrph& g) {
        const vx::ShownPos first{0};
        return {g.m_adYMin[first], g.m_adYMax[first], g.m_adYScale[first], g.m_abYLog[first] != 0, 0.0};
    }

    void SelectTools() {
        const int escapement = xAxis_ ? kTextReadingUpwards : 0;
        vx::SelectAndRelease(&dc_, HGDIOBJ(vx::CreateChartFont(g_, h_, w_, escapement, escapement,
                                                            vx::LabelFontWeight(g_), g_.m_bLabelFontItalic,
                                                            g_.m_bLabelFontUnderline, FALSE, g_.m_nCharSet, 0, 0,
                                                            0, FF_ROMAN, g_.m_strLabelFont)));
        vx::SelectTextColor(g_, &dc_, vx::DefaultAnnotationColor(g_));
        dc_.SetBkMode(TRANSPARENT);
        dc_.SetTextAlign(TA_LEFT | TA_TOP);
        vx::SelectAndRelease(&dc_, HGDIOBJ(CreatePen(PS_SOLID, 1, g_.m_crGraphFore)));
    }

    // The group that annotation `first` starts: the next annotations join
    // while the group's texts would reach theirs, up to the look-ahead.  A
    // null value joins without a say in the group's extent or centre.
    AnnotationGroup Grow(int first) const {
        const int last = values_.GetSize() - 1;
        const double d = scale_.Offset(values_.GetAt(first));
        int counted = 0, k = 0, lastValued = first;
        for (; k < lookAhead_; ++k) {
            if (first + k == last) {
                ++counted;
                break;
            }
            const double b = values_.GetAt(first + k + 1);
            if (b == g_.m_dNullValue) continue;
            ++counted;
            if (scale_.Position(b) >= scale_.max) break;
            const double middle = (scale_.Offset(values_.GetAt(lastValued)) + d) / 2.0 * scale_.scale;
            const double reach = counted * spread_.step * spread_.joinReach;
            const double next = scale_.Offset(b) * scale_.scale - spread_.step;
            if (reach + middle < next) break;
            lastValued = first + k + 1;
        }
        return {first, first + k, counted, lastValued};
    }

    // Where the group's first text stands along the axis: centred on its
    // first and last values, after the previous group, inside the plot (the
    // far bound winning when the group is longer than the plot).
    double Start(const AnnotationGroup& group) const {
        const double z = scale_.Offset(values_.GetAt(group.lastValued)), d = scale_.Offset(values_.GetAt(group.first));
        const double centre = (z + d) / 2.0 * scale_.scale + spread_.centreShift;
        double start = centre - group.counted * spread_.step * spread_.halfExtent;
        if (previousEnd_ > start) start = previousEnd_;
        const RECT& plot = g_.m_rcPlot;
        const int low = xAxis_ ? 0 : h_;
        const int high = xAxis_ ? plot.right - plot.left - group.counted * 2 * w_
                                : plot.bottom - plot.top - (group.counted - 1) * h_;
        if (!(start >= low)) start = low;
        return std::min(start, double(high));
    }

    void DrawGroup(const AnnotationGroup& group, double start) {
        const bool ownColors = vx::UsesAnnotationColors(g_, colors_);
        for (int i = group.first; i <= group.last; ++i) {
            const double pos = (i - group.first) * spread_.spacing + start;
            previousEnd_ = int(spread_.spacing + pos);
            if (ownColors) vx::SelectTextColor(g_, &dc_, vx::AnnotationColor(g_, colors_, i));
            const CString text = texts_.GetAt(i);
            const POINT at = TextPosition(pos);
            if (vx::ShadowsLabelText(g_)) vx::DrawTextShadow(g_, &dc_, at.x, at.y, text, text.GetLength());
            dc_.TextOut(at.x, at.y, text, text.GetLength());
            if (hotSpots_) AddHotSpot(at, text, i);
            DrawLeaderLine(at, scale_.Offset(values_.GetAt(i)) * scale_.scale);
        }
    }

    POINT TextPosition(double pos) const {
        const RECT& plot = g_.m_rcPlot;
        if (xAxis_) return {int(plot.left + pos), plot.bottom - h_};
        return {TextColumn(), int(plot.bottom - pos)};
    }
    int TextColumn() const { return g_.m_rcPlot.left + g_.m_anLayoutMargins[kYTickMarksMargin] + 2 * w_; }

    void AddHotSpot(POINT at, const CString& text, int i) {
        const TEXTMEASURE measure{h_,     w_, g_.m_bLabelFontBold, g_.m_bLabelFontItalic, g_.m_bLabelFontUnderline,
                                  g_.m_strLabelFont, text, 0};
        const int width = vx::MeasureTextWidth(g_, &measure);
        if (xAxis_)
            g_.m_aHotSpots.Add(at.x, at.y - vx::TruncatedProduct(g_.m_fAspect, width), at.x + spread_.spacing, at.y,
                               kXAxisAnnotationHotSpot, i, 0);
        else
            g_.m_aHotSpots.Add(at.x, at.y, at.x + width, at.y + h_, kYAxisAnnotationHotSpot, i, 0);
    }

    // From the text to the annotation's own value on the axis, which may lie
    // anywhere for the later texts of a group; no line where it has no place.
    void DrawLeaderLine(POINT text, double offset) {
        if (std::isnan(offset)) return;
        const RECT& plot = g_.m_rcPlot;
        if (xAxis_) {
            dc_.MoveTo(text.x + w_, text.y);
            dc_.LineTo(HeldCoordinate(plot.left + offset, 0), plot.bottom);
        } else {
            dc_.MoveTo(text.x, text.y + h_ / 2);
            dc_.LineTo(plot.left, HeldCoordinate(plot.bottom - offset, 2));
        }
    }
    // Inside the pixel clamp of x (index 0) or y (index 2).
    int HeldCoordinate(double v, size_t index) const {
        return int(std::clamp(v, double(g_.m_afPixelClamp[index]), double(g_.m_afPixelClamp[index + 1])));
    }

    BaseGrph& g_;
    CDC& dc_;
    const bool xAxis_;
    const int lookAhead_;
    const NCDoubleArray& values_;
    const NCLabelArray& texts_;
    const NCDWordArray& colors_;
    const bool hotSpots_;
    const int h_, w_;
    const AxisSpread spread_;
    const AnnotatedScale scale_;
    int previousEnd_ = 0;
};

}  // namespace

void BaseGrph::DrawAxisAnnotations(int nAxis) {
    m_nAxisAnnotLookAhead = int(ClampedLookAhead(m_nAxisAnnotLookAhead));
    const bool xAxis = nAxis == kXAxis;
    if (!xAxis && !m_bAnyLeftY) return;
    CDC* dc = vx::LayerDrawingDC(*this, m_pDataDC);
    if (!dc) return;
    AxisAnnotationDrawing(*this, *dc, xAxis, m_nAxisAnnotLookAhead).Draw();
}
