// Scroll-append on a rows x points matrix kept in a flat array: new points
// push into every row while the oldest (or newest) ones drop out, in place.
#pragma once

#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "platform/kernel/worker_pool.h"

namespace vx {

// Element (row, point) lives at point + points * row when the rows follow one
// another (subset-major), else at row + rows * point.
struct MatrixShape {
    int rows;
    int points;
    bool subsetMajor;

    int64_t CellCount() const { return int64_t(rows) * points; }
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

// A row at least this long moves while the pool's threads move the others:
// a shorter one moves faster than a sleeping thread wakes.
inline constexpr size_t kRowBytesOnThreads = size_t(256) << 10;

// `data` holds at least shape.CellCount() elements.  `source`, when given,
// holds the `count` new points of every row in the matrix's layout with
// `points` replaced by `count`; without it the new cells get `fill`.
// `towardsStart` drops points 0..count-1 and appends at the end; otherwise
// points at the end drop and the new ones go in front.
template <class T>
void ScrollAppendMatrix(T* data, const MatrixShape& shape, int count, bool towardsStart, const T* source,
                        T fill) {
    static_assert(std::is_trivially_copyable_v<T>, "cells move bit for bit");
    const int rows = shape.rows;
    const int points = shape.points;
    // The kept points of a row lie together when the rows follow one
    // another, and the kept points of all rows do otherwise: each such run
    // moves as one block.
    const int runs = shape.subsetMajor ? rows : 1;
    const size_t cellsPerPoint = shape.subsetMajor ? 1 : size_t(rows);
    const size_t shift = size_t(count) * cellsPerPoint;
    const size_t kept = size_t(points - count) * cellsPerPoint;
    auto moveRun = [&](size_t run) {
        T* cells = data + run * size_t(points);
        if (towardsStart)
            std::memmove(cells, cells + shift, kept * sizeof(T));
        else
            std::memmove(cells + shift, cells, kept * sizeof(T));
    };
    if (kept * sizeof(T) >= kRowBytesOnThreads)
        vxp::ForEachTask(size_t(runs), moveRun);
    else
        for (int run = 0; run < runs; ++run) moveRun(size_t(run));
    const int first = towardsStart ? points - count : 0;
    const MatrixShape sourceShape{rows, count, shape.subsetMajor};
    for (int r = 0; r < rows; ++r) {
        for (int k = 0; k < count; ++k) {
            data[shape.Index(r, first + k)] = source ? source[sourceShape.Index(r, k)] : fill;
        }
    }
}

}  // namespace vx
