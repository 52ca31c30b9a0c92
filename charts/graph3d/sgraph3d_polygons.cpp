// The 3D chart's polygon renderer: a painter that draws the sorted, flatly
// shaded polygons far to near in the plotting style in use, between the
// back and the front of the bounding box, the walls and the contour planes,
// and registers the data-point hot spots.
#include <algorithm>
#include <array>
#include <cstring>
#include <cmath>
#include <cstdio>
#include <vector>

#include "charts/graph3d/sgraph3d.h"
#include "charts/graph3d/vector3d.h"
#include "graph2d/layout/legend_bands.h"
#include "graph2d/plot/contour_cell_walk.h"
#include "graph2d/plot/contour_levels.h"
#include "platform/afx/gdi/cdc.h"
#include "render/pixel_snap.h"
#include "render/text_sizes.h"

namespace {

// Fraction of the logical image width that GetMarkerSize turns into a hot spot's half size, since
// AddVertexHotSpots extends the spot by the marker size on both sides of the point.
constexpr float kHotSpotMarkerFactor = 0.003f;
constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kMonochromeBase = 0x808080;
constexpr COLORREF kNoColorYet = 1;  // no brush selection of the renderer gives it
constexpr COLORREF kHollowMarker = 1;
constexpr int kCaptionY = 10;
constexpr int kBackContourElevation = 10;
// The point the front pass measures the top or floor corners from.
constexpr float kFrontReferenceX = -1.0f, kFrontReferenceZ = 100.0f;

bool IsMonochrome(int viewingStyle) { return viewingStyle != VXVS_COLOR; }

int Component(COLORREF color, int shift) { return int((color >> shift) & 0xFF); }

HPEN SolidPen(COLORREF color) { return ::CreatePen(PS_SOLID, 1, color); }

// Left squared because the callers only compare distances, and the order is the same without the
// root.
float SquaredDistance(const VERTEX3D& a, const VERTEX3D& b) {
    const VERTEX3D d = vx::SubtractVector(a, b);
    return vx::DotProduct(d, d);
}

bool TopPlane(int contour) { return contour == VXCT_LINESTOP || contour == VXCT_COLORSTOP; }
bool BottomPlane(int contour) { return contour == VXCT_LINESBOTTOM || contour == VXCT_COLORSBOTTOM; }
BOOL ContourFill(int contour) { return contour == VXCT_COLORSTOP || contour == VXCT_COLORSBOTTOM; }

}  // namespace

// What one DrawPolygons call keeps while it walks the polygons.
struct SGraph3D::PolygonPass {
    // The pass is filled by position in DrawPolygons, so adding or reordering fields here means
    // changing that initializer too.
    SGraph3D& chart;
    CDC* dc;
    CPolygonArray& list;
    int style;
    bool low, rotating, hotSpots;
    int markerWidth = 0, markerHeight = 0;
    COLORREF lineColor;
    // Colour of the brush selected last through SelectBrush. Any code that selects another brush
    // into the DC during the walk must reset it, or the next polygon of the same colour keeps the
    // wrong brush.
    COLORREF lastBrush = kNoColorYet;
    // Filled only for the contour style at full detail; DrawBands draws nothing while the count is
    // zero.
    vx::contour::Levels levels;
    vx::AxisMirror mirror;

    void SelectBrush(COLORREF color) {
        if (color == lastBrush) return;
        chart.SelectCachedBrush(dc, color);
        lastBrush = color;
    }
    // Polygon vertices are already turned in place, so this projection must not turn them again,
    // unlike ProjectDataPoint.
    POINT Screen(const VERTEX3D& v) const { return chart.DataPointOnScreen(v); }
    void Draw(const POLYGON3D& p);
    void DrawPixels(const POLYGON3D& p);
    void AddVertexHotSpots(const POLYGON3D& p, const POINT* points);
    void AddRegionHotSpot(const POLYGON3D& p, const POINT* points, int n);
    COLORREF FillColor(const POLYGON3D& p) const;
    void DrawBands(const POLYGON3D& p);
    vx::contour::CellCorner DataCorner(const VERTEX3D& v) const;
    void FillBandShape(const vx::contour::CellShapes& shapes, int shape);
};

