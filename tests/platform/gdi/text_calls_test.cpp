// The text calls on DCs: drawing and measuring agree, alignment, background,
// clipping, rotation, mapping modes, DrawText layout, fonts and enumeration.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/font_instance.h"
#include "platform/gdi/png_file.h"
#include "platform/gdi/run_images.h"
#include "platform/gdi/surface.h"
#include "platform/kernel/handle_table.h"

namespace vxp::gdi {
namespace {

// Surface pixels are 0xRRGGBB, while a COLORREF keeps red in its low byte; white reads the same in
// both.
constexpr uint32_t kWhite = 0xFFFFFF;

// The escapement is in tenths of a degree and is passed as the orientation too, so the glyphs turn
// together with the baseline. A negative height asks for a character height, a positive one for
// the height of the whole cell, which is why tests with positive heights can expect tmHeight
// exactly. The caller owns the font.
HFONT MakeFont(const char* face, int height, int escapement = 0, int weight = FW_NORMAL, bool italic = false,
               bool underline = false, int width = 0) {
    return CreateFontA(height, width, escapement, escapement, weight, italic, underline, FALSE, ANSI_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face);
}

// Gives each test a white 400 by 300 surface with a DC over it at the origin, so that under
// MM_TEXT logical coordinates are surface pixels. The helpers draw nothing themselves: they
// measure through the DC and read results straight from the surface.
class TextDc : public ::testing::Test {
protected:
    void SetUp() override {
        // The counts are taken before anything is created, so that TearDown can tell whether the
        // test gave back every object and DC.
        objectsBefore_ = LiveHandleCount(HandleKind::GdiObject);
        dcsBefore_ = LiveHandleCount(HandleKind::Dc);
        surface_ = Surface::Create(400, 300);
        surface_->Fill(kWhite);
        dc_ = CreateSurfaceDc(surface_, POINT{0, 0}, nullptr);
        // A new DC starts out OPAQUE. Tests that set a background colour count on glyphs alone
        // being drawn until they ask for more.
        SetBkMode(dc_, TRANSPARENT);
    }
    void TearDown() override {
        // Selecting the earlier font back returns the test's last one, which is deleted only once
        // no DC holds it. This has to come before DeleteDC, and the counts are compared after
        // both.
        if (font_) DeleteObject(SelectObject(dc_, previous_));
        DeleteDC(dc_);
        EXPECT_EQ(LiveHandleCount(HandleKind::GdiObject), objectsBefore_);
        EXPECT_EQ(LiveHandleCount(HandleKind::Dc), dcsBefore_);
    }

    // Replaces the font the test selected before.
    void Use(HFONT font) {
        // A failed ASSERT leaves only this helper; the test that called it carries on with the
        // font it had.
        ASSERT_TRUE(font);
        HGDIOBJ old = SelectObject(dc_, font);
        if (font_) DeleteObject(old);
        else previous_ = old;
        font_ = font;
    }

    void Clear() { surface_->Fill(kWhite); }

    // The box around every pixel that is not white, or an empty box.
    RECT Ink(uint32_t background = kWhite) const {
        // The box starts inside out so that the first pixel found sets all four sides. Right and
        // bottom are exclusive: a single pixel at (3, 4) gives {3, 4, 4, 5}.
        RECT box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
        for (int y = 0; y < surface_->Height(); ++y)
            for (int x = 0; x < surface_->Width(); ++x)
                if (surface_->Pixel(x, y) != background) {
                    box.left = std::min<LONG>(box.left, x);
                    box.top = std::min<LONG>(box.top, y);
                    box.right = std::max<LONG>(box.right, x + 1);
                    box.bottom = std::max<LONG>(box.bottom, y + 1);
                }
        // With no pixel found the box is still inside out and is turned into all zeros. Tests that
        // expect ink to start at some positive column therefore fail on a blank surface too.
        return box.right < box.left ? RECT{0, 0, 0, 0} : box;
    }
    // The right side is exclusive, so ink even in column 0 gives at least 1, and 0 can only mean
    // an empty box.
    bool HasInk() const { return Ink().right > 0; }
    // Returns a copy, so a drawing can be kept and compared after the surface has been cleared and
    // drawn on again.
    std::vector<uint32_t> Pixels() const {
        std::vector<uint32_t> pixels;
        for (int y = 0; y < surface_->Height(); ++y)
            pixels.insert(pixels.end(), surface_->Row(y), surface_->Row(y) + surface_->Width());
        return pixels;
    }
    // The length passed is in bytes. A failed call is reported but does not stop the test, which
    // then goes on with a zero size.
    SIZE Extent(const char* text) {
        SIZE size{};
        EXPECT_TRUE(GetTextExtentPoint32A(dc_, text, int(std::strlen(text)), &size));
        return size;
    }
    TEXTMETRICA Metrics() {
        TEXTMETRICA tm{};
        EXPECT_TRUE(GetTextMetricsA(dc_, &tm));
        return tm;
    }

