/*
 * Stores GDI objects behind handles and decides when each one is freed. Created objects live in a
 * counted handle table, while stock objects sit in a fixed array whose handle values follow that
 * table's range; Find accepts both. RetainObject and ReleaseObject count the uses of an object,
 * and DeleteObject removes an unused one at once but only marks one in use, leaving the removal to
 * its last release. GetObjectA copies an object's describing record out to the caller.
 */
#include "platform/gdi/gdi_object.h"

#include "platform/gdi/dc.h"
#include "platform/gdi/metafile_recorder.h"
#include "platform/gdi/metafile_store.h"

#include <algorithm>
#include <array>
#include <optional>
#include <cstring>

#include "platform/kernel/handle_table.h"

namespace vxp::gdi {
namespace {

// Stock indexes run from 0 to DC_PEN; the object array has one slot more, for the default bitmap.
constexpr int kStockCount = DC_PEN + 1;
// The 1 x 1 monochrome bitmap a new memory DC starts with; not reachable
// through GetStockObject.
constexpr int kDefaultBitmapIndex = kStockCount;

// Stock objects live outside the counted table, just past its range, so they
// never show in live-handle counts and are never freed.
uint32_t StockHandleValue(int index) {
    return detail::HandleRangeBase(HandleKind::GdiObject) + detail::kHandleRangeSize + uint32_t(index);
}

// The array follows the order of the alternatives in ObjectData, which is not the order of the
// ObjectKind enumerators. Reordering or extending the variant means changing this array too.
ObjectKind KindOf(const ObjectData& data) {
    static constexpr ObjectKind kinds[] = {ObjectKind::Pen,     ObjectKind::Brush,   ObjectKind::Font,
                                           ObjectKind::Bitmap,  ObjectKind::Palette, ObjectKind::Region};
    return kinds[data.index()];
}

PenObject StockPen(UINT style, COLORREF color, LONG width = 0) {
    return PenObject{LOGPEN{style, POINT{width, 0}, color}};
}

BrushObject StockBrush(UINT style, COLORREF color) { return BrushObject{LOGBRUSH{style, color, 0}, nullptr, false}; }

// A positive height is a cell height and a negative one a character height, as in any LOGFONT;
// DEFAULT_GUI_FONT uses the latter with -11.
FontObject StockFont(const char* face, LONG height, LONG weight, BYTE pitchAndFamily) {
    FontObject font;
    font.logFont.lfHeight = height;
    font.logFont.lfWeight = weight;
    font.logFont.lfCharSet = ANSI_CHARSET;
    font.logFont.lfPitchAndFamily = pitchAndFamily;
    // The copy stops one byte short of the array, and the LOGFONT starts zeroed, so the name is
    // always terminated.
    std::strncpy(font.logFont.lfFaceName, face, sizeof(font.logFont.lfFaceName) - 1);
    return font;
}

// The twenty colours every palette display reserves.
PaletteObject DefaultPalette() {
    static constexpr BYTE colors[20][3] = {
        {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
        {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
        {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
        {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
    PaletteObject palette;
    for (const auto& c : colors) palette.entries.push_back(PALETTEENTRY{c[0], c[1], c[2], 0});
    return palette;
}

// Indexes that name no stock object yield nothing; their slots stay null and Stock answers them
// with a null handle.
std::optional<ObjectData> StockData(int index) {
    switch (index) {
    case WHITE_BRUSH: return StockBrush(BS_SOLID, RGB(255, 255, 255));
    case LTGRAY_BRUSH: return StockBrush(BS_SOLID, RGB(192, 192, 192));
    case GRAY_BRUSH: return StockBrush(BS_SOLID, RGB(128, 128, 128));
    case DKGRAY_BRUSH: return StockBrush(BS_SOLID, RGB(64, 64, 64));
    case BLACK_BRUSH: return StockBrush(BS_SOLID, RGB(0, 0, 0));
    case NULL_BRUSH: return StockBrush(BS_NULL, 0);
    case WHITE_PEN: return StockPen(PS_SOLID, RGB(255, 255, 255));
    case BLACK_PEN: return StockPen(PS_SOLID, RGB(0, 0, 0));
    case NULL_PEN: return StockPen(PS_NULL, 0, 1);
    // The DC's own brush and pen colours start white and black.
    case DC_BRUSH: return StockBrush(BS_SOLID, RGB(255, 255, 255));
    case DC_PEN: return StockPen(PS_SOLID, RGB(0, 0, 0));
    case OEM_FIXED_FONT: return StockFont("Terminal", 12, FW_NORMAL, FIXED_PITCH | FF_MODERN);
    case ANSI_FIXED_FONT: return StockFont("Courier", 13, FW_NORMAL, FIXED_PITCH | FF_MODERN);
    case ANSI_VAR_FONT: return StockFont("MS Sans Serif", 13, FW_NORMAL, VARIABLE_PITCH | FF_SWISS);
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT: return StockFont("System", 16, FW_BOLD, VARIABLE_PITCH | FF_SWISS);
    case SYSTEM_FIXED_FONT: return StockFont("Fixedsys", 15, FW_NORMAL, FIXED_PITCH | FF_MODERN);
    case DEFAULT_GUI_FONT: return StockFont("MS Shell Dlg", -11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS);
    case DEFAULT_PALETTE: return DefaultPalette();
    // The bitmap has no surface; BitmapRecord reports such a bitmap as 1 x 1.
    case kDefaultBitmapIndex: {
        BitmapObject bitmap;
        bitmap.bitsPixel = 1;
        return bitmap;
    }
    default: return std::nullopt;
    }
}

// Joins the two handle ranges. Add and Remove touch only the counted table, so stock slots are
// filled once by the constructor and then stay as they are.
class ObjectTable {
public:
    ObjectTable() : table_(HandleKind::GdiObject) {
        for (int i = 0; i < int(stock_.size()); ++i) {
            std::optional<ObjectData> data = StockData(i);
            if (!data) continue;
            ObjectKind kind = KindOf(*data);
            stock_[size_t(i)] = std::make_unique<GdiObject>(GdiObject{kind, std::move(*data), true, 0, false});
        }
    }

    HGDIOBJ Add(ObjectData data) {
        ObjectKind kind = KindOf(data);
        return HGDIOBJ(table_.Add(std::make_unique<GdiObject>(GdiObject{kind, std::move(data), false, 0, false})));
    }

    // A value from the first stock handle up to the array's size beyond it is an index into
    // stock_, which may hold null for an unused index. Everything else goes to the counted table.
    GdiObject* Find(HGDIOBJ handle) const {
        uint32_t first = StockHandleValue(0);
        if (handle.value >= first && handle.value < first + stock_.size()) return stock_[handle.value - first].get();
        return table_.Find(handle.value);
    }

    void Remove(HGDIOBJ handle) { table_.Remove(handle.value); }

    HGDIOBJ Stock(int index) const {
        if (index < 0 || index >= int(stock_.size()) || !stock_[size_t(index)]) return HGDIOBJ();
        return HGDIOBJ(StockHandleValue(index));
    }

private:
    HandleTable<GdiObject> table_;
    std::array<std::unique_ptr<GdiObject>, kStockCount + 1> stock_;
};

ObjectTable& Objects() {
    // The table is allocated and never destroyed, so objects can still be looked up and released
    // from destructors that run at process exit.
    static ObjectTable& table = *new ObjectTable;
    return table;
}

// A null buffer asks for the full record size. Otherwise the copy is cut to the smaller of the two
// sizes: a 2-byte record gives 2 for size 8, 1 for size 1, and 0 for a size of zero or less.
int CopyOut(const void* record, size_t recordSize, int size, LPVOID buffer) {
    if (!buffer) return int(recordSize);
    if (size <= 0) return 0;
    size_t n = std::min(size_t(size), recordSize);
    std::memcpy(buffer, record, n);
    return int(n);
}

BITMAP BitmapRecord(const BitmapObject& bitmap) {
    const Surface* s = bitmap.surface.get();
    LONG width = s ? s->Width() : 1;
    LONG height = s ? s->Height() : 1;
    // A section with its own pixel format is described by those bits and their row length, not by
    // the surface that drawing uses.
    if (const SectionBits* section = bitmap.section.get())
        return BITMAP{0,     width, height, LONG(section->layout.rowBytes), 1, WORD(section->layout.bitCount),
                      const_cast<uint8_t*>(section->bits.data())};
    // Monochrome rows are padded to 16 bits and others take four bytes a pixel: a width of 17
    // gives (17 + 15) / 16 * 2 = 4 bytes, or 68 bytes at 32 bits.
    LONG widthBytes = bitmap.bitsPixel == 1 ? (width + 15) / 16 * 2 : width * 4;
    // Only DIB sections expose a pixel pointer; for other bitmaps it is null.
    LPVOID bits = bitmap.dibSection && s ? const_cast<uint32_t*>(s->Bits()) : nullptr;
    return BITMAP{0, width, height, widthBytes, 1, WORD(bitmap.bitsPixel), bits};
}

int GetBitmapObject(const BitmapObject& bitmap, int size, LPVOID buffer) {
    BITMAP bm = BitmapRecord(bitmap);
    // The larger DIBSECTION is returned only if the buffer has room for all of it. A size query
    // with a null buffer therefore gets the size of a BITMAP, even for a DIB section.
    if (!bitmap.dibSection || !buffer || size < int(sizeof(DIBSECTION))) return CopyOut(&bm, sizeof bm, size, buffer);
    DIBSECTION ds{};
    ds.dsBm = bm;
    ds.dsBmih.biSize = sizeof(BITMAPINFOHEADER);
    ds.dsBmih.biWidth = bm.bmWidth;
    // The sign of the height tells the row order: positive for bottom-up, negative for top-down. A
    // DIB section must have a surface by this point.
    ds.dsBmih.biHeight = bitmap.surface->BottomUp() ? bm.bmHeight : -bm.bmHeight;
    ds.dsBmih.biPlanes = 1;
    ds.dsBmih.biBitCount = bm.bmBitsPixel;
    ds.dsBmih.biCompression = BI_RGB;
    ds.dsBmih.biSizeImage = DWORD(size_t(bm.bmWidthBytes) * size_t(bm.bmHeight));
    return CopyOut(&ds, sizeof ds, size, buffer);
}

// std::get throws if kind and data disagree; they match because ObjectTable derives the kind from
// the data for each object it creates.
int GetObjectRecord(const GdiObject& object, int size, LPVOID buffer) {
    switch (object.kind) {
    case ObjectKind::Pen:
        // A pen is never copied in part.
        if (buffer && size < int(sizeof(LOGPEN))) return 0;
        return CopyOut(&std::get<PenObject>(object.data).logPen, sizeof(LOGPEN), size, buffer);
    case ObjectKind::Brush:
        return CopyOut(&std::get<BrushObject>(object.data).logBrush, sizeof(LOGBRUSH), size, buffer);
    case ObjectKind::Font: return CopyOut(&std::get<FontObject>(object.data).logFont, sizeof(LOGFONTA), size, buffer);
    case ObjectKind::Bitmap: return GetBitmapObject(std::get<BitmapObject>(object.data), size, buffer);
    case ObjectKind::Palette: {
        WORD count = WORD(std::get<PaletteObject>(object.data).entries.size());
        return CopyOut(&count, sizeof count, size, buffer);
    }
    case ObjectKind::Region: return 0;
    }
    return 0;
}

}  // namespace

HGDIOBJ AddObject(ObjectData data) { return Objects().Add(std::move(data)); }

GdiObject* FindObject(HGDIOBJ handle) { return handle ? Objects().Find(handle) : nullptr; }

void RetainObject(HGDIOBJ handle) {
    if (GdiObject* object = FindObject(handle)) ++object->uses;
}

// With two uses, the first release only lowers the count and the second goes on to a pending
// delete. A surplus release would leave -1, so the count is set back to 0.
void ReleaseObject(HGDIOBJ handle) {
    GdiObject* object = FindObject(handle);
    if (!object || --object->uses > 0) return;
    object->uses = 0;
    // Removal comes last, since object must not be touched after it.
    if (object->deletePending) Objects().Remove(handle);
}

namespace {
// Null until SetSystemColorBrushes is called; until then FillBrush returns each handle unchanged.
HBRUSH (*systemColorBrushes)(int index) = nullptr;
}  // namespace

void SetSystemColorBrushes(HBRUSH (*brushOf)(int index)) { systemColorBrushes = brushOf; }

HBRUSH FillBrush(HBRUSH brush) {
    // Values from 1 to COLOR_COUNT are read as COLOR_x + 1, so 5 asks for the brush of colour
    // index 4. A real brush handle must therefore lie above that range.
    if (brush.value == 0 || brush.value > COLOR_COUNT || !systemColorBrushes) return brush;
    return systemColorBrushes(int(brush.value) - 1);
}

// The table would serve the default bitmap's index like any other, so it is refused here and left
// to DefaultBitmap.
HGDIOBJ StockObject(int index) { return index == kDefaultBitmapIndex ? HGDIOBJ() : Objects().Stock(index); }

HBITMAP DefaultBitmap() { return HBITMAP(Objects().Stock(kDefaultBitmapIndex)); }

}  // namespace vxp::gdi

using namespace vxp::gdi;

HGDIOBJ GetStockObject(int index) { return StockObject(index); }

// Deleting a stock object succeeds without doing anything. An object in use keeps its handle valid
// until the last release, and deleting it again meanwhile just returns TRUE.
BOOL DeleteObject(HGDIOBJ handle) {
    GdiObject* object = FindObject(handle);
    if (!object) return FALSE;
    if (object->stock) return TRUE;
    // Recordings are told before either path, while the handle still finds its object.
    ForgetObjectInRecordings(handle);
    if (object->uses > 0) {
        object->deletePending = true;
        return TRUE;
    }
    Objects().Remove(handle);
    return TRUE;
}

int GetObjectA(HGDIOBJ handle, int size, LPVOID buffer) {
    GdiObject* object = FindObject(handle);
    return object ? GetObjectRecord(*object, size, buffer) : 0;
}

// DC handles are answered too: callers tell metafile and memory DCs apart so.
DWORD GetObjectType(HGDIOBJ handle) {
    // The ObjectKind enumerators are defined as the OBJ_ constants, so the cast gives the API's
    // own value.
    if (GdiObject* object = FindObject(handle)) return DWORD(object->kind);
    if (FindMetafile(HMETAFILE(handle.value))) return OBJ_METAFILE;
    const DcRecord* dc = FindDc(HDC(handle.value));
    if (!dc) return 0;
    return dc->kind == DcKind::Memory ? OBJ_MEMDC : dc->kind == DcKind::Metafile ? OBJ_METADC : OBJ_DC;
}
