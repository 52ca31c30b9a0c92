// The 3D scatter: every subset as markers, a polyline, both, or a curtain
// hanging from its polyline to the floor, in three passes (the drawing,
// the marked points, the labels), with data-point hot spots and the boxes
// along lines that label placement keeps clear of.
#include "charts/graph3d/sgraph3d_scatter.h"

#include <algorithm>
#include <climits>
#include <tuple>
#include <cmath>
#include <vector>

#include "charts/graph3d/sgraph3d.h"
#include "graph2d/plot/aspect_extents.h"
#include "graph2d/plot/data_labels.h"
#include "graph2d/plot/plotted_position.h"
#include "platform/afx/gdi/cdc.h"
#include "render/export_number_text.h"
#include "render/gdi_cache_scope.h"
#include "render/label_placement.h"
#include "render/pixel_snap.h"
#include "render/point_symbols.h"
#include "render/text_sizes.h"
#include "render/titles.h"

namespace {

// Share of the picture handed to GetMarkerSize for the half-size of hot spots. Prepare uses the
// result for the boxes that labels avoid and for the circles of marked points too.
constexpr float kHotSpotFactor = 0.003f;
constexpr int kSolidCircle = 3;
// Styles run 0 to 3: 0 draws markers, 1 lines, 2 both, 3 the curtain. DrawSubset picks the line
// and marker parts by these numbers, and DrawScatter uses this one as the upper limit.
constexpr int kCurtainStyle = 3;
constexpr int kLastMarkerSpacing = 9;
constexpr COLORREF kBlack = 0x000000, kWhite = 0xFFFFFF, kCurtainGray = 0xC0C0C0;
constexpr float kLabelFontShare = 0.85f;
constexpr float kLabelOffsetShare = 0.75f;
constexpr int kPitchAndFamily = 16;
// The back-to-front order of the curtains holds from this turn up to the
// last one before the next quarter.
constexpr int kFirstBackTurn = 90, kEndBackTurn = 271;

// The marker size of a line-width class: thin, medium, thick, extra thin.
float MarkerFactor(int lineWidthClass) {
    // Class 1 shares the default, so a class outside 0 to 3 gets the medium size.
    switch (lineWidthClass) {
    case 0: return 0.003f;
    case 2: return 0.007f;
    case 3: return 0.001f;
    default: return 0.0045f;
    }
}

bool Overlap(const RECT& a, const RECT& b) {
    // IntersectRect reports an empty intersection as FALSE, so rectangles that merely share an
    // edge do not overlap.
    RECT common{};
    return ::IntersectRect(&common, &a, &b) != FALSE;
}

}  // namespace

namespace vx {

std::string ScatterLabelText(const SGraph3D& chart, int subset, int point, double x, double y) {
    std::string text = " ";
    // The log flags of the 3D chart are never set: its axes are linear.
    const auto value = [&](double v, int exponent) {
        // With exponent 3 a value of 2500 prints as 2.5. The division is left out when the
        // exponent already scales the data, or it would count twice.
        if (!chart.m_bExponentScalesData) v *= std::pow(10.0, -exponent);
        return ExportNumber(chart, v, FALSE);
    };
    switch (chart.m_nDataLabelSource) {
    case VXDT_VALUE:
        // The separator is a fixed array, so strnlen stops at its size even when no terminating
        // zero fits in.
        return text + value(x, chart.m_nXExponent) +
               std::string(chart.m_szListSep.data(), strnlen(chart.m_szListSep.data(), chart.m_szListSep.size())) +
               value(y, chart.m_nYExponent);
    case VXDT_POINTLABEL: return text + chart.m_aszPointLabels.GetAt(point).GetString();
    case VXDT_LABELTEXT: return text + chart.m_aDataLabels.GetAt(int(ScatterDataIndex(chart, subset, point))).GetString();
    default: return text;
    }
}

int64_t ScatterDataIndex(const SGraph3D& chart, int subset, int point) {
    // The product is formed in 64 bits because subsets times points can pass the int range. With 3
    // subsets of 5 points, point 1 of subset 2 is cell 2*5+1 = 11 in subset-major order and 1*3+2
    // = 5 otherwise.
    return chart.m_bSubsetMajor ? int64_t(subset) * chart.m_nPoints + point : int64_t(point) * chart.m_nSubsets + subset;
}

}  // namespace vx

