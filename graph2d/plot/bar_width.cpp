/*
 * Scales the stored bar width by m_dXUnitsToLogical in one step and applies the pixel rule to a
 * given half width in another, which returns it unchanged when the image is not on screen.
 */
#include "graph2d/plot/bar_width.h"

#include <algorithm>

#include "graph2d/model/base_grph.h"
#include "render/pixel_snap.h"
#include "render/truncated_product.h"
#include "vxgraphs.h"

namespace vx {

namespace {

constexpr double kMinBarWidth = 0.25, kMaxBarWidth = 1.5;
constexpr double kAutoClusterDivisor = 2.75;
constexpr int kPixelLogicalLimit = 2500;
constexpr double kTargetFixedWidening = 2.25;
constexpr double kMinClusterPixels = FloatConstant(1.2f);

}  // namespace

bool BuildsOnScreenImage(const BaseGrph& g) { return ::IsWindow(g.m_hWnd) || g.m_nLogicalWidth < kPixelLogicalLimit; }

double NominalBarHalfWidth(BaseGrph& g) {
    const double xScale = g.m_dXUnitsToLogical;
    double& width = g.m_dBarWidth;
    if (g.m_wObjectType != VXOT_GRAPH) return xScale * (width != 0.0 ? width : g.m_dAutoBarHalfWidth) / 2.0;
    if (width == 0.0) return xScale / kAutoClusterDivisor;
    // A width of 3 becomes 1.5 and a negative one 0.25, in the chart too, since width is a
    // reference; 0 has already returned and stays stored as automatic.
    width = width >= kMinBarWidth ? std::min(width, kMaxBarWidth) : kMinBarWidth;
    return width * 0.5 * xScale;
}

double OnScreenBarHalfWidth(const BaseGrph& g, double half) {
    if (!BuildsOnScreenImage(g)) return half;
    const double ux = UnitsPerPixelX(g);
    if (g.m_nBarHighLowSetting) {
        // With ux 10 and a setting of 4 this gives 40, half 20, whatever half was passed.
        double cluster = ux * g.m_nBarPlotSetting;
        if (g.m_nTargetWidth) cluster *= kTargetFixedWidening;
        return cluster / 2.0;
    }
    return 2.0 * half < ux ? kMinClusterPixels * ux / 2.0 : half;
}

}  // namespace vx
