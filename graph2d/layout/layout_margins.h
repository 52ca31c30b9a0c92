// The entries of the 2D layout's margin record (`m_anLayoutMargins`) and of
// the top X axis's label margins (`m_anXLabelMargins`), by what each holds.
#pragma once

namespace vx::margins {

enum LayoutMargin {
    kLeftTitle, kLeftLabels, kLeftTicks, kXTitle, kXLabels, kXTicks, kDataTable, kRightTitle, kRightLabels, kRightTicks
};
enum TopXMargin { kTopTitle, kTopLabels, kTopTicks };

}  // namespace vx::margins
