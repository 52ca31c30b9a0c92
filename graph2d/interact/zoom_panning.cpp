/*
 * Turns positions of a scroll bar into zoom windows and back into step sizes for the bar. Both
 * classes work on the zoom fields of the graph they refer to, which must outlive them. YPanning
 * measures the window widths and hidden parts once, when it is built, and its moves place windows
 * of those widths, so repeated moves do not change them. XPanning keeps just the steps and takes
 * each width from the window it is about to shift.
 */
#include "graph2d/interact/zoom_panning.h"

#include <algorithm>
#include <cmath>

namespace vx {

namespace {

// 5 % of the positions, the stored constant.
constexpr double kLineStepPositions = 1500.0000223517418;
// Percent stacking shows 0..102.
constexpr double kPercentTop = 102.0;
// Stacking codes: 1 stacks on the left axis, 2 on the right.
constexpr int kRightSide = 2;

// The negated test also sends NaN and negative ratios to 1, and the cap is applied before the
// cast, so int cannot overflow.
int StepOf(double ratio, double positions) {
    const double step = std::trunc(ratio * positions);
    if (!(step >= 1.0)) return 1;
    return int(std::min(step, double(kPanPositions)));
}

// The steps from the part of a range a window shows against the part it hides.
PanSteps StepsOf(double visible, double hidden) {
    // With nothing hidden, both steps keep their default of 1. For 10 visible and 90 hidden the
    // ratio is 0.111, which gives a line step of 166 and a page step of 3333.
    if (hidden == 0.0 || !std::isfinite(visible / hidden)) return {};
    const double r = visible / hidden;
    return {StepOf(r, kLineStepPositions), StepOf(r, double(kPanPositions))};
}

// Places a window f of the way down from the top. For data 0..100 with 20 visible and 80 hidden, f
// = 0.25 gives 60..80, and f = 1 gives 0..20.
void Window(double& min, double& max, double top, double f, double hidden, double visible) {
    max = top - f * hidden;
    min = max - visible;
}

}  // namespace

YPanning::YPanning(BaseGrph& g) : g_(g) {
    for (size_t a = 0; a < visible_.size(); ++a) {
        visible_[a] = g.m_adYZoomMax[a] - g.m_adYZoomMin[a];
        hidden_[a] = g.m_adYDataMax[a] - g.m_adYDataMin[a] - visible_[a];
        rightVisible_[a] = g.m_adRightYZoomMax[a] - g.m_adRightYZoomMin[a];
        rightHidden_[a] = g.m_adRightYDataMax[a] - g.m_adRightYDataMin[a] - rightVisible_[a];
    }
    // Axis 0 pans through its stacked sums, and percent stacks through 0..102.
    for (const Override& o : Overrides()) {
        hidden_[0] = o.max - o.min - visible_[0];
        if (o.right) rightHidden_[0] = o.max - o.min - rightVisible_[0];
    }
    // One bar serves all axes, so the first left axis with a hidden part sets the steps. Right
    // axes are asked if no left one did, and then just those in areas without a left axis.
    for (size_t a = 0; a < visible_.size(); ++a) {
        if (g.m_abHasLeftY[ShownPos(int(a))] && hidden_[a] != 0.0) {
            steps_ = StepsOf(visible_[a], hidden_[a]);
            return;
        }
    }
    for (size_t a = 0; a < visible_.size(); ++a) {
        const ShownPos p = ShownPos(int(a));
        if (g.m_abHasRightY[p] && !g.m_abHasLeftY[p] && rightHidden_[a] != 0.0) {
            steps_ = StepsOf(rightVisible_[a], rightHidden_[a]);
            return;
        }
    }
}

// The order matters: callers apply the entries one after the other, so where both are on the same
// side the percent range replaces the stacked sums.
std::vector<YPanning::Override> YPanning::Overrides() const {
    std::vector<Override> overrides;
    if (g_.m_bStacked) overrides.push_back({g_.m_bStacked == kRightSide, g_.m_dStackedDataMin, g_.m_dStackedDataMax});
    if (g_.m_nStackedPercent) overrides.push_back({g_.m_nStackedPercent == kRightSide, 0.0, kPercentTop});
    return overrides;
}

void YPanning::MoveTo(int p, bool bAllAxes) {
    // Rotated axes count the bar from its other end: position 7500 gives f = 0.25 upright and 0.75
    // rotated.
    const double f = g_.m_bAxesRotated ? double(kPanPositions - p) / kPanPositions : double(p) / kPanPositions;
    const size_t axes = bAllAxes ? visible_.size() : 1;
    for (size_t a = 0; a < axes; ++a) {
        if (hidden_[a] != 0.0) Window(g_.m_adYZoomMin[a], g_.m_adYZoomMax[a], g_.m_adYDataMax[a], f, hidden_[a], visible_[a]);
        if (rightHidden_[a] != 0.0)
            Window(g_.m_adRightYZoomMin[a], g_.m_adRightYZoomMax[a], g_.m_adRightYDataMax[a], f, rightHidden_[a],
                   rightVisible_[a]);
    }
    // These come after the loop because they overwrite the window it gave axis 0.
    for (const Override& o : Overrides()) {
        if (o.right && rightHidden_[0] != 0.0)
            Window(g_.m_adRightYZoomMin[0], g_.m_adRightYZoomMax[0], o.max, f, rightHidden_[0], rightVisible_[0]);
        else if (hidden_[0] != 0.0)
            Window(g_.m_adYZoomMin[0], g_.m_adYZoomMax[0], o.max, f, hidden_[0], visible_[0]);
    }
}

void YPanning::ToTop() {
    for (size_t a = 0; a < visible_.size(); ++a) {
        // With f and hidden both 0 the window ends at the data maximum and reaches down by its
        // width. Unlike MoveTo, this also sets axes that hide nothing.
        Window(g_.m_adYZoomMin[a], g_.m_adYZoomMax[a], g_.m_adYDataMax[a], 0.0, 0.0, visible_[a]);
        Window(g_.m_adRightYZoomMin[a], g_.m_adRightYZoomMax[a], g_.m_adRightYDataMax[a], 0.0, 0.0, rightVisible_[a]);
    }
    for (const Override& o : Overrides()) {
        if (o.right) Window(g_.m_adRightYZoomMin[0], g_.m_adRightYZoomMax[0], o.max, 0.0, 0.0, rightVisible_[0]);
        else Window(g_.m_adYZoomMin[0], g_.m_adYZoomMax[0], o.max, 0.0, 0.0, visible_[0]);
    }
}

void YPanning::ToBottom() {
    // The width comes from the constructor, so min may be overwritten first.
    const auto start = [](double& min, double& max, double dataMin, double visible) {
        min = dataMin;
        max = dataMin + visible;
    };
    for (size_t a = 0; a < visible_.size(); ++a) {
        start(g_.m_adYZoomMin[a], g_.m_adYZoomMax[a], g_.m_adYDataMin[a], visible_[a]);
        start(g_.m_adRightYZoomMin[a], g_.m_adRightYZoomMax[a], g_.m_adRightYDataMin[a], rightVisible_[a]);
    }
    for (const Override& o : Overrides()) {
        if (o.right) start(g_.m_adRightYZoomMin[0], g_.m_adRightYZoomMax[0], o.min, rightVisible_[0]);
        else start(g_.m_adYZoomMin[0], g_.m_adYZoomMax[0], o.min, visible_[0]);
    }
}

XPanning::XPanning(BaseGrph& g) : g_(g) {
    const double top = g.m_bCompressedDateAxis ? g.m_dCompressedXDataMax : g.m_dXDataMax;
    const double visible = g.m_dXZoomMax - g.m_dXZoomMin, hidden = top - g.m_dXDataMin - visible;
    const double topVisible = g.m_dTopXZoomMax - g.m_dTopXZoomMin;
    const double topHidden = g.m_dTopXDataMax - g.m_dTopXDataMin - topVisible;
    // The top axis sets the steps just when there is no bottom one.
    steps_ = g.m_bHasBottomX ? StepsOf(visible, hidden) : StepsOf(topVisible, topHidden);
}

void XPanning::ToLeft() {
    const auto start = [](double& min, double& max, double dataMin) {
        // max is set first because the width still needs the old min: a window 40..60 with data
        // from 0 becomes 0..20.
        max = dataMin + (max - min);
        min = dataMin;
    };
    start(g_.m_dXZoomMin, g_.m_dXZoomMax, g_.m_dXDataMin);
    start(g_.m_dTopXZoomMin, g_.m_dTopXZoomMax, g_.m_dTopXDataMin);
    for (size_t i = 0; i < size_t(kExtraAxisCount); ++i) {
        start(g_.m_adExtraXZoomMin[i], g_.m_adExtraXZoomMax[i], g_.m_aExtraXAxis[i].fMin);
        start(g_.m_adExtraTopXZoomMin[i], g_.m_adExtraTopXZoomMax[i], g_.m_aExtraTopXAxis[i].fMin);
    }
}

void XPanning::ToRight() {
    const auto end = [](double& min, double& max, double dataMax) {
        // Here min goes first, as the width needs the old max: 40..60 with data up to 100 becomes
        // 80..100.
        min = dataMax - (max - min);
        max = dataMax;
    };
    end(g_.m_dXZoomMin, g_.m_dXZoomMax, g_.m_bCompressedDateAxis ? g_.m_dCompressedXDataMax : g_.m_dXDataMax);
    end(g_.m_dTopXZoomMin, g_.m_dTopXZoomMax, g_.m_dTopXDataMax);
    for (size_t i = 0; i < size_t(kExtraAxisCount); ++i) {
        end(g_.m_adExtraXZoomMin[i], g_.m_adExtraXZoomMax[i], g_.m_aExtraXAxis[i].fMax);
        end(g_.m_adExtraTopXZoomMin[i], g_.m_adExtraTopXZoomMax[i], g_.m_aExtraTopXAxis[i].fMax);
    }
}

}  // namespace vx