namespace {

// One DrawScatter call: its sizes, colours and pens, and per subset the
// positions it last drew at.
class ScatterDrawing {
public:
    ScatterDrawing(SGraph3D& chart, CDC* dc, int style) : c_(chart), dc_(dc), style_(style) {}

    void Run() {
        // Sizes, colours and pens must exist before the first pass. The label pass comes last
        // because the normal pass records the boxes that labels keep clear of. When drawing is
        // stopped the later passes are skipped, but Finish still runs and releases the font and
        // the black pen.
        Prepare();
        const vx::GdiCacheScope caches(c_);
        RunPass(Pass::kNormal);
        if (!c_.m_bStopDrawing && c_.m_bMarkPoints) RunPass(Pass::kMarkPoints);
        // The label pass also serves the symbols set along lines, so it can run with data labels
        // switched off. That is why the drawing parts test m_bCurDataLabels again before they
        // write a label.
        const bool symbolsAlongLines = c_.m_nViewingStyle == VXVS_MONOSYMBOL && c_.m_nSubsets > 1;
        if (!c_.m_bStopDrawing && (c_.m_bCurDataLabels || symbolsAlongLines)) RunPass(Pass::kLabels);
        Finish();
    }

private:
    enum class Pass { kNormal, kMarkPoints, kLabels };

    // A point of the slot list on the screen; missing when any of its
    // values is the axis's missing value.
    struct Slot {
        // Index of the point within its subset, which differs from the slot number when
        // m_pDrawPoints selects points.
        int point = 0;
        int64_t cell = 0;
        bool missing = true;
        POINT at{};
        double x = 0.0, y = 0.0, z = 0.0;
    };

    void Prepare() {
        // Whole tenths: a setting of 25 gives 2, and one below 10 gives 0.
        tolerance_ = c_.m_nPlotTolerance / 10;
        slots_ = c_.m_pDrawPoints ? c_.m_pDrawPoints->GetSize() : std::max(c_.m_nPoints, 0);
        if (c_.m_bCurDataLabels) SelectLabelFont();
        MakeColorTable();
        MarkerHalfSize();
        c_.GetMarkerSize(&spotW_, &spotH_, kHotSpotFactor);
        vx::SnapSizeToPixels(c_, &spotW_, &spotH_);
        c_.m_nMarkerSpacing = std::clamp(c_.m_nMarkerSpacing, 0, kLastMarkerSpacing);
        // A higher setting brings the symbols closer: the distance falls from about 0.21 of the
        // logical width at 0 to about 0.03 at 9. The clamp above keeps the factor positive, since
        // it would drop below zero from 11 on, and it also changes the chart's own field.
        spacing_ = int((0.21f - 0.02f * float(c_.m_nMarkerSpacing)) * float(c_.m_nLogicalWidth));
        blackPen_ = ::CreatePen(PS_SOLID, 1, kBlack);
    }

    void Finish() {
        if (labelFont_) {
            // GDI does not properly delete a font that is still selected, so the earlier one goes
            // back first. When no font could be created nothing was selected and there is nothing
            // to put back.
            dc_->SelectObject(previousFont_);
            ::DeleteObject(labelFont_);
        }
        ::DeleteObject(blackPen_);
    }

    void SelectLabelFont() {
        labelHeight_ = int(float(c_.m_nTextHeight) * c_.m_fLabelTextScale * kLabelFontShare);
        labelWidth_ = int(float(c_.m_nTextWidth) * c_.m_fLabelTextScale * kLabelFontShare);
        labelFont_ = vx::CreateChartFont(c_, labelHeight_, labelWidth_, 0, 0, vx::LabelFontWeight(c_),
                                         c_.m_bLabelFontItalic, c_.m_bLabelFontUnderline, FALSE, c_.m_nCharSet,
                                         OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, kPitchAndFamily,
                                         c_.m_strLabelFont.GetString());
        if (labelFont_) previousFont_ = dc_->SelectObject(labelFont_);
        vx::SelectTextColor(c_, dc_, c_.m_crGraphFore);
        dc_->SetBkMode(TRANSPARENT);
        // DrawLabel passes the left top corner of the placed rectangle, which fits this alignment.
        dc_->SetTextAlign(TA_LEFT | TA_TOP);
    }

