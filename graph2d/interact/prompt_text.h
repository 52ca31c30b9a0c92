// The prompt text of a client point of a 2D graph's window, whole: the
// double-click popup holds it in a text of BaseGrph::kPromptTextSize, the
// hover prompt shows all of it.
#pragma once

#include <optional>
#include <string>

#include "graph2d/model/base_grph.h"

namespace vx::prompt {

// The values of the data point at the client point, else those the axes
// give there; none over an annotation and outside the plot.
std::optional<std::string> PromptAt(BaseGrph& g, POINT pt);

}  // namespace vx::prompt
