// Filled shapes: the brush fills the inside, then the pen draws the outline.
#include <algorithm>
#include <numeric>

#include "platform/gdi/canvas.h"
#include "platform/gdi/draw_context.h"
#include "platform/gdi/draw_shapes.h"
#include "platform/gdi/metafile_recorder.h"
#include "platform/gdi/pen_stroke.h"
#include "platform/gdi/shape_geometry.h"

using namespace vxp::gdi;

namespace {

// Without a brush paint nothing is filled, and callers go on to their outline. The polygons are
// taken together in one scan, so the fill mode decides what happens where they overlap.
void FillPolygons(DcRecord& dc, Canvas& canvas, const std::vector<std::vector<PointF>>& polygons, int fillMode) {
    std::optional<Paint> brush = BrushPaint(dc, dc.state.brush);
    if (!brush) return;
    // Polygons that amount to one box go to a single FillRect, and the row-by-row scan below is
    // skipped.
    if (const std::optional<RECT> box = RectangleFill(polygons, canvas.Bounds())) {
        canvas.FillRect(*box, *brush);
        return;
    }
    ScanPolygons(polygons, fillMode, canvas.Bounds(),
                 [&](int y, int x0, int x1) { canvas.FillSpan(y, x0, x1, *brush); });
}

// The box an inside-frame pen keeps its whole width in.
RECT FrameBox(const PenStroke& pen, RECT box) {
    // A pen one pixel wide has half a width of 0, so the box stands as it is.
    if (!pen.InsideFrame() || pen.Width() <= 1) return box;
    int inset = pen.Width() / 2;
    // With a pen 5 wide the inset is 2, and a box from 10 to 30 becomes 12 to 28. A box narrower
    // than the pen can turn inside out: 0 to 4 with a pen 6 wide gives 3 to 1, which Degenerate
    // then catches.
    return RECT{box.left + inset, box.top + inset, box.right - inset, box.bottom - inset};
}

// Right and bottom are exclusive, so equal edges already mean no pixels.
bool Degenerate(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

// Pie, chord and arc share their setup: the box and the radial points.
struct ArcShape {
    PixelEllipse ellipse;
    std::vector<PointF> arc;
};

ArcShape MakeArc(DcRecord& dc, const PenStroke& pen, int left, int top, int right, int bottom, int xStart,
                 int yStart, int xEnd, int yEnd) {
    // The mapping may swap the edges, so they are put in order before the inset, which would
    // otherwise push a flipped box outwards.
    RECT box = FrameBox(pen, Normalized(SurfaceRect(dc, left, top, right, bottom)));
    // The radial points go through the same mapping as the box, so that the arc's ends are found
    // in the ellipse's own pixel space.
    POINT s = SurfacePoint(dc, xStart, yStart), e = SurfacePoint(dc, xEnd, yEnd);
    ArcShape shape{PixelEllipse::FromBox(box), {}};
    shape.arc = ArcOutline(shape.ellipse, PointF{double(s.x), double(s.y)}, PointF{double(e.x), double(e.y)},
                           dc.state.arcDirection == AD_CLOCKWISE);
    return shape;
}

// Fills and outlines a closed curve given in pixel positions.
void DrawClosedCurve(DcRecord& dc, Canvas& canvas, PenStroke& pen, const std::vector<PointF>& outline) {
    // The fill works on the outline converted by ToEdges, while the pen takes the pixel positions
    // themselves. The mode is fixed at ALTERNATE, so the DC's polygon fill mode has no say in
    // curves.
    FillPolygons(dc, canvas, {ToEdges(outline)}, ALTERNATE);
    pen.Curve(canvas, outline, true);
}

// Draws straight to the surface, so Arc, Pie and Chord hand recording DCs to their recorder before
// they call it.
BOOL DrawArcShape(HDC handle, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd,
                  bool withCentre, bool filled) {
    DcRecord* dc = FindDc(handle);
    if (!dc) return FALSE;
    Canvas canvas(*dc);
    PenStroke pen(*dc);
    ArcShape shape = MakeArc(*dc, pen, left, top, right, bottom, xStart, yStart, xEnd, yEnd);
    // Both radii must vanish for the shape to be dropped; one that is flat in a single direction
    // is still drawn.
    if (shape.ellipse.rx <= 0 && shape.ellipse.ry <= 0) return TRUE;
    if (!filled) {
        pen.Curve(canvas, shape.arc, false);
        return TRUE;
    }
    // Closing the path makes the straight sides. With the centre appended it runs from the arc's
    // end to the centre and back to the start, a pie; without it, the end joins the start
    // directly, a chord.
    if (withCentre) shape.arc.push_back(PointF{shape.ellipse.cx, shape.ellipse.cy});
    DrawClosedCurve(*dc, canvas, pen, shape.arc);
    return TRUE;
}

}  // namespace

BOOL Rectangle(HDC handle, int left, int top, int right, int bottom) {
    DcRecord* dc = FindDc(handle);
    if (!dc) return FALSE;
    // The recorder gets the caller's logical coordinates, before any mapping or pen inset.
    if (dc->recorder) return dc->recorder->Rectangle(left, top, right, bottom);
    Canvas canvas(*dc);
    PenStroke pen(*dc);
    const std::optional<RectangleParts> parts = RectangleOf(*dc, pen, left, top, right, bottom);
    // A box without pixels, or a canvas that can't be drawn on, still counts as success.
    if (!parts || !canvas.Drawable()) return TRUE;
    if (std::optional<Paint> brush = BrushPaint(*dc, dc->state.brush)) canvas.FillRect(parts->inside, *brush);
    pen.Lines(canvas, parts->corners, true);
    return TRUE;
}

std::optional<RectangleParts> vxp::gdi::RectangleOf(const DcRecord& dc, const PenStroke& pen, int left, int top,
                                                    int right, int bottom) {
    const RECT box = FrameBox(pen, Normalized(SurfaceRect(dc, left, top, right, bottom)));
    if (Degenerate(box)) return std::nullopt;
    // Without a pen the fill takes the outline's place, still leaving out
    // the right and bottom edges.
    const RECT inside = pen.Visible() ? RECT{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}
                                      : RECT{box.left, box.top, box.right - 1, box.bottom - 1};
    // Corners are pixels, so they sit one inside the exclusive edges. For a box from 10 to 20 the
    // outline runs from 10 to 19, and the fill covers 11 to 18 with a visible pen or 10 to 18
    // without one.
    const LONG r = box.right - 1, b = box.bottom - 1;
    return RectangleParts{inside, {POINT{box.left, box.top}, POINT{r, box.top}, POINT{r, b}, POINT{box.left, b}}};
}

BOOL RoundRect(HDC handle, int left, int top, int right, int bottom, int width, int height) {
    DcRecord* dc = FindDc(handle);
    if (!dc) return FALSE;
    if (dc->recorder) return dc->recorder->RoundRect(left, top, right, bottom, width, height);
    Canvas canvas(*dc);
    PenStroke pen(*dc);
    RECT box = FrameBox(pen, Normalized(SurfaceRect(*dc, left, top, right, bottom)));
    if (Degenerate(box) || !canvas.Drawable()) return TRUE;
    const Mapping& m = dc->state.mapping;
    // The corner width and height are lengths, not positions, so they are converted apart from the
    // box's points.
    DrawClosedCurve(*dc, canvas, pen, RoundRectOutline(box, m.WidthToDevice(width), m.HeightToDevice(height)));
    return TRUE;
}

BOOL Ellipse(HDC handle, int left, int top, int right, int bottom) {
    DcRecord* dc = FindDc(handle);
    if (!dc) return FALSE;
    if (dc->recorder) return dc->recorder->Ellipse(left, top, right, bottom);
    Canvas canvas(*dc);
    PenStroke pen(*dc);
    RECT box = FrameBox(pen, Normalized(SurfaceRect(*dc, left, top, right, bottom)));
    if (Degenerate(box) || !canvas.Drawable()) return TRUE;
    // The scanned ellipse runs through the centres of the border pixels: a box from 10 to 20 is
    // scanned from 10.5 to 19.5. The pen's curve below is drawn with or without a brush.
    if (std::optional<Paint> brush = BrushPaint(*dc, dc->state.brush))
        ScanEllipse(box.left + 0.5, box.top + 0.5, box.right - 0.5, box.bottom - 0.5, canvas.Bounds(),
                    [&](int y, int x0, int x1) { canvas.FillSpan(y, x0, x1, *brush); });
    pen.Curve(canvas, EllipseOutline(PixelEllipse::FromBox(box)), true);
    return TRUE;
}

BOOL Arc(HDC handle, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) {
    DcRecord* dc = FindDc(handle);
    // An unknown handle falls through to DrawArcShape, whose own lookup returns FALSE.
    if (dc && dc->recorder) return dc->recorder->Arc(left, top, right, bottom, xStart, yStart, xEnd, yEnd);
    return DrawArcShape(handle, left, top, right, bottom, xStart, yStart, xEnd, yEnd, false, false);
}

BOOL Pie(HDC handle, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) {
    DcRecord* dc = FindDc(handle);
    if (dc && dc->recorder) return dc->recorder->Pie(left, top, right, bottom, xStart, yStart, xEnd, yEnd);
    return DrawArcShape(handle, left, top, right, bottom, xStart, yStart, xEnd, yEnd, true, true);
}

BOOL Chord(HDC handle, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) {
    DcRecord* dc = FindDc(handle);
    if (dc && dc->recorder) return dc->recorder->Chord(left, top, right, bottom, xStart, yStart, xEnd, yEnd);
    return DrawArcShape(handle, left, top, right, bottom, xStart, yStart, xEnd, yEnd, false, true);
}

BOOL PolyPolygon(HDC handle, const POINT* points, const INT* counts, int polygons) {
    DcRecord* dc = FindDc(handle);
    if (!dc || !points || !counts || polygons <= 0) return FALSE;
    // All counts are checked before anything is recorded or drawn, so one bad count leaves no
    // partial result.
    for (int i = 0; i < polygons; ++i)
        if (counts[i] < 2) return FALSE;
    if (dc->recorder) return dc->recorder->PolyPolygon(points, counts, polygons);
    Canvas canvas(*dc);
    if (!canvas.Drawable()) return TRUE;
    std::vector<std::vector<POINT>> outlines;
    std::vector<std::vector<PointF>> fills;
    const POINT* p = points;
    for (int i = 0; i < polygons; ++i) {
        // Each polygon is kept twice: whole pixels for the pen, doubles for the scan.
        outlines.push_back(SurfacePoints(*dc, p, size_t(counts[i])));
        std::vector<PointF>& fill = fills.emplace_back();
        for (POINT q : outlines.back()) fill.push_back(PointF{double(q.x), double(q.y)});
        // The polygons lie end to end in one array: with counts 3 and 4, the second starts at
        // points[3].
        p += counts[i];
    }
    // One call fills them all, so under ALTERNATE a square nested in another leaves a hole. It
    // comes before the first outline, or a later fill could paint over an earlier polygon's edge.
    FillPolygons(*dc, canvas, fills, dc->state.polyFillMode);
    PenStroke pen(*dc);
    // The pen closes each outline itself, so callers needn't repeat the first point at the end.
    for (const auto& outline : outlines) pen.Lines(canvas, outline, true);
    return TRUE;
}

BOOL Polygon(HDC handle, const POINT* points, int count) {
    DcRecord* dc = FindDc(handle);
    if (!dc || !points || count < 2) return FALSE;
    // Recorded here, so that the metafile gets a polygon record and not a PolyPolygon of one.
    if (dc->recorder) return dc->recorder->Polygon(points, count);
    INT counts[1] = {count};
    return PolyPolygon(handle, points, counts, 1);
}