    void MakeColorTable() {
        c_.m_nColorCounter = 0;
        const bool mono = c_.m_nViewingStyle != VXVS_COLOR;
        const bool symbols = c_.m_anSubsetPointTypes.GetSize() >= c_.m_nSubsets;
        // The table has one entry more than there are subsets. The curtain outlines with entry 0
        // and fills subset s with entry s + 1, while the other styles use entry s.
        for (int k = 0; k <= c_.m_nSubsets; ++k) {
            COLORREF color = 0;
            // Monochrome charts with a symbol for each subset need no separate colours: black is
            // used, or white when the graph background is black (0), and curtains are gray.
            if (mono && symbols) color = style_ == kCurtainStyle ? kCurtainGray : (c_.m_crGraphBack != 0 ? kBlack : kWhite);
            else if (mono) color = c_.NextSubsetColor();
            else color = c_.m_acrSubsetColors.GetAt(k);
            colors_.push_back(color);
        }
    }

    void MarkerHalfSize() {
        const int logical = c_.m_nLogicalWidth;
        int size = int(float(logical) * MarkerFactor(c_.m_nLineWidth));
        const int larger = std::max(c_.m_nImageWidth, c_.m_nImageHeight);
        // A marker thinner than one image pixel is raised to one pixel. With logical width 10000
        // and the extra thin class, size is 10; on an image 500 pixels wide 1/500 exceeds
        // 10/10000, so size becomes 10000/500 = 20. The test for a larger side above 0 avoids
        // dividing by zero.
        if (larger > 0 && 1.0f / float(larger) > float(size) / float(logical))
            size = int(std::ceil(float(logical) / float(larger)));
        std::tie(markerW_, markerH_) = vx::AspectExtents(size, c_.m_fAspect);
        vx::SnapSizeToPixels(c_, &markerW_, &markerH_);
    }

    void RunPass(Pass pass) {
        pass_ = pass;
        const int subsets = c_.m_nSubsets;
        // Between these turns the subsets run from last to first, so that nearer curtains cover
        // farther ones. With 3 subsets the order is 2, 1, 0.
        const bool backToFront = style_ == kCurtainStyle && c_.m_nAppliedRotation >= kFirstBackTurn &&
                                 c_.m_nAppliedRotation < kEndBackTurn;
        for (int k = 1; k <= subsets && !c_.m_bStopDrawing; ++k) {
            const int s = backToFront ? subsets - k : k - 1;
            // Comparison subsets are drawn while m_bDrawingComparison is set and the others while
            // it is not. Both sides are reduced to bool first, so that differing nonzero values
            // still compare equal.
            if ((c_.m_aComparisonSubsets.Contains(UINT(s)) != FALSE) != (c_.m_bDrawingComparison != FALSE)) continue;
            DrawSubset(s);
        }
    }

    bool ListedOrAll(const NCUIntArray& subsets, int s) const {
        // An empty list stands for every subset.
        return subsets.GetSize() == 0 || subsets.Contains(UINT(s));
    }

    void DrawSubset(int s) {
        subset_ = s;
        color_ = colors_[size_t(style_ == kCurtainStyle ? s + 1 : s)];
        pointColors_ = c_.m_acrPointColors.GetSize() > 0 && ListedOrAll(c_.m_anPointColorSubsets, s);
        pointTypes_ = c_.m_anPointTypes.GetSize() > 0 && ListedOrAll(c_.m_anPointTypeSubsets, s);
        const HBRUSH brush = ::CreateSolidBrush(color_);
        HPEN pen = HPEN();
        const UINT lineType = style_ == kCurtainStyle ? 0 : c_.m_anSubsetLineTypes.GetAt(s);
        c_.CreateLineTypePen(&pen, style_ == kCurtainStyle ? colors_[0] : color_, lineType);
        const HGDIOBJ previousBrush = dc_->SelectObject(brush);
        // Marked points get a black outline, while the brush keeps the subset's colour. The
        // previous pen and brush return before the new ones are deleted, and also before the cache
        // scope in Run ends.
        const HGDIOBJ previousPen = dc_->SelectObject(pass_ == Pass::kMarkPoints ? blackPen_ : pen);
        if (style_ != 0 && pass_ != Pass::kMarkPoints) DrawLinePart(lineType);
        if (style_ == 0 || style_ == 2) DrawMarkerPart();
        dc_->SelectObject(previousPen);
        dc_->SelectObject(previousBrush);
        ::DeleteObject(pen);
        ::DeleteObject(brush);
    }

