/*
 * Feeds sound and damaged bitmap files to the BMP reader and to the background painting and named
 * bitmap loading that use it. Bmp24 builds a correct file in memory, EditHeaders or a direct
 * change to the bytes damages it, and the fixture writes it to one temporary path. When a test
 * ends, the fixture removes the file and expects the number of live GDI objects to be what it was
 * at the start, so each test must delete the bitmaps it received.
 */
#include "render/bmp_reader.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "drawing_test_support.h"
#include "platform/kernel/handle_table.h"
#include "render/backgrounds.h"

namespace {

// A 24-bit w x h BMP whose pixel (x, y) is RGB(x * 40, y * 40, 100).
std::vector<uint8_t> Bmp24(int w, int h) {
    // Rows are padded to a multiple of four bytes: for w = 5, 15 bytes of pixels become 18 / 4 * 4
    // = 16.
    const int stride = (w * 3 + 3) / 4 * 4;
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
    // For 5 by 3 this is 14 + 40 bytes of headers plus 16 * 3 = 48 bytes of pixels, 102 in all.
    file.bfSize = file.bfOffBits + DWORD(stride * h);
    info.biSize = sizeof info;
    info.biWidth = w;
    info.biHeight = h;
    info.biPlanes = 1;
    info.biBitCount = 24;
    std::vector<uint8_t> bytes(file.bfSize);
    std::memcpy(bytes.data(), &file, sizeof file);
    std::memcpy(bytes.data() + sizeof file, &info, sizeof info);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // A positive height means that rows are stored bottom up, so y = 0 goes into the last
            // row of the file.
            uint8_t* p = bytes.data() + file.bfOffBits + (h - 1 - y) * stride + x * 3;
            // The bytes of a 24-bit pixel are in the order blue, green, red. The products fit a
            // byte up to a coordinate of 6, where they reach 240.
            p[0] = 100, p[1] = uint8_t(y * 40), p[2] = uint8_t(x * 40);
        }
    return bytes;
}

// The two headers of a file, edited as copies (the info header is not
// aligned in the file) and written back.
struct Headers {
    BITMAPFILEHEADER file;
    BITMAPINFOHEADER info;
};

// The bytes must already hold both headers, because the copies take their full size unchecked.
template <class Edit>
void EditHeaders(std::vector<uint8_t>& bytes, Edit edit) {
    Headers h;
    std::memcpy(&h.file, bytes.data(), sizeof h.file);
    std::memcpy(&h.info, bytes.data() + sizeof h.file, sizeof h.info);
    edit(h);
    std::memcpy(bytes.data(), &h.file, sizeof h.file);
    std::memcpy(bytes.data() + sizeof h.file, &h.info, sizeof h.info);
}

class BmpFileTest : public ::testing::Test {
protected:
    // The destructor runs after the test body, when the bitmaps and DCs made there should be gone.
    // The count it compares with was taken when the fixture was constructed.
    ~BmpFileTest() override {
        std::remove(path_.c_str());
        EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::GdiObject), objects_);
    }
    // The returned pointer belongs to path_ and stays valid as long as the fixture. Each call
    // overwrites the previous file under the same name.
    const char* Write(const std::vector<uint8_t>& bytes) {
        FILE* f = std::fopen(path_.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        return path_.c_str();
    }

    // The process id keeps test processes running side by side from writing to each other's file.
    std::string path_ = testing::TempDir() + "bmp_file_test_" + std::to_string(getpid()) + ".bmp";
    size_t objects_ = vxp::LiveHandleCount(vxp::HandleKind::GdiObject);
};

