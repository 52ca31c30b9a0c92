#include "graph2d/plot/plotting_passes.h"

#include <algorithm>

#include "graph2d/model/base_grph.h"
#include "graph2d/model/data_cells.h"
#include "vxgraphs.h"

namespace vx {

void ForEachPlottingPass(BaseGrph& g, int nPos, const std::function<void(int nMethod, bool bComparison)>& plot) {
    const size_t axis = g.m_aShownAxes.GetAt(nPos);
    const bool perSubset = g.m_aSubsetPlottingMethod.GetSize() > 0;
    const NCUIntArray& subsets = g.m_aShownAxisSubsets[ShownPos(nPos)];
    const int count = perSubset ? subsets.GetSize() : 1;
    // A routine that reports no subsets consumed still moves the loop on.
    for (int k = 0; k < count; k += std::max(g.m_nGroupSubsets, 1)) {
        g.m_nColorCounter = 0;
        // A subset's code carries its axes, which the image build has placed.
        const UINT code = perSubset ? g.m_aSubsetPlottingMethod.GetAt(int(subsets.GetAt(k))) : 0;
        const int method = perSubset ? int(MethodOfCode(code)) : g.m_anCurPlottingMethod[axis];
        g.m_nPlottedSubsetPos = perSubset ? k : -1;
        g.m_nGroupMethod = method;
        g.m_nGroupSubsets = 1;
        plot(method, false);
        if (!g.m_bCurComparisonAsNormal && !perSubset) {
            g.m_bPlottingComparison = TRUE;
            plot(g.m_anCurComparisonMethod[axis], true);
            g.m_bPlottingComparison = FALSE;
        }
    }
}

}  // namespace vx
