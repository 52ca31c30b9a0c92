// The flat look of a pie's slices: faces, the drop shadow of the shadow
// look (one black step, or steps fading into the background), and the
// slices' hot spots or, without a window, their outline records.
#pragma once

#include <vector>

#include "charts/pie/pie_chart.h"
#include "charts/pie/pie_geometry.h"

class CDC;

namespace vx::pie {

// One drawn slice, as the slice loop hands it on.
struct SliceShape {
    PieFrame frame;
    RECT box;  // the pie's box, before the explode
    SliceAngles angles;
    Offset explode;
    COLORREF color;
    int hatch;   // a hatch style while hatching, else 0
    int point;   // the point number, VXPI_OTHER for "Other"
    int recordPoint;  // the point of the outline records: for "Other", the last listed one
    int subset;  // 1-based
};

// The shadow of a call, fixed at its start.
struct ShadowLook {
    int steps;       // 1: one black shadow; more: stepped, fading
    int firstWidth;  // the first step's outline width
    Offset offset;
    COLORREF color;  // the first step's colour
};
ShadowLook ComputeShadowLook(const RBaseEntFields& chart);
// The offset of the one-step shadow, from the logical size.
Offset OneStepShadowOffset(int nLogicalWidth, int nLogicalHeight);
// The next step's colour: each component a little darker, by at least 1.
COLORREF FadeShadowColor(COLORREF color, int nStep, int nSteps);

// Samples the arc from start down to end every 0.002 radian, at most
// 0.004 past the end, appending truncated points.
void SampleArc(const PieFrame& frame, double start, double end, Offset offset, std::vector<POINT>& points);

// A face's brush: a hatch of the slice's style in its colour while
// hatching, for the styles the platform hatches, else solid.
void SelectFaceBrush(PieChart& pie, CDC* pDC, COLORREF color, int nHatch, bool bHatching);

// Slices become region hot spots with data hot spots on in a window.
bool WantsHotSpots(const PieChart& pie);
// Adds the region as the hot spot of point nPoint of subset nSubset
// (1-based); a region the list refuses is deleted.
void AddSliceHotSpot(PieChart& pie, HRGN region, int nPoint, int nSubset);

class SliceFaces {
public:
    // bOutlines: without a window, outline records stand for the hot
    // spots (not in 3D).
    SliceFaces(PieChart& pie, CDC* pDC, bool bHatching, bool bOutlines);

    // The face pass: the slice in its colour or hatch, and its hot spot.
    void DrawFace(const SliceShape& slice);
    // The shadow pass with one step: a black wedge at the offset, moved
    // down by nDrop more (the 3D thickness, else 0).
    void DrawShadow(const SliceShape& slice, const ShadowLook& look, int nDrop);
    // The collecting cycle keeps each slice's box and rim ends for the
    // stepped shadow, moved by (dx, dy) more.
    void Gather(const SliceShape& slice, Offset shift);
    // The stepped shadow of every gathered slice, once for the pass.
    void DrawSteppedShadow(const ShadowLook& look);

private:
    bool FullTurn(const SliceShape& slice) const;
    // Fills points_ with the wedge: the centre, then the arc.
    void WedgePoints(const SliceShape& slice, Offset offset);
    void AddOutlineRecords(const SliceShape& slice, bool bFullTurn);

    struct GatheredSlice {
        RECT box;
        POINT start, end;
    };

    PieChart& pie_;
    CDC* dc_;
    bool hatching_;
    bool outlines_;
    std::vector<POINT> points_;
    std::vector<GatheredSlice> gathered_;
};

}  // namespace vx::pie