// Gives a marker size in logical units that stays visible on small images. With a logical width of
// 2000, factor 0.003 and point size 2, the plain size is int(7.5) = 7. On an image 200 pixels wide
// that is under one pixel, so the minimum of 3 pixels wins and the size becomes 3 * ceil(2000 /
// 200) = 30.
void SGraph3D::GetMarkerSize(int* pnWidth, int* pnHeight, float fFactor) {
    // The clamp is written back to the member, so an out-of-range point size stays corrected after
    // the call.
    m_nPointSize = std::clamp(m_nPointSize, 0, 2);
    int size = int(float(m_nLogicalWidth) * fFactor * (1.0f + 0.125f * float(m_nPointSize)));
    const float least = 2.0f + 0.5f * float(m_nPointSize);
    const int larger = std::max(m_nImageWidth, m_nImageHeight);
    // Compares both sizes as fractions of the image, the least one in pixels and the computed one
    // in logical units. An image size of zero skips the test and so avoids a division by zero.
    if (larger > 0 && least / float(larger) > float(size) / float(m_nLogicalWidth))
        size = int(least * std::ceil(float(m_nLogicalWidth) / float(larger)));
    size = std::max(size, 1);
    // The larger side always takes the stretch: an aspect above 1 lengthens the height, and one
    // below 1 lengthens the width, so neither side falls below the size found above.
    if (m_fAspect > 1.0f) {
        *pnWidth = size;
        *pnHeight = int(float(size) * m_fAspect);
    } else {
        *pnHeight = size;
        *pnWidth = int(float(size) / m_fAspect);
    }
}

// A wire-frame colour of -1 means none was set, and the first subset colour stands in. Monochrome
// viewing overrides both.
COLORREF SGraph3D::LineColor() const {
    if (IsMonochrome(m_nViewingStyle)) return kBlack;
    return m_crWireFrame != COLORREF(-1) ? m_crWireFrame : m_acrSubsetColors.GetAt(0);
}

COLORREF SGraph3D::SurfaceBrushColor() const {
    if (IsMonochrome(m_nViewingStyle)) return m_acrSubsetGrays.GetAt(0);
    return m_crSurface != COLORREF(-1) ? m_crSurface : m_acrSubsetColors.GetAt(0);
}

// Scales each colour component by the polygon's shade level on a scale of 31 steps. In the default
// shading a component of 100 runs from 60 at level 0 to about 118 at level 31; with VXSH_WHITE it
// runs from 100 up to 255.
COLORREF SGraph3D::ShadedColor(const POLYGON3D& polygon, COLORREF crBase) const {
    const int level = vx::ShadeLevel(polygon);
    const int shifts[3] = {0, 8, 16};
    int c[3], lo[3], hi[3];
    bool anyFull = false;
    for (int k = 0; k < 3; ++k) {
        c[k] = Component(crBase, shifts[k]);
        lo[k] = int(0.6 * c[k]);
        hi[k] = int(1.3333 * c[k]);
        anyFull = anyFull || c[k] == 255;
    }
    COLORREF shaded = 0;
    for (int k = 0; k < 3; ++k) {
        // One full component cannot be brightened further, so none of them is; raising only the
        // others would shift the hue.
        if (anyFull) hi[k] = c[k];
        double value = 0.0;
        if (m_nShadingStyle == VXSH_WHITE) {
            value = double(255 - c[k]) / 31.0 * level + c[k];
        } else {
            const int c0 = int(0.75 * c[k]);
            // Components of 0 and 1 both give a c0 of 0 and come out as 0 at every level.
            value = c0 == 0 ? 0.0 : double(hi[k] - c0) / 31.0 * level + lo[k];
        }
        shaded |= COLORREF(std::clamp(int(value), 0, 255)) << shifts[k];
    }
    return shaded;
}

