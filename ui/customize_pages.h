// The pages of the customization sheet by chart kind and page id.
#pragma once

#include <functional>
#include <memory>

#include "ui/prop_page.h"

namespace vx {

// Makes the page of id nPageId (2930-2937) for the chart's kind; null while
// the kind has no such page.
using CustomizePageMaker = std::function<std::unique_ptr<CChartPage>(const RBaseEnt& chart, int nPageId)>;

// What the sheets make their pages with; a test may put its own.
CustomizePageMaker& CustomizePageFactory();

}  // namespace vx
