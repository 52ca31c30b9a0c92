// Rescaling of the data by the exponent in effect, for the range scan while
// RBaseEnt::m_bExponentScalesData is set.
#include <vector>

#include "graph2d/model/base_grph.h"
#include "graph2d/model/data_cells.h"

namespace {

// Every point of the chosen subsets, in the array's own precision.
template <class Cells>
void ScaleSubsets(const Cells& cells, const vx::CellLayout& layout, const std::vector<bool>& chosen, double nullValue,
                  float factor) {
    for (size_t s = 0; s < layout.subsets; ++s) {
        if (!chosen[s]) continue;
        for (size_t p = 0; p < layout.points; ++p) {
            auto* value = cells.Find(layout.Index(s, p));
            if (value && double(*value) != nullValue) *value *= factor;
        }
    }
}

// The subsets whose X values kind 0 (bottom) or kind 4 (top) rescales: by
// the top-X list, else by the per-subset codes, else all of them for the
// kind asked.
std::vector<bool> XSubsetsOfKind(const BaseGrph& graph, size_t subsets, bool topX) {
    const std::vector<bool> listed = vx::SubsetFlags(graph.m_aTopXSubsets, subsets);
    std::vector<bool> chosen(subsets);
    for (size_t s = 0; s < subsets; ++s) {
        bool onTopX = topX;
        if (graph.m_aTopXSubsets.GetSize() > 0) {
            onTopX = listed[s];
        } else if (graph.m_aSubsetPlottingMethod.GetSize() > 0) {
            onTopX = vx::CodeOnTopX(graph.m_aSubsetPlottingMethod.GetAt(int(s)));
        }
        chosen[s] = onTopX == topX;
    }
    return chosen;
}

// The subsets of an axis whose Y values kind 1 (left) or kind 3 (right)
// rescales.  The left ones are neither listed nor coded for the right Y
// axis; the right ones are listed, else coded, else every subset of the axis.
std::vector<bool> YSubsetsOfKind(const BaseGrph& graph, size_t axis, size_t subsets, bool rightY) {
    const std::vector<bool> onAxis = vx::SubsetFlags(graph.m_aAxisSubsets[axis], subsets);
    const NCUIntArray& rightList = graph.m_aRightYSubsets[axis];
    const std::vector<bool> listed = vx::SubsetFlags(rightList, subsets);
    std::vector<bool> chosen(subsets);
    for (size_t s = 0; s < subsets; ++s) {
        const bool coded = vx::CodeOnRightY(graph.m_aSubsetPlottingMethod.GetAt(int(s)));
        bool onRightY = true;
        if (!rightY) {
            onRightY = listed[s] || coded;
        } else if (rightList.GetSize() > 0) {
            onRightY = listed[s];
        } else if (graph.m_aSubsetPlottingMethod.GetSize() > 0) {
            onRightY = coded;
        }
        chosen[s] = onAxis[s] && onRightY == rightY;
    }
    return chosen;
}

}  // namespace

void BaseGrph::ScaleDataByExponent(int nAxis, int nKind, float fFactor) {
    const vx::CellLayout layout = vx::CellLayoutOf(*this);
    if (nKind == vx::kBottomXData || nKind == vx::kTopXData) {
        const std::vector<bool> chosen = XSubsetsOfKind(*this, layout.subsets, nKind == vx::kTopXData);
        vx::WithXCells(*this, [&](auto cells) { ScaleSubsets(cells, layout, chosen, m_dNullXValue, fFactor); });
    } else if ((nKind == vx::kLeftYData || nKind == vx::kRightYData) && nAxis >= 0 && nAxis < vx::kAxisAreaCount) {
        const std::vector<bool> chosen = YSubsetsOfKind(*this, size_t(nAxis), layout.subsets, nKind == vx::kRightYData);
        vx::WithYCells(*this, [&](auto cells) { ScaleSubsets(cells, layout, chosen, m_dNullValue, fFactor); });
    } else if (nKind == vx::kStackedTotals && m_pdPointBuffer) {
        for (size_t p = 0; p < layout.points; ++p) m_pdPointBuffer[p] *= fFactor;
    }
}
