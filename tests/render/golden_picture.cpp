/*
 * Plays a metafile into an off-screen bitmap, saves the result as a PNG and, once that write has
 * succeeded, hands the file to the golden comparison.
 */
#include "render/golden_picture.h"

#include <gtest/gtest.h>

#include "platform/afx/gdi/cdc.h"
#include "platform/gdi/golden_png.h"
#include "platform/gdi/png_file.h"

namespace vxtest {

bool WritePlayback(HMETAFILE hMeta, int width, int height, const std::string& file) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    HDC screen = GetDC(HWND());
    // Made compatible with the screen, because a new memory DC holds a monochrome bitmap and would
    // yield another.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(HWND(), screen);
    HGDIOBJ old = dc.SelectObject(HGDIOBJ(bitmap));
    dc.PatBlt(0, 0, width, height, WHITENESS);
    PlayMetaFile(dc.GetSafeHdc(), hMeta);
    const bool wrote = vxp::gdi::WriteDcPng(dc.GetSafeHdc(), file);
    // A bitmap still selected into a DC cannot be deleted, so the old one goes back first.
    dc.SelectObject(old);
    DeleteObject(bitmap);
    dc.DeleteDC();
    return wrote;
}

void CompareWithGolden(HMETAFILE hMeta, int width, int height, const std::string& name) {
    const std::string written = name + ".png";
    ASSERT_TRUE(WritePlayback(hMeta, width, height, written));
    ExpectMatchesGolden(written, width, height);
}

}  // namespace vxtest
