// Lines with the current pen: LineTo, Polyline, PolylineTo.
#include <algorithm>

#include "platform/gdi/canvas.h"
#include "platform/gdi/draw_context.h"
#include "platform/gdi/metafile_recorder.h"
#include "platform/gdi/pen_stroke.h"

using namespace vxp::gdi;

namespace {

// One-pixel pens take long data in pieces that share their end points, so
// no second copy of a million points is made; wide pens need the whole
// path for their joins.
constexpr size_t kPiece = 4096;

void StrokeOpen(DcRecord& dc, const POINT* points, size_t count) {
    Canvas canvas(dc);
    PenStroke pen(dc);
    if (!canvas.Drawable() || !pen.Visible()) return;
    // Kept between calls: a played metafile draws a line per record.
    thread_local std::vector<POINT> surfacePoints;
    if (pen.Width() > 1) {
        SurfacePoints(dc, points, count, surfacePoints);
        pen.Lines(canvas, surfacePoints, false);
        return;
    }
    for (size_t start = 0; start + 1 < count; start += kPiece) {
        SurfacePoints(dc, points + start, std::min(kPiece + 1, count - start), surfacePoints);
        pen.Lines(canvas, surfacePoints, false);
    }
}

}  // namespace

BOOL LineTo(HDC handle, int x, int y) {
    DcRecord* dc = FindDc(handle);
    if (!dc) return FALSE;
    if (dc->recorder) return dc->recorder->LineTo(x, y);
    POINT points[2] = {dc->state.position, POINT{x, y}};
    StrokeOpen(*dc, points, 2);
    dc->state.position = points[1];
    return TRUE;
}

BOOL Polyline(HDC handle, const POINT* points, int count) {
    DcRecord* dc = FindDc(handle);
    if (!dc || !points || count < 2) return FALSE;
    if (dc->recorder) return dc->recorder->Polyline(points, count);
    StrokeOpen(*dc, points, size_t(count));
    return TRUE;
}

// Metafiles have no record for it: it becomes a line per point there.
BOOL PolylineTo(HDC handle, const POINT* points, DWORD count) {
    DcRecord* dc = FindDc(handle);
    if (!dc || !points) return FALSE;
    if (dc->recorder) {
        for (DWORD i = 0; i < count; ++i)
            if (!dc->recorder->LineTo(points[i].x, points[i].y)) return FALSE;
        return TRUE;
    }
    if (count == 0) return TRUE;
    std::vector<POINT> all;
    all.reserve(size_t(count) + 1);
    all.push_back(dc->state.position);
    all.insert(all.end(), points, points + count);
    StrokeOpen(*dc, all.data(), all.size());
    dc->state.position = points[count - 1];
    return TRUE;
}