bool SGraph3D::DrawsBox() const {
    return m_nBoundingBox == VXBB_ALWAYS || (m_nBoundingBox == VXBB_WHILEROTATING && Rotating());
}

// Cube faces are turned in place by Rotate, so they are projected without another turn. The array
// holds four corners plus the repeated first one that closes the outline.
void SGraph3D::DrawCubeFace(CDC* pDC, const POLYGON3D& face) const {
    const int n = vx::UsedVertices(face);
    if (n == 0) return;
    POINT points[5];
    for (int k = 0; k < n; ++k) points[k] = CubePointOnScreen(face.vtx[k]);
    points[n] = points[0];
    pDC->Polyline(points, n + 1);
}

// Outlines every face, including the near ones; the data drawn later covers what lies behind it,
// and DrawBoxFront then repeats the edges that belong in front. The order of the faces does not
// matter here.
void SGraph3D::DrawBoxBack(CDC* pDC) {
    if (!DrawsBox() || !m_pCube) return;
    for (int i = 0; i < m_pCube->m_nSize; ++i) DrawCubeFace(pDC, m_pCube->m_pData[i]);
}

void SGraph3D::DrawBoxFront(CDC* pDC) {
    if (!DrawsBox() || !m_pCube || m_pCube->m_nSize == 0) return;
    CPolygonArray& cube = *m_pCube;
    // Sorting reorders the cube's own list. After the depth sort the last face is the nearest one,
    // and it has to be drawn before the height sort below moves it.
    SortPolygons(&cube, FALSE);
    DrawCubeFace(pDC, cube.m_pData[cube.m_nSize - 1]);
    if (m_nElevation == 0) return;
    // The top seen from above, or the floor from below, shows in front
    // when one of its corners rises above (or sinks below) the corner
    // nearest the viewer.
    SortPolygons(&cube, TRUE);
    const POLYGON3D& face = m_nElevation > 0 ? cube.m_pData[0] : cube.m_pData[cube.m_nSize - 1];
    const int n = vx::UsedVertices(face);
    if (n == 0) return;
    const VERTEX3D reference{kFrontReferenceX, m_vEye.y, kFrontReferenceZ};
    // On equal distances the lower corner index stays, because only a strictly smaller distance
    // replaces it.
    int nearest = 0;
    for (int k = 1; k < n; ++k)
        if (SquaredDistance(face.vtx[k], reference) < SquaredDistance(face.vtx[nearest], reference)) nearest = k;
    const float referenceY = CubeScreenY(face.vtx[nearest]);
    for (int k = 0; k < n; ++k) {
        const float y = CubeScreenY(face.vtx[k]);
        // Screen y grows downward, so a smaller value means a higher corner. One such corner is
        // enough, and the face is drawn once.
        if (m_nElevation > 0 ? y < referenceY : y > referenceY) {
            DrawCubeFace(pDC, face);
            return;
        }
    }
}

