// The 3D Surface Graph (object type 312): a subsets x points grid drawn as
// a rotated surface, as 3D bars, as the host's polygons or as a 3D scatter
// inside a cube that the user turns and tilts.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "charts/graph3d/polygon_array.h"
#include "frame/rbase_ent.h"
#include "graph2d/model/range_rules.h"
#include "graph2d/plot/contour_cell_walk.h"
#include "graph2d/plot/contour_levels.h"
#include "graph2d/model/tick_rules.h"
#include "render/line_types.h"

class CDC;

// The rotation animation's timer on the chart window, and the wheel's,
// which finds the end of a movement.
inline constexpr UINT_PTR VXTM_ROTATE = 1;
inline constexpr UINT_PTR VXTM_WHEEL = 101;

namespace vx {
// The missing value of a new 3D chart: NaN equals no cell, so none is
// dropped until the host names one.
inline constexpr double kNoMissingValue = std::numeric_limits<double>::quiet_NaN();
// The camera term nearest the cube that the projection uses: the turned
// cube reaches z = 10 sqrt 2, so the eye stays outside it and in front.
inline constexpr float kNearestCamera = -15.0f;
// The elevation's range, in steps of the vertical scroll bar.
inline constexpr int kLowestElevation = -50;
inline constexpr int kHighestElevation = 50;
// A printf format of an axis's value labels.
using LabelFormat = std::array<char, 16>;

// The inverted axes of the model: each such coordinate is negated.  An odd
// number of them turns the model inside out, so a mirrored polygon lists its
// corners the other way round to keep its outer side for the facing test.
struct AxisMirror {
    bool x = false, y = false, z = false;

    bool operator==(const AxisMirror&) const = default;
    double X(double v) const { return x ? -v : v; }
    double Y(double v) const { return y ? -v : v; }
    double Z(double v) const { return z ? -v : v; }
    VERTEX3D Apply(const VERTEX3D& v) const { return {float(X(v.x)), float(Y(v.y)), float(Z(v.z))}; }
    bool ReversesCorners() const { return (int(x) + int(y) + int(z)) % 2 != 0; }
};

// The two walls behind the data at a turn of 0..359 degrees, unturned:
// the wall x = xb and the wall z = zb.
struct BackWalls {
    float xb, zb;
    explicit BackWalls(int rotation)
        : xb(rotation < 180 ? 10.0f : -10.0f), zb((rotation < 90 || rotation >= 270) ? -10.0f : 10.0f) {}
};
}  // namespace vx

class SGraph3D : public RBaseEnt {
    DECLARE_SERIAL(SGraph3D)
public:
    SGraph3D();
    ~SGraph3D() override;

#include "frame/member_declarations.h"
#include "charts/graph3d/sgraph3d_members.h"

    // Cell (subset, point) of every data array of the 3D chart: the rows
    // (subsets) follow one another, whatever m_bSubsetMajor says.
    int64_t CellIndex(int nSubset, int nPoint) const { return int64_t(nSubset) * m_nPoints + nPoint; }

    // The chart base's defaults, then the 10 x 10 sample sheet and the axis
    // titles; 0 when memory runs out.
    BOOL InitDefaults() override;

    // The chart state: the first section, then the 3D section
    // (charts/graph3d/sgraph3d_state.cpp); a partial state leaves out the
    // host's polygons and the double data.  Loading resets the applied
    // rotation, so the next image turns the polygons to the loaded one.
    using RBaseEnt::Serialize;
    void Serialize(CArchive& ar, BOOL bPartial) override;

    // The base's colours and border of the style, then the floor and wall
    // fills of the 3D table (charts/graph3d/sgraph3d_quick_styles.cpp).
    void ApplyQuickStyle(int nStyle) override;

    // m_vLight becomes the unit vector from `from` to `to`; (0, 0, 0) when
    // the two points are one.
    void SetLightDirection(const VERTEX3D* to, const VERTEX3D* from);

