#include "platform/gdi/font_freetype.h"

#include <map>
#include <utility>

namespace vxp::gdi::font {
namespace {

// Faces and the library live until process exit; closing them at static
// destruction would race other statics that still hold sizes of them.
struct Library {
    FT_Library library = nullptr;
    std::map<std::pair<std::string, int>, FT_Face> faces;

    Library() {
        if (FT_Init_FreeType(&library) != 0) library = nullptr;
    }
};

Library& TheLibrary() {
    static Library* library = new Library;
    return *library;
}

}  // namespace

std::recursive_mutex& FreeTypeLock() {
    static std::recursive_mutex lock;
    return lock;
}

FT_Library FreeTypeLibrary() { return TheLibrary().library; }

FT_Face OpenFace(const std::string& file, int index) {
    std::lock_guard<std::recursive_mutex> guard(FreeTypeLock());
    Library& library = TheLibrary();
    auto key = std::make_pair(file, index);
    auto it = library.faces.find(key);
    if (it != library.faces.end()) return it->second;
    FT_Face face = nullptr;
    if (!library.library || FT_New_Face(library.library, file.c_str(), index, &face) != 0) face = nullptr;
    if (face && !FT_IS_SCALABLE(face)) {
        FT_Done_Face(face);
        face = nullptr;
    }
    library.faces.emplace(key, face);
    return face;
}

}  // namespace vxp::gdi::font
