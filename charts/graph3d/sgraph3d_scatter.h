// What the 3D scatter's drawing shares with its tests and the partial
// update: where a subset's point lies in the data arrays and the text of
// its data label.
#pragma once

#include <cstdint>
#include <string>

class SGraph3D;

namespace vx {

// The data index of point `point` of subset `subset` in the scatter's
// layout: subsets one after another when m_bSubsetMajor is set, else the
// subsets of each point.
int64_t ScatterDataIndex(const SGraph3D& chart, int subset, int point);

// A blank, then by m_nDataLabelSource the X and the Y value joined by the
// list separator, the point label or the point's label text; numbers of
// any length are printed whole.
std::string ScatterLabelText(const SGraph3D& chart, int subset, int point, double x, double y);

}  // namespace vx
