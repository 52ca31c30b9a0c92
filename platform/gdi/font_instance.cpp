/*
 * Turns a LOGFONT into a shared object that measures and renders text through FreeType. A request
 * is normalized into a byte key and looked up in a recency-ordered cache; on a miss a face is
 * matched and opened, and the metrics, scales and matrix are computed once. Advances and glyph
 * images then come from those same values, and characters the face lacks are handed to an instance
 * of a fallback family at the same size and angle. Several instances can share one FT_Face, so
 * work on it runs under the FreeType lock, and rendering first selects the instance's own size.
 */
#include "platform/gdi/font_instance.h"

#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <list>
#include <numbers>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/gdi/font_charset.h"
#include "platform/gdi/font_freetype.h"

namespace vxp::gdi::font {
namespace {

// lfHeight 0 asks for the default size: a 16-pixel cell.
constexpr LONG kDefaultCellHeight = 16;
// Larger sizes are clamped: a glyph bitmap beyond that would take more
// memory than any chart text is worth.
constexpr LONG kMaxPixelSize = 2048;
// The horizontal shear of a synthesized italic (about 11 degrees).
constexpr double kItalicShear = 0.2;
// Synthesized bold widens each glyph and its advance by one pixel.
constexpr FT_Pos kBoldStrength = 64;
constexpr size_t kInstanceCacheSize = 128;
// Counted per instance, not across the process.
constexpr size_t kGlyphCacheSize = 1024;
// Larger glyphs (titles at poster sizes) are rendered afresh each time
// rather than held.
constexpr size_t kMaxCachedGlyphPixels = 128 * 128;
// Where characters a face lacks are looked for, in order.
constexpr const char* kFallbackFamilies[] = {"DejaVu Sans", "Droid Sans Fallback"};

}  // namespace

// The exact cases matter to the glyph cache too: a cosine of 6e-17 instead of 0 could leave a pen
// off the pixel grid and force a fresh render. Only angles within one turn hit them, so -900 has
// to be normalized to 2700 first.
Direction DirectionOf(LONG tenths) {
    switch (tenths) {
    case 0: return {1, 0};
    case 900: return {0, 1};
    case 1800: return {-1, 0};
    case 2700: return {0, -1};
    default: {
        double radians = tenths / 10.0 * std::numbers::pi / 180.0;
        return {std::cos(radians), std::sin(radians)};
    }
    }
}

namespace {

// The sign survives because it tells cell height from em height: -5000 becomes -2048.
LONG ClampSize(LONG size) { return std::clamp<LONG>(size, -kMaxPixelSize, kMaxPixelSize); }

// What a cached instance is looked up by: the font with its face name in
// lower case and nothing after it, the escapement in 0..3599.
LOGFONTA Normalized(const LOGFONTA& font) {
    // The key is compared and hashed as raw bytes, so it starts zeroed and the name is copied only
    // up to its terminator; leftovers after it would make equal fonts look different.
    LOGFONTA key{};
    std::memcpy(&key, &font, offsetof(LOGFONTA, lfFaceName));
    for (int i = 0; i < LF_FACESIZE - 1 && font.lfFaceName[i]; ++i)
        key.lfFaceName[i] = char(std::tolower(static_cast<unsigned char>(font.lfFaceName[i])));
    key.lfHeight = ClampSize(font.lfHeight);
    key.lfWidth = std::abs(ClampSize(font.lfWidth));
    // The remainder of a negative angle is negative, hence the added turn: -900 gives 2700, and
    // 4500 gives 900.
    key.lfEscapement = ((font.lfEscapement % 3600) + 3600) % 3600;
    key.lfOrientation = key.lfEscapement;  // glyphs turn with the baseline
    return key;
}

// FreeType's 16.16 fixed point: 0.5 becomes 32768.
FT_Fixed ToFixed(double value) { return FT_Fixed(std::lround(value * 65536.0)); }

// The normalized LOGFONT's bytes: no allocation for a lookup.
using InstanceKey = std::array<char, sizeof(LOGFONTA)>;

struct InstanceKeyHash {
    size_t operator()(const InstanceKey& key) const {
        return std::hash<std::string_view>()(std::string_view(key.data(), key.size()));
    }
};

// The list runs from most to least recently used, and the index holds iterators into it. Both must
// change together; a caller holds the FreeType lock, as there is no locking here.
class InstanceCache {
public:
    std::shared_ptr<FontInstance> Find(const InstanceKey& key) {
        // Text is mostly measured and drawn many times in one font in a row.
        if (!order_.empty() && order_.front().first == key) return order_.front().second;
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        // Splicing moves the node without invalidating iterators, so the index needs no update.
        order_.splice(order_.begin(), order_, it->second);
        return it->second->second;
    }
    // Expects a key that Find has just missed; a second entry for one key would lose its index
    // slot when the older one is evicted.
    void Add(const InstanceKey& key, std::shared_ptr<FontInstance> instance) {
        order_.emplace_front(key, std::move(instance));
        index_[key] = order_.begin();
        if (order_.size() > kInstanceCacheSize) {
            // The index entry goes first, since its key is read from the list node. An evicted
            // instance lives on while someone still holds it.
            index_.erase(order_.back().first);
            order_.pop_back();
        }
    }

private:
    using Entry = std::pair<InstanceKey, std::shared_ptr<FontInstance>>;
    std::list<Entry> order_;
    std::unordered_map<InstanceKey, std::list<Entry>::iterator, InstanceKeyHash> index_;
};

}  // namespace

std::shared_ptr<FontInstance> FontInstance::Get(const LOGFONTA& deviceFont) {
    LOGFONTA key = Normalized(deviceFont);
    InstanceKey keyBytes;
    std::memcpy(keyBytes.data(), &key, sizeof key);
    // Held from lookup to insertion, so two threads cannot both build an instance for the same
    // key.
    std::lock_guard<std::recursive_mutex> guard(FreeTypeLock());
    // Kept for the process: instances hold FreeType sizes that must go
    // before the library, which is never closed.
    static InstanceCache* cache = new InstanceCache;
    if (auto found = cache->Find(keyBytes)) return found;
    std::shared_ptr<const FaceChoice> choice = MatchFace(key);
    if (!choice) return nullptr;
    FT_Face face = OpenFace(choice->file, choice->index);
    if (!face) return nullptr;
    std::shared_ptr<FontInstance> instance(new FontInstance(key, std::move(choice), face));
    // An instance without a FreeType size cannot render, so it is dropped here and never cached.
    if (!instance->size_) return nullptr;
    cache->Add(keyBytes, instance);
    return instance;
}

FontInstance::FontInstance(const LOGFONTA& deviceFont, std::shared_ptr<const FaceChoice> choice, FT_Face face)
    : deviceFont_(deviceFont), choice_(std::move(choice)), face_(face) {
    latinAdvances_.fill(kUnknownAdvance);
    aliased_ = deviceFont_.lfQuality == NONANTIALIASED_QUALITY;
    // Must come before the size is set up, because it computes pixelsPerEm_.
    ComputeMetrics();
    // The face is shared with other instances; a size object of its own keeps this one's scale
    // apart from theirs.
    if (FT_New_Size(face_, &size_) != 0) {
        size_ = nullptr;
        return;
    }
    FT_Activate_Size(size_);
    FT_Set_Pixel_Sizes(face_, 0, FT_UInt(pixelsPerEm_));
}

FontInstance::~FontInstance() {
    // The last reference may be dropped on any thread, outside the lock. Only the size is freed;
    // the face belongs to OpenFace's table.
    std::lock_guard<std::recursive_mutex> guard(FreeTypeLock());
    if (size_) FT_Done_Size(size_);
}

int FontInstance::UnitsPerEm() const { return face_->units_per_EM; }

// With 2048 units per em, ascent 1900 and descent 500, height 16 scales by 16/2400: ascent 13,
// descent 3, em 13.65, internal leading 2. Height -16 scales by 16/2048 instead: ascent 15,
// descent 4, so the cell is 19 pixels and the leading 3.
void FontInstance::ComputeMetrics() {
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
    // FreeType marks a missing OS/2 table with this version number.
    if (os2 && os2->version == 0xFFFF) os2 = nullptr;
    const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face_, FT_SFNT_HHEA));
    int upem = face_->units_per_EM > 0 ? face_->units_per_EM : 1000;

    // GDI's cell is the Windows ascent plus descent of the OS/2 table.
    int winAscent = os2 ? os2->usWinAscent : face_->ascender;
    int winDescent = os2 ? os2->usWinDescent : -face_->descender;
    // Without usable vertical metrics the em is split 80 to 20, which also keeps the cell from
    // being a zero divisor below.
    if (winAscent + winDescent <= 0) {
        winAscent = upem * 4 / 5;
        winDescent = upem - winAscent;
    }
    cellUnits_ = winAscent + winDescent;

    // A positive height is the cell, a negative one the em.
    LONG height = deviceFont_.lfHeight == 0 ? kDefaultCellHeight : deviceFont_.lfHeight;
    LONG ascent, descent;
    if (height > 0) {
        scaleY_ = double(height) / cellUnits_;
        ascent = std::lround(winAscent * scaleY_);
        // Taking the remainder makes the two add up to the requested height exactly; rounding 12.5
        // and 3.5 separately would give 17 for 16.
        descent = height - ascent;
    } else {
        scaleY_ = double(-height) / upem;
        ascent = std::lround(winAscent * scaleY_);
        descent = std::lround(winDescent * scaleY_);
    }
    double em = upem * scaleY_;

    avgWidthUnits_ = os2 && os2->xAvgCharWidth > 0 ? os2->xAvgCharWidth : upem / 2;
    // An explicit width scales the glyphs so that the average width is it.
    scaleX_ = deviceFont_.lfWidth != 0 ? double(deviceFont_.lfWidth) / avgWidthUnits_ : scaleY_;
    // At least 1, since the matrix scales below divide by it.
    pixelsPerEm_ = std::max(1, int(std::lround(em)));

    Direction d = DirectionOf(deviceFont_.lfEscapement);
    // FreeType gets a whole em size, and the matrix makes up the difference: for an em of 13.65
    // set as 14, the factor is about 0.975. It also carries any separate width scale.
    double sx = scaleX_ * upem / pixelsPerEm_;
    double sy = scaleY_ * upem / pixelsPerEm_;
    double shear = choice_->synthesizeItalic ? kItalicShear : 0.0;
    // Scale, shear, then rotate, in FreeType's y-up space.
    matrix_.xx = ToFixed(d.cos * sx);
    matrix_.xy = ToFixed(d.cos * shear * sy - d.sin * sy);
    matrix_.yx = ToFixed(d.sin * sx);
    matrix_.yy = ToFixed(d.sin * shear * sy + d.cos * sy);

    TEXTMETRICA& tm = metrics_;
    tm.tmAscent = ascent;
    tm.tmDescent = descent;
    tm.tmHeight = ascent + descent;
    tm.tmInternalLeading = std::max<LONG>(0, tm.tmHeight - std::lround(em));
    // GDI's external leading: the part of the typographic line gap that
    // the Windows ascent and descent do not already hold.
    int gapUnits = hhea ? std::max(0, hhea->Line_Gap - (cellUnits_ - (hhea->Ascender - hhea->Descender))) : 0;
    // A line gap of 200 with ascender minus descender at 2300 and a cell of 2400 leaves 100 units.
    tm.tmExternalLeading = std::lround(gapUnits * scaleY_);
    tm.tmAveCharWidth = std::lround(avgWidthUnits_ * scaleX_);
    tm.tmMaxCharWidth = std::lround(face_->max_advance_width * scaleX_) + (choice_->synthesizeBold ? 1 : 0);
    tm.tmWeight = choice_->weight;
    tm.tmOverhang = 0;
    tm.tmDigitizedAspectX = 96;
    tm.tmDigitizedAspectY = 96;
    tm.tmFirstChar = 0x20;
    tm.tmLastChar = 0xFF;
    tm.tmDefaultChar = 0x1F;
    tm.tmBreakChar = 0x20;
    tm.tmItalic = deviceFont_.lfItalic ? 1 : 0;
    tm.tmUnderlined = deviceFont_.lfUnderline ? 1 : 0;
    tm.tmStruckOut = deviceFont_.lfStrikeOut ? 1 : 0;
    BYTE family = choice_->category == FaceCategory::Serif ? FF_ROMAN
                  : choice_->category == FaceCategory::Mono ? FF_MODERN
                                                            : FF_SWISS;
    // TMPF_FIXED_PITCH is named backwards in the Windows API: the bit is set for variable-pitch
    // fonts.
    tm.tmPitchAndFamily = BYTE(family | TMPF_VECTOR | TMPF_TRUETYPE |
                               (choice_->category == FaceCategory::Mono ? 0 : TMPF_FIXED_PITCH));
    tm.tmCharSet = deviceFont_.lfCharSet == DEFAULT_CHARSET ? ANSI_CHARSET : deviceFont_.lfCharSet;

    int thicknessUnits = face_->underline_thickness > 0 ? face_->underline_thickness : upem / 20;
    int thickness = std::max(1, int(std::lround(thicknessUnits * scaleY_)));
    // FreeType gives the centre of the line, negative below the baseline, while a band starts at
    // its top edge. Position -200 and thickness 80 at scale 0.05 give offset 10 - 2 = 8.
    int offset = int(std::lround(-face_->underline_position * scaleY_ - thickness / 2.0));
    // An underline that would leave the cell moves up if the descent has room for it and a pixel
    // of space: offset 3, thickness 1 and descent 3 give offset 2.
    if (offset + thickness > descent && descent >= thickness + 1) offset = descent - thickness;
    underline_ = {std::max(offset, 1), thickness};

    int strikeUnits = os2 && os2->yStrikeoutSize > 0 ? os2->yStrikeoutSize : thicknessUnits;
    int strikePosition = os2 && os2->yStrikeoutSize > 0 ? os2->yStrikeoutPosition : upem / 4;
    // Font units count upward and band offsets downward, hence the minus sign.
    strikeOut_ = {-int(std::lround(strikePosition * scaleY_)), std::max(1, int(std::lround(strikeUnits * scaleY_)))};
}

