/*
 * Tests the metafile format without a DC: Params packs parameters, RecordWriter turns them into
 * bytes, and ParseHeader and RecordReader take those bytes apart again. Finish puts the header in
 * front and the end record behind, and the reader hands out records until it meets that end or a
 * fault. Sizes are counted in 16-bit words. Many inputs are built by hand from words, so expected
 * bytes and broken files do not come from the writer under test. Runs of like records, which the
 * writer notes and the reader passes over in one step, are checked against a plain reading of the
 * bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "platform/gdi/metafile_dib.h"
#include "platform/gdi/metafile_format.h"
#include "platform/gdi/metafile_records.h"
#include "platform/gdi/metafile_test_util.h"

namespace vxp::gdi::wmf {
namespace {

using testing::LongRunsIn;

// Low byte first, the byte order of metafiles: 0x0300 gives 00 03.
void AppendWord(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(uint8_t(value & 0xFF));
    out.push_back(uint8_t(value >> 8));
}

void AppendDword(std::vector<uint8_t>& out, uint32_t value) {
    AppendWord(out, uint16_t(value & 0xFFFF));
    AppendWord(out, uint16_t(value >> 16));
}

std::vector<uint8_t> FromWords(std::initializer_list<uint16_t> words) {
    std::vector<uint8_t> bytes;
    for (uint16_t w : words) AppendWord(bytes, w);
    return bytes;
}

TEST(MetafileFormat, WriterProducesHeaderRecordsAndEndRecord) {
    RecordWriter writer;
    // A metafile stores y before x, so the line to (10, 20) is written as 20, 10. The total in the
    // header is 9 words of header + 5 + 3 + 3 = 20.
    writer.Write(META_LINETO, Params().Coord(20).Coord(10));
    writer.Write(META_SAVEDC);
    const ByteBuffer bytes = writer.Finish(MEMORYMETAFILE, 2);
    const std::vector<uint8_t> expected = FromWords({
        1, 9, 0x0300, 20, 0, 2, 5, 0, 0,  // header: 20 words, 2 objects, largest record 5
        5, 0, META_LINETO, 20, 10,        // y then x
        3, 0, META_SAVEDC,                //
        3, 0, 0,                          // end record
    });
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), expected);
}

// A dense chart's layer: records written and copied in past the size where
// the writer's bytes move to large blocks, all of them read back in order
// with the largest record in the header.
TEST(MetafileFormat, WriterKeepsEveryRecordAcrossItsGrowth) {
    // 300000 records of 10 bytes make 3000000 bytes, past the 2 MiB asserted below. The number
    // also passes 16 bits, so a line's index is split over two words and read back with Dword(0).
    constexpr int kLines = 300000;
    RecordWriter copied;
    for (int i = 0; i < 3; ++i) copied.Write(META_LINETO, std::array<uint16_t, 2>{uint16_t(i), 7});
    const ByteBuffer part = copied.Finish(MEMORYMETAFILE, 0);
    RecordWriter writer;
    for (int i = 0; i < kLines; ++i) {
        writer.Write(META_LINETO, std::array<uint16_t, 2>{uint16_t(i), uint16_t(i >> 16)});
        // Copies the three records without the header before them and the 6-byte end record after
        // them, at i = 0, 100000 and 200000. The writer takes the largest record size from the
        // second argument: 9 ends up in the header although these records have 5 words.
        if (i % 100000 == 0) writer.WriteRecords({part.data() + kHeaderBytes, part.size() - kHeaderBytes - 6}, 9);
    }
    const ByteBuffer bytes = writer.Finish(MEMORYMETAFILE, 0);
    ASSERT_GT(bytes.size(), 2 * (size_t(1) << 20));
    EXPECT_EQ(ParseHeader(bytes.data(), bytes.size())->maxRecordWords, 9u);
    RecordReader reader(bytes.data(), bytes.size());
    Record record;
    for (int i = 0; i < kLines; ++i) {
        ASSERT_EQ(reader.Next(record), RecordReader::Step::Record);
        ASSERT_EQ(record.Dword(0), uint32_t(i)) << "line " << i;
        if (i % 100000 != 0) continue;
        for (uint16_t k = 0; k < 3; ++k) {
            ASSERT_EQ(reader.Next(record), RecordReader::Step::Record);
            ASSERT_EQ(record.Word(0), k);
        }
    }
    EXPECT_EQ(reader.Next(record), RecordReader::Step::End);
}

std::vector<uint8_t> BytesOf(const Params& params) { return {params.Data().begin(), params.Data().end()}; }

TEST(MetafileFormat, CoordinatesSaturateAtSixteenBits) {
    // Values out of range go to the nearest limit, 70000 to 0x7FFF. Keeping just the low 16 bits
    // would give 4464 and put the point somewhere else.
    const Params params = Params().Coord(70000).Coord(-70000).Coord(32767).Coord(-32768).Coord(-1);
    EXPECT_EQ(BytesOf(params), FromWords({0x7FFF, 0x8000, 0x7FFF, 0x8000, 0xFFFF}));
}

TEST(MetafileFormat, OddByteStringsArePaddedToWholeWords) {
    // The padding byte keeps the next word on a word boundary, since record sizes are counted in
    // words.
    const Params params = Params().Bytes("abc", 3).Word(7);
    EXPECT_EQ(BytesOf(params), (std::vector<uint8_t>{'a', 'b', 'c', 0, 7, 0}));
}

// Short parameters are held inside the object and long ones outgrow it:
// every byte survives the move, at and across the boundary.
TEST(MetafileFormat, ParametersKeepEveryByteAsTheyGrow) {
    for (int words : {15, 16, 17, 40, 5000}) {
        Params params;
        std::vector<uint8_t> expected;
        for (int i = 0; i < words; ++i) {
            // Both bytes of the value change with i, so a word lost, moved or swapped while the
            // storage grows shows in the comparison.
            params.Word(uint16_t(0x0101 * i + 7));
            AppendWord(expected, uint16_t(0x0101 * i + 7));
        }
        params.Bytes("xyz", 3).Dword(0xA1B2C3D4);
        expected.insert(expected.end(), {'x', 'y', 'z', 0, 0xD4, 0xC3, 0xB2, 0xA1});
        EXPECT_EQ(BytesOf(params), expected) << words << " words";
    }
}

TEST(MetafileFormat, PlaceableHeaderBytesAndChecksum) {
    PlaceableHeader header;
    header.right = 1000;
    header.bottom = 1000;
    header.unitsPerInch = 1000;
    uint8_t bytes[kPlaceableBytes];
    StorePlaceableHeader(bytes, header);
    // The last word is the XOR of the ten before it: 0xCDD7 ^ 0x9AC6 = 0x5711, and the three 1000s
    // (0x03E8) leave one 0x03E8, giving 0x54F9.
    const std::vector<uint8_t> expected = FromWords({0xCDD7, 0x9AC6, 0, 0, 0, 1000, 1000, 1000, 0, 0, 0x54F9});
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + kPlaceableBytes), expected);

    const auto parsed = ParsePlaceableHeader(bytes, sizeof bytes);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->right, 1000);
    EXPECT_EQ(parsed->unitsPerInch, 1000);

    // Byte 10 is the low byte of the sixth word, right, which becomes 1001.
    bytes[10] ^= 1;  // a changed box no longer matches the checksum
    EXPECT_FALSE(ParsePlaceableHeader(bytes, sizeof bytes));
    EXPECT_FALSE(ParsePlaceableHeader(bytes, kPlaceableBytes - 1));
}

struct BrokenHeader {
    const char* what;
    std::vector<uint8_t> bytes;
};

TEST(MetafileFormat, HeaderParsingRefusesWhatIsNotAMetafile) {
    // Apart from the first, the cases change a single field of a well-formed 12-word metafile, 9
    // words of header and 3 of end record, so a refusal points to the check named.
    const std::vector<BrokenHeader> cases = {
        {"too short", FromWords({1, 9, 0x0300, 12})},
        {"unknown type", FromWords({3, 9, 0x0300, 12, 0, 0, 3, 0, 0, 3, 0, 0})},
        {"header size", FromWords({1, 8, 0x0300, 12, 0, 0, 3, 0, 0, 3, 0, 0})},
        {"version", FromWords({1, 9, 0x0200, 12, 0, 0, 3, 0, 0, 3, 0, 0})},
        {"size beyond the bytes", FromWords({1, 9, 0x0300, 13, 0, 0, 3, 0, 0, 3, 0, 0})},
        {"size smaller than the header", FromWords({1, 9, 0x0300, 8, 0, 0, 3, 0, 0, 3, 0, 0})},
    };
    for (const auto& c : cases) EXPECT_FALSE(ParseHeader(c.bytes.data(), c.bytes.size())) << c.what;
    const auto good = FromWords({2, 9, 0x0300, 12, 0, 4, 3, 0, 0, 3, 0, 0});
    const auto header = ParseHeader(good.data(), good.size());
    ASSERT_TRUE(header);
    EXPECT_EQ(header->type, DISKMETAFILE);
    EXPECT_EQ(header->objects, 4);
}

// Reads every record; returns the functions seen and the final step.
std::pair<std::vector<uint16_t>, RecordReader::Step> ReadAll(const std::vector<uint8_t>& bytes) {
    RecordReader reader(bytes.data(), bytes.size());
    std::vector<uint16_t> functions;
    Record record;
    RecordReader::Step step;
    while ((step = reader.Next(record)) == RecordReader::Step::Record) functions.push_back(record.function);
    // Next must go on giving its final step, so that a caller who asks again after the end or a
    // fault does not run on into the bytes behind it.
    EXPECT_EQ(reader.Next(record), step) << "the reader stays where it stopped";
    return {functions, step};
}

TEST(MetafileFormat, ReaderStopsAtEveryKindOfBrokenRecord) {
    // The total size is left 0: the reader goes by the number of bytes it is given and starts
    // after these 9 words.
    const std::vector<uint16_t> header = {1, 9, 0x0300, 0, 0, 0, 0, 0, 0};
    struct Case {
        const char* what;
        std::vector<uint16_t> records;
        std::vector<uint16_t> expectedFunctions;
        RecordReader::Step expectedStep;
    };
    // A size includes the record's own 3-word head, so less than 3 is a fault; size 0 would
    // otherwise leave the reader in place for good. The huge size is 0xFFFFFFFF words, which wraps
    // in 32 bits when doubled to bytes, so the comparison with what is left must not overflow.
    // Records read before a fault still count.
    const std::vector<Case> cases = {
        {"well formed", {4, 0, META_SETBKMODE, 1, 3, 0, 0}, {META_SETBKMODE}, RecordReader::Step::End},
        {"zero-length record", {4, 0, META_SETBKMODE, 1, 0, 0, META_SAVEDC}, {META_SETBKMODE},
         RecordReader::Step::Fault},
        {"size below the record header", {2, 0, META_SAVEDC}, {}, RecordReader::Step::Fault},
        {"record longer than the rest", {4, 0, META_SETBKMODE, 1, 9, 0, META_LINETO, 1, 2}, {META_SETBKMODE},
         RecordReader::Step::Fault},
        {"huge size", {0xFFFF, 0xFFFF, META_LINETO, 1, 2}, {}, RecordReader::Step::Fault},
        {"no end record", {4, 0, META_SETBKMODE, 1}, {META_SETBKMODE}, RecordReader::Step::Fault},
        {"cut inside a record header", {4, 0, META_SETBKMODE, 1, 3}, {META_SETBKMODE}, RecordReader::Step::Fault},
    };
    for (const auto& c : cases) {
        std::vector<uint16_t> words = header;
        words.insert(words.end(), c.records.begin(), c.records.end());
        std::vector<uint8_t> bytes;
        for (uint16_t w : words) AppendWord(bytes, w);
        const auto [functions, step] = ReadAll(bytes);
        EXPECT_EQ(functions, c.expectedFunctions) << c.what;
        EXPECT_EQ(step, c.expectedStep) << c.what;
    }
}

// A run of like records ends at a record of another size or function, at
// the end record, at bytes too short for one more, or where asked; the
// reader then goes on from the first record left.
TEST(MetafileFormat, ReaderPassesOverRunsOfLikeRecords) {
    const std::vector<uint16_t> header = {1, 9, 0x0300, 0, 0, 0, 0, 0, 0};
    const std::vector<uint16_t> lineTo = {5, 0, META_LINETO, 1, 2};
    struct Case {
        const char* what;
        std::vector<uint16_t> after;  // the records after three LineTo records
        size_t most;
        size_t expectedLike;
        RecordReader::Step expectedNext;
    };
    // SkipLike counts from the record after the one just read, so three LineTo records give at
    // most 2. With a limit of 1 the third is left over, and Next returns it.
    const std::vector<Case> cases = {
        {"another function", {5, 0, META_MOVETO, 1, 2, 3, 0, 0}, 10, 2, RecordReader::Step::Record},
        {"another size", {6, 0, META_LINETO, 1, 2, 0, 3, 0, 0}, 10, 2, RecordReader::Step::Record},
        {"the end record", {3, 0, 0}, 10, 2, RecordReader::Step::End},
        {"a cut record", {5, 0, META_LINETO, 1}, 10, 2, RecordReader::Step::Fault},
        {"as many as asked", {3, 0, 0}, 1, 1, RecordReader::Step::Record},
        {"none asked", {3, 0, 0}, 0, 0, RecordReader::Step::Record},
    };
    for (const auto& c : cases) {
        std::vector<uint16_t> words = header;
        for (int i = 0; i < 3; ++i) words.insert(words.end(), lineTo.begin(), lineTo.end());
        words.insert(words.end(), c.after.begin(), c.after.end());
        std::vector<uint8_t> bytes;
        for (uint16_t w : words) AppendWord(bytes, w);
        RecordReader reader(bytes.data(), bytes.size());
        Record record;
        ASSERT_EQ(reader.Next(record), RecordReader::Step::Record) << c.what;
        EXPECT_EQ(reader.SkipLike(record, c.most), c.expectedLike) << c.what;
        EXPECT_EQ(reader.Next(record), c.expectedNext) << c.what;
    }
}

// Runs are tested several records at a time: every length around those
// steps, cut by another record or by a limit, passes over exactly its own.
TEST(MetafileFormat, ReaderPassesOverLongRunsToTheirLastRecord) {
    const std::vector<uint16_t> header = {1, 9, 0x0300, 0, 0, 0, 0, 0, 0};
    const std::vector<uint16_t> lineTo = {5, 0, META_LINETO, 1, 2};
    const std::vector<uint16_t> moveToThenEnd = {5, 0, META_MOVETO, 1, 2, 3, 0, 0};
    for (size_t run = 1; run <= 13; ++run) {
        for (size_t most : {run + 3, run - 1, run / 2, size_t(4), size_t(0)}) {
            std::vector<uint16_t> words = header;
            for (size_t i = 0; i < run; ++i) words.insert(words.end(), lineTo.begin(), lineTo.end());
            words.insert(words.end(), moveToThenEnd.begin(), moveToThenEnd.end());
            std::vector<uint8_t> bytes;
            for (uint16_t w : words) AppendWord(bytes, w);
            RecordReader reader(bytes.data(), bytes.size());
            Record record;
            ASSERT_EQ(reader.Next(record), RecordReader::Step::Record);
            // The first record of the run is already read, so run - 1 are left to pass. For a run
            // of 9, a limit of 4 passes 4 and Next gives another LineTo, while a limit of 12
            // passes 8 and Next gives the MoveTo.
            const size_t like = std::min(run - 1, most);
            EXPECT_EQ(reader.SkipLike(record, most), like) << "run " << run << ", most " << most;
            ASSERT_EQ(reader.Next(record), RecordReader::Step::Record);
            EXPECT_EQ(record.function, like == run - 1 ? META_MOVETO : META_LINETO) << "run " << run << ", most " << most;
        }
    }
}

// LineTo records k .. k + count - 1 of a layer, written in one call.
void WriteLines(RecordWriter& writer, size_t count, size_t k = 0) {
    writer.WriteEach<2>(META_LINETO, count, [k](size_t i) { return std::array<uint16_t, 2>{uint16_t(k + i), 7}; });
}

// The bytes of `count` LineTo records alone, as a composer copies them.
std::vector<uint8_t> LineRecords(size_t count) {
    RecordWriter writer;
    WriteLines(writer, count);
    const ByteBuffer bytes = writer.Finish(MEMORYMETAFILE, 0);
    // Cuts off the header and the end record, which must not land in the middle of another layer.
    return {bytes.data() + kHeaderBytes, bytes.data() + bytes.size() - kEndRecordWords * 2};
}

// Writings of a layer, and whether the writer keeps every long run in it.
struct Writing {
    const char* what;
    void (*write)(RecordWriter& writer);
    bool keepsEveryLongRun;
};

// Records form one run when they touch in the finished bytes and share function and size,
// whichever calls wrote them. So 20 calls of one record make one run, and the copied and written
// lines make one of 10 + 20 + 1 + 20 = 51. A different record in between, or a LineTo of 6 words
// instead of 5, starts another run.
const Writing kWritings[] = {
    {"one call", [](RecordWriter& w) { WriteLines(w, 40); }, true},
    {"too short to keep", [](RecordWriter& w) { WriteLines(w, kLeastKeptRun - 1); }, true},
    {"one record a call",
     [](RecordWriter& w) {
         for (size_t k = 0; k < 20; ++k) WriteLines(w, 1, k);
     },
     true},
    {"runs apart",
     [](RecordWriter& w) {
         WriteLines(w, 20);
         w.Write(META_MOVETO, std::array<uint16_t, 2>{1, 2});
         WriteLines(w, 30);
         w.Write(META_SETPIXEL, Params().Dword(0).Coord(1).Coord(2));
         WriteLines(w, 17);
     },
     true},
    {"copied runs join written ones",
     [](RecordWriter& w) {
         const std::vector<uint8_t> copied = LineRecords(20);
         // Describes the 20 copied records as one run, which lets the writer join them to the
         // lines written around them.
         const LikeRun run{0, 20, kLineToBytes, META_LINETO};
         WriteLines(w, 10);
         w.WriteRecords(copied, 5, {&run, 1});
         WriteLines(w, 1);
         w.WriteRecords(copied, 5, {&run, 1});
     },
     true},
    {"another size",
     [](RecordWriter& w) {
         WriteLines(w, 20);
         w.WriteEach<3>(META_LINETO, 20, [](size_t) { return std::array<uint16_t, 3>{1, 2, 3}; });
     },
     true},
    // Like records that come without their run are read one by one.
    {"copied without the run",
     [](RecordWriter& w) {
         const std::vector<uint8_t> copied = LineRecords(20);
         w.WriteRecords(copied, 5);
         WriteLines(w, 20);
         w.Write(META_LINETO, Params().Coord(3).Coord(4));
         WriteLines(w, 20);
     },
     false},
};

TEST(MetafileFormat, WriterKeepsTheLongRunsItWrites) {
    for (const Writing& writing : kWritings) {
        if (!writing.keepsEveryLongRun) continue;
        RecordWriter writer;
        writing.write(writer);
        const ByteBuffer bytes = writer.Finish(MEMORYMETAFILE, 0);
        // LongRunsIn gets nothing but the bytes, so it is an independent check on what the writer
        // noted while writing. The runs are taken after Finish.
        EXPECT_EQ(writer.TakeRuns(), LongRunsIn(bytes)) << writing.what;
    }
}

// With the kept runs, a reader passes over exactly what it passes over
// without them, for every record and limit; and it takes a kept run's
// length from the run, not from the bytes.
TEST(MetafileFormat, ReaderPassesOverKeptRunsAsOverTheBytes) {
    for (const Writing& writing : kWritings) {
        RecordWriter writer;
        writing.write(writer);
        const ByteBuffer bytes = writer.Finish(MEMORYMETAFILE, 0);
        const LikeRuns runs = writer.TakeRuns();
        for (size_t most : {SIZE_MAX, size_t(7), size_t(0)}) {
            // Walks the whole metafile and notes where each record returned by Next starts and how
            // many SkipLike then passed. A limit of 7 makes the reader resume inside long runs and
            // a limit of 0 visits the records one by one, so kept runs are entered in the middle
            // too, not just at their start.
            auto passes = [&](std::span<const LikeRun> kept) {
                std::vector<std::pair<size_t, size_t>> passed;
                RecordReader reader(bytes.data(), bytes.size(), kept);
                Record record;
                while (reader.Next(record) == RecordReader::Step::Record)
                    passed.emplace_back(record.start - bytes.data(), reader.SkipLike(record, most));
                return passed;
            };
            EXPECT_EQ(passes(runs), passes({})) << writing.what << ", most " << most;
        }
    }
    RecordWriter writer;
    WriteLines(writer, 30);
    ByteBuffer bytes = writer.Finish(MEMORYMETAFILE, 0);
    const LikeRuns runs = writer.TakeRuns();
    // Turns the eleventh record into a MoveTo by overwriting its function word, which follows 4
    // bytes of size. Counting from the bytes would stop after 9 records; the kept run still gives
    // 30 - 1 = 29. Kept runs must therefore match the bytes they are used with.
    StoreWord(bytes.data() + kHeaderBytes + 10 * kLineToBytes + 4, META_MOVETO);
    RecordReader reader(bytes.data(), bytes.size(), runs);
    Record record;
    ASSERT_EQ(reader.Next(record), RecordReader::Step::Record);
    EXPECT_EQ(reader.SkipLike(record, SIZE_MAX), 29u);
}

TEST(MetafileFormat, RecordGivesItsParameters) {
    RecordWriter writer;
    writer.Write(META_SETPIXEL, Params().Dword(0x00332211).Coord(-5).Coord(7));
    const auto bytes = writer.Finish(MEMORYMETAFILE, 0);
    RecordReader reader(bytes.data(), bytes.size());
    Record record;
    ASSERT_EQ(reader.Next(record), RecordReader::Step::Record);
    // The head takes 3 words and the parameters 4: a colour of two words, then y and x. Has is
    // asked for a number of words, so 4 are there and 5 are not.
    EXPECT_EQ(record.sizeWords, 7u);
    ASSERT_TRUE(record.Has(4));
    EXPECT_FALSE(record.Has(5));
    EXPECT_EQ(record.Dword(0), 0x00332211u);
    EXPECT_EQ(record.Short(2), -5);
    EXPECT_EQ(record.Short(3), 7);
    EXPECT_EQ(reader.Next(record), RecordReader::Step::End);
}

// A 40-byte DIB header followed by extra bytes.
std::vector<uint8_t> DibHeader(int32_t width, int32_t height, uint16_t bitCount, uint32_t compression,
                               uint32_t imageBytes, uint32_t colorsUsed, size_t extra) {
    std::vector<uint8_t> dib;
    // Ten values of 4 bytes make the 40-byte header. The fourth holds two 16-bit fields, the plane
    // count 1 in the low half and the bit count in the high half, so 24 bits give 0x00180001.
    for (uint32_t d : {40u, uint32_t(width), uint32_t(height), 1u | (uint32_t(bitCount) << 16), compression,
                       imageBytes, 0u, 0u, colorsUsed, 0u})
        AppendDword(dib, d);
    dib.resize(dib.size() + extra);
    return dib;
}

TEST(MetafileFormat, DibMeasuringKeepsEveryPartInsideTheBytes) {
    struct Case {
        const char* what;
        std::vector<uint8_t> dib;
        bool measured;
        size_t headerAndColors, pixels;
    };
    // Rows are padded to 4 bytes: 3 pixels of 24 bits take 9 bytes, stored as 12, and two rows
    // make 24. Colours take 4 bytes and are capped by the depth, so 32 colours at 4 bits count as
    // 16, and 40 + 64 = 104. Masks on 16 bits add three 4-byte values: 40 + 12 = 52.
    const Case cases[] = {
        {"4 x 2 of 8 bits, 2 colours", DibHeader(4, 2, 8, BI_RGB, 0, 2, 8 + 8), true, 48, 8},
        {"top-down 24 bits", DibHeader(3, -2, 24, BI_RGB, 0, 0, 24), true, 40, 24},
        {"one pixel byte short", DibHeader(4, 2, 8, BI_RGB, 0, 2, 8 + 7), false, 0, 0},
        {"rows and colours that wrap the total", DibHeader(0x7FFFFFFF, 0x7FFFFFFF, 32, BI_RGB, 0, 0xFFFFFFFF, 8),
         false, 0, 0},
        {"colour count above 8 bits, no table", DibHeader(1, 1, 32, BI_RGB, 0, 0xFFFFFFFF, 8), true, 40, 4},
        {"colour count past the depth", DibHeader(2, 1, 4, BI_RGB, 0, 32, 64 + 4), true, 104, 4},
        {"run lengths past the bytes", DibHeader(8, 8, 8, BI_RLE8, 0xFFFFFFFF, 1, 8), false, 0, 0},
        {"width zero", DibHeader(0, 1, 24, BI_RGB, 0, 0, 8), false, 0, 0},
        {"height of the least value", DibHeader(1, INT32_MIN, 24, BI_RGB, 0, 0, 8), false, 0, 0},
        {"odd bit count", DibHeader(1, 1, 7, BI_RGB, 0, 0, 8), false, 0, 0},
        {"unknown compression", DibHeader(1, 1, 24, 9, 0, 0, 8), false, 0, 0},
        {"masks on 24 bits", DibHeader(1, 1, 24, BI_BITFIELDS, 0, 0, 16), false, 0, 0},
        {"masks on 16 bits", DibHeader(1, 1, 16, BI_BITFIELDS, 0, 0, 16), true, 52, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DibLayout layout;
        ASSERT_EQ(MeasureDib(c.dib.data(), c.dib.size(), DIB_RGB_COLORS, layout), c.measured);
        // This refused call must leave layout as it was, because the checks below still read the
        // result of the call before it.
        EXPECT_FALSE(MeasureDib(c.dib.data(), 39, DIB_RGB_COLORS, layout)) << "a header cut short";
        if (!c.measured) continue;
        EXPECT_EQ(layout.headerAndColors, c.headerAndColors);
        EXPECT_EQ(layout.pixels, c.pixels);
        EXPECT_LE(layout.headerAndColors + layout.pixels, c.dib.size());
    }
}

}  // namespace
}  // namespace vxp::gdi::wmf
