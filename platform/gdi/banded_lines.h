// Long runs of one-pixel lines, as the LineTo records of a dense chart come,
// drawn together on the worker pool with exactly the pixels one thread
// draws: the points are read, mapped and cut down in stretches on every
// thread, then every thread draws the lines within a band of rows of its
// own, each stretch's once it is read.  Each pixel of a band is written by
// the same lines in the same order as in the whole drawing: a one-pixel
// line clipped to a rectangle keeps exactly its own pixels inside it (its
// steps are counted from its start, not started afresh at the edge), and
// its dashes and ROP2 follow the line, not the clip.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gdi/dc.h"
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

// Runs of LineTo drawn later, together.  Between the first Add and Draw
// the caller changes nothing of the DC but its current position, pen,
// brush, font, colours and modes: what the drawing depends on (surface,
// clip, mapping) stays, and the pixels wait for Draw.
class BandedLines {
public:
    // Takes LinesTo through the run's points, the DC's current position
    // moved to the last of them: true, or false (nothing taken) where the
    // lines are not one pixel wide or the DC does not draw into 32-bit
    // pixels (a recording, a DIB section below 32 bits).
    bool Add(DcRecord& dc, const LineRun& run);
    bool Empty() const { return runs_.empty(); }
    size_t Points() const { return points_; }
    // Draws the runs taken, in their order; they are spent.
    void Draw(DcRecord& dc, BandSplit split = BandSplit());

    // A run as taken: its points, its pen and the position it starts from.
    struct Taken {
        LineRun run;
        PenStroke pen;
        POINT start;
    };

private:
    std::vector<Taken> runs_;
    size_t points_ = 0;
};

}  // namespace vxp::gdi
