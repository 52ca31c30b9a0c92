/*
 * Checks a picture or a text that a test has just produced against the stored copy of the same
 * name in the source tree. Both entry points find the stored path first and skip when
 * VX_SOURCE_DIR is unset. In update mode they overwrite the stored copy and return without
 * comparing. Otherwise pictures are compared pixel by pixel with a tolerance, and texts must be
 * equal byte for byte.
 */
#include "platform/gdi/golden_png.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/gdi/png_file.h"

namespace vxtest {
namespace {

// A pixel is off when a channel differs by more than this, and at most
// kShare of the pixels may be off.
constexpr int kChannel = 48;
constexpr double kShare = 0.01;

// Largest gap among the three low bytes; the top byte is ignored. For 0x102030 and 0x105030 it is
// 0x50 - 0x20 = 48, which is not above kChannel, so that pixel still passes.
int ChannelDifference(uint32_t a, uint32_t b) {
    int most = 0;
    for (int shift = 0; shift <= 16; shift += 8)
        most = std::max(most, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return most;
}

// tests/golden/NAME in the source folder, empty when VX_SOURCE_DIR is not set.
std::string GoldenPath(const std::string& name) {
    const char* source = std::getenv("VX_SOURCE_DIR");
    return source ? std::string(source) + "/tests/golden/" + name : std::string();
}

bool UpdatingGolden() {
    const char* update = std::getenv("VX_UPDATE_GOLDEN");
    return update && std::string(update) == "1";
}

// A file that cannot be opened reads as an empty string, so the caller checks that it exists
// first.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

void ExpectMatchesGolden(const std::string& written, int width, int height) {
    const std::string golden = GoldenPath(written);
    if (golden.empty()) GTEST_SKIP() << "VX_SOURCE_DIR not set: no golden picture to compare with";
    if (UpdatingGolden()) {
        std::filesystem::copy_file(written, golden, std::filesystem::copy_options::overwrite_existing);
        return;
    }
    auto expected = vxp::gdi::ReadSurfacePng(golden);
    auto actual = vxp::gdi::ReadSurfacePng(written);
    ASSERT_TRUE(expected) << golden << " is missing; run with VX_UPDATE_GOLDEN=1";
    ASSERT_TRUE(actual);
    ASSERT_EQ(expected->Width(), width);
    ASSERT_EQ(expected->Height(), height);
    int off = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) off += ChannelDifference(expected->Pixel(x, y), actual->Pixel(x, y)) > kChannel;
    // The limit is rounded down: 120 x 90 allows 108 pixels, while 10 x 9 gives 0.9 and so allows
    // none.
    EXPECT_LE(off, int(kShare * width * height)) << written << ": pixels far from the golden picture";
}

void ExpectMatchesGoldenText(const std::string& text, const std::string& name) {
    const std::string golden = GoldenPath(name);
    if (golden.empty()) GTEST_SKIP() << "VX_SOURCE_DIR not set: no golden text to compare with";
    if (UpdatingGolden()) {
        std::ofstream(golden, std::ios::binary) << text;
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(golden)) << golden << " is missing; run with VX_UPDATE_GOLDEN=1";
    EXPECT_EQ(text, ReadText(golden)) << name;
}

}  // namespace vxtest
