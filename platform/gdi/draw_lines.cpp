// Lines with the current pen: LineTo, Polyline, PolylineTo.
#include "platform/gdi/draw_lines.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "platform/gdi/canvas.h"
#include "platform/gdi/draw_context.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/metafile_recorder.h"
#include "platform/gdi/pen_stroke.h"

using namespace vxp::gdi;

namespace {

// One-pixel pens take long data in pieces that share their end points, so
// no second copy of a million points is made; wide pens need the whole
// path for their joins.
constexpr size_t kPiece = 4096;

enum class Joined : bool { No, Yes };

// The path through the points (from `start` when given, else from the
// first) in surface pixels, with the DC's pen: joined as one path, or each
// line on its own as LineTo draws it.
void StrokePath(DcRecord& dc, const std::optional<POINT>& start, std::span<const POINT> points, Joined joined) {
    Canvas canvas(dc);
    PenStroke pen(dc);
    const size_t lines = start || points.empty() ? points.size() : points.size() - 1;
    if (!canvas.Drawable() || !pen.Visible() || lines == 0) return;
    const size_t piece = joined == Joined::Yes && pen.Width() > 1 ? lines : kPiece;
    const auto draw = [&](std::span<const POINT> path) {
        if (joined == Joined::Yes) pen.Lines(canvas, path, false);
        else pen.SeparateLines(canvas, path);
    };
    const SurfaceMapper toSurface(dc);
    // Where the mapping leaves every point as it is, the caller's own serve;
    // a start point draws its line as a piece of its own wherever the path
    // is drawn in pieces.
    if (toSurface.Unchanged() && (!start || piece == kPiece)) {
        if (start) draw(std::array{*start, points[0]});
        const size_t rest = start ? lines - 1 : lines;
        for (size_t done = 0; done < rest; done += piece) draw(points.subspan(done, std::min(piece, rest - done) + 1));
        return;
    }
    // Kept between calls, and only ever growing: a played metafile draws a
    // run of lines per call.
    thread_local std::vector<POINT> buffer;
    if (buffer.size() < std::min(piece, lines) + 1) buffer.resize(std::min(piece, lines) + 1);
    const std::span<const POINT> rest = start ? points : points.subspan(1);
    POINT from = toSurface(start ? *start : points[0]);
    for (size_t done = 0; done < lines; done += piece) {
        const size_t n = std::min(piece, lines - done);
        buffer[0] = from;
        toSurface.Map(rest.data() + done, n, buffer.data() + 1);
        draw(std::span<const POINT>(buffer.data(), n + 1));
        from = buffer[n];
    }
}

}  // namespace

bool vxp::gdi::DrawsCallByCall(const DcRecord& dc) {
    const BitmapObject* bitmap = dc.kind == DcKind::Memory ? FindBitmap(dc.state.bitmap) : nullptr;
    return bitmap && bitmap->section;
}

bool vxp::gdi::LinesTo(DcRecord& dc, const POINT* points, size_t count) {
    if (dc.recorder) return dc.recorder->PolylineTo(points, count);
    if (count == 0) return true;
    const size_t step = count > 1 && DrawsCallByCall(dc) ? 1 : count;
    for (size_t done = 0; done < count; done += step) {
        StrokePath(dc, dc.state.position, std::span(points + done, step), Joined::No);
        dc.state.position = points[done + step - 1];
    }
    return true;
}

BOOL LineTo(HDC handle, int x, int y) {
    DcRecord* dc = FindDc(handle);
    const POINT to{x, y};
    return dc && LinesTo(*dc, &to, 1) ? TRUE : FALSE;
}

BOOL Polyline(HDC handle, const POINT* points, int count) {
    DcRecord* dc = FindDc(handle);
    if (!dc || !points || count < 2) return FALSE;
    if (dc->recorder) return dc->recorder->Polyline(points, count);
    StrokePath(*dc, std::nullopt, std::span(points, size_t(count)), Joined::Yes);
    return TRUE;
}

// Metafiles have no record for it: it becomes a line per point there.
BOOL PolylineTo(HDC handle, const POINT* points, DWORD count) {
    DcRecord* dc = FindDc(handle);
    if (!dc || !points) return FALSE;
    if (dc->recorder) return LinesTo(*dc, points, count) ? TRUE : FALSE;
    if (count == 0) return TRUE;
    StrokePath(*dc, dc->state.position, std::span(points, count), Joined::Yes);
    dc->state.position = points[count - 1];
    return TRUE;
}
