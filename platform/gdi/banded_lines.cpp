#include "platform/gdi/banded_lines.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <thread>

#include "platform/gdi/canvas.h"
#include "platform/gdi/draw_context.h"
#include "platform/gdi/draw_lines.h"
#include "platform/gdi/font_coverage.h"
#include "platform/kernel/worker_pool.h"

namespace vxp::gdi {
namespace {

// Points read and cut down at a time, so that they are still in the cache
// when they are cut down.
constexpr size_t kPiece = 4096;
// Below this many points the lines are drawn sooner on the calling thread
// alone than the workers wake up for them.
constexpr size_t kLeastOnThreads = 32768;
constexpr size_t kLeastStretch = 2048;
constexpr LONG kLeastBandRows = 8;
// Waits, of a pause each, for a stretch being read before a band gives up
// its core: some thousand cycles.
constexpr int kSpinsBeforeYield = 64;
// Lines whose rows are kept together, so that a band passes over the
// blocks of them that lie wholly above or below it.
constexpr size_t kBlockLines = 32;

// The rows from top to last, both held: those of a block's lines.
struct RowSpan {
    LONG top = 0, last = 0;
    bool Meets(LONG from, LONG to) const { return top < to && last >= from; }
};

// Points [first, end) of one run in surface pixels, cut down, after the
// point before them (so that the first line joins the stretch before), and
// the rows those points lie in, which hold every pixel of their lines: of
// each block (block b: the lines from points[b * kBlockLines] on to
// points[(b + 1) * kBlockLines] or the last), and of them all.
struct Stretch {
    size_t run = 0;
    size_t first = 0, end = 0;
    std::vector<POINT> points;
    std::vector<RowSpan> blocks;
    int64_t top = 0, bottom = 0;  // bottom left out, which may lie past the last LONG
};

using Taken = BandedLines::Taken;
using Fill = BandedLines::Fill;
using Clips = BandedLines::Clips;

// Rows from top on, bottom left out.
struct Rows {
    LONG top = INT32_MAX, bottom = INT32_MIN;
};

// A band's rows of each clip the drawing takes, made as the runs and fills
// come to them: their clips come in order.
class BandRows {
public:
    BandRows(const Canvas& whole, const Clips& clips, LONG top, LONG bottom)
        : whole_(whole), clips_(clips), top_(top), bottom_(bottom) {}

    Canvas& Under(size_t clip) {
        if (clip != clip_) {
            canvas_.emplace(whole_, *clips_[clip], int(top_), int(bottom_));
            clip_ = clip;
        }
        return *canvas_;
    }

private:
    const Canvas& whole_;
    const Clips& clips_;
    const LONG top_, bottom_;
    std::optional<Canvas> canvas_;
    size_t clip_ = SIZE_MAX;
};

class BandedJob {
public:
    // rows: those of every clip taken, which the bands split.
    BandedJob(const DcRecord& dc, const Canvas& canvas, const std::vector<Taken>& runs,
              const std::vector<Fill>& fills, const Clips& clips, const PlainCopy* copy, std::span<Stretch> stretches,
              Rows rows, size_t bands)
        : toSurface_(dc), unchanged_(toSurface_.Unchanged()), canvas_(canvas), runs_(runs), fills_(fills),
          clips_(clips), copy_(copy), stretches_(stretches),
          read_(std::make_unique<std::atomic<bool>[]>(stretches.size())), rows_(rows), bands_(bands) {}

    // On every thread: stretches while there are any, then bands, each of
    // which draws the stretches in order as they come read (every one is
    // being read by a thread that took it).  A stretch that runs out of
    // memory still counts as read, or the bands would wait for it for
    // ever: they stop there.
    void Work() {
        for (size_t index; (index = nextStretch_++) < stretches_.size();) {
            try {
                Read(stretches_[index]);
            } catch (const std::bad_alloc&) {
                outOfMemory_ = true;
            }
            read_[index].store(true, std::memory_order_release);
        }
        const LONG top = rows_.top;
        const int64_t rows = rows_.bottom - top;
        const size_t bands = std::min(bands_, size_t(rows));
        for (size_t band; (band = nextBand_++) < bands;)
            DrawBand(top + LONG(rows * int64_t(band) / int64_t(bands)),
                     top + LONG(rows * int64_t(band + 1) / int64_t(bands)));
    }

