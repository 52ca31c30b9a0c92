#include "resources/cursors.h"

#include <cstdlib>

#include "platform/kernel/resources.h"

namespace vx {
namespace {

constexpr int kSide = 32;
constexpr int kRowBytes = kSide / 8;
constexpr int kMaskBytes = kRowBytes * kSide;
constexpr DWORD kInfoHeaderBytes = 40;

// Shapes on the 32 x 32 grid, y down.
bool InRing(int x, int y, int cx, int cy, int inner, int outer) {
    const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
    return d2 >= inner * inner && d2 <= outer * outer;
}

bool OnDiagonal(int x, int y, int from, int to, int halfWidth) {
    return x >= from && x <= to && y >= from && y <= to && std::abs(x - y) <= halfWidth;
}

bool OnPlus(int x, int y, int c, int arm, int halfWidth) {
    const bool across = std::abs(y - c) <= halfWidth && std::abs(x - c) <= arm;
    const bool down = std::abs(x - c) <= halfWidth && std::abs(y - c) <= arm;
    return across || down;
}

// The four arrow heads at the ends of a plus of arm `arm` around c.
bool OnArrowHeads(int x, int y, int c, int arm) {
    const int dx = std::abs(x - c), dy = std::abs(y - c);
    const int alongX = arm - dx, alongY = arm - dy;
    return (alongX >= 0 && alongX <= 4 && dy <= alongX) || (alongY >= 0 && alongY <= 4 && dx <= alongY);
}

struct CursorShape {
    WORD id;
    POINT hotSpot;
    bool (*covers)(int x, int y);
};

constexpr CursorShape kShapes[] = {
    // Over a hot spot: a target.
    {1580, {15, 15}, [](int x, int y) { return InRing(x, y, 15, 15, 6, 8) || InRing(x, y, 15, 15, 0, 1); }},
    // Zoom: a magnifying glass.
    {1581, {11, 11}, [](int x, int y) { return InRing(x, y, 11, 11, 6, 8) || OnDiagonal(x, y, 17, 27, 1); }},
    // No zoom here: a barred circle.
    {1582, {15, 15}, [](int x, int y) { return InRing(x, y, 15, 15, 8, 10) || OnDiagonal(x, y, 8, 22, 1); }},
    // Over a table's move handle: arrows to all four sides.
    {1583, {15, 15}, [](int x, int y) { return OnPlus(x, y, 15, 12, 0) || OnArrowHeads(x, y, 15, 12); }},
    // A table being moved: a bold cross.
    {1584, {15, 15}, [](int x, int y) { return OnPlus(x, y, 15, 11, 1); }},
};

const CursorShape* FindShape(WORD id) {
    for (const CursorShape& shape : kShapes)
        if (shape.id == id) return &shape;
    return nullptr;
}

void PutWord(std::vector<BYTE>& bytes, WORD value) {
    bytes.push_back(BYTE(value));
    bytes.push_back(BYTE(value >> 8));
}

void PutDword(std::vector<BYTE>& bytes, DWORD value) {
    PutWord(bytes, WORD(value));
    PutWord(bytes, WORD(value >> 16));
}

// A white rim around the black shape keeps it visible on dark charts.
bool OnRim(const CursorShape& shape, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx >= 0 && nx < kSide && ny >= 0 && ny < kSide && shape.covers(nx, ny)) return true;
        }
    return false;
}

// Rows bottom-up, as bitmaps store them.  Colour mask 1 = white; with the
// transparency mask 1 the screen shows through.
void PutMasks(std::vector<BYTE>& bytes, const CursorShape& shape) {
    std::vector<BYTE> colour(kMaskBytes, 0), transparent(kMaskBytes, 0xFF);
    for (int y = 0; y < kSide; ++y) {
        const int row = (kSide - 1 - y) * kRowBytes;
        for (int x = 0; x < kSide; ++x) {
            const BYTE bit = BYTE(0x80 >> (x % 8));
            const bool shapeHere = shape.covers(x, y);
            if (!shapeHere && !OnRim(shape, x, y)) continue;
            transparent[size_t(row + x / 8)] &= BYTE(~bit);
            if (!shapeHere) colour[size_t(row + x / 8)] |= bit;
        }
    }
    bytes.insert(bytes.end(), colour.begin(), colour.end());
    bytes.insert(bytes.end(), transparent.begin(), transparent.end());
}

// The DIB header of a 32 x 32 image with its two masks stacked, and the
// black and white palette.
void PutMonochromeHeader(std::vector<BYTE>& bytes) {
    PutDword(bytes, kInfoHeaderBytes);
    PutDword(bytes, kSide);
    PutDword(bytes, 2 * kSide);
    PutWord(bytes, 1);  // planes
    PutWord(bytes, 1);  // bits per pixel
    for (int field = 0; field < 6; ++field) PutDword(bytes, 0);  // uncompressed, sizes and colours implied
    PutDword(bytes, 0x000000);  // palette: black
    PutDword(bytes, 0xFFFFFF);  // white
}

// A pixel of a page picture: outside it, its outline and text lines
// (black), or its paper (white).
enum class Ink { None, Black, White };