// Returns 0 for a character the face lacks, which FreeType draws as the missing-glyph shape. A
// symbol code is retried as its plain byte, so U+F041 also tries 0x41.
FT_UInt FontInstance::GlyphIndex(char32_t code) const {
    FT_UInt glyph = FT_Get_Char_Index(face_, code);
    if (glyph == 0 && code >= kSymbolBase && code <= kSymbolBase + 0xFF)
        glyph = FT_Get_Char_Index(face_, code - kSymbolBase);
    return glyph;
}

// Null means this instance draws the character itself, either because it has the glyph or because
// no fallback does. The family's index is remembered rather than the instance, so the instance
// cache remains free to evict it.
std::shared_ptr<FontInstance> FontInstance::SourceOf(char32_t code) {
    auto known = fallbackIndex_.find(code);
    int index = -1;
    if (known != fallbackIndex_.end()) {
        index = known->second;
    } else if (GlyphIndex(code) == 0) {
        for (int i = 0; i < int(std::size(kFallbackFamilies)) && index < 0; ++i) {
            // The chosen fallback has the glyph, so its own search ends at once and the calls do
            // not recurse further. A fallback that resolves to this same file is passed over.
            auto fallback = FontInstance::Get(FallbackFont(i));
            if (fallback && fallback->choice_->file != choice_->file && fallback->GlyphIndex(code) != 0) index = i;
        }
        fallbackIndex_.emplace(code, index);
    }
    if (index < 0) return nullptr;
    return FontInstance::Get(FallbackFont(index));
}