    bool OutOfMemory() const { return outOfMemory_; }

private:
    void Read(Stretch& stretch) const {
        const Taken& taken = runs_[stretch.run];
        stretch.points.clear();
        POINT from = taken.start;
        if (stretch.first > 0) taken.run.read(taken.run, stretch.first - 1, 1, &from);
        stretch.points.push_back(taken.inSurface ? from : toSurface_(from));
        thread_local std::vector<POINT> piece, cut;
        piece.resize(kPiece + 1);
        for (size_t done = stretch.first; done < stretch.end; done += kPiece) {
            const size_t count = std::min(kPiece, stretch.end - done);
            piece[0] = stretch.points.back();
            taken.run.read(taken.run, done, count, piece.data() + 1);
            // Most often the mapping leaves the points as they are.
            if (!unchanged_ && !taken.inSurface) toSurface_.Map(piece.data() + 1, count, piece.data() + 1);
            // Cut down, the piece keeps its first point: the last one kept.
            const std::span<const POINT> kept = taken.pen.CutDown(std::span(piece.data(), count + 1), cut);
            stretch.points.insert(stretch.points.end(), kept.begin() + 1, kept.end());
        }
        SpanRows(stretch);
    }

    // A line's pixels lie in the rows between its ends, so a block's rows
    // are those of its lines' ends.
    static void SpanRows(Stretch& stretch) {
        const std::vector<POINT>& points = stretch.points;
        const size_t lines = points.size() - 1;
        stretch.blocks.resize((lines + kBlockLines - 1) / kBlockLines);
        LONG top = points[0].y, last = points[0].y;
        for (size_t block = 0; block < stretch.blocks.size(); ++block) {
            LONG low = points[block * kBlockLines].y, high = low;
            const size_t end = std::min((block + 1) * kBlockLines, lines);
            for (size_t i = block * kBlockLines + 1; i <= end; ++i) {
                low = std::min(low, points[i].y);
                high = std::max(high, points[i].y);
            }
            stretch.blocks[block] = RowSpan{low, high};
            top = std::min(top, low);
            last = std::max(last, high);
        }
        stretch.top = top;
        stretch.bottom = int64_t(last) + 1;
    }

    // A stretch is read in microseconds, sooner than a sleeping thread
    // wakes: a band waits for it on its core, and lets another thread have
    // the core only after a while, in case the reader was put off it.
    bool AwaitRead(size_t index) const {
        for (int spins = 0; !read_[index].load(std::memory_order_acquire); ++spins) {
            if (spins < kSpinsBeforeYield) vxp::SpinPause();
            else std::this_thread::yield();
        }
        return !outOfMemory_;
    }

    // The fills' rows and the lines of every block that reaches into them,
    // in order.  A stretch's lines take no state from the lines before them
    // (a pen copy each), nor does a line from another (a dashed pattern
    // starts afresh on each), so the blocks passed over change nothing of
    // the others.
    void DrawBand(LONG top, LONG bottom) const {
        BandRows band(canvas_, clips_, top, bottom);
        size_t fill = 0;
        for (size_t index = 0; index < stretches_.size(); ++index) {
            const Stretch& stretch = stretches_[index];
            for (; fill < fills_.size() && fills_[fill].beforeRun <= stretch.run; ++fill) DrawFill(band, fill);
            if (!AwaitRead(index)) return;
            if (stretch.top >= bottom || stretch.bottom <= top) continue;
            const Taken& taken = runs_[stretch.run];
            Canvas& canvas = band.Under(taken.clip);
            if (!canvas.Drawable()) continue;
            PenStroke pen = taken.pen;
            const std::vector<RowSpan>& blocks = stretch.blocks;
            for (size_t block = 0; block < blocks.size();) {
                if (!blocks[block].Meets(top, bottom)) {
                    ++block;
                    continue;
                }
                size_t end = block + 1;
                while (end < blocks.size() && blocks[end].Meets(top, bottom)) ++end;
                const size_t first = block * kBlockLines;
                const size_t last = std::min(end * kBlockLines, stretch.points.size() - 1);
                pen.SeparateLines(canvas, std::span(stretch.points).subspan(first, last - first + 1),
                                  PenStroke::Runs::CutDown);
                block = end;
            }
        }
        for (; fill < fills_.size(); ++fill) DrawFill(band, fill);
        if (copy_)
            for (const RECT& r : copy_->rects) copy_->CopyRows(r, top, bottom);
    }

