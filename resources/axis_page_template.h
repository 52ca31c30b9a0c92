// The template of the customization page that sets the scale and range of
// the four axes of a 2D graph.
#pragma once

#include "vxplatform.h"

namespace vx {

inline constexpr WORD kAxisPageTemplate = 150;

// Each axis has a group box, a scale radio group ("Linear" first), a range
// radio group ("Auto " first, in the order of the range modes) and the
// minimum and maximum edits with their labels.
enum AxisPageControl : WORD {
    IDC_AXIS_YMIN = 1643,
    IDC_AXIS_YMAX = 1644,
    IDC_AXIS_YAUTO = 1645,
    IDC_AXIS_XAUTO = 1646,
    IDC_AXIS_YLINEAR = 1647,
    IDC_AXIS_YLOG = 1648,
    IDC_AXIS_XLINEAR = 1649,
    IDC_AXIS_XLOG = 1650,
    IDC_AXIS_XMIN = 1651,
    IDC_AXIS_XMAX = 1652,
    IDC_AXIS_YMINONLY = 1653,
    IDC_AXIS_YMAXONLY = 1654,
    IDC_AXIS_YMINMAX = 1655,
    IDC_AXIS_XMINONLY = 1656,
    IDC_AXIS_XMAXONLY = 1657,
    IDC_AXIS_XMINMAX = 1658,
    IDC_AXIS_RYLINEAR = 1659,
    IDC_AXIS_RYLOG = 1660,
    IDC_AXIS_RYAUTO = 1661,
    IDC_AXIS_RYMINONLY = 1662,
    IDC_AXIS_RYMAXONLY = 1663,
    IDC_AXIS_RYMIN = 1664,
    IDC_AXIS_RYMAX = 1665,
    IDC_AXIS_RYMINMAX = 1666,
    IDC_AXIS_TXLINEAR = 1667,
    IDC_AXIS_TXLOG = 1668,
    IDC_AXIS_TXAUTO = 1669,
    IDC_AXIS_TXMINONLY = 1670,
    IDC_AXIS_TXMAXONLY = 1671,
    IDC_AXIS_TXMIN = 1672,
    IDC_AXIS_TXMAX = 1673,
    IDC_AXIS_TXMINMAX = 1674,
    IDC_AXIS_XGROUP = 1675,
    IDC_AXIS_TXGROUP = 1676,
    IDC_AXIS_RYGROUP = 1677,
    IDC_AXIS_XMINLABEL = 1678,
    IDC_AXIS_XMAXLABEL = 1680,
    IDC_AXIS_RYMINLABEL = 1681,
    IDC_AXIS_RYMAXLABEL = 1682,
    IDC_AXIS_TXMINLABEL = 1683,
    IDC_AXIS_TXMAXLABEL = 1684,
    IDC_AXIS_YGROUP = 1734,
    IDC_AXIS_YMINLABEL = 1735,
    IDC_AXIS_YMAXLABEL = 1736,
};

// The controls of one axis on the page.
struct AxisControls {
    WORD group;
    WORD linear, log;
    WORD range[4];  // auto, minimum, maximum, minimum and maximum
    WORD minEdit, maxEdit;
    WORD minLabel, maxLabel;
};

// Y, right Y, X and top X, the order of the page's groups.
inline constexpr AxisControls kAxisControls[4] = {
    {IDC_AXIS_YGROUP, IDC_AXIS_YLINEAR, IDC_AXIS_YLOG,
     {IDC_AXIS_YAUTO, IDC_AXIS_YMINONLY, IDC_AXIS_YMAXONLY, IDC_AXIS_YMINMAX}, IDC_AXIS_YMIN, IDC_AXIS_YMAX,
     IDC_AXIS_YMINLABEL, IDC_AXIS_YMAXLABEL},
    {IDC_AXIS_RYGROUP, IDC_AXIS_RYLINEAR, IDC_AXIS_RYLOG,
     {IDC_AXIS_RYAUTO, IDC_AXIS_RYMINONLY, IDC_AXIS_RYMAXONLY, IDC_AXIS_RYMINMAX}, IDC_AXIS_RYMIN, IDC_AXIS_RYMAX,
     IDC_AXIS_RYMINLABEL, IDC_AXIS_RYMAXLABEL},
    {IDC_AXIS_XGROUP, IDC_AXIS_XLINEAR, IDC_AXIS_XLOG,
     {IDC_AXIS_XAUTO, IDC_AXIS_XMINONLY, IDC_AXIS_XMAXONLY, IDC_AXIS_XMINMAX}, IDC_AXIS_XMIN, IDC_AXIS_XMAX,
     IDC_AXIS_XMINLABEL, IDC_AXIS_XMAXLABEL},
    {IDC_AXIS_TXGROUP, IDC_AXIS_TXLINEAR, IDC_AXIS_TXLOG,
     {IDC_AXIS_TXAUTO, IDC_AXIS_TXMINONLY, IDC_AXIS_TXMAXONLY, IDC_AXIS_TXMINMAX}, IDC_AXIS_TXMIN, IDC_AXIS_TXMAX,
     IDC_AXIS_TXMINLABEL, IDC_AXIS_TXMAXLABEL},
};

// Enters the template as a dialog resource of `module`.
void RegisterAxisPageTemplate(HINSTANCE module);

}  // namespace vx
