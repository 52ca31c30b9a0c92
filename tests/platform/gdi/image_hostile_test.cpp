// Bitmaps from outside the program that lie about themselves: BMP files and
// bitmap resources, DIB headers a caller hands in, PNG files.  Each is
// built from a small valid one; a damaged one must be refused without
// reading past what it holds, and the valid neighbours must still load.
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <unistd.h>

#include "gdi_test_support.h"
#include "metafile_test_util.h"
#include "platform/gdi/png_file.h"
#include "platform/kernel/modules.h"
#include "platform/kernel/resources.h"

namespace vxp::gdi::testing {
namespace {

constexpr DWORD kJpeg = 4, kPng = 5;  // compressions we do not decode

// Writes in the host's byte order, which must be little-endian to match the BMP fields. The caller
// keeps at + 4 within the vector; nothing here checks it.
void Poke32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) { std::memcpy(bytes.data() + at, &value, 4); }

// A DIB in parts, so a case can change one part and still get a
// consistent file header.
struct Dib {
    BITMAPINFOHEADER header{};
    std::vector<uint8_t> headerTail;  // a longer header's bytes after the first 40
    std::vector<uint8_t> table;       // colours or bit masks
    std::vector<uint8_t> bits;

    // The order is the layout of a DIB in memory: header, longer header's tail, table, bits. The
    // first part is 40 bytes whatever biSize claims, so a case can lie about the size without
    // moving the bytes behind it.
    std::vector<uint8_t> Packed() const {
        std::vector<uint8_t> out(sizeof header);
        std::memcpy(out.data(), &header, sizeof header);
        for (const std::vector<uint8_t>* part : {&headerTail, &table, &bits})
            out.insert(out.end(), part->begin(), part->end());
        return out;
    }
    // A BMP file whose bits offset points at `bits`.
    std::vector<uint8_t> File() const {
        std::vector<uint8_t> dib = Packed();
        // The sizes come from the parts really present. For Rgb24 the DIB is 40 + 16 = 56 bytes,
        // so the file size is 70 and the bits start at 54.
        BITMAPFILEHEADER file{0x4D42, DWORD(14 + dib.size()), 0, 0, DWORD(14 + dib.size() - bits.size())};
        std::vector<uint8_t> out(14);
        std::memcpy(out.data(), &file, 14);
        out.insert(out.end(), dib.begin(), dib.end());
        return out;
    }
    // Keeps the claimed size and the bytes in step: 108 adds 68 zero bytes, and 40 or less leaves
    // no tail. Cases that want the two to disagree set header.biSize directly instead.
    void SetHeaderSize(DWORD size) {
        header.biSize = size;
        headerTail.assign(size > 40 ? size - 40 : 0, 0);
    }
};

Dib Plain(int width, int height, int bitCount, DWORD compression = BI_RGB) {
    Dib dib;
    dib.header = BITMAPINFOHEADER{40, width, height, 1, WORD(bitCount), compression, 0, 0, 0, 0, 0};
    // Rows are padded to four bytes: two pixels of 24 bits are 48 bits, (48 + 31) / 32 = 2 words,
    // so 8 bytes. A negative height means top-down rows and is sized by its absolute value; a
    // negative width must not be passed here.
    size_t rowBytes = (size_t(width) * size_t(bitCount) + 31) / 32 * 4;
    dib.bits.assign(rowBytes * size_t(height < 0 ? -height : height), 0x5A);
    return dib;
}

// 2 x 2, 24 and 32 bits.
Dib Rgb24() { return Plain(2, 2, 24); }
Dib Rgb32() { return Plain(2, 2, 32); }

// 2 x 2, 8 bits with a two-colour table (red, blue).
Dib Paletted8() {
    // Table entries are stored blue, green, red, zero, so 0, 0, 255, 0 is red. Each row holds two
    // indexes and two bytes of padding, which makes 40 + 8 + 8 = 56 packed bytes.
    Dib dib = Plain(2, 2, 8);
    dib.header.biClrUsed = 2;
    dib.table = {0, 0, 255, 0, 255, 0, 0, 0};
    dib.bits = {0, 1, 0, 0, 1, 0, 0, 0};
    return dib;
}

// 2 x 2, 4 bits with a full sixteen-colour table.
Dib Paletted4() {
    // biClrUsed stays 0, which stands for the full table of the depth, here 16 entries or 64
    // bytes.
    Dib dib = Plain(2, 2, 4);
    dib.table.assign(16 * 4, 0x33);
    return dib;
}

// 2 x 2, 16 bits with 5-6-5 masks after the header.
Dib Masked16() {
    // With a 40-byte header the three masks take the place of the colour table, 12 bytes directly
    // before the bits.
    Dib dib = Plain(2, 2, 16, BI_BITFIELDS);
    uint32_t masks[3] = {0xF800, 0x07E0, 0x001F};
    dib.table.assign(sizeof masks, 0);
    std::memcpy(dib.table.data(), masks, sizeof masks);
    return dib;
}

// 2 x 2, 32 bits, masks inside a header of `headerSize` bytes (at byte 40).
Dib Masked32InHeader(DWORD headerSize) {
    // Three masks need 12 bytes of tail, so 52 is the smallest header that holds them. A header of
    // 51 bytes leaves 11 and cuts the last mask by one byte, and 44 leaves room for one mask only.
    // The copy is limited to the tail for those sizes.
    Dib dib = Plain(2, 2, 32, BI_BITFIELDS);
    dib.SetHeaderSize(headerSize);
    uint32_t masks[3] = {0x00FF0000u, 0x0000FF00u, 0xFFu};
    std::memcpy(dib.headerTail.data(), masks, std::min(sizeof masks, dib.headerTail.size()));
    return dib;
}

// Short: refused because the data is shorter than the header says, which a
// caller's own BITMAPINFO and bits cannot show.
enum Outcome { Loads, Refused, Short };

// One damaged or valid DIB and what the loaders must make of it. `keep` counts from the info
// header, so a test that writes a BMP file has to add the 14 bytes of the file header.
struct DibCase {
    const char* name;
    std::function<Dib()> make;
    Outcome outcome;
    size_t keep = SIZE_MAX;  // bytes of the packed DIB kept (a cut resource or file)
};

template <typename Change>
std::function<Dib()> With(Dib (*base)(), Change change) {
    // Captures by value because the returned function outlives this call. The change runs after
    // the base has sized its data, so a new width, height or colour count is not followed by the
    // table and bits; that mismatch is what many cases are about.
    return [base, change] {
        Dib dib = base();
        change(dib);
        return dib;
    };
}

// One table serves the file, resource, caller and metafile tests, so a new case must hold for each
// of them. The cuts follow the packed sizes: Rgb24 is 56 bytes, so 55 lacks one pixel byte; 44
// leaves Paletted8 one of its two colours; 48 leaves Masked16 two of its three masks. A count of
// 300 at 8 bits is Short because even the 256 colours of that depth need 1024 bytes.
const std::vector<DibCase>& DibCases() {
    static const std::vector<DibCase> cases = {
        {"valid 24 bits", Rgb24, Loads},
        {"valid 8 bits", Paletted8, Loads},
        {"valid 16-bit masks", Masked16, Loads},
        {"top-down", With(Rgb24, [](Dib& d) { d.header.biHeight = -2; }), Loads},
        {"masks in a 52-byte header", [] { return Masked32InHeader(52); }, Loads},
        {"masks in a 56-byte header", [] { return Masked32InHeader(56); }, Loads},
        {"108-byte header, plain bits", With(Rgb24, [](Dib& d) { d.SetHeaderSize(108); }), Loads},
        {"all-zero masks", With(Masked16, [](Dib& d) { d.table.assign(12, 0); }), Loads},
        {"all-ones masks", With(Masked16, [](Dib& d) { d.table.assign(12, 0xFF); }), Loads},
        {"scattered masks", With(Masked16, [](Dib& d) { Poke32(d.table, 0, 0x8001); }), Loads},
        {"fewer colours than indexes", With(Paletted8, [](Dib& d) { d.header.biClrUsed = 1; }), Loads},
        {"pixels one byte short", Rgb24, Short, 40 + 16 - 1},
        {"header alone", Paletted8, Short, 40},
        {"header cut", Rgb24, Short, 39},
        {"colour table cut", Paletted8, Short, 44},
        {"masks cut", Masked16, Short, 48},
        {"masks cut inside a short header", [] { return Masked32InHeader(44); }, Refused},
        {"masks past a 51-byte header", [] { return Masked32InHeader(51); }, Refused},
        {"header size 0", With(Rgb24, [](Dib& d) { d.header.biSize = 0; }), Refused},
        {"header size 12", With(Rgb24, [](Dib& d) { d.header.biSize = 12; }), Refused},
        {"header size 39", With(Rgb24, [](Dib& d) { d.header.biSize = 39; }), Refused},
        {"header size past the data", With(Rgb24, [](Dib& d) { d.header.biSize = 0x7FFFFFFF; }), Short},
        {"header size 0xFFFFFFFF", With(Rgb24, [](Dib& d) { d.header.biSize = 0xFFFFFFFF; }), Short},
        {"width 0", With(Rgb24, [](Dib& d) { d.header.biWidth = 0; }), Refused},
        {"width -1", With(Rgb24, [](Dib& d) { d.header.biWidth = -1; }), Refused},
        {"width INT_MIN", With(Rgb24, [](Dib& d) { d.header.biWidth = INT32_MIN; }), Refused},
        {"width INT_MAX", With(Rgb24, [](Dib& d) { d.header.biWidth = INT32_MAX; }), Refused},
        {"height 0", With(Rgb24, [](Dib& d) { d.header.biHeight = 0; }), Refused},
        {"height INT_MIN", With(Rgb24, [](Dib& d) { d.header.biHeight = INT32_MIN; }), Refused},
        {"height INT_MAX", With(Rgb24, [](Dib& d) { d.header.biHeight = INT32_MAX; }), Refused},
        {"height -INT_MAX", With(Rgb24, [](Dib& d) { d.header.biHeight = -INT32_MAX; }), Refused},
        {"pixel count past 32 bits",
         With(Rgb24, [](Dib& d) { d.header.biWidth = d.header.biHeight = 0x10000; }), Refused},
        {"row bytes past 32 bits",
         With(Rgb24, [](Dib& d) { d.header.biWidth = 0x40000000, d.header.biHeight = 1; }), Refused},
        {"largest surface, tiny data",
         With(Rgb24, [](Dib& d) { d.header.biWidth = d.header.biHeight = 16384; }), Short},
        {"0 bits per pixel", With(Rgb24, [](Dib& d) { d.header.biBitCount = 0; }), Refused},
        {"2 bits per pixel", With(Rgb24, [](Dib& d) { d.header.biBitCount = 2; }), Refused},
        {"64 bits per pixel", With(Rgb24, [](Dib& d) { d.header.biBitCount = 64; }), Refused},
        {"65535 bits per pixel", With(Rgb24, [](Dib& d) { d.header.biBitCount = 0xFFFF; }), Refused},
        {"run-length 8", With(Paletted8, [](Dib& d) { d.header.biCompression = BI_RLE8; }), Refused},
        {"run-length 4", With(Paletted8, [](Dib& d) { d.header.biCompression = BI_RLE4; }), Refused},
        {"jpeg", With(Rgb24, [](Dib& d) { d.header.biCompression = kJpeg; }), Refused},
        {"png", With(Rgb24, [](Dib& d) { d.header.biCompression = kPng; }), Refused},
        {"unknown compression", With(Rgb24, [](Dib& d) { d.header.biCompression = 0xFFFFFFFF; }), Refused},
        {"masks on 24 bits", With(Rgb24, [](Dib& d) { d.header.biCompression = BI_BITFIELDS; }), Refused},
        {"masks on 8 bits", With(Paletted8, [](Dib& d) { d.header.biCompression = BI_BITFIELDS; }), Refused},
        // Tables are measured by the depth: a count past it asks for no more.
        {"4 bits, colours used 32", With(Paletted4, [](Dib& d) { d.header.biClrUsed = 32; }), Loads},
        {"32 bits, colours used 8388314", With(Rgb32, [](Dib& d) { d.header.biClrUsed = 8388314; }), Loads},
        {"colours used 300", With(Paletted8, [](Dib& d) { d.header.biClrUsed = 300; }), Short},
        {"colours used 0xFFFFFFFF", With(Paletted8, [](Dib& d) { d.header.biClrUsed = 0xFFFFFFFF; }), Short},
    };
    return cases;
}

// Only shortens: a `keep` at or above the size, such as SIZE_MAX, returns the bytes whole instead
// of padding them with zeros.
std::vector<uint8_t> Kept(std::vector<uint8_t> bytes, size_t keep) {
    if (keep < bytes.size()) bytes.resize(keep);
    return bytes;
}

// Gives each test one temporary file that Write replaces and LoadFile reads. The base fixture
// counts live GDI objects, so a bitmap that loads must be deleted by the test, even when its
// loading was the failure.
class ImageHostileTest : public GdiTest {
protected:
    // The test name and process id keep tests that run in parallel from writing to each other's
    // file.
    std::string path_ = (std::filesystem::temp_directory_path() /
                         ("vx_gdi_hostile_" +
                          std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                          std::to_string(getpid())))
                            .string();
    // Some tests write no file, so the result of the removal is ignored. The base must still be
    // called, as it frees the canvases and makes the leak check.
    void TearDown() override {
        std::remove(path_.c_str());
        GdiTest::TearDown();
    }
    // Opening with "wb" empties the file first, so nothing of a longer earlier case is left behind
    // a shorter one. An empty vector gives an empty file. A failed ASSERT leaves only this helper,
    // not the test that called it.
    void Write(const std::vector<uint8_t>& bytes) {
        FILE* f = std::fopen(path_.c_str(), "wb");
        ASSERT_TRUE(f);
        if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    // With cx and cy 0 the bitmap keeps the size given in the file, which ExpectTwoByTwo relies
    // on.
    HANDLE LoadFile(UINT flags = 0, int cx = 0, int cy = 0) {
        return LoadImageA(HINSTANCE(), path_.c_str(), IMAGE_BITMAP, cx, cy, LR_LOADFROMFILE | flags);
    }
    // A loaded bitmap has the size its header declares; then it is deleted.
    static void ExpectTwoByTwo(HANDLE image, const char* name) {
        // The top-down case declares a height of -2 but must report 2 here, like the others. The
        // handle belongs to this function once passed in, so callers must not use it afterwards.
        BITMAP bm{};
        EXPECT_EQ(GetObject(HGDIOBJ(image), sizeof bm, &bm), int(sizeof bm)) << name;
        EXPECT_EQ(bm.bmWidth, 2) << name;
        EXPECT_EQ(bm.bmHeight, 2) << name;
        DeleteObject(HGDIOBJ(image));
    }
};

TEST_F(ImageHostileTest, BmpFilesThatLieAreRefused) {
    for (const DibCase& c : DibCases()) {
        // SIZE_MAX has to be passed on as it is: 14 + SIZE_MAX would wrap to 13 and cut each whole
        // file down to less than its file header. A `keep` of 39 becomes 53 bytes of file.
        Dib dib = c.make();
        // A cut keeps the file header's own size and offset claims.
        Write(Kept(dib.File(), c.keep == SIZE_MAX ? SIZE_MAX : 14 + c.keep));
        // The same file is loaded as a plain bitmap and as a DIB section, and both ways must agree
        // on what is refused.
        for (UINT flags : {UINT(0), UINT(LR_CREATEDIBSECTION)}) {
            HANDLE image = LoadFile(flags);
            EXPECT_EQ(bool(image), c.outcome == Loads) << c.name << " flags " << flags;
            if (image) ExpectTwoByTwo(image, c.name);
        }
    }
}

TEST_F(ImageHostileTest, BitmapResourcesThatLieAreRefused) {
    HINSTANCE module = RegisterModule("gdi_hostile_bitmaps.dll");
    UINT id = 2100;
    for (const DibCase& c : DibCases()) {
        // A resource holds the DIB without a file header, so `keep` applies directly. There is no
        // bits offset either: the loader must work out where the pixels start from the header size
        // and the table.
        std::vector<uint8_t> bytes = Kept(c.make().Packed(), c.keep);
        // Registered at exactly this size, so a read past it is caught.
        ASSERT_TRUE(RegisterResource(module, RT_BITMAP, MAKEINTRESOURCE(++id), bytes.data(), bytes.size()));
        HBITMAP bitmap = LoadBitmapA(module, MAKEINTRESOURCE(id));
        EXPECT_EQ(bool(bitmap), c.outcome == Loads) << c.name;
        if (bitmap) ExpectTwoByTwo(bitmap, c.name);
    }
    // Registering an empty resource succeeds; it is the load that must fail, with no header to
    // read at all.
    ASSERT_TRUE(RegisterResource(module, RT_BITMAP, MAKEINTRESOURCE(++id), nullptr, 0));
    EXPECT_FALSE(LoadBitmapA(module, MAKEINTRESOURCE(id)));
}

TEST_F(ImageHostileTest, BmpFileHeadersThatLieAreRefused) {
    // The file is 70 bytes: 14 of file header, 40 of info header and 16 of pixels. So a cut at 53
    // lacks one header byte, and a cut at 54 leaves both headers whole with no pixels.
    const std::vector<uint8_t> good = Rgb24().File();
    auto offBits = [&](uint32_t value) {
        std::vector<uint8_t> bytes = good;
        // Byte 10 holds the offset of the bits. The value size - 15 is 55, which leaves 15 bytes
        // where the two rows need 16.
        Poke32(bytes, 10, value);
        return bytes;
    };
    auto fileSize = [&](uint32_t value) {
        std::vector<uint8_t> bytes = good;
        // Byte 2 holds the file's claimed total size. Both wrong values must still load, so the
        // loader has to go by the real length.
        Poke32(bytes, 2, value);
        return bytes;
    };
    std::vector<uint8_t> badSignature = good;
    // The first byte stays 'B', so a loader that looked at that byte alone would fail this case.
    badSignature[1] = 'A';
    struct {
        const char* name;
        std::vector<uint8_t> bytes;
        bool loads;
    } cases[] = {
        {"empty", {}, false},
        {"one byte", Kept(good, 1), false},
        {"file header cut", Kept(good, 13), false},
        {"file header alone", Kept(good, 14), false},
        {"info header cut", Kept(good, 20), false},
        {"info header one byte short", Kept(good, 53), false},
        {"no pixels", Kept(good, 54), false},
        {"wrong signature", badSignature, false},
        {"bits offset 0", offBits(0), false},
        {"bits offset inside the file header", offBits(13), false},
        {"bits offset at the end", offBits(uint32_t(good.size())), false},
        {"bits offset past the end", offBits(uint32_t(good.size()) + 1), false},
        {"bits offset 0xFFFFFFFF", offBits(0xFFFFFFFF), false},
        {"bits one byte short of the end", offBits(uint32_t(good.size()) - 15), false},
        {"file size 0, not relied on", fileSize(0), true},
        {"file size huge, not relied on", fileSize(0xFFFFFFFF), true},
    };
    for (const auto& c : cases) {
        Write(c.bytes);
        HANDLE image = LoadFile();
        EXPECT_EQ(bool(image), c.loads) << c.name;
        if (image) ExpectTwoByTwo(image, c.name);
    }
}

TEST_F(ImageHostileTest, OddLoadRequestsAreRefused) {
    Write(Rgb24().File());
    struct {
        int cx, cy;
        // Negative sizes must load, while huge positive ones must be refused rather than overflow
        // or be allocated. The last pair is 2^29 pixels, twice the 16384 x 16384 of the largest
        // surface in the case table. The size of a bitmap that loads is not checked here.
        bool loads;
    } sizes[] = {{-5, -5, true}, {INT_MIN, 2, true}, {INT_MAX, INT_MAX, false}, {INT_MAX, 1, false},
                 {1 << 15, 1 << 14, false}};
    for (const auto& s : sizes) {
        HANDLE image = LoadFile(0, s.cx, s.cy);
        EXPECT_EQ(bool(image), s.loads) << s.cx << " x " << s.cy;
        if (image) DeleteObject(HGDIOBJ(image));
    }
    // The file on disk is valid from here on, so these refusals come from the request itself: an
    // image type other than bitmap, no name, a folder in place of a file, and no resource name.
    EXPECT_FALSE(LoadImageA(HINSTANCE(), path_.c_str(), IMAGE_BITMAP + 1, 0, 0, LR_LOADFROMFILE));
    EXPECT_FALSE(LoadImageA(HINSTANCE(), nullptr, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    EXPECT_FALSE(LoadImageA(HINSTANCE(), std::filesystem::temp_directory_path().c_str(), IMAGE_BITMAP, 0, 0,
                            LR_LOADFROMFILE));
    EXPECT_FALSE(LoadBitmapA(HINSTANCE(), nullptr));
}

// A caller's BITMAPINFO held in exactly the bytes its header and table
// take, and bits of exactly the declared size.
struct CallerDib {
    std::vector<uint8_t> info;
    std::vector<uint8_t> bits;
    explicit CallerDib(const Dib& dib) {
        std::vector<uint8_t> packed = dib.Packed();
        // Takes everything before the bits. For Rgb24 that is 40 bytes, four fewer than
        // sizeof(BITMAPINFO), so code that copies the whole struct or reads bmiColors runs past
        // the buffer, where a sanitizer can see it.
        info.assign(packed.begin(), packed.end() - ptrdiff_t(dib.bits.size()));
        bits = dib.bits;
        // An empty vector may give a null data(), and the calls under test need a real pointer.
        if (bits.empty()) bits.push_back(0);
    }
    // Points into `info`, so it is valid only while this object lives and `info` is not resized.
    const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(info.data()); }
};

TEST_F(ImageHostileTest, CallerDibHeadersThatLieAreRefused) {
    HDC dc = Canvas(4, 4);
    // One target serves all cases, since only success or refusal is checked and not the pixels. It
    // must be deleted before TearDown counts the GDI objects.
    HBITMAP target = CreateBitmap(2, 2, 1, 32, nullptr);
    ASSERT_TRUE(target);
    for (const DibCase& c : DibCases()) {
        if (c.outcome == Short) continue;  // a caller's buffers cannot be checked against its header
        Dib dib = c.make();
        CallerDib caller(dib);
        const BITMAPINFO* info = caller.Info();
        bool readable = c.outcome == Loads;
        // The return value is a count of scan lines, so nonzero stands for success here and in the
        // SetDIBits check below.
        EXPECT_EQ(StretchDIBits(dc, 0, 0, 2, 2, 0, 0, 2, 2, caller.bits.data(), info, DIB_RGB_COLORS, SRCCOPY) != 0,
                  readable)
            << c.name;
        EXPECT_EQ(SetDIBits(dc, target, 0, 2, caller.bits.data(), info, DIB_RGB_COLORS) != 0, readable) << c.name;

        // Reset for each case, so that a pointer left by an earlier section cannot pass for one
        // set by a refused call.
        void* pixels = nullptr;
        HBITMAP section = CreateDIBSection(dc, info, DIB_RGB_COLORS, &pixels, HANDLE(), 0);
        EXPECT_EQ(bool(section), readable) << c.name;
        EXPECT_EQ(pixels != nullptr, bool(section)) << c.name;
        if (section) DeleteObject(section);
    }
    DeleteObject(target);
}

// A metafile copies the header, table and bits into its record: never
// more than the header itself declares, whatever its colour count says
// (the sanitizers watch the callers' exact buffers).
TEST_F(ImageHostileTest, MetafilesRecordNoMoreOfACallersDibThanItsHeaderHolds) {
    for (const DibCase& c : DibCases()) {
        // CallerDib does not apply `keep`, and headers such as the one claiming 0x7FFFFFFF bytes
        // describe more than the buffers hold, so reading past them would be the test's own doing.
        if (c.outcome == Short) continue;
        CallerDib caller(c.make());
        HDC recorder = CreateMetaFileA(nullptr);
        // The result is left unchecked because the loop mixes DIBs that load with ones that are
        // refused. What matters is that recording either kind reads only the exact buffers.
        StretchDIBits(recorder, 0, 0, 2, 2, 0, 0, 2, 2, caller.bits.data(), caller.Info(), DIB_RGB_COLORS, SRCCOPY);
        DeleteMetaFile(CloseMetaFile(recorder));
    }
    constexpr size_t kStretchDibWords = 2 + 1 + 8;  // rop, usage, two rectangles
    // Both colour counts exceed what the depth can use. At 4 bits the record must hold 40 + 64 + 8
    // = 112 bytes of DIB, so 11 + 56 = 67 words; believing the count of 32 would add another 64
    // bytes. At 32 bits there is no table, so it is 40 + 16 = 56 bytes and 39 words.
    for (Dib dib : {With(Paletted4, [](Dib& d) { d.header.biClrUsed = 32; })(),
                    With(Rgb32, [](Dib& d) { d.header.biClrUsed = 8388314; })()}) {
        CallerDib caller(dib);
        HDC recorder = CreateMetaFileA(nullptr);
        EXPECT_EQ(StretchDIBits(recorder, 0, 0, 2, 2, 0, 0, 2, 2, caller.bits.data(), caller.Info(), DIB_RGB_COLORS,
                                SRCCOPY),
                  2);
        HMETAFILE metafile = CloseMetaFile(recorder);
        const std::vector<RecordWords> records = RecordsOf(BitsOf(metafile));
        // An ASSERT, because the lines below index the first record.
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].function, META_STRETCHDIB);
        EXPECT_EQ(records[0].params.size(), kStretchDibWords + (caller.info.size() + caller.bits.size()) / 2)
            << dib.header.biBitCount << " bits";
        DeleteMetaFile(metafile);
    }
}

TEST_F(ImageHostileTest, ScanRangesStayInsideTheCallersBits) {
    HDC dc = Canvas(4, 4);
    HBITMAP target = CreateBitmap(2, 2, 1, 32, nullptr);
    ASSERT_TRUE(target);
    CallerDib caller(Plain(2, 2, 32));
    // Not const, because GetDIBits may write to the header it is given.
    BITMAPINFO* info = reinterpret_cast<BITMAPINFO*>(caller.info.data());
    struct {
        UINT start, lines;
        int done;
    } ranges[] = {{0, 2, 2}, {1, UINT_MAX, 1}, {0, UINT_MAX, 2}, {2, 1, 0}, {UINT_MAX, 2, 0},
                  {UINT_MAX, UINT_MAX, 0}, {0x80000000u, 1, 0}, {0, 0, 0}};
    for (const auto& r : ranges) {
        EXPECT_EQ(SetDIBits(dc, target, r.start, r.lines, caller.bits.data(), info, DIB_RGB_COLORS), r.done)
            << r.start << " " << r.lines;
        // Writes into the same 16 bytes that SetDIBits just read, so a count that is not limited
        // would show as a write past the end.
        EXPECT_EQ(GetDIBits(dc, target, r.start, r.lines, caller.bits.data(), info, DIB_RGB_COLORS), r.done)
            << r.start << " " << r.lines;
    }
    DeleteObject(target);
}

TEST_F(ImageHostileTest, StretchDibSourceAndDestinationExtremes) {
    HDC dc = Canvas(4, 4);
    CallerDib caller(Plain(2, 2, 24));
    // The values sit at the edges where adding, negating or multiplying an int overflows: -INT_MIN
    // does not fit, and neither does 2^30 + 2^30. The 8 x 8 pairs also include zero and mirrored
    // extents.
    const int extremes[] = {INT_MIN, -(1 << 30), -1, 0, 1, 2, 1 << 30, INT_MAX};
    for (int a : extremes)
        for (int b : extremes) {
            // Coordinates and extents of both rectangles from the same pair.
            int done = StretchDIBits(dc, a, b, b, a, a, b, b, a, caller.bits.data(), caller.Info(), DIB_RGB_COLORS,
                                     SRCCOPY);
            // Either the call is refused or it reports the two source lines; a clipped or scaled
            // line count is not accepted.
            EXPECT_TRUE(done == 0 || done == 2) << a << " " << b;
            // The destination is now the whole canvas, so the extremes are met by the source
            // rectangle alone and cannot be clipped away with the target.
            done = StretchDIBits(dc, 0, 0, 4, 4, a, b, a, b, caller.bits.data(), caller.Info(), DIB_RGB_COLORS,
                                 SRCCOPY);
            EXPECT_TRUE(done == 0 || done == 2) << a << " " << b;
        }
    // Plain fills its bits with 0x5A, so each of the 16 pixels must be white or that grey. Another
    // colour would mean that pixels were read from outside the source.
    EXPECT_EQ(CountColor(dc, RECT{0, 0, 4, 4}, RGB(255, 255, 255)) + CountColor(dc, RECT{0, 0, 4, 4}, 0x5A5A5A), 16);
}

// A mask with gaps (or wider than the channel) is read as what it is, but
// its value stays within its own colour: no bits in the others or in the
// fourth byte.
TEST_F(ImageHostileTest, ScatteredMasksStayInTheirOwnColour) {
    HDC dc = Canvas(1, 1);
    HBITMAP target = CreateBitmap(1, 1, 1, 32, nullptr);
    ASSERT_TRUE(target);
    // Read back as one 32-bit pixel without masks, so the whole word can be examined, its fourth
    // byte included.
    CallerDib readBack(Plain(1, 1, 32));
    BITMAPINFO* readInfo = reinterpret_cast<BITMAPINFO*>(readBack.info.data());
    for (int channel = 0; channel < 3; ++channel)
        for (uint32_t mask : {0x8001u, 0xF00Fu, 0xFFFFu}) {
            Dib dib = Plain(1, 1, 16, BI_BITFIELDS);
            // The other two masks are zero, so a bit found in their colours can only have spilled
            // from the channel under test.
            dib.table.assign(12, 0);
            // The masks are stored red, green, blue, so channel 1 goes to byte 4.
            Poke32(dib.table, size_t(4 * channel), mask);
            // The 16-bit pixel is 0xFFFF, with two bytes of row padding. It sets all bits of the
            // mask, which gives the largest value and so the likeliest spill: 0xFFFF must be
            // brought down to 8 bits before it is placed.
            dib.bits = {0xFF, 0xFF, 0, 0};
            CallerDib caller(dib);
            ASSERT_EQ(SetDIBits(dc, target, 0, 1, caller.bits.data(), caller.Info(), DIB_RGB_COLORS), 1);
            ASSERT_EQ(GetDIBits(dc, target, 0, 1, readBack.bits.data(), readInfo, DIB_RGB_COLORS), 1);
            uint32_t word;
            std::memcpy(&word, readBack.bits.data(), 4);
            // The byte this colour takes in the word: 0xFF0000 for red, 0xFF00 for green and 0xFF
            // for blue.
            uint32_t own = 0xFFu << (16 - 8 * channel);
            EXPECT_EQ(word & ~own, 0u) << "channel " << channel << " mask " << std::hex << mask << " word " << word;
        }
    DeleteObject(target);
}

// PNG: a chunk's CRC covers its type and data.
uint32_t Crc32(const uint8_t* data, size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // Handles the byte one bit at a time, lowest first. 0 - (crc & 1) is all ones when the low
        // bit is set and zero otherwise, so the polynomial is applied only then, without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// PNG stores numbers with the high byte first, unlike the BMP fields that Poke32 writes: 1000
// becomes 00 00 03 E8.
void PokeBig32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + size_t(i)] = uint8_t(value >> (24 - 8 * i));
}