void SGraph3D::DrawRotationCaption(CDC* pDC) {
    if (!m_bShowRotation) return;
    char text[24];
    // One decimal, so a rotation of 45 reads 45.0, followed by two blanks that are part of the
    // text drawn.
    std::snprintf(text, sizeof text, "%.1f  ", m_dRotationDegrees);
    const HFONT font = vx::CreateChartFont(*this, int(float(m_nTextHeight) * m_fLabelTextScale),
                                           int(float(m_nTextWidth) * m_fLabelTextScale), 0, 0, FW_NORMAL, FALSE,
                                           FALSE, FALSE, BYTE(m_nCharSet), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                           DEFAULT_QUALITY, DEFAULT_PITCH, m_strLabelFont.GetString());
    const HGDIOBJ previousFont = font ? pDC->SelectObject(font) : HGDIOBJ();
    const UINT align = pDC->SetTextAlign(TA_LEFT | TA_TOP);
    const int mode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF textColor = pDC->SetTextColor(m_crGraphFore);
    // A graph background of 1 is not used as a colour here; white takes its place.
    const COLORREF back = pDC->SetBkColor(m_crGraphBack == kHollowMarker ? kWhite : m_crGraphBack);
    pDC->TextOut(m_rcPlot.left + m_nTextWidth, m_rcPlot.top + kCaptionY, text, int(std::strlen(text)));
    pDC->SetBkColor(back);
    pDC->SetTextColor(textColor);
    pDC->SetBkMode(mode);
    pDC->SetTextAlign(align);
    // The old font goes back into the DC before the delete, since GDI does not properly delete an
    // object that is still selected. If no font could be created, the caption uses the one already
    // in the DC.
    if (font) {
        pDC->SelectObject(previousFont);
        ::DeleteObject(font);
    }
}

// DrawPolygons calls this once before and once after the data, and a chosen plane is drawn in
// exactly one of the two calls. At elevation 20 the top plane comes in the second call and the
// bottom plane in the first; at elevation 0 either plane comes in the first. Bars and the modes
// numbered after them have no contour plane.
void SGraph3D::DrawContourPlane(bool bInFront) {
    if (m_nPolyMode >= VXPD_BAR) return;
    const bool top = TopPlane(m_n2DContour), bottom = BottomPlane(m_n2DContour);
    const bool topBehind = m_nElevation <= kBackContourElevation;
    const bool bottomBehind = m_nElevation > -kBackContourElevation;
    if ((top && topBehind != bInFront) || (bottom && bottomBehind != bInFront)) DrawContours(ContourFill(m_n2DContour));
}

namespace {

// The data pen of a plotting style; a null pen draws no outline.
HPEN DataPen(const SGraph3D& chart, int style, bool low, COLORREF line) {
    // At low detail every style except pixels is drawn as plain outlines, so they share the line
    // pen.
    if (low && style != VXPS_PIXELS) return SolidPen(line);
    const COLORREF lines = chart.m_crSurfaceLines;
    switch (style) {
    case VXPS_WIREFRAME: return SolidPen(line);
    case VXPS_SURFACE:
        if (chart.m_nViewingStyle != VXVS_COLOR) return SolidPen(kBlack);
        return SolidPen(lines != COLORREF(-1) ? lines : chart.m_acrSubsetColors.GetAt(1));
    case VXPS_SHADING:
        // PS_NULL still yields a valid handle, which must be selected to suppress the outline;
        // returning no pen at all would leave the frame pen drawing edges.
        return ::CreatePen(chart.m_bSurfaceLines ? PS_SOLID : PS_NULL, 1, lines != COLORREF(-1) ? lines : kBlack);
    case VXPS_CONTOUR:
        return ::CreatePen(chart.m_bContourNoOutline ? PS_NULL : PS_SOLID, 1,
                           lines != COLORREF(-1) ? lines : chart.m_crGraphFore);
    default: return HPEN();  // pixels keep the frame pen
    }
}

}  // namespace

