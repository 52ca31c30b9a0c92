// The templates of the customization pages that edit a chart's titles,
// appearance and plotting methods: the General page of the 2D graphs, the
// pie chart's General page, the Plot page, and the 3D chart's General and
// More pages.
#pragma once

#include "vxplatform.h"

namespace vx {

inline constexpr WORD kGeneralPageTemplate = 137;
inline constexpr WORD kPlotPageTemplate = 138;
inline constexpr WORD kPieGeneralPageTemplate = 143;
inline constexpr WORD kGeneral3DPageTemplate = 146;
inline constexpr WORD kMore3DPageTemplate = 147;

// Controls of both General pages; radio groups run in the order of their
// values from the first id.
enum GeneralPageControl : WORD {
    IDC_GENERAL_GRIDBOTH = 1540,  // .. 1543: both, Y, X, none
    IDC_GENERAL_GRIDINFRONT = 1557,
    IDC_GENERAL_PRECISION0 = 1560,  // .. 1567
    IDC_GENERAL_BORDERSHADOW = 1568,  // .. 1571: shadow, line, none, inset
    IDC_GENERAL_GROUPNONE = 1574,     // .. 1579: none, 1% .. 5%
    IDC_GENERAL_FONTLARGE = 1086,     // .. 1088
    IDC_GENERAL_LABELPERCENT = 1090,  // 1091: value
    IDC_GENERAL_COLOR = 1101,         // .. 1103: mono, mono with symbols
    IDC_GENERAL_GRAPH = 1106,         // .. 1108: table, both
    IDC_GENERAL_TABLEGRAPHED = 1111,  // 1112: all subsets
    IDC_GENERAL_MAINTITLE = 1600,
    IDC_GENERAL_SUBTITLE = 1601,
    IDC_GENERAL_DISPLAYGROUP = 1607,
    IDC_GENERAL_TABLESUBSETSGROUP = 1608,
    IDC_GENERAL_SHOWANNOTATIONS = 1609,
    IDC_GENERAL_FIXEDFONT = 1610,
    IDC_GENERAL_TABLEANNOTATIONS = 1613,
    IDC_GENERAL_SHADOWSOFF = 1685,  // .. 1687: shadow, 3D
    IDC_GENERAL_VIEWINGGROUP = 1688,
    IDC_GENERAL_FONTSIZEGROUP = 1689,
    IDC_GENERAL_PRECISIONGROUP = 1690,
    IDC_GENERAL_GRIDGROUP = 1691,
    IDC_GENERAL_BORDERGROUP = 1692,
    IDC_GENERAL_SHADOWSGROUP = 1693,
    IDC_GENERAL_LABELTYPEGROUP = 1694,
    IDC_GENERAL_GROUPPERCENTGROUP = 1695,
    IDC_GENERAL_MAINTITLELABEL = 1716,
    IDC_GENERAL_SUBTITLELABEL = 1717,
};

enum PlotPageControl : WORD {
    IDC_PLOT_COMPARISONASNORMAL = 1549,
    IDC_PLOT_AXIS1 = 1601,  // .. IDC_PLOT_AXIS6
    IDC_PLOT_AXIS6 = 1606,
    IDC_PLOT_AXESGROUP = 1607,
    IDC_PLOT_MARKPOINTS = 1615,
    IDC_PLOT_SUBSETS = 1638,
    IDC_PLOT_SHADOWSOFF = 1685,  // .. 1687
    IDC_PLOT_SHADOWSGROUP = 1693,
    IDC_PLOT_STYLEGROUP = 1738,
    IDC_PLOT_COMPARESTYLEGROUP = 1739,
    IDC_PLOT_STYLE = 1089,
    IDC_PLOT_COMPARESTYLE = 1090,
};

// Controls of the 3D chart's own: the General page's rotation and bounding
// box beside the controls it shares with the other General pages, and the
// More page.
enum Surface3DPageControl : WORD {
    IDC_3D_BOUNDWHILEROTATING = 1617,  // .. 1619: always, never
    IDC_3D_INCREMENT = 1620,
    IDC_3D_DETAILWIREFRAME = 1621,  // .. 1623: plotting method, full
    IDC_3D_AUTOROTATE = 1624,
    IDC_3D_SHADINGWHITE = 1625,  // 1626: colour
    IDC_3D_CONTOUROFF = 1627,    // .. 1631: lines on top, on bottom, colours on top, on bottom
    IDC_3D_PLOTSTYLE = 1632,
    IDC_3D_COMPARESTYLE = 1633,
    IDC_3D_COMPARESTYLELABEL = 1634,
    IDC_3D_CONTOURGROUP = 1635,
    IDC_3D_PLOTSTYLELABEL = 1636,
    IDC_3D_SHADINGGROUP = 1637,
    IDC_3D_BOUNDGROUP = 1696,
    IDC_3D_DETAILGROUP = 1697,
    IDC_3D_INCREMENTLABEL = 1698,
};

// Enters the templates as dialog resources of `module`.
void RegisterGeneralPageTemplates(HINSTANCE module);

}  // namespace vx