    // ---- Reinitialize (charts/graph3d/sgraph3d_menu.cpp)
    // Data and comparison lists, the base's preparation, ranges and scales
    // (a failure leaves the data invalid, so nothing stale is drawn), the
    // mesh when the polygon mode changed, then ReinitializeCustoms.
    BOOL Reinitialize() override;
    // The pen caches renewed, the settings triples put in use, the scroll
    // bars set, VXWN_REINITIALIZED sent; FALSE when the host took the
    // chart away there or an exception interrupted the copying.
    BOOL ReinitializeCustoms() override;
    // The settings as the customization pages show them into the user set:
    // the base's, then the 3D plotting, comparison, data-label and grid
    // choices (charts/graph3d/sgraph3d_menu_commands.cpp).
    void StoreShownAsUserSet(bool bPageWritesSubsetSelection, bool bPageWritesPointSelection) override;
    // The same into the host set, for a chart that keeps no user set: the
    // base's menu settings and the 3D choices; the user set is switched off.
    void StoreShownAsHostSet();
    // The check marks and grey states of the 3D and the host's items, then
    // the menu itself; 0 without a popup menu.
    BOOL ShowPopupMenu(int x, int y) override;
    // A chosen 3D item (charts/graph3d/sgraph3d_menu_commands.cpp): the
    // setting changed and kept in the user's set (the host's under
    // m_bNoCustomSet), the chart rebuilt and the host told; a choice of the
    // value already in use does nothing.
    BOOL OnMenuCommand(UINT nID) override;

    // ---- The text export (charts/graph3d/sgraph3d_text_export.cpp): X, Z
    // and Y of each grid cell (Y alone for bars), and the X value whose
    // "%.3f" text is the longest.
    int LaunchTextExport(BOOL bToFile, LPCSTR lpszFilename) override;
    int DoTextExport(TEXTEXPORTOPTIONS* pOptions, BOOL bToFile, LPCSTR lpszFilename, BOOL bCancelled) override;
    void FindWidestValue() override;

    // ---- The image build (charts/graph3d/sgraph3d_image.cpp)
    // The animation timer started or stopped, the turn and elevation, then
    // the image between its frame's begin and end; FALSE without data fit to
    // draw or when the build failed (the image discarded).
    BOOL ResetImage(int nAction, int cx, int cy) override;
    // The chart proper: the polygon renderer, or the scatter's floor,
    // walls, axes, annotations and subsets.
    void DrawChart();
    // One layout pass always fits: the cube scales itself to the graph area.
    BOOL LayoutFits() const { return TRUE; }
    // The elevation terms and the projection centre and scales from the
    // graph area (the 5000-unit space) or the image height (pixels).
    void ComputeProjection();
    // The tilted cube shrunk and moved, when it must, into the box that the
    // level cube fills over a whole turn within the graph area.
    void FitProjectionToGraphArea();
    // The vertical centre and scale of the level view, which the elevation
    // moves and scales.
    float LevelCenterY() const;
    float LevelScaleY() const;
    // An elevation outside -50..50 becomes 0; the elevation terms of the
    // 5000-unit space for it.
    void CheckElevation();

    // ---- The polygon renderer (charts/graph3d/sgraph3d_polygons.cpp)
    // The whole picture of a polygon chart into pDC: caption, box, floor,
    // walls, contour planes, annotations and the polygons in the style in use.
    void DrawPolygons(CPolygonArray* pPolygons, CDC* pDC);
    // The fill colour of a lit polygon in the shading style.
    COLORREF ShadedColor(const POLYGON3D& polygon, COLORREF crBase) const;
    // The contour band levels of the Y data and the contour settings; none
    // for an interval that does not advance or would give too many.
    vx::contour::Levels ContourBandLevels() const;
    // Marker width and height in logical units for the size factor.
    void GetMarkerSize(int* pnWidth, int* pnHeight, float fFactor);

    // ---- The floor, walls and axes (charts/graph3d/sgraph3d_walls.cpp):
    // each plane with its grid lines, ticks, value labels and title, drawn
    // into the chart's layer; nothing while turning in less than full detail.
    void DrawFloorAndXAxis();
    void DrawWallsAndYAxis();
    void DrawZAxis();
    // Where an X (nAxis 0) or Z (2) value label or annotation text at model
    // position `at` begins and how it runs, for a text nTextWidth wide in a
    // font of that height and width.
    struct FloorLabelPlace {
        POINT origin{};
        int escapement = 0;  // tenths of a degree
        bool movedBack = false;  // the text ends at its anchor
    };
    FloorLabelPlace PlaceFloorLabel(int nAxis, float at, int nTextWidth, int nFontHeight, int nFontWidth) const;
    // Where the X or Z title begins, for the clearance of the labels and
    // the title's own width.
    struct TitlePlace {
        POINT origin{};
        int escapement = 0;
        bool upright = false;
    };
    TitlePlace PlaceFloorTitle(int nAxis, int nClearance, int nTitleWidth) const;

