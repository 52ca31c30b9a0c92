/*
 * Estimates label lengths from the printed ends of an axis and narrows the label font to the room
 * between major ticks.
 */
#include "graph2d/layout/label_length_estimate.h"

#include <algorithm>

#include "graph2d/layout/number_label_text.h"
#include "render/truncated_product.h"

namespace vx {

namespace {

constexpr size_t kEstimateMax = 25;
constexpr double kWidthToHeight = 0.425532;

}  // namespace

LabelLengthEstimate EstimateLabelLength(const char* tickFormat, double min, double max, std::string_view pattern,
                                        int prefixLength, int suffixLength) {
    const size_t longest = std::max(FormattedNumber(tickFormat, min, kEstimateMax).size(),
                                    FormattedNumber(tickFormat, max, kEstimateMax).size());
    int n = int(longest) + 3;
    int separators = 0;
    if (n > 3 && pattern.find(',') != std::string_view::npos) {
        // The three spare characters count here too: 7 printed characters make n 10, which adds 3
        // separators and gives 13.
        separators = (n > 9) + (n > 6) + (n > 3);
        n += separators;
    }
    return {n + prefixLength + suffixLength, separators};
}

void NarrowLabelFont(double room, int characters, float aspect, int& height, int& width) {
    // A count of 0 returns before the division. With room 100, 8 characters of width 15 need 120,
    // so the width becomes 12.
    if (characters <= 0 || TruncatedOrZero(room) >= characters * width) return;
    width = TruncatedOrZero(room / characters);
    height = int(width / kWidthToHeight * aspect);
}

}  // namespace vx
