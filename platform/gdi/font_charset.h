// Single-byte strings in a font's character set, decoded to Unicode for
// glyph lookup.  Each decoded character remembers how many bytes it took, so
// per-byte spacing arrays and byte counts line up with the characters.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "vxplatform.h"

namespace vxp::gdi::font {

struct DecodedChar {
    char32_t code;
    int bytes;  // 1, or 2 for a double-byte character
};

// Never fails: bytes that do not decode become U+FFFD one byte at a time.
std::vector<DecodedChar> DecodeText(const char* text, size_t count, int charSet);
// The same into `chars`, replacing what it held: a kept buffer saves the
// allocation on hot paths.
void DecodeText(const char* text, size_t count, int charSet, std::vector<DecodedChar>& chars);

// The code point of one character code as GetCharWidth names it: a byte, or
// lead * 256 + trail in a double-byte character set.
char32_t DecodeCharCode(UINT code, int charSet);

// Symbol fonts carry their glyphs at U+F000 + byte; DecodeText maps symbol
// bytes there, and a face without them falls back to the plain byte.
inline constexpr char32_t kSymbolBase = 0xF000;

}  // namespace vxp::gdi::font