// The IHDR chunk follows the 8-byte signature: length, "IHDR", 13 bytes of
// data (width, height, depth, colour type, ...), CRC.
constexpr size_t kIhdrData = 16, kIhdrCrc = 29, kIhdrEnd = 33;

// `at` counts from the start of the IHDR data: 0 is the width, 4 the height. The PNG is taken by
// value, so the valid bytes stay as they were and calls can be nested to change both.
std::vector<uint8_t> WithIhdr(std::vector<uint8_t> png, size_t at, uint32_t value, bool fixCrc = true) {
    PokeBig32(png, kIhdrData + at, value);
    // Covers 17 bytes from byte 12, the type and the 13 data bytes but not the length before them.
    // Without a matching CRC the reader could refuse the file for that alone, and the changed
    // field would never be tested.
    if (fixCrc) PokeBig32(png, kIhdrCrc, Crc32(png.data() + 12, 4 + 13));
    return png;
}

// For the fields of one byte: 8 is the bit depth, 9 the colour type and 12 the interlace method.
// WithIhdr would overwrite the three bytes behind them as well.
std::vector<uint8_t> WithIhdrByte(std::vector<uint8_t> png, size_t at, uint8_t value) {
    png[kIhdrData + at] = value;
    PokeBig32(png, kIhdrCrc, Crc32(png.data() + 12, 4 + 13));
    return png;
}