    Slot SlotAt(int j) {
        Slot slot;
        slot.point = c_.m_pDrawPoints ? int(c_.m_pDrawPoints->GetAt(j)) : j;
        // Early returns leave the slot missing. This covers a listed point outside the subset, a
        // cell beyond the int index of the arrays, and a value exactly equal to its axis's missing
        // value.
        if (slot.point < 0 || slot.point >= c_.m_nPoints) return slot;
        slot.cell = vx::ScatterDataIndex(c_, subset_, slot.point);
        if (slot.cell > INT_MAX) return slot;
        const int g = int(slot.cell);
        slot.x = c_.m_bDoubleX ? c_.m_adXData.GetAt(g) : double(c_.m_afXData.GetAt(g));
        slot.y = c_.m_bDoubleY ? c_.m_adYData.GetAt(g) : double(c_.m_afYData.GetAt(g));
        slot.z = c_.m_bDoubleZ ? c_.m_adZData.GetAt(g) : double(c_.m_afZData.GetAt(g));
        if (slot.x == c_.m_dNullX || slot.y == c_.m_dNullY || slot.z == c_.m_dNullZ) return slot;
        slot.missing = false;
        slot.at = Project(slot.x, slot.y, slot.z);
        return slot;
    }

    POINT Project(double x, double y, double z) {
        c_.m_dPointX = x;
        c_.m_dPointY = y;
        c_.m_dPointZ = z;
        // The projection takes its input from chart fields and leaves its result in others, so
        // each call overwrites the last one. The result is copied out at once, which lets Floor
        // project again without disturbing slot.at.
        c_.ProjectDataPoint(TRUE);
        return {c_.m_nPointScreenX, c_.m_nPointScreenY};
    }

    // The point below on the floor of the cube.
    POINT Floor(const Slot& slot) { return Project(slot.x, c_.m_dYMin, slot.z); }

    COLORREF PointColor(int64_t cell) const {
        return cell > INT_MAX ? COLORREF(0) : COLORREF(c_.m_acrPointColors.GetAt(int(cell)));
    }

    COLORREF LineStartColor(int64_t cell) const {
        if (!c_.m_bLineColorFromStart) return PointColor(cell);
        // This is the preceding point in the data, not the last one drawn. With 3 subsets in point
        // order, cell 7 takes the colour of cell 4, the same subset one point earlier. Cell 1
        // would give -2 and keeps its own colour.
        const int64_t before = c_.m_bSubsetMajor ? cell - 1 : cell - c_.m_nSubsets;
        return PointColor(before >= 0 ? before : cell);
    }

    void SelectPointLinePen(UINT lineType, COLORREF color) {
        const vx::PenShape shape = c_.LineTypePenShape(lineType);
        c_.SelectCachedPen(dc_, shape.nStyle, std::max(shape.nWidth, 1), color);
        c_.SelectCachedBrush(dc_, color);
    }