    // ---- The host's axis annotations (charts/graph3d/sgraph3d_axis_annotations.cpp):
    // lines across the floor or around the back walls, or tick marks, with
    // their texts; tick types vanish while turning in less than full detail.
    void DrawXAxisAnnotations();
    void DrawYAxisAnnotations();
    void DrawZAxisAnnotations();

    // ---- The scatter (charts/graph3d/sgraph3d_scatter.cpp): every subset,
    // or with m_bDrawingComparison every comparison subset, in style 0
    // markers, 1 a polyline, 2 both, 3 a curtain to the floor; with
    // m_pDrawPoints only the listed points.
    void DrawScatter(int nStyle);

    // ---- The contour map on the top or bottom plane
    // (charts/graph3d/sgraph3d_contours.cpp): lines, or with bFill the
    // colour bands (lines while turning in low detail).
    void DrawContours(BOOL bFill);

    // ---- The partial update (charts/graph3d/sgraph3d_partial.cpp): the
    // points first .. first + count - 1 of a scatter (the point before too
    // for lines and curtains) drawn onto the kept memory bitmap; FALSE when
    // nothing reached it, on a chart that is no scatter among them.
    BOOL PartialResetImage(int nFirstPoint, int nPoints) override;
    // The points a partial update draws in the normal or the comparison
    // style; false for a style without a partial form.
    bool ListPartialPoints(NCUIntArray& points, int nStyle, BOOL bComparison, int nFirst, int nCount) const;

    // ---- The graph annotations (charts/graph3d/sgraph3d_annotations.cpp):
    // drawn while they can be seen (a scatter, a wire frame, over a surface
    // when asked, or while turning in low detail), coded texts placed first.
    void DrawGraphAnnotations();
    // Every visible annotation's mark entered into the occupied rectangles.
    void ReserveAnnotationAreas();
    // Types below the line types need X and Y strictly inside their ranges.
    bool AnnotationVisible(int nType, double x, double y) const;
    // Annotation i projected like a data point.
    POINT AnnotationPoint(int i);

    // ---- The legends (charts/graph3d/sgraph3d_legend.cpp): the scatter's
    // subsets, the contour ranges as entries or as a colour scale, and the
    // host's extra items.  The legend keeps its texts and order in lists of
    // its own, so the host's subset labels and legend subsets read back as
    // set.
    // The layout, then the legend's room taken from the graph area.
    void ReserveLegendArea();
    void LayoutLegend(int nWidth);
    void LayoutLegendRows(int nWidth);
    // The colour scale, the row legend or the column and block legend.
    void DrawChartLegend();
    void DrawContourLegend();
    // Coloured contour bands are shown and their legend is wanted.
    bool ContourLegendApplies() const;
    // The contour range texts the last layout made, and the text of an
    // entry: its range, the host's subset label, or an extra item's text.
    const NCLabelArray& ContourRangeTexts() const { return legendTexts_; }
    CString LegendLabelOf(int nId) const;
    void BuildLegendEntries() override;
    int GetLegendSymbol(int nId, int nAxis, int* pnSymbol, COLORREF* pcrColor, COLORREF* pcrOutline, BOOL* pbHatched,
                        int* pnSymbolWidth, int* pnTextWidth, BOOL bMonoSymbols, LPCSTR pszText) override;
    void DrawLegend(int nPassed, int y) override;
    void DrawLegendRows(int y) override;
    void DrawLegendItem(CDC* pDC, int x, int y, int nId, int nReserved1, int nReserved2, int nEntry, BOOL bLeftAlign,
                        LPCSTR pszText, int nReserved3) override;

    // ---- Input (charts/graph3d/sgraph3d_input.cpp): the rotation and
    // elevation bars, the wheel, the two timers and the double click.
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    void HitTest(int x, int y) override;
    // An interactive step to the angle or elevation: low detail, rebuilt
    // and repainted; false when the host took the chart away meanwhile.
    bool RotateTo(int nAngle);
    bool SetElevation(int nElevation);

