// The columns that the Graph's point labels and its data-table cells
// share: one per labelled point, each centred on the x of its point.
#pragma once

class Graph;

namespace vx::graph {

class PointColumns {
public:
    explicit PointColumns(const Graph& g);

    // Points per column, and the logical distance between two columns.
    double Step() const { return step_; }
    float Spacing() const { return spacing_; }
    // The position (from 1) among the points in view of column i's point.
    int Position(int column) const { return int(step_) * column - shiftPoints_; }
    // The x of column i (from 1), on its point.
    int X(int column) const;

private:
    const Graph& g_;
    double step_;
    float spacing_;
    int shiftX_ = 0, shiftPoints_ = 0;
};

}  // namespace vx::graph