// Draws in painter's order, so the sequence of steps decides what covers what: box back, axes and
// back contour plane, then the data, then box front and front contour plane. The list is shaded
// and sorted in place, so callers must not rely on its order afterwards; each polygon carries its
// own grid row and column for the hot spots.
void SGraph3D::DrawPolygons(CPolygonArray* pPolygons, CDC* pDC) {
    if (!pPolygons || !pDC) return;
    DrawRotationCaption(pDC);
    // The cached brushes are kept from frame to frame during a rotation and rebuilt for any other
    // drawing.
    if (!Rotating()) {
        FreeGdiCaches();
        AllocGdiCaches();
    }
    const HPEN framePen = SolidPen(m_crGraphFore);
    const HBRUSH surfaceBrush = ::CreateSolidBrush(SurfaceBrushColor());
    const HGDIOBJ previousPen = pDC->SelectObject(framePen);
    const HGDIOBJ previousBrush = pDC->SelectObject(surfaceBrush);
    const int style = m_nCurPlotStyle;
    const bool low = LowDetail();
    // Outlines hide nothing behind them, so wire frames and low-detail drawings need neither shade
    // levels nor a depth order. Draw makes the same distinction before it tests a shade level.
    if (style != VXPS_WIREFRAME && !low) {
        ShadePolygons(pPolygons);
        SortPolygons(pPolygons, FALSE);
    }
    // Hot spots are not collected while the chart rotates.
    PolygonPass pass{*this, pDC, *pPolygons, style, low, Rotating(), m_bDataHotSpots && !Rotating(),
                     0, 0, LineColor(), kNoColorYet, {}, AxisMirrorInUse()};
    GetMarkerSize(&pass.markerWidth, &pass.markerHeight, kHotSpotMarkerFactor);
    vx::SnapSizeToPixels(*this, &pass.markerWidth, &pass.markerHeight);
    if (style == VXPS_CONTOUR && !low) pass.levels = ContourBandLevels();
    SelectPlotClip(pDC);
    DrawBoxBack(pDC);
    DrawAxesAndAnnotations();
    DrawContourPlane(false);
    DrawGraphAnnotationsIf(FALSE);

    // The box, axes and annotations drawn above share this DC, so the surface brush is selected
    // again before the data. FillColor relies on it for polygons that bring no colour of their
    // own.
    pDC->SelectObject(surfaceBrush);
    const HPEN dataPen = DataPen(*this, style, low, pass.lineColor);
    if (dataPen) pDC->SelectObject(dataPen);
    // A stop request ends only this loop; the cleanup after it still runs, so no GDI object is
    // left selected or undeleted.
    for (int i = 0; i < pPolygons->m_nSize && !m_bStopDrawing; ++i) pass.Draw(pPolygons->m_pData[i]);
    // The data pen must leave the DC before it is deleted, and the box front is drawn with the
    // frame pen again.
    pDC->SelectObject(framePen);
    if (dataPen) ::DeleteObject(dataPen);

    DrawBoxFront(pDC);
    DrawContourPlane(true);
    pDC->SelectObject(previousPen);
    pDC->SelectObject(previousBrush);
    ::DeleteObject(framePen);
    ::DeleteObject(surfaceBrush);
    DrawGraphAnnotationsIf(TRUE);
    ResetPlotClip(pDC);
}

vx::contour::Levels SGraph3D::ContourBandLevels() const {
    const int mode = int(m_dContourRangeMode);
    const double step = m_dContourInterval / 100.0;
    // The range mode decides which ends the chart's settings fix: 1 the start, 2 the end, 3 both.
    // With any other value the levels run from the first one computed for the data minimum up to
    // the data maximum.
    double first = vx::legend::FirstContourLevel(m_dYDataMin, step, m_bContourFromMinimum != FALSE);
    if (mode == 1 || mode == 3) first = m_dContourStart;
    const double last = (mode == 2 || mode == 3) ? m_dContourEnd : m_dYDataMax;
    return vx::contour::BandLevelsFrom(first, last, m_dContourInterval);
}

