/*
 * Exports a chart as a bitmap to the clipboard and to BMP files, and checks the result byte by
 * byte. Dword, Word and BmpPixel decode the file independently of the exporter, and Identified has
 * ImageMagick read its size as a second opinion. The screen's colour depth decides the BMP's form,
 * 32 bits without a colour table or 8 bits with one, so a test that changes the screen settings
 * must put them back. Refusals are recognised by their logged message number.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "frame/chart_registry.h"
#include "output/image_outputs_host.h"
#include "platform/gdi/dc.h"
#include "platform/testing/clipboard_testing.h"
#include "platform/testing/file_testing.h"

namespace {

using vx::testing::Bytes;
using vx::testing::FileBytes;
using vxp::testing::AnswerNextMessageBox;
using vxp::testing::MessageBoxesShown;

// Assembles the bytes in little-endian order, as BMP fields are stored. Each byte is widened to
// DWORD first, so the shift by 24 stays unsigned. The caller must make sure that at + 3 lies
// inside the bytes.
DWORD Dword(const Bytes& bytes, size_t at) {
    return DWORD(bytes[at]) | DWORD(bytes[at + 1]) << 8 | DWORD(bytes[at + 2]) << 16 | DWORD(bytes[at + 3]) << 24;
}
WORD Word(const Bytes& bytes, size_t at) { return WORD(bytes[at] | bytes[at + 1] << 8); }

// What ImageMagick reads of a file: "WIDTHxHEIGHT DEPTH".
std::string Identified(const std::string& path) {
    // Errors of the tool are discarded, so a missing tool or an unreadable file yields empty text,
    // which then fails the comparison with the expected size.
    const std::string command = "identify -format '%wx%h' '" + path + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    char text[64] = {};
    const size_t read = fread(text, 1, sizeof text - 1, pipe);
    pclose(pipe);
    return std::string(text, read);
}

// The colour of a pixel of a bottom-up 32- or 8-bit BMP.
COLORREF BmpPixel(const Bytes& bmp, int x, int y) {
    const LONG width = LONG(Dword(bmp, 18)), height = LONG(Dword(bmp, 22));
    const WORD bits = Word(bmp, 28);
    // Rows are padded to whole 32-bit words: 201 pixels of 8 bits are 1608 bits, (1608 + 31) / 32
    // = 51 words, 204 bytes.
    const size_t row = ((size_t(width) * bits + 31) / 32) * 4;
    // The file's first row is the bottom one, so y = 0 finds the last row stored, height - 1 rows
    // past the start of the pixels.
    const size_t at = Dword(bmp, 10) + row * size_t(height - 1 - y) + size_t(x) * bits / 8;
    if (bits == 32) return RGB(bmp[at + 2], bmp[at + 1], bmp[at]);
    // An 8-bit pixel is an index into the colour table right after the 14 + 40 bytes of headers;
    // an entry is four bytes in the order blue, green, red, unused.
    const size_t entry = 54 + size_t(bmp[at]) * 4;
    return RGB(bmp[entry + 2], bmp[entry + 1], bmp[entry]);
}

class RasterOutputsTest : public vx::testing::ImageOutputsHost {
protected:
    // Pixels of the BMP that differ from the window's.
    static int DifferingPixels(HWND chart, const Bytes& bmp) {
        const vxp::testing::Pixels window = vxp::testing::ReadPixels(chart);
        int differing = 0;
        for (int y = 0; y < window.height; ++y)
            for (int x = 0; x < window.width; ++x) differing += BmpPixel(bmp, x, y) != window.At(x, y);
        return differing;
    }
};

TEST_F(RasterOutputsTest, TheSidesAndTheRatioAreGated) {
    const HWND chart = SampleGraph();
    struct Case {
        SIZE size;
        UINT message;  // 0: accepted
    };
    // Sides of 32 and 2000 are still accepted, 31, 2001 and -40 are not. 2000 x 200 passes at a
    // ratio of 10, while 2000 x 100, at 20, is refused under a message of its own.
    const Case cases[] = {{{32, 32}, 0},      {{2000, 200}, 0},     {{31, 32}, 50020},
                          {{2001, 100}, 50020}, {{2000, 100}, 50006}, {{-40, 100}, 50020}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.size.cx << " x " << c.size.cy);
        // Clipboard and log are emptied for each case; a bitmap left from an accepted size would
        // otherwise appear as the output of a refused one.
        vxp::user::ResetClipboard();
        debugLines.clear();
        SIZE size = c.size;
        EXPECT_EQ(VXcopybitmaptoclipboard(chart, &size), c.message ? 0 : 1);
        if (c.message) {
            EXPECT_TRUE(TakeLogged(c.message));
        }
        EXPECT_EQ(ClipboardFormats(), c.message ? std::vector<UINT>{} : std::vector<UINT>{CF_BITMAP});
        EXPECT_EQ(vx::FindChart(chart)->m_hExportMeta, HMETAFILE());
    }
}

TEST_F(RasterOutputsTest, TheJpegClipboardExportPutsTheSameBitmap) {
    const HWND chart = SampleGraph();
    SIZE size = {300, 200};
    ASSERT_TRUE(VXcopyjpegtoclipboard(chart, &size));
    EXPECT_EQ(ClipboardFormats(), std::vector<UINT>{CF_BITMAP});
    ASSERT_TRUE(OpenClipboard(HWND()));
    BITMAP bm{};
    EXPECT_TRUE(GetObject(HBITMAP(GetClipboardData(CF_BITMAP)), sizeof bm, &bm));
    CloseClipboard();
    EXPECT_EQ(bm.bmWidth, 300);
    EXPECT_EQ(bm.bmHeight, 200);
    // The same call with the same size succeeded above, so the refused SetClipboardData is what
    // makes this one fail.
    vxp::testing::FailNthSetClipboardData(1);
    EXPECT_FALSE(VXcopyjpegtoclipboard(chart, &size)) << "a refused bitmap is deleted, as the counts check";
}

TEST_F(RasterOutputsTest, ABmpOfTheTrueColourScreenHoldsTheChartsPixels) {
    SIZE client{};
    const HWND chart = ShownGraph(&client);
    const std::string path = Path("chart.bmp");
    ASSERT_TRUE(VXcopybitmaptofile(chart, &client, path.c_str()));
    const Bytes bmp = FileBytes(path);
    ASSERT_GT(bmp.size(), 54u);
    EXPECT_EQ(Word(bmp, 0), 0x4D42);
    EXPECT_EQ(Dword(bmp, 2), bmp.size());
    EXPECT_EQ(Dword(bmp, 10), 54u) << "no colour table";
    EXPECT_EQ(Word(bmp, 28), 32);
    EXPECT_EQ(Identified(path), std::to_string(client.cx) + "x" + std::to_string(client.cy));
    // A small difference is tolerated, less than one pixel in a hundred of the client area.
    EXPECT_LT(DifferingPixels(chart, bmp), client.cx * client.cy / 100);
}

TEST_F(RasterOutputsTest, ABmpOfThePaletteDisplayCarriesItsColourTable) {
    const vxp::gdi::ScreenSettings saved = vxp::gdi::Screen();
    vxp::gdi::ScreenSettings palette = saved;
    palette.bitsPixel = 8;
    vxp::gdi::SetScreen(palette);
    const HWND chart = SampleGraph();
    const std::string path = Path("palette.bmp");
    SIZE size = {200, 150};
    const BOOL written = VXcopybitmaptofile(chart, &size, path.c_str());
    // Restored before the first assertion, because a failing ASSERT_TRUE leaves the test at once
    // and the palette screen would stay in force for later tests.
    vxp::gdi::SetScreen(saved);
    ASSERT_TRUE(written);
    const Bytes bmp = FileBytes(path);
    ASSERT_GT(bmp.size(), 54u + 1024u);
    EXPECT_EQ(Word(bmp, 28), 8);
    // The pixels start after the headers and 256 entries of four bytes, at 54 + 1024 = 1078.
    EXPECT_EQ(Dword(bmp, 10), 54u + 256u * 4u);
    EXPECT_EQ(Identified(path), "200x150");
}

TEST_F(RasterOutputsTest, ACancelledWriteLeavesNoBmpAndANullNameIsRefused) {
    const HWND chart = SampleGraph();
    SIZE size = {200, 150};
    const std::string path = Path("cancelled.bmp");
    const size_t shown = MessageBoxesShown().size();
    // The write fails once and the message box that follows is answered with Cancel, so the export
    // gives up and must remove the file it had begun.
    vxp::testing::FailNextFileWrites(1);
    AnswerNextMessageBox(IDCANCEL);
    EXPECT_FALSE(VXcopybitmaptofile(chart, &size, path.c_str()));
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_EQ(MessageBoxesShown().size(), shown + 1);
    EXPECT_EQ(MessageBoxesShown().back().text, vx::LoadResourceText(61736));
    debugLines.clear();
    EXPECT_FALSE(VXcopybitmaptofile(chart, &size, nullptr));
    EXPECT_TRUE(TakeLogged(50019));
}

}  // namespace
