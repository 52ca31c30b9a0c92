/*
 * Builds the pens for axes and grid lines from the chart's style codes, line widths and colours.
 * The AxisPens constructor makes four pens and selects the tick pen, Use switches between them,
 * and the destructor puts the earlier pen back and deletes all four. CreateMajorGridPen hands its
 * pen to the caller, who has to delete it.
 */
#include "graph2d/layout/axis_pens.h"

#include "graph2d/model/base_grph.h"
#include "platform/afx/gdi/cdc.h"
#include "render/line_types.h"

namespace {

using vx::GridLinePen;
using vx::PenShape;

// Ticks are solid whatever the grid line style.
PenShape TickShape(int code, int thin, int thick) {
    if (code == VXGS_THICK) return {PS_SOLID, thick};
    if (code >= VXGS_DOTTED && code <= VXGS_ONEPIXEL) return {PS_SOLID, 1};
    return {PS_SOLID, thin};
}

HPEN MakePen(PenShape shape, COLORREF color) { return CreatePen(shape.nStyle, shape.nWidth, color); }

}  // namespace

namespace vx {

HPEN CreateMajorGridPen(const BaseGrph& c) {
    return MakePen(GridLinePen(c.m_nGridLineStyle, c.m_nThinLineWidth, c.m_nThickLineWidth), c.m_crGraphFore);
}

AxisPens::AxisPens(const BaseGrph& c, CDC& dc) : dc_(dc) {
    const int thin = c.m_nThinLineWidth, thick = c.m_nThickLineWidth;
    const int style = c.m_nGridLineStyle, override = c.m_nGridStyleOverride;
    const bool gridColorSet = c.m_crGrid != 1;
    const COLORREF minorColor = gridColorSet ? c.m_crGrid : c.m_crGraphFore;
    grid = CreateMajorGridPen(c);
    tick = MakePen(TickShape(style, thin, thick), c.m_crGraphFore);
    minorGrid = MakePen(GridLinePen(override >= 1 && override <= 5 ? override : style, thin, thick), minorColor);
    // With a grid colour set, minor ticks take their width from the override; otherwise they
    // follow the grid line style.
    minorTick = MakePen(TickShape(gridColorSet ? override : style, thin, thick), minorColor);
    old_ = dc_.SelectObject(HGDIOBJ(tick));
}

AxisPens::~AxisPens() {
    // GDI does not delete a pen that is still selected, so the old one goes back first.
    dc_.SelectObject(old_);
    for (HPEN pen : {grid, tick, minorGrid, minorTick}) DeleteObject(pen);
}

void AxisPens::Use(HPEN pen) { dc_.SelectObject(HGDIOBJ(pen)); }

}  // namespace vx