// Sends one polygon down the path of its style. Polygons with shade level zero are skipped where
// shading was computed; at low detail and in wire frames the level is not consulted. Pixels and
// contour bands go on to the screen points only when hot spots need them.
void SGraph3D::PolygonPass::Draw(const POLYGON3D& p) {
    const int n = vx::UsedVertices(p);
    if (n == 0) return;
    const bool lit = vx::ShadeLevel(p) > 0;
    if (style == VXPS_CONTOUR && !low) {
        if (!lit) return;
        DrawBands(p);
        if (!hotSpots) return;
    } else if (style != VXPS_WIREFRAME && !low && !lit) {
        return;
    }
    if (style == VXPS_PIXELS) {
        DrawPixels(p);
        if (!hotSpots) return;
    }
    POINT points[5];
    for (int k = 0; k < n; ++k) points[k] = Screen(p.vtx[k]);
    points[n] = points[0];
    if (style == VXPS_WIREFRAME || style == VXPS_PIXELS) {
        if (hotSpots) AddVertexHotSpots(p, points);
        if (style == VXPS_PIXELS) return;
    }
    if (style == VXPS_CONTOUR && !low) {
        AddRegionHotSpot(p, points, n);
        return;
    }
    // The low-detail test catches the surface, shading and contour styles too, which then appear
    // as outlines.
    if (style == VXPS_WIREFRAME || low) {
        dc->Polyline(points, n + 1);
        return;
    }
    const COLORREF fill = FillColor(p);
    if (fill != kNoColorYet) SelectBrush(fill);
    dc->Polygon(points, n);
    if (hotSpots) AddRegionHotSpot(p, points, n);
}

void SGraph3D::PolygonPass::DrawPixels(const POLYGON3D& p) {
    for (int k = 0; k < p.nVertices; ++k) {
        const POINT at = Screen(p.vtx[k]);
        dc->SetPixel(at.x, at.y, lineColor);
    }
}

// Picks the fill by style. Colours set per point win even in monochrome viewing; without them
// monochrome shading starts from the middle gray, a shaded surface from the list's default colour
// and other shaded modes from the polygon's colour.
COLORREF SGraph3D::PolygonPass::FillColor(const POLYGON3D& p) const {
    const bool pointColors = chart.m_acrPointColors.GetSize() > 0;
    if (style == VXPS_SHADING) {
        COLORREF base = list.m_crDefault;
        if (IsMonochrome(chart.m_nViewingStyle) && !pointColors) base = kMonochromeBase;
        else if (pointColors || chart.m_nPolyMode != VXPD_SURFACE) base = p.crColor;
        return chart.ShadedColor(p, base);
    }
    if (style == VXPS_SURFACE && (chart.m_nPolyMode == VXPD_BAR || pointColors)) return p.crColor;
    return kNoColorYet;  // the surface brush stays
}

// Registers each polygon's first corner, and lets the last row and column add the far edges. For 3
// subsets of 4 points the 6 quads give 6 first corners, the last row adds 3, the last column 2 and
// the final corner 1, which makes 12 spots for 12 points.
void SGraph3D::PolygonPass::AddVertexHotSpots(const POLYGON3D& p, const POINT* points) {
    const int row = vx::GridRow(p), column = vx::GridColumn(p);
    if (row == VXPF_SKIRT || column == VXPF_SKIRT) return;
    const auto add = [&](const POINT& at, int subset, int point) {
        RECT spot{at.x - markerWidth, at.y - markerHeight, at.x + markerWidth, at.y + markerHeight};
        RECT inside{};
        // The spot is clipped to the plot rectangle, and one that lies wholly outside gives an
        // empty intersection and is not added.
        if (::IntersectRect(&inside, &spot, &chart.m_rcPlot))
            chart.m_aHotSpots.Add(inside.left, inside.top, inside.right, inside.bottom, VXHS_DATAPOINT, subset, point);
    };
    const bool lastRow = row == chart.m_nSubsets - 2, lastColumn = column == chart.m_nPoints - 2;
    // Corners A, B, C, D are vertices 0, 1, 2, 3; each grid point once.
    add(points[0], row, column);
    if (lastRow) add(points[1], row + 1, column);
    if (lastColumn && p.nVertices == 4) add(points[3], row, column + 1);
    if (lastRow && lastColumn) add(points[2], row + 1, column + 1);
}

