// The 3D look of a pie: a flat cylinder seen from above at an angle.  The
// slice loop records each slice; after it the slices are ordered back to
// front by a depth key and painted over one another, their cut faces and
// the front rim band in the walls pass, their top faces in the top pass.
#pragma once

#include <cmath>
#include <utility>
#include <vector>

#include "charts/pie/pie_chart.h"
#include "charts/pie/pie_faces.h"

class CDC;

namespace vx::pie {

// What the slice loop keeps of a slice for the 3D drawing.
struct Slice3D {
    int point;  // VXPI_OTHER for "Other"
    COLORREF color;
    int hatch;
    POINT startRim, endRim;  // the rim ends without the explode: the depth key's
    double start, end;       // without the rotation
    Offset explode;
    int subset;  // 1-based
};

// A slice's rotated end angles brought into one turn above zero; wrapped
// when exactly one of them was brought, and then the two exchanged.
struct TurnAngles {
    double a, b;
    bool wrapped;
};
// For the depth key.  bLater: the later slice of a compared pair, whose
// end may first come up by turns without counting as wrapped.
TurnAngles ToTurnAngles(double dStart, double dEnd, double dRot, bool bLater);
// For what the viewer sees: an angle of exactly 0 is brought up as well,
// and an end more than a turn below zero twice, each time counted.
TurnAngles ToSightAngles(double dStart, double dEnd, double dRot);

// The depth key's change by its rules for the sort pass and the slice's
// place in the pair: -9000, 0 or +9000.
int DepthKeyChange(const TurnAngles& angles, int nSortPass, bool bLater);
// The mean of the rim ends' y, moved by the rules.
double DepthKey(const Slice3D& slice, double dRot, int nSortPass, bool bLater);

// A key below another, a key that is not a number below every number.
inline bool KeyBelow(double key, double other) { return std::isnan(key) ? !std::isnan(other) : key < other; }

// Bubble sort over adjacent pairs by key(item, bLater), until a sweep
// exchanges nothing.  A key that depends on the place in the pair need not
// be an order, so the sweeps stop after as many as there are items, which
// sorts any order.
template <class T, class Key>
void SortByDepth(std::vector<T>& items, Key key) {
    for (size_t sweep = 0; sweep < items.size(); ++sweep) {
        bool exchanged = false;
        for (size_t i = 0; i + 1 < items.size(); ++i) {
            if (!KeyBelow(double(key(items[i + 1], true)), double(key(items[i], false)))) continue;
            std::swap(items[i], items[i + 1]);
            exchanged = true;
        }
        if (!exchanged) return;
    }
}

class Pie3D {
public:
    // nThickness: the rim's height; nCapacity: the most slices a loop draws.
    Pie3D(PieChart& pie, CDC* pDC, bool bHatching, int nThickness, size_t nCapacity);

    // A slice loop starts, and records its slices in list order.
    void Clear() { slices_.clear(); }
    void Record(const SliceShape& shape);

    // After the walls pass's loop: the cut faces and rim bands; after the
    // top pass's: the top faces.  Each sorts twice and paints after each
    // sort; frame is the loop's at its end, whose centre is the box's.
    void DrawWalls(const PieFrame& frame);
    void DrawTops(const PieFrame& frame, const RECT& box);

private:
    struct Visibility {
        TurnAngles angles;
        bool rim;       // some of the rim faces the viewer
        bool crossing;  // the slice reaches over the back, both ends in front
        bool special;   // crossing with both ends in one quarter
    };
    Visibility SeeSlice(const Slice3D& slice, double rot) const;
    void Sort(double rot, int nSortPass);
    void SampleBottomArc(const Slice3D& slice, const PieFrame& frame, const Visibility& seen, int nSortPass);
    void DrawSliceWalls(const Slice3D& slice, const PieFrame& frame, int nSortPass);
    void DrawCutFace(const Slice3D& slice, const PieFrame& frame, double angle);
    void DrawRimBand(const Slice3D& slice);
    void DrawTop(const Slice3D& slice, const PieFrame& frame, const RECT& box);
    void DrawPolygon(const Slice3D& slice, const std::vector<POINT>& points);

    PieChart& pie_;
    CDC* dc_;
    bool hatching_;
    int thickness_;
    size_t capacity_;
    std::vector<Slice3D> slices_;
    std::vector<POINT> arc_;     // the bottom arc of the slice being drawn
    std::vector<POINT> points_;  // the polygon being drawn
};

}  // namespace vx::pie
