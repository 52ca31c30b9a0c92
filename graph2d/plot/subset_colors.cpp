/*
 * Builds one colour per entry of subsets, in the same order, from a source chosen by viewing style
 * and oneInk.
 */
#include "graph2d/plot/subset_colors.h"

#include "graph2d/model/base_grph.h"

namespace vx {

std::vector<COLORREF> SubsetColors(BaseGrph& g, const NCUIntArray& subsets, bool oneInk) {
    constexpr COLORREF kBlack = 0x000000, kWhite = 0xFFFFFF;
    std::vector<COLORREF> colors;
    const bool mono = g.m_nViewingStyle > 0;
    // Only the colour branch reads the entry, as an index into m_acrSubsetColors.
    for (int k = 0; k < subsets.GetSize(); ++k) {
        if (mono && oneInk)
            colors.push_back(g.m_crGraphBack == kBlack ? kWhite : kBlack);
        else if (mono)
            colors.push_back(g.NextSubsetColor());
        else
            colors.push_back(g.m_acrSubsetColors.GetAt(int(subsets.GetAt(k))));
    }
    return colors;
}

}  // namespace vx
