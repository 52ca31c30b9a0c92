#include "charts/pie/pie_3d.h"

#include <algorithm>

#include "platform/afx/gdi/cdc.h"
#include "vxgraphs.h"

namespace vx::pie {
namespace {

// The quarter turns as single-precision values, and the wrap that brings
// an angle above zero: not quite a full turn, which the key rules expect.
constexpr double kQuarter = 1.5707950592041016;
constexpr double kHalf = 3.1415929794311523;
constexpr double kThreeQuarters = 4.712385177612305;
constexpr double kFull = 6.2831854820251465;
constexpr double kWrap = 6.28000020980835;
// Moves a slice's key past every rim point's, to the front or the back.
constexpr int kKeyBonus = 9000;
constexpr float kWallShade = 0.75f;
constexpr COLORREF kBlack = 0x000000;

int Trunc(double v) { return int(v); }

bool Between(double v, double low, double high) { return low < v && v < high; }

// The raw angle of the screen's left end (9 o'clock), kept at or below 0
// where a turn allows.
double LeftEnd(double rot) {
    const double a = kHalf - rot;
    return a > 0.0 ? -rot - kHalf : a;
}

// The raw angle of the screen's right end (3 o'clock), below `from`.
double RightEnd(double rot, double from) {
    const double a = -rot;
    return a >= from ? a - kTurn : a;
}

COLORREF WallColor(COLORREF color) {
    auto shade = [](int c) { return Trunc(c * kWallShade); };
    return RGB(shade(GetRValue(color)), shade(GetGValue(color)), shade(GetBValue(color)));
}

// Brings v above zero by the wrap when it lies below (or at) zero.
void Wrap(double& v, bool& wrapped, bool bAtZero) {
    if (bAtZero ? v > 0.0 : v >= 0.0) return;
    v += kWrap;
    wrapped = !wrapped;
}

TurnAngles Exchanged(TurnAngles t) {
    if (t.wrapped) std::swap(t.a, t.b);
    return t;
}

}  // namespace

TurnAngles ToTurnAngles(double dStart, double dEnd, double dRot, bool bLater) {
    TurnAngles t{dStart + dRot, dEnd + dRot, false};
    Wrap(t.a, t.wrapped, false);
    if (bLater)
        while (std::isfinite(t.b) && t.b < -kWrap) t.b += kWrap;
    Wrap(t.b, t.wrapped, false);
    return Exchanged(t);
}

TurnAngles ToSightAngles(double dStart, double dEnd, double dRot) {
    TurnAngles t{dStart + dRot, dEnd + dRot, false};
    Wrap(t.a, t.wrapped, true);
    Wrap(t.b, t.wrapped, true);
    Wrap(t.b, t.wrapped, true);
    return Exchanged(t);
}

int DepthKeyChange(const TurnAngles& t, int nSortPass, bool bLater) {
    const double a = t.a, b = t.b;
    const bool w = t.wrapped;
    // Lowered: the slice reaches over the back.  Raised: it lies in front.
    const bool r1 = w && a < kThreeQuarters && (Between(b, kThreeQuarters, kFull) || (0.0 <= b && b < a));
    const bool r2 = !w && a > kThreeQuarters && b < kThreeQuarters;
    const bool r3 = w && a > kQuarter && b > kQuarter && b < a;
    const bool r4 = w && a < kQuarter && b < kQuarter && b < a;
    const bool r5 = !w && a < kQuarter && b > kQuarter;
    const bool r6 = !w && a > kQuarter &&
                    (((b >= kQuarter || b < 0.0) && a < b && b < kFull) || (0.0 <= b && b < kQuarter));
    if (nSortPass == 0) {
        if (r1 || r2) return -kKeyBonus;
        return bLater && (r5 || r6) ? kKeyBonus : 0;
    }
    if (w) return r3 || r4 ? kKeyBonus : r1 ? -kKeyBonus : 0;
    return r5 || r6 ? kKeyBonus : 0;
}

double DepthKey(const Slice3D& slice, double dRot, int nSortPass, bool bLater) {
    const TurnAngles t = ToTurnAngles(slice.start, slice.end, dRot, bLater);
    // The integer mean of the two rim ends, without overflow at any y.
    return std::trunc((double(slice.startRim.y) + slice.endRim.y) / 2.0) + DepthKeyChange(t, nSortPass, bLater);
}

Pie3D::Pie3D(PieChart& pie, CDC* pDC, bool bHatching, int nThickness, size_t nCapacity)
    : pie_(pie), dc_(pDC), hatching_(bHatching), thickness_(nThickness), capacity_(nCapacity) {
    slices_.reserve(nCapacity);
}

void Pie3D::Record(const SliceShape& shape) {
    if (slices_.size() >= capacity_) return;
    slices_.push_back({shape.point, shape.color, shape.hatch, RimPoint(shape.frame, shape.angles.start, {}),
                       RimPoint(shape.frame, shape.angles.end, {}), shape.angles.start, shape.angles.end,
                       shape.explode, shape.subset});
}

void Pie3D::Sort(double rot, int nSortPass) {
    SortByDepth(slices_, [&](const Slice3D& s, bool bLater) { return DepthKey(s, rot, nSortPass, bLater); });
}

Pie3D::Visibility Pie3D::SeeSlice(const Slice3D& slice, double rot) const {
    Visibility seen{ToSightAngles(slice.start, slice.end, rot), true, true, true};
    if (slices_.size() == 1) return seen;
    const double a = seen.angles.a, b = seen.angles.b;
    const bool w = seen.angles.wrapped;
    seen.rim = w || !(Between(a, kHalf, kFull) && Between(b, kHalf, kFull));
    seen.crossing = w && Between(a, 0.0, kHalf) && Between(b, 0.0, kHalf);
    seen.special = w && ((Between(a, 0.0, kQuarter) && Between(b, 0.0, kQuarter)) ||
                         (Between(a, kQuarter, kHalf) && Between(b, kQuarter, kHalf)));
    return seen;
}

// The bottom rim from a1 down to a2, kept to the front half: a slice
// reaching over the back shows one end's part in each sort pass.
void Pie3D::SampleBottomArc(const Slice3D& slice, const PieFrame& frame, const Visibility& seen, int nSortPass) {
    const double rot = frame.rot, a = seen.angles.a, b = seen.angles.b;
    const bool w = seen.angles.wrapped;
    double a1 = slice.start, a2 = slice.end;
    const bool firstQuarter = Between(a, 0.0, kQuarter) && Between(b, 0.0, kQuarter);
    const bool secondQuarter = w && Between(a, kQuarter, kHalf) && Between(b, kQuarter, kHalf);
    if (!seen.crossing) {
        if (w) a2 = RightEnd(rot, a1);
        if ((w ? b : a) > kHalf) a1 = LeftEnd(rot);
    } else if (nSortPass == 1) {
        if (firstQuarter) {
            if (w) a1 = LeftEnd(rot);
        } else if (secondQuarter) {
            a2 = -rot;
        }
    } else if (firstQuarter) {
        if (w) a2 = -rot;
    } else if (secondQuarter) {
        a1 = LeftEnd(rot);
    }
    arc_.clear();
    SampleArc(frame, a1, a2, {slice.explode.dx, slice.explode.dy + thickness_}, arc_);
}

void Pie3D::DrawWalls(const PieFrame& frame) {
    for (int pass = 0; pass < 2; ++pass) {
        Sort(frame.rot, pass);
        for (const Slice3D& slice : slices_) DrawSliceWalls(slice, frame, pass);
    }
}

// Sort pass 0 paints the cut faces whose rim ends lie behind the centre
// line, pass 1 those in front of it and the rim bands over them.
void Pie3D::DrawSliceWalls(const Slice3D& slice, const PieFrame& frame, int nSortPass) {
    pie_.SelectCachedBrush(dc_, WallColor(slice.color));
    pie_.SelectCachedPen(dc_, PS_SOLID, 1, kBlack);
    const Visibility seen = SeeSlice(slice, frame.rot);
    const bool band = seen.rim || seen.crossing;
    arc_.clear();
    if (band) SampleBottomArc(slice, frame, seen, nSortPass);
    const int ys = RimPoint(frame, slice.start, slice.explode).y, ye = RimPoint(frame, slice.end, slice.explode).y;
    const bool front = nSortPass == 1;
    if (seen.special) {
        DrawCutFace(slice, frame, (ye >= ys) == front ? slice.end : slice.start);
        if (!front) DrawRimBand(slice);
    } else {
        auto shows = [&](int y) { return front ? y >= frame.cy : y < frame.cy; };
        const bool startFirst = ye >= ys;
        if (startFirst && shows(ys)) DrawCutFace(slice, frame, slice.start);
        if (shows(ye)) DrawCutFace(slice, frame, slice.end);
        if (!startFirst && shows(ys)) DrawCutFace(slice, frame, slice.start);
    }
    if (front && band) DrawRimBand(slice);
}

// The face along a radius: from the top centre out to the rim, down by
// the rim's height and back in.
void Pie3D::DrawCutFace(const Slice3D& slice, const PieFrame& frame, double angle) {
    if (thickness_ <= 0) return;
    const POINT top = CentrePoint(frame, slice.explode), rim = RimPoint(frame, angle, slice.explode);
    const POINT bottom = CentrePoint(frame, {slice.explode.dx, slice.explode.dy + thickness_});
    points_.assign({top, rim, {rim.x, rim.y + thickness_}, bottom});
    DrawPolygon(slice, points_);
}

// The bottom arc and, back along it, the top arc above it.
void Pie3D::DrawRimBand(const Slice3D& slice) {
    if (thickness_ <= 0 || arc_.size() < 2) return;
    points_.assign(arc_.begin(), arc_.end());
    for (auto p = arc_.rbegin(); p != arc_.rend(); ++p) points_.push_back({p->x, p->y - thickness_});
    DrawPolygon(slice, points_);
}

void Pie3D::DrawTops(const PieFrame& frame, const RECT& box) {
    for (int pass = 0; pass < 2; ++pass) {
        Sort(frame.rot, pass);
        for (const Slice3D& slice : slices_) DrawTop(slice, frame, box);
    }
}

void Pie3D::DrawTop(const Slice3D& slice, const PieFrame& frame, const RECT& box) {
    SelectFaceBrush(pie_, dc_, slice.color, slice.hatch, hatching_);
    pie_.SelectCachedPen(dc_, PS_SOLID, 1, kBlack);
    if (slices_.size() > 1) {
        points_.assign({CentrePoint(frame, slice.explode)});
        SampleArc(frame, slice.start, slice.end, slice.explode, points_);
        DrawPolygon(slice, points_);
        return;
    }
    const RECT top = ShiftedBox(box, slice.explode);
    dc_->Ellipse(&top);
    if (!WantsHotSpots(pie_)) return;
    AddSliceHotSpot(pie_, CreateEllipticRgn(top.left, top.top, top.right, top.bottom), slice.point, slice.subset);
}

void Pie3D::DrawPolygon(const Slice3D& slice, const std::vector<POINT>& points) {
    if (points.size() < 3) return;
    dc_->Polygon(points.data(), int(points.size()));
    if (!WantsHotSpots(pie_)) return;
    AddSliceHotSpot(pie_, CreatePolygonRgn(points.data(), int(points.size()), ALTERNATE), slice.point, slice.subset);
}

}  // namespace vx::pie
