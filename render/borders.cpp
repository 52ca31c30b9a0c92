/*
 * Draws frames around the chart, its data table and its table annotations, and fills the desk's
 * margins. DrawBevelFrame and DrawTableFrame share FrameDrawer and differ in its hostDC flag: Draw
 * takes the headers off a table's rectangle, lets StyleFor settle colours and depths for the pass,
 * then lays down shadow, grid and face in that order. Over a gradient or bitmap the chart's own
 * frames do not draw their shadow but record it as BACKAREA strips, which PaintBackground blends
 * later. PaintMargins surrounds one or two rectangles with bands, and DrawEmptyImage needs nothing
 * from the chart but its logical size.
 */
#include "render/borders.h"

#include <cmath>

#include "frame/rbase_ent.h"
#include "frame/table_annotation.h"
#include "platform/afx/gdi/cdc.h"
#include "platform/afx/gdi/metafile_dc.h"
#include "render/backgrounds.h"
#include "render/image_frame.h"

namespace {

constexpr int kScaledSpace = 5000;
constexpr int kDataTableArea = 300;
constexpr COLORREF kBevelDark = 0x505050;
constexpr COLORREF kBevelLight = 0xE1E1E1;

// Locations below 8 and from 200 up take the desk's colours, 8 to 199 the graph's. 300 would pass
// as desk too, so both callers test for kDataTableArea first.
bool DeskColorsAt(int location) { return location >= 200 || location < 8; }

// The marker colour alone is not enough: without a gradient or bitmap style, shadows are drawn
// solid.
bool HasDeskStyle(const RBaseEntFields& c) {
    return c.m_crDeskBack == vx::kStyledBackground && (c.m_nGradientStyle || c.m_nBackBitmapStyle);
}

// What one frame is drawn with, worked out by StyleFor for each Draw call and only read
// afterwards.
struct FrameStyle {
    bool table;          // a table annotation (not the chart or its data table)
    int borderStyle;
    int depthX, depthY;
    COLORREF line, fill;
    bool translucent;    // the surface under the frame is a bitmap or gradient
};

// Draws one frame on a DC that must outlive it. Steps that select a pen or brush put the old one
// back before deleting their own, so the DC keeps the objects it came with.
class FrameDrawer {
public:
    // hostDC: the table-frame variant drawn into a host's DC.
    FrameDrawer(RBaseEnt& chart, CDC* dc, bool hostDC)
        : c_(chart), dc_(dc), hostDC_(hostDC), hasWindow_(::IsWindow(chart.m_hWnd) != FALSE) {}

    void Draw(int pass, RECT rc, BOOL table, int index, BOOL outlineWhenMarked, BOOL border) {
        // A table index out of range draws nothing, which keeps the per-table arrays below within
        // bounds. Without the table flag the index is not used.
        const bool isTable = table && index >= 0 && index < vx::kTableAnnotationCount;
        if (table && !isTable) return;
        if (isTable) TrimHeader(index, &rc);
        const FrameStyle s = StyleFor(pass, isTable, index);

        HPEN hShadowPen = CreateThinPen(s.borderStyle, c_.m_crShadow);
        HBRUSH hShadowBrush = CreateSolidBrush(c_.m_crShadow);
        HGDIOBJ oldPen = dc_->SelectObject(HGDIOBJ(hShadowPen));
        HGDIOBJ oldBrush = dc_->SelectObject(HGDIOBJ(hShadowBrush));

        // Recorded strips and the solid shadow exclude each other. A frame in a host's DC records
        // nothing and gets the solid shadow even over a styled surface.
        const bool recordsStrips = !hostDC_ && s.translucent;
        // Only the background passes record; if the border pass over the same frame did so too,
        // the strips would be blended twice and come out darker.
        if (recordsStrips && (pass == vx::kChartBackgroundPass || pass == vx::kTableBackgroundPass) &&
            s.borderStyle == VXBS_SHADOW)
            RecordStrips(rc, s);
        if (!recordsStrips && pass != vx::kBorderWithoutShadowPass && (hostDC_ || s.depthX >= 1))
            DrawSolidShadow(rc, s, hShadowBrush);
        if (pass != vx::kShadowOnlyPass) {
            if (!hostDC_ && !isTable && (pass == vx::kTableBackgroundPass || pass == vx::kTableBorderPass))
                DrawDataTableGrid(rc, s.line);
            if (s.borderStyle == VXBS_INSET) DrawInset(pass, rc, s, outlineWhenMarked, border);
            else DrawFlat(pass, rc, s, outlineWhenMarked, border);
        }
        dc_->SelectObject(oldPen);
        dc_->SelectObject(oldBrush);
        DeleteObject(hShadowPen);
        DeleteObject(hShadowBrush);
    }

private:
    // A table's frame leaves out its header row and header column.
    void TrimHeader(int i, RECT* rc) const {
        // A stored header height wins. Without one, 2 header rows of height 90 move the top down
        // by 180.
        const int header = c_.m_anTableHeaderHeight[size_t(i)];
        rc->top += header ? header : c_.m_anTableHeaderRows[size_t(i)] * c_.m_anTableRowHeight[size_t(i)];
        const int digits = vx::TablePlacementDigits(c_.m_anTableAxisPlacement[size_t(i)]);
        // Column 0 is the header column, so its width moves the left edge, except for placement
        // digits 8 and 9.
        if (c_.m_abTableHeaderColumn[size_t(i)] && digits != 8 && digits != 9)
            rc->left += int(c_.m_aTableColumnWidths[size_t(i)].GetAt(0));
    }

