// A matched face at one device size, width, slant and escapement: its text
// metrics in GDI's terms, its integer advance widths, and its glyphs rendered
// into coverage.  Measuring and drawing both take the advances from here, so
// they agree to the pixel.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <climits>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/gdi/font_charset.h"
#include "platform/gdi/font_coverage.h"
#include "platform/gdi/font_match.h"
#include "vxplatform.h"

namespace vxp::gdi::font {

// The baseline's direction on the device: x grows by cos, y shrinks by sin.
struct Direction {
    double cos;
    double sin;
};

// Exact for the right angles, so that text at 90 and 270 degrees lands on
// whole pixels.
Direction DirectionOf(LONG tenthsOfDegree);

class FontInstance {
public:
    // deviceFont holds lfHeight and lfWidth in device pixels.  Instances are
    // shared and cached; null only when no face can be opened.
    static std::shared_ptr<FontInstance> Get(const LOGFONTA& deviceFont);

    FontInstance(const FontInstance&) = delete;
    FontInstance& operator=(const FontInstance&) = delete;
    ~FontInstance();

    const TEXTMETRICA& Metrics() const { return metrics_; }
    const FaceChoice& Face() const { return *choice_; }
    const LOGFONTA& DeviceFont() const { return deviceFont_; }
    Direction Baseline() const { return DirectionOf(deviceFont_.lfEscapement); }
    bool Aliased() const { return aliased_; }

    // Device pixels from one pen position to the next.
    int Advance(char32_t code);
    // The advances of the characters summed, `extra` added after each: the
    // extent of a run.
    int Extent(const std::vector<DecodedChar>& chars, int extra);

    // A horizontal band below the baseline (negative offsets lie above it).
    struct Band {
        int offset;
        int thickness;
    };
    Band Underline() const { return underline_; }
    Band StrikeOut() const { return strikeOut_; }

    // Renders the characters with their pens at the given offsets along the
    // baseline from the device origin; glyphs that cannot reach the limit
    // rectangle are skipped.
    std::vector<CoverageMask> RenderGlyphs(const std::vector<char32_t>& codes, const std::vector<int>& penOffsets,
                                           double originX, double originY, const RECT& limit);

    // Font units of the face (for the enumeration's NEWTEXTMETRIC).
    int UnitsPerEm() const;
    int CellUnits() const { return cellUnits_; }
    int AverageWidthUnits() const { return avgWidthUnits_; }

private:
    FontInstance(const LOGFONTA& deviceFont, std::shared_ptr<const FaceChoice> choice, FT_Face face);
    void ComputeMetrics();
    FT_UInt GlyphIndex(char32_t code) const;
    // The instance that draws a character: this one, or the first fallback
    // face that has the glyph (CJK faces without Latin letters, Latin faces
    // without CJK).
    std::shared_ptr<FontInstance> SourceOf(char32_t code);
    LOGFONTA FallbackFont(int index) const;
    // Advance with FreeTypeLock() held.
    int AdvanceLocked(char32_t code);
    CoverageMask RenderGlyph(FT_UInt glyph, double originX, double originY);
    CoverageMask PlacedGlyph(char32_t code, double originX, double originY);

    LOGFONTA deviceFont_;
    std::shared_ptr<const FaceChoice> choice_;
    FT_Face face_;
    FT_Size size_ = nullptr;
    int pixelsPerEm_ = 1;  // the size FreeType scales outlines to
    double scaleX_ = 1.0;  // device pixels per font unit
    double scaleY_ = 1.0;
    bool aliased_ = false;
    int cellUnits_ = 0;
    int avgWidthUnits_ = 0;
    FT_Matrix matrix_{};  // from the FreeType size to the device, before rotation offsets
    TEXTMETRICA metrics_{};
    Band underline_{};
    Band strikeOut_{};
    // The first 256 code points, the bulk of chart text, without hashing;
    // kUnknownAdvance until asked for.
    static constexpr int kUnknownAdvance = INT_MIN;
    std::array<int, 256> latinAdvances_;
    std::unordered_map<char32_t, int> advances_;
    std::unordered_map<char32_t, int> fallbackIndex_;  // -1: this face draws it
    std::map<FT_UInt, CoverageMask> glyphCache_;  // glyphs at whole-pixel origins, at (0, 0)
};

}  // namespace vxp::gdi::font
