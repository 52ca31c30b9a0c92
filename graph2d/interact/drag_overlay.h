// What the mouse drags of the 2D graphs share: the client pixels of the
// last image's logical units, and the R2_NOT shapes drawn straight onto the
// window that shows the chart, where drawing a shape again erases it.
#pragma once

#include <optional>

#include "graph2d/model/base_grph.h"

namespace vx {

// Logical units of the last image against the chart window's client
// pixels, both ways truncated, the products in single precision.
struct ClientMap {
    int logicalWidth, logicalHeight, clientWidth, clientHeight;

    int ToClientX(int v) const { return int(float(v) * float(clientWidth) / float(logicalWidth)); }
    int ToClientY(int v) const { return int(float(v) * float(clientHeight) / float(logicalHeight)); }
    RECT ToClient(const RECT& rc) const {
        return {ToClientX(rc.left), ToClientY(rc.top), ToClientX(rc.right), ToClientY(rc.bottom)};
    }
    POINT ToLogical(POINT p) const {
        return {int(float(logicalWidth) * float(p.x) / float(clientWidth)),
                int(float(logicalHeight) * float(p.y) / float(clientHeight))};
    }
};

// None for a chart without a window, or a window or image without area.
std::optional<ClientMap> ClientMapOf(const BaseGrph& g);

// A device context of the window that shows the chart (the host window
// when set) with R2_NOT, a solid black pen of nPenWidth and a hollow brush,
// all restored when it goes.
class InvertingDC {
public:
    explicit InvertingDC(const BaseGrph& g, int nPenWidth = 1);
    // The same on a context the caller holds (a paint's), which stays its own.
    InvertingDC(const BaseGrph& g, HDC dc, int nPenWidth = 1);
    ~InvertingDC();
    InvertingDC(const InvertingDC&) = delete;
    InvertingDC& operator=(const InvertingDC&) = delete;

    void Line(POINT from, POINT to);
    void Outline(POINT a, POINT b);
    // Inverts the pixels of the rectangle between two corners in any order.
    void Invert(POINT a, POINT b);

private:
    // window 0: the context is the caller's.
    InvertingDC(HWND window, HDC given, int nPenWidth);

    HWND window_;
    HDC dc_;
    HPEN pen_;
    HGDIOBJ oldPen_, oldBrush_;
    int oldRop_;
};

}  // namespace vx