    FrameStyle StyleFor(int pass, bool isTable, int i) const {
        FrameStyle s{};
        s.table = isTable;
        s.borderStyle = isTable ? c_.m_anTableBorder[size_t(i)] : c_.m_nBorderStyle;
        s.depthY = isTable ? c_.m_anTableShadowY[size_t(i)] : c_.m_nShadowDepthY;
        s.depthX = isTable ? c_.m_anTableShadowX[size_t(i)] : c_.m_nShadowDepthX;
        // The casts drop fractions: depths of 52 both ways give depthY 41 and depthX 36 for the
        // chart's own frames, and 36 and 41 in a host's DC.
        if (c_.m_nLogicalWidth == kScaledSpace && c_.m_bBitmapGradients) {
            // The host-DC variant has always scaled the two depths the other way round.
            s.depthY = int(float(s.depthY) * (hostDC_ ? 0.7f : 0.8f));
            s.depthX = int(float(s.depthX) * (hostDC_ ? 0.8f : 0.7f));
        }
        const bool tablePass = pass == vx::kTableBackgroundPass || pass == vx::kTableBorderPass;
        if (isTable) {
            const int location = c_.m_anTableLocation[size_t(i)];
            s.line = ByLocation(c_.m_acrTableFore[size_t(i)], location, c_.m_crTableFore, c_.m_crDeskFore, c_.m_crGraphFore);
            s.fill = ByLocation(c_.m_acrTableBack[size_t(i)], location, c_.m_crTableBack, c_.m_crDeskBack, c_.m_crGraphBack);
            // Outside the two table passes an annotation counts as lying on a plain surface, so
            // its shadow is not recorded.
            s.translucent = tablePass && TableOverStyledSurface(location);
        } else {
            // Without a table annotation, a table pass means the chart's data table, which has its
            // own two colours.
            s.line = tablePass ? c_.m_crTableFore : c_.m_crGraphFore;
            s.fill = tablePass ? c_.m_crTableBack : c_.m_crGraphBack;
            // Left in fill, the marker would make FaceFor leave the frame unfilled although no
            // gradient or bitmap is painted, so the desk's colour takes its place.
            if (s.fill == vx::kStyledBackground && !c_.m_bBitmapGradients) s.fill = c_.m_crDeskBack;
            s.translucent = pass != vx::kShadowOnlyPass && pass != vx::kBorderWithoutShadowPass && HasDeskStyle(c_);
        }
        return s;
    }

    static COLORREF ByLocation(COLORREF own, int location, COLORREF table, COLORREF desk, COLORREF graph) {
        // In an annotation's own colour the marker means that the surface at its location decides.
        // The surface's colour may be the marker as well, which FaceFor then handles.
        if (own != vx::kStyledBackground) return own;
        if (location == kDataTableArea) return table;
        return DeskColorsAt(location) ? desk : graph;
    }

    bool TableOverStyledSurface(int location) const {
        if (location == kDataTableArea)
            return c_.m_crTableBack == vx::kStyledBackground && (c_.m_nTableBitmapStyle || c_.m_nTableGradientStyle);
        if (DeskColorsAt(location)) return HasDeskStyle(c_);
        // For the graph the marker is enough by itself, while the data table and the desk also
        // need a style.
        return c_.m_crGraphBack == vx::kStyledBackground;
    }

    HPEN CreateThinPen(int borderStyle, COLORREF cr) const {
        // A null pen lets the same polygon calls run without an outline when there is no border.
        return borderStyle == VXBS_NONE ? CreatePen(PS_NULL, 0, 0) : CreatePen(PS_SOLID, c_.m_nThinLineWidth, cr);
    }