    // ---- Mesh (charts/graph3d/sgraph3d_mesh.cpp)
    // The cube faces, then for mode 1 the surface quads (with skirts when
    // m_bSkirt), for 2 the bars; the new polygons are unturned.
    void BuildMesh(int nMode);
    // The axes m_bInvertX, m_bInvertY and m_bInvertZ mirror in the mesh and
    // in every data point drawn.
    vx::AxisMirror AxisMirrorInUse() const;

    // ---- Ranges, scales and grid steps (charts/graph3d/sgraph3d_ranges.cpp)
    // The chosen ranges of the three axes from the data and the settings;
    // 0 (with 50021 once the manual bounds are in) when a range is empty.
    BOOL ComputeDataRanges();
    // The chosen ranges into effect, the data-to-model scales and the grid
    // steps; 0 with 50021 when a range is empty, the old scales kept.
    BOOL ComputeAxisScales();
    void ComputeGridSteps();
    // Major and minor step (x 100) and label format of axis 0 X, 1 Y, 2 Z.
    void ComputeAxisGridStep(int nAxis);

    // ---- Rotation, depth sort and shading (charts/graph3d/sgraph3d_projection.cpp)
    // Turns both polygon lists about the flagged axes (the callers turn
    // about y) to nAngle degrees; an angle outside 0..359 is 0.  The scroll
    // bars show the angle first, even when it is already applied.
    void Rotate(float fAboutX, float fAboutY, float fAboutZ, int nAngle);
    // Turns every vertex of the list by dAngle radians, about z, x, then y.
    void RotatePolygons(float fAboutX, float fAboutY, float fAboutZ, double dAngle, CPolygonArray* pList);
    // A point that is not stored, turned by the current rotation about y.
    void TurnPoint(double x, double z, double& xTurned, double& zTurned) const;
    // Depth keys (mean z, with the bar elevation term; or mean y), then the
    // list ascending by key: the far polygons first.
    void SortPolygons(CPolygonArray* pList, BOOL bByHeight);
    // The flat shade level 0..31 of every polygon from the light.
    void ShadePolygons(CPolygonArray* pList);
    // m_fCameraZ as the projection uses it: never nearer than kNearestCamera.
    float CameraTerm() const;

    // ---- Projection helpers (charts/graph3d/sgraph3d_primitives.cpp)
    // The pen of a VXLT_ code, compared without sign; 14 and above draw nothing.
    vx::PenShape LineTypePenShape(UINT nCode) const;
    void CreateLineTypePen(HPEN* pPen, COLORREF crColor, UINT nCode) const;
    // (m_dPointX, height, m_dPointZ) in data units to m_nPointScreenX/Y; the
    // height is m_dPointY, or with FALSE the plane of the 2D contour.
    void ProjectDataPoint(BOOL bUseHeight);
    // A model point in the cube form (y negated: +10 the floor).
    void MoveToModel(CDC* pDC, float x, float y, float z) const;
    void LineToModel(CDC* pDC, float x, float y, float z) const;
    void ProjectModelPoint(float x, float y, float z, float* pScreenX, float* pScreenY) const;
    // A turned vertex of the data form or of the cube form on the screen.
    POINT DataPointOnScreen(const VERTEX3D& v) const;
    POINT CubePointOnScreen(const VERTEX3D& v) const;

private:
    static constexpr int kHeightAxis = 1;

    // One axis's data and range fields, so that the three axes share one
    // code path.
    struct AxisFields {
        BOOL& bDouble;
        NCFloatArray& floats;
        NCDoubleArray& doubles;
        double& null;
        int& manualRange;
        double &manualMin, &manualMax;
        int &manualExponent, &exponent;
        double &dataMin, &dataMax, &autoMin, &autoMax, &min, &max, &range, &scale, &gridStep, &minorStep;
        vx::LabelFormat& format;
        BOOL& manualGrid;
        double &manualMinor, &manualMajor;
        BOOL& wholeSteps;
    };
    AxisFields Axis(int nAxis);
    double AxisValue(int nAxis, int nSubset, int nPoint);
    // X and Z of the bar mode count categories: no margin, one step each.
    bool CategoryAxis(int nAxis) const;
    double AxisSpan(int nAxis, double min, double max) const;
    void ScanDataRanges(vx::DataRange (&ranges)[3]);
    void ChooseAxisRange(int nAxis, vx::DataRange range);
    vx::ticks::Intervals EnlargedStep(double major) const;
    vx::ticks::Intervals ShrunkStep(double major) const;

