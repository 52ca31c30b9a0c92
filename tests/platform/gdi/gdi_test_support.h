// Shared fixture of the GDI tests: a white memory DC of a given size, pixel
// reading, and the check that every DC and GDI object made was released.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kernel/handle_table.h"
#include "vxplatform.h"

namespace vxp::gdi::testing {

class GdiTest : public ::testing::Test {
protected:
    void SetUp() override {
        CreateScreenCompatible();
        objects_ = LiveHandleCount(HandleKind::GdiObject);
        dcs_ = LiveHandleCount(HandleKind::Dc);
    }
    void TearDown() override {
        for (auto& [dc, bitmap, old] : canvases_) {
            SelectObject(dc, old);
            DeleteObject(bitmap);
            DeleteDC(dc);
        }
        EXPECT_EQ(LiveHandleCount(HandleKind::GdiObject), objects_) << "GDI objects leaked";
        EXPECT_EQ(LiveHandleCount(HandleKind::Dc), dcs_) << "DCs leaked";
    }

    // A memory DC holding a white width x height bitmap, released at the end.
    HDC Canvas(int width, int height) {
        HDC dc = CreateCompatibleDC(HDC());
        HBITMAP bitmap = CreateCompatibleBitmap(CreateScreenCompatible(), width, height);
        HGDIOBJ old = SelectObject(dc, bitmap);
        RECT all{0, 0, width, height};
        FillRect(dc, &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
        canvases_.push_back({dc, bitmap, old});
        return dc;
    }

    // The pixels of a rectangle as text rows: '#' for `ink`, '.' for white,
    // '?' for anything else; easy to compare against a picture.
    static std::vector<std::string> Picture(HDC dc, int width, int height, COLORREF ink = RGB(0, 0, 0)) {
        std::vector<std::string> rows;
        for (int y = 0; y < height; ++y) {
            std::string row;
            for (int x = 0; x < width; ++x) {
                COLORREF c = GetPixel(dc, x, y);
                row += c == ink ? '#' : c == RGB(255, 255, 255) ? '.' : '?';
            }
            rows.push_back(row);
        }
        return rows;
    }

    static int CountColor(HDC dc, const RECT& r, COLORREF color) {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) n += GetPixel(dc, x, y) == color;
        return n;
    }

private:
    // A screen DC stays alive for the process: CreateCompatibleBitmap on a
    // fresh memory DC would give a monochrome bitmap.
    static HDC CreateScreenCompatible() {
        static HDC screen = [] {
            HDC dc = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
            return dc;
        }();
        return screen;
    }

    size_t objects_ = 0, dcs_ = 0;
    struct Held {
        HDC dc;
        HBITMAP bitmap;
        HGDIOBJ old;
    };
    std::vector<Held> canvases_;
};

}  // namespace vxp::gdi::testing