    void RecordStrips(const RECT& rc, const FrameStyle& s) {
        // The bottom strip owns the corner and the right one stops a unit above it, because an
        // overlap would be blended twice. A frame from (0, 0) to (100, 50) with depths of 4 gives
        // bottom (4, 50, 104, 54) and right (100, 4, 104, 49).
        const RECT bottom{rc.left + s.depthX, rc.bottom, rc.right + s.depthX, rc.bottom + s.depthY};
        const RECT right{rc.right, rc.top + s.depthY, rc.right + s.depthX, bottom.top - 1};
        AddStrip(bottom, s.table ? vx::kTableBottomStrip : vx::kChartBottomStrip);
        AddStrip(right, s.table ? vx::kTableRightStrip : vx::kChartRightStrip);
    }

    void AddStrip(const RECT& logical, int code) {
        // Records hold target pixels, so the scaling has to happen here, while the build's logical
        // size is at hand.
        const RECT px = vx::LogicalToTarget(c_, logical);
        BACKAREA area{};
        area.nKind = vx::kBackAreaShadow;
        area.nLeft = px.left;
        area.nTop = px.top;
        area.nRight = px.right;
        area.nBottom = px.bottom;
        area.nStyle = code;
        // The result is ignored: with a full table the strip is dropped and the frame has no
        // shadow there.
        vx::AddBackArea(c_, area);
    }

    void DrawSolidShadow(const RECT& rc, const FrameStyle& s, HBRUSH hBrush) {
        const int targetWidth = c_.m_nTargetWidth ? c_.m_nTargetWidth : c_.m_nImageWidth;
        // Two more units of depth when the target is as wide as the logical space; scaled images
        // and host DCs get none.
        const int k = !hostDC_ && targetWidth == c_.m_nLogicalWidth ? 2 : 0;
        const RECT bottom{rc.left + s.depthX + k, rc.bottom, rc.right + s.depthX + k, rc.bottom + s.depthY + k};
        // Unlike the recorded strips, these two overlap in the corner, which does not show in an
        // opaque colour.
        const RECT right{rc.right, rc.top + s.depthY + k, rc.right + s.depthX + k, rc.bottom + s.depthY + k};
        FillRect(dc_->GetSafeHdc(), &bottom, hBrush);
        FillRect(dc_->GetSafeHdc(), &right, hBrush);
    }

    void DrawDataTableGrid(const RECT& rc, COLORREF line) {
        const int grid = c_.m_nDataTableGrid;
        if (!grid) return;
        HPEN hPen = CreatePen(PS_SOLID, c_.m_nThinLineWidth, line);
        HGDIOBJ old = dc_->SelectObject(HGDIOBJ(hPen));
        const float rowHeight = float(c_.m_nDataTableTextHeight);
        if ((grid == 1 || grid == 3) && rowHeight > 0) {
            // The first line lies 1.25 text heights down and the last at least half a height above
            // the bottom: top 0, bottom 100 and height 20 give 25, 45, 65 and 85. A height of 0
            // would never advance, hence the test before the loop.
            for (float y = float(rc.top) + 1.25f * rowHeight; y < float(rc.bottom) - rowHeight / 2; y += rowHeight) {
                dc_->MoveTo(rc.left, int(y));
                dc_->LineTo(rc.right, int(y));
            }
        }
        if (grid == 2 || grid == 3) DrawGridColumns(rc);
        dc_->SelectObject(old);
        DeleteObject(hPen);
    }

    void DrawGridColumns(const RECT& rc) {
        // Label columns set the count when there are any, else the active points do; without a
        // point list it is 0 and no line is drawn.
        const int n = c_.m_nLabelColumns ? c_.m_nLabelColumns : (c_.m_pActivePoints ? c_.m_pActivePoints->GetSize() : 0);
        const double q = c_.m_dXMajorInterval / 100.0;
        // An interval of zero would be divided by below.
        if (q == 0.0) return;
        const double u = q * c_.m_dXUnitsToLogical;
        // u is one interval in logical units. The shift moves the lines left by the part of an
        // interval beyond the first label's offset: q 10, offset 5 and u 100 give 50.
        const int shift = c_.m_nFirstLabelOffset >= 1 && c_.m_nLabelColumns
                              ? int((q - double(c_.m_nFirstLabelOffset)) / q * u)
                              : 0;
        // n columns have n - 1 lines between them, each half an interval past a column. With n 3,
        // m_dXDrawnMin / q 0.5 and u 100, they lie 100 and 200 right of the plot's left edge; n
        // below 2 draws none.
        for (int i = 0; i <= n - 2; ++i) {
            const int x = int(double(c_.m_rcPlot.left) + ((i + 1.5) - c_.m_dXDrawnMin / q) * u) - shift;
            dc_->MoveTo(x, rc.top);
            dc_->LineTo(x, rc.bottom);
        }
    }