// Size, weight, slant and escapement carry over, so substituted glyphs match the surrounding text;
// only the name and character set change.
LOGFONTA FontInstance::FallbackFont(int index) const {
    LOGFONTA font = deviceFont_;
    std::memset(font.lfFaceName, 0, sizeof font.lfFaceName);
    std::strncpy(font.lfFaceName, kFallbackFamilies[index], LF_FACESIZE - 1);
    font.lfCharSet = DEFAULT_CHARSET;
    return font;
}

int FontInstance::Advance(char32_t code) {
    std::lock_guard<std::recursive_mutex> guard(FreeTypeLock());
    return AdvanceLocked(code);
}

int FontInstance::Extent(const std::vector<DecodedChar>& chars, int extra) {
    // Taken once for the whole run instead of once per character.
    std::lock_guard<std::recursive_mutex> guard(FreeTypeLock());
    int extent = 0;
    for (const DecodedChar& c : chars) extent += AdvanceLocked(c.code) + extra;
    return extent;
}

int FontInstance::AdvanceLocked(char32_t code) {
    int* latin = code < latinAdvances_.size() ? &latinAdvances_[code] : nullptr;
    if (latin && *latin != kUnknownAdvance) return *latin;
    // Codes below 256 live only in the array, so a miss there skips the map.
    auto it = latin ? advances_.end() : advances_.find(code);
    if (it != advances_.end()) return it->second;
    int advance = 0;
    if (auto source = SourceOf(code)) {
        advance = source->Advance(code);
    } else {
        // Stays 0 if FreeType cannot supply a width. At a scale of 1/150, 1139 units come to 7.59
        // and round to 8 pixels, or 9 with synthesized bold.
        FT_Fixed units = 0;
        FT_Get_Advance(face_, GlyphIndex(code), FT_LOAD_NO_SCALE, &units);
        // Whole pixels from the unhinted widths: the same on every FreeType.
        advance = int(std::lround(double(units) * scaleX_)) + (choice_->synthesizeBold ? 1 : 0);
    }
    if (latin)
        *latin = advance;
    else
        advances_.emplace(code, advance);
    return advance;
}

