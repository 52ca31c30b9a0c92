/*
 * Records drawing calls into metafiles and compares the resulting records, and in places whole
 * byte images, with literal expectations. One group of tests drives a MetafileRecording directly
 * and reads its output from Finish. The other goes through the GDI calls on a DC from
 * CreateMetaFileA, where CloseMetaFile yields the handle whose bits are examined and DeleteDC
 * throws the recording away. Parameter lists are written as 16-bit words in file order, which for
 * many calls is the reverse of the argument order. Tests that take HandleCounts first also require
 * that objects, DCs and metafiles are all released at the end.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "platform/gdi/metafile_dc.h"
#include "platform/gdi/metafile_format.h"
#include "platform/gdi/metafile_objects.h"
#include "platform/gdi/metafile_recording.h"
#include "platform/gdi/metafile_test_util.h"
#include "platform/kernel/handle_table.h"

namespace vxp::gdi {
namespace {

using testing::FunctionsOf;
using testing::HandleCounts;
using testing::RecordsOf;
using testing::RecordWords;

// A COLORREF is laid out as 0x00BBGGRR, so this red is 0x000000FF. The pen record stores it low
// word first, which gives 0x00FF followed by 0.
constexpr uint16_t kLowColor = 0x00FF;  // RGB(255, 0, 0) as the low word

// A LineTo as ::LineTo brings it to the recorder.
void LineTo(MetafileRecording& recording, LONG x, LONG y) {
    // The coordinates stay LONG up to this point, so tests can pass values outside the 16-bit
    // range and leave the narrowing to the recorder.
    const POINT to{x, y};
    recording.PolylineTo(&to, 1);
}

TEST(MetafileRecording, PenIsCreatedOnFirstUseAndSelectedBySlot) {
    MetafileRecording recording;
    HPEN pen = CreatePen(PS_DASH, 3, RGB(255, 0, 0));
    const HGDIOBJ previous = recording.SelectObject(pen);
    // A new recording starts with the stock black pen selected, although no record says so.
    EXPECT_EQ(previous, GetStockObject(BLACK_PEN));
    LineTo(recording, 10, 20);
    // Selecting the pen that is already current still writes a select record, but no second create
    // record, because the pen keeps the slot it was given.
    EXPECT_EQ(recording.SelectObject(pen), pen);
    const auto bits = recording.Finish();
    // The pen record holds the style, the width as an x and y pair, then the colour as two words.
    // LineTo(10, 20) is stored y first, as {20, 10}, and both selects name slot 0 instead of a
    // handle.
    const std::vector<RecordWords> expected = {
        {META_CREATEPENINDIRECT, {PS_DASH, 3, 0, kLowColor, 0}},
        {META_SELECTOBJECT, {0}},
        {META_LINETO, {20, 10}},
        {META_SELECTOBJECT, {0}},
    };
    EXPECT_EQ(RecordsOf(bits), expected);
    // The header's object count is the number of slots a player has to provide, so two selects of
    // one pen still count as 1.
    EXPECT_EQ(wmf::ParseHeader(bits.data(), bits.size())->objects, 1);
    DeleteObject(pen);
}

// Slot numbers must match what a player will compute, since it puts each created object in the
// lowest free slot. The second pen is created while the first still holds slot 0, so it gets slot
// 1. Only then is slot 0 released, and the brush takes it.
TEST(MetafileRecording, ObjectDeletedWhileSelectedStaysUntilDeselected) {
    MetafileRecording recording;
    HPEN first = CreatePen(PS_SOLID, 1, 0);
    HPEN second = CreatePen(PS_SOLID, 2, 0);
    recording.SelectObject(first);
    // No delete record appears at this point: the record for slot 0 comes after the select of the
    // second pen, so playback never draws with a deleted pen.
    DeleteObject(first);  // still selected in the recording
    LineTo(recording, 1, 1);
    recording.SelectObject(second);  // now the first one goes
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
    recording.SelectObject(brush);  // takes the freed slot 0
    const auto bits = recording.Finish();
    EXPECT_EQ(FunctionsOf(bits),
              (std::vector<uint16_t>{META_CREATEPENINDIRECT, META_SELECTOBJECT, META_LINETO, META_CREATEPENINDIRECT,
                                     META_SELECTOBJECT, META_DELETEOBJECT, META_CREATEBRUSHINDIRECT,
                                     META_SELECTOBJECT}));
    const auto records = RecordsOf(bits);
    // Index 4 selects the second pen in slot 1, index 5 deletes the first pen's slot 0, and index
    // 7 selects the brush in the reused slot 0.
    EXPECT_EQ(records[4].params, std::vector<uint16_t>{1});
    EXPECT_EQ(records[5].params, std::vector<uint16_t>{0});
    EXPECT_EQ(records[7].params, std::vector<uint16_t>{0});
    // Three objects were created, but at most two slots were occupied at the same time, so the
    // header says 2.
    EXPECT_EQ(wmf::ParseHeader(bits.data(), bits.size())->objects, 2);
    DeleteObject(second);
    DeleteObject(brush);
}

TEST(MetafileRecording, FontDeletedWhileSelectedStaysAliveForLayoutUntilDeselected) {
    // The counts are taken before any object exists and compared after the inner scope, so that
    // the recording's destructor has run by then and has let go of what it still held.
    const HandleCounts before;
    {
        MetafileRecording recording;
        LOGFONTA font{};
        font.lfHeight = -20;
        HFONT handle = CreateFontIndirectA(&font);
        recording.SelectObject(handle);
        DeleteObject(handle);
        // The deleted handle remains the recording's current font and can still be looked up with
        // its data intact, which text layout depends on.
        EXPECT_EQ(recording.GetCurrentObject(OBJ_FONT), handle);
        ASSERT_TRUE(FindFont(handle));
        EXPECT_EQ(FindFont(handle)->logFont.lfHeight, -20);
        // Selecting another font removes the last use of the deleted one, so its lookup must fail
        // from here on.
        recording.SelectObject(GetStockObject(SYSTEM_FONT));
        EXPECT_FALSE(FindFont(handle));
        HPEN pen = CreatePen(PS_SOLID, 1, 0);
        recording.SelectObject(pen);
        DeleteObject(pen);  // freed when the recording ends
        recording.Finish();
    }
    EXPECT_EQ(HandleCounts(), before);
}

// An object counts as in use while it is current or held by a saved level. Deleting it in that
// state defers the delete record until the last such use ends.
TEST(MetafileRecording, UnselectedObjectIsDeletedAtOnceAndSavedStatesKeepObjectsInUse) {
    MetafileRecording recording;
    HBRUSH kept = CreateSolidBrush(0);
    HBRUSH other = CreateSolidBrush(RGB(1, 2, 3));
    recording.SelectObject(kept);
    recording.SaveDC();
    recording.SelectObject(other);
    // A brush that is not current may still come back through a restore, so writing its delete
    // record here would leave the saved state pointing at an empty slot.
    DeleteObject(kept);  // the saved state still holds it
    recording.RestoreDC(-1);
    DeleteObject(other);  // not selected any more: deleted at once
    recording.Rectangle(0, 0, 5, 5);
    // The stock brush is written with a create record of its own before it is selected, like any
    // other brush. The delete record follows the select, so the outgoing brush is no longer in use
    // when it goes.
    recording.SelectObject(GetStockObject(WHITE_BRUSH));  // lets the first brush go
    const auto functions = FunctionsOf(recording.Finish());
    // Only the function numbers are compared here, not the slots, so this list fixes the order of
    // the two deletes but not which brush each of them names.
    EXPECT_EQ(functions,
              (std::vector<uint16_t>{META_CREATEBRUSHINDIRECT, META_SELECTOBJECT, META_SAVEDC,
                                     META_CREATEBRUSHINDIRECT, META_SELECTOBJECT, META_RESTOREDC, META_DELETEOBJECT,
                                     META_RECTANGLE, META_CREATEBRUSHINDIRECT, META_SELECTOBJECT,
                                     META_DELETEOBJECT}));
}

TEST(MetafileRecording, RestoreDcIsRecordedRelativeToItsOwnSavesElseAsGiven) {
    MetafileRecording recording;
    // Because each save answers 1, the return value cannot serve as a level number. The recorder
    // has to count the saves itself to interpret a positive level.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(recording.SaveDC(), 1) << "every save answers 1";
    // Three saves are open, and returning to the state before the second one undoes saves 3 and 2.
    // That makes the relative level 2 - 3 - 1 = -2, and one save remains open.
    EXPECT_TRUE(recording.RestoreDC(2));  // back to the state before the second save
    // Only one save is left, so -2 reaches below this recording's own levels. The call still
    // succeeds and the argument is stored unchanged.
    EXPECT_TRUE(recording.RestoreDC(-2)) << "beyond the saves: recorded as given";
    EXPECT_TRUE(recording.RestoreDC(-1));
    const auto records = RecordsOf(recording.Finish());
    ASSERT_EQ(records.size(), 6u);
    // Indexes 0 to 2 are the saves. The first restore was given as 2 and is stored as -2, while
    // the other two keep their negative arguments.
    EXPECT_EQ(records[3], (RecordWords{META_RESTOREDC, {uint16_t(-2)}}));
    EXPECT_EQ(records[4], (RecordWords{META_RESTOREDC, {uint16_t(-2)}}));
    EXPECT_EQ(records[5], (RecordWords{META_RESTOREDC, {uint16_t(-1)}}));
}

TEST(MetafileRecording, AttributeCallsReturnThePreviousValues) {
    MetafileRecording recording;
    EXPECT_EQ(recording.SetMapMode(MM_ANISOTROPIC), MM_TEXT);
    // An unknown mapping mode answers 0, and a zero extent or a zero divisor answers FALSE. None
    // of these three calls may leave a record, as the list at the end confirms.
    EXPECT_EQ(recording.SetMapMode(99), 0);
    EXPECT_FALSE(recording.SetWindowExtEx(0, 400, nullptr));
    EXPECT_FALSE(recording.ScaleWindowExtEx(1, 0, 3, 4, nullptr));
    // The default text colour is black, and the second call gets back the colour set by the first,
    // so the recording tracks this attribute as well as writing it.
    EXPECT_EQ(recording.SetTextColor(RGB(1, 2, 3)), RGB(0, 0, 0));
    EXPECT_EQ(recording.SetTextColor(RGB(4, 5, 6)), RGB(1, 2, 3));
    EXPECT_EQ(FunctionsOf(recording.Finish()),
              (std::vector<uint16_t>{META_SETMAPMODE, META_SETTEXTCOLOR, META_SETTEXTCOLOR}));
}

// A restore is recorded for the player; the recording itself keeps the
// objects selected last, as SelectObject then reports, and lets go of an
// object deleted meanwhile that only the saved level still held.
TEST(MetafileDc, RestoreDcKeepsTheObjectsSelectedLast) {
    HDC dc = CreateMetaFileA(nullptr);
    HPEN saved = CreatePen(PS_SOLID, 1, RGB(1, 0, 0));
    HPEN last = CreatePen(PS_SOLID, 2, RGB(2, 0, 0));
    HPEN next = CreatePen(PS_SOLID, 3, RGB(3, 0, 0));
    // The first pen takes slot 0 and is what the saved level will hold. The pen selected after the
    // save gets slot 1, because slot 0 is still in use.
    SelectObject(dc, saved);
    EXPECT_EQ(SaveDC(dc), 1);
    SelectObject(dc, last);
    DeleteObject(saved);  // the saved level still holds it
    EXPECT_TRUE(RestoreDC(dc, -1));
    // The return value shows the recording's own idea of the current pen. After the restore it is
    // still the pen selected inside the save, even though a player will have gone back to the
    // earlier one.
    EXPECT_EQ(SelectObject(dc, next), last) << "not the pen the save held";
    EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_PEN)), next);
    HMETAFILE metafile = CloseMetaFile(dc);
    const auto records = RecordsOf(testing::BitsOf(metafile));
    // Selecting the stock pen before closing adds records after these nine, so only the start of
    // the recording is compared.
    const std::vector<uint16_t> expected = {META_CREATEPENINDIRECT, META_SELECTOBJECT, META_SAVEDC,
                                            META_CREATEPENINDIRECT, META_SELECTOBJECT, META_RESTOREDC,
                                            META_DELETEOBJECT,      META_CREATEPENINDIRECT, META_SELECTOBJECT};
    ASSERT_GE(records.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(records[i].function, expected[i]) << i;
    // The restore comes before the delete of slot 0. In the opposite order a player would delete a
    // pen that its saved level still refers to.
    EXPECT_EQ(records[5].params, std::vector<uint16_t>{uint16_t(-1)});
    EXPECT_EQ(records[6].params, std::vector<uint16_t>{0}) << "the saved pen goes once no level holds it";
    DeleteMetaFile(metafile);
    // The first pen was already deleted while the saved level held it, so only the other two are
    // left to free.
    for (HPEN pen : {last, next}) DeleteObject(pen);
}

// What a metafile DC answers, as the system's does: it keeps no state to
// read, and out-values of the calls that set one stay as they were.
TEST(MetafileDc, AnswersAsTheSystemsDoes) {
    HDC dc = CreateMetaFileA(nullptr);
    const PALETTEENTRY entry{1, 2, 3, 0};
    LOGPALETTE logPalette{0x300, 1, {entry}};
    HPALETTE palette = CreatePalette(&logPalette);
    // The sevens are markers. A call that stored a previous origin or extent would overwrite them,
    // and untouched() would then be false.
    POINT point{7, 7};
    SIZE size{7, 7};
    const auto untouched = [&] { return point.x == 7 && point.y == 7 && size.cx == 7 && size.cy == 7; };
    // The palette entry in the table reads the last error, so it is cleared first to keep an
    // earlier value from being taken for that call's own.
    SetLastError(0);
    // The calls are made while this array is initialised, and a braced list is evaluated from
    // first to last. The order of the entries is therefore the order of the records expected
    // below, and moving an entry changes the recording.
    const struct {
        const char* call;
        bool asTheSystem;
    } answers[] = {
        {"SaveDC", SaveDC(dc) == 1},
        {"a second SaveDC", SaveDC(dc) == 1},
        {"RestoreDC beyond the saves", RestoreDC(dc, 5) == TRUE},
        {"RestoreDC -1", RestoreDC(dc, -1) == TRUE},
        {"GetViewportOrgEx", !GetViewportOrgEx(dc, &point)},
        {"GetViewportExtEx", !GetViewportExtEx(dc, &size)},
        {"GetCurrentPositionEx", !GetCurrentPositionEx(dc, &point)},
        {"GetCurrentObject", !GetCurrentObject(dc, OBJ_PEN) && !GetCurrentObject(dc, OBJ_FONT)},
        {"GetPolyFillMode", GetPolyFillMode(dc) == 0},
        {"GetBkColor", GetBkColor(dc) == CLR_INVALID},
        {"SetWindowOrgEx", SetWindowOrgEx(dc, 1, 2, &point) && untouched()},
        {"SetViewportOrgEx", SetViewportOrgEx(dc, 1, 2, &point) && untouched()},
        {"SetWindowExtEx", SetWindowExtEx(dc, 3, 4, &size) && untouched()},
        {"SetViewportExtEx", SetViewportExtEx(dc, 3, 4, &size) && untouched()},
        {"OffsetWindowOrgEx", OffsetWindowOrgEx(dc, 1, 1, &point) && untouched()},
        {"OffsetViewportOrgEx", OffsetViewportOrgEx(dc, 1, 1, &point) && untouched()},
        {"ScaleWindowExtEx", ScaleWindowExtEx(dc, 1, 2, 1, 2, &size) && untouched()},
        {"ScaleViewportExtEx", ScaleViewportExtEx(dc, 1, 2, 1, 2, &size) && untouched()},
        {"MoveToEx", MoveToEx(dc, 5, 6, &point) && untouched()},
        {"SelectObject of a palette", !SelectObject(dc, palette) && GetLastError() == DWORD(ERROR_INVALID_FUNCTION)},
        {"SelectPalette", SelectPalette(dc, palette, FALSE) == HPALETTE(1u)},
        {"RealizePalette", RealizePalette(dc) == 1},
        {"SetPixel", SetPixel(dc, 3, 4, RGB(10, 20, 30)) == 1},
        {"SetTextAlign", SetTextAlign(dc, TA_CENTER) == TRUE && SetTextAlign(dc, TA_RIGHT | TA_BOTTOM) == TRUE},
        {"SetBkMode", SetBkMode(dc, TRANSPARENT) == TRUE && SetBkMode(dc, OPAQUE) == TRUE},
    };
    // By now every call has been made; the loop only reports the stored results under their names.
    for (const auto& answer : answers) EXPECT_TRUE(answer.asTheSystem) << answer.call;
    HMETAFILE metafile = CloseMetaFile(dc);
    // The getters leave no record, and neither does the refused SelectObject of a palette. The
    // palette's create record appears only when SelectPalette first uses it.
    EXPECT_EQ(FunctionsOf(testing::BitsOf(metafile)),
              (std::vector<uint16_t>{META_SAVEDC, META_SAVEDC, META_RESTOREDC, META_RESTOREDC, META_SETWINDOWORG,
                                     META_SETVIEWPORTORG, META_SETWINDOWEXT, META_SETVIEWPORTEXT,
                                     META_OFFSETWINDOWORG, META_OFFSETVIEWPORTORG, META_SCALEWINDOWEXT,
                                     META_SCALEVIEWPORTEXT, META_MOVETO, META_CREATEPALETTE, META_SELECTPALETTE,
                                     META_REALIZEPALETTE, META_SETPIXEL, META_SETTEXTALIGN, META_SETTEXTALIGN,
                                     META_SETBKMODE, META_SETBKMODE}));
    const auto records = RecordsOf(testing::BitsOf(metafile));
    // Two saves are open when level 5 is asked for, so there is nothing to count back from and 5
    // is stored as it is.
    EXPECT_EQ(records[2].params, (std::vector<uint16_t>{5})) << "a level beyond the saves goes as given";
    // The version and entry count come first, then the entry's bytes 1, 2, 3, 0 read as
    // little-endian words: 0x0201 and 0x0003.
    EXPECT_EQ(records[13].params, (std::vector<uint16_t>{0x300, 1, 0x0201, 0x0003})) << "the LOGPALETTE";
    // RGB(10, 20, 30) is 0x001E140A, stored low word first, and the position (3, 4) follows with y
    // ahead of x.
    EXPECT_EQ(records[16].params, (std::vector<uint16_t>{0x140A, 0x001E, 4, 3})) << "colour, y, x";
    EXPECT_EQ(records[18].params, (std::vector<uint16_t>{TA_RIGHT | TA_BOTTOM}));
    EXPECT_EQ(records[20].params, (std::vector<uint16_t>{OPAQUE}));
    DeleteMetaFile(metafile);
    DeleteObject(palette);
}

TEST(MetafileRecording, CoordinatesAreClampedAndLongPolylinesSplit) {
    MetafileRecording recording;
    // Values are clamped to the signed 16-bit range, not truncated. 70000 becomes 32767 (0x7FFF)
    // and -70000 becomes -32768 (0x8000), and y is stored first.
    LineTo(recording, 70000, -70000);
    // The record's point count is limited to 32767 here, so 40000 points need more than one
    // record.
    std::vector<POINT> points(40000);
    for (size_t i = 0; i < points.size(); ++i) points[i] = POINT{LONG(i), LONG(i % 7)};
    EXPECT_TRUE(recording.Polyline(points.data(), int(points.size())));
    // A polygon of this size cannot be cut in pieces without changing the filled shape, so it is
    // refused outright. A polyline of a single point is refused too, and neither leaves a record.
    EXPECT_FALSE(recording.Polygon(points.data(), int(points.size())));
    EXPECT_FALSE(recording.Polyline(points.data(), 1));
    const auto records = RecordsOf(recording.Finish());
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].params, (std::vector<uint16_t>{0x8000, 0x7FFF}));
    // The pieces share the point where they meet.
    EXPECT_EQ(records[1].params[0], 32767);
    // The first piece holds points 0 to 32766. The second starts again at point 32766, which
    // leaves 40000 - 32766 = 7234 points. Without the shared point the line would have a gap.
    EXPECT_EQ(records[2].params[0], 40000 - 32766);
    // Word 0 is the count, so point k has its x at 1 + 2 * k. The x of the first piece's last
    // point must equal the x of the second piece's first point.
    EXPECT_EQ(records[1].params[1 + 2 * 32766], records[2].params[1]);
}

// As the system records a clip region: created, selected as an object and
// deleted, with the system's words in the region's header.
// A run of lines recorded at once has the bytes of its LineTo calls one by
// one, clamped coordinates included, and an empty run records nothing.
TEST(MetafileRecording, PolylineToRecordsALineToAPoint) {
    // The list mixes ordinary points, values beyond both ends of the 16-bit range, and the exact
    // limits 32767 and -32768.
    const std::vector<POINT> points = {{1, 2}, {70000, -70000}, {-3, 40000}, {1, 2}, {32767, -32768}};
    MetafileRecording oneByOne, atOnce;
    for (const POINT& p : points) LineTo(oneByOne, p.x, p.y);
    // An empty run succeeds. The byte comparison below also shows that it leaves the header and
    // the records unchanged.
    EXPECT_TRUE(atOnce.PolylineTo(points.data(), 0));
    EXPECT_TRUE(atOnce.PolylineTo(points.data(), points.size()));
    const auto expected = oneByOne.Finish();
    const auto bits = atOnce.Finish();
    // Whole images are compared, so the total size and the longest record in the header have to
    // agree as well as the records.
    EXPECT_EQ(std::vector<uint8_t>(bits.data(), bits.data() + bits.size()),
              std::vector<uint8_t>(expected.data(), expected.data() + expected.size()));
    EXPECT_EQ(RecordsOf(bits)[1].params, (std::vector<uint16_t>{0x8000, 0x7FFF}));
}

TEST(MetafileRecording, ClipRegionIsATemporaryObject) {
    MetafileRecording recording;
    HRGN region = CreateRectRgn(10, 20, 30, 40);
    HRGN other = CreateRectRgn(25, 35, 50, 60);
    // Each call answers NULLREGION, whichever region is passed, the null handle included.
    EXPECT_EQ(recording.SelectClipRgn(region), NULLREGION);
    // The region is changed in place after it was recorded. The first record must keep the single
    // rectangle, so it has to hold the data as it was at the time of the call.
    CombineRgn(region, region, other, RGN_OR);
    EXPECT_EQ(recording.SelectClipRgn(region), NULLREGION);
    // A null region also produces the three records of create, select and delete.
    EXPECT_EQ(recording.SelectClipRgn(HRGN()), NULLREGION);
    const auto bits = recording.Finish();
    EXPECT_EQ(FunctionsOf(bits), (std::vector<uint16_t>{META_CREATEREGION, META_SELECTOBJECT, META_DELETEOBJECT,
                                                        META_CREATEREGION, META_SELECTOBJECT, META_DELETEOBJECT,
                                                        META_CREATEREGION, META_SELECTOBJECT, META_DELETEOBJECT}));
    const auto records = RecordsOf(bits);
    // Next in chain, type 6, object count, size, one scan of one pair, the
    // box, then the scan: its count, top and bottom, the pair, its count.
    EXPECT_EQ(records[0].params,
              (std::vector<uint16_t>{0, 6, 0x2F6, 0, 36, 1, 1, 10, 20, 30, 40, 2, 20, 40, 10, 30, 2}));
    // Of more scans too, the size is a word more than the region's bytes.
    ASSERT_GT(records[3].params.size(), 17u);
    // The first region has 17 words, or 34 bytes, and states a size of 36. The same relation,
    // bytes plus 2, must hold for the union, whose overlapping rectangles need several scans.
    EXPECT_EQ(records[3].params[4], 2 * records[3].params.size() + 2);
    // The recorded region reads back as the same pixels.
    wmf::RecordReader reader(bits.data(), bits.size());
    wmf::Record record;
    // Four reads leave the reader on index 3, the create record of the combined region.
    for (int i = 0; i < 4; ++i) ASSERT_EQ(reader.Next(record), wmf::RecordReader::Step::Record);
    HGDIOBJ copy = wmf::CreateObjectFromRecord(record);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(EqualRgn(HRGN(copy), region));
    for (HGDIOBJ o : {copy, HGDIOBJ(region), HGDIOBJ(other)}) DeleteObject(o);
}

// Blits carry the whole source bitmap and the source rectangle in it; a
// stretch stays a stretch at equal sizes and for PATCOPY.
TEST(MetafileDc, BlitsRecordTheWholeSourceBitmap) {
    HDC source = CreateCompatibleDC(HDC());
    // The source has 32 bits per pixel, while the recorded DIB is expected to have 24, so the
    // recorder converts the pixels as well as copying them.
    HBITMAP bitmap = CreateBitmap(4, 3, 1, 32, nullptr);
    HGDIOBJ old = SelectObject(source, bitmap);
    HDC dc = CreateMetaFileA(nullptr);
    // The source rectangle is only 2 x 2 at (1, 1), but the bitmap is stored whole and the record
    // keeps the source position to find the part again.
    EXPECT_TRUE(BitBlt(dc, 5, 6, 2, 2, source, 1, 1, SRCCOPY));
    EXPECT_TRUE(StretchBlt(dc, 5, 6, 2, 2, source, 1, 1, 2, 2, SRCCOPY));
    EXPECT_TRUE(StretchBlt(dc, 5, 6, 8, 6, source, 0, 1, 4, 2, PATCOPY));
    HMETAFILE metafile = CloseMetaFile(dc);
    const auto records = RecordsOf(testing::BitsOf(metafile));
    ASSERT_EQ(records.size(), 3u);
    // SRCCOPY is 0x00CC0020 and PATCOPY is 0x00F00021; a record stores the low word first.
    constexpr uint16_t kCopyLow = 0x0020, kCopyHigh = 0x00CC, kPatLow = 0x0021, kPatHigh = 0x00F0;
    const struct {
        uint16_t function;
        std::vector<uint16_t> words;  // before the DIB
    } expected[] = {
        {META_DIBBITBLT, {kCopyLow, kCopyHigh, 1, 1, 2, 2, 6, 5}},
        {META_DIBSTRETCHBLT, {kCopyLow, kCopyHigh, 2, 2, 1, 1, 2, 2, 6, 5}},
        {META_DIBSTRETCHBLT, {kPatLow, kPatHigh, 2, 4, 1, 0, 6, 8, 6, 5}},
    };
    for (size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        const RecordWords& record = records[i];
        const size_t n = expected[i].words.size();
        EXPECT_EQ(record.function, expected[i].function);
        // The DIB's header takes 40 bytes, or 20 words. Requiring more than that also shows that
        // pixel data follows, and keeps the copies below within the record.
        ASSERT_GT(record.params.size(), n + 20);
        EXPECT_EQ(std::vector<uint16_t>(record.params.begin(), record.params.begin() + long(n)), expected[i].words);
        // BITMAPINFOHEADER of the whole 4 x 3 bitmap, 24 bits, no colour count.
        const std::vector<uint16_t> header(record.params.begin() + long(n), record.params.begin() + long(n) + 20);
        // The image size of 36 comes from 4 pixels of 3 bytes, 12 bytes a row and already a
        // multiple of four, times 3 rows.
        EXPECT_EQ(header, (std::vector<uint16_t>{40, 0, 4, 0, 3, 0, 1, 24, 0, 0, 36, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    }
    DeleteMetaFile(metafile);
    // A bitmap cannot be deleted while it is selected into a DC, so the original one goes back
    // first.
    SelectObject(source, old);
    DeleteObject(bitmap);
    DeleteDC(source);
}

// Played onto a recording, a metafile adds its own records and nothing of
// the player's: no save and restore around them.
TEST(MetafileDc, PlayingIntoARecordingRecordsThePlayedRecordsOnly) {
    HDC first = CreateMetaFileA(nullptr);
    Rectangle(first, 1, 2, 3, 4);
    LineTo(first, 5, 6);
    HMETAFILE played = CloseMetaFile(first);
    HDC second = CreateMetaFileA(nullptr);
    EXPECT_TRUE(PlayMetaFile(second, played));
    HMETAFILE copy = CloseMetaFile(second);
    // Only the records are compared. An extra save or restore around the playback would show up
    // here as an additional entry.
    EXPECT_EQ(RecordsOf(testing::BitsOf(copy)), RecordsOf(testing::BitsOf(played)));
    DeleteMetaFile(copy);
    DeleteMetaFile(played);
}

// The DC's own brush and pen record as the system records them: a white
// solid brush and a black pen of width 0.
TEST(MetafileDc, DcBrushAndPenRecordAsWhiteAndBlack) {
    HDC dc = CreateMetaFileA(nullptr);
    SelectObject(dc, GetStockObject(DC_BRUSH));
    SelectObject(dc, GetStockObject(DC_PEN));
    HMETAFILE metafile = CloseMetaFile(dc);
    const auto records = RecordsOf(testing::BitsOf(metafile));
    // Each of the two stock objects gives a create and a select record, so the creates are at
    // indexes 0 and 2.
    ASSERT_EQ(records.size(), 4u);
    // White is 0x00FFFFFF, so its words are 0xFFFF and 0x00FF; the last word is the hatch, 0 for a
    // solid brush.
    EXPECT_EQ(records[0], (RecordWords{META_CREATEBRUSHINDIRECT, {BS_SOLID, 0xFFFF, 0x00FF, 0}}));
    EXPECT_EQ(records[2], (RecordWords{META_CREATEPENINDIRECT, {PS_SOLID, 0, 0, 0, 0}}));
    DeleteMetaFile(metafile);
}

// A monochrome pattern brush as the system records it: BS_PATTERN, a 1-bit
// DIB with biClrUsed 0 and its black and white table.
TEST(MetafileDc, PatternBrushRecordsItsDib) {
    // CreateBitmap takes rows aligned to 16 bits, so each 8-pixel row fills one WORD and its
    // pixels come from the low byte.
    const WORD rows[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
    HBITMAP bitmap = CreateBitmap(8, 8, 1, 1, rows);
    HBRUSH brush = CreatePatternBrush(bitmap);
    HDC dc = CreateMetaFileA(nullptr);
    SelectObject(dc, brush);
    HMETAFILE metafile = CloseMetaFile(dc);
    const auto records = RecordsOf(testing::BitsOf(metafile));
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records[0].function, META_DIBCREATEPATTERNBRUSH);
    const std::vector<uint16_t> start(records[0].params.begin(), records[0].params.begin() + 26);
    // The 26 words are the style and colour usage, 20 words of header, and two 4-byte colours,
    // black then white. Rows in a DIB are padded to 4 bytes, so 8 rows give the image size of 32.
    EXPECT_EQ(start, (std::vector<uint16_t>{BS_PATTERN, DIB_RGB_COLORS, 40, 0, 8, 0, 8, 0, 1, 1, 0, 0, 32, 0, 0, 0, 0,
                                            0, 0, 0, 0, 0, 0, 0, 0xFFFF, 0x00FF}));
    DeleteMetaFile(metafile);
    DeleteObject(brush);
    DeleteObject(bitmap);
}

TEST(MetafileRecording, FontRecordCarriesTheLogFont) {
    MetafileRecording recording;
    LOGFONTA font{};
    font.lfHeight = -24;
    font.lfEscapement = 900;
    font.lfWeight = FW_BOLD;
    font.lfItalic = 1;
    font.lfCharSet = SHIFTJIS_CHARSET;
    std::snprintf(font.lfFaceName, sizeof font.lfFaceName, "Arial");
    HFONT handle = CreateFontIndirectA(&font);
    ASSERT_TRUE(handle);
    recording.SelectObject(handle);
    const auto bits = recording.Finish();
    // The font is checked by a round trip: the record is turned back into an object and its
    // LOGFONT is read, so writer and reader have to agree on the layout.
    wmf::RecordReader reader(bits.data(), bits.size());
    wmf::Record record;
    ASSERT_EQ(reader.Next(record), wmf::RecordReader::Step::Record);
    EXPECT_EQ(record.function, META_CREATEFONTINDIRECT);
    HGDIOBJ copy = wmf::CreateObjectFromRecord(record);
    LOGFONTA back{};
    // The font is fetched as a full LOGFONTA, and the returned size confirms that the whole
    // structure was filled before its fields are compared.
    ASSERT_EQ(GetObjectA(copy, sizeof back, &back), int(sizeof back));
    EXPECT_EQ(back.lfHeight, -24);
    EXPECT_EQ(back.lfEscapement, 900);
    EXPECT_EQ(back.lfWeight, FW_BOLD);
    EXPECT_EQ(back.lfItalic, 1);
    EXPECT_EQ(back.lfCharSet, SHIFTJIS_CHARSET);
    EXPECT_STREQ(back.lfFaceName, "Arial");
    DeleteObject(copy);
    DeleteObject(handle);
}

TEST(MetafileDc, CloseGivesAMemoryMetafileAndDeleteDcDiscards) {
    const HandleCounts before;
    HDC dc = CreateMetaFileA(nullptr);
    ASSERT_TRUE(dc);
    SetMapMode(dc, MM_ANISOTROPIC);
    HMETAFILE metafile = CloseMetaFile(dc);
    ASSERT_TRUE(metafile);
    EXPECT_FALSE(CloseMetaFile(dc)) << "the DC is gone once closed";
    const auto bits = testing::BitsOf(metafile);
    // The header is 9 words, the SetMapMode record 4 and the end record 3, which makes the total
    // size of 16. The longest record is 4 words, and no object slots are used.
    EXPECT_EQ(bits, (std::vector<uint8_t>{1, 0, 9, 0, 0, 3, 16, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0,  //
                                          4, 0, 0, 0, 0x03, 0x01, 8, 0,                          //
                                          3, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(DeleteMetaFile(metafile));
    // The handle is dead after the first delete, so a second one fails.
    EXPECT_FALSE(DeleteMetaFile(metafile));

    // A recording that is dropped by DeleteDC instead of being closed must free everything it
    // holds, which the final count comparison verifies.
    HDC discarded = CreateMetaFileA(nullptr);
    LineTo(discarded, 5, 5);
    EXPECT_TRUE(DeleteDC(discarded));
    EXPECT_EQ(HandleCounts(), before);
}

// Room reserved ahead, small or large, changes no byte of what is
// recorded; a DC that records nothing ignores it.
TEST(MetafileDc, ReservedRoomRecordsTheSameBytes) {
    auto record = [](size_t reserved) {
        HDC dc = CreateMetaFileA(nullptr);
        vxp::gdi::ReserveMetafileBytes(dc, reserved);
        // Enough lines are drawn to outgrow the small reservation, so both growing from little
        // room and writing into ample room are exercised.
        for (int i = 0; i < 5000; ++i) LineTo(dc, i % 700, i % 13);
        HMETAFILE metafile = CloseMetaFile(dc);
        std::vector<uint8_t> bits = testing::BitsOf(metafile);
        DeleteMetaFile(metafile);
        return bits;
    };
    const std::vector<uint8_t> unreserved = record(0);
    EXPECT_EQ(record(100), unreserved);
    EXPECT_EQ(record(size_t(4) << 20), unreserved);

    // Neither a memory DC nor a null handle has a recording to reserve for; both calls are
    // expected to do nothing.
    HDC memory = CreateCompatibleDC(HDC());
    vxp::gdi::ReserveMetafileBytes(memory, 1000);
    vxp::gdi::ReserveMetafileBytes(HDC(), 1000);
    EXPECT_TRUE(DeleteDC(memory));
}

// LineTo records held in a recording and written later, on another
// thread, record what PolylineTo through their points records, header and
// runs included: the recording has them written before its bytes grow past
// their room (a write after the move would land in freed memory) and when
// it closes, and SettleLineTos lets go of them.  Other DCs hold none.
TEST(MetafileDc, LineTosHeldAndWrittenLaterRecordAsPolylineTo) {
    const std::vector<POINT> points = {{1, 2}, {70000, -70000}, {-3, 40000}, {32767, -32768}};
    // These 5000 lines have to exceed the recording's room while others are held, so that growth
    // is what triggers the first settling.
    std::vector<POINT> many;
    for (int i = 0; i < 5000; ++i) many.push_back({i % 700, i % 13});
    auto record = [](auto draw) {
        HDC dc = CreateMetaFileA(nullptr);
        draw(dc);
        HMETAFILE metafile = CloseMetaFile(dc);
        // The runs are copied into a vector while the metafile exists, because the handle is
        // deleted before the result is returned.
        std::pair bits(testing::BitsOf(metafile), std::vector<wmf::LikeRun>(FindMetafileRuns(metafile).begin(),
                                                                             FindMetafileRuns(metafile).end()));
        DeleteMetaFile(metafile);
        return bits;
    };
    // The reference draws the same points in the same order with nothing held. The background
    // colour change in the middle breaks the sequence of lines into separate stretches.
    const auto expected = record([&](HDC dc) {
        PolylineTo(dc, points.data(), DWORD(points.size()));
        for (POINT p : many) LineTo(dc, p.x, p.y);
        SetBkColor(dc, RGB(1, 2, 3));
        PolylineTo(dc, many.data(), DWORD(many.size()));
        PolylineTo(dc, points.data(), DWORD(points.size()));
    });
    // One holder serves all the recordings below, so its settle count keeps adding up from one to
    // the next.
    testing::LateLineTos late;
    EXPECT_EQ(record([&](HDC dc) {
                  // Holding an empty list is accepted. The two holds after it split the points
                  // unevenly, yet the records must match those of a single PolylineTo.
                  EXPECT_TRUE(late.Hold(dc, {}));
                  EXPECT_TRUE(late.Hold(dc, {points[0]}));
                  EXPECT_TRUE(late.Hold(dc, {points.begin() + 1, points.end()}));
                  for (POINT p : many) LineTo(dc, p.x, p.y);
                  EXPECT_EQ(late.settles, 1) << "settled as the bytes grew";
                  SetBkColor(dc, RGB(1, 2, 3));
                  EXPECT_TRUE(late.Hold(dc, many));
                  // The first call has the held lines written. The second finds nothing held any
                  // more and must not write them again, so the count rises by one only.
                  SettleLineTos(dc);
                  SettleLineTos(dc);
                  EXPECT_EQ(late.settles, 2) << "settled once, then let go of";
                  // These lines are still held when the lambda returns, which leaves it to
                  // CloseMetaFile to have them written before the bits are taken.
                  EXPECT_TRUE(late.Hold(dc, points));
              }),
              expected);
    EXPECT_EQ(late.settles, 3) << "settled as the recording closed";
    EXPECT_EQ(record([&](HDC dc) { EXPECT_TRUE(late.Hold(dc, {})); }), record([](HDC) {}))
        << "no records, no change to the longest record";

    HDC memory = CreateCompatibleDC(HDC());
    // A DC that is not recording refuses to hold lines, and so does a null handle.
    EXPECT_FALSE(late.Hold(memory, points));
    EXPECT_FALSE(late.Hold(HDC(), points));
    EXPECT_TRUE(DeleteDC(memory));
}

class MetafileFile : public ::testing::Test {
protected:
    // One file per test and process: ctest runs the tests of this suite at once.
    std::string path_ = ::testing::TempDir() + "metafile_dc_test_" +
                        ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                        std::to_string(getpid()) + ".wmf";
    // The result is ignored, since a test may end without a file at this path, as the discarded
    // recording does.
    void TearDown() override { std::remove(path_.c_str()); }
};

// The file opens as the system writes it (mtType 1, header of 9 words,
// version 0x300) and is held, unshared, while it is recorded and while
// its handle lives.
TEST_F(MetafileFile, DiskMetafileIsHeldWhileItLivesAndLoadsAgain) {
    // This comparison also covers the attempts that fail in between: a refused create or load may
    // not leave a handle behind.
    const HandleCounts before;
    HDC dc = CreateMetaFileA(path_.c_str());
    ASSERT_TRUE(dc);
    SetWindowExtEx(dc, 300, 200, nullptr);
    // The probe offers to share both reading and writing, so a sharing violation can only come
    // from the mode in which the other holder has the file open.
    auto opensNow = [&] {
        HANDLE file = CreateFileA(path_.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, 0, HANDLE());
        if (file == INVALID_HANDLE_VALUE) return false;
        CloseHandle(file);
        return true;
    };
    EXPECT_FALSE(opensNow()) << "held while recorded";
    EXPECT_EQ(GetLastError(), DWORD(ERROR_SHARING_VIOLATION));
    // The refused second create must also leave the recording in progress intact, which the later
    // comparison of the file with the metafile's bits confirms.
    EXPECT_FALSE(CreateMetaFileA(path_.c_str())) << "a second recording cannot take it";
    HMETAFILE recorded = CloseMetaFile(dc);
    ASSERT_TRUE(recorded);
    EXPECT_FALSE(opensNow()) << "held while its handle lives";
    EXPECT_FALSE(GetMetaFileA(path_.c_str()));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_SHARING_VIOLATION));
    // The bits are read through the handle before it is deleted; afterwards the file itself can be
    // opened and compared with them.
    const auto bits = testing::BitsOf(recorded);
    DeleteMetaFile(recorded);
    EXPECT_TRUE(opensNow());
    std::vector<uint8_t> contents;
    ASSERT_TRUE(ReadWholeFile(path_, contents));
    EXPECT_EQ(contents, bits);
    ASSERT_GE(contents.size(), 6u);
    EXPECT_EQ(std::vector<uint8_t>(contents.begin(), contents.begin() + 6), (std::vector<uint8_t>{1, 0, 9, 0, 0, 3}));
    HMETAFILE loaded = GetMetaFileA(path_.c_str());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(testing::BitsOf(loaded), bits);
    // With no path given the copy lives in memory, even though its source came from a file.
    HMETAFILE copy = CopyMetaFileA(loaded, nullptr);
    EXPECT_EQ(testing::BitsOf(copy)[0], MEMORYMETAFILE);
    for (HMETAFILE m : {loaded, copy}) DeleteMetaFile(m);
    EXPECT_EQ(HandleCounts(), before);
}

// Records that end well make a metafile whatever size the header claims;
// no bytes, or a header of zeros, are refused as the system refuses them.
TEST_F(MetafileFile, AWrongHeaderSizeIsCorrectedFromTheRecords) {
    HDC dc = CreateMetaFileA(nullptr);
    LineTo(dc, 3, 4);
    HMETAFILE metafile = CloseMetaFile(dc);
    const std::vector<uint8_t> bits = testing::BitsOf(metafile);
    DeleteMetaFile(metafile);
    // The claims are zero, the header alone, one word too few, and far too many. For this
    // recording the true size is 9 + 5 + 3 = 17 words.
    for (uint32_t claimed : {0u, 9u, uint32_t(bits.size() / 2 - 1), 0x7FFFFFFFu}) {
        std::vector<uint8_t> wrong = bits;
        // The total size is a 32-bit field at byte 6, after the three words for type, header size
        // and version.
        wmf::StoreDword(wrong.data() + 6, claimed);
        HMETAFILE repaired = SetMetaFileBitsEx(UINT(wrong.size()), wrong.data());
        ASSERT_TRUE(repaired) << claimed;
        // Equality with the original bytes shows that the stored header is rewritten with the size
        // found from the records, instead of keeping the claimed one.
        EXPECT_EQ(testing::BitsOf(repaired), bits) << claimed;
        DeleteMetaFile(repaired);
        // The same bytes are then loaded from disk, so both ways in must make the same correction.
        ASSERT_TRUE(WriteWholeFile(path_, {}, wrong));
        HMETAFILE loaded = GetMetaFileA(path_.c_str());
        ASSERT_TRUE(loaded) << claimed;
        EXPECT_EQ(testing::BitsOf(loaded), bits) << claimed;
        DeleteMetaFile(loaded);
    }
    const std::vector<uint8_t> zeros(bits.size(), 0);
    // Two refusals share one loop: a full-length buffer of zeros, and good bytes passed with a
    // size of 0. Unlike the truncated data below, both set an error code.
    for (const std::vector<uint8_t>* refused : {&zeros, &bits}) {
        SetLastError(0);
        EXPECT_FALSE(SetMetaFileBitsEx(refused == &bits ? 0 : UINT(zeros.size()), refused->data()));
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_DATA));
    }
    // Bytes that end before the records do fail as the system's, with the
    // last error left as it was.
    const struct {
        const char* what;
        // The recording is 34 bytes long: 18 of header, 10 for the line and 6 for the end record.
        // The cuts fall inside the end record, right after the header, and inside the header.
        size_t size;
    } cuts[] = {{"the end record cut short", bits.size() - 2}, {"an odd size", bits.size() - 1},
                {"the header alone", wmf::kHeaderBytes}, {"part of the header", 10}};
    for (const auto& cut : cuts) {
        // An arbitrary marker is set so that a call that leaves the last error alone can be told
        // from one that clears it or sets its own.
        SetLastError(12345);
        EXPECT_FALSE(SetMetaFileBitsEx(UINT(cut.size), bits.data())) << cut.what;
        EXPECT_EQ(GetLastError(), 12345u) << cut.what;
    }
}

TEST_F(MetafileFile, DiscardedDiskMetafileLeavesNoFile) {
    HDC dc = CreateMetaFileA(path_.c_str());
    ASSERT_TRUE(dc);
    LineTo(dc, 3, 3);
    // Deleting the DC without closing it abandons the recording, and the file made when it was
    // opened has to disappear with it.
    DeleteDC(dc);
    std::vector<uint8_t> contents;
    EXPECT_FALSE(ReadWholeFile(path_, contents));
}

TEST_F(MetafileFile, UnwritablePathsFail) {
    EXPECT_FALSE(CreateMetaFileA("/nonexistent-dir/x.wmf"));
    EXPECT_FALSE(GetMetaFileA("/nonexistent-dir/x.wmf"));
    HDC dc = CreateMetaFileA(nullptr);
    HMETAFILE metafile = CloseMetaFile(dc);
    // The failed copy does not consume its source, so the metafile is still there to be deleted.
    EXPECT_FALSE(CopyMetaFileA(metafile, "/nonexistent-dir/x.wmf"));
    DeleteMetaFile(metafile);
}

}  // namespace
}  // namespace vxp::gdi
