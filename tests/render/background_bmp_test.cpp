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
    const int stride = (w * 3 + 3) / 4 * 4;
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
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
            uint8_t* p = bytes.data() + file.bfOffBits + (h - 1 - y) * stride + x * 3;
            p[0] = 100, p[1] = uint8_t(y * 40), p[2] = uint8_t(x * 40);
        }
    return bytes;
}

BITMAPINFOHEADER& Info(std::vector<uint8_t>& bytes) {
    return *reinterpret_cast<BITMAPINFOHEADER*>(bytes.data() + sizeof(BITMAPFILEHEADER));
}
BITMAPFILEHEADER& File(std::vector<uint8_t>& bytes) { return *reinterpret_cast<BITMAPFILEHEADER*>(bytes.data()); }

class BmpFileTest : public ::testing::Test {
protected:
    ~BmpFileTest() override {
        std::remove(path_.c_str());
        EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::GdiObject), objects_);
    }
    const char* Write(const std::vector<uint8_t>& bytes) {
        FILE* f = std::fopen(path_.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        return path_.c_str();
    }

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
    EXPECT_EQ(GetPixel(hMem, 4, 2), RGB(160, 80, 100));
    SelectObject(hMem, old);
    DeleteDC(hMem);
    DeleteObject(hBitmap);
}

TEST_F(BmpFileTest, HostileFilesAreRefused) {
    using Damage = std::function<void(std::vector<uint8_t>&)>;
    const struct {
        const char* what;
        Damage damage;
    } cases[] = {
        {"truncated pixels", [](auto& b) { b.resize(b.size() - 4); }},
        {"truncated header", [](auto& b) { b.resize(30); }},
        {"empty", [](auto& b) { b.clear(); }},
        {"no signature", [](auto& b) { File(b).bfType = 0x1234; }},
        {"bits beyond the end", [](auto& b) { File(b).bfOffBits = DWORD(b.size() + 10); }},
        {"bits inside the header", [](auto& b) { File(b).bfOffBits = 20; }},
        {"huge width", [](auto& b) { Info(b).biWidth = 100000; }},
        {"huge height", [](auto& b) { Info(b).biHeight = 1 << 30; }},
        {"most negative height", [](auto& b) { Info(b).biHeight = INT32_MIN; }},
        {"too many pixels", [](auto& b) { Info(b).biWidth = 16000, Info(b).biHeight = 16000; }},
        {"zero width", [](auto& b) { Info(b).biWidth = 0; }},
        {"negative width", [](auto& b) { Info(b).biWidth = -5; }},
        {"zero planes", [](auto& b) { Info(b).biPlanes = 0; }},
        {"odd depth", [](auto& b) { Info(b).biBitCount = 7; }},
        {"unknown compression", [](auto& b) { Info(b).biCompression = 9; }},
        {"RLE on 24 bits", [](auto& b) { Info(b).biCompression = BI_RLE8; }},
        {"header size too large", [](auto& b) { Info(b).biSize = 5000; }},
        {"header size too small", [](auto& b) { Info(b).biSize = 12; }},
        {"colour count beyond the depth",
         [](auto& b) {
             Info(b).biBitCount = 8;
             Info(b).biClrUsed = 300;
         }},
        {"colour table beyond the bits",
         [](auto& b) {
             Info(b).biBitCount = 8;
             Info(b).biClrUsed = 0;  // 256 colours that the file does not hold
         }},
        {"RLE size beyond the file",
         [](auto& b) {
             Info(b).biBitCount = 8;
             Info(b).biClrUsed = 1;
             File(b).bfOffBits += 4;
             Info(b).biCompression = BI_RLE8;
             Info(b).biSizeImage = 1 << 20;
         }},
    };
    for (const auto& c : cases) {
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
    Info(bytes).biWidth = 100000;
    RBaseEntFields chart;
    vxtest::SetUnscaled(chart, 50, 50);
    chart.m_bBitmapGradients = TRUE;
    chart.m_crDeskBack = vx::kStyledBackground;
    chart.m_strBackBitmap = Write(bytes);
    chart.m_nBackBitmapStyle = 1;
    vxtest::Canvas canvas(50, 50, 0x123456);
    const RECT all{0, 0, 50, 50};
    vx::PaintBackground(chart, canvas.dc()->GetSafeHdc(), canvas.dc()->GetSafeHdc(), &all);
    EXPECT_FALSE(chart.m_hBackBitmap);
    EXPECT_EQ(canvas.Count(RECT{0, 0, 50, 50}, 0x123456), 50 * 50);

    chart.m_strBackBitmap = Write(Bmp24(5, 3));  // a sound file under the same name
    vx::PaintBackground(chart, canvas.dc()->GetSafeHdc(), canvas.dc()->GetSafeHdc(), &all);
    EXPECT_TRUE(chart.m_hBackBitmap);
    EXPECT_EQ(canvas.Count(RECT{0, 0, 49, 49}, 0x123456), 0) << "stretched over the desk";
    DeleteObject(chart.m_hBackBitmap);
    chart.m_hBackBitmap = HBITMAP();
}

}  // namespace
