/*
 * Finds the prefix length, suffix length and minimum decimals of a separated number format by
 * searching from both ends; without the separator all three stay 0.
 */
#include "graph2d/layout/number_format_parts.h"

#include <algorithm>

namespace vx {

namespace {

constexpr int kMaxDecimals = 9;

// The zeros of the picture, counted from its first to its last zero.
int ZeroSpan(std::string_view picture) {
    const size_t first = picture.find('0');
    if (first == std::string_view::npos) return 0;
    return int(picture.rfind('0') - first) + 1;
}

}  // namespace

NumberFormatParts ParseNumberFormat(std::string_view format, char separator) {
    NumberFormatParts parts;
    const size_t first = format.find(separator);
    if (first == std::string_view::npos) return parts;
    if (first >= 1) parts.prefixLength = int(first);
    const size_t last = format.rfind(separator);
    if (last + 1 < format.size()) parts.suffixLength = int(format.size() - last - 1);
    if (format.find('0') != std::string_view::npos && last > size_t(parts.prefixLength)) {
        const size_t start = size_t(parts.prefixLength) + 1;
        // With '|' as separator, "$|000|%" gives prefix 1, suffix 1 and 3 decimals. The test above
        // keeps start at or before last, so substr cannot throw.
        parts.minDecimals = std::min(ZeroSpan(format.substr(start, last - start + 1)), kMaxDecimals);
    }
    return parts;
}

}  // namespace vx
