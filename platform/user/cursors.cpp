/*
 * Loads cursors and icons by name, gives out shared handles for them and turns their resources
 * into pixels. Load checks that the image exists and keeps one record per kind, module and name;
 * the pixels are decoded later, each time IconLookOf or CursorLookOf is asked. Images without a
 * module are the system's: icons are drawn in code here, while cursors are passed on as an id. The
 * tables also hold the current cursor and the show count, which SetCursor and ShowCursor change.
 */
#include "platform/user/cursors.h"

#include <iterator>
#include <map>
#include <utility>

#include "platform/kernel/handle_table.h"
#include "platform/kernel/module_registry.h"
#include "platform/user/display_bridge.h"
#include "platform/user/window_class.h"

namespace vxp::user {
namespace {

// Both kinds share one handle table, so each record carries its kind and FindImage compares it.
enum class ImageKind : uint8_t { Cursor, Icon };

struct CursorImage {
    ImageKind kind = ImageKind::Cursor;
    // Null for a system image, whose name is then a numeric id.
    HINSTANCE module;
    // A numeric id is kept as "#" and its decimal digits, which ResourceName turns back into an
    // id.
    std::string name;
};

struct CursorTables {
    HandleTable<CursorImage> images{HandleKind::Icon};
    // Finds the handle of an image loaded before. An entry here and its record in images must come
    // and go together, or a later load would return a dead handle.
    std::map<std::tuple<ImageKind, uint32_t, std::string>, HICON> loaded;
    HCURSOR current;
    int showCount = 0;
};

void DropModuleImages(HMODULE module);

// Images die with their module, as the system frees a module's shared
// icons when the module goes.
CursorTables& Tables() {
    // Runs its setup once, on first use, so the free handler is registered a single time. The
    // tables are not deleted at exit.
    static CursorTables& tables = *[] {
        ModuleRegistry::Instance().AddFreeHandler(DropModuleImages);
        return new CursorTables;
    }();
    return tables;
}

void DropModuleImages(HMODULE module) {
    CursorTables& tables = Tables();
    std::erase_if(tables.loaded, [&](const auto& entry) {
        if (std::get<1>(entry.first) != module.value) return false;
        // The record goes before the entry, because the entry holds the handle needed to find it.
        tables.images.Remove(entry.second.value);
        return true;
    });
}

// The ids Load accepts without a module. The lists are separate because the kinds differ: 32517 is
// accepted as an icon but not as a cursor, 32648 the other way round.
constexpr WORD kSystemCursors[] = {32512, 32513, 32514, 32515, 32516, 32640, 32641, 32642,
                                   32643, 32644, 32645, 32646, 32648, 32650};
constexpr WORD kSystemIcons[] = {32512, 32513, 32514, 32515, 32516, 32517};

template <size_t N>
bool IsSystemId(LPCSTR name, const WORD (&ids)[N]) {
    // A name given as text is never a system id, and its pointer must not be read as a number.
    if (!IS_INTRESOURCE(name)) return false;
    WORD id = LOWORD(reinterpret_cast<ULONG_PTR>(name));
    for (WORD known : ids)
        if (known == id) return true;
    return false;
}

// Either the group resource or a single image under that name is enough.
bool ModuleHasImage(HINSTANCE module, LPCSTR name, ImageKind kind) {
    LPCSTR group = kind == ImageKind::Cursor ? RT_GROUP_CURSOR : RT_GROUP_ICON;
    LPCSTR single = kind == ImageKind::Cursor ? RT_CURSOR : RT_ICON;
    return FindResource(module, name, group) || FindResource(module, name, single);
}

HICON Load(HINSTANCE module, LPCSTR name, ImageKind kind) {
    if (name == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return HICON();
    }
    // Existence is checked before the lookup by key, so a name that is not found leaves no record
    // behind.
    bool found = module ? ModuleHasImage(module, name, kind)
                        : (kind == ImageKind::Cursor ? IsSystemId(name, kSystemCursors) : IsSystemId(name, kSystemIcons));
    if (!found) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return HICON();
    }
    std::string text = ResourceNameText(name);
    auto key = std::make_tuple(kind, module.value, text);
    auto& loaded = Tables().loaded;
    auto it = loaded.find(key);
    // A repeated load returns the same handle, so callers share one record and none of them may
    // free it alone.
    if (it != loaded.end()) return it->second;
    HICON handle(Tables().images.Add(std::make_unique<CursorImage>(CursorImage{kind, module, text})));
    loaded.emplace(key, handle);
    return handle;
}

// A handle of the other kind counts as unknown, so an icon passed as a cursor yields null.
CursorImage* FindImage(HICON handle, ImageKind kind) {
    CursorImage* image = Tables().images.Find(handle.value);
    return image != nullptr && image->kind == kind ? image : nullptr;
}

// "#101" becomes the id 101; other texts come back as a pointer into the given string, which must
// outlive its use.
LPCSTR ResourceName(const std::string& text) {
    if (text.size() > 1 && text[0] == '#') return MAKEINTRESOURCE(std::stoi(text.substr(1)));
    return text.c_str();
}

uint32_t ReadLittleEndian(const BYTE* bytes, int count) {
    uint32_t value = 0;
    // Starts at the last, most significant byte: 34 12 gives 0x1234. The result holds at most 4
    // bytes.
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
    return value;
}

// A cursor resource: the hot spot, a 1-bit DIB header and palette, then the
// colour mask and the transparency mask stacked, rows bottom-up.  An icon
// resource is the same without the hot spot.
std::optional<display::CursorLook> DecodeImage(const BYTE* bytes, size_t size, bool withHotSpot) {
    const size_t hotSpotBytes = withHotSpot ? 4 : 0;
    // 40 bytes of DIB header and 8 for the two palette colours, after the optional hot spot.
    const size_t kHeader = hotSpotBytes + 40 + 8;
    if (size < kHeader) return std::nullopt;
    display::CursorLook look;
    if (withHotSpot) look.hotSpot = POINT{LONG(ReadLittleEndian(bytes, 2)), LONG(ReadLittleEndian(bytes + 2, 2))};
    bytes += hotSpotBytes;
    // From here bytes and size leave out the hot spot, so cursors and icons share the same
    // offsets.
    size -= hotSpotBytes;
    look.width = int(ReadLittleEndian(bytes + 4, 4));
    // The stored height counts both masks: a 32-pixel image says 64.
    look.height = int(ReadLittleEndian(bytes + 8, 4)) / 2;
    // Accepts 1 bit per pixel and sides of 1 to 256. A huge stored value turns negative as an int
    // and fails too, so the size arithmetic below cannot overflow.
    if (ReadLittleEndian(bytes + 14, 2) != 1 || look.width <= 0 || look.width > 256 || look.height <= 0 ||
        look.height > 256)
        return std::nullopt;
    // Rows are padded to 4 bytes: 32 pixels take 4, 33 take 8.
    size_t rowBytes = size_t((look.width + 31) / 32) * 4;
    size_t maskBytes = rowBytes * size_t(look.height);
    // Both masks must fit before any pixel is read. A 32 by 32 image needs 48 + 2 * 128 = 304
    // bytes here.
    if (size < kHeader - hotSpotBytes + 2 * maskBytes) return std::nullopt;
    const BYTE* colour = bytes + kHeader - hotSpotBytes;
    const BYTE* transparent = colour + maskBytes;
    look.pixels.resize(size_t(look.width) * size_t(look.height));
    for (int y = 0; y < look.height; ++y) {
        // The file's last row is the top one: for height 32, y = 0 reads from byte 124 of each
        // mask.
        size_t row = size_t(look.height - 1 - y) * rowBytes;
        for (int x = 0; x < look.width; ++x) {
            // The leftmost pixel is the highest bit: x = 10 is bit 0x20 of byte 1.
            BYTE bit = BYTE(0x80 >> (x % 8));
            bool clear = transparent[row + size_t(x / 8)] & bit;
            bool white = colour[row + size_t(x / 8)] & bit;
            // 0 is transparent, 1 black and 2 white, the values DrawIcon expects. The transparency
            // bit wins over the colour bit.
            look.pixels[size_t(y) * size_t(look.width) + size_t(x)] = clear ? 0 : white ? 2 : 1;
        }
    }
    return look;
}

// The system's icons, drawn here: a white disc in a black ring, the
// question icon with its mark.
constexpr int kSystemIconSide = 32;
constexpr const char* kQuestionMark[] = {
    "  ####  ", " ###### ", "###  ###", "##    ##", "      ##", "     ###", "    ### ",
    "   ###  ", "   ##   ", "   ##   ", "        ", "   ##   ", "   ##   ",
};
// Places the mark, 8 wide and 13 high, at columns 12 to 19 and rows 9 to 21 of the icon, about its
// middle.
constexpr int kMarkLeft = 12, kMarkTop = 9;
constexpr WORD kQuestionIcon = 32514;

bool OnMark(int x, int y) {
    const int row = y - kMarkTop, column = x - kMarkLeft;
    if (row < 0 || row >= int(std::size(kQuestionMark)) || column < 0 || column >= 8) return false;
    return kQuestionMark[row][column] == '#';
}

display::CursorLook SystemIconLook(WORD id) {
    display::CursorLook look;
    look.width = look.height = kSystemIconSide;
    look.pixels.resize(size_t(kSystemIconSide) * kSystemIconSide);
    for (int y = 0; y < kSystemIconSide; ++y)
        for (int x = 0; x < kSystemIconSide; ++x) {
            // The centre lies between pixels 15 and 16, which makes the disc symmetric. Pixel (2,
            // 15) has r2 = 182.5, more than 169 but not more than 225, so it falls in the black
            // ring.
            const double dx = x - 15.5, dy = y - 15.5, r2 = dx * dx + dy * dy;
            uint8_t value = r2 <= 13.0 * 13.0 ? 2 : r2 <= 15.0 * 15.0 ? 1 : 0;
            // Written over the disc; the other system ids get the plain disc.
            if (id == kQuestionIcon && OnMark(x, y)) value = 1;
            look.pixels[size_t(y) * kSystemIconSide + size_t(x)] = value;
        }
    return look;
}

}  // namespace

