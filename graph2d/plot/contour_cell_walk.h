// One grid cell of a contour plot at one level: the crossings of its edges
// and, for colour bands, the polygons of the part above the level, found
// by walking the cell's edges and corners from the first crossed edge.
#pragma once

#include <array>
#include <cstddef>

namespace vx::contour {

struct GridPoint {
    double x = 0.0;
    double y = 0.0;
    float z = 0.0f;  // the level at a crossing, a corner's own height
};

struct CellCorner {
    double x = 0.0;
    double y = 0.0;
    float z = 0.0f;
};

// Corners A (subset s, point p), B (s, p + 1), C (s + 1, p + 1) and
// D (s + 1, p).
struct Cell {
    std::array<CellCorner, 4> corners{};
};

enum class Fill { kLines, kBands };

// At most 4 crossings and 3 corners; a cell's shapes share one buffer.
inline constexpr int kCellBufferSize = 10;
inline constexpr int kMostCellShapes = 4;

struct CellShapes {
    std::array<GridPoint, kCellBufferSize> points{};
    int count = 0;
    // One past the last point of each shape, in drawing order.
    std::array<int, kMostCellShapes> ends{};
    int shapes = 0;

    int Begin(int shape) const { return shape == 0 ? 0 : ends[size_t(shape - 1)]; }
};

// Lines: one shape of the crossings in walk order (a saddle's four pair
// as 0-1 and 2-3).  Bands: the polygons of the cell's part between the
// level and the corners above it; a cell wholly between level and
// level + step is one polygon of its corners, one wholly below the level
// or above level + step gives none.
CellShapes WalkCell(const Cell& cell, float level, float step, Fill fill);

}  // namespace vx::contour
