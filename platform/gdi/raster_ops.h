// Raster operations on 0x00RRGGBB words.  A ROP2 code (R2_*) less one is the
// truth table of pen P and destination D; a ROP3 code's third byte is the
// truth table of pattern P, source S and destination D.
#pragma once

#include <cstdint>

namespace vxp::gdi {

constexpr uint32_t kColorMask = 0x00FFFFFFu;

inline uint32_t ApplyRop2(int rop2, uint32_t pen, uint32_t dest) {
    unsigned table = unsigned(rop2 - 1) & 15u;
    uint32_t result = 0;
    if (table & 1u) result |= ~pen & ~dest;
    if (table & 2u) result |= ~pen & dest;
    if (table & 4u) result |= pen & ~dest;
    if (table & 8u) result |= pen & dest;
    return result & kColorMask;
}

inline uint8_t Rop3Code(uint32_t rop) { return uint8_t(rop >> 16); }

inline uint32_t ApplyRop3(uint8_t code, uint32_t pattern, uint32_t source, uint32_t dest) {
    uint32_t result = 0;
    for (unsigned index = 0; index < 8; ++index) {
        if (!(code & (1u << index))) continue;
        uint32_t p = index & 4u ? pattern : ~pattern;
        uint32_t s = index & 2u ? source : ~source;
        uint32_t d = index & 1u ? dest : ~dest;
        result |= p & s & d;
    }
    return result & kColorMask;
}

// Whether a ROP3 reads the source, the pattern or the destination.
inline bool Rop3UsesSource(uint8_t code) { return ((code >> 2) & 0x33u) != (code & 0x33u); }
inline bool Rop3UsesPattern(uint8_t code) { return ((code >> 4) & 0x0Fu) != (code & 0x0Fu); }

// The black or white a colour becomes on a monochrome bitmap.
inline uint32_t ToMonochrome(uint32_t pixel) {
    unsigned sum = ((pixel >> 16) & 0xFFu) + ((pixel >> 8) & 0xFFu) + (pixel & 0xFFu);
    return sum >= 3 * 128 ? kColorMask : 0;
}

// The ROP2 doing what a ROP3 that ignores the source does with the pattern as
// the pen.
inline int Rop3ToRop2(uint8_t code) {
    unsigned table = (code & 1u) | (code & 2u) | ((code >> 2) & 4u) | ((code >> 2) & 8u);
    return int(table) + 1;
}

}  // namespace vxp::gdi
