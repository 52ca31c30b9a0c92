// How many characters the number labels of a horizontal axis need, from
// its two ends, and the label font narrowed until that many fit between
// two major ticks.  The X axes and the rotated value axis share it.
#pragma once

#include <string_view>

namespace vx {

struct LabelLengthEstimate {
    int characters;
    int separators;  // thousands separators a format with ',' prints
};

// The longer of min and max printed with the tick format (at most 25
// characters), plus 3, a separator for each of more than 3, 6 and 9 when
// the host's format holds a ',', and the prefix and suffix.
LabelLengthEstimate EstimateLabelLength(const char* tickFormat, double min, double max, std::string_view pattern,
                                        int prefixLength, int suffixLength);

// When `characters` of the label width do not fit in `room` logical units,
// the width becomes room / characters and the height follows it at the
// face's proportions.
void NarrowLabelFont(double room, int characters, float aspect, int& height, int& width);

}  // namespace vx