TEST_F(BmpFileTest, SoundFileLoadsAtItsOwnSize) {
    HBITMAP hBitmap = vx::ReadBmpFile(Write(Bmp24(5, 3)));
    ASSERT_TRUE(hBitmap);
    BITMAP info{};
    GetObject(hBitmap, sizeof info, &info);
    EXPECT_EQ(info.bmWidth, 5);
    EXPECT_EQ(info.bmHeight, 3);
    HDC hMem = CreateCompatibleDC(HDC());
    HGDIOBJ old = SelectObject(hMem, hBitmap);
    // The last column of the bottom row gives RGB(4 * 40, 2 * 40, 100). With three different
    // channel values, a reader that swapped channels or flipped the rows would fail here.
    EXPECT_EQ(GetPixel(hMem, 4, 2), RGB(160, 80, 100));
    SelectObject(hMem, old);
    DeleteDC(hMem);
    DeleteObject(hBitmap);
}

TEST_F(BmpFileTest, HostileFilesAreRefused) {
    using Damage = std::function<void(std::vector<uint8_t>&)>;
    // Turns a header edit into a change of the whole file. The edit is captured by value because
    // the stored function is called long after this expression has ended.
    auto headers = [](auto edit) { return Damage([edit](std::vector<uint8_t>& b) { EditHeaders(b, edit); }); };
    const struct {
        const char* what;
        Damage damage;
    } cases[] = {
        {"truncated pixels", [](auto& b) { b.resize(b.size() - 4); }},
        {"truncated header", [](auto& b) { b.resize(30); }},
        {"empty", [](auto& b) { b.clear(); }},
        {"no signature", headers([](Headers& h) { h.file.bfType = 0x1234; })},
        {"bits beyond the end", headers([](Headers& h) { h.file.bfOffBits = h.file.bfSize + 10; })},
        {"bits inside the header", headers([](Headers& h) { h.file.bfOffBits = 20; })},
        {"huge width", headers([](Headers& h) { h.info.biWidth = 100000; })},
        {"huge height", headers([](Headers& h) { h.info.biHeight = 1 << 30; })},
        {"most negative height", headers([](Headers& h) { h.info.biHeight = INT32_MIN; })},
        {"too many pixels", headers([](Headers& h) { h.info.biWidth = 16000, h.info.biHeight = 16000; })},
        {"zero width", headers([](Headers& h) { h.info.biWidth = 0; })},
        {"negative width", headers([](Headers& h) { h.info.biWidth = -5; })},
        {"zero planes", headers([](Headers& h) { h.info.biPlanes = 0; })},
        {"odd depth", headers([](Headers& h) { h.info.biBitCount = 7; })},
        {"unknown compression", headers([](Headers& h) { h.info.biCompression = 9; })},
        {"RLE on 24 bits", headers([](Headers& h) { h.info.biCompression = BI_RLE8; })},
        {"header size too large", headers([](Headers& h) { h.info.biSize = 5000; })},
        {"header size too small", headers([](Headers& h) { h.info.biSize = 12; })},
        {"colour count beyond the depth",
         headers([](Headers& h) {
             // Eight bits can address 256 colours at most, so a count of 300 cannot be right.
             h.info.biBitCount = 8;
             h.info.biClrUsed = 300;
         })},
        {"colour table beyond the bits",
         headers([](Headers& h) {
             // A count of zero means the full table. Its 256 entries of four bytes need 1024
             // bytes, but bfOffBits still places the pixels directly after the headers.
             h.info.biBitCount = 8;
             h.info.biClrUsed = 0;  // 256 colours that the file does not hold
         })},
        {"RLE size beyond the file",
         headers([](Headers& h) {
             h.info.biBitCount = 8;
             h.info.biClrUsed = 1;
             // Moves the pixels behind a colour table of one four-byte entry, so the table itself
             // fits and the image size of 1 << 20 is left as the claim that the file cannot meet.
             h.file.bfOffBits += 4;
             h.info.biCompression = BI_RLE8;
             h.info.biSizeImage = 1 << 20;
         })},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh sound file, so damage does not add up from one case to the
        // next.
        std::vector<uint8_t> bytes = Bmp24(5, 3);
        c.damage(bytes);
        EXPECT_FALSE(vx::ReadBmpFile(Write(bytes))) << c.what;
    }
}