    std::shared_ptr<Surface> surface_;
    HDC dc_;
    HFONT font_;
    HGDIOBJ previous_;
    size_t objectsBefore_ = 0;
    size_t dcsBefore_ = 0;
};

struct FontCase {
    const char* face;
    int height;
    int weight;
    bool italic;
};

// Measures each text in four ways that must agree: the extent, the ink actually drawn,
// DT_CALCRECT, and the widths of the single characters.
TEST_F(TextDc, DrawnTextLiesInsideItsMeasuredExtentAndCalcRectAgrees) {
    const FontCase fonts[] = {{"Arial", -13, FW_NORMAL, false},
                              {"Times New Roman", 20, FW_BOLD, false},
                              {"Courier New", -16, FW_NORMAL, false},
                              {"Arial", -24, FW_NORMAL, true}};
    for (const FontCase& f : fonts) {
        for (const char* text : {"Hg", "Total 1234.5", "WWW iii"}) {
            SCOPED_TRACE(std::string(f.face) + ": " + text);
            Use(MakeFont(f.face, f.height, 0, f.weight, f.italic));
            Clear();
            SIZE size = Extent(text);
            EXPECT_EQ(size.cy, Metrics().tmHeight);
            ASSERT_TRUE(TextOutA(dc_, 20, 30, text, int(std::strlen(text))));
            RECT ink = Ink();
            // Italic glyphs may lean a little past their advances.
            int slack = f.italic ? size.cy / 4 : 1;
            // One pixel of room on the left, since a glyph's antialiased edge may start just
            // before its origin.
            EXPECT_GE(ink.left, 20 - 1);
            EXPECT_LE(ink.right, 20 + size.cx + slack);
            // The last glyph may end short of its advance, but by less than a line height; a
            // larger gap would mean the text was drawn narrower than it was measured.
            EXPECT_GE(ink.right, 20 + size.cx - size.cy);
            EXPECT_GE(ink.top, 30);
            EXPECT_LE(ink.bottom, 30 + size.cy);

            RECT calc{20, 30, 20, 30};
            // DT_NOPREFIX keeps DrawText from giving '&' a meaning, so that both calls measure the
            // same characters. The return value is the height of the single line.
            EXPECT_EQ(DrawTextA(dc_, text, -1, &calc, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX), size.cy);
            EXPECT_EQ(calc.right - calc.left, size.cx);
            EXPECT_EQ(calc.bottom - calc.top, size.cy);

            // The same advances handed back through a spacing array draw the same pixels.
            std::vector<uint32_t> drawn = Pixels();
            std::vector<INT> dx;
            for (const char* c = text; *c; ++c) {
                INT width = 0;
                // The cast through BYTE keeps a character above 127 from becoming a huge UINT
                // where char is signed.
                GetCharWidth32A(dc_, UINT(BYTE(*c)), UINT(BYTE(*c)), &width);
                dx.push_back(width);
            }
            Clear();
            ExtTextOutA(dc_, 20, 30, 0, nullptr, text, UINT(std::strlen(text)), dx.data());
            // Whole surfaces are compared, so a spacing rounded differently by even one pixel
            // would show.
            EXPECT_EQ(Pixels(), drawn);
        }
    }
}

// The two expectations are codes, not distances; the test turns them into pixels with the measured
// extent, ascent and descent.
struct AlignCase {
    UINT align;
    int expectLeft;    // ink left relative to x, in units of the extent: 0, -1/2, -1
    int expectTop;     // 0: top at y; 1: baseline at y; 2: bottom at y
};

TEST_F(TextDc, AlignmentPlacesTheReferencePoint) {
    Use(MakeFont("Arial", -20));
    const char* text = "HHH";
    SIZE size = Extent(text);
    TEXTMETRICA tm = Metrics();
    const AlignCase cases[] = {{TA_LEFT | TA_TOP, 0, 0},      {TA_RIGHT | TA_TOP, 2, 0},
                               {TA_CENTER | TA_TOP, 1, 0},    {TA_LEFT | TA_BASELINE, 0, 1},
                               {TA_LEFT | TA_BOTTOM, 0, 2},   {TA_CENTER | TA_BASELINE, 1, 1}};
    const int x = 200, y = 150;
    for (const AlignCase& c : cases) {
        SCOPED_TRACE(c.align);
        Clear();
        SetTextAlign(dc_, c.align);
        TextOutA(dc_, x, y, text, 3);
        RECT ink = Ink();
        // Code 0 leaves the left edge at x, 1 moves it back by half the extent and 2 by all of it.
        // With an extent of 40 and x = 200 the edges are 200, 180 and 160.
        int left = x - (c.expectLeft == 0 ? 0 : c.expectLeft == 1 ? size.cx / 2 : size.cx);
        EXPECT_NEAR(ink.left, left, 3);
        EXPECT_NEAR(ink.right, left + size.cx, 4);
        // "H" stands on the baseline and reaches nearly to the ascent.
        int baseline = c.expectTop == 0 ? y + tm.tmAscent : c.expectTop == 1 ? y : y - tm.tmDescent;
        // "H" has no descender, so the exclusive bottom of its ink is the baseline itself. For
        // TA_BOTTOM that is the descent above y, for TA_TOP the ascent below it.
        EXPECT_NEAR(ink.bottom, baseline, 1);
        EXPECT_GT(ink.top, baseline - tm.tmAscent);
    }
}

TEST_F(TextDc, UpdateCpMovesThePositionAlongTheText) {
    Use(MakeFont("Arial", -14));
    SetTextAlign(dc_, TA_UPDATECP);
    // With TA_UPDATECP the text starts at the current position, so this call decides where it is
    // drawn.
    MoveToEx(dc_, 10, 20, nullptr);
    TextOutA(dc_, 300, 300, "abc", 3);  // the coordinates are ignored
    POINT position{};
    GetCurrentPositionEx(dc_, &position);
    // Only x moves on, by the extent of the text, so a second call would continue the line.
    EXPECT_EQ(position.x, 10 + Extent("abc").cx);
    EXPECT_EQ(position.y, 20);
    RECT ink = Ink();
    // Text placed at (300, 300) would fall below the 300 rows of the surface. The empty box would
    // then have a left side of 0 and fail here.
    EXPECT_GE(ink.left, 10);
    EXPECT_LT(ink.bottom, 60);
}

TEST_F(TextDc, OpaqueModeBoxesTheTextCellAndTransparentModeDoesNot) {
    Use(MakeFont("Arial", -16));
    SetBkColor(dc_, RGB(0, 0, 255));
    SetTextColor(dc_, RGB(255, 0, 0));
    SIZE size = Extent("a b");
    TextOutA(dc_, 10, 10, "a b", 3);
    // The middle of "a b" is the space between the letters, so this pixel could only change if the
    // background were filled.
    EXPECT_EQ(surface_->Pixel(10 + size.cx / 2, 10 + 1), kWhite);

    SetBkMode(dc_, OPAQUE);
    TextOutA(dc_, 10, 50, "a b", 3);
    EXPECT_EQ(Ink(kWhite).bottom, 50 + size.cy);
    // Every pixel of the cell is either the blue background, the red text or a blend of the two,
    // none of which is white.
    for (int y = 50; y < 50 + size.cy; ++y)
        for (int x = 10; x < 10 + size.cx; ++x) ASSERT_NE(surface_->Pixel(x, y), kWhite) << x << "," << y;
    // The cell is half open: the column at 10 + cx and the row at 50 + cy are the first ones
    // outside it.
    EXPECT_EQ(surface_->Pixel(10 + size.cx, 50), kWhite);
    EXPECT_EQ(surface_->Pixel(10, 50 + size.cy), kWhite);
}

TEST_F(TextDc, ExtTextOutOpaqueFillsAndClippedClipsToTheRectangle) {
    Use(MakeFont("Arial", -30));
    SetBkColor(dc_, RGB(0, 255, 0));
    // The text starts at (40, 40), above and to the left of this 40 by 10 rectangle, so glyphs
    // reach past its edges and must be cut there.
    RECT box{50, 50, 90, 60};
    ExtTextOutA(dc_, 40, 40, ETO_OPAQUE | ETO_CLIPPED, &box, "WWWW", 4, nullptr);
    RECT ink = Ink();
    // The opaque fill reaches all four edges and clipping stops the glyphs at them, so the ink is
    // exactly the rectangle.
    EXPECT_EQ(ink.left, box.left);
    EXPECT_EQ(ink.top, box.top);
    EXPECT_EQ(ink.right, box.right);
    EXPECT_EQ(ink.bottom, box.bottom);
    int green = 0, black = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            green += surface_->Pixel(x, y) == 0x00FF00u;
            black += surface_->Pixel(x, y) == 0;
        }
    // Both colours must be present: green shows the fill, and black shows that the glyphs were
    // drawn after it, not hidden under it.
    EXPECT_GT(green, 0);
    EXPECT_GT(black, 0);

