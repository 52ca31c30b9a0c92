// The font engine: face matching, GDI's text metrics, character sets and
// glyph rendering.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/gdi/font_charset.h"
#include "platform/gdi/font_instance.h"

namespace vxp::gdi::font {
namespace {

// Fields that are not passed stay zero, so width, escapement and quality keep their defaults and a
// test sets just the one it studies. The sign of height matters: positive asks for a cell height,
// negative for an em height.
LOGFONTA Font(const char* face, LONG height, LONG weight = FW_NORMAL, bool italic = false,
              BYTE pitchAndFamily = DEFAULT_PITCH | FF_DONTCARE, BYTE charSet = ANSI_CHARSET) {
    LOGFONTA lf{};
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfPitchAndFamily = pitchAndFamily;
    lf.lfCharSet = charSet;
    // Copies at most LF_FACESIZE - 1 characters into a zeroed field, so the name stays terminated
    // even when face is too long for it.
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so a bare file name comes back whole.
std::string FileName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Asks for simsun and looks at the file it resolved to. A test that needs ideographs skips itself
// when this is false, so a machine without that font does not report failures.
bool HasCjkFace() {
    auto instance = FontInstance::Get(Font("simsun", -16));
    return instance && instance->Face().file.find("Droid") != std::string::npos;
}

// The first four fields are the request and the last two the expected answer. The reported name
// can differ from the file's family: MS Sans Serif keeps its name though a Liberation file serves
// it, while an unknown face takes the name of its substitute.
struct FaceCase {
    const char* face;
    LONG weight;
    bool italic;
    BYTE pitchAndFamily;
    const char* file;
    const char* reported;
};

// The rows fix the order of the choice. Names match whatever their case, and a weight of
// FW_EXTRABOLD takes the bold file. An unknown name falls back on the family bits, where
// FIXED_PITCH wins over FF_SWISS and gives Courier New. The result depends on the Liberation and
// DejaVu files being installed.
TEST(FontMatch, SystemFacesAndFallbacksResolveToInstalledFiles) {
    const FaceCase cases[] = {
        {"Arial", FW_NORMAL, false, 0, "LiberationSans-Regular.ttf", "Arial"},
        {"arial", FW_BOLD, false, 0, "LiberationSans-Bold.ttf", "Arial"},
        {"Arial", FW_EXTRABOLD, true, 0, "LiberationSans-BoldItalic.ttf", "Arial"},
        {"Times New Roman", FW_NORMAL, true, 0, "LiberationSerif-Italic.ttf", "Times New Roman"},
        {"Courier New", FW_NORMAL, false, 0, "LiberationMono-Regular.ttf", "Courier New"},
        {"MS Sans Serif", FW_NORMAL, false, 0, "LiberationSans-Regular.ttf", "MS Sans Serif"},
        {"No Such Face", FW_NORMAL, false, FF_ROMAN, "LiberationSerif-Regular.ttf", "Times New Roman"},
        {"No Such Face", FW_NORMAL, false, FF_MODERN, "LiberationMono-Regular.ttf", "Courier New"},
        {"No Such Face", FW_NORMAL, false, FIXED_PITCH | FF_SWISS, "LiberationMono-Regular.ttf", "Courier New"},
        {"No Such Face", FW_NORMAL, false, FF_SWISS, "LiberationSans-Regular.ttf", "Arial"},
        {"", FW_NORMAL, false, 0, "LiberationSans-Regular.ttf", "Arial"},
        {"DejaVu Serif", FW_BOLD, false, 0, "DejaVuSerif-Bold.ttf", "DejaVu Serif"},
        {"Symbol", FW_NORMAL, false, 0, "DejaVuSans.ttf", "Symbol"},
    };
    for (const FaceCase& c : cases) {
        SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.weight));
        auto choice = MatchFace(Font(c.face, -12, c.weight, c.italic, c.pitchAndFamily));
        // Stops here on an empty choice, since the lines below dereference it.
        ASSERT_TRUE(choice);
        EXPECT_EQ(FileName(choice->file), c.file);
        EXPECT_EQ(choice->faceName, c.reported);
        // Each row has a file in the weight and slant it asks for, so nothing may be synthesized
        // on top; otherwise a bold file would be emboldened twice.
        EXPECT_FALSE(choice->synthesizeBold);
        EXPECT_FALSE(choice->synthesizeItalic);
    }
}

TEST(FontMatch, CjkFaceSynthesizesMissingStylesAndDrawsLatinFromAFallback) {
    if (!HasCjkFace()) GTEST_SKIP() << "no CJK face installed";
    // The same unknown name under ANSI_CHARSET ends at a Liberation file; here the character set
    // outweighs the name and family fallbacks.
    auto unknown = FontInstance::Get(Font("No Such Face", -16, FW_NORMAL, false, 0, GB2312_CHARSET));
    EXPECT_NE(unknown->Face().file.find("Droid"), std::string::npos) << "a CJK character set needs a CJK face";
    auto arial = FontInstance::Get(Font("Arial", -16, FW_NORMAL, false, 0, GB2312_CHARSET));
    // The pen at (10, 30) leaves room above the baseline for a 16 pixel glyph inside the limit, so
    // an empty mask means a missing glyph and not a clipped one.
    EXPECT_FALSE(Compose(arial->RenderGlyphs({0x4E2D}, {0}, 10, 30, RECT{0, 0, 100, 100})).Empty())
        << "characters Arial lacks come from a face that has them";

    // The CJK face has no bold or italic file to pick, so both styles must be made from the
    // regular one, and the metrics still report the weight that was asked for.
    auto styled = FontInstance::Get(Font("SimSun", -16, FW_BOLD, true));
    EXPECT_TRUE(styled->Face().synthesizeBold);
    EXPECT_TRUE(styled->Face().synthesizeItalic);
    EXPECT_EQ(styled->Metrics().tmWeight, FW_BOLD);
    // One mask comes back for each character, the second placed 20 pixels after the first.
    // Checking them one by one, without Compose, shows that neither the Latin letter nor the
    // ideograph is lost.
    std::vector<CoverageMask> glyphs = styled->RenderGlyphs({U'A', 0x4E2D}, {0, 20}, 10, 30, RECT{0, 0, 100, 100});
    ASSERT_EQ(glyphs.size(), 2u);
    for (const CoverageMask& glyph : glyphs) EXPECT_FALSE(glyph.Empty());
}

// For size 16, a height of 16 must give tmHeight 16 with the leading inside it. A height of -16
// must give tmHeight less tmInternalLeading equal to 16, so the cell is at least 16.
TEST(FontMetrics, PositiveHeightIsTheCellNegativeTheEm) {
    for (const char* face : {"Arial", "Times New Roman", "Courier New"}) {
        for (LONG size : {8, 11, 13, 16, 24, 37, 72, 150}) {
            SCOPED_TRACE(std::string(face) + " " + std::to_string(size));
            const TEXTMETRICA& cell = FontInstance::Get(Font(face, size))->Metrics();
            EXPECT_EQ(cell.tmHeight, size);
            EXPECT_EQ(cell.tmAscent + cell.tmDescent, cell.tmHeight);
            EXPECT_GT(cell.tmInternalLeading, 0);
            EXPECT_GE(cell.tmExternalLeading, 0);

            const TEXTMETRICA& em = FontInstance::Get(Font(face, -size))->Metrics();
            EXPECT_EQ(em.tmHeight - em.tmInternalLeading, size);
            EXPECT_GE(em.tmHeight, size);
        }
    }
}

// A height of 0 selects a 16 pixel cell. The huge request must be clamped to between 1001 and 4096
// pixels and not passed on to the rasterizer as it is.
TEST(FontMetrics, DefaultHeightAndHugeHeightsStaySane) {
    const TEXTMETRICA& standard = FontInstance::Get(Font("Arial", 0))->Metrics();
    EXPECT_EQ(standard.tmHeight, 16);
    const TEXTMETRICA& huge = FontInstance::Get(Font("Arial", 50000000))->Metrics();
    EXPECT_GT(huge.tmHeight, 1000);
    EXPECT_LE(huge.tmHeight, 4096);
}

// lfWidth stretches the glyphs sideways only, so tmHeight must equal that of the same font without
// a width. The advance of W has to grow strictly from one width to the next; starting previous at
// 0 also rules out a zero advance at width 3.
TEST(FontMetrics, ExplicitWidthIsTheAverageCharacterWidth) {
    int previous = 0;
    for (LONG width : {3, 7, 12, 30, 60}) {
        LOGFONTA lf = Font("Arial", -20);
        lf.lfWidth = width;
        auto instance = FontInstance::Get(lf);
        EXPECT_EQ(instance->Metrics().tmAveCharWidth, width);
        EXPECT_EQ(instance->Metrics().tmHeight, FontInstance::Get(Font("Arial", -20))->Metrics().tmHeight);
        int advance = instance->Advance(U'W');
        EXPECT_GT(advance, previous);
        previous = advance;
    }
}

TEST(FontMetrics, FixedPitchFlagAndFamilyFollowTheFace) {
    const TEXTMETRICA& mono = FontInstance::Get(Font("Courier New", -12))->Metrics();
    EXPECT_EQ(mono.tmPitchAndFamily & TMPF_FIXED_PITCH, 0) << "the bit means variable pitch";
    // The family sits in the high four bits; the mask drops the pitch flags below it.
    EXPECT_EQ(mono.tmPitchAndFamily & 0xF0, FF_MODERN);
    auto courier = FontInstance::Get(Font("Courier New", -12));
    // Compares a narrow and a wide letter, so the pitch is checked on real advances and not just
    // on the flag.
    EXPECT_EQ(courier->Advance(U'i'), courier->Advance(U'W'));
    const TEXTMETRICA& serif = FontInstance::Get(Font("Times New Roman", -12))->Metrics();
    EXPECT_NE(serif.tmPitchAndFamily & TMPF_FIXED_PITCH, 0);
    EXPECT_EQ(serif.tmPitchAndFamily & 0xF0, FF_ROMAN);
    EXPECT_NE(serif.tmPitchAndFamily & TMPF_TRUETYPE, 0);
}

// The input is a C string measured with strlen, so a case cannot hold a zero byte. Each expected
// entry pairs a code point with the number of bytes it used up.
struct DecodeCase {
    int charSet;
    const char* bytes;
    std::vector<DecodedChar> expected;
};

TEST(FontCharset, BytesDecodeInTheFontsCharacterSet) {
    // The first Shift-JIS literal is split before A because A is a hex digit and would otherwise
    // join the escape \xA0. It decodes to three characters from five bytes: 82 A0, then A, then 93
    // FA.
    const DecodeCase cases[] = {
        {ANSI_CHARSET, "A\x80\xE9", {{U'A', 1}, {0x20AC, 1}, {0x00E9, 1}}},
        {DEFAULT_CHARSET, "\x93", {{0x201C, 1}}},
        {RUSSIAN_CHARSET, "\xC0\xFF", {{0x0410, 1}, {0x044F, 1}}},
        {GREEK_CHARSET, "\xC1", {{0x0391, 1}}},
        {EASTEUROPE_CHARSET, "\x8A", {{0x0160, 1}}},
        {TURKISH_CHARSET, "\xD0", {{0x011E, 1}}},
        {HEBREW_CHARSET, "\xE0", {{0x05D0, 1}}},
        {ARABIC_CHARSET, "\xC7", {{0x0627, 1}}},
        {BALTIC_CHARSET, "\xC0", {{0x0104, 1}}},
        {SYMBOL_CHARSET, "a", {{kSymbolBase + U'a', 1}}},
        {SHIFTJIS_CHARSET, "\x82\xA0" "A\x93\xFA", {{0x3042, 2}, {U'A', 1}, {0x65E5, 2}}},
        {SHIFTJIS_CHARSET, "\xB1", {{0xFF71, 1}}},
        {GB2312_CHARSET, "\xD6\xD0", {{0x4E2D, 2}}},
        {CHINESEBIG5_CHARSET, "\xA4\xA4", {{0x4E2D, 2}}},
        // A lead byte at the end, or before a control byte, stands alone.
        {SHIFTJIS_CHARSET, "\x82", {{0xFFFD, 1}}},
        {SHIFTJIS_CHARSET, "\x82\n", {{0xFFFD, 1}, {U'\n', 1}}},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.charSet) + " " + c.bytes);
        std::vector<DecodedChar> decoded = DecodeText(c.bytes, std::strlen(c.bytes), c.charSet);
        // The sizes must agree before the loop indexes both lists.
        ASSERT_EQ(decoded.size(), c.expected.size());
        for (size_t i = 0; i < decoded.size(); ++i) {
            EXPECT_EQ(uint32_t(decoded[i].code), uint32_t(c.expected[i].code)) << i;
            EXPECT_EQ(decoded[i].bytes, c.expected[i].bytes) << i;
        }
    }
    // A character code carries the lead byte in its high byte: 0x82A0 stands for the bytes 82 A0
    // of the table and gives the same U+3042. A single-byte code is passed as it is.
    EXPECT_EQ(uint32_t(DecodeCharCode(0x82A0, SHIFTJIS_CHARSET)), 0x3042u);
    EXPECT_EQ(uint32_t(DecodeCharCode(0xC0, RUSSIAN_CHARSET)), 0x0410u);
}

