// The 3D Surface Graph's rows beyond its member table: the polygon list and
// the contour range mode, an integer id kept as a double; and the rules of
// its ids.  Every accessor reaches its field only on a 3D chart.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "api/property_rule_builders.h"
#include "api/property_rules_3d.h"
#include "api/property_table.h"
#include "charts/graph3d/sgraph3d.h"

namespace vx::props {
namespace {

// Adds the surface chart's special rows and rules to the property table and carries out the stores
// that need more than one plain write. The table code fetches both lists through SurfaceRows3D and
// SurfaceRules3D. The remaining entry points act on a live chart, and each passes through
// AsSurface first, so on another chart kind they change nothing.
constexpr int kWireFrameCell = VXCI_WIREFRAMECOLOR;
constexpr int kSurfaceCell = VXCI_SURFACECOLOR;
constexpr int kSpareColorCell = 32002;
constexpr COLORREF kHostPolygonColor = 0x006400;

// The cast itself checks nothing at run time, so the object type must be compared first.
SGraph3D* AsSurface(RBaseEntFields& fields) {
    auto& chart = static_cast<RBaseEnt&>(fields);
    return chart.m_wObjectType == VXOT_SGRAPH3D ? static_cast<SGraph3D*>(&chart) : nullptr;
}

// Yields the polygon list object, while the row's size is that of one POLYGON3D, so this pointer
// must not be the target of a plain record copy.
void* Polygons(RBaseEntFields& chart, int) {
    SGraph3D* surface = AsSurface(chart);
    return surface ? surface->m_pPolygons : nullptr;
}

// Points at a double although the row says Int; the IntAsDouble action keeps it from being
// accessed as a 4-byte int.
void* ContourRangeMode(RBaseEntFields& chart, int) {
    SGraph3D* surface = AsSurface(chart);
    return surface ? &surface->m_dContourRangeMode : nullptr;
}

constexpr PropertyRow SurfaceRow(UINT id, const char* name, Shape shape, FieldAccess field, size_t size = 0) {
    PropertyRow row;
    row.id = id;
    row.name = name;
    row.owner = Owner::Surface;
    row.shape = shape;
    row.field = field;
    row.size = size;
    return row;
}

const PropertyRow kRows[] = {
    SurfaceRow(VXP_apgPOLYGONS, "m_pPolygons", Shape::Record, &Polygons, sizeof(POLYGON3D)),
    SurfaceRow(VXP_nCONTOURRANGEMODE, "m_dContourRangeMode", Shape::Int, &ContourRangeMode),
};

// Sets accept indexes 0 to 299999; gets stop at the array's current size.
constexpr CellBound kAnnotations = Below(300000);

const PropertyRule kRules[] = {
    Rule(VXP_apgPOLYGONS, kSetOnly, Action::HostPolygons),
    Rule(VXP_nCONTOURRANGEMODE, 0, Action::IntAsDouble),
    Rule(VXP_dNULLDATAVALUEZ, 0, Action::MissingValue),
    Cells(VXP_adZAXISANNOTVALUE, kAnnotations, kSize),
    Cells(VXP_aszZAXISANNOTTEXT, kAnnotations, kSize, 64),
    Cells(VXP_anZAXISANNOTTYPE, kAnnotations, kSize),
    Cells(VXP_adwZAXISANNOTCOLOR, kAnnotations, kSize),
    Cells(VXP_adGRAPHANNOTZ, kAnnotations, kSize),
};

}  // namespace

const PropertyRow* SurfaceRows3D(size_t& count) {
    count = std::size(kRows);
    return kRows;
}

const PropertyRule* SurfaceRules3D(size_t& count) {
    count = std::size(kRules);
    return kRules;
}

// Null means the index is none of the three special cells, the id is another one, or the chart is
// not a surface chart.
COLORREF* SurfaceColorCell(RBaseEnt& chart, UINT id, int index) {
    SGraph3D* surface = AsSurface(chart);
    if (!surface || id != VXP_adwSUBSETCOLORS) return nullptr;
    switch (index) {
    case kWireFrameCell:
        return &surface->m_crWireFrame;
    case kSurfaceCell:
        return &surface->m_crSurface;
    case kSpareColorCell:
        return &surface->m_crSpareColor;
    default:
        return nullptr;
    }
}

void StoreSurfaceColorCell(RBaseEnt& chart, int index, COLORREF color) {
    COLORREF* cell = SurfaceColorCell(chart, VXP_adwSUBSETCOLORS, index);
    if (!cell) return;
    *cell = color;
    SGraph3D* surface = AsSurface(chart);
    // The polygon list holds its own default colour, so a new surface colour must reach it too;
    // the other two cells leave it alone.
    if (index == kSurfaceCell && surface->m_pPolygons) surface->m_pPolygons->m_crDefault = color;
}

void StoreHostPolygons(RBaseEnt& chart, const void* records, int count) {
    SGraph3D* surface = AsSurface(chart);
    if (!surface || !surface->m_pPolygons) return;
    surface->m_pPolygons->AssignOutsidePolygons(static_cast<const POLYGON3D*>(records), count);
    // Replaces whatever default a surface colour set earlier had put in the list.
    surface->m_pPolygons->m_crDefault = kHostPolygonColor;
}

// Each axis has a float and a double array with separate fill values, and both must agree.
void SpreadSurfaceMissingValue(RBaseEnt& chart, UINT id, double value) {
    SGraph3D* surface = AsSurface(chart);
    if (!surface) return;
    switch (id) {
    case VXP_dNULLDATAVALUEX:
        chart.m_afXData.m_dFillValue = surface->m_adXData.m_dFillValue = value;
        break;
    case VXP_dNULLDATAVALUE:
        chart.m_afYData.m_dFillValue = surface->m_adYData.m_dFillValue = value;
        break;
    case VXP_dNULLDATAVALUEZ:
        chart.m_afZData.m_dFillValue = surface->m_adZData.m_dFillValue = value;
        break;
    default:
        break;
    }
}

int TruncatedInt(double value) {
    // A stored state may hold any double; one outside int's range saturates.
    if (std::isnan(value)) return 0;
    // Clamping comes before the cast because converting an out-of-range double to int is
    // undefined: 2.9 gives 2, -2.9 gives -2, 1e12 gives 2147483647.
    return int(std::clamp(std::trunc(value), double(INT32_MIN), double(INT32_MAX)));
}

}  // namespace vx::props