    void DrawFill(BandRows& band, size_t index) const {
        const Fill& fill = fills_[index];
        Canvas& canvas = band.Under(fill.clip);
        if (fill.coverage.empty()) return canvas.FillRect(fill.box, fill.paint);
        const RECT& box = fill.box;
        for (const RECT& clip : canvas.ClipRects()) {
            const RECT r = font::IntersectRects(box, clip);
            if (r.left < r.right && r.top < r.bottom)
                BlendCoverageRect(canvas.Pixels(), r, fill.coverage.data(), POINT{box.left, box.top},
                                  int(box.right - box.left), fill.pixel);
        }
    }

    const SurfaceMapper toSurface_;
    const bool unchanged_;
    const Canvas& canvas_;
    const std::vector<Taken>& runs_;
    const std::vector<Fill>& fills_;
    const Clips& clips_;
    const PlainCopy* copy_;
    const std::span<Stretch> stretches_;
    const std::unique_ptr<std::atomic<bool>[]> read_;
    const Rows rows_;
    const size_t bands_;
    std::atomic<size_t> nextStretch_{0}, nextBand_{0};
    std::atomic<bool> outOfMemory_{false};
};

// Points kept as they are.
void ReadPoints(const LineRun& run, size_t first, size_t count, POINT* out) {
    std::copy_n(reinterpret_cast<const POINT*>(run.data + first * run.stride), count, out);
}

// Whether what the DC draws may wait: its pixels are its surface's, not a
// recording's, nor those of bits brought level with the surface each call.
bool DrawsLater(const DcRecord& dc) { return !dc.recorder && !DrawsCallByCall(dc); }

// The rows from the top of the highest clip to the bottom of the lowest.
Rows RowsOf(const Clips& clips) {
    Rows rows;
    for (const auto& clip : clips)
        for (const RECT& r : *clip) {
            rows.top = std::min(rows.top, r.top);
            rows.bottom = std::max(rows.bottom, r.bottom);
        }
    return rows;
}

}  // namespace

bool BandedLines::Add(DcRecord& dc, const LineRun& run) {
    const PenStroke pen(dc);
    if (!DrawsLater(dc) || pen.Width() != 1) return false;
    if (run.count == 0) return true;
    runs_.push_back(Taken{run, pen, dc.state.position, ClipOf(dc)});
    points_ += run.count;
    run.read(run, run.count - 1, 1, &dc.state.position);
    return true;
}

bool BandedLines::TakesShape(const DcRecord& dc, const PenStroke& pen, const std::optional<Paint>& brush) {
    return DrawsLater(dc) && (!pen.Visible() || (pen.Width() == 1 && !pen.Dashed())) &&
           (!brush || brush->kind == Paint::Kind::Solid);
}

bool BandedLines::AddFill(DcRecord& dc, const RECT& box, const LineRun& outline) {
    return AddShape(dc, box, outline, false);
}

bool BandedLines::AddRectangle(DcRecord& dc, const RectangleParts& parts) {
    const std::array<POINT, 4>& corners = corners_.emplace_back(parts.corners);
    const LineRun outline{corners.size(), reinterpret_cast<const uint8_t*>(corners.data()), sizeof(POINT), &ReadPoints};
    if (AddShape(dc, parts.inside, outline, true)) return true;
    corners_.pop_back();
    return false;
}

bool BandedLines::AddShape(DcRecord& dc, const RECT& inside, const LineRun& outline, bool inSurface) {
    const PenStroke pen(dc);
    const std::optional<Paint> brush = BrushPaint(dc, dc.state.brush);
    if (!TakesShape(dc, pen, brush)) return false;
    if (brush) fills_.push_back(Fill{inside, *brush, runs_.size(), ClipOf(dc), {}, 0});
    // Drawn from its last point round to it again: the outline's own lines,
    // one after another from a corner on.  All take one pen, so each pixel
    // comes out as in any other order.
    if (pen.Visible() && outline.count > 0) {
        POINT last;
        outline.read(outline, outline.count - 1, 1, &last);
        runs_.push_back(Taken{outline, pen, last, ClipOf(dc), inSurface});
        points_ += outline.count;
    }
    return true;
}

bool BandedLines::AddBox(DcRecord& dc, const RECT& box, const Paint& paint) {
    if (!DrawsLater(dc) || paint.kind != Paint::Kind::Solid) return false;
    fills_.push_back(Fill{box, paint, runs_.size(), ClipOf(dc), {}, 0});
    return true;
}

bool BandedLines::HoldsDrawing(const DcRecord& dc) { return DrawsLater(dc); }

void BandedLines::AddBlend(DcRecord& dc, const RECT& box, const uint8_t* mask, int pitch, uint32_t pixel) {
    const size_t width = size_t(box.right - box.left), height = size_t(box.bottom - box.top);
    std::vector<uint8_t> coverage(width * height);
    for (size_t row = 0; row < height; ++row) std::copy_n(mask + ptrdiff_t(row) * pitch, width, &coverage[row * width]);
    fills_.push_back(Fill{box, Paint(), runs_.size(), ClipOf(dc), std::move(coverage), pixel});
}

size_t BandedLines::ClipOf(DcRecord& dc) {
    std::shared_ptr<const std::vector<RECT>> clip = dc.SurfaceClipRects();
    if (clips_.empty() || clips_.back() != clip) clips_.push_back(std::move(clip));
    return clips_.size() - 1;
}

void BandedLines::Draw(DcRecord& dc, BandSplit split) {
    const Canvas canvas(dc);
    Rows rows = RowsOf(clips_);
    // The bands take the rows copied after the drawing too.
    if (copy_)
        for (const RECT& r : copy_->rects) {
            rows.top = std::min(rows.top, LONG(r.top + copy_->dy));
            rows.bottom = std::max(rows.bottom, LONG(r.bottom + copy_->dy));
        }
    if (dc.surface && rows.top < rows.bottom) {
        const bool alone = points_ < kLeastOnThreads && split.stretches == 0 && split.bands == 0;
        const size_t threads = alone ? 1 : PoolThreads();
        // Kept by the calling thread and only ever growing: every playback
        // of a dense chart draws this way.
        thread_local std::vector<Stretch> stretches;
        size_t count = 0;
        for (size_t r = 0; r < runs_.size(); ++r) {
            const size_t points = runs_[r].run.count;
            const size_t parts = split.stretches ? split.stretches : std::clamp<size_t>(points / kLeastStretch, 1, threads);
            if (stretches.size() < count + parts) stretches.resize(count + parts);
            // Each stretch keeps its buffers from the last drawing.
            for (size_t part = 0; part < parts; ++part, ++count) {
                Stretch& stretch = stretches[count];
                stretch.run = r;
                stretch.first = points * part / parts;
                stretch.end = points * (part + 1) / parts;
            }
        }
        const LONG height = rows.bottom - rows.top;
        const size_t bands = split.bands ? split.bands : std::clamp<size_t>(size_t(height / kLeastBandRows), 1, threads);
        BandedJob job(dc, canvas, runs_, fills_, clips_, copy_, std::span(stretches.data(), count), rows, bands);
        ForEachTask(std::min(threads, std::max(count, bands)), [&job](size_t) { job.Work(); });
        // As the calling thread alone would have failed.
        if (job.OutOfMemory()) throw std::bad_alloc();
    }
    runs_.clear();
    fills_.clear();
    clips_.clear();
    corners_.clear();
    copy_ = nullptr;
    points_ = 0;
}

}  // namespace vxp::gdi
