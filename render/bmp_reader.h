// Bitmap files named by the host.  They are outside input: the headers are
// checked against each other and against the file's size before the
// platform decodes the file, so a truncated or hostile file is refused.
#pragma once

#include <cstddef>
#include <cstdint>

#include "vxplatform.h"

namespace vx {

// The largest bitmap file side and pixel count accepted.
inline constexpr int kMaxBmpSide = 16384;
inline constexpr int64_t kMaxBmpPixels = int64_t(64) << 20;

// Whether the leading bytes of a BMP file (file header, info header, masks
// and colour table as far as present) describe an image the file of
// fileSize bytes can hold.
bool BmpHeadersValid(const uint8_t* data, size_t size, uint64_t fileSize);

// The file as a DIB section at its own size; null when the file is
// missing, not a regular file, or not a sound bitmap.
HBITMAP ReadBmpFile(LPCSTR pszPath);

}  // namespace vx
