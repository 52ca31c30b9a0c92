// The Y axes of an image build in the order the chart types' image builds
// call them: the label overlap tests before any axis, then each pass of
// every shown position's left and right side, each by its scale.
#include "graph2d/layout/linear_y_axis.h"
#include "graph2d/model/base_grph.h"

namespace {

bool LogSide(const BaseGrph& g, vx::ShownPos pos, int side) {
    return (side == vx::kLeftYSide ? g.m_abYLog : g.m_abRightYLog)[pos];
}

}  // namespace

void BaseGrph::TestYLabelOverlaps() {
    m_bYLabelsOverlap = FALSE;
    m_aYLabelRects.RemoveAll();
    if (m_nMultiAxisStyle != 0 || m_bVerticalYLabels) return;
    for (int k = 0; k < ShownAxisCount() && !m_bYLabelsOverlap; ++k) {
        const vx::ShownPos pos{k};
        for (int side : {vx::kLeftYSide, vx::kRightYSide}) {
            if (!(side == vx::kLeftYSide ? m_abHasLeftY : m_abHasRightY)[pos]) continue;
            if (LogSide(*this, pos, side)) TestLogYLabelOverlap(pos, 2, side);
            else TestYLabelOverlap(pos, 2, side);
        }
    }
}

void BaseGrph::DrawYAxes(int nPass) {
    for (int k = 0; k < ShownAxisCount(); ++k) {
        const vx::ShownPos pos{k};
        for (int side : {vx::kLeftYSide, vx::kRightYSide}) {
            if (LogSide(*this, pos, side)) DrawLogYAxis(pos, nPass, side);
            else DrawLinearYAxis(pos, nPass, side);
        }
    }
}

void BaseGrph::DrawLinearYAxis(vx::ShownPos pos, int nPass, int nSide) { DrawYAxis(pos, nPass, nSide); }