struct PageIcon {
    WORD id;
    int left, top, right, bottom;  // the sheet, inclusive
};

constexpr PageIcon kPageIcons[] = {
    {kPortraitIcon, 8, 2, 23, 29},
    {kLandscapeIcon, 2, 8, 29, 23},
};

// A sheet with its top right corner turned down and lines of text across.
Ink PageInk(const PageIcon& page, int x, int y) {
    constexpr int kFold = 6;
    if (x < page.left || x > page.right || y < page.top || y > page.bottom) return Ink::None;
    const int foldX = page.right - kFold, foldY = page.top + kFold;
    const int intoCorner = (x - foldX) + (foldY - y);
    if (intoCorner > kFold) return Ink::None;
    const bool edge = x == page.left || x == page.right || y == page.top || y == page.bottom || intoCorner == kFold ||
                      (x == foldX && y <= foldY) || (y == foldY && x >= foldX);
    const bool line = (y - page.top) % 4 == 0 && y > foldY && y < page.bottom - 2 && x > page.left + 2 &&
                      x < page.right - 2;
    return edge || line ? Ink::Black : Ink::White;
}

// Rows bottom-up; colour mask 1 = white, transparency 1 = the screen.
void PutPageMasks(std::vector<BYTE>& bytes, const PageIcon& page) {
    std::vector<BYTE> colour(kMaskBytes, 0), transparent(kMaskBytes, 0xFF);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const Ink ink = PageInk(page, x, y);
            if (ink == Ink::None) continue;
            const size_t at = size_t((kSide - 1 - y) * kRowBytes + x / 8);
            const BYTE bit = BYTE(0x80 >> (x % 8));
            transparent[at] &= BYTE(~bit);
            if (ink == Ink::White) colour[at] |= bit;
        }
    bytes.insert(bytes.end(), colour.begin(), colour.end());
    bytes.insert(bytes.end(), transparent.begin(), transparent.end());
}

// The group resource: one 32 x 32 two-colour image, icon `id`.
std::vector<BYTE> IconGroup(WORD id, DWORD imageBytes) {
    std::vector<BYTE> bytes;
    PutWord(bytes, 0);  // reserved
    PutWord(bytes, 1);  // icons
    PutWord(bytes, 1);  // one image
    bytes.insert(bytes.end(), {BYTE(kSide), BYTE(kSide), 2, 0});  // width, height, colours, reserved
    PutWord(bytes, 1);  // planes
    PutWord(bytes, 1);  // bits per pixel
    PutDword(bytes, imageBytes);
    PutWord(bytes, id);
    return bytes;
}

// The group resource: one 32 x 32 monochrome image, cursor `id`.
std::vector<BYTE> CursorGroup(WORD id, DWORD imageBytes) {
    std::vector<BYTE> bytes;
    PutWord(bytes, 0);  // reserved
    PutWord(bytes, 2);  // cursors
    PutWord(bytes, 1);  // one image
    PutWord(bytes, kSide);
    PutWord(bytes, 2 * kSide);  // the two masks stacked
    PutWord(bytes, 1);          // planes
    PutWord(bytes, 1);          // bits per pixel
    PutDword(bytes, imageBytes);
    PutWord(bytes, id);
    return bytes;
}

}  // namespace

std::vector<BYTE> LibraryCursorImage(WORD id) {
    const CursorShape* shape = FindShape(id);
    if (!shape) return {};
    std::vector<BYTE> bytes;
    PutWord(bytes, WORD(shape->hotSpot.x));
    PutWord(bytes, WORD(shape->hotSpot.y));
    PutMonochromeHeader(bytes);
    PutMasks(bytes, *shape);
    return bytes;
}

std::vector<BYTE> LibraryIconImage(WORD id) {
    for (const PageIcon& page : kPageIcons) {
        if (page.id != id) continue;
        std::vector<BYTE> bytes;
        PutMonochromeHeader(bytes);
        PutPageMasks(bytes, page);
        return bytes;
    }
    return {};
}

void RegisterLibraryIcons(HINSTANCE module) {
    for (const PageIcon& page : kPageIcons) {
        const std::vector<BYTE> image = LibraryIconImage(page.id);
        const std::vector<BYTE> group = IconGroup(page.id, DWORD(image.size()));
        vxp::RegisterResource(module, RT_ICON, MAKEINTRESOURCE(page.id), image.data(), image.size());
        vxp::RegisterResource(module, RT_GROUP_ICON, MAKEINTRESOURCE(page.id), group.data(), group.size());
    }
}

void RegisterLibraryCursors(HINSTANCE module) {
    for (const CursorShape& shape : kShapes) {
        const std::vector<BYTE> image = LibraryCursorImage(shape.id);
        const std::vector<BYTE> group = CursorGroup(shape.id, DWORD(image.size()));
        vxp::RegisterResource(module, RT_CURSOR, MAKEINTRESOURCE(shape.id), image.data(), image.size());
        vxp::RegisterResource(module, RT_GROUP_CURSOR, MAKEINTRESOURCE(shape.id), group.data(), group.size());
    }
}

}  // namespace vx