// Right and bottom are exclusive, so their differences from left and top give the mask's size
// back.
RECT Bounds(const CoverageMask& mask) { return RECT{mask.left, mask.top, mask.left + mask.width, mask.top + mask.height}; }

// Escapement counts tenths of a degree counterclockwise, so 900 and 2700 are quarter turns. With
// the pen at the origin and y growing downwards, the signs of the bounds tell on which side of the
// pen the glyph lies.
TEST(FontRendering, EscapementTurnsTheGlyphsAboutThePen) {
    // Reaches 200 pixels every way from the pen, so a 40 pixel glyph is never clipped and its
    // sizes can be compared between turns.
    const RECT limit{-200, -200, 200, 200};
    auto Glyph = [&](LONG escapement) {
        LOGFONTA lf = Font("Arial", -40);
        lf.lfEscapement = escapement;
        return Compose(FontInstance::Get(lf)->RenderGlyphs({U'L'}, {0}, 0, 0, limit));
    };
    RECT upright = Bounds(Glyph(0));
    // An upright L stands on the baseline, right of the pen.
    EXPECT_LE(upright.bottom, 1);
    EXPECT_LT(upright.top, -20);
    EXPECT_GE(upright.left, 0);
    int tall = upright.bottom - upright.top;
    int wide = upright.right - upright.left;

    RECT up = Bounds(Glyph(900));  // reads bottom to top: the glyph lies above the pen, to its left
    // A quarter turn swaps the extents: the upright height becomes the width. The position checks
    // below allow one pixel for rounding at the edge.
    EXPECT_EQ(up.right - up.left, tall);
    EXPECT_EQ(up.bottom - up.top, wide);
    EXPECT_LE(up.bottom, 1);
    EXPECT_LE(up.right, 1);

    RECT down = Bounds(Glyph(2700));  // reads top to bottom: below the pen, to its right
    EXPECT_EQ(down.right - down.left, tall);
    EXPECT_GE(down.top, -1);
    EXPECT_GE(down.left, -1);
}

TEST(FontRendering, AliasedQualityGivesFullCoverageOnly) {
    LOGFONTA lf = Font("Arial", -30);
    lf.lfQuality = NONANTIALIASED_QUALITY;
    CoverageMask mask = Compose(FontInstance::Get(lf)->RenderGlyphs({U'O'}, {0}, 0, 0, RECT{-100, -100, 100, 100}));
    // An empty mask would let the loop below pass without checking a single pixel.
    ASSERT_FALSE(mask.Empty());
    for (uint8_t value : mask.pixels) EXPECT_TRUE(value == 0 || value == 255);
}

}  // namespace
}  // namespace vxp::gdi::font