// Gives nothing for an unknown handle, a missing resource or a format DecodeImage rejects.
std::optional<display::CursorLook> IconLookOf(HICON icon) {
    CursorImage* image = FindImage(icon, ImageKind::Icon);
    if (image == nullptr) return std::nullopt;
    // Load lets in numeric ids only when there is no module, so the text after "#" is a number.
    if (!image->module) return SystemIconLook(WORD(std::stoi(image->name.substr(1))));
    HRSRC found = FindResource(image->module, ResourceName(image->name), RT_ICON);
    HGLOBAL data = found ? LoadResource(image->module, found) : HGLOBAL();
    const BYTE* bytes = data ? static_cast<const BYTE*>(LockResource(data)) : nullptr;
    if (bytes == nullptr) return std::nullopt;
    return DecodeImage(bytes, SizeofResource(image->module, found), false);
}

std::optional<display::CursorLook> CursorLookOf(HCURSOR cursor) {
    CursorImage* image = FindImage(cursor, ImageKind::Cursor);
    if (image == nullptr) return std::nullopt;
    if (!image->module) {
        // A system cursor is described by its id alone and carries no pixels from here.
        display::CursorLook look;
        look.systemId = WORD(std::stoi(image->name.substr(1)));
        return look;
    }
    HRSRC found = FindResource(image->module, ResourceName(image->name), RT_CURSOR);
    HGLOBAL data = found ? LoadResource(image->module, found) : HGLOBAL();
    const BYTE* bytes = data ? static_cast<const BYTE*>(LockResource(data)) : nullptr;
    if (bytes == nullptr) return std::nullopt;
    return DecodeImage(bytes, SizeofResource(image->module, found), true);
}

