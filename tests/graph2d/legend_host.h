// Charts made through VXcreate with a measuring DC and the legend font
// sizes an image build gives, whose axes, subsets in view and per-image
// methods a test sets as the image build would, for the legend entry
// table and the legend layout.
#pragma once

#include <initializer_list>
#include <vector>

#include "graph2d/image_axes_host.h"
#include "platform/afx/gdi/cdc.h"

namespace vx::testing {

class LegendHost : public ImageAxesHost {
protected:
    void SetUp() override {
        ImageAxesHost::SetUp();
        measure.CreateCompatibleDC(nullptr);
    }
    void TearDown() override {
        for (BaseGrph* g : measured_) g->m_pMeasureDC = nullptr;
        measure.DeleteDC();
        ImageAxesHost::TearDown();
    }

    // A chart of 4000 x 3000 logical units with text 60 high and 25 wide.
    BaseGrph& LegendGraph(WORD type = VXOT_GRAPH) {
        BaseGrph& g = NewGraph(type);
        g.m_pMeasureDC = &measure;
        measured_.push_back(&g);
        g.m_nLogicalWidth = g.m_nImageWidth = 4000;
        g.m_nLogicalHeight = g.m_nImageHeight = 3000;
        g.m_nTextHeight = g.m_nLegendTextHeight = 60;
        g.m_nTextWidth = g.m_nLegendTextWidth = 25;
        g.m_strLabelFont = "Arial";
        g.m_rcPlot = {500, 400, 3500, 2600};
        return g;
    }

    // One shown axis 0 holding subsets 0..n-1, all in view.
    static void OneAxisOf(BaseGrph& g, int n) {
        ShowAxes(g, {0});
        std::vector<UINT> subsets;
        g.m_aShownAxisSubsets[vx::ShownPos(0)].RemoveAll();
        g.m_aAxisSubsets[0].RemoveAll();
        g.m_aSubsetsInView.RemoveAll();
        for (int s = 0; s < n; ++s) {
            g.m_aShownAxisSubsets[vx::ShownPos(0)].Add(UINT(s));
            g.m_aAxisSubsets[0].Add(UINT(s));
            g.m_aSubsetsInView.Add(UINT(s));
        }
        g.m_paActiveSubsets = &g.m_aSubsetsInView;
        g.m_nSubsets = n;
        g.m_anShownNormalCount[vx::ShownPos(0)] = n;
    }

    static void SetList(NCUIntArray& list, std::initializer_list<int> values) {
        list.RemoveAll();
        for (int v : values) list.Add(UINT(v));
    }

    static std::vector<int> EntryIds(const BaseGrph& g) {
        std::vector<int> ids;
        for (int k = 0; k < g.m_nLegendEntries; ++k) ids.push_back(g.m_pLegendEntries[k].nId);
        return ids;
    }

    CDC measure;

private:
    std::vector<BaseGrph*> measured_;
};

}  // namespace vx::testing
