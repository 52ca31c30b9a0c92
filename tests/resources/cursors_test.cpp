#include "resources/cursors.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/kernel/modules.h"

namespace {

// A cursor file of one image, as cursor editors and viewers read them.
std::string WriteCursorFile(WORD id) {
    const std::vector<BYTE> resource = vx::LibraryCursorImage(id);
    const std::vector<BYTE> image(resource.begin() + 4, resource.end());  // without the hot spot
    std::vector<BYTE> file = {0, 0, 2, 0, 1, 0,  // a cursor directory of one entry
                              32, 32, 2, 0, resource[0], resource[1], resource[2], resource[3]};
    const auto put32 = [&file](size_t value) {
        for (int shift = 0; shift < 32; shift += 8) file.push_back(BYTE(value >> shift));
    };
    put32(image.size());
    put32(file.size() + 4);
    file.insert(file.end(), image.begin(), image.end());
    const std::string path = "cursor_" + std::to_string(id) + "_" + std::to_string(getpid()) + ".cur";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    return path;
}

std::string Ask(const std::string& path, const std::string& format) {
    const std::string command = "convert " + path + " -format '" + format + "' info: 2>/dev/null";
    std::string answer;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 128> buffer{};
        while (fgets(buffer.data(), int(buffer.size()), pipe)) answer += buffer.data();
        pclose(pipe);
    }
    return answer;
}

struct CursorCase {
    WORD id;
    POINT opaque;  // a pixel of the shape (black)
    POINT clear;   // a pixel the screen shows through
};

// An image reader takes every cursor as 32 x 32 with the shape in black,
// its rim in white and the rest transparent.
TEST(LibraryCursors, AnImageReaderSeesEachShape) {
    const CursorCase cases[] = {
        {1580, {15, 15}, {0, 0}}, {1581, {25, 25}, {11, 11}}, {1582, {15, 15}, {0, 31}},
        {1583, {15, 3}, {4, 4}},  {1584, {15, 15}, {4, 4}},
    };
    for (const CursorCase& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string path = WriteCursorFile(c.id);
        const auto at = [&](const char* channel, POINT p) {
            return Ask(path, "%[fx:p{" + std::to_string(p.x) + "," + std::to_string(p.y) + "}." + channel + "]");
        };
        EXPECT_EQ(Ask(path, "%w %h"), "32 32");
        EXPECT_EQ(at("a", c.opaque), "1");
        EXPECT_EQ(at("r", c.opaque), "0");
        EXPECT_EQ(at("a", c.clear), "0");
        std::remove(path.c_str());
    }
}

TEST(LibraryCursors, OnlyTheLibrarysIdsHaveImages) {
    EXPECT_TRUE(vx::LibraryCursorImage(vx::kFirstLibraryCursor - 1).empty());
    EXPECT_TRUE(vx::LibraryCursorImage(vx::kLastLibraryCursor + 1).empty());
}

// The black pixels of an icon drawn on grey, bounded: none drawn gives an
// empty box.
RECT InkedBox(HICON icon) {
    const HDC screen = GetDC(HWND());
    const HDC dc = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, 32, 32);
    ReleaseDC(HWND(), screen);
    const HGDIOBJ old = SelectObject(dc, bitmap);
    const RECT all{0, 0, 32, 32};
    const HBRUSH grey = CreateSolidBrush(RGB(128, 128, 128));
    FillRect(dc, &all, grey);
    DeleteObject(grey);
    EXPECT_TRUE(DrawIcon(dc, 0, 0, icon));
    RECT box{32, 32, 0, 0};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (GetPixel(dc, x, y) == RGB(0, 0, 0))
                box = {std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x + 1),
                       std::max<LONG>(box.bottom, y + 1)};
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return box;
}

// The print dialog's pages: a tall sheet for portrait, a wide one for
// landscape, drawn from the module's icon resources.
TEST(LibraryIcons, ThePagesAreDrawnUprightAndTurned) {
    const HINSTANCE module = vxp::RegisterModule("icons_test.dll");
    vx::RegisterLibraryIcons(module);
    const RECT portrait = InkedBox(LoadIcon(module, MAKEINTRESOURCE(vx::kPortraitIcon)));
    const RECT landscape = InkedBox(LoadIcon(module, MAKEINTRESOURCE(vx::kLandscapeIcon)));
    EXPECT_EQ(portrait.right - portrait.left, 16);
    EXPECT_EQ(portrait.bottom - portrait.top, 28);
    EXPECT_EQ(landscape.right - landscape.left, 28);
    EXPECT_EQ(landscape.bottom - landscape.top, 16);
    EXPECT_TRUE(vx::LibraryIconImage(vx::kPortraitIcon - 1).empty());
    EXPECT_FALSE(DrawIcon(HDC(), 0, 0, HICON()));
    FreeLibrary(module);
}

}  // namespace
