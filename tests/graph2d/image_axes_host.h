// Charts made through VXcreate whose per-image state (the axes, points and
// subsets in view, the drawn axes) a test sets as the image build would,
// for the drawing-range and tick computations.
#pragma once

#include <initializer_list>

#include "api/property_host.h"
#include "graph2d/model/base_grph.h"

namespace vx::testing {

class ImageAxesHost : public PropertyHost {
protected:
    BaseGrph& NewGraph(WORD type) {
        chart = AddChart(type);
        return static_cast<BaseGrph&>(Chart(chart));
    }

    // The axes in view in drawing order, each with a left Y axis only.
    static void ShowAxes(BaseGrph& g, std::initializer_list<UINT> axes) {
        g.m_aShownAxes.RemoveAll();
        for (UINT axis : axes) g.m_aShownAxes.Add(axis);
        for (int i = 0; i < int(axes.size()); ++i) {
            g.m_abHasLeftY[vx::ShownPos(i)] = TRUE;
            g.m_abHasRightY[vx::ShownPos(i)] = FALSE;
        }
    }

    // Points 0..n-1 in view.
    static void ViewPoints(BaseGrph& g, int n) {
        g.m_aPointsInView.RemoveAll();
        for (int p = 0; p < n; ++p) g.m_aPointsInView.Add(UINT(p));
        g.m_pActivePoints = &g.m_aPointsInView;
    }

    static void ViewSubsets(BaseGrph& g, std::initializer_list<UINT> subsets) {
        g.m_aSubsetsInView.RemoveAll();
        for (UINT subset : subsets) g.m_aSubsetsInView.Add(subset);
        g.m_paActiveSubsets = &g.m_aSubsetsInView;
    }

    HWND chart{};
};

}  // namespace vx::testing
