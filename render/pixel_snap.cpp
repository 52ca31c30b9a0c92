/*
 * Moves coordinates in small integer steps until their position in device pixels has a fraction
 * close enough to a boundary. The public functions check whether the image is scaled, get the
 * units per pixel of each axis and hand the work to WalkEdge or WalkCentre, or run a loop of their
 * own where two values or two directions are involved. Each loop has a step limit taken from the
 * pixel size, so it ends even if no position fits.
 */
#include "render/pixel_snap.h"

#include <algorithm>
#include <cmath>

#include "frame/rbase_ent_fields.h"
#include "render/truncated_product.h"

namespace {

constexpr int kScaledSpace = 5000;
constexpr int kSnapXMinImageWidth = 550;
constexpr float kNear = 0.2f;
constexpr float kFar = 0.8f;
constexpr float kCentreReach = 1.8f;
constexpr float kEdgeReach = 2.8f;

int StepLimit(float units, float reach) { return vx::TruncatedProduct(reach, units); }

// Steps *pnValue by `step` while it sits more than 0.2 pixel past a boundary.
void WalkEdge(int* pnValue, float units, int step) {
    // With 8 units per pixel the limit is 22 steps. From 100 (12.5 pixels) a step of 1 stops at
    // 104 (13.0) and a step of -1 at 97 (12.125).
    const int limit = StepLimit(units, kEdgeReach);
    for (int n = 0; n < limit && vx::FractionalPixel(*pnValue, units) > kNear; ++n) *pnValue += step;
}

void WalkCentre(int* pnValue, float units) {
    const int limit = StepLimit(units, kCentreReach);
    float f = vx::FractionalPixel(*pnValue, units);
    // Unlike an edge, a centre may also stop just below a boundary: at 8 units per pixel, 100 goes
    // to 103 (12.875).
    for (int n = 0; n < limit && kNear < f && f < kFar; ++n) {
        ++*pnValue;
        f = vx::FractionalPixel(*pnValue, units);
    }
}

}  // namespace

namespace vx {

// Without an image size the ratio is 1, which makes each whole coordinate a boundary and avoids a
// division by zero.
float UnitsPerPixelX(const RBaseEntFields& chart) {
    return chart.m_nImageWidth > 0 ? float(chart.m_nLogicalWidth) / float(chart.m_nImageWidth) : 1.0f;
}

float UnitsPerPixelY(const RBaseEntFields& chart) {
    return chart.m_nImageHeight > 0 ? float(chart.m_nLogicalHeight) / float(chart.m_nImageHeight) : 1.0f;
}

// A negative result is never above kNear, so the walks leave negative coordinates where they are.
float FractionalPixel(int v, float units) {
    const float q = float(v) / units;
    return q - std::trunc(q);
}

void SnapCentreToPixels(const RBaseEntFields& chart, int* pnX, int* pnY) {
    if (chart.m_nImageWidth == chart.m_nLogicalWidth) return;
    WalkCentre(pnX, UnitsPerPixelX(chart));
    WalkCentre(pnY, UnitsPerPixelY(chart));
}

void SnapSizeToPixels(const RBaseEntFields& chart, int* pnHalfWidth, int* pnHalfHeight) {
    if (chart.m_nLogicalWidth != kScaledSpace) return;
    const float ux = UnitsPerPixelX(chart);
    const float uy = UnitsPerPixelY(chart);
    // The axis with the larger pixels sets the limit for both sizes.
    const int limit = StepLimit(std::max(ux, uy), kEdgeReach);
    const float aspect = chart.m_fAspect;
    for (int n = 0; n < limit && FractionalPixel(*pnHalfWidth, ux) > kNear && FractionalPixel(*pnHalfHeight, uy) > kNear;
         ++n) {
        // The aspect is height over width. The smaller side is stepped and the larger derived from
        // it: at aspect 2, a half width of 11 gives a half height of 22. The aspect must be above
        // zero, as it divides in the other branch.
        if (aspect > 1.0f) {
            ++*pnHalfWidth;
            *pnHalfHeight = TruncatedProduct(aspect, *pnHalfWidth);
        } else {
            ++*pnHalfHeight;
            *pnHalfWidth = int(*pnHalfHeight / double(aspect));
        }
    }
}

void SnapXToPixel(const RBaseEntFields& chart, int* pnX) {
    if (chart.m_nLogicalWidth != kScaledSpace || chart.m_nImageWidth < kSnapXMinImageWidth) return;
    const float ux = UnitsPerPixelX(chart);
    const int limit = StepLimit(ux, kEdgeReach);
    bool adding = true;
    // The growing offsets with alternating sign swing around the start: x, x-1, x+1, x-2, x+2. At
    // 8 units per pixel, 100 ends at 97 (12.125). The first pass adds 0 but counts towards the
    // limit.
    for (int i = 0; i < limit && FractionalPixel(*pnX, ux) > kNear; ++i) {
        *pnX += adding ? i : -i;
        adding = !adding;
    }
}

void SnapRectToPixels(const RBaseEntFields& chart, RECT* prc) {
    if (chart.m_nLogicalWidth != kScaledSpace) return;
    const float ux = UnitsPerPixelX(chart);
    const float uy = UnitsPerPixelY(chart);
    // Left and top step up, right and bottom step down, so the edges move inward.
    WalkEdge(&prc->left, ux, 1);
    WalkEdge(&prc->right, ux, -1);
    WalkEdge(&prc->top, uy, 1);
    WalkEdge(&prc->bottom, uy, -1);
}

void SnapPointToPixels(const RBaseEntFields& chart, POINT* ppt) {
    if (chart.m_nLogicalWidth != kScaledSpace) return;
    WalkEdge(&ppt->x, UnitsPerPixelX(chart), 1);
    WalkEdge(&ppt->y, UnitsPerPixelY(chart), 1);
}

}  // namespace vx
