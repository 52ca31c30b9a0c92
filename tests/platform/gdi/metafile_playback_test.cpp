/*
 * Records drawings into metafiles, plays them back and compares the pixels with those of drawing
 * directly, then checks what playback leaves behind in the target DC and in the handle counts.
 * Later tests feed it bytes that are damaged, cut or built word by word to contradict themselves.
 * Those go through both PlayMetaFile and EnumMetaFile, where the Collect callback notes a record
 * and then plays it. Handle counts are taken before a scope and compared after it, so canvases and
 * metafiles must be gone by then.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/gdi/gdi_object.h"
#include "platform/gdi/metafile_format.h"
#include "platform/gdi/metafile_test_pictures.h"
#include "platform/gdi/metafile_test_util.h"

namespace vxp::gdi {
namespace {

using testing::HandleCounts;
using namespace testing::pictures;

// Where two pictures differ: the count and the first place.
std::string Difference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    // Both pictures must have the same size and be kWidth pixels wide, since b is indexed by a's
    // length and the place is worked out from the index. With a width of 160, index 330 is
    // reported as (10, 2). The post-increment lets only the first difference set the place.
    size_t count = 0, first = 0;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && count++ == 0) first = i;
    if (count == 0) return "";
    char text[96];
    std::snprintf(text, sizeof text, "%zu pixels differ, first at (%zu, %zu): %06x vs %06x", count,
                  first % kWidth, first / kWidth, a[first], b[first]);
    return text;
}

TEST(MetafilePlayback, PlayedRecordingMatchesDirectDrawing) {
    for (const Drawing& drawing : kDrawings) {
        SCOPED_TRACE(drawing.name);
        // Counted afresh for each drawing, so a leak is reported under the name of the drawing
        // that caused it. The inner block destroys both canvases before the counts are compared.
        const HandleCounts before;
        {
            Canvas direct(kWidth, kHeight);
            drawing.draw(direct.Dc());
            Canvas played(kWidth, kHeight);
            HMETAFILE metafile = Record(drawing.draw);
            ASSERT_TRUE(metafile);
            EXPECT_TRUE(PlayMetaFile(played.Dc(), metafile));
            // Two blank canvases would also match, so the direct drawing must have left ink.
            EXPECT_NE(direct.InkBox().right, 0) << "the drawing shows something";
            EXPECT_EQ(Difference(direct.Pixels(), played.Pixels()), "");
            DeleteMetaFile(metafile);
        }
        EXPECT_EQ(HandleCounts(), before);
    }
}

TEST(MetafilePlayback, TargetStateIsRestoredAfterPlaying) {
    Canvas canvas(kWidth, kHeight);
    HMETAFILE metafile = Record([](HDC dc) {
        SetMapMode(dc, MM_ANISOTROPIC);
        SetWindowExtEx(dc, 10, 10, nullptr);
        SetTextColor(dc, RGB(1, 2, 3));
        SelectObject(dc, GetStockObject(BLACK_BRUSH));
        SaveDC(dc);  // left unbalanced on purpose
    });
    // Taken before playing, as the recording selects another brush and leaves it selected.
    HGDIOBJ brush = GetCurrentObject(canvas.Dc(), OBJ_BRUSH);
    EXPECT_TRUE(PlayMetaFile(canvas.Dc(), metafile));
    EXPECT_EQ(GetMapMode(canvas.Dc()), MM_TEXT);
    EXPECT_EQ(GetTextColor(canvas.Dc()), RGB(0, 0, 0));
    EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_BRUSH), brush);
    // SaveDC returns the level it has just made. A result of 1 means the stack was empty, so the
    // recording's unmatched save was undone too.
    EXPECT_EQ(SaveDC(canvas.Dc()), 1) << "no saved state is left behind";
    DeleteMetaFile(metafile);
}

// The recording sets only a window, not a mapping mode, so the target decides the scale through
// its own mode and viewport. In MM_TEXT the window extent would have no effect.
TEST(MetafilePlayback, TargetMappingScalesTheRecordedWindow) {
    auto draw = [](HDC dc) {
        SetWindowOrgEx(dc, 0, 0, nullptr);
        SetWindowExtEx(dc, 400, 300, nullptr);
        WithObjects(dc, GetStockObject(NULL_PEN), CreateSolidBrush(RGB(0, 0, 255)),
                    [&] { Rectangle(dc, 100, 60, 300, 240); });
    };
    HMETAFILE metafile = Record(draw);
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        // Twice the usual size, so that the picture at scale 2 still fits.
        Canvas canvas(kWidth * 2, kHeight * 2);
        SetMapMode(canvas.Dc(), MM_ANISOTROPIC);
        SetViewportExtEx(canvas.Dc(), kWidth * scale, kHeight * scale, nullptr);
        ASSERT_TRUE(PlayMetaFile(canvas.Dc(), metafile));
        // 400 x 300 units onto 160 x 120 pixels per scale step.
        const RECT box = canvas.InkBox();
        // At scale 1 a unit is 160 / 400 = 0.4 pixel, so left 100 becomes 40, top 60 becomes 24,
        // right 300 becomes 120 and bottom 240 becomes 96. One pixel of slack allows for rounding
        // and for how the far edges are counted.
        EXPECT_NEAR(box.left, 40 * scale, 1);
        EXPECT_NEAR(box.top, 24 * scale, 1);
        EXPECT_NEAR(box.right, 120 * scale, 1);
        EXPECT_NEAR(box.bottom, 96 * scale, 1);
        EXPECT_EQ(canvas.Pixel(80 * scale, 60 * scale), 0x0000FFu);
    }
    DeleteMetaFile(metafile);
}

TEST(MetafilePlayback, PlayingIntoAMetafileDcComposesRecordings) {
    const HandleCounts before;
    HMETAFILE first = Record(DrawShapes);
    HMETAFILE second = Record(DrawWithDeletedSelection);
    HMETAFILE third = Record(DrawTexts);
    // Playing into a metafile DC records again instead of drawing. The middle recording deletes an
    // object while it is selected, so the ones around it show whether objects stay matched to
    // their records when recordings are joined.
    HDC composing = CreateMetaFileA(nullptr);
    for (HMETAFILE m : {first, second, third}) EXPECT_TRUE(PlayMetaFile(composing, m));
    HMETAFILE composed = CloseMetaFile(composing);
    ASSERT_TRUE(composed);
    {
        Canvas inOrder(kWidth, kHeight);
        for (HMETAFILE m : {first, second, third}) PlayMetaFile(inOrder.Dc(), m);
        Canvas viaComposed(kWidth, kHeight);
        EXPECT_TRUE(PlayMetaFile(viaComposed.Dc(), composed));
        EXPECT_EQ(Difference(inOrder.Pixels(), viaComposed.Pixels()), "");
    }
    for (HMETAFILE m : {first, second, third, composed}) DeleteMetaFile(m);
    EXPECT_EQ(HandleCounts(), before);
}

// A DIB section below 32 bits is brought level with its own bits around
// every drawing call, which a raster operation reading the pixels sees: a
// played run of LineTo records draws there call by call too.
TEST(MetafilePlayback, LineToRecordsOnALowDepthSectionDrawAsTheCallsDo) {
    const HandleCounts before;
    const POINT crossing[] = {{0, 0}, {39, 29}, {0, 29}, {39, 0}, {0, 0}, {20, 29}, {20, 0}};
    const auto draw = [&](HDC dc) {
        // XOR makes the result depend on the pixel already there. White XOR (200, 30, 60) is (55,
        // 225, 195), nearer to grey than to white. Where lines cross, a second XOR on that grey
        // gives (72, 158, 188), still nearer to grey, while on the unquantized value it would give
        // white again. Quantizing once at the end would therefore show at the crossings.
        SetROP2(dc, R2_XORPEN);
        WithObjects(dc, CreatePen(PS_SOLID, 0, RGB(200, 30, 60)), HGDIOBJ(), [&] {
            MoveToEx(dc, crossing[0].x, crossing[0].y, nullptr);
            for (const POINT& p : crossing) LineTo(dc, p.x, p.y);
        });
    };
    // Two colours: what the pen leaves is quantized to grey or white.
    struct {
        // The negative height puts the top row first. Rows of 40 one-byte pixels are already a
        // multiple of four bytes, so there is no padding and the bits can be copied as one run of
        // 40 * 30 indexes.
        BITMAPINFOHEADER header{sizeof(BITMAPINFOHEADER), 40, -30, 1, 8, BI_RGB, 0, 0, 0, 2, 0};
        RGBQUAD colors[2] = {{255, 255, 255, 0}, {128, 128, 128, 0}};
    } info;
    const auto drawn = [&](const std::function<void(HDC)>& how) {
        void* bits = nullptr;
        HDC dc = CreateCompatibleDC(HDC());
        HBITMAP section =
            CreateDIBSection(dc, reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, HANDLE(), 0);
        HGDIOBJ old = SelectObject(dc, section);
        PatBlt(dc, 0, 0, 40, 30, WHITENESS);
        how(dc);
        const auto* indexes = static_cast<const uint8_t*>(bits);
        // Copied out before the section is deleted, because the bits belong to it. The section is
        // also deselected first, since a bitmap still selected into a DC cannot be deleted.
        std::vector<uint8_t> pixels(indexes, indexes + 40 * 30);
        SelectObject(dc, old);
        DeleteObject(section);
        DeleteDC(dc);
        return pixels;
    };
    HMETAFILE metafile = Record(draw);
    const std::vector<uint8_t> direct = drawn(draw);
    EXPECT_EQ(drawn([&](HDC dc) { PlayMetaFile(dc, metafile); }), direct);
    // Index 1 is grey. Without any of it both results could be plain white and match for no good
    // reason.
    EXPECT_NE(std::count(direct.begin(), direct.end(), 1), 0) << "the lines show";
    DeleteMetaFile(metafile);
    EXPECT_EQ(HandleCounts(), before);
}

// What Collect gathers: function and size in words for each record, in the order met. A stopAfter
// of -1 never equals a count, so enumeration runs to the end.
struct Seen {
    std::vector<std::pair<uint16_t, DWORD>> records;
    int stopAfter = -1;
};

int CALLBACK Collect(HDC dc, HANDLETABLE* table, METARECORD* record, int objects, LPARAM data) {
    auto* seen = reinterpret_cast<Seen*>(data);
    seen->records.emplace_back(uint16_t(record->rdFunction), DWORD(record->rdSize));
    PlayMetaFileRecord(dc, table, record, UINT(objects));
    // Zero ends the enumeration. With stopAfter at 2 the first call returns 1 and the second
    // returns 0, after its record has been noted and played.
    return int(seen->records.size()) != seen->stopAfter;
}

TEST(MetafilePlayback, EnumerationListsRecordsInOrderWithSizesAndPlaysThem) {
    const HandleCounts before;
    HMETAFILE metafile = Record([](HDC dc) {
        WithObjects(dc, CreatePen(PS_SOLID, 1, RGB(255, 0, 0)), HGDIOBJ(), [&] { Rectangle(dc, 10, 10, 60, 50); });
        TextOutA(dc, 70, 10, "abc", 3);
    });
    {
        Canvas enumerated(kWidth, kHeight);
        Seen seen;
        EXPECT_TRUE(EnumMetaFile(enumerated.Dc(), metafile, Collect, LPARAM(&seen)));
        // Sizes count the three words of size and function. A pen adds five words (8), a rectangle
        // four (7), and "abc" adds its count, two words of padded text and two coordinates (8).
        // Putting the old pen back is recorded as a create and a select of its own, ahead of the
        // deletion. The end record is not passed to the callback.
        const std::vector<std::pair<uint16_t, DWORD>> expected = {
            {META_CREATEPENINDIRECT, 8}, {META_SELECTOBJECT, 4}, {META_RECTANGLE, 7},
            {META_CREATEPENINDIRECT, 8}, {META_SELECTOBJECT, 4}, {META_DELETEOBJECT, 4},
            {META_TEXTOUT, 8},
        };
        EXPECT_EQ(seen.records, expected);
        Canvas played(kWidth, kHeight);
        PlayMetaFile(played.Dc(), metafile);
        EXPECT_EQ(Difference(enumerated.Pixels(), played.Pixels()), "");
    }

    Seen stopped;
    stopped.stopAfter = 2;
    // No target is needed to walk the records. The result is false because the callback returned
    // zero.
    EXPECT_FALSE(EnumMetaFile(HDC(), metafile, Collect, LPARAM(&stopped)));
    EXPECT_EQ(stopped.records.size(), 2u);
    DeleteMetaFile(metafile);
    EXPECT_EQ(HandleCounts(), before);
}

// A recording with objects, text, a region and a DIB: a rich start for
// breaking things.
std::vector<uint8_t> SampleBits() {
    // These four drawings must between them contain each record type that the breakage table
    // names; the test asserts that it finds them.
    HMETAFILE metafile = Record([](HDC dc) {
        DrawShapes(dc);
        DrawClipped(dc);
        DrawTexts(dc);
        DrawBlits(dc);
    });
    std::vector<uint8_t> bits = testing::BitsOf(metafile);
    DeleteMetaFile(metafile);
    return bits;
}

// Plays bytes that may be broken: refused, or played up to the fault.
void PlayBroken(const std::vector<uint8_t>& bytes) {
    Canvas canvas(kWidth, kHeight);
    // A refusal is a fine outcome. The results of playing and enumerating are not checked either,
    // as broken bytes may stop them early: what counts is getting through and, for the callers,
    // leaking nothing.
    HMETAFILE metafile = SetMetaFileBitsEx(UINT(bytes.size()), bytes.data());
    if (!metafile) return;
    PlayMetaFile(canvas.Dc(), metafile);
    Seen seen;
    EnumMetaFile(canvas.Dc(), metafile, Collect, LPARAM(&seen));
    DeleteMetaFile(metafile);
}

// The offset of the first record of a function, or 0.
size_t FindRecord(const std::vector<uint8_t>& bits, uint16_t function) {
    // A record starts with its size in words as a dword, then its function at byte 4. A size below
    // those three words ends the search, since a size of zero would keep it in place forever.
    // Offset 0 can mean "not found" because the header lies there.
    for (size_t at = wmf::kHeaderBytes; at + 6 <= bits.size();) {
        if (wmf::ReadWord(bits.data() + at + 4) == function) return at;
        const uint32_t words = wmf::ReadDword(bits.data() + at);
        if (words < 3) return 0;
        at += size_t(words) * 2;
    }
    return 0;
}

TEST(MetafilePlayback, BrokenFilesAreRefusedOrPlayedUpToTheFault) {
    const std::vector<uint8_t> good = SampleBits();
    const HandleCounts before;
    struct Breakage {
        const char* what;
        uint16_t function;  // the record to break, 0 for the header
        size_t offset;      // byte offset from the record's start
        uint16_t value;
    };
    // Within a record, offsets 0 and 2 are the low and high word of the size and 6 is the first
    // parameter. For the header, 6 is the low word of the file's size and 10 the number of object
    // slots. A rectangle of 7 words with 0xFFFF in its high word claims 0xFFFF0007 words.
    const Breakage breakages[] = {
        {"zero-length record", META_RECTANGLE, 0, 0},
        {"record longer than the file", META_RECTANGLE, 0, 0x7FFF},
        {"record size high word", META_RECTANGLE, 2, 0xFFFF},
        {"selected slot out of range", META_SELECTOBJECT, 6, 999},
        {"deleted slot out of range", META_DELETEOBJECT, 6, 0xFFFF},
        {"polygon count past the record", META_POLYGON, 6, 0x7FFF},
        {"polypolygon counts past the record", META_POLYPOLYGON, 8, 0x7FFF},
        {"text count past the record", META_TEXTOUT, 6, 0xFFFF},
        {"extended text count past the record", META_EXTTEXTOUT, 10, 0xFFFF},
        {"region scans past the record", META_CREATEREGION, 16, 0x7FFF},
        {"region scan width past the record", META_CREATEREGION, 28, 0x7FFE},
        {"DIB width huge", META_DIBBITBLT, 26 + 4, 0x7FFF},
        {"DIB header size huge", META_STRETCHDIB, 28, 0xFFFF},
        {"DIB bit count odd", META_DIBSTRETCHBLT, 26 + 14, 7},
        {"no object slots", 0, 10, 0},
        {"size claims more than the bytes", 0, 6, 0xFFFF},
    };
    for (const Breakage& b : breakages) {
        SCOPED_TRACE(b.what);
        std::vector<uint8_t> bytes = good;
        const size_t at = b.function ? FindRecord(bytes, b.function) : 0;
        // A drawing that no longer makes the record fails here, instead of the patch landing in
        // the header at offset 0.
        ASSERT_TRUE(b.function == 0 || at != 0);
        ASSERT_LT(at + b.offset + 1, bytes.size());
        wmf::StoreWord(bytes.data() + at + b.offset, b.value);
        PlayBroken(bytes);
        EXPECT_EQ(HandleCounts(), before);
    }
}

TEST(MetafilePlayback, EveryTruncationAndRandomDamageIsSurvived) {
    const std::vector<uint8_t> good = SampleBits();
    const HandleCounts before;
    // Cut anywhere, with the header's size told the truth about the cut.
    for (size_t size = 0; size < good.size(); size += 1 + size / 64) {
        std::vector<uint8_t> cut(good.begin(), good.begin() + long(size));
        // Without this the header would claim more than the bytes left, as in the breakage table,
        // and the cut might never be met by the record reader. The field counts words, hence the
        // half.
        if (cut.size() >= wmf::kHeaderBytes) wmf::StoreDword(cut.data() + 6, uint32_t(cut.size() / 2));
        PlayBroken(cut);
    }
    // A fixed seed gives the same damage on each run, so a failure can be repeated.
    std::mt19937 random(1234);
    for (int round = 0; round < 300; ++round) {
        std::vector<uint8_t> bytes = good;
        for (int flips = 0; flips < 4; ++flips) {
            // Only bytes after the header are hit, so that the damage reaches the records. The
            // remainder keeps the place inside the buffer.
            const size_t at = wmf::kHeaderBytes + random() % (bytes.size() - wmf::kHeaderBytes);
            bytes[at] = uint8_t(random());
        }
        PlayBroken(bytes);
    }
    EXPECT_EQ(HandleCounts(), before);
}


// Records written word by word, as a hostile file would hold them.
struct HostileRecord {
    // The words follow the file's order, which is the reverse of the call's arguments: a rectangle
    // is bottom, right, top, left.
    uint16_t function;
    std::vector<uint16_t> words;
};

std::vector<uint8_t> BitsOfRecords(const std::vector<HostileRecord>& records, uint16_t objects) {
    // The writer is given no lengths, so record and file sizes come out consistent and any lie
    // sits in the parameters. The slot count is the caller's and may be smaller than the records
    // need.
    wmf::RecordWriter writer;
    for (const HostileRecord& r : records) {
        wmf::Params params;
        for (uint16_t w : r.words) params.Word(w);
        writer.Write(r.function, params);
    }
    const ByteBuffer bits = writer.Finish(MEMORYMETAFILE, objects);
    return {bits.begin(), bits.end()};
}

// A packed DIB header (and nothing after it) as record words.
std::vector<uint16_t> DibHeaderWords(uint32_t width, uint32_t height, uint16_t bitCount, uint32_t compression,
                                     uint32_t imageBytes, uint32_t colorsUsed) {
    // Planes and bit count share a dword: 24 bits give 0x00180001, which splits below into the
    // words 1 and 24.
    const uint32_t dwords[] = {40, width, height, 1u | (uint32_t(bitCount) << 16), compression, imageBytes,
                               0, 0, colorsUsed, 0};
    std::vector<uint16_t> words;
    // Low word first, as the file stores dwords: 0x7FFFFFFF becomes 0xFFFF, 0x7FFF.
    for (uint32_t d : dwords) words.insert(words.end(), {uint16_t(d), uint16_t(d >> 16)});
    return words;
}

std::vector<uint16_t> Concat(std::vector<uint16_t> a, const std::vector<uint16_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Colours take two words, low one first, so 0x00FF, 0x0000 is pure red.
const std::vector<uint16_t> kSolidRedBrush = {BS_SOLID, 0x00FF, 0x0000, 0};
const std::vector<uint16_t> kRedPen = {PS_SOLID, 3, 0, 0x00FF, 0};
// After the bounds comes one band: a count of 2, top 10, bottom 40, the pair 10 to 40 across, and
// the count again. Cases that break regions vary these words.
const std::vector<uint16_t> kOneRectRegion = {0, 6, 0, 0, 30, 1, 2, 10, 10, 40, 40, 2, 10, 40, 10, 40, 2};

TEST(MetafilePlayback, HostileRecordsAreSurvivedAndLeaveTheTargetAsItWas) {
    // Stretch a DIB record's fixed words (rop, usage, then eight shorts)
    // before the header words.
    auto stretchDib = [](const std::vector<uint16_t>& dib) {
        // The first two words are the raster operation 0x00CC0020, SRCCOPY, low word first. A 4 by
        // 4 source then goes to a 10 by 10 square at (10, 10).
        return HostileRecord{META_STRETCHDIB,
                             Concat({0x0020, 0x00CC, DIB_RGB_COLORS, 4, 4, 0, 0, 10, 10, 10, 10}, dib)};
    };
    struct Case {
        const char* what;
        std::vector<HostileRecord> records;
        uint16_t objects;
    };
    // Each case is well formed up to the contradiction its name tells. A colour count of
    // 0xFFFFFFFF takes four bytes an entry: in 32 bits that plus the 40-byte header wraps to 36,
    // which would seem to fit the record. Deleting slot 2 of a table of 2 is one past the end.
    // Restoring -2 (0xFFFE) after a single save would reach below what the recording saved, into
    // the state playback must give back.
    const Case cases[] = {
        {"DIB sizes that wrap around when added",
         {stretchDib(DibHeaderWords(0x7FFFFFFF, 0x7FFFFFFF, 32, BI_RGB, 0, 0xFFFFFFFF))}, 0},
        {"DIB of huge rows in few bytes",
         {stretchDib(DibHeaderWords(0x7FFFFFFF, 0x7FFFFFFF, 1, BI_RGB, 0, 2))}, 0},
        {"run-length DIB of huge size in few bytes",
         {stretchDib(Concat(DibHeaderWords(0x7FFFFFFF, 0x7FFFFFFF, 8, BI_RLE8, 4, 1), {0, 0, 0, 0, 1, 0}))}, 0},
        {"run-length DIB running past its bytes",
         {stretchDib(Concat(DibHeaderWords(8, 8, 8, BI_RLE8, 0x7FFF, 1), {0, 0, 0x01FF, 0}))}, 0},
        {"DIB pattern brush of huge size in few bytes",
         {{META_DIBCREATEPATTERNBRUSH, Concat({BS_DIBPATTERNPT, DIB_RGB_COLORS},
                                               DibHeaderWords(0x7FFFFFFF, 0x7FFFFFFF, 32, BI_RGB, 0, 0xFFFFFFFF))}},
         1},
        {"DIB with palette indices and a table past the record",
         {{META_STRETCHDIB, Concat({0x0020, 0x00CC, DIB_PAL_COLORS, 4, 4, 0, 0, 10, 10, 10, 10},
                                   DibHeaderWords(4, 4, 8, BI_RGB, 0, 0))}},
         0},
        {"selecting a slot past the table", {{META_SELECTOBJECT, {0xFFFF}}}, 2},
        {"deleting a slot past the table", {{META_DELETEOBJECT, {2}}}, 2},
        {"creating with no slot free",
         {{META_CREATEPENINDIRECT, kRedPen}, {META_CREATEPENINDIRECT, kRedPen}}, 1},
        {"selecting a slot deleted before", {{META_CREATEPENINDIRECT, kRedPen}, {META_DELETEOBJECT, {0}},
                                              {META_SELECTOBJECT, {0}}, {META_LINETO, {50, 50}}}, 1},
        {"deleting the selected pen, then drawing",
         {{META_CREATEPENINDIRECT, kRedPen}, {META_SELECTOBJECT, {0}}, {META_DELETEOBJECT, {0}},
          {META_LINETO, {50, 50}}, {META_RECTANGLE, {40, 40, 10, 10}}}, 1},
        {"a pen used as a clip region and a fill brush",
         {{META_CREATEPENINDIRECT, kRedPen}, {META_CREATEREGION, kOneRectRegion}, {META_SELECTCLIPREGION, {0}},
          {META_PAINTREGION, {0}}, {META_INVERTREGION, {0}}, {META_FILLREGION, {0, 0}}, {META_FILLREGION, {0, 1}},
          {META_FRAMEREGION, {1, 1, 0}}, {META_FRAMEREGION, {1, 0, 2, 2}}}, 2},
        {"a brush used as a font and a region selected",
         {{META_CREATEBRUSHINDIRECT, kSolidRedBrush}, {META_CREATEREGION, kOneRectRegion},
          {META_SELECTOBJECT, {1}}, {META_SELECTOBJECT, {0}}, {META_TEXTOUT, {1, 'a', 5, 5}}}, 2},
        {"region of no scans and of empty scans",
         {{META_CREATEREGION, {0, 6, 0, 0, 22, 0, 0, 0, 0, 0, 0}},
          {META_CREATEREGION, {0, 6, 0, 0, 30, 2, 0, 0, 0, 0, 0, 0, 5, 9, 0, 0, 9, 5, 0}}}, 2},
        {"region scans of inverted bands", {{META_CREATEREGION, {0, 6, 0, 0, 30, 1, 2, 0, 0, 0, 0, 2, 40, 10, 40, 10, 2}},
                                            {META_PAINTREGION, {0}}}, 1},
        {"polygons of no, one and two points",
         {{META_POLYGON, {0}}, {META_POLYGON, {1, 5, 5}}, {META_POLYLINE, {0}}, {META_POLYLINE, {1, 5, 5}},
          {META_POLYGON, {2, 5, 5, 9, 9}}}, 0},
        {"polypolygons of no polygons and empty ones",
         {{META_POLYPOLYGON, {0}}, {META_POLYPOLYGON, {2, 0, 0}}, {META_POLYPOLYGON, {2, 1, 0, 5, 5}},
          {META_POLYPOLYGON, {1, 3, 0x8000, 0x8000, 0x7FFF, 0x8000, 0x7FFF, 0x7FFF}}}, 0},
        {"texts of no characters", {{META_TEXTOUT, {0, 5, 5}}, {META_EXTTEXTOUT, {5, 5, 0, 0}},
                                    {META_EXTTEXTOUT, {5, 5, 0, ETO_OPAQUE | ETO_CLIPPED, 9, 9, 0, 0}}}, 0},
        {"extended text with advances cut short", {{META_EXTTEXTOUT, {5, 5, 4, 0, 'a' | 'b' << 8, 'c' | 'd' << 8, 7}}}, 0},
        {"zero and negative scale denominators",
         {{META_SETMAPMODE, {MM_ANISOTROPIC}}, {META_SCALEWINDOWEXT, {0, 1, 0, 1}},
          {META_SCALEVIEWPORTEXT, {0xFFFF, 0, 0xFFFF, 0}}, {META_RECTANGLE, {40, 40, 10, 10}}}, 0},
        {"zero and extreme extents",
         {{META_SETMAPMODE, {MM_ANISOTROPIC}}, {META_SETWINDOWEXT, {0, 0}}, {META_SETVIEWPORTEXT, {0, 0}},
          {META_ELLIPSE, {40, 40, 10, 10}}, {META_SETWINDOWEXT, {1, 1}}, {META_SETVIEWPORTEXT, {0x7FFF, 0x7FFF}},
          {META_ELLIPSE, {0x7FFF, 0x7FFF, 0x8000, 0x8000}}, {META_ROUNDRECT, {0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0, 0}},
          {META_PIE, {1, 2, 3, 4, 0x7FFF, 0x7FFF, 0x8000, 0x8000}}, {META_POLYGON, {3, 0x8000, 0x8000, 0x7FFF, 0, 0, 0x7FFF}},
          {META_LINETO, {0x7FFF, 0x8000}}}, 0},
        {"extreme text and pen sizes",
         {{META_CREATEFONTINDIRECT, {0x8000, 0x7FFF, 0x8000, 0x8000, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}},
          {META_CREATEPENINDIRECT, {PS_SOLID, 0x7FFF, 0, 0, 0}}, {META_SELECTOBJECT, {0}}, {META_SELECTOBJECT, {1}},
          {META_TEXTOUT, {2, 'a' | 'b' << 8, 5, 5}}, {META_LINETO, {80, 80}}}, 2},
        {"pen and font sizes magnified by the mapping",
         {{META_SETMAPMODE, {MM_ANISOTROPIC}}, {META_SETWINDOWEXT, {1, 1}}, {META_SETVIEWPORTEXT, {0x7FFF, 0x7FFF}},
          {META_CREATEFONTINDIRECT, {0x7FFF, 0x7FFF, 450, 450, 700, 0x0101, 0, 0, 0}},
          {META_CREATEPENINDIRECT, {PS_SOLID, 0x7FFF, 0, 0, 0}}, {META_SELECTOBJECT, {0}}, {META_SELECTOBJECT, {1}},
          {META_TEXTOUT, {2, 'W' | 'M' << 8, 0, 0}}, {META_EXTTEXTOUT, {0, 0, 1, 0, 'W'}}, {META_LINETO, {1, 1}},
          {META_ARC, {0, 0, 1, 1, 1, 1, 0, 0}}, {META_ROUNDRECT, {1, 1, 1, 1, 0, 0}}}, 2},
        {"small DIB stretched huge by the record and the mapping",
         {{META_SETMAPMODE, {MM_ANISOTROPIC}}, {META_SETWINDOWEXT, {1, 1}}, {META_SETVIEWPORTEXT, {0x7FFF, 0x8001}},
          {META_STRETCHDIB, Concat({0x0020, 0x00CC, DIB_RGB_COLORS, 1, 1, 0, 0, 0x7FFF, 0x7FFF, 0x8000, 0x8000},
                                   Concat(DibHeaderWords(1, 1, 24, BI_RGB, 0, 0), {0x00FF, 0}))},
          {META_DIBSTRETCHBLT, Concat({0x0020, 0x00CC, 0x7FFF, 0x7FFF, 0, 0, 0x7FFF, 0x7FFF, 0x8000, 0x8000},
                                      Concat(DibHeaderWords(1, 1, 24, BI_RGB, 0, 0), {0x00FF, 0}))}},
         0},
        {"restoring states the playback did not save",
         {{META_SETTEXTCOLOR, {0x00FF, 0}}, {META_RESTOREDC, {1}}, {META_SETTEXTCOLOR, {0x00FF, 0}},
          {META_RESTOREDC, {0x8000}}, {META_SAVEDC, {}}, {META_RESTOREDC, {0xFFFE}}, {META_SETMAPMODE, {MM_ANISOTROPIC}}}, 0},
        {"values out of every range",
         {{META_SETMAPMODE, {0xFFFF}}, {META_SETBKMODE, {0xFFFF}}, {META_SETROP2, {0}}, {META_SETPOLYFILLMODE, {9}},
          {META_SETSTRETCHBLTMODE, {0xFFFF}}, {META_SETTEXTALIGN, {0xFFFF}}, {META_TEXTOUT, {1, 'a', 5, 5}},
          {META_SETPIXEL, {0xFFFF, 0xFFFF, 0x8000, 0x8000}}, {META_PATBLT, {0xFFFF, 0xFFFF, 0x8000, 0x8000, 0x8000, 0x8000}}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken inside the loop, so a leak is charged to the case that made it.
        const HandleCounts before;
        const std::vector<uint8_t> bits = BitsOfRecords(c.records, c.objects);
        {
            Canvas canvas(kWidth, kHeight);
            const HGDIOBJ pen = GetCurrentObject(canvas.Dc(), OBJ_PEN);
            const HGDIOBJ font = GetCurrentObject(canvas.Dc(), OBJ_FONT);
            HMETAFILE metafile = SetMetaFileBitsEx(UINT(bits.size()), bits.data());
            // These bytes must load, since their sizes are consistent; otherwise the case would
            // never reach playback.
            ASSERT_TRUE(metafile);
            PlayMetaFile(canvas.Dc(), metafile);
            Seen seen;
            // The same DC is used a second time, so the checks below cover both ways of playing,
            // and anything the first pass left would still be there.
            EnumMetaFile(canvas.Dc(), metafile, Collect, LPARAM(&seen));
            EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_PEN), pen);
            EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_FONT), font);
            EXPECT_EQ(GetMapMode(canvas.Dc()), MM_TEXT);
            EXPECT_EQ(GetTextColor(canvas.Dc()), RGB(0, 0, 0));
            EXPECT_EQ(SaveDC(canvas.Dc()), 1) << "no saved state is left behind";
            DeleteMetaFile(metafile);
        }
        EXPECT_EQ(HandleCounts(), before);
    }
}

// The deepest saved level a target DC reached while the records played.
int CALLBACK PlayAndProbeDepth(HDC dc, HANDLETABLE* table, METARECORD* record, int objects, LPARAM data) {
    PlayMetaFileRecord(dc, table, record, UINT(objects));
    // SaveDC returns the new level, so one less is the depth before this probe: with three states
    // saved it returns 4, giving 3. The restore takes the probe off again, leaving the stack as
    // the records made it.
    const int depth = SaveDC(dc) - 1;
    RestoreDC(dc, -1);
    int& deepest = *reinterpret_cast<int*>(data);
    deepest = std::max(deepest, depth);
    return 1;
}

TEST(MetafilePlayback, SaveRecordsStackOnlySoFarAboveThePlayback) {
    // Each save copies the clip region: a long run of them must not copy
    // it without end, while the nesting real drawings use plays in full.
    struct Case {
        int saves;
        bool allKept;
    };
    for (const Case c : {Case{100, true}, Case{20000, false}}) {
        SCOPED_TRACE(c.saves);
        // The clip region is selected before the saves, so that each saved state has one to copy.
        std::vector<HostileRecord> records = {{META_CREATEREGION, kOneRectRegion}, {META_SELECTCLIPREGION, {0}}};
        records.insert(records.end(), size_t(c.saves), HostileRecord{META_SAVEDC, {}});
        // As many restores as saves, each going back one level (0xFFFF is -1). Where not all saves
        // were kept, the surplus restores must not eat into the target's own state.
        records.insert(records.end(), size_t(c.saves), HostileRecord{META_RESTOREDC, {0xFFFF}});
        const std::vector<uint8_t> bits = BitsOfRecords(records, 1);
        HMETAFILE metafile = SetMetaFileBitsEx(UINT(bits.size()), bits.data());
        ASSERT_TRUE(metafile);
        Canvas canvas(kWidth, kHeight);
        int deepest = 0;
        EXPECT_TRUE(EnumMetaFile(canvas.Dc(), metafile, PlayAndProbeDepth, LPARAM(&deepest)));
        // Enumeration holds one saved state of its own while records play, so 100 nested saves are
        // seen as a depth of 101.
        const int playbackOwn = 1;
        if (c.allKept) EXPECT_EQ(deepest, playbackOwn + c.saves);
        else EXPECT_LT(deepest, c.saves);
        // Both the probes and the playback's own level must be gone, whether or not the saves were
        // kept in full.
        EXPECT_EQ(SaveDC(canvas.Dc()), 1) << "no saved state is left behind";
        DeleteMetaFile(metafile);
    }
}

}  // namespace
}  // namespace vxp::gdi
