#include "resources/bound_zone_pattern.h"

#include <cstdint>

namespace vx {

HBITMAP CreateBoundZonePattern() {
    // Rows of a monochrome bitmap are padded to 16 bits; the leftmost pixel
    // is the high bit of the first byte.
    static constexpr uint8_t kRows[16] = {0xFF, 0, 0xFF, 0, 0xFF, 0, 0xE7, 0, 0xE7, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0};
    return CreateBitmap(8, 8, 1, 1, kRows);
}

}  // namespace vx
