/*
 * Takes recorded metafiles to disk behind a placeable header and back, through the project's own
 * reader and through the external wmf2svg program. The file tests share a fixture whose two paths
 * are unique to a test and process, and which removes what was written afterwards. Each test
 * records a picture, writes or builds its bytes, then damages, extends or reloads them and
 * compares with the bits of the recording. The last test needs no file: it feeds cut and patched
 * byte arrays straight to the decoder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/gdi/metafile_placeable.h"
#include "platform/gdi/metafile_test_pictures.h"
#include "platform/gdi/metafile_test_util.h"

namespace vxp::gdi {
namespace {

// One pair of files per test and process: ctest runs the tests of this
// suite at once.
std::string TestFilePath(const char* extension) {
    // The test's name keeps apart tests running in parallel processes, and the process id keeps
    // apart two runs of the same test. A current test must exist when this is called, which holds
    // for the fixture's member initializers.
    return ::testing::TempDir() + "metafile_placeable_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + std::to_string(getpid()) +
           extension;
}

class PlaceableFile : public ::testing::Test {
protected:
    std::string wmf_ = TestFilePath(".wmf");
    std::string svg_ = TestFilePath(".svg");
    void TearDown() override {
        std::remove(wmf_.c_str());
        // Setting KEEP_SVG, to any value, leaves the converted picture on disk to be looked at;
        // the metafile goes either way.
        if (!std::getenv("KEEP_SVG")) std::remove(svg_.c_str());
    }
};

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    // A file that cannot be opened yields an empty string, so a caller notices it by the text it
    // misses.
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

using namespace testing::pictures;

TEST_F(PlaceableFile, WritesHeaderThenTheMetafileBits) {
    HMETAFILE metafile = Record(DrawShapes);
    wmf::PlaceableHeader header;
    header.right = 1000;
    header.bottom = 1000;
    header.unitsPerInch = 1000;
    ASSERT_TRUE(WritePlaceableMetafile(wmf_.c_str(), metafile, header));
    std::vector<uint8_t> contents;
    ASSERT_TRUE(ReadWholeFile(wmf_, contents));
    const auto bits = testing::BitsOf(metafile);
    // The size is asserted first, because the comparison after it reads bits.size() bytes past the
    // header without checking the end.
    ASSERT_EQ(contents.size(), wmf::kPlaceableBytes + bits.size());
    EXPECT_TRUE(std::equal(bits.begin(), bits.end(), contents.begin() + wmf::kPlaceableBytes));

    wmf::PlaceableHeader back;
    HMETAFILE loaded = ReadPlaceableMetafile(wmf_.c_str(), &back);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(back.right, 1000);
    EXPECT_EQ(back.unitsPerInch, 1000);
    EXPECT_EQ(testing::BitsOf(loaded), bits);
    // A plain metafile file is not a placeable one, and the other way round.
    EXPECT_FALSE(GetMetaFileA(wmf_.c_str()));
    // Byte 20 is the low byte of the header's checksum. Flipping it leaves key, bounds and
    // metafile intact, so the refusal can come from the checksum alone.
    contents[20] ^= 0xFF;
    EXPECT_FALSE(SetPlaceableMetafileBits(contents.data(), contents.size(), nullptr));
    DeleteMetaFile(loaded);
    DeleteMetaFile(metafile);
}

TEST_F(PlaceableFile, OutsideReaderConvertsTheTestPictureWithShapesAndTexts) {
    HMETAFILE metafile = Record(DrawTestPicture);
    wmf::PlaceableHeader header;
    header.right = kWidth;
    header.bottom = kHeight;
    header.unitsPerInch = 96;
    ASSERT_TRUE(WritePlaceableMetafile(wmf_.c_str(), metafile, header));
    DeleteMetaFile(metafile);
    // The quotes keep paths with spaces whole, and 2>&1 puts the converter's complaints in the
    // test's output. A missing wmf2svg gives a nonzero status and fails the assertion below.
    const std::string command = "wmf2svg -o '" + svg_ + "' '" + wmf_ + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string svg = ReadText(svg_);
    for (const char* expected : {"<rect", "<ellipse", "<polyline", "<polygon", "<path", ">Opaque<", ">Right<"})
        EXPECT_NE(svg.find(expected), std::string::npos) << expected << " missing from\n" << svg;
    size_t texts = 0;
    // Searching on from at + 1 finds the next occurrence; starting at the same place again would
    // never end.
    for (size_t at = svg.find(">Chart 42<"); at != std::string::npos; at = svg.find(">Chart 42<", at + 1)) ++texts;
    EXPECT_EQ(texts, 3u) << "the text at each of its three angles";
}

TEST_F(PlaceableFile, FilesAreReadNoFurtherThanTheirHeadersClaim) {
    HMETAFILE metafile = Record(DrawShapes);
    ASSERT_TRUE(WritePlaceableMetafile(wmf_.c_str(), metafile, wmf::PlaceableHeader{}));
    std::vector<uint8_t> contents;
    ASSERT_TRUE(ReadWholeFile(wmf_, contents));
    const std::vector<uint8_t> trailing(1000, 0xAB);
    {
        // The block closes the stream, so the 1000 extra bytes are flushed before the file is read
        // again.
        std::ofstream out(wmf_, std::ios::binary | std::ios::app);
        out.write(reinterpret_cast<const char*>(trailing.data()), std::streamsize(trailing.size()));
    }
    std::vector<uint8_t> read;
    ASSERT_TRUE(ReadMetafileFile(wmf_, wmf::kPlaceableBytes, read));
    EXPECT_EQ(read, contents) << "bytes after the metafile are left unread";
    HMETAFILE loaded = ReadPlaceableMetafile(wmf_.c_str(), nullptr);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(testing::BitsOf(loaded), testing::BitsOf(metafile));
    // An endless input holds no metafile header: both readers stop at once;
    // a folder is no file.
    for (const std::string& path : {std::string("/dev/zero"), ::testing::TempDir()}) {
        EXPECT_FALSE(GetMetaFileA(path.c_str())) << path;
        EXPECT_FALSE(ReadPlaceableMetafile(path.c_str(), nullptr)) << path;
    }
    for (HMETAFILE m : {loaded, metafile}) DeleteMetaFile(m);
}

TEST(PlaceableBytes, BrokenPlaceableBytesAreRefusedAndTheHeaderLeftAlone) {
    HMETAFILE metafile = Record(DrawShapes);
    wmf::PlaceableHeader written;
    written.right = 300;
    const std::vector<uint8_t> good = PlaceableMetafileBytes(metafile, written);
    DeleteMetaFile(metafile);
    ASSERT_FALSE(good.empty());
    const size_t metafileAt = wmf::kPlaceableBytes;
    struct Case {
        const char* what;
        size_t cut;           // bytes kept
        size_t patchAt;       // where a word is changed, or SIZE_MAX
        uint16_t patchValue;
    };
    // Offsets from metafileAt fall in the metafile's own header, whose size in words is a dword at
    // 6. Patching its high word at 8 to 0x0100 claims over 16 million words; patching the low word
    // at 6 to 4 claims less than the 9 words of the header itself.
    const Case cases[] = {
        {"nothing", 0, SIZE_MAX, 0},
        {"placeable header cut short", wmf::kPlaceableBytes - 1, SIZE_MAX, 0},
        {"placeable header alone", wmf::kPlaceableBytes, SIZE_MAX, 0},
        {"metafile header cut short", metafileAt + wmf::kHeaderBytes - 1, SIZE_MAX, 0},
        {"records cut short", good.size() - 2, SIZE_MAX, 0},
        {"wrong key", good.size(), 0, 0x1234},
        {"wrong checksum", good.size(), 20, 0xFFFF},
        {"metafile size past the bytes", good.size(), metafileAt + 8, 0x0100},
        {"metafile size below its header", good.size(), metafileAt + 6, 4},
        {"metafile of another kind", good.size(), metafileAt, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes(good.begin(), good.begin() + long(c.cut));
        if (c.patchAt != SIZE_MAX) wmf::StoreWord(bytes.data() + c.patchAt, c.patchValue);
        wmf::PlaceableHeader header;
        // 77 is a marker: a decoder that filled in the header before finishing its checks would
        // overwrite it.
        header.left = 77;
        EXPECT_FALSE(SetPlaceableMetafileBits(bytes.data(), bytes.size(), &header));
        EXPECT_EQ(header.left, 77) << "the caller's header is not touched";
    }
    wmf::PlaceableHeader header;
    // The undamaged bytes must still load, or the refusals above would prove nothing about the
    // damage.
    HMETAFILE loaded = SetPlaceableMetafileBits(good.data(), good.size(), &header);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(header.right, 300);
    DeleteMetaFile(loaded);
}

}  // namespace
}  // namespace vxp::gdi
