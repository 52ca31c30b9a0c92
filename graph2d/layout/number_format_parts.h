// The parts of a prefix|picture|suffix number format that the labels need.
#pragma once

#include <string_view>

namespace vx {

struct NumberFormatParts {
    int prefixLength = 0;
    int suffixLength = 0;
    int minDecimals = 0;  // at most the nine digits a label format prints
};

// Splits a format at the separator: the first separator at index 1 or more
// ends the prefix, the last one (unless it ends the text) starts the suffix,
// and the zeros of the picture give the minimum decimals.
NumberFormatParts ParseNumberFormat(std::string_view format, char separator);

}  // namespace vx