    void SetSampleSheet();
    void BuildCube();
    void BuildComparisonList();
    void BuildPopupMenu();
    HMENU CreateStyleMenu() const;
    bool OffersRotationItems() const;
    bool OffersStyleItems() const;
    bool OffersContourItems() const;
    bool OffersDataLabels() const;
    // The new value of a menu command's setting; false when the command
    // chooses the value in use.
    bool ApplyMenuChoice(UINT nID);
    void KeepChoicesInUse();
    void SetScrollBar(int nBar, BOOL bShown, int nMin, int nMax, int nPos);
    // One axis's data array and its mapping into the model cube, resolved
    // once per mesh build (charts/graph3d/sgraph3d_mesh.cpp).
    struct ModelAxis;
    ModelAxis MeshAxis(int nAxis);
    VERTEX3D GridVertex(const ModelAxis (&axes)[3], int nSubset, int nPoint) const;
    COLORREF CellColor(int nSubset, int nPoint, COLORREF crOtherwise) const;
    void BuildSurface();
    void BuildBars();
    float BarBase() const;
    bool MeshIsStale() const;
    vx::AxisMirror meshMirror_;  // the inversion the polygons were built with

    // The image build's steps (charts/graph3d/sgraph3d_image.cpp).
    bool RunAnimationTimer();
    void SendRepaintRequest();
    BOOL BuildImage(int nAction, int cx, int cy);
    bool UsesLegend() const;
    void DrawAxesAndAnnotations();
    void DrawGraphAnnotationsIf(BOOL bInFront);
    void SelectPlotClip(CDC* pDC) const;
    void ResetPlotClip(CDC* pDC) const;
    bool Rotating() const { return m_bAnimating || m_bInteractive; }
    bool LowDetail() const { return Rotating() && m_nRotationDetail == VXRD_WIREFRAME; }
    CDC* ChartDC() const;

    // The frame's steps (charts/graph3d/sgraph3d_walls.cpp).
    struct AxisFrame;
    int AxisStyle(int nAxis) const;
    void DrawAxisFrame(int nAxis);
    void FillCubeFace(CDC& dc, const POLYGON3D& face) const;
    void DrawFloor(CDC& dc);
    void DrawWalls(CDC& dc);
    int FarthestCorner(const POLYGON3D& face) const;
    struct AnnotationPass;
    void DrawAxisAnnotations(int nAxis);

    // The renderer's steps (charts/graph3d/sgraph3d_polygons.cpp).
    struct PolygonPass;
    void DrawRotationCaption(CDC* pDC);
    void DrawBoxBack(CDC* pDC);
    void DrawBoxFront(CDC* pDC);
    void DrawContourPlane(bool bInFront);
    COLORREF LineColor() const;
    COLORREF SurfaceBrushColor() const;
    bool DrawsBox() const;
    void DrawCubeFace(CDC* pDC, const POLYGON3D& face) const;

    // The legend's steps, texts and order list (-1 alone: extra items only).
    void StartLegendLayout();
    void MakeLegendTexts();
    void MakeContourRangeTexts();
    int LegendEntryWidth();
    void LayoutLegendColumns(int n, int e);
    void LayoutLegendBlockRows(int n, int e);
    NCLabelArray legendTexts_;
    std::vector<int> legendOrder_;

    // The contour map's and the partial update's steps.
    void DrawContourCell(CDC* pDC, const vx::contour::CellShapes& shapes, vx::contour::Fill fill);
    bool DrawPartialPoints(int nFirst, int nCount);

    // The input's steps (charts/graph3d/sgraph3d_input.cpp).
    void StepBar(bool bRotation, UINT nSBCode, UINT nPos);
    void BeginInteractiveMovement();
    bool EndInteractiveMovement();
    bool RebuildAndRepaint();
    void StepAnimation();

    bool reportingReinitialized_ = false;  // a host's reinitialize inside the report is not reported again

    DECLARE_MESSAGE_MAP()
    void ShowRotationOnScrollBars(int nAngle);
    float DepthKey(const POLYGON3D& polygon, BOOL bByHeight) const;
    bool FacesViewer(const VERTEX3D& a, const VERTEX3D& b, const VERTEX3D& c, VERTEX3D& normal) const;
    int ShadeLevelOf(const POLYGON3D& polygon) const;
    double ContourPlaneY() const;
    POINT ModelPointOnScreen(float x, float y, float z) const;
    float CubeScreenY(const VERTEX3D& v) const;
};