TEST_F(BmpFileTest, NamesThatAreNotBitmapFiles) {
    EXPECT_FALSE(vx::ReadBmpFile(nullptr));
    EXPECT_FALSE(vx::ReadBmpFile(""));
    EXPECT_FALSE(vx::ReadBmpFile("/nonexistent/dir/picture.bmp"));
    EXPECT_FALSE(vx::ReadBmpFile(testing::TempDir().c_str())) << "a directory";
    EXPECT_FALSE(vx::ReadBmpFile("/dev/zero")) << "not a regular file";
}

TEST_F(BmpFileTest, RefusedDeskBitmapLeavesTheDesk) {
    std::vector<uint8_t> bytes = Bmp24(5, 3);
    EditHeaders(bytes, [](Headers& h) { h.info.biWidth = 100000; });
    RBaseEntFields chart;
    vxtest::SetUnscaled(chart, 50, 50);
    chart.m_bBitmapGradients = TRUE;
    chart.m_crDeskBack = vx::kStyledBackground;
    chart.m_strBackBitmap = Write(bytes);
    chart.m_nBackBitmapStyle = 1;
    // The colour 0x123456 marks pixels that nothing has painted: all 2500 must remain after the
    // refused bitmap, and none in the counted area after the sound one.
    vxtest::Canvas canvas(50, 50, 0x123456);
    const RECT all{0, 0, 50, 50};
    vx::PaintBackground(chart, canvas.dc()->GetSafeHdc(), canvas.dc()->GetSafeHdc(), &all);
    // The handle stays null after a refusal, and the next paint must try the name again: the same
    // path loads once the file is sound.
    EXPECT_FALSE(chart.m_hBackBitmap);
    EXPECT_EQ(canvas.Count(RECT{0, 0, 50, 50}, 0x123456), 50 * 50);

    chart.m_strBackBitmap = Write(Bmp24(5, 3));  // a sound file under the same name
    vx::PaintBackground(chart, canvas.dc()->GetSafeHdc(), canvas.dc()->GetSafeHdc(), &all);
    EXPECT_TRUE(chart.m_hBackBitmap);
    EXPECT_EQ(canvas.Count(RECT{0, 0, 49, 49}, 0x123456), 0) << "stretched over the desk";
    // The chart holds the handle that PaintBackground loaded. The test deletes it so that the
    // fixture's object count balances, then clears the field so that the chart keeps no dead
    // handle.
    DeleteObject(chart.m_hBackBitmap);
    chart.m_hBackBitmap = HBITMAP();
}

TEST_F(BmpFileTest, ANameARestoredStateBroughtNamesBuiltInBitmapsOnly) {
    RBaseEntFields chart;
    const char* file = Write(Bmp24(5, 3));
    // One bit per bitmap name marks those that came from a restored state. Here these are the
    // table and area 2, which must refuse the file but accept the built-in 1700.
    chart.m_nStoredBitmapNames = vx::kTableBitmapName | vx::AreaBitmapName(2);
    for (UINT restored : {vx::kTableBitmapName, vx::AreaBitmapName(2)}) {
        EXPECT_FALSE(vx::LoadNamedBitmap(chart, restored, file)) << restored;
        HBITMAP builtIn = vx::LoadNamedBitmap(chart, restored, "1700");
        EXPECT_TRUE(builtIn) << restored;
        DeleteObject(builtIn);
    }
    // The desk and area 1 have no bit set in the mask, so the same file loads for them.
    for (UINT hostSet : {vx::kDeskBitmapName, vx::AreaBitmapName(1)}) {
        HBITMAP fromFile = vx::LoadNamedBitmap(chart, hostSet, file);
        EXPECT_TRUE(fromFile) << hostSet;
        DeleteObject(fromFile);
    }
}

}  // namespace
