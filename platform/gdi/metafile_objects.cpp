/*
 * Translates GDI objects into metafile create records and back. CreateRecordOf picks a writer by
 * the type the object holds, CreateObjectFromRecord a reader by the record's function; a reader
 * expects the word layout its writer produces, so the two must change together. Regions are
 * written through RegionParams, which gives parameters without a function number. Readers check
 * the record's length before they use its words and return a null handle when it is too short.
 */
#include "platform/gdi/metafile_objects.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gdi/metafile_dib.h"

namespace vxp::gdi::wmf {
namespace {

constexpr uint16_t kRegionObjectType = 6;
constexpr size_t kRegionHeaderWords = 11;  // up to and with the bounding box
// The value the system writes in a region's object-count field, which
// readers ignore.
constexpr uint32_t kRegionObjectCount = 0x2F6;
// Five words of measures and eight single-byte attributes: 5 + 8 / 2 = 9.
constexpr size_t kLogFontWords = 9;        // before the face name
constexpr size_t kFaceBytes = LF_FACESIZE;
// The entry count is stored in one 16-bit word.
constexpr size_t kMaxPaletteEntries = 0xFFFF;

ObjectRecord PenRecord(const LOGPEN& pen) {
    return {META_CREATEPENINDIRECT, Params()
                                        .Word(uint16_t(pen.lopnStyle))
                                        .Coord(pen.lopnWidth.x)
                                        .Coord(pen.lopnWidth.y)
                                        .Dword(pen.lopnColor)};
}

// Any style but BS_PATTERN fits in four words: style, two words of colour, hatch. A pattern brush
// carries its pixels as a packed DIB instead, and gives nothing when it has no surface or the
// packing comes back empty.
std::optional<ObjectRecord> BrushRecord(const BrushObject& brush) {
    const LOGBRUSH& lb = brush.logBrush;
    if (lb.lbStyle != BS_PATTERN)
        return ObjectRecord{META_CREATEBRUSHINDIRECT,
                            Params().Word(uint16_t(lb.lbStyle)).Dword(lb.lbColor).Word(uint16_t(lb.lbHatch))};
    if (!brush.pattern) return std::nullopt;
    // A monochrome pattern stays BS_PATTERN so that it keeps taking the
    // DC's text and background colours where it plays.
    const std::vector<uint8_t> dib =
        brush.monochromePattern
            ? PackMonochrome(*brush.pattern)
            : PackSurfaceArea(*brush.pattern, RECT{0, 0, brush.pattern->Width(), brush.pattern->Height()});
    if (dib.empty()) return std::nullopt;
    // The style word tells PatternBrushFromRecord which kind it was: BS_DIBPATTERNPT marks a
    // pattern with colours of its own.
    return ObjectRecord{META_DIBCREATEPATTERNBRUSH,
                        Params()
                            .Word(brush.monochromePattern ? BS_PATTERN : BS_DIBPATTERNPT)
                            .Word(DIB_RGB_COLORS)
                            .Bytes(dib.data(), dib.size())};
}

ObjectRecord FontRecord(const LOGFONTA& font) {
    char face[kFaceBytes] = {};
    // One byte less than the field is copied, so the last byte stays zero and the name is
    // terminated even when the source fills its array.
    std::memcpy(face, font.lfFaceName, kFaceBytes - 1);
    const uint8_t bytes[8] = {font.lfItalic,       font.lfUnderline,     font.lfStrikeOut, font.lfCharSet,
                              font.lfOutPrecision, font.lfClipPrecision, font.lfQuality,   font.lfPitchAndFamily};
    return {META_CREATEFONTINDIRECT, Params()
                                         .Coord(font.lfHeight)
                                         .Coord(font.lfWidth)
                                         .Coord(font.lfEscapement)
                                         .Coord(font.lfOrientation)
                                         .Coord(font.lfWeight)
                                         .Bytes(bytes, sizeof bytes)
                                         .Bytes(face, sizeof face)};
}

// A LOGPALETTE: version, count, then each entry's four bytes.
std::optional<ObjectRecord> PaletteRecord(const PaletteObject& palette) {
    constexpr uint16_t kPaletteVersion = 0x300;
    // A larger count would be cut to 16 bits and no longer match the entries behind it.
    if (palette.entries.size() > kMaxPaletteEntries) return std::nullopt;
    Params params = Params().Word(kPaletteVersion).Word(uint16_t(palette.entries.size()));
    params.Bytes(palette.entries.data(), palette.entries.size() * sizeof(PALETTEENTRY));
    return ObjectRecord{META_CREATEPALETTE, params};
}

HGDIOBJ PenFromRecord(const Record& record) {
    if (!record.Has(5)) return HGDIOBJ();
    // The width's x comes before its y here, unlike in a LineTo record, which stores y first. The
    // colour takes words 3 and 4, hence the five words required.
    LOGPEN pen{record.Word(0), POINT{record.Short(1), record.Short(2)}, record.Dword(3)};
    return CreatePenIndirect(&pen);
}

HGDIOBJ BrushFromRecord(const Record& record) {
    if (!record.Has(4)) return HGDIOBJ();
    LOGBRUSH brush{record.Word(0), record.Dword(1), record.Word(3)};
    // A pattern needs a bitmap this record cannot carry: a hollow brush
    // keeps the slot numbering of the metafile intact.
    if (brush.lbStyle != BS_SOLID && brush.lbStyle != BS_HATCHED) brush = LOGBRUSH{BS_NULL, 0, 0};
    return CreateBrushIndirect(&brush);
}

// Word 0 is the style, word 1 the colour usage, and the DIB runs from word 2 to the end of the
// record.
HGDIOBJ PatternBrushFromRecord(const Record& record) {
    if (!record.Has(2)) return HGDIOBJ();
    const uint16_t style = record.Word(0);
    const UINT usage = record.Word(1);
    std::shared_ptr<Surface> pattern = UnpackDib(record.ParamBytes(2), record.ParamByteCount(2), usage);
    if (!pattern) return HGDIOBJ();
    BrushObject brush;
    // Both kinds of pattern become BS_PATTERN, the style that makes BrushRecord pack the surface
    // if this brush is recorded again; monochromePattern alone keeps them apart.
    brush.logBrush = LOGBRUSH{BS_PATTERN, 0, 0};
    // Offset 14 of a BITMAPINFOHEADER is biBitCount; UnpackDib has accepted the DIB by now, so the
    // header is there to read. Both tests are needed: a 1-bit DIB recorded as BS_DIBPATTERNPT
    // keeps its own colours and must not take the DC's.
    brush.monochromePattern = style == BS_PATTERN && ReadWord(record.ParamBytes(2) + 14) == 1;
    brush.pattern = std::move(pattern);
    return AddObject(std::move(brush));
}

HGDIOBJ FontFromRecord(const Record& record) {
    if (!record.Has(kLogFontWords)) return HGDIOBJ();
    LOGFONTA font{};
    font.lfHeight = record.Short(0);
    font.lfWidth = record.Short(1);
    font.lfEscapement = record.Short(2);
    font.lfOrientation = record.Short(3);
    font.lfWeight = record.Short(4);
    // The eight attributes are packed two to a word in words 5 to 8, in the order FontRecord
    // writes them.
    const uint8_t* bytes = record.ParamBytes(5);
    font.lfItalic = bytes[0];
    font.lfUnderline = bytes[1];
    font.lfStrikeOut = bytes[2];
    font.lfCharSet = bytes[3];
    font.lfOutPrecision = bytes[4];
    font.lfClipPrecision = bytes[5];
    font.lfQuality = bytes[6];
    font.lfPitchAndFamily = bytes[7];
    // A record may hold a short face name or none, so only the bytes present are copied. The limit
    // of one below the field size leaves a terminating zero from the cleared struct.
    const size_t faceBytes = std::min(record.ParamByteCount(kLogFontWords), kFaceBytes - 1);
    std::memcpy(font.lfFaceName, record.ParamBytes(kLogFontWords), faceBytes);
    return CreateFontIndirectA(&font);
}

// Scans follow the header: a count of x coordinates, top, bottom, the
// (left, right) pairs, and the count again.
HGDIOBJ RegionFromRecord(const Record& record) {
    if (!record.Has(kRegionHeaderWords)) return HGDIOBJ();
    const size_t scans = record.Word(5);
    std::vector<RECT> rects;
    // With one scan of one pair, the count 2 is at word 11, top and bottom at 12 and 13, the pair
    // at 14 and 15 and the repeated count at 16, so at moves on to 17.
    size_t at = kRegionHeaderWords;
    for (size_t scan = 0; scan < scans; ++scan) {
        // Each scan uses at least four words, so a scan count too large for the record ends here
        // instead of looping on.
        if (!record.Has(at + 3)) return HGDIOBJ();
        const size_t coordinates = record.Word(at);
        // Coordinates come in pairs, so an odd count is malformed. The extra word is the repeated
        // count, which must be present but is not compared with the first.
        if (coordinates % 2 != 0 || !record.Has(at + 3 + coordinates + 1)) return HGDIOBJ();
        const int top = record.Short(at + 1);
        const int bottom = record.Short(at + 2);
        for (size_t i = 0; i < coordinates; i += 2)
            rects.push_back(RECT{record.Short(at + 3 + i), top, record.Short(at + 4 + i), bottom});
        at += 3 + coordinates + 1;
    }
    return AddObject(RegionObject{Region::FromRects(rects)});
}

}  // namespace

// A region gives nothing here; its record is built from RegionParams.
std::optional<ObjectRecord> CreateRecordOf(const GdiObject& object) {
    if (const auto* pen = std::get_if<PenObject>(&object.data)) return PenRecord(pen->logPen);
    if (const auto* brush = std::get_if<BrushObject>(&object.data)) return BrushRecord(*brush);
    if (const auto* font = std::get_if<FontObject>(&object.data)) return FontRecord(font->logFont);
    if (const auto* palette = std::get_if<PaletteObject>(&object.data)) return PaletteRecord(*palette);
    return std::nullopt;
}

Params RegionParams(const Region& region) {
    // Rectangles come in bands of equal top and bottom; each band is a scan.
    const std::vector<RECT> rects = region.Rects();
    // The scans are gathered in a buffer of their own because the size, the scan count and the
    // largest pair count stand before them in the record.
    Params scans;
    size_t scanCount = 0;
    size_t maxPairs = 0;
    for (size_t first = 0; first < rects.size();) {
        size_t end = first;
        // The first rectangle matches itself, so each band holds at least one and the outer loop
        // moves on. Only neighbours in the list are joined.
        while (end < rects.size() && rects[end].top == rects[first].top && rects[end].bottom == rects[first].bottom)
            ++end;
        const size_t pairs = end - first;
        // Rectangles (0,0,10,5), (20,0,30,5) and (0,5,30,9) give two scans: 4, 0, 5, 0, 10, 20,
        // 30, 4 and 2, 5, 9, 0, 30, 2. The largest pair count is then 2.
        scans.Word(uint16_t(2 * pairs)).Coord(rects[first].top).Coord(rects[first].bottom);
        for (size_t i = first; i < end; ++i) scans.Coord(rects[i].left).Coord(rects[i].right);
        scans.Word(uint16_t(2 * pairs));
        maxPairs = std::max(maxPairs, pairs);
        ++scanCount;
        first = end;
    }
    const RECT box = region.Box();
    Params params;
    params.Word(0).Word(kRegionObjectType).Dword(kRegionObjectCount);
    // The system's size counts one word more than the header and the scans:
    // 36 bytes for one scan of one pair.
    params.Word(uint16_t(kRegionHeaderWords * 2 + scans.Data().size() + 2));
    params.Word(uint16_t(scanCount)).Word(uint16_t(maxPairs));
    params.Coord(box.left).Coord(box.top).Coord(box.right).Coord(box.bottom);
    params.Bytes(scans.Data().data(), scans.Data().size());
    return params;
}

// Lists more functions than CreateObjectFromRecord can build: palettes and old-style pattern
// brushes still take a slot, and the player fills it with a hollow brush.
bool IsCreateRecord(uint16_t function) {
    switch (function) {
    case META_CREATEPENINDIRECT:
    case META_CREATEBRUSHINDIRECT:
    case META_DIBCREATEPATTERNBRUSH:
    case META_CREATEFONTINDIRECT:
    case META_CREATEREGION:
    case META_CREATEPALETTE:
    case META_CREATEPATTERNBRUSH: return true;
    default: return false;
    }
}

HGDIOBJ CreateObjectFromRecord(const Record& record) {
    switch (record.function) {
    case META_CREATEPENINDIRECT: return PenFromRecord(record);
    case META_CREATEBRUSHINDIRECT: return BrushFromRecord(record);
    case META_DIBCREATEPATTERNBRUSH: return PatternBrushFromRecord(record);
    case META_CREATEFONTINDIRECT: return FontFromRecord(record);
    case META_CREATEREGION: return RegionFromRecord(record);
    // Null here covers both kinds the player replaces and functions that create nothing.
    default: return HGDIOBJ();
    }
}

}  // namespace vxp::gdi::wmf
