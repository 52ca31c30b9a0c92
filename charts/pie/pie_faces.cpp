/*
 * Paints the flat parts of the slices, their faces and drop shadows, and keeps what is needed to
 * find a slice again later. A slice is turned into a polygon of its centre and closely spaced rim
 * points, or into a plain ellipse when its face fills the circle. With a window the face becomes a
 * hot spot region; without one its outline may be recorded instead. A stepped shadow takes two
 * stages: Gather must have seen the slices before DrawSteppedShadow paints them together.
 */
#include "charts/pie/pie_faces.h"

#include <algorithm>
#include <cmath>

#include "platform/afx/gdi/cdc.h"
#include "render/hatches.h"
#include "vxgraphs.h"

namespace vx::pie {
namespace {

constexpr double kArcStep = 0.002;
// Sampling runs up to two steps past the end angle, so rounding cannot leave a gap before the next
// slice.
constexpr double kArcOvershoot = 0.004;
constexpr double kOutlineStep = 0.02;
constexpr double kOutlineOvershoot = 0.04;
// A sweep of this much draws the slice as the whole ellipse.
constexpr float kFullTurnSweep = 6.282f;
// Shadow settings are scaled from a width of 5000 when image and logical width agree: at width
// 1000 a setting of 50 becomes 10. Otherwise they are used as they are.
constexpr int kShadowUnitsPerWidth = 5000;
constexpr float kBitmapShadowWidth = 0.01f;
// Loaded state sets the step count; a step redraws every slice, so a
// count beyond this only costs time.
constexpr int kMostShadowSteps = 100;
constexpr COLORREF kBlack = 0x000000;
// A graph background of exactly 1 is a marker: the shadow then starts from the desk colour.
constexpr COLORREF kStyledGraphBack = 1;

int Trunc(double v) { return int(v); }

Offset Plus(Offset a, Offset b) { return {a.dx + b.dx, a.dy + b.dy}; }

}  // namespace

Offset OneStepShadowOffset(int nLogicalWidth, int nLogicalHeight) {
    const int sx = Trunc(nLogicalWidth * 0.007988f);
    const int sy = Trunc(sx * 0.425532f);
    // Width 5000 gives sx 39 and sy 16, hence an offset of 12 across and 19 down. Width 520 gives
    // sx 4, out of range, so one percent of each dimension is used: 5 across, and 3 down at height
    // 390.
    if (sy > 5 && sy < 100 && sx > 5 && sx < 400) return {double(Trunc(sy * 0.8f)), double(sx / 2)};
    return {double(Trunc(nLogicalWidth * 0.01f)), double(Trunc(nLogicalHeight * 0.01f))};
}

ShadowLook ComputeShadowLook(const RBaseEntFields& chart) {
    const int lw = chart.m_nLogicalWidth;
    const bool scaled = chart.m_nImageWidth == lw;
    auto scale = [&](int units) { return scaled ? Trunc(double(units) * lw / kShadowUnitsPerWidth) : units; };
    ShadowLook look{};
    look.color = chart.m_crGraphBack == kStyledGraphBack ? chart.m_crDeskBack : chart.m_crGraphBack;
    if (chart.m_bBitmapGradients) {
        look.steps = 1;
        look.firstWidth = Trunc(lw * kBitmapShadowWidth);
        look.offset = {double(chart.m_nShadowOffsetX), double(chart.m_nShadowOffsetY)};
    } else {
        look.steps = std::clamp(chart.m_nShadowSteps, 1, kMostShadowSteps);
        look.firstWidth = scale(chart.m_nShadowPenWidth);
        look.offset = {double(scale(chart.m_nShadowOffsetX)), double(scale(chart.m_nShadowOffsetY))};
    }
    // With one step this replaces the offset set above, so the chart's own offsets count only for
    // a shadow of several steps.
    if (look.steps == 1) look.offset = OneStepShadowOffset(lw, chart.m_nLogicalHeight);
    return look;
}

COLORREF FadeShadowColor(COLORREF color, int nStep, int nSteps) {
    // For step 1 of 40 the factor is 0.99884, which takes a channel of 200 to 199. The caller
    // passes in the previous step's colour, so the fading adds up.
    const double f = 0.999 - nStep * (40.0 / nSteps * 0.00032) / 2.0;
    auto fade = [f](int c) {
        int faded = Trunc(c * f);
        if (faded == c) --faded;
        return std::max(faded, 0);
    };
    return RGB(fade(GetRValue(color)), fade(GetGValue(color)), fade(GetBValue(color)));
}

void SampleArc(const PieFrame& frame, double start, double end, Offset offset, std::vector<POINT>& points) {
    for (double a = start; a >= end - kArcOvershoot; a -= kArcStep) points.push_back(RimPoint(frame, a, offset));
}

void SelectFaceBrush(PieChart& pie, CDC* pDC, COLORREF color, int nHatch, bool bHatching) {
    if (bHatching && IsHatchStyle(nHatch)) pie.SelectCachedHatchBrush(pDC, color, nHatch);
    else pie.SelectCachedBrush(pDC, color);
}

bool WantsHotSpots(const PieChart& pie) { return pie.m_bDataHotSpots && pie.m_hWnd; }

void AddSliceHotSpot(PieChart& pie, HRGN region, int nPoint, int nSubset) {
    if (!region) return;
    const int before = pie.m_aHotSpots.GetSize();
    pie.m_aHotSpots.AddRegion(region, VXHS_DATAPOINT, nPoint, nSubset - 1);
    // The list owns a region it has taken. If the count did not grow, the region is still ours and
    // would leak.
    if (pie.m_aHotSpots.GetSize() == before) DeleteObject(region);
}

SliceFaces::SliceFaces(PieChart& pie, CDC* pDC, bool bHatching, bool bOutlines)
    : pie_(pie), dc_(pDC), hatching_(bHatching), outlines_(bOutlines) {}

bool SliceFaces::FullTurn(const SliceShape& slice) const { return slice.angles.sweep >= kFullTurnSweep; }

// Overwrites points_, which DrawFace reads a second time for its hot spot region.
void SliceFaces::WedgePoints(const SliceShape& slice, Offset offset) {
    points_.clear();
    points_.push_back(CentrePoint(slice.frame, offset));
    SampleArc(slice.frame, slice.angles.start, slice.angles.end, offset, points_);
}

void SliceFaces::DrawFace(const SliceShape& slice) {
    pie_.SelectCachedPen(dc_, PS_SOLID, 1, kBlack);
    SelectFaceBrush(pie_, dc_, slice.color, slice.hatch, hatching_);
    if (hatching_) UseHatchBackground(pie_, dc_);
    const bool fullTurn = FullTurn(slice);
    const RECT box = ShiftedBox(slice.box, slice.explode);
    if (fullTurn) {
        dc_->Ellipse(&box);
    } else {
        WedgePoints(slice, slice.explode);
        dc_->Polygon(points_.data(), int(points_.size()));
    }
    // The opaque background is for the hatch alone; text drawn later relies on transparent mode.
    if (hatching_) dc_->SetBkMode(TRANSPARENT);
    if (WantsHotSpots(pie_)) {
        AddSliceHotSpot(pie_,
                        fullTurn ? CreateEllipticRgn(box.left, box.top, box.right, box.bottom)
                                 : CreatePolygonRgn(points_.data(), int(points_.size()), ALTERNATE),
                        slice.point, slice.subset);
    } else if (pie_.m_bDataHotSpots && outlines_) {
        AddOutlineRecords(slice, fullTurn);
    }
}

void SliceFaces::AddOutlineRecords(const SliceShape& slice, bool bFullTurn) {
    auto add = [&](POINT p) { pie_.m_arcPieSlicePoints.Add(p.x, p.y, slice.subset - 1, slice.recordPoint); };
    if (bFullTurn) {
        // Angles run downwards to zero. No centre point is added, as it would put a radius into
        // the outline of a full circle.
        for (double a = -kFullTurnEnd; a >= 0.0; a -= kOutlineStep) add(RimPoint(slice.frame, a, slice.explode));
        return;
    }
    add(CentrePoint(slice.frame, slice.explode));
    for (double a = slice.angles.start; a >= slice.angles.end - kOutlineOvershoot; a -= kOutlineStep)
        add(RimPoint(slice.frame, a, slice.explode));
}

void SliceFaces::DrawShadow(const SliceShape& slice, const ShadowLook& look, int nDrop) {
    pie_.SelectCachedPen(dc_, PS_SOLID, 1, kBlack);
    pie_.SelectCachedBrush(dc_, kBlack);
    WedgePoints(slice, Plus(slice.explode, {look.offset.dx, look.offset.dy + nDrop}));
    dc_->Polygon(points_.data(), int(points_.size()));
}

void SliceFaces::Gather(const SliceShape& slice, Offset shift) {
    const Offset offset = Plus(slice.explode, shift);
    gathered_.push_back({ShiftedBox(slice.box, offset), RimPoint(slice.frame, slice.angles.start, offset),
                         RimPoint(slice.frame, slice.angles.end, offset)});
}

void SliceFaces::DrawSteppedShadow(const ShadowLook& look) {
    COLORREF color = look.color;
    for (int step = 0; step < look.steps; ++step) {
        if (step > 0) color = FadeShadowColor(color, step, look.steps);
        pie_.SelectCachedBrush(dc_, color);
        // Pens narrow in whole units: a first width of 100 over 30 steps shrinks by 3 a step, from
        // 100 to 13. All slices are painted at one step before the next, so a wide early pen
        // cannot cover a neighbour's narrower, darker one.
        pie_.SelectCachedPen(dc_, PS_SOLID, look.firstWidth - (look.firstWidth / look.steps) * step, color);
        // A lone slice is the whole pie, drawn without radii.
        if (gathered_.size() == 1) {
            dc_->Ellipse(&gathered_.front().box);
            continue;
        }
        for (const GatheredSlice& g : gathered_) dc_->Pie(&g.box, g.start, g.end);
    }
}

}  // namespace vx::pie
