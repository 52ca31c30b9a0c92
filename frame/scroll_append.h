// Scroll-append on a rows x points matrix kept in a flat array: new points
// push into every row while the oldest (or newest) ones drop out, in place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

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
    // On this one thread: the cells are cold when a host appends, and a
    // pool thread that took a share and was then descheduled on a busy
    // machine held the append up for far longer than the whole move takes.
    for (int run = 0; run < runs; ++run) {
        T* cells = data + size_t(run) * size_t(points);
        if (towardsStart)
            std::memmove(cells, cells + shift, kept * sizeof(T));
        else
            std::memmove(cells + shift, cells, kept * sizeof(T));
    }
    const int first = towardsStart ? points - count : 0;
    const MatrixShape sourceShape{rows, count, shape.subsetMajor};
    for (int r = 0; r < rows; ++r) {
        for (int k = 0; k < count; ++k) {
            data[shape.Index(r, first + k)] = source ? source[sourceShape.Index(r, k)] : fill;
        }
    }
}

}  // namespace vx