    void DrawLinePart(UINT lineType) {
        // The curtain is excluded because it is filled as one polygon after the loop and cannot
        // change colour from point to point.
        const bool perPoint = pointColors_ && pass_ == Pass::kNormal && style_ != kCurtainStyle;
        POINT last{0, 0};
        bool started = false, gap = false;
        RECT lastSpot{0, 0, 1, 1};
        std::vector<POINT> curtain;
        POINT closingFloor{};
        vx::OccupiedBoxes occupied(c_, c_.m_rcPlot);
        occupied.SetHalfSize(spotW_, spotH_);
        const bool avoided = c_.m_anAvoidSubsetLines.GetAt(subset_) != 0;
        for (int j = 0; j < slots_ && !c_.m_bStopDrawing; ++j) {
            const Slot slot = SlotAt(j);
            if (slot.missing) {
                // The next drawn point starts a new line with MoveTo. The curtain ignores the gap
                // and runs straight on to the next present point.
                gap = true;
                continue;
            }
            if (perPoint) SelectPointLinePen(lineType, LineStartColor(slot.cell));
            if (style_ == kCurtainStyle) {
                // Updated before the tolerance test, so that the closing edge stands below the
                // last present point even if that point is too close to be drawn.
                closingFloor = Floor(slot);
                if (curtain.empty()) curtain.push_back(closingFloor);
            }
            // A skipped point leaves last and gap as they are. Small steps therefore add up until
            // one is far enough away, and a pending gap still breaks the line there.
            if (vx::WithinTolerance(last, slot.at, tolerance_)) continue;
            if (style_ == kCurtainStyle) curtain.push_back(slot.at);
            // Style 2 is left to DrawMarkerPart, which adds the hot spots and labels of the same
            // points; doing it here as well would double them.
            if (style_ != 2 && pass_ == Pass::kNormal && c_.m_bDataHotSpots) AddHotSpot(slot, lastSpot);
            if (style_ == 1 && pass_ == Pass::kLabels && c_.m_bCurDataLabels) DrawLabel(slot);
            if (style_ != kCurtainStyle && pass_ != Pass::kLabels) {
                if (!started || gap) {
                    dc_->MoveTo(slot.at.x, slot.at.y);
                } else {
                    dc_->LineTo(slot.at.x, slot.at.y);
                    // Recorded in the normal pass, so that the boxes along the line are known when
                    // the label pass places its text.
                    if (pass_ == Pass::kNormal && avoided) occupied.AddSegment(last, slot.at);
                }
            }
            if (style_ == 1 && pass_ == Pass::kLabels && c_.m_nViewingStyle == VXVS_MONOSYMBOL && started)
                DrawSymbolAlongLine(last, slot.at);
            last = slot.at;
            started = true;
            gap = false;
        }
        // Closed at the last point reached, drawn or not, so a missing last
        // slot neither loses the curtain nor runs it into the next subset's.
        if (curtain.size() > 1) {
            curtain.push_back(closingFloor);
            // Points A, B and C give five corners: floor below A, A, B, C, floor below C. Polygon
            // joins the last to the first, which forms the bottom edge.
            dc_->Polygon(curtain.data(), int(curtain.size()));
        }
    }

    void DrawSymbolAlongLine(POINT from, POINT to) {
        const POINT mid{(from.x + to.x) / 2, (from.y + to.y) / 2};
        // A symbol is skipped when it is near the previous one in both directions. That position
        // carries over between subsets, so symbols of neighbouring lines are kept apart too.
        if (std::abs(mid.x - lastAlongLine_.x) <= spacing_ && std::abs(mid.y - lastAlongLine_.y) <= spacing_) return;
        const HBRUSH brush = ::CreateSolidBrush(color_);
        const HGDIOBJ previous = dc_->SelectObject(brush);
        vx::DrawPointSymbol(c_, int(c_.m_anSubsetPointTypes.GetAt(subset_)), dc_, mid.x, mid.y, markerW_, markerH_,
                            color_, TRUE);
        dc_->SelectObject(previous);
        ::DeleteObject(brush);
        dc_->MoveTo(to.x, to.y);
        lastAlongLine_ = mid;
    }