TEST_F(ImageHostileTest, PngFilesThatLieAreRefused) {
    std::shared_ptr<Surface> picture = Surface::Create(3, 2);
    ASSERT_TRUE(picture);
    picture->Fill(0x123456);
    // The valid file comes from the project's own writer, so the cases below do not depend on a
    // stored sample.
    ASSERT_TRUE(WriteSurfacePng(*picture, path_));
    std::vector<uint8_t> good;
    {
        FILE* f = std::fopen(path_.c_str(), "rb");
        ASSERT_TRUE(f);
        // `c` is an int so that a byte of 0xFF is not taken for EOF.
        for (int c; (c = std::fgetc(f)) != EOF;) good.push_back(uint8_t(c));
        std::fclose(f);
    }
    // The "image data cut" case keeps kIhdrEnd + 12 = 45 bytes, so a file no longer than that
    // would be left whole and the case would test nothing.
    ASSERT_GT(good.size(), kIhdrEnd + 12);
    struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"signature cut", Kept(good, 4)},
        {"signature alone", Kept(good, 8)},
        {"header chunk cut", Kept(good, 20)},
        {"header chunk alone", Kept(good, kIhdrEnd)},
        {"image data cut", Kept(good, kIhdrEnd + 12)},
        {"header CRC wrong", WithIhdr(good, 0, 4, false)},
        {"width 0", WithIhdr(good, 0, 0)},
        {"height 0", WithIhdr(good, 4, 0)},
        {"width 2^31-1", WithIhdr(good, 0, 0x7FFFFFFF)},
        {"width 2^31", WithIhdr(good, 0, 0x80000000u)},
        {"width 0xFFFFFFFF", WithIhdr(good, 0, 0xFFFFFFFF)},
        {"more pixels than a surface holds", WithIhdr(WithIhdr(good, 0, 100000), 4, 100000)},
        {"more rows than the data", WithIhdr(good, 4, 1000)},
        {"bit depth 3", WithIhdrByte(good, 8, 3)},
        {"colour type 7", WithIhdrByte(good, 9, 7)},
        {"interlace 9", WithIhdrByte(good, 12, 9)},
    };
    for (const auto& c : cases) {
        Write(c.bytes);
        EXPECT_FALSE(ReadSurfacePng(path_)) << c.name;
    }
    // The untouched bytes go through the same Write and must load, which shows that the refusals
    // above came from the damage and not from the copying.
    Write(good);
    std::shared_ptr<Surface> back = ReadSurfacePng(path_);
    ASSERT_TRUE(back);
    // The last pixel of the 3 x 2 picture, so both rows and the full width must have been decoded.
    EXPECT_EQ(back->Pixel(2, 1), 0x123456u);
    EXPECT_FALSE(ReadSurfacePng(path_ + ".missing"));
}

}  // namespace
}  // namespace vxp::gdi::testing
