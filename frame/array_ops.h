// Bounded element access, bulk copies and range access shared by the value
// arrays, whatever storage they sit on (their own block or the framework's
// DWORD array).  Array types offer GetSize(), SetSize(n) and GetData().
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "frame/scroll_append.h"
#include "platform/kernel/bulk_copy.h"

namespace vx {

template <class A>
int SizeOf(const A& array) {
    return int(array.GetSize());
}

// Element i, or 0 outside the array.
template <class T, class A>
T BoundedGetAt(const A& array, int i) {
    return (i >= 0 && i < SizeOf(array)) ? array.GetData()[i] : T(0);
}

// Stores inside the array only.
template <class T, class A>
void BoundedSetAt(A& array, int i, T value) {
    if (i >= 0 && i < SizeOf(array)) array.GetData()[i] = value;
}

// The destination holds GetSize() elements.
template <class T, class A>
void CopyArrayToBuffer(const A& array, T* destination) {
    if (destination && SizeOf(array) > 0) vxp::CopyBytes(destination, array.GetData(), sizeof(T) * size_t(SizeOf(array)));
}

// n < 0 or a missing source: nothing; otherwise the array becomes the n
// elements of the source.
template <class T, class A>
void SetArrayFromBuffer(A& array, const T* source, int n) {
    if (n < 0 || (n > 0 && !source)) return;
    array.SetSize(0);
    if (n == 0) return;
    array.SetSize(n);
    vxp::CopyBytes(array.GetData(), source, sizeof(T) * size_t(n));
}

// Grows the array to cover start .. start + count - 1, then copies the
// source there, or writes *fill into those cells; with neither only the
// growth happens.  A negative or int-overflowing range changes nothing.
template <class T, class A>
void SetArrayRange(A& array, const T* source, int start, int count, const T* fill) {
    if (start < 0 || count < 0 || int64_t(start) + count > std::numeric_limits<int>::max()) return;
    if (SizeOf(array) < start + count) array.SetSize(start + count);
    T* cells = array.GetData() + start;
    if (source) {
        if (count > 0) vxp::CopyBytes(cells, source, sizeof(T) * size_t(count));
    } else if (fill) {
        std::fill(cells, cells + count, *fill);
    }
}

// Copies count elements from start into the destination; cells of the
// range that lie outside the array read 0, like GetAt.
template <class T, class A>
void GetArrayRange(const A& array, T* destination, int start, int count) {
    if (!destination || count <= 0) return;
    const int64_t first = start;
    const int64_t last = first + count;  // exclusive
    const int64_t insideFirst = std::clamp<int64_t>(first, 0, SizeOf(array));
    const int64_t insideLast = std::clamp<int64_t>(last, 0, SizeOf(array));
    std::fill(destination, destination + count, T(0));
    if (insideLast > insideFirst) {
        vxp::CopyBytes(destination + (insideFirst - first), array.GetData() + insideFirst,
                    sizeof(T) * size_t(insideLast - insideFirst));
    }
}

// Unless other is the array itself, the array becomes a copy of other.
template <class T, class A>
void CopyArray(A& array, const A& other) {
    if (&array == &other) return;
    array.SetSize(0);
    if (SizeOf(other) == 0) return;
    array.SetSize(SizeOf(other));
    vxp::CopyBytes(array.GetData(), other.GetData(), sizeof(T) * size_t(SizeOf(other)));
}

// The matrix of rows x points is grown into the array first when the array
// is shorter, so a short array is never written past its end.
template <class T, class A>
void ScrollAppendArray(A& array, const T* source, int rows, int points, int count, bool towardsStart,
                       bool subsetMajor, T fill) {
    const MatrixShape shape{rows, points, subsetMajor};
    if (!ScrollAppendApplies(shape, count)) return;
    if (SizeOf(array) < shape.CellCount()) array.SetSize(int(shape.CellCount()));
    // Towards the start, every kept cell moves as far as the cells an array
    // of just the matrix drops in front: dropping them moves none.
    if constexpr (requires { array.DropFront(count); }) {
        if (towardsStart && SizeOf(array) == shape.CellCount() &&
            array.DropFront(count * int(shape.CellsPerPoint()))) {
            WriteNewPoints(array.GetData(), shape, count, towardsStart, source, fill);
            return;
        }
    }
    ScrollAppendMatrix(array.GetData(), shape, count, towardsStart, source, fill);
}

}  // namespace vx
