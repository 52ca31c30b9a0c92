// The render that the bitmap, JPEG and PNG outputs share: the export image
// played over the chart's painted background into a bitmap of the
// requested size in pixels, compatible with the chart window's DC (the
// screen's when the chart has no window).
#pragma once

#include "frame/rbase_ent.h"
#include "output/export_image.h"
#include "output/state_transfer.h"

namespace vx {

// Rebuilds the display image at the window's size when the window showing
// the chart (the host window when one is set) is visible; a windowless or
// hidden chart keeps no display image rebuilt by an output.
void RestoreShownImage(RBaseEnt& chart);

// Runs RestoreShownImage when the output returns, whichever way.
class RestoresShownImage {
public:
    explicit RestoresShownImage(RBaseEnt& chart) : chart_(chart) {}
    ~RestoresShownImage() { RestoreShownImage(chart_); }
    RestoresShownImage(const RestoresShownImage&) = delete;
    RestoresShownImage& operator=(const RestoresShownImage&) = delete;

private:
    RBaseEnt& chart_;
};

// Frees a packed DIB when the output returns.
class DibBlock {
public:
    explicit DibBlock(HGLOBAL dib) : dib_(dib) {}
    ~DibBlock() {
        if (dib_) ::GlobalFree(dib_);
    }
    DibBlock(const DibBlock&) = delete;
    DibBlock& operator=(const DibBlock&) = delete;
    HGLOBAL get() const { return dib_; }

private:
    HGLOBAL dib_;
};

// Plays the export image into hTarget (cx by cy pixels) in the image's
// logical space, then deletes the export image.
void PlayExportImage(RBaseEntFields& chart, HDC hTarget, int cx, int cy);

// The render of one output: made by the constructor, whose bitmap the
// output may take; the destructor frees what the output left and restores
// the display image.
class RasterRender {
public:
    RasterRender(RBaseEnt& chart, int cx, int cy);
    ~RasterRender();
    RasterRender(const RasterRender&) = delete;
    RasterRender& operator=(const RasterRender&) = delete;

    // Null when the render could not be made.
    HBITMAP bitmap() const { return bitmap_; }
    // The bitmap, deselected and no longer the render's.
    HBITMAP TakeBitmap();

private:
    RBaseEnt& chart_;
    HDC memoryDC_{};
    HBITMAP bitmap_{};
    HGDIOBJ oldBitmap_{};
};

inline constexpr UINT kEncodedGrowBytes = 1024;

// The body of VXcopyjpegtohglobal and VXcopypngtohglobal: the stream output
// into a memory file, then the file in a new movable block at *phGlobal.
// Its length, or 0 with a null block when the output or the block failed.
template <class StreamOutput>
int ExportToBlock(HWND hObject, const SIZE* pSize, HGLOBAL* phGlobal, StreamOutput&& output) {
    int length = 0;
    ExportWithSizePair(hObject, pSize, [&](RBaseEnt& chart, int cx, int cy) {
        if (!phGlobal) return FALSE;
        *phGlobal = HGLOBAL();
        CMemFile file(kEncodedGrowBytes);
        if (!output(chart, cx, cy, &file)) return FALSE;
        *phGlobal = CopyToBlock(file);
        if (*phGlobal) length = int(file.GetLength());
        return *phGlobal ? TRUE : FALSE;
    });
    return length;
}

}  // namespace vx
