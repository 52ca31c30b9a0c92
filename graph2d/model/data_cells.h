// The cells of a 2D graph's subsets x points data: where subset s at point p
// sits in an array, and reads that answer 0 outside the array, as the value
// arrays do, without their per-call cost in the loops over every cell.
#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "graph2d/model/base_grph.h"

namespace vx {

struct CellLayout {
    size_t subsets = 0;
    size_t points = 0;
    bool subsetMajor = true;

    size_t Index(size_t s, size_t p) const { return subsetMajor ? s * points + p : p * subsets + s; }
};

inline CellLayout CellLayoutOf(const BaseGrph& graph) {
    return {size_t(std::max(graph.m_nSubsets, 0)), size_t(std::max(graph.m_nPoints, 0)), graph.m_bSubsetMajor != 0};
}

// The elements of one array; T is const for reading.
template <class T>
class Cells {
public:
    Cells() = default;
    template <class Array>
    explicit Cells(Array& array) : data_(array.GetData()), size_(size_t(std::max(array.GetSize(), 0))) {}

    std::remove_const_t<T> At(size_t i) const { return i < size_ ? data_[i] : 0; }
    // The element, or null outside the array.
    T* Find(size_t i) const { return i < size_ ? data_ + i : nullptr; }
    // The elements i .. i + count - 1, or null when they run outside the array.
    T* Run(size_t i, size_t count) const { return i <= size_ && count <= size_ - i ? data_ + i : nullptr; }

private:
    T* data_ = nullptr;
    size_t size_ = 0;
};

template <class Array>
Cells(Array&) -> Cells<std::remove_pointer_t<decltype(std::declval<Array&>().GetData())>>;

// Calls visit with the cells of the array the graph holds its values in:
// the double one when `wide` is set.
template <class FloatArray, class DoubleArray, class Visit>
void WithCells(BOOL wide, FloatArray& floats, DoubleArray& doubles, Visit visit) {
    if (wide) {
        visit(Cells(doubles));
    } else {
        visit(Cells(floats));
    }
}

template <class Graph, class Visit>
void WithYCells(Graph& graph, Visit visit) {
    WithCells(graph.m_bYDouble, graph.m_afYData, graph.m_adYData, visit);
}

template <class Graph, class Visit>
void WithXCells(Graph& graph, Visit visit) {
    WithCells(graph.m_bXDouble, graph.m_afXData, graph.m_adXData, visit);
}

// The X and the Y value of element k, 0 outside the arrays.
struct CellXY {
    double x, y;
};
template <class Graph>
CellXY CellXYAt(Graph& graph, size_t k) {
    CellXY cell{};
    WithXCells(graph, [&](auto cells) { cell.x = double(cells.At(k)); });
    WithYCells(graph, [&](auto cells) { cell.y = double(cells.At(k)); });
    return cell;
}

// Per-subset plotting method codes (m_aSubsetPlottingMethod) carry the
// subset's axes: +1000 right Y, +2000 right Y and top X, +3000 top X.
inline bool CodeOnRightY(UINT code) { return code >= 1000 && code < 3000; }
inline bool CodeOnTopX(UINT code) { return code >= 2000; }
inline UINT MethodOfCode(UINT code) {
    for (UINT modifier : {3000u, 2000u, 1000u}) {
        if (code >= modifier) return code - modifier;
    }
    return code;
}

// The kinds of data BaseGrph::ScaleDataByExponent rescales.
enum ExponentKind { kBottomXData = 0, kLeftYData = 1, kStackedTotals = 2, kRightYData = 3, kTopXData = 4 };

// One flag per subset 0..subsets-1: set for the subsets in the list.
inline std::vector<bool> SubsetFlags(const NCUIntArray& list, size_t subsets) {
    std::vector<bool> flags(subsets);
    for (int k = 0; k < list.GetSize(); ++k) {
        const size_t s = list.GetAt(k);
        if (s < subsets) flags[s] = true;
    }
    return flags;
}

}  // namespace vx
