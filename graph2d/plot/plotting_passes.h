// The plotting passes of one shown axis position, as every image build and
// the partial redraw walk them: one pass with the axis's method, or one per
// subset (group) with that subset's own method, each followed by the pass of
// the comparison subsets when they are drawn apart.
#pragma once

#include <functional>

class BaseGrph;

namespace vx {

// Calls plot(method, comparison) for each pass of shown position nPos, with
// the working fields the routines read set for it (the colour counter
// restarted, m_nPlottedSubsetPos, m_nGroupMethod, m_nGroupSubsets 1 and,
// for the comparison pass, m_bPlottingComparison).  The next pass starts
// after the subsets that the routine reported in m_nGroupSubsets (at least
// one).
void ForEachPlottingPass(BaseGrph& g, int nPos, const std::function<void(int nMethod, bool bComparison)>& plot);

}  // namespace vx
