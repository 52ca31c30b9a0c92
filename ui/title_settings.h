// What the General pages of the 2D graphs and of the pie chart share: the
// radio groups both templates hold, and the settings both write directly
// (titles, border style, fixed font and table annotations).
#pragma once

#include "resources/general_page_templates.h"
#include "ui/page_controls.h"

class RBaseEnt;

namespace vx::page {

inline constexpr RadioGroup kBorderButtons{IDC_GENERAL_BORDERSHADOW, 4};
inline constexpr RadioGroup kFontSizeButtons{IDC_GENERAL_FONTLARGE, 3};
inline constexpr RadioGroup kPrecisionButtons{IDC_GENERAL_PRECISION0, 8};

void LoadTitleSettings(HWND page, const RBaseEnt& chart);
void ApplyTitleSettings(HWND page, RBaseEnt& chart);

}  // namespace vx::page
