/*
 * Exports charts as PNG and JPEG to files, memory blocks and the clipboard, and has outside
 * programs judge the results. CommandOutput runs ImageMagick or pngcheck and returns what it
 * prints; Decoded turns an image file into plain RGB bytes that can be counted or compared with
 * the chart's window. Blocks and clipboard data are written to files first so that the same
 * decoder can read them. Other cases inject write, clipboard and display conditions and look at
 * what is left behind. Both programs must be installed for the checks to pass.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "frame/chart_registry.h"
#include "output/image_outputs_host.h"
#include "platform/gdi/dc.h"
#include "platform/testing/clipboard_testing.h"
#include "platform/testing/file_testing.h"

namespace {

using vx::testing::Bytes;
using vxp::testing::AnswerNextMessageBox;
using vxp::testing::MessageBoxesShown;

// A command that cannot start gives an empty text, and the exit status is not looked at, so
// callers notice a failure by the missing output.
std::string CommandOutput(const std::string& command) {
    std::string text;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return text;
    char buffer[4096];
    // Appending by count keeps zero bytes, which raw pixel data is full of.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    pclose(pipe);
    return text;
}

// The pixels an outside decoder (ImageMagick) reads of an image file, as
// RGB bytes, rows top first.
Bytes Decoded(const std::string& path) {
    const std::string rgb = CommandOutput("convert '" + path + "' -depth 8 rgb:- 2>/dev/null");
    return Bytes(rgb.begin(), rgb.end());
}

void WriteBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Copies the data out, so the caller can free the block at once. GlobalSize gives the length,
// which the tests hold against the length the export returned.
Bytes BlockBytes(HGLOBAL block) {
    const auto* data = static_cast<const BYTE*>(GlobalLock(block));
    Bytes bytes(data, data + GlobalSize(block));
    GlobalUnlock(block);
    return bytes;
}

class EncodedOutputsTest : public vx::testing::ImageOutputsHost {
protected:
    // The mean difference of the channels between the decoded file and the
    // chart's window.
    static double MeanDifference(HWND chart, const Bytes& rgb) {
        const vxp::testing::Pixels window = vxp::testing::ReadPixels(chart);
        // A size that does not match cannot be compared pixel by pixel; 255 is the greatest mean
        // there can be and fails any bound set below.
        if (rgb.size() != size_t(window.width) * size_t(window.height) * 3) return 255;
        double total = 0;
        for (int y = 0; y < window.height; ++y)
            for (int x = 0; x < window.width; ++x) {
                const COLORREF c = window.At(x, y);
                const BYTE* p = &rgb[(size_t(y) * size_t(window.width) + size_t(x)) * 3];
                // Adds the three channel differences of a pixel; the divisor counts channels, so a
                // picture off by 1 in every channel gives 1.0.
                total += std::abs(p[0] - GetRValue(c)) + std::abs(p[1] - GetGValue(c)) + std::abs(p[2] - GetBValue(c));
            }
        return total / (3.0 * window.width * window.height);
    }
    template <class Export>
    Bytes ToBlock(Export&& run, int* length) {
        HGLOBAL block{};
        *length = run(&block);
        // An export that fails may leave the handle null, which gives empty bytes and nothing to
        // free. The length goes back separately, so a caller can compare the two.
        Bytes bytes = block ? BlockBytes(block) : Bytes();
        if (block) GlobalFree(block);
        return bytes;
    }
};

TEST_F(EncodedOutputsTest, DecodedFilesShowTheChartsPixels) {
    SIZE client{};
    // Exporting at the client size makes the files match the window pixel for pixel, which
    // MeanDifference needs.
    const HWND chart = ShownGraph(&client);
    const std::string png = Path("chart.png"), jpeg = Path("chart.jpg");
    ASSERT_TRUE(VXcopypngtofile(chart, &client, png.c_str()));
    ASSERT_TRUE(VXcopyjpegtofile(chart, &client, jpeg.c_str()));
    EXPECT_LT(MeanDifference(chart, Decoded(png)), 0.5) << "the PNG is lossless";
    EXPECT_LT(MeanDifference(chart, Decoded(jpeg)), 8.0) << "the JPEG is close at quality 100";
    // The error stream is joined in, so a complaint of pngcheck shows up in the failure text.
    const std::string check = CommandOutput("pngcheck -v '" + png + "' 2>&1");
    EXPECT_NE(check.find("No errors"), std::string::npos) << check;
    EXPECT_NE(check.find("tIME"), std::string::npos);
    EXPECT_NE(check.find("tEXt"), std::string::npos);
    EXPECT_EQ(check.find("tRNS"), std::string::npos) << "no transparency by default";
    EXPECT_NE(check.find("interlaced"), std::string::npos) << "Adam7 by default";
    // The metafile kept during an export must be let go by its end.
    EXPECT_EQ(vx::FindChart(chart)->m_hExportMeta, HMETAFILE());
}

TEST_F(EncodedOutputsTest, ThePngOptionsReachTheFile) {
    const HWND chart = SampleGraph();
    VXnset(chart, VXP_bPNGTRANSPARENT, 1);
    VXnset(chart, VXP_bPNGINTERLACED, 0);
    const std::string png = Path("options.png");
    SIZE size = {240, 180};
    ASSERT_TRUE(VXcopypngtofile(chart, &size, png.c_str()));
    const std::string check = CommandOutput("pngcheck -v '" + png + "' 2>&1");
    EXPECT_NE(check.find("tRNS"), std::string::npos) << check;
    EXPECT_NE(check.find("non-interlaced"), std::string::npos) << check;
}

TEST_F(EncodedOutputsTest, MemoryBlocksHoldWholeFilesAndBadSizesNone) {
    const HWND chart = SampleGraph();
    SIZE size = {300, 200};
    int length = 0;
    Bytes jpeg = ToBlock([&](HGLOBAL* b) { return VXcopyjpegtohglobal(chart, &size, b); }, &length);
    ASSERT_GT(length, 2);
    EXPECT_EQ(size_t(length), jpeg.size());
    // A JPEG stream opens with the marker FF D8.
    EXPECT_EQ(Bytes(jpeg.begin(), jpeg.begin() + 2), (Bytes{0xFF, 0xD8}));
    const std::string file = Path("block.jpg");
    WriteBytes(file, jpeg);
    EXPECT_EQ(Decoded(file).size(), 300u * 200u * 3u) << "an outside decoder reads it";

    Bytes png = ToBlock([&](HGLOBAL* b) { return VXcopypngtohglobal(chart, &size, b); }, &length);
    ASSERT_GT(length, 8);
    EXPECT_EQ(size_t(length), png.size());
    // The eight bytes of the PNG signature.
    EXPECT_EQ(Bytes(png.begin(), png.begin() + 8), (Bytes{0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A}));

    // Zero and negative sides, a side of 40000 in an image of only 400,000 pixels, and a square of
    // 400 million pixels.
    for (const SIZE bad : {SIZE{0, 100}, SIZE{-5, 100}, SIZE{40000, 10}, SIZE{20000, 20000}}) {
        SCOPED_TRACE(::testing::Message() << bad.cx << " x " << bad.cy);
        SIZE asked = bad;
        // Emptying the log makes the entry found below belong to this size.
        debugLines.clear();
        // A value that is not null shows that the failing call clears the caller's handle.
        HGLOBAL block = HGLOBAL(1);
        EXPECT_EQ(VXcopypngtohglobal(chart, &asked, &block), 0);
        EXPECT_EQ(block, HGLOBAL());
        EXPECT_TRUE(TakeLogged(50020));
    }
    size = {31, 32};
    HGLOBAL block{};
    EXPECT_EQ(VXcopyjpegtohglobal(chart, &size, &block), 0) << "the JPEG block checks its sides";
    EXPECT_EQ(block, HGLOBAL());
}

TEST_F(EncodedOutputsTest, APngOf5000By5000IsAccepted) {
    const HWND chart = SampleGraph();
    SIZE size = {5000, 5000};
    int length = 0;
    const Bytes png = ToBlock([&](HGLOBAL* b) { return VXcopypngtohglobal(chart, &size, b); }, &length);
    // The signature takes 8 bytes and the IHDR chunk 25: length 4, type 4, data 13 and checksum 4.
    ASSERT_GT(length, 33);
    // PNG numbers are big-endian. The width starts at 8 + 4 + 4 = 16 and the height follows at 20.
    const auto word = [&](size_t at) { return (png[at] << 24) | (png[at + 1] << 16) | (png[at + 2] << 8) | png[at + 3]; };
    EXPECT_EQ(word(16), 5000) << "IHDR width";
    EXPECT_EQ(word(20), 5000);
}

TEST_F(EncodedOutputsTest, ADenseChartsPngHasTheSamePixelsInterlacedOrNotOnOneOrAllThreads) {
    const HWND chart = SampleGraph();
    constexpr int kPoints = 20000;
    std::vector<float> walks(4 * kPoints);
    float value = 50.0f;
    // One walk runs on through all four subsets with steps from -3 to 3. It is computed from the
    // index, so the picture is the same in each run.
    for (size_t i = 0; i < walks.size(); ++i) walks[i] = value += float(int(i * 2654435761u % 7) - 3);
    VXnset(chart, VXP_nSUBSETS, 4);
    VXnset(chart, VXP_nPOINTS, kPoints);
    VXvset(chart, VXP_afYDATA, walks.data(), int(walks.size()));
    VXreinitialize(chart);
    SIZE size = {800, 600};
    Bytes reference;
    // The first round, one thread and interlaced, sets the reference; the other three must decode
    // to the same bytes.
    for (const int threads : {1, 0}) {
        for (const int interlaced : {1, 0}) {
            SCOPED_TRACE(::testing::Message() << "threads " << threads << ", interlaced " << interlaced);
            ASSERT_TRUE(VxSetThreads(threads));
            VXnset(chart, VXP_bPNGINTERLACED, interlaced);
            const std::string file = Path("dense" + std::to_string(threads) + std::to_string(interlaced) + ".png");
            ASSERT_TRUE(VXcopypngtofile(chart, &size, file.c_str()));
            const std::string check = CommandOutput("pngcheck '" + file + "' 2>&1");
            EXPECT_NE(check.find("OK"), std::string::npos) << check;
            const Bytes rgb = Decoded(file);
            ASSERT_EQ(rgb.size(), 800u * 600u * 3u);
            if (reference.empty()) reference = rgb;
            EXPECT_TRUE(rgb == reference);
        }
    }
    // The thread count is not a setting of this chart, so it is put back to 0 for the tests that
    // follow.
    VxSetThreads(0);
}

TEST_F(EncodedOutputsTest, TheClipboardGetsAWholePngFile) {
    const HWND chart = SampleGraph();
    SIZE size = {200, 150};
    ASSERT_TRUE(VXcopypngtoclipboard(chart, &size));
    // Registering a name again returns the same number, so this is the format the export used.
    const UINT format = RegisterClipboardFormat("PNG");
    EXPECT_EQ(ClipboardFormats(), std::vector<UINT>{format});
    const Bytes png = ClipboardBlock(format);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    const std::string file = Path("clipboard.png");
    WriteBytes(file, png);
    EXPECT_EQ(Decoded(file).size(), 200u * 150u * 3u);
    // One side just under 32 is enough for a refusal.
    size = {31, 32};
    EXPECT_FALSE(VXcopypngtoclipboard(chart, &size));
    // A good size again, so that only the injected clipboard failure can make the next call fail.
    size = {200, 150};
    vxp::testing::FailNthSetClipboardData(1);
    EXPECT_FALSE(VXcopypngtoclipboard(chart, &size));
}

TEST_F(EncodedOutputsTest, WriteFailuresShowAnOkBoxAndLeaveNoFile) {
    const HWND chart = SampleGraph();
    SIZE size = {200, 150};
    // The list of boxes keeps growing across tests, so only those after this count are looked at.
    const size_t shown = MessageBoxesShown().size();
    for (const bool jpeg : {false, true}) {
        SCOPED_TRACE(jpeg ? "JPEG" : "PNG");
        const std::string file = Path(jpeg ? "failed.jpg" : "failed.png");
        vxp::testing::FailNextFileWrites(1);
        // The answer has to be queued before the export, which waits in its message box.
        AnswerNextMessageBox(IDOK);
        EXPECT_FALSE(jpeg ? VXcopyjpegtofile(chart, &size, file.c_str()) : VXcopypngtofile(chart, &size, file.c_str()));
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    ASSERT_EQ(MessageBoxesShown().size(), shown + 2);
    for (size_t i = shown; i < shown + 2; ++i) {
        EXPECT_EQ(MessageBoxesShown()[i].text, vx::LoadResourceText(61736));
        EXPECT_EQ(MessageBoxesShown()[i].type, UINT(MB_OK | MB_ICONEXCLAMATION));
    }
    EXPECT_FALSE(VXcopypngtofile(chart, &size, nullptr));
}

TEST_F(EncodedOutputsTest, ThePaletteDisplayGetsPalettePngsInMemoryButNoPngFile) {
    const vxp::gdi::ScreenSettings saved = vxp::gdi::Screen();
    vxp::gdi::ScreenSettings palette = saved;
    palette.bitsPixel = 8;
    vxp::gdi::SetScreen(palette);
    const HWND chart = SampleGraph();
    SIZE size = {200, 150};
    const std::string file = Path("palette.png");
    const BOOL filed = VXcopypngtofile(chart, &size, file.c_str());
    int length = 0;
    const Bytes png = ToBlock([&](HGLOBAL* b) { return VXcopypngtohglobal(chart, &size, b); }, &length);
    // The screen settings are shared, so they go back before the first check that could end the
    // test early. Both results are taken by then.
    vxp::gdi::SetScreen(saved);
    EXPECT_FALSE(filed);
    EXPECT_FALSE(std::filesystem::exists(file));
    ASSERT_GT(png.size(), 26u);
    // Byte 25 follows the signature, the chunk's length and type, width, height and bit depth: 8 +
    // 8 + 8 + 1.
    EXPECT_EQ(png[25], 3) << "colour type 3, a palette image";
    EXPECT_EQ(vx::FindChart(chart)->m_hExportMeta, HMETAFILE());
}

}  // namespace