    // Whether the frame is filled, outlined only, or not drawn at all.
    enum class Face { kFilled, kOutlined, kNone };

    // Only background passes fill. A marked fill is never painted, as it would hide the gradient
    // or bitmap beneath; such a frame gets at most an outline, and only when both flags ask for
    // it.
    static Face FaceFor(int pass, COLORREF fill, BOOL outlineWhenMarked, BOOL border) {
        const bool marked = fill == vx::kStyledBackground;
        if (pass == vx::kChartBackgroundPass || pass == vx::kTableBackgroundPass) {
            if (!marked) return Face::kFilled;
            return outlineWhenMarked && border ? Face::kOutlined : Face::kNone;
        }
        return border && (!marked || outlineWhenMarked) ? Face::kOutlined : Face::kNone;
    }

    void Polygon(const POINT* points, int count, HPEN hPen, HBRUSH hBrush) {
        HGDIOBJ oldPen = dc_->SelectObject(HGDIOBJ(hPen));
        HGDIOBJ oldBrush = dc_->SelectObject(HGDIOBJ(hBrush));
        dc_->Polygon(points, count);
        dc_->SelectObject(oldPen);
        dc_->SelectObject(oldBrush);
    }

    void DrawFace(Face face, const RECT& rc, COLORREF fill, HPEN hPen) {
        if (face == Face::kNone) return;
        // The hollow brush is a stock object, so only the solid brush is deleted afterwards.
        HBRUSH hBrush = face == Face::kFilled ? CreateSolidBrush(fill) : HBRUSH(GetStockObject(HOLLOW_BRUSH));
        const POINT corners[] = {{rc.left, rc.top}, {rc.right, rc.top}, {rc.right, rc.bottom}, {rc.left, rc.bottom}};
        Polygon(corners, 4, hPen, hBrush);
        if (face == Face::kFilled) DeleteObject(hBrush);
    }

    void DrawFlat(int pass, const RECT& rc, const FrameStyle& s, BOOL outlineWhenMarked, BOOL border) {
        HPEN hPen = CreateThinPen(s.borderStyle, s.line);
        DrawFace(FaceFor(pass, s.fill, outlineWhenMarked, border), rc, s.fill, hPen);
        DeleteObject(hPen);
    }

    void DrawInset(int pass, const RECT& rc, const FrameStyle& s, BOOL outlineWhenMarked, BOOL border) {
        const float aspect = c_.m_fAspect;
        const float lw = float(c_.m_nLogicalWidth);
        int bx, by;
        // A chart without a window still counts as on screen while its logical space is narrower
        // than 2500.
        const bool onScreen = hasWindow_ || c_.m_nLogicalWidth < 2500;
        if (onScreen) {
            // At least two image pixels wide: 5000 units on an 800-pixel image give 12.5, cut to
            // 12, against a floor of 10. The inner max avoids dividing by an image width of 0.
            bx = std::max(int(lw / float(std::max(c_.m_nImageWidth, 1)) * 2.0f), int(lw * 0.002f));
            by = int(float(bx) / (1.0f / aspect));
        } else {
            // 5000 units give 7 here, and the aspect turns that into the vertical thickness.
            bx = int(lw * 0.0014434f);
            by = int(aspect * float(bx));
        }
        const int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
        // Both polygons lie outside the frame: dark covers the top and left sides, light the right
        // and bottom. They meet on the diagonals at the top right and bottom left corners, so
        // neither covers the other.
        const POINT dark[] = {{l, t}, {r, t}, {r + bx, t - by}, {l - bx, t - by}, {l - bx, b + by}, {l, b}};
        const POINT light[] = {{r, b}, {r, t}, {r + bx, t - by}, {r + bx, b + by}, {l - bx, b + by}, {l, b}};
        for (const auto& [points, cr] : {std::pair{dark, kBevelDark}, std::pair{light, kBevelLight}}) {
            HPEN hPen = CreatePen(PS_SOLID, 1, cr);
            HBRUSH hBrush = CreateSolidBrush(cr);
            Polygon(points, 6, hPen, hBrush);
            DeleteObject(hPen);
            DeleteObject(hBrush);
        }
        HPEN hNull = CreatePen(PS_NULL, 0, 0);
        // With the null pen an outlined face leaves no mark, so only a filled one shows inside the
        // bevel.
        DrawFace(FaceFor(pass, s.fill, outlineWhenMarked, border), RECT{l + bx - 1, t + by - 1, r, b}, s.fill, hNull);
        DeleteObject(hNull);
    }

