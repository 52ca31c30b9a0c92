// The drawing half of BaseGrph::PlotBars: the pens and brushes of each
// subset and point, and one bar rectangle with its shadow, its 3-D faces or
// its cylinder shading, hot spot, occupied rectangle and monochrome symbol.
#pragma once

#include <cstddef>

#include "graph2d/model/base_grph.h"

class CDC;

namespace vx {

// What the bar geometry fixes for every bar of one call.
struct BarCallLook {
    int mode = 0;  // 0 to 5, as PlotBars
    ShownPos pos{};
    double slot = 0.0;       // the bar slot S
    POINT depth{};           // the shadow or 3-D depth offsets (dx, dy)
    int offsetBase = 0;      // b, whose line extents the 3-D shadow adds
    int symbolX = 1, symbolY = 1;
    bool threeD = false;
    bool rounding = false;   // the neighbour rule rounds this call's edges
    int shadingThreshold = 0;
};

// One finished bar.  A negative stacked bar may have its top below its
// bottom, or its right left of its left.
struct BarToDraw {
    RECT rect{};
    UINT subset = 0;
    int point = 0;
    bool negative = false;
    // 3-D: the face at the zero line of a stack with nothing at or above it.
    bool zeroLineFace = false;
};

class BarDrawing {
public:
    BarDrawing(BaseGrph& g, CDC* dc, const BarCallLook& look);
    ~BarDrawing();
    BarDrawing(const BarDrawing&) = delete;
    BarDrawing& operator=(const BarDrawing&) = delete;

    // The hatch gaps take the hatch background.
    void StartPass();
    // Pen and brushes of a subset drawn in colour c.
    void PrepareSubset(UINT subset, COLORREF c);
    // Per-point colours and hatches of the data cell, where the subset has them.
    void PreparePoint(size_t cell);
    void Draw(const BarToDraw& bar);

private:
    void DrawShadow(const BarToDraw& bar);
    void DrawFaces(const BarToDraw& bar);
    void DrawFlat(const BarToDraw& bar);
    void RecordHotSpot(const BarToDraw& bar, const RECT& ordered);
    void DrawSymbol(const RECT& ordered);
    void SelectBarObjects();
    void SetBarBrush(int hatch, COLORREF c);

    BaseGrph& g_;
    CDC* dc_;
    const BarCallLook look_;
    const HPEN shadowPen_;
    const bool anyHatches_;
    const bool monoSymbols_;

    // The subset.
    bool pointColors_ = false;
    bool subsetHatched_ = false;
    COLORREF subsetColor_ = 0;
    int pointType_ = 0;

    // The bar.
    COLORREF color_ = 0;
    HPEN barPen_{};
    HBRUSH barBrush_{}, sideBrush_{};
    bool hatched_ = false;
};

}  // namespace vx
