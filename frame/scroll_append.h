// Scroll-append on a rows x points matrix kept in a flat array: new points
// push into every row while the oldest (or newest) ones drop out, in place.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

#include "platform/kernel/worker_pool.h"

namespace vx {

// Element (row, point) lives at point + points * row when the rows follow one
// another (subset-major), else at row + rows * point.
struct MatrixShape {
    int rows;
    int points;
    bool subsetMajor;

    int64_t CellCount() const { return int64_t(rows) * points; }
    // The cells of one point: one per row where its cells lie together.
    size_t CellsPerPoint() const { return subsetMajor ? 1 : size_t(rows); }
    int64_t Index(int row, int point) const {
        return subsetMajor ? point + int64_t(points) * row : row + int64_t(rows) * point;
    }
};

// Whether a scroll of `count` points applies to the shape at all, and the
// matrix still fits an int-sized array.
inline bool ScrollAppendApplies(const MatrixShape& shape, int count) {
    return shape.rows >= 1 && count >= 1 && count <= shape.points &&
           shape.CellCount() <= std::numeric_limits<int>::max();
}

// Moves of at least this many bytes in all go on the pool's threads, in
// pieces of at least kPieceBytes: less moves faster than a sleeping thread
// wakes.  The cells are cold by the time a host appends (the chart's scan
// and paint ran since), so one thread moves only about 10 GB/s.
inline constexpr size_t kMoveBytesOnThreads = size_t(256) << 10;
inline constexpr size_t kPieceBytes = size_t(64) << 10;

// `runs` runs of cells, `stride` apart, each moving its first (towardsStart)
// or last `kept` cells `shift` cells along, cut into pieces of at least
// `leastPiece` cells that may move at once on several threads.  Towards the
// start a piece's last `shift` cells come from the next piece's first,
// which that piece overwrites; the other way a piece's first cells come
// from the previous piece's last.  Those borders are set aside before any
// piece moves, so the pieces are independent.
template <class T>
class PieceMoves {
public:
    PieceMoves(T* data, size_t runs, size_t stride, size_t kept, size_t shift, bool towardsStart, size_t leastPiece)
        : data_(data), stride_(stride), kept_(kept), shift_(shift), towardsStart_(towardsStart),
          pieces_(std::max<size_t>(1, kept / std::max(leastPiece, shift))), step_(kept / pieces_),
          tasks_(runs * pieces_), borders_(pieces_ > 1 ? tasks_ * shift : 0) {
        for (size_t task = 0; task < tasks_; ++task)
            if (HasBorder(Piece(task)))
                std::memcpy(borders_.data() + BorderAt(task), Source(Run(task)) + BorderStart(Piece(task)),
                            BorderBytes());
    }

    size_t Tasks() const { return tasks_; }

    void Move(size_t task) const {
        const size_t run = Run(task), piece = Piece(task);
        const size_t first = piece * step_, end = piece + 1 == pieces_ ? kept_ : first + step_;
        const size_t border = HasBorder(piece) ? shift_ : 0;
        const size_t from = towardsStart_ ? first : first + border, to = towardsStart_ ? end - border : end;
        std::memmove(Target(run) + from, Source(run) + from, (to - from) * sizeof(T));
        if (border) std::memcpy(Target(run) + BorderStart(piece), borders_.data() + BorderAt(task), BorderBytes());
    }

private:
    size_t Run(size_t task) const { return task / pieces_; }
    size_t Piece(size_t task) const { return task % pieces_; }
    T* Source(size_t run) const { return data_ + run * stride_ + (towardsStart_ ? shift_ : 0); }
    T* Target(size_t run) const { return data_ + run * stride_ + (towardsStart_ ? 0 : shift_); }
    bool HasBorder(size_t piece) const { return towardsStart_ ? piece + 1 < pieces_ : piece > 0; }
    // Where in its run a piece's border lies, and where it is set aside.
    size_t BorderStart(size_t piece) const { return towardsStart_ ? (piece + 1) * step_ - shift_ : piece * step_; }
    size_t BorderAt(size_t task) const { return task * shift_; }
    size_t BorderBytes() const { return shift_ * sizeof(T); }

    T* data_;
    size_t stride_, kept_, shift_;
    bool towardsStart_;
    // Each piece but the last is step_ cells long, the last takes the rest;
    // every one at least shift_ cells, so a border lies within its piece.
    size_t pieces_, step_, tasks_;
    std::vector<T> borders_;
};

// The `count` new points of every row, at the end (towardsStart) or in front.
template <class T>
void WriteNewPoints(T* data, const MatrixShape& shape, int count, bool towardsStart, const T* source, T fill) {
    const int first = towardsStart ? shape.points - count : 0;
    const MatrixShape sourceShape{shape.rows, count, shape.subsetMajor};
    for (int r = 0; r < shape.rows; ++r) {
        for (int k = 0; k < count; ++k) {
            data[shape.Index(r, first + k)] = source ? source[sourceShape.Index(r, k)] : fill;
        }
    }
}

// `data` holds at least shape.CellCount() elements.  `source`, when given,
// holds the `count` new points of every row in the matrix's layout with
// `points` replaced by `count`; without it the new cells get `fill`.
// `towardsStart` drops points 0..count-1 and appends at the end; otherwise
// points at the end drop and the new ones go in front.
template <class T>
void ScrollAppendMatrix(T* data, const MatrixShape& shape, int count, bool towardsStart, const T* source,
                        T fill) {
    static_assert(std::is_trivially_copyable_v<T>, "cells move bit for bit");
    // The kept points of a row lie together when the rows follow one
    // another, and the kept points of all rows do otherwise: each such run
    // moves as one block.
    const int runs = shape.subsetMajor ? shape.rows : 1;
    const size_t shift = size_t(count) * shape.CellsPerPoint();
    const size_t kept = size_t(shape.points - count) * shape.CellsPerPoint();
    const bool onThreads = size_t(runs) * kept * sizeof(T) >= kMoveBytesOnThreads && vxp::PoolThreads() > 1;
    const PieceMoves<T> moves(data, size_t(runs), size_t(shape.points), kept, shift, towardsStart,
                              onThreads ? kPieceBytes / sizeof(T) : kept);
    if (onThreads)
        vxp::ForEachTask(moves.Tasks(), [&](size_t task) { moves.Move(task); });
    else
        for (size_t task = 0; task < moves.Tasks(); ++task) moves.Move(task);
    WriteNewPoints(data, shape, count, towardsStart, source, fill);
}

}  // namespace vx
