// PNG files of surfaces, bitmaps and DCs, for tests and reviews of pictures.
#pragma once

#include <string>

#include "platform/gdi/surface.h"
#include "vxplatform.h"

namespace vxp::gdi {

// 8-bit RGB; false when the file cannot be written.
bool WriteSurfacePng(const Surface& surface, const std::string& path);
bool WriteBitmapPng(HBITMAP bitmap, const std::string& path);
// What the DC draws into: its bitmap or its part of a window surface.
bool WriteDcPng(HDC dc, const std::string& path);

// Reads a PNG into a new surface (for comparing with golden pictures); null
// when the file is missing or not a PNG.
std::shared_ptr<Surface> ReadSurfacePng(const std::string& path);

}  // namespace vxp::gdi
