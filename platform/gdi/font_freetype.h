// The FreeType library and the face files it has open, shared by every font
// instance.  FreeType objects are not thread-safe: hold FreeTypeLock() while
// using any of them.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <mutex>
#include <string>

namespace vxp::gdi::font {

std::recursive_mutex& FreeTypeLock();

FT_Library FreeTypeLibrary();

// The face of a file, opened once and kept for the process; null when the
// file cannot be read.
FT_Face OpenFace(const std::string& file, int index);

}  // namespace vxp::gdi::font
