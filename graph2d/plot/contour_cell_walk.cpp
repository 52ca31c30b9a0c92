#include "graph2d/plot/contour_cell_walk.h"

#include <algorithm>

namespace vx::contour {

namespace {

enum Corner { kA = 0, kB = 1, kC = 2, kD = 3 };

// Each edge is interpolated from its first-named corner; those along a row
// keep that corner's Y.
struct Edge {
    int from, to;
    bool alongRow;
};
constexpr std::array<Edge, 4> kEdges{{{kA, kB, true}, {kB, kC, false}, {kD, kC, true}, {kA, kD, false}}};

// The walk's edges in order and the corner that follows each: forward
// A, B, C, D, backward the other way round.
struct WalkStep {
    int edge, corner;
};
constexpr int kWalkSteps = 4;
using Walk = std::array<WalkStep, kWalkSteps>;
constexpr Walk kForward{{{0, kB}, {1, kC}, {2, kD}, {3, kA}}};
constexpr Walk kBackward{{{0, kA}, {3, kD}, {2, kC}, {1, kB}}};

bool Crossed(const Cell& cell, const Edge& e, float level) {
    const float zp = cell.corners[size_t(e.from)].z, zq = cell.corners[size_t(e.to)].z;
    return (zp <= level && level <= zq) || (zq <= level && level <= zp);
}

GridPoint Crossing(const Cell& cell, const Edge& e, float level) {
    const CellCorner& p = cell.corners[size_t(e.from)];
    const CellCorner& q = cell.corners[size_t(e.to)];
    if (q.z == p.z) return {p.x, p.y, level};
    const float t = (level - p.z) / (q.z - p.z);
    const double y = e.alongRow ? p.y : p.y + double(t) * (q.y - p.y);
    return {p.x + double(t) * (q.x - p.x), y, level};
}

class CellWalker {
public:
    CellWalker(const Cell& cell, float level, Fill fill) : cell_(cell), level_(level), fill_(fill) {}

    // From the first crossed edge among 1 to 3, toward its higher corner.
    CellShapes Walk() {
        int edge = 0;
        while (edge < 3 && !Crossed(cell_, kEdges[size_t(edge)], level_)) ++edge;
        if (edge == 3) edge = 0;
        const ::vx::contour::Walk& walk = Rises(edge) ? kForward : kBackward;
        const auto start = size_t(std::find_if(walk.begin(), walk.end(), [edge](WalkStep w) { return w.edge == edge; }) -
                                  walk.begin());
        for (size_t i = 0; i < size_t(kWalkSteps); ++i) {
            const WalkStep& at = walk[(start + i) % size_t(kWalkSteps)];
            const Edge& e = kEdges[size_t(at.edge)];
            if (Crossed(cell_, e, level_)) Add(Crossing(cell_, e, level_));
            if (fill_ == Fill::kBands && i + 1 < size_t(kWalkSteps)) VisitCorner(at.corner);
        }
        EndShape();
        return shapes_;
    }

    CellShapes Whole() {
        for (const CellCorner& c : cell_.corners) Add({c.x, c.y, c.z});
        EndShape();
        return shapes_;
    }

private:
    // The corner that follows the edge in forward order lies higher.
    bool Rises(int edge) const {
        const WalkStep& next = kForward[size_t(edge)];
        const Edge& e = kEdges[size_t(edge)];
        const int other = e.from == next.corner ? e.to : e.from;
        return Z(next.corner) > Z(other);
    }

    // A corner not above the level closes the polygon collected so far.
    void VisitCorner(int corner) {
        if (Z(corner) > level_) {
            const CellCorner& c = cell_.corners[size_t(corner)];
            Add({c.x, c.y, c.z});
        } else {
            EndShape();
        }
    }

    float Z(int corner) const { return cell_.corners[size_t(corner)].z; }

    void Add(GridPoint p) { shapes_.points[size_t(shapes_.count++)] = p; }

    void EndShape() {
        if (shapes_.count == shapes_.Begin(shapes_.shapes)) return;
        shapes_.ends[size_t(shapes_.shapes++)] = shapes_.count;
    }

    const Cell& cell_;
    const float level_;
    const Fill fill_;
    CellShapes shapes_;
};

bool AllAbove(const Cell& cell, float level) {
    return std::all_of(cell.corners.begin(), cell.corners.end(), [level](const CellCorner& c) { return c.z > level; });
}

bool AnyCrossed(const Cell& cell, float level) {
    return std::any_of(kEdges.begin(), kEdges.end(), [&](const Edge& e) { return Crossed(cell, e, level); });
}

}  // namespace

CellShapes WalkCell(const Cell& cell, float level, float step, Fill fill) {
    CellWalker walker(cell, level, fill);
    if (fill == Fill::kLines || AnyCrossed(cell, level)) return walker.Walk();
    // Wholly on one side of the level: a later level fills what lies above
    // the next one.
    if (!AllAbove(cell, level) || AllAbove(cell, level + step)) return {};
    return walker.Whole();
}

}  // namespace vx::contour