std::string CursorResourceName(HCURSOR cursor) {
    CursorImage* image = FindImage(cursor, ImageKind::Cursor);
    return image == nullptr ? std::string() : image->name;
}

HINSTANCE CursorModule(HCURSOR cursor) {
    CursorImage* image = FindImage(cursor, ImageKind::Cursor);
    return image == nullptr ? HINSTANCE() : image->module;
}

}  // namespace vxp::user

using namespace vxp::user;

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name) { return Load(instance, name, ImageKind::Cursor); }
HICON LoadIcon(HINSTANCE instance, LPCSTR name) { return Load(instance, name, ImageKind::Icon); }

HCURSOR SetCursor(HCURSOR cursor) {
    // An unknown handle changes nothing and returns the cursor in use; a null one is accepted and
    // becomes the current value.
    if (cursor && FindImage(cursor, ImageKind::Cursor) == nullptr) return Tables().current;
    HCURSOR old = Tables().current;
    Tables().current = cursor;
    // The display is told only of a real change, so setting the same cursor on every mouse move
    // costs little.
    if (cursor != old) CursorOnDisplay(cursor);
    return old;
}

HCURSOR GetCursor(void) { return Tables().current; }

// Returns the count after the change: the first call with FALSE gives -1.
int ShowCursor(BOOL show) { return Tables().showCount += show ? 1 : -1; }

// Loaded images are shared; destroying one leaves it to its other users.
BOOL DestroyCursor(HCURSOR cursor) { return FindImage(cursor, ImageKind::Cursor) != nullptr; }
BOOL DestroyIcon(HICON icon) { return FindImage(icon, ImageKind::Icon) != nullptr; }

// Black and white where the image has them; the rest is left alone.
BOOL DrawIcon(HDC dc, int x, int y, HICON icon) {
    // Decoded in full before drawing starts, so a failure returns FALSE with nothing drawn.
    const std::optional<vxp::display::CursorLook> look = IconLookOf(icon);
    if (!look) return FALSE;
    for (int row = 0; row < look->height; ++row)
        for (int column = 0; column < look->width; ++column) {
            const uint8_t value = look->pixels[size_t(row) * size_t(look->width) + size_t(column)];
            if (value != 0) SetPixelV(dc, x + column, y + row, value == 1 ? RGB(0, 0, 0) : RGB(255, 255, 255));
        }
    return TRUE;
}