    // Not const, because AddStrip appends to the chart's record table.
    RBaseEntFields& c_;
    CDC* dc_;
    bool hostDC_;
    bool hasWindow_;  // the chart's own window: the bevel is drawn for the screen
};

}  // namespace

namespace vx {

void DrawBevelFrame(RBaseEnt& chart, int nPass, int nLeft, int nTop, int nRight, int nBottom, BOOL bTable,
                    CDC* pDC, int nTable, BOOL bOutlineWhenMarked, BOOL bBorder) {
    // While exporting, the frame goes to the metafile DC whatever DC the caller passed.
    CDC* dc = chart.m_bExporting ? chart.m_pMetaDC : pDC;
    if (!dc) return;
    FrameDrawer(chart, dc, false).Draw(nPass, RECT{nLeft, nTop, nRight, nBottom}, bTable, nTable, bOutlineWhenMarked, bBorder);
}

void DrawTableFrame(RBaseEnt& chart, int nPass, int nLeft, int nTop, int nRight, int nBottom, BOOL bTable,
                    CDC* pDC, int nTable, BOOL bOutlineWhenMarked, BOOL bBorder) {
    // Unlike DrawBevelFrame, this draws on the caller's DC even while the chart is exporting.
    if (!pDC) return;
    FrameDrawer(chart, pDC, true).Draw(nPass, RECT{nLeft, nTop, nRight, nBottom}, bTable, nTable, bOutlineWhenMarked, bBorder);
}

void PaintMargins(RBaseEntFields& chart, int nLeft, int nTop, int nRight, int nBottom, int nLeft2, int nTop2,
                  int nRight2, int nBottom2, BOOL bSecond) {
    // A styled desk is painted under the picture, and solid bands would cover it.
    if (chart.m_crDeskBack == kStyledBackground) return;
    CDC* dc = LayerDrawingDC(chart, chart.m_pDataDC);
    if (!dc) return;
    const int lw = chart.m_nLogicalWidth, lh = chart.m_nLogicalHeight;
    // With e at 7, the side bands reach 7 units below nBottom and the next band starts there, so
    // they still meet while the strip right under the rectangle stays unpainted.
    const int e = lw == kScaledSpace && chart.m_nBorderStyle != VXBS_NONE ? 7 : 0;
    HBRUSH hBrush = CreateSolidBrush(chart.m_crDeskBack);
    HGDIOBJ oldBrush = dc->SelectObject(HGDIOBJ(hBrush));
    // A pen would draw lines along the seams between the bands.
    HGDIOBJ oldPen = dc->SelectObject(GetStockObject(NULL_PEN));
    auto band = [dc](int l, int t, int r, int b) {
        const POINT corners[] = {{l, t}, {r, t}, {r, b}, {l, b}};
        dc->Polygon(corners, 4);
    };
    band(0, 0, lw, nTop);
    band(0, nTop, nLeft, nBottom + e);
    band(nRight, nTop, lw, nBottom + e);
    int lastBottom = nBottom + e;
    if (bSecond) {
        // The second rectangle must lie below the first, because this band fills the gap between
        // them down to nTop2.
        band(0, nBottom + e, lw, nTop2);
        band(0, nTop2, nLeft2, nBottom2);
        band(nRight2, nTop2, lw, nBottom2);
        lastBottom = nBottom2;
    }
    band(0, lastBottom, lw, lh);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
    DeleteObject(hBrush);
}

void DrawEmptyImage(const RBaseEntFields& chart, CDC* pDC) {
    if (!pDC) return;
    const int lw = chart.m_nLogicalWidth, lh = chart.m_nLogicalHeight;
    pDC->SetWindowExt(lw, lh);
    // FillRect leaves out the right and bottom edges, so one unit more covers lw and lh
    // themselves.
    const RECT all{0, 0, lw + 1, lh + 1};
    FillRect(pDC->GetSafeHdc(), &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
    HGDIOBJ oldPen = pDC->SelectObject(GetStockObject(BLACK_PEN));
    const RECT circles[] = {{1000, 1000, 2000, 2000}, {3000, 1000, 4000, 2000}, {2250, 2250, 2750, 2750},
                            {1000, 3000, 4000, 4000}};
    // Equal start and end points make Arc draw the whole ellipse, and it leaves the inside
    // unfilled.
    for (const RECT& c : circles) pDC->Arc(c.left, c.top, c.right, c.bottom, c.left, c.top, c.left, c.top);
    pDC->SelectObject(oldPen);
}

}  // namespace vx