// The hot spot list takes over the region when it accepts it. An unchanged count means it did not,
// and the region is deleted here so that the handle does not leak.
void SGraph3D::PolygonPass::AddRegionHotSpot(const POLYGON3D& p, const POINT* points, int n) {
    const HRGN region = ::CreatePolygonRgn(points, n, ALTERNATE);
    if (!region) return;
    const int before = chart.m_aHotSpots.GetSize();
    chart.m_aHotSpots.AddRegion(region, VXHS_DATAPOINT, vx::GridRow(p), vx::GridColumn(p));
    if (chart.m_aHotSpots.GetSize() == before) ::DeleteObject(region);
}

vx::contour::CellCorner SGraph3D::PolygonPass::DataCorner(const VERTEX3D& v) const {
    // Back from the turned, mirrored model to data units.
    const double a = chart.m_dRotationRadians;
    // Undoes TurnPoint with the inverse rotation. The mirror is applied after this, because
    // ProjectDataPoint mirrors before it turns.
    const double x = v.x * std::cos(a) - v.z * std::sin(a), z = v.z * std::cos(a) + v.x * std::sin(a);
    // Reverses the scaling of ProjectDataPoint: with a scale of 2, a minimum of 5 and no
    // mirroring, model x 0 becomes (0 + 10) / 2 + 5 = 10. The corner's order is X, Z, then the
    // height, so the walk sees the height as its third coordinate.
    return {(mirror.X(x) + 10.0) / chart.m_dXScale + chart.m_dXMin, (mirror.Z(z) + 10.0) / chart.m_dZScale + chart.m_dZMin,
            float((mirror.Y(v.y) + 10.0) / chart.m_dYScale + chart.m_dYMin)};
}

void SGraph3D::PolygonPass::DrawBands(const POLYGON3D& p) {
    if (levels.count == 0) return;
    // The walk's corners run A, D, C, B of the mesh cell: vertices 0, 3, 2, 1.
    vx::contour::Cell cell;
    // For a triangle this index is 2, so its third vertex fills two corners of the cell and the
    // four-corner walk still works.
    const int last = p.nVertices - 1;
    cell.corners = {DataCorner(p.vtx[0]), DataCorner(p.vtx[last]), DataCorner(p.vtx[2]), DataCorner(p.vtx[1])};
    for (int k = 0; k < levels.count; ++k) {
        const float level = levels.At(k);
        const vx::contour::CellShapes shapes = vx::contour::WalkCell(cell, level, levels.step, vx::contour::Fill::kBands);
        if (shapes.shapes == 0) continue;
        const bool mono = IsMonochrome(chart.m_nViewingStyle);
        SelectBrush(mono ? chart.m_acrSubsetGrays.GetAt(k) : chart.m_acrSubsetColors.GetAt(k));
        for (int shape = 0; shape < shapes.shapes; ++shape) FillBandShape(shapes, shape);
    }
}

// Projects one shape's data-unit corners and fills it with the brush chosen by DrawBands. The
// current point members of the chart serve as the input and output of ProjectDataPoint, so their
// earlier values are lost.
void SGraph3D::PolygonPass::FillBandShape(const vx::contour::CellShapes& shapes, int shape) {
    std::array<POINT, vx::contour::kCellBufferSize> points{};
    int n = 0;
    for (int i = shapes.Begin(shape); i < shapes.ends[size_t(shape)]; ++i) {
        chart.m_dPointX = shapes.points[size_t(i)].x;
        chart.m_dPointZ = shapes.points[size_t(i)].y;
        chart.m_dPointY = double(shapes.points[size_t(i)].z);
        chart.ProjectDataPoint(TRUE);
        points[size_t(n++)] = POINT{chart.m_nPointScreenX, chart.m_nPointScreenY};
    }
    // Fewer than three points enclose no area.
    if (n >= 3) dc->Polygon(points.data(), n);
}
