#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "platform/gdi/metafile_dc.h"
#include "platform/gdi/metafile_records.h"
#include "platform/gdi/metafile_test_pictures.h"
#include "platform/gdi/metafile_test_util.h"
#include "platform/gdi/metafile_verbatim.h"

namespace vxp::gdi {
namespace {

using testing::BitsOf;
using testing::HandleCounts;
using namespace testing::pictures;

// A target recording that already holds objects, one of them still
// selected, and a free slot below them: the played objects must land in
// the slots playing gives them.
void DrawPrelude(HDC dc) {
    HPEN first = CreatePen(PS_SOLID, 2, RGB(10, 20, 30));
    HBRUSH brush = CreateSolidBrush(RGB(40, 50, 60));
    HPEN second = CreatePen(PS_DOT, 0, RGB(70, 80, 90));
    SelectObject(dc, first);
    SelectObject(dc, brush);
    SelectObject(dc, second);
    DeleteObject(first);  // not selected: its slot is free again
    DeleteObject(second);  // selected: it stays until deselected
    DeleteObject(brush);
    SaveDC(dc);
    LineTo(dc, 3, 4);
}

void DrawPostlude(HDC dc) {
    RestoreDC(dc, -1);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
}

int PlayEachRecord(HDC dc, HANDLETABLE* table, METARECORD* record, int objects, LPARAM) {
    return PlayMetaFileRecord(dc, table, record, UINT(objects));
}

struct Composed {
    std::vector<uint8_t> bits;
    BOOL played = FALSE;
};

// The layer composed into a fresh recording, by PlayMetaFile or record by
// record through EnumMetaFile.
Composed Compose(HMETAFILE layer, bool recordByRecord) {
    HDC dc = CreateMetaFileA(nullptr);
    DrawPrelude(dc);
    Composed composed;
    composed.played = recordByRecord ? EnumMetaFile(dc, layer, PlayEachRecord, 0) : PlayMetaFile(dc, layer);
    DrawPostlude(dc);
    HMETAFILE closed = CloseMetaFile(dc);
    composed.bits = BitsOf(closed);
    DeleteMetaFile(closed);
    return composed;
}

void ExpectComposedAsPlayed(HMETAFILE layer) {
    const Composed copied = Compose(layer, false);
    const Composed played = Compose(layer, true);
    EXPECT_EQ(copied.played, played.played);
    EXPECT_EQ(copied.bits, played.bits);
}

// Objects left selected at the end, reselected, deleted while selected in a
// saved state, a palette, and restores to levels of the layer and beyond.
void DrawObjectsAndStates(HDC dc) {
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(200, 0, 0));
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 200));
    SelectObject(dc, pen);
    SaveDC(dc);
    SelectObject(dc, brush);
    DeleteObject(pen);
    Rectangle(dc, 1, 2, 30, 40);
    SaveDC(dc);
    SelectObject(dc, GetStockObject(NULL_PEN));
    RestoreDC(dc, 1);
    LineTo(dc, 20, 20);
    struct {
        LOGPALETTE header;
        PALETTEENTRY more[1];
    } palette{{0x300, 2, {{255, 0, 0, 0}}}, {{0, 255, 0, 0}}};
    HPALETTE handle = CreatePalette(&palette.header);
    SelectPalette(dc, handle, FALSE);
    RealizePalette(dc);
    DeleteObject(handle);
    RestoreDC(dc, -3);  // beyond the layer's own saves
    Ellipse(dc, 5, 5, 25, 25);
    HRGN region = CreateRectRgn(0, 0, 50, 50);
    SelectClipRgn(dc, region);
    PaintRgn(dc, region);
    DeleteObject(region);
    HFONT font = CreateFontA(-12, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    SelectObject(dc, font);
    TextOutA(dc, 10, 10, "kept", 4);
    // Deleted while selected: the recording keeps them to its end.
    DeleteObject(brush);
    DeleteObject(font);
}

TEST(MetafileVerbatim, ComposingRecordsWhatPlayingRecordByRecordRecords) {
    const HandleCounts before;
    std::vector<Drawing> drawings(std::begin(kDrawings), std::end(kDrawings));
    drawings.push_back({"objects and states", DrawObjectsAndStates});
    drawings.push_back({"everything", DrawTestPicture});
    for (const Drawing& drawing : drawings) {
        SCOPED_TRACE(drawing.name);
        HMETAFILE layer = Record(drawing.draw);
        ASSERT_TRUE(layer);
        ExpectComposedAsPlayed(layer);
        DeleteMetaFile(layer);
    }
    EXPECT_EQ(HandleCounts(), before);
}