    void DrawMarkerPart() {
        POINT last{0, 0};
        RECT lastSpot{0, 0, 1, 1};
        const bool perPoint = pointColors_ && pass_ == Pass::kNormal;
        for (int j = 0; j < slots_ && !c_.m_bStopDrawing; ++j) {
            const Slot slot = SlotAt(j);
            if (slot.missing || vx::WithinTolerance(last, slot.at, tolerance_)) continue;
            last = slot.at;
            const COLORREF color = perPoint ? PointColor(slot.cell) : color_;
            if (perPoint) {
                c_.SelectCachedPen(dc_, PS_SOLID, 1, color);
                c_.SelectCachedBrush(dc_, color);
            }
            switch (pass_) {
            case Pass::kNormal: {
                // The type set for the single point wins when this subset uses point types;
                // otherwise the subset's own type applies.
                const int type = pointTypes_ && slot.cell <= INT_MAX ? int(c_.m_anPointTypes.GetAt(int(slot.cell)))
                                                                    : int(c_.m_anSubsetPointTypes.GetAt(subset_));
                vx::DrawPointSymbol(c_, type, dc_, slot.at.x, slot.at.y, markerW_, markerH_, color, TRUE);
                if (c_.m_bDataHotSpots) AddHotSpot(slot, lastSpot);
                const RECT box = HotSpotBox(slot.at);
                // Labels are placed in a later pass and keep clear of this box. It is recorded
                // whether or not hot spots are wanted.
                c_.m_aOccupiedRects.Add(box.left, box.top, box.right, box.bottom);
                break;
            }
            case Pass::kMarkPoints:
                vx::DrawPointSymbol(c_, kSolidCircle, dc_, slot.at.x, slot.at.y, spotW_, spotH_, color, TRUE);
                break;
            case Pass::kLabels:
                if (c_.m_bCurDataLabels) DrawLabel(slot);
                break;
            }
        }
    }

    RECT HotSpotBox(POINT at) const {
        return {at.x - spotW_, at.y - spotH_, at.x + spotW_, at.y + spotH_};
    }

    void AddHotSpot(const Slot& slot, RECT& lastSpot) {
        const RECT spot = HotSpotBox(slot.at);
        RECT inside{};
        // A spot that overlaps the last one added is dropped, which thins out dense points.
        // lastSpot holds the unclipped box and moves on only when a spot is added; a spot wholly
        // outside the plot is dropped as well.
        if (Overlap(spot, lastSpot) || !::IntersectRect(&inside, &spot, &c_.m_rcPlot)) return;
        c_.m_aHotSpots.Add(inside.left, inside.top, inside.right, inside.bottom, VXHS_DATAPOINT, subset_, slot.point);
        lastSpot = spot;
    }

    void DrawLabel(const Slot& slot) {
        const std::string text = vx::ScatterLabelText(c_, subset_, slot.point, slot.x, slot.y);
        // The measure holds pointers into text and the font name, so text must stay alive until
        // the width is known.
        const TEXTMEASURE measure{labelHeight_, labelWidth_,  FALSE, FALSE, FALSE, c_.m_strLabelFont.GetString(),
                                  text.c_str(), 0};
        const int width = vx::MeasureTextWidth(c_, &measure);
        RECT rc{};
        const int dx = int(kLabelOffsetShare * float(markerW_)), dy = int(kLabelOffsetShare * float(markerH_));
        // The label keeps three quarters of the marker's half-size away from the point, so a
        // half-size of 8 gives 6. When no place is found the label is left out.
        if (!vx::PlaceLabelRect(c_, labelHeight_, 0, &rc, slot.at.x, slot.at.y, dx, dy, width, 0)) return;
        vx::WriteDataLabel(c_, dc_, rc.left, rc.top, text);
    }

    SGraph3D& c_;
    CDC* dc_;
    const int style_;
    Pass pass_ = Pass::kNormal;
    int tolerance_ = 0, slots_ = 0, spacing_ = 0;
    int labelHeight_ = 0, labelWidth_ = 0;
    HFONT labelFont_ = HFONT();
    HGDIOBJ previousFont_ = HGDIOBJ();
    HPEN blackPen_ = HPEN();
    std::vector<COLORREF> colors_;
    int markerW_ = 1, markerH_ = 1;  // the half-size of every marker
    int spotW_ = 1, spotH_ = 1;      // of hot spots, occupied boxes and marked points
    POINT lastAlongLine_{0, 0};  // for the whole call
    int subset_ = 0;
    COLORREF color_ = 0;
    bool pointColors_ = false, pointTypes_ = false;
};

}  // namespace

void SGraph3D::DrawScatter(int nStyle) {
    CDC* pDC = ChartDC();
    // Without a device context, or with a style outside 0 to 3, nothing is drawn and no GDI object
    // is created.
    if (!pDC || nStyle < 0 || nStyle > kCurtainStyle) return;
    ScatterDrawing(*this, pDC, nStyle).Run();
}