CoverageMask FontInstance::RenderGlyph(FT_UInt glyph, double originX, double originY) {
    // Another instance may have left its own size active on the shared face. The transform is
    // cleared as well, because the matrix is applied by hand below, after emboldening.
    FT_Activate_Size(size_);
    FT_Set_Transform(face_, nullptr, nullptr);
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_GlyphSlot slot = face_->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return {};
    // Widening before the matrix is applied makes the extra pixel follow the baseline when the
    // text is rotated.
    if (choice_->synthesizeBold) FT_Outline_EmboldenXY(&slot->outline, kBoldStrength, 0);
    FT_Outline_Transform(&slot->outline, &matrix_);
    double wholeX = std::floor(originX);
    double wholeY = std::floor(originY);
    // Only the fraction of the origin goes into the outline; the whole part is added to the mask
    // position. Origin (10.25, 20.75) shifts by 16 and -48 in 1/64 pixel, the y sign flipped
    // because FreeType's y grows upward.
    FT_Outline_Translate(&slot->outline, FT_Pos(std::lround((originX - wholeX) * 64.0)),
                         FT_Pos(std::lround((wholeY - originY) * 64.0)));
    if (FT_Render_Glyph(slot, aliased_ ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0) return {};
    const FT_Bitmap& bitmap = slot->bitmap;
    // The bitmap belongs to the glyph slot and is overwritten by the next load, so its pixels are
    // copied out here.
    return MaskFromBits(bitmap.buffer, bitmap.pitch, int(bitmap.width), int(bitmap.rows),
                        bitmap.pixel_mode == FT_PIXEL_MODE_MONO, int(wholeX) + slot->bitmap_left,
                        int(wholeY) - slot->bitmap_top);
}

std::vector<CoverageMask> FontInstance::RenderGlyphs(const std::vector<char32_t>& codes,
                                                     const std::vector<int>& penOffsets, double originX,
                                                     double originY, const RECT& limit) {
    std::lock_guard<std::recursive_mutex> guard(FreeTypeLock());
    std::vector<CoverageMask> glyphs;
    Direction d = DirectionOf(deviceFont_.lfEscapement);
    // No part of a glyph lies farther than this from its pen position.
    double reach = double(metrics_.tmHeight) + metrics_.tmMaxCharWidth + 2;
    for (size_t i = 0; i < codes.size() && i < penOffsets.size(); ++i) {
        double x = originX + penOffsets[i] * d.cos;
        // Device y grows downward: at 90 degrees a pen offset of 50 from y = 200 lands at 150.
        double y = originY - penOffsets[i] * d.sin;
        if (x + reach < limit.left || x - reach > limit.right || y + reach < limit.top || y - reach > limit.bottom)
            continue;
        auto source = SourceOf(codes[i]);
        // Skipped glyphs leave no placeholder, so results cannot be matched to codes by index.
        glyphs.push_back(source ? source->PlacedGlyph(codes[i], x, y) : PlacedGlyph(codes[i], x, y));
    }
    return glyphs;
}

CoverageMask FontInstance::PlacedGlyph(char32_t code, double originX, double originY) {
    FT_UInt glyph = GlyphIndex(code);
    // A cached image holds no subpixel shift, so fractional origins are rendered directly.
    if (originX != std::floor(originX) || originY != std::floor(originY)) return RenderGlyph(glyph, originX, originY);
    CoverageMask placed;
    auto cached = glyphCache_.find(glyph);
    if (cached != glyphCache_.end()) {
        placed = cached->second;
    } else {
        placed = RenderGlyph(glyph, 0, 0);
        // A full cache is emptied in one go, with no tracking of use.
        if (glyphCache_.size() >= kGlyphCacheSize) glyphCache_.clear();
        if (placed.pixels.size() <= kMaxCachedGlyphPixels) glyphCache_.emplace(glyph, placed);
    }
    // Moves the copy only; the cached mask stays at the zero origin. A left edge of -1 with the
    // pen at 100 lands at 99.
    placed.left += int(originX);
    placed.top += int(originY);
    return placed;
}

}  // namespace vxp::gdi::font