// Long runs of copied records broken up by objects and state records, as a
// dense chart's data layer holds them.
TEST(MetafileVerbatim, LongRunsComposeAsPlayed) {
    const HandleCounts before;
    HMETAFILE layer = Record([](HDC dc) {
        for (int subset = 0; subset < 4; ++subset) {
            HPEN pen = CreatePen(PS_SOLID, 0, RGB(50 * subset, 0, 0));
            HGDIOBJ old = SelectObject(dc, pen);
            MoveToEx(dc, 0, subset, nullptr);
            for (int i = 0; i < 20000; ++i) LineTo(dc, i % 800, (i * 7 + subset) % 600);
            SelectObject(dc, old);
            DeleteObject(pen);
            SetBkColor(dc, RGB(subset, 0, 0));
        }
    });
    ExpectComposedAsPlayed(layer);
    DeleteMetaFile(layer);
    EXPECT_EQ(HandleCounts(), before);
}

HMETAFILE ComposedAfterPrelude(HMETAFILE layer) {
    HDC dc = CreateMetaFileA(nullptr);
    DrawPrelude(dc);
    EXPECT_TRUE(PlayMetaFile(dc, layer));
    DrawPostlude(dc);
    return CloseMetaFile(dc);
}

// A recording keeps its runs of like records beside its bytes, made by
// calls or held and written later, and so does a composing of it; bytes
// from elsewhere have none, yet compose and play the same.
TEST(MetafileVerbatim, RunsKeptWithALayerAreKeptWithItsComposing) {
    const HandleCounts before;
    std::vector<POINT> ahead;
    for (LONG k = 0; k < 300; ++k) ahead.push_back({k % 150, 7});
    testing::LateLineTos late;
    HMETAFILE layer = Record([&](HDC dc) {
        MoveToEx(dc, 0, 0, nullptr);
        for (int i = 0; i < 2000; ++i) LineTo(dc, i % 150, (i * 7) % 110);
        late.Hold(dc, ahead);
        MoveToEx(dc, 3, 3, nullptr);
        late.Hold(dc, {ahead.begin(), ahead.begin() + 100});
        late.Hold(dc, {ahead.begin() + 100, ahead.end()});
        SetBkColor(dc, RGB(1, 2, 3));
    });
    const std::vector<uint8_t> bits = BitsOf(layer);
    EXPECT_EQ(testing::LongRunsIn(bits).size(), 2u);
    EXPECT_EQ(std::vector(FindMetafileRuns(layer).begin(), FindMetafileRuns(layer).end()), testing::LongRunsIn(bits));
    HMETAFILE composed = ComposedAfterPrelude(layer);
    const std::vector<uint8_t> composedBits = BitsOf(composed);
    EXPECT_EQ(std::vector(FindMetafileRuns(composed).begin(), FindMetafileRuns(composed).end()),
              testing::LongRunsIn(composedBits));

    HMETAFILE copy = SetMetaFileBitsEx(UINT(bits.size()), bits.data());
    EXPECT_TRUE(FindMetafileRuns(copy).empty());
    HMETAFILE composedCopy = ComposedAfterPrelude(copy);
    EXPECT_EQ(BitsOf(composedCopy), composedBits);
    {
        Canvas played(kWidth, kHeight), playedCopy(kWidth, kHeight);
        EXPECT_TRUE(PlayMetaFile(played.Dc(), layer));
        EXPECT_TRUE(PlayMetaFile(playedCopy.Dc(), copy));
        EXPECT_EQ(played.Pixels(), playedCopy.Pixels());
    }
    for (HMETAFILE metafile : {layer, composed, copy, composedCopy}) DeleteMetaFile(metafile);
    EXPECT_EQ(HandleCounts(), before);
}

struct RawRecord {
    uint16_t function;
    std::vector<uint16_t> words;
};

HMETAFILE MetafileOf(const std::vector<RawRecord>& records) {
    wmf::RecordWriter writer;
    for (const RawRecord& r : records) {
        wmf::Params params;
        for (uint16_t w : r.words) params.Word(w);
        writer.Write(r.function, params);
    }
    const ByteBuffer bits = writer.Finish(MEMORYMETAFILE, 1);
    return SetMetaFileBitsEx(UINT(bits.size()), bits.data());
}

std::vector<uint16_t> PointList(uint16_t count, size_t points) {
    std::vector<uint16_t> words{count};
    for (size_t i = 0; i < 2 * points; ++i) words.push_back(uint16_t(i * 3));
    return words;
}

