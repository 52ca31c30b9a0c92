// The layout attempts of one image build of a 2D graph by the fit loop's
// calling protocol: text sizing, titles and the first table pass, the
// chart type's per-image flags and the drawing ranges, then the fit loop,
// with the pixel snapping of the plot and band corners and the redo rules,
// at most four attempts.  The image is begun and ended by the caller.
#pragma once

#include <functional>
#include <vector>

class BaseGrph;

namespace vxtest {

struct LayoutAttempts {
    // Each attempt's layout result as the protocol read it (a short band
    // counts as 2) and the font-size class it ran with.
    std::vector<int> results;
    std::vector<int> fontSizeClasses;
    bool rangesFailed = false;  // the image is closed as it stands
    bool drawGraph = false;
};

// setImageFlags sets the chart type's per-image flags; beforeLayout, when
// given, runs just before each layout.
LayoutAttempts RunLayoutAttempts(BaseGrph& chart, int cx, int cy, const std::function<void()>& setImageFlags,
                                 const std::function<void()>& beforeLayout = {});

}  // namespace vxtest
