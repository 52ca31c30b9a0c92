// Which points of an X axis that counts points get a label: a step near the
// target count of labels, and the first labelled point in view.
#include <cmath>

#include "graph2d/model/base_grph.h"

namespace {

// Labels that fit at a step: one less when the last slot is under a quarter.
int LabelsAtQuotient(double q) {
    const double f = std::floor(q);
    return int(q - f >= 0.25 ? f : f - 1);
}

struct LabelStep {
    int step = 1;
    double lastQuotient = 0.0;  // n over the step tried last
};

// The allowed step whose label count is nearest the target, the first of
// equals; a step of 0 or less would divide by zero and is skipped.
LabelStep StepFromList(const NCUIntArray& steps, int n, int target) {
    LabelStep chosen{1, double(n)};
    int best = 30000;
    for (int i = 0; i < steps.GetSize(); ++i) {
        const int t = int(steps.GetAt(i));
        if (t <= 0) continue;
        chosen.lastQuotient = double(n) / t;
        const int d = std::abs(LabelsAtQuotient(chosen.lastQuotient) - target);
        if (d < best) {
            chosen.step = t;
            best = d;
        }
    }
    return chosen;
}

// The nearer integer to n / (target + 1), at least 1 so that a target of
// 2n or more still labels every point.
LabelStep StepFromTarget(int n, int target) {
    const double q = double(n) / (double(target) + 1.0);
    const double up = std::ceil(q), down = std::floor(q);
    const double s = up - q < q - down ? up : down;
    return {std::isfinite(s) && s >= 1.0 ? int(s) : 1, q};
}

// 1-based position among the points in view of the first point whose
// number is congruent to the offset modulo the step.
int FirstLabelledPosition(int firstPoint, int step, int offset) {
    const double r = double(firstPoint) / step;
    int v = int(step - step * (r - std::floor(r)) + 0.01);
    if (v > step) v -= step;
    v += offset;
    if (v > step) v -= step;
    return v;
}

}  // namespace

void BaseGrph::ChooseLabelledPoints() {
    m_nLabelColumns = 0;
    if (!m_bXByPointNumber) return;
    const int n = PointsInView();
    if (m_bHistogram || n < m_nLabelAllPointsBelow) {
        m_dXMajorInterval = m_dXMinorInterval = 100.0;
        return;
    }
    const LabelStep s = m_aXLabelSteps.GetSize() > 0 ? StepFromList(m_aXLabelSteps, n, m_nTargetPointLabels)
                                                     : StepFromTarget(n, m_nTargetPointLabels);
    const int lastCount = int(std::floor(s.lastQuotient));
    m_nFirstLabelOffset = 0;
    if (m_nActiveGraphTableMode != 0 || m_bPointAlignedTables) {
        m_nLabelColumns = s.step != 1 ? LabelsAtQuotient(double(n) / s.step) : lastCount;
    } else if (s.step > m_nPointLabelOffset) {
        const int firstPoint = n > 0 ? int(m_pActivePoints->GetAt(0)) : 0;
        m_nFirstLabelOffset = FirstLabelledPosition(firstPoint, s.step, m_nPointLabelOffset);
        m_nLabelColumns = m_nFirstLabelOffset != 0
                              ? int(std::ceil(double(n - m_nFirstLabelOffset + 1) / s.step))
                              : lastCount;
    } else {
        m_nLabelColumns = lastCount;
    }
    m_dXMajorInterval = m_dXMinorInterval = s.step * 100.0;
}