// Records that other writers may hold: only those the recorder writes back
// as they stand are copied; the others record as playing them records.
TEST(MetafileVerbatim, RecordsOfOtherSizesComposeAsPlayed) {
    const struct Case {
        const char* what;
        RawRecord record;
        bool unchanged;
    } cases[] = {
        {"line", {META_LINETO, {1, 2}}, true},
        {"line with a word more", {META_LINETO, {1, 2, 3}}, false},
        {"line with a word less", {META_LINETO, {1}}, false},
        {"move", {META_MOVETO, {0xFFFF, 0x8000}}, true},
        {"pixel", {META_SETPIXEL, {0x00FF, 0, 5, 6}}, true},
        {"pixel with a word more", {META_SETPIXEL, {0x00FF, 0, 5, 6, 7}}, false},
        {"rectangle", {META_RECTANGLE, {40, 30, 2, 1}}, true},
        {"short rectangle", {META_RECTANGLE, {40, 30, 2}}, false},
        {"ellipse", {META_ELLIPSE, {40, 30, 2, 1}}, true},
        {"rounded rectangle", {META_ROUNDRECT, {5, 6, 40, 30, 2, 1}}, true},
        {"arc", {META_ARC, {1, 2, 3, 4, 40, 30, 2, 1}}, true},
        {"pie", {META_PIE, {1, 2, 3, 4, 40, 30, 2, 1}}, true},
        {"chord", {META_CHORD, {1, 2, 3, 4, 40, 30, 2, 1}}, true},
        {"polyline", {META_POLYLINE, PointList(3, 3)}, true},
        {"polygon", {META_POLYGON, PointList(2, 2)}, true},
        {"polyline of one point", {META_POLYLINE, PointList(1, 1)}, false},
        {"polygon of no points", {META_POLYGON, PointList(0, 0)}, false},
        {"polyline with a point more", {META_POLYLINE, PointList(2, 3)}, false},
        {"polyline with a point less", {META_POLYLINE, PointList(3, 2)}, false},
        {"polyline longer than a count", {META_POLYLINE, PointList(0x8000, 0x8000)}, false},
        {"polygon longer than a count", {META_POLYGON, PointList(0x8000, 0x8000)}, false},
        {"text", {META_TEXTOUT, {2, 0x6968, 5, 6}}, false},
    };
    const HandleCounts before;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HMETAFILE layer = MetafileOf({{META_MOVETO, {7, 8}}, c.record, {META_LINETO, {9, 10}}});
        ASSERT_TRUE(layer);
        wmf::Record record;
        std::vector<uint8_t> bits = BitsOf(layer);
        wmf::RecordReader reader(bits.data(), bits.size());
        reader.Next(record);
        ASSERT_EQ(reader.Next(record), wmf::RecordReader::Step::Record);
        EXPECT_EQ(PlaysBackUnchanged(record), c.unchanged);
        ExpectComposedAsPlayed(layer);
        DeleteMetaFile(layer);
    }
    EXPECT_EQ(HandleCounts(), before);
}

// Records of one size and function one after the other are copied together
// only where each would be copied alone.
TEST(MetafileVerbatim, RunsOfLikeRecordsComposeAsPlayed) {
    HMETAFILE layer = MetafileOf({{META_POLYLINE, PointList(3, 3)},
                                  {META_POLYLINE, PointList(2, 3)},  // its size, but a point more than counted
                                  {META_POLYLINE, PointList(3, 3)},
                                  {META_LINETO, {1, 2}},
                                  {META_LINETO, {3, 4}},
                                  {META_LINETO, {5, 6, 7}},
                                  {META_LINETO, {8, 9}}});
    ExpectComposedAsPlayed(layer);
    DeleteMetaFile(layer);
}

// A broken record stops the composing where playing stops, with the copied
// records before it written and none after.
TEST(MetafileVerbatim, ABrokenRecordStopsTheComposingAsItStopsPlaying) {
    HMETAFILE layer = MetafileOf({{META_MOVETO, {7, 8}},
                                  {META_LINETO, {1, 2}},
                                  {META_SELECTOBJECT, {5}},  // no such slot
                                  {META_LINETO, {3, 4}}});
    const Composed copied = Compose(layer, false);
    EXPECT_FALSE(copied.played);
    EXPECT_EQ(copied.bits, Compose(layer, true).bits);
    const std::vector<uint16_t> functions = testing::FunctionsOf(copied.bits);
    EXPECT_EQ(std::count(functions.begin(), functions.end(), uint16_t(META_LINETO)), 2) << "the prelude's and one";
    DeleteMetaFile(layer);
}

}  // namespace
}  // namespace vxp::gdi