    Clear();
    ExtTextOutA(dc_, 40, 40, ETO_OPAQUE, &box, "", 0, nullptr);
    EXPECT_EQ(Ink().right, box.right) << "an empty string still fills";
}

TEST_F(TextDc, RotatedTextKeepsItsExtentAndTurnsAboutTheReferencePoint) {
    Use(MakeFont("Arial", -20));
    // The extent runs along the baseline and not along the screen axes, so the unrotated size is
    // what both turned fonts must give.
    SIZE flat = Extent("Label");
    Use(MakeFont("Arial", -20, 900));
    SIZE up = Extent("Label");
    EXPECT_EQ(up.cx, flat.cx);
    EXPECT_EQ(up.cy, flat.cy);
    TextOutA(dc_, 100, 200, "Label", 5);
    RECT ink = Ink();
    // Reading upward from (100, 200), tops of the letters to the left.
    EXPECT_LE(ink.bottom, 201);
    // The text climbs from y = 200 by its extent. Were the extent 50, its ink could start no
    // higher than 149; the next check wants it to get within a line height of the far end.
    EXPECT_GE(ink.top, 200 - flat.cx - 1);
    EXPECT_LT(ink.top, 200 - flat.cx + flat.cy);
    // TA_TOP is in force, so the reference point is on the top edge of the cell. Turned by 90
    // degrees, that edge is its left side and the cell lies to the right of x = 100.
    EXPECT_GE(ink.left, 100);
    EXPECT_LE(ink.right, 100 + flat.cy);

    Clear();
    Use(MakeFont("Arial", -20, 2700));
    EXPECT_EQ(Extent("Label").cx, flat.cx);
    TextOutA(dc_, 100, 50, "Label", 5);
    ink = Ink();
    // At 270 degrees the text runs downward from y = 50 and the cell lies to the left of x = 100.
    // The extra pixel at each limit allows for antialiased edges.
    EXPECT_GE(ink.top, 49);
    EXPECT_LE(ink.bottom, 50 + flat.cx + 1);
    EXPECT_LE(ink.right, 101);
    EXPECT_GE(ink.left, 100 - flat.cy);
}

TEST_F(TextDc, MappingScalesFontHeightsAndMeasuresInLogicalUnits) {
    Use(MakeFont("Arial", 20));
    SIZE deviceSize = Extent("Scaled text");
    // The mode has to be set first, since under MM_TEXT the extents are fixed and setting them has
    // no effect.
    SetMapMode(dc_, MM_ANISOTROPIC);
    SetWindowExtEx(dc_, 2000, 2000, nullptr);
    SetViewportExtEx(dc_, 1000, 1000, nullptr);
    // The mapping halves lengths: 2000 logical units span 1000 pixels. A height of 40 gives the
    // same 20 pixel font as before, but its metrics must be given in logical units.
    Use(MakeFont("Arial", 40));
    EXPECT_EQ(Metrics().tmHeight, 40);
    SIZE logical = Extent("Scaled text");
    EXPECT_EQ(logical.cy, 40);
    // The two units allowed are one device pixel, the most that rounding to whole pixels should
    // cost.
    EXPECT_NEAR(logical.cx, 2 * deviceSize.cx, 2);
    TextOutA(dc_, 100, 100, "Scaled text", 11);
    RECT ink = Ink();
    // Logical (100, 100) is device (50, 50), and the ink is checked in pixels against the extent
    // taken before the mapping was set.
    EXPECT_GE(ink.left, 49);
    EXPECT_LE(ink.bottom, 50 + 20);
    EXPECT_LE(ink.right, 50 + deviceSize.cx + 1);
}

TEST_F(TextDc, DrawTextWrapsAlignsAndExpandsTabs) {
    Use(MakeFont("Arial", -14));
    TEXTMETRICA tm = Metrics();
    const char* sentence = "the quick brown fox jumps over the lazy dog";
    RECT calc{0, 0, 100, 0};
    int height = DrawTextA(dc_, sentence, -1, &calc, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_GT(height, tm.tmHeight * 2);
    // The height is a whole number of lines, because no external leading is added between them
    // without DT_EXTERNALLEADING.
    EXPECT_EQ(height % tm.tmHeight, 0);
    EXPECT_LE(calc.right, 100);
    EXPECT_EQ(calc.bottom, height);

    RECT box{0, 0, 100, 300};
    // Drawing has to break the lines where calculating did, or a caller that sized its box with
    // DT_CALCRECT would lose text.
    EXPECT_EQ(DrawTextA(dc_, sentence, -1, &box, DT_WORDBREAK), height);
    RECT ink = Ink();
    EXPECT_LE(ink.right, 100);
    EXPECT_LE(ink.bottom, height);

    Clear();
    RECT centred{100, 100, 300, 200};
    SIZE word = Extent("Mid");
    int offset = DrawTextA(dc_, "Mid", 3, &centred, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    ink = Ink();
    EXPECT_NEAR((ink.left + ink.right) / 2, 200, 2);
    EXPECT_EQ(offset, (100 - word.cy) / 2 + word.cy);

    Clear();
    RECT right{100, 100, 300, 200};
    DrawTextA(dc_, "End", 3, &right, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE);
    ink = Ink();
    EXPECT_NEAR(ink.right, 300, 2);
    EXPECT_LE(ink.bottom, 200);
    // The ink may stop above the bottom edge by the descent, but never by a whole line.
    EXPECT_GT(ink.bottom, 200 - word.cy);

    RECT tabs{0, 0, 0, 0};
    DrawTextA(dc_, "a\tb", 3, &tabs, DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS);
    // Tab stops are eight average widths apart. The "a" ends before the first stop, so "b" starts
    // exactly there and the width of "a" drops out of the sum.
    EXPECT_EQ(tabs.right, 8 * tm.tmAveCharWidth + Extent("b").cx);
}

TEST_F(TextDc, PrefixUnderlinesTheNextCharacterUnlessNoPrefix) {
    Use(MakeFont("Arial", -20));
    TEXTMETRICA tm = Metrics();
    RECT calc{0, 0, 0, 0};
    DrawTextA(dc_, "&File", -1, &calc, DT_CALCRECT | DT_SINGLELINE);
    // The '&' takes up no room; it only marks the character after it. DT_NOPREFIX makes it an
    // ordinary character, and a doubled one counts as one.
    EXPECT_EQ(calc.right, Extent("File").cx);
    RECT literal{0, 0, 0, 0};
    DrawTextA(dc_, "&File", -1, &literal, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_EQ(literal.right, Extent("&File").cx);
    RECT amp{0, 0, 0, 0};
    DrawTextA(dc_, "A&&B", -1, &amp, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(amp.right, Extent("A&B").cx);

    RECT box{10, 10, 200, 100};
    DrawTextA(dc_, "&File", -1, &box, DT_SINGLELINE);
    // A line below the baseline under the F only.
    int widthF = Extent("F").cx;
    bool underF = false;
    // An "F" has nothing below the baseline, so ink in these rows under its middle can only be the
    // underline. The rows are searched because its exact place depends on the font.
    for (int y = 10 + tm.tmAscent + 1; y < 10 + tm.tmHeight; ++y)
        underF = underF || surface_->Pixel(10 + widthF / 2, y) != kWhite;
    EXPECT_TRUE(underF);
    // This column lies two pixels into the third letter. No letter of "File" descends, so it stays
    // white unless the underline runs on past the F.
    for (int y = 10 + tm.tmAscent + 1; y < 10 + tm.tmHeight; ++y)
        EXPECT_EQ(surface_->Pixel(10 + widthF + Extent("i").cx + 2, y), kWhite);
}

TEST_F(TextDc, UnderlineFontDrawsALineUnderTheWholeText) {
    Use(MakeFont("Arial", -20, 0, FW_NORMAL, false, true));
    TEXTMETRICA tm = Metrics();
    // The two spaces put the middle of the text in a gap, where the underline is the only ink
    // there can be.
    SIZE size = Extent("a  b");
    TextOutA(dc_, 10, 10, "a  b", 4);
    int row = -1;
    for (int y = 10 + tm.tmAscent; y < 10 + tm.tmHeight && row < 0; ++y)
        if (surface_->Pixel(10 + size.cx / 2, y) != kWhite) row = y;
    ASSERT_GE(row, 0) << "the gap between the words is underlined";
    // The line runs from the first column of the extent to its last, 10 to 10 + cx - 1, and stops
    // there.
    EXPECT_NE(surface_->Pixel(10, row), kWhite);
    EXPECT_NE(surface_->Pixel(10 + size.cx - 1, row), kWhite);
    EXPECT_EQ(surface_->Pixel(10 + size.cx, row), kWhite);
}

TEST_F(TextDc, FaceNamesWidthsAndMetricsOfTheSelectedFont) {
    Use(MakeFont("times new roman", 18));
    char face[LF_FACESIZE] = {};
    // The name is matched without regard to case and returned in its proper spelling. The count
    // includes the terminator: 15 + 1 = 16.
    EXPECT_EQ(GetTextFaceA(dc_, sizeof face, face), int(std::strlen("Times New Roman")) + 1);
    EXPECT_STREQ(face, "Times New Roman");
    char small[6] = {};
    // A short buffer is filled with as much as fits and still terminated: 5 characters and the
    // null make 6. Without a buffer the call returns the size needed.
    EXPECT_EQ(GetTextFaceA(dc_, sizeof small, small), 6);
    EXPECT_STREQ(small, "Times");
    EXPECT_EQ(GetTextFaceA(dc_, 0, nullptr), 16);

    INT widths[3] = {};
    ASSERT_TRUE(GetCharWidthA(dc_, 'a', 'c', widths));
    EXPECT_EQ(widths[0] + widths[1] + widths[2], Extent("abc").cx);
    EXPECT_EQ(GetTextCharacterExtra(dc_), 0);

    int fit = 0;
    INT partial[3] = {};
    SIZE size{};
    // The limit is exactly the width of "ab", so two characters fit and the third does not. The
    // positions and the size still cover the whole string, which is why partial[2] can be compared
    // with size.cx.
    ASSERT_TRUE(GetTextExtentExPointA(dc_, "abc", 3, widths[0] + widths[1], &fit, partial, &size));
    EXPECT_EQ(fit, 2);
    EXPECT_EQ(partial[2], size.cx);
    EXPECT_EQ(Metrics().tmHeight, 18);
}

TEST_F(TextDc, ClipRegionCutsTheGlyphs) {
    Use(MakeFont("Arial", -40));
    IntersectClipRect(dc_, 0, 0, 400, 30);
    TextOutA(dc_, 10, 10, "Hg", 2);
    RECT ink = Ink();
    // A 40 pixel font drawn from y = 10 reaches well below row 30, so the ink ends exactly where
    // the clip does.
    EXPECT_EQ(ink.bottom, 30);
    EXPECT_GE(ink.top, 10);
}

// Every coverage value over every pair of source and destination levels in
// each channel: s * a + d * (255 - a) over 255, rounded; the top byte of
// a covered destination word is dropped.
TEST_F(TextDc, CoverageBlendsEachChannelRounded) {
    std::vector<uint8_t> mask(256);
    // Column a of the mask holds coverage a, so a single blend of one row tests all 256 coverages
    // at once.
    for (int a = 0; a < 256; ++a) mask[size_t(a)] = uint8_t(a);
    uint32_t* row = surface_->Row(0);
    for (uint32_t s = 0; s < 256; ++s)
        for (uint32_t t = 0; t < 256; ++t) {
            // Each channel is a different one-to-one mapping of s, and dest does the same with t.
            // All 65536 pairs thus pass through every channel, while channels mixed up with one
            // another would still show.
            const uint32_t source = s << 16 | (255 - s) << 8 | (s ^ 0xA5);
            const uint32_t dest = (t & 1) << 31 | (t ^ 0x3C) << 16 | t << 8 | (255 - t);
            // The row is filled again for each pair, since the blend before it overwrote the
            // destination.
            std::fill_n(row, 256, dest);
            BlendCoverage(*FindDc(dc_), 0, 0, mask.data(), 256, 1, 256, PixelToColor(source));
            for (unsigned a = 0; a < 256; ++a) {
                // Coverage 0 must leave the word alone, top byte included. Any other coverage
                // writes a new word, so the expected value starts from 0.
                uint32_t expected = a == 0 ? dest : 0;
                for (int shift = 0; a != 0 && shift <= 16; shift += 8) {
                    const unsigned sc = (source >> shift) & 0xFF, tc = (dest >> shift) & 0xFF;
                    // Adding 127 before dividing rounds to nearest: with s = 1 and d = 0, coverage
                    // 127 gives 254 / 255 = 0 and coverage 128 gives 255 / 255 = 1.
                    expected |= ((sc * a + tc * (255 - a) + 127) / 255) << shift;
                }
                ASSERT_EQ(row[a], expected) << "coverage " << a << " source " << std::hex << source << " dest " << dest;
            }
        }
}

// A label drawn again takes the image kept from its last drawing; a run
// that differs in any one thing that shapes its pixels (place, fraction of
// a pixel, font, clip, spacing, characters) is drawn as if nothing were
// kept, and so is one whose image was pushed out by many others.
TEST_F(TextDc, KeptRunImagesStandInOnlyForTheSameRunInTheSamePlace) {
    // advance: each character's, logical, when not 0.
    const auto draw = [this](const char* face, bool underline, int x, int scale, int advance, const RECT* clip,
                             const char* text) {
        Clear();
        Use(MakeFont(face, -18, 0, FW_NORMAL, false, underline));
        SetMapMode(dc_, MM_ANISOTROPIC);
        // The viewport extent is 2, so a scale of 2 maps one to one. A scale of 3 puts x = 20 at
        // 13.33 pixels and shrinks the font as well.
        SetWindowExtEx(dc_, scale, scale, nullptr);
        SetViewportExtEx(dc_, 2, 2, nullptr);
        // One advance for each byte of the text. With advance 0 no array is passed and the font's
        // own widths apply.
        const std::vector<INT> advances(std::strlen(text), advance);
        ExtTextOutA(dc_, x, 20, clip ? ETO_CLIPPED : 0, clip, text, UINT(advances.size()),
                    advance ? advances.data() : nullptr);
        SetMapMode(dc_, MM_TEXT);
        return Pixels();
    };
    // The text starts at y = 20, so a clip ending at row 24 leaves only the top of the letters.
    const RECT clip{0, 0, 400, 24};
    struct Variant {
        const char* face;
        bool underline;
        int x, scale, advance;
        const RECT* clip;
        const char* text;
    } const base{"Arial", false, 20, 2, 0, nullptr, "Axis 12.5"}, variants[] = {
        {"Arial", false, 21, 2, 0, nullptr, "Axis 12.5"},
        {"Arial", false, 20, 3, 0, nullptr, "Axis 12.5"},
        {"Arial", true, 20, 2, 0, nullptr, "Axis 12.5"},
        {"Courier New", false, 20, 2, 0, nullptr, "Axis 12.5"},
        {"Arial", false, 20, 2, 0, &clip, "Axis 12.5"},
        {"Arial", false, 20, 2, 24, nullptr, "Axis 12.5"},
        {"Arial", false, 20, 2, 0, nullptr, "Axis 13.5"},
    };
    const auto drawn = [&](const Variant& v) {
        return draw(v.face, v.underline, v.x, v.scale, v.advance, v.clip, v.text);
    };
    for (const Variant& v : variants) {
        // Assigning an empty store forgets all kept images, so this drawing of the variant is made
        // from scratch and serves as the reference.
        text::ThreadRunImages() = text::RunImages();
        const std::vector<uint32_t> alone = drawn(v);
        text::ThreadRunImages() = text::RunImages();
        const std::vector<uint32_t> before = drawn(base);
        // The variant has to look different from the base. If it did not, a wrongly reused image
        // would go unnoticed by the next check.
        EXPECT_FALSE(before == alone) << v.face << " " << v.x << " " << v.scale << " " << v.text;
        // The base's image is kept by now. Drawing the variant must not pick it up, and drawing
        // the base once more must give what it gave the first time.
        EXPECT_TRUE(drawn(v) == alone) << v.face << " " << v.x << " " << v.scale << " " << v.text;
        EXPECT_TRUE(drawn(base) == before);
    }
    const std::vector<uint32_t> first = drawn(base);
    // This draws kCapacity + 1 runs, each at its own x and so each a different run, which is more
    // than the store can hold beside the base's image.
    for (int i = 0; i <= int(text::RunImages::kCapacity); ++i) draw("Arial", false, 20 + i, 2, 0, nullptr, "other");
    EXPECT_TRUE(drawn(base) == first);
}

TEST_F(TextDc, DoubleByteCharactersTakeTheSpacingOfBothBytes) {
    // The test needs a font with Japanese glyphs and is skipped when the face found for SimSun
    // does not come from a Droid file.
    if (font::FontInstance::Get(LOGFONTA{-16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "SimSun"})->Face().file.find(
            "Droid") == std::string::npos)
        GTEST_SKIP() << "no CJK face installed";
    Use(CreateFontA(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "SimSun"));
    // The literal is split because a hex escape takes in every hex digit that follows: "\xa0A"
    // would be read as a single escape.
    const char text[] = "\x82\xa0" "A";  // HIRAGANA A, then a Latin A
    SIZE size{};
    int fit = 0;
    INT partial[3] = {};
    // A limit of 1000 is wide enough for everything, so fit counts all 3 bytes although there are
    // only 2 characters.
    ASSERT_TRUE(GetTextExtentExPointA(dc_, text, 3, 1000, &fit, partial, &size));
    EXPECT_EQ(fit, 3);
    EXPECT_EQ(partial[0], partial[1]) << "both bytes end where the character does";
    EXPECT_EQ(partial[2], size.cx);

    // Spacing of 10 + 5 logical units for the double-byte character puts
    // the A 15 units on.
    INT dx[3] = {10, 5, 10};
    // Draws only the "A", at x = 20, to learn where its right edge belongs.
    ExtTextOutA(dc_, 20, 20, 0, nullptr, text + 2, 1, nullptr);
    RECT alone = Ink();
    Clear();
    // Starting at 5, the first character takes 10 + 5 = 15 units and the "A" again lands at 20. It
    // is the rightmost ink, so the right edges must match.
    ExtTextOutA(dc_, 5, 20, 0, nullptr, text, 3, dx);
    EXPECT_EQ(Ink().right, alone.right);
}

TEST_F(TextDc, BadInputFailsWithoutDrawing) {
    SIZE size{};
    TEXTMETRICA tm{};
    EXPECT_FALSE(GetTextExtentPoint32A(HDC(), "a", 1, &size));
    EXPECT_FALSE(GetTextExtentPoint32A(dc_, nullptr, 1, &size));
    EXPECT_FALSE(GetTextExtentPoint32A(dc_, "a", -1, &size));
    EXPECT_FALSE(GetTextExtentPoint32A(dc_, "a", 1, nullptr));
    // Empty text is valid input, unlike a null pointer or a negative length, and measures as 0
    // wide.
    EXPECT_TRUE(GetTextExtentPoint32A(dc_, "", 0, &size));
    EXPECT_EQ(size.cx, 0);
    EXPECT_FALSE(GetTextMetricsA(HDC(), &tm));
    EXPECT_FALSE(TextOutA(HDC(), 0, 0, "a", 1));
    EXPECT_FALSE(TextOutA(dc_, 0, 0, "a", -2));
    EXPECT_FALSE(ExtTextOutA(dc_, 0, 0, 0, nullptr, nullptr, 3, nullptr));
    EXPECT_EQ(DrawTextA(dc_, "a", 1, nullptr, 0), 0);
    EXPECT_FALSE(GetCharWidthA(dc_, 'b', 'a', nullptr));
    // Failure has a value of its own, since 0 is the usual spacing of a working DC.
    EXPECT_EQ(GetTextCharacterExtra(HDC()), 0x8000000);
    EXPECT_FALSE(CreateFontIndirectA(nullptr));
    // Coordinates this close to the 32-bit limits are accepted, but nothing may wrap around onto
    // the surface. The check below also covers the failed calls above.
    EXPECT_TRUE(TextOutA(dc_, -2000000000, 2000000000, "far away", 8));
    EXPECT_FALSE(HasInk());
    // The default font of a new DC measures.
    EXPECT_TRUE(GetTextExtentPoint32A(dc_, "x", 1, &size));
    EXPECT_GT(size.cy, 0);
    // The width of this rectangle is 2^32 - 1, which does not fit in 32 bits, so centring or
    // wrapping within it needs wider arithmetic.
    RECT everything{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
    EXPECT_NE(DrawTextA(dc_, "a few words\nand lines", -1, &everything, DT_CENTER | DT_WORDBREAK), 0);
    // INT32_MIN has no positive counterpart in 32 bits, so taking the absolute value of this
    // height or width would overflow. Measuring still has to succeed.
    Use(CreateFontA(INT32_MIN, INT32_MIN, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"));
    EXPECT_TRUE(GetTextExtentPoint32A(dc_, "x", 1, &size));
    SetBkColor(dc_, RGB(0, 0, 0));
    EXPECT_TRUE(ExtTextOutA(dc_, 0, 0, ETO_OPAQUE, &everything, "", 0, nullptr));
    EXPECT_EQ(Ink().right, 400) << "a huge opaque rectangle fills what is visible";
}

TEST_F(TextDc, MemoryDcWithoutABitmapMeasuresAndDrawsNothing) {
    // No bitmap is selected into this DC, so there is nothing to draw on. Measuring depends on the
    // font alone, and drawing still reports success.
    HDC memory = CreateCompatibleDC(HDC());
    HFONT font = MakeFont("Arial", -12);
    HGDIOBJ old = SelectObject(memory, font);
    SIZE size{};
    EXPECT_TRUE(GetTextExtentPoint32A(memory, "abc", 3, &size));
    EXPECT_GT(size.cx, 0);
    EXPECT_TRUE(TextOutA(memory, 0, 0, "abc", 3));
    // The font has to leave the DC before it is deleted.
    SelectObject(memory, old);
    DeleteObject(font);
    DeleteDC(memory);
}

// What Collect gathered, with one entry per call at the same index in each list. A stopAfter below
// 0 lets the enumeration run to its end.
struct Enumerated {
    std::vector<std::string> faces;
    std::vector<BYTE> charSets;
    std::vector<DWORD> types;
    std::vector<std::string> styles;
    int stopAfter = -1;
};

int CALLBACK Collect(const LOGFONTA* font, const TEXTMETRICA*, DWORD type, LPARAM data) {
    auto* seen = reinterpret_cast<Enumerated*>(data);
    // The enumeration passes a longer structure that begins with the LOGFONTA, so the cast gives
    // access to the style name behind it.
    const auto* full = reinterpret_cast<const ENUMLOGFONTEXA*>(font);
    seen->faces.push_back(font->lfFaceName);
    seen->charSets.push_back(font->lfCharSet);
    seen->types.push_back(type);
    seen->styles.push_back(reinterpret_cast<const char*>(full->elfStyle));
    // Returning 0 ends the enumeration. With stopAfter = 2 the first call returns 1 and the second
    // returns 0, so exactly two faces are stored.
    return seen->stopAfter < 0 || int(seen->faces.size()) < seen->stopAfter;
}

TEST_F(TextDc, EnumerationListsTheSystemFacesAsTrueTypeOnce) {
    Enumerated seen;
    // The result is what the callback returned last: 1 after a full run, 0 when it stopped early.
    // Without a family name each face is listed once.
    EXPECT_EQ(EnumFontFamiliesA(dc_, nullptr, Collect, LPARAM(&seen)), 1);
    for (const char* face : {"Arial", "Times New Roman", "Courier New", "Liberation Sans", "DejaVu Sans"}) {
        auto it = std::find(seen.faces.begin(), seen.faces.end(), face);
        ASSERT_NE(it, seen.faces.end()) << face;
        EXPECT_EQ(std::count(seen.faces.begin(), seen.faces.end(), face), 1) << face;
        size_t i = size_t(it - seen.faces.begin());
        EXPECT_EQ(seen.types[i] & TRUETYPE_FONTTYPE, DWORD(TRUETYPE_FONTTYPE));
        EXPECT_EQ(seen.charSets[i], ANSI_CHARSET);
    }

    Enumerated styles;
    EXPECT_EQ(EnumFontFamiliesA(dc_, "Arial", Collect, LPARAM(&styles)), 1);
    // With a family name the calls go through its styles instead, in this fixed order.
    EXPECT_EQ(styles.styles, (std::vector<std::string>{"Regular", "Bold", "Italic", "Bold Italic"}));

    Enumerated stopped;
    stopped.stopAfter = 2;
    EXPECT_EQ(EnumFontFamiliesA(dc_, nullptr, Collect, LPARAM(&stopped)), 0);
    EXPECT_EQ(stopped.faces.size(), 2u);

    LOGFONTA filter{};
    // Naming a character set limits the list to it, so each entry must report that set, not the
    // face's default one.
    filter.lfCharSet = RUSSIAN_CHARSET;
    std::strcpy(filter.lfFaceName, "Arial");
    Enumerated cyrillic;
    EnumFontFamiliesExA(dc_, &filter, Collect, LPARAM(&cyrillic), 0);
    ASSERT_FALSE(cyrillic.faces.empty());
    for (BYTE charSet : cyrillic.charSets) EXPECT_EQ(charSet, RUSSIAN_CHARSET);
    // The data is 0 here, which Collect would dereference, so without a DC the callback must not
    // be called at all.
    EXPECT_EQ(EnumFontFamiliesA(HDC(), nullptr, Collect, 0), 0);
}

}  // namespace
}  // namespace vxp::gdi

namespace vxp::gdi {
namespace {

// Draws the same labelled text through a callback on a fresh DC and hands
// back its pixels.
template <class Draw>
std::vector<uint32_t> Render(Draw draw) {
    // The surface is shared with the DC and stays alive here after DeleteDC, so its rows can still
    // be read. The callback must take out of the DC whatever it selected.
    auto surface = Surface::Create(160, 80);
    surface->Fill(kWhite);
    HDC dc = CreateSurfaceDc(surface, POINT{0, 0}, nullptr);
    SetBkMode(dc, TRANSPARENT);
    draw(dc);
    DeleteDC(dc);
    std::vector<uint32_t> pixels;
    for (int y = 0; y < surface->Height(); ++y) pixels.insert(pixels.end(), surface->Row(y), surface->Row(y) + 160);
    return pixels;
}

TEST(TextMetafile, DrawTextRecordsLinesThatPlayBackAsDrawnDirectly) {
    size_t objects = LiveHandleCount(HandleKind::GdiObject);
    HFONT font = MakeFont("Arial", -14);
    auto drawText = [&](HDC dc) {
        // The same steps run on a surface DC and on a recording one, so any difference in the
        // pixels comes from the metafile.
        HGDIOBJ old = SelectObject(dc, font);
        RECT box{5, 5, 150, 75};
        DrawTextA(dc, "first line\nsecond, centred", -1, &box, DT_CENTER | DT_NOPREFIX);
        SelectObject(dc, old);
    };
    std::vector<uint32_t> direct = Render(drawText);

    HDC recording = CreateMetaFileA(nullptr);
    ASSERT_TRUE(recording);
    SetBkMode(recording, TRANSPARENT);
    drawText(recording);
    SIZE size{};
    // Centring needs the width of each line, so DrawText has to lay out the text on this DC even
    // though measuring calls on it fail.
    EXPECT_FALSE(GetTextExtentPoint32A(recording, "x", 1, &size)) << "a metafile DC cannot measure";
    // Closing ends the recording DC and hands over the metafile, which is deleted separately.
    HMETAFILE metafile = CloseMetaFile(recording);
    ASSERT_TRUE(metafile);
    std::vector<uint32_t> played = Render([&](HDC dc) { PlayMetaFile(dc, metafile); });
    // The second line is centred by its own width, so equal pixels show that each line was
    // recorded at the place worked out for it.
    EXPECT_EQ(played, direct);
    DeleteMetaFile(metafile);
    DeleteObject(font);
    EXPECT_EQ(LiveHandleCount(HandleKind::GdiObject), objects);
}

// The picture for review: labels at 0, 90 and 270 degrees, each centred on
// its reference point with TA_TOP, as chart axes carry them.  Written to
// text_angles.png in the working folder.
TEST(TextPicture, LabelsAtThreeAnglesSitWhereAxesPutThem) {
    auto surface = Surface::Create(240, 240);
    surface->Fill(kWhite);
    HDC dc = CreateSurfaceDc(surface, POINT{0, 0}, nullptr);
    SetBkMode(dc, TRANSPARENT);
    struct Label {
        int escapement;
        POINT at;
        COLORREF colour;
    };
    // Each label has a colour of its own, so its ink can be found again on the shared surface.
    const Label labels[] = {{0, {120, 200}, RGB(200, 0, 0)},
                            {900, {30, 120}, RGB(0, 150, 0)},
                            {2700, {210, 120}, RGB(0, 0, 200)}};
    SIZE extent{};
    for (const Label& label : labels) {
        HFONT font = MakeFont("Arial", -18, label.escapement, FW_BOLD);
        HGDIOBJ old = SelectObject(dc, font);
        SetTextColor(dc, label.colour);
        // The extent of the last label is left in place after the loop. It serves for all three,
        // since rotation does not change it.
        GetTextExtentPoint32A(dc, "Axis title", 10, &extent);
        SetTextAlign(dc, TA_CENTER | TA_TOP);
        TextOutA(dc, label.at.x, label.at.y, "Axis title", 10);
        DeleteObject(SelectObject(dc, old));
    }
    DeleteDC(dc);
    EXPECT_TRUE(WriteSurfacePng(*surface, "text_angles.png"));

    // Only pixels of exactly this colour count, so blended edges are left out and the box may be
    // slightly smaller than the ink. A colour that never occurs leaves the box inside out; its
    // middle works out at 0 and fails the checks against 120.
    auto InkOf = [&](uint32_t pixel) {
        RECT box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 240; ++x)
                if (surface->Pixel(x, y) == pixel)
                    box = RECT{std::min<LONG>(box.left, x), std::min<LONG>(box.top, y),
                               std::max<LONG>(box.right, x + 1), std::max<LONG>(box.bottom, y + 1)};
        return box;
    };
    // The cell hangs from the reference point toward the glyphs' bottoms:
    // below it at 0 degrees, right of it at 90 (reading upward), left of it
    // at 270 (reading downward); along the baseline the text is centred.
    RECT across = InkOf(0xC80000), up = InkOf(0x009600), down = InkOf(0x0000C8);
    // The colours are looked up as pixels: RGB(200, 0, 0) is stored as 0xC80000, since 200 is
    // 0xC8.
    EXPECT_GE(across.top, 200);
    EXPECT_LE(across.bottom, 200 + extent.cy);
    EXPECT_NEAR((across.left + across.right) / 2, 120, 3);
    EXPECT_GE(up.left, 30);
    EXPECT_LE(up.right, 30 + extent.cy);
    EXPECT_NEAR((up.top + up.bottom) / 2, 120, 3);
    EXPECT_LE(down.right, 211);
    EXPECT_GE(down.left, 210 - extent.cy);
    EXPECT_NEAR((down.top + down.bottom) / 2, 120, 3);
    for (const RECT& vertical : {up, down}) {
        // A quarter turn swaps the sides, so the height of an upright label is compared with the
        // width of the level one. Two pixels allow for glyphs being smoothed differently at each
        // angle.
        EXPECT_NEAR(vertical.bottom - vertical.top, across.right - across.left, 2);
        EXPECT_NEAR(vertical.right - vertical.left, across.bottom - across.top, 2);
    }
}

}  // namespace
}  // namespace vxp::gdi
