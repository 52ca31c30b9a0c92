// Long runs of one-pixel lines, as the LineTo records of a dense chart come,
// and the solid fills of boxes among them (the plot area's background),
// drawn together on the worker pool with exactly the pixels one thread
// draws: the points are read, mapped and cut down in stretches on every
// thread, then every thread draws the fills and lines within a band of rows
// of its own, each stretch's once it is read, so that the rows a band fills
// are in its own cache when its lines cross them.  Each pixel of a band is
// written by the same fills and lines in the same order as in the whole
// drawing: a fill clipped to the band's rows is the band's part of it, a
// one-pixel line clipped to a rectangle keeps exactly its own pixels inside
// it (its steps are counted from its start, not started afresh at the
// edge), and its dashes and ROP2 follow the line, not the clip.
#pragma once

#include <cstddef>
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "platform/gdi/blit.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/draw_shapes.h"
#include "platform/gdi/paint.h"
#include "platform/gdi/pen_stroke.h"

namespace vxp::gdi {

// The points of a run, stored `stride` bytes apart from `data` on, which
// read(run, first, count, out) writes as points [first, first + count) in
// logical coordinates.  Called on several threads at once.
struct LineRun {
    size_t count = 0;
    const uint8_t* data = nullptr;
    size_t stride = 0;
    void (*read)(const LineRun& run, size_t first, size_t count, POINT* out) = nullptr;
};

// How many stretches of each run's points and bands of rows the lines are
// drawn in; 0 for as many as gain.  Tests choose them.
struct BandSplit {
    size_t stretches = 0;
    size_t bands = 0;
};

// Runs of LineTo and fills drawn later, together, each under the clip it
// was taken with.  Between the first Add and Draw the caller changes
// nothing of the DC but its current position, pen, brush, font, colours,
// modes and clip: what the drawing depends on (surface, mapping) stays,
// and the pixels wait for Draw.
class BandedLines {
public:
    // Takes LinesTo through the run's points, the DC's current position
    // moved to the last of them: true, or false (nothing taken) where the
    // lines are not one pixel wide or the DC does not draw into 32-bit
    // pixels (a recording, a DIB section below 32 bits).
    bool Add(DcRecord& dc, const LineRun& run);
    // Takes the fill of `box` (surface pixels within the clip's bounds) with
    // the DC's brush, then the closed outline through the points of
    // `outline` with its pen, as Polygon draws them; the current position
    // stays.  False (nothing taken) where Add takes no lines, where the
    // brush is neither solid nor null, or where the pen is dashed: a
    // polygon's pattern runs on round its corners, a line's starts afresh.
    bool AddFill(DcRecord& dc, const RECT& box, const LineRun& outline);
    // Takes Rectangle's drawing (the fill with the DC's brush, then the
    // outline with its pen), as AddFill takes a polygon's: false (nothing
    // taken) where AddFill would take nothing.
    bool AddRectangle(DcRecord& dc, const RectangleParts& parts);
    // Takes the fill of `box` (surface pixels within the clip) with a solid
    // paint, as a pattern blit makes it: false (nothing taken) where Add
    // takes no lines or the paint is not solid.
    bool AddBox(DcRecord& dc, const RECT& box, const Paint& paint);
    // Whether what the DC draws may wait here, its coverage blends too (see
    // DcRecord's heldBlends): as for Add.
    static bool HoldsDrawing(const DcRecord& dc);
    // Takes the blend of `mask` (`pitch` bytes a row) over `box` (surface
    // pixels, its top-left the mask's) in `pixel` within the clip, as
    // BlendCoverage draws it.
    void AddBlend(DcRecord& dc, const RECT& box, const uint8_t* mask, int pitch, uint32_t pixel);
    // Has `copy` (from the DC's surface) done after the drawing, each band's
    // thread copying the rows it drew; kept by the caller until Draw.
    void CopyAfter(const PlainCopy& copy) { copy_ = &copy; }
    bool Empty() const { return runs_.empty() && fills_.empty(); }
    size_t Points() const { return points_; }
    // Draws the fills and runs taken, in their order; they are spent.
    void Draw(DcRecord& dc, BandSplit split = BandSplit());

    // A run as taken: its points, its pen, the position it starts from and
    // the index of its clip among those taken; in surface pixels already,
    // or logical.
    struct Taken {
        LineRun run;
        PenStroke pen;
        POINT start;
        size_t clip;
        bool inSurface = false;
    };
    // A fill as taken, drawn before the run of index `beforeRun` (the runs
    // taken before it) and after the fills taken before it; with coverage
    // (one byte for each pixel of the box, row after row), a blend in
    // `pixel` instead.
    struct Fill {
        RECT box;
        Paint paint;
        size_t beforeRun;
        size_t clip;
        std::vector<uint8_t> coverage;
        uint32_t pixel = 0;
    };
    // The clips the runs and fills take, in surface pixels, in the order
    // they came.
    using Clips = std::vector<std::shared_ptr<const std::vector<RECT>>>;

private:
    // The index of the DC's clip among those taken, taken if new.
    size_t ClipOf(DcRecord& dc);
    // Whether a shape filled with `brush` and outlined with `pen` may wait.
    static bool TakesShape(const DcRecord& dc, const PenStroke& pen, const std::optional<Paint>& brush);
    // The fill of `inside` with the DC's brush and the closed outline with
    // its pen (points in surface pixels, or logical), where TakesShape.
    bool AddShape(DcRecord& dc, const RECT& inside, const LineRun& outline, bool inSurface);

    std::vector<Taken> runs_;
    std::vector<Fill> fills_;
    Clips clips_;
    // The corners of the rectangles taken, where their runs read them.
    std::deque<std::array<POINT, 4>> corners_;
    const PlainCopy* copy_ = nullptr;
    size_t points_ = 0;
};

}  // namespace vxp::gdi
