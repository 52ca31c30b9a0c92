/*
 * Draws one legend or table-cell symbol by sorting its numeric code into marker, line or box and
 * running the matching routine. DrawSymbolSample builds a drawer for a single sample; its
 * constructor notes the DC's pen and brush, Draw picks the text sizes and background first, and
 * its destructor gives everything back. All later geometry hangs on those sizes, so they must be
 * set before a family routine runs. Line samples take their total width from LineSampleWidth, so a
 * layout that asks for the width and the drawing agree.
 */
#include "render/symbol_samples.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "frame/rbase_ent.h"
#include "platform/afx/gdi/cdc.h"
#include "render/backgrounds.h"
#include "render/hatches.h"
#include "render/pixel_snap.h"
#include "render/point_symbols.h"
#include "render/truncated_product.h"

namespace {

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr int kSplineMethod = 16;
constexpr int kSolidSquare = 5;

enum class Family { kMarker, kLine, kBox };

bool InRange(int v, int low, int high) { return v >= low && v <= high; }

// Codes that are in neither list, such as 37, 92 or 0, end up as boxes, so a new marker or line
// code has to be added here.
Family FamilyOf(int code) {
    if (InRange(code, 1, 36) || code == 73 || code == 74 || InRange(code, 93, 100)) return Family::kMarker;
    if (InRange(code, 38, 44) || InRange(code, 87, 91)) return Family::kLine;
    return Family::kBox;
}

// Of the line codes only 39 to 42 are broken into pieces; the others are one unbroken bar.
bool IsSolidLine(int code) { return code == 38 || code == 43 || code == 44 || InRange(code, 87, 91); }

// The pieces of a barred line sample in text widths w.
struct LinePattern {
    int dash, dot, gap;
};
// With w = 10 this gives a dash of 50, a dot of 15 and a gap of 7. LineSampleWidth and
// DrawLineSample both use it, so the measured and drawn widths cannot drift apart.
LinePattern PatternFor(int w) {
    const int dot = vx::TruncatedProduct(1.5f, w);
    return {vx::TruncatedProduct(5.0f, w), dot, dot / 2};
}

// Shape and size factor of a marker sample.
struct MarkerCode {
    int shape;
    float scale;
};

// Codes 1 to 12, 13 to 24 and 25 to 36 are the same twelve shapes in three sizes: codes 3, 15 and
// 27 all give shape 2, at factors 1.0, 0.8 and 1.2. Higher marker codes keep full size, so 73
// gives shape 72.
MarkerCode MarkerOf(int code) {
    if (InRange(code, 13, 24)) return {code - 13, 0.8f};
    if (InRange(code, 25, 36)) return {code - 25, 1.2f};
    return {code - 1, 1.0f};
}

// True for systems that are not NT-based and for NT versions below 5. The size field must be
// filled in before the call, and a failed query counts as a newer system.
bool OldSplinePlatform() {
    OSVERSIONINFO info{};
    info.dwOSVersionInfoSize = sizeof info;
    if (!GetVersionEx(&info)) return false;
    return !(info.dwPlatformId == VER_PLATFORM_WIN32_NT && info.dwMajorVersion >= 5);
}

// Every pen and brush a sample makes lives until the sample is done.
class SampleDrawer {
public:
    SampleDrawer(RBaseEnt& chart, CDC* dc) : c_(chart), dc_(dc) {
        oldPen_ = dc_->SelectObject(HGDIOBJ(Pen(PS_SOLID, 1, kBlack)));
        oldBrush_ = dc_->SelectObject(HGDIOBJ(Brush(kBlack)));
    }
    // The old pen and brush go back in first, because GDI does not delete an object that is still
    // selected into a DC.
    ~SampleDrawer() {
        dc_->SelectObject(oldPen_);
        dc_->SelectObject(oldBrush_);
        for (HGDIOBJ h : created_) DeleteObject(h);
    }
    SampleDrawer(const SampleDrawer&) = delete;
    SampleDrawer& operator=(const SampleDrawer&) = delete;

    // DrawSymbolSample fills this by position, so the order of the fields has to match its braces.
    struct Args {
        int mode, symbol, x, y;
        COLORREF color;
        BOOL marker;
        int pointType, index;
        BOOL hatched;
        int hatch;
        COLORREF outline;
        int cellWidth;
        BOOL shaded, mono;
    };

    // The arguments are a copy because x is moved here: a table cell passes its left edge, while
    // the family routines expect the centre. A cell at x = 100 with width 80 is drawn around 140.
    void Draw(Args a) {
        if (!SetUnits(a)) return;
        if (a.mode == vx::kSampleTableCell) a.x += a.cellWidth / 2;
        switch (FamilyOf(a.symbol)) {
        case Family::kMarker: DrawMarkerSample(a); break;
        case Family::kLine: DrawLineSample(a); break;
        case Family::kBox: DrawBoxSample(a); break;
        }
    }

private:
    HPEN Pen(int style, int width, COLORREF cr) { return HPEN(Keep(CreatePen(style, width, cr))); }
    HBRUSH Brush(COLORREF cr) { return HBRUSH(Keep(CreateSolidBrush(cr))); }
    // Every handle passed through here is deleted by the destructor. Stock objects go straight to
    // Use instead, since they are not the drawer's to delete.
    HGDIOBJ Keep(HGDIOBJ h) {
        created_.push_back(h);
        return h;
    }
    void Use(HGDIOBJ h) { dc_->SelectObject(h); }

    // Only table mode checks the index, because in legend mode it is a plotting method and not an
    // array position. A table's styled background is replaced by the desk or graph colour
    // according to its location; legend mode takes the graph's value as it is.
    bool SetUnits(const Args& a) {
        if (a.mode != vx::kSampleTableCell) {
            h_ = c_.m_nLegendTextHeight, w_ = c_.m_nLegendTextWidth, back_ = c_.m_crGraphBack;
            return true;
        }
        if (a.index < 0 || a.index >= vx::kTableAnnotationCount) return false;
        const size_t t = size_t(a.index);
        h_ = c_.m_anTableRowHeight[t], w_ = c_.m_anTableCharWidth[t], back_ = c_.m_acrTableBack[t];
        if (back_ == vx::kStyledBackground) back_ = c_.m_anTableLocation[t] < 8 ? c_.m_crDeskBack : c_.m_crGraphBack;
        return true;
    }

    // A marker drawn on a line or box sample, outlined with a pen of
    // penWidth: half a text line high, square in pixels.
    void SampleMarker(int shape, int x, int y, COLORREF cr, int penWidth) {
        // The pen and brush chosen here stay selected, so a caller that goes on drawing must
        // select its own again.
        Use(Pen(PS_SOLID, penWidth, cr));
        Use(Brush(cr));
        // The width is divided by the aspect to look square on screen: a text height of 40 and an
        // aspect of 0.5 give a marker 40 units wide and 20 high.
        DrawMarkerShape(shape, x, y, int(h_ / 2.0 / double(c_.m_fAspect)), h_ / 2);
    }

    // Takes full sizes and halves them before snapping, since the symbol routine works with half
    // extents around the centre. The colours come from the pen and brush already selected.
    void DrawMarkerShape(int shape, int x, int y, int w, int h) {
        int hw = w / 2, hh = h / 2;
        vx::SnapSizeToPixels(c_, &hw, &hh);
        vx::DrawPointSymbol(c_, shape, dc_, x, y, hw, hh, kBlack, TRUE);
    }

    void DrawMarkerSample(const Args& a) {
        const COLORREF pen = a.mono ? kBlack : a.color;
        Use(Pen(PS_SOLID, c_.m_nThinLineWidth, pen));
        const RECT box = Box(a.x, a.y, vx::TruncatedProduct(0.1f, h_));
        const bool marked = back_ == vx::kStyledBackground;
        // A styled background is not a colour to fill with, so a hollow brush leaves what lies
        // behind the box visible.
        if (marked) Use(GetStockObject(HOLLOW_BRUSH));
        else Use(Brush(a.mono ? kBlack : back_));
        if (!c_.m_bCompactSymbols && !(c_.m_bBitmapGradients && marked))
            dc_->Rectangle(box.left, box.top, box.right, box.bottom);
        const MarkerCode m = MarkerOf(a.symbol);
        int w = vx::TruncatedProduct(0.7f, 2 * w_), h = vx::TruncatedProduct(0.7f, vx::TruncatedProduct(0.9f, h_));
        if (m.scale != 1.0f) w = vx::TruncatedProduct(m.scale, w), h = vx::TruncatedProduct(m.scale, h);
        // Selected only after the box is drawn, so that the box keeps the background fill and just
        // the marker takes the sample's colour.
        Use(Brush(a.color));
        DrawMarkerShape(m.shape, (box.left + box.right) / 2, (box.top + box.bottom) / 2, w, h);
    }

    // The box of marker and box samples; its bottom is `bottomCut` above a
    // full text line.
    RECT Box(int x, int y, int bottomCut) const {
        // With w = 10, h = 20 and a sample at (100, 100), the box runs from 80 to 120 across and
        // starts at 62. Marker samples cut a tenth of the height and end at 80; box samples cut
        // three tenths and end at 76.
        RECT rc;
        rc.left = x - 2 * w_;
        rc.top = y - 2 * h_ + vx::TruncatedProduct(0.1f, h_);
        rc.right = rc.left + 4 * w_;
        rc.bottom = rc.top + h_ - bottomCut;
        return rc;
    }

    void DrawLineSample(Args a) {
        dc_->SetBkMode(TRANSPARENT);
        Use(Brush(a.color));
        const bool real = c_.m_bRealLineSamples;
        HPEN samplePen = Pen(PS_SOLID, c_.m_nThinLineWidth, real ? a.color : a.outline);
        Use(samplePen);
        // A spline's legend entry falls back to the plain solid sample on older systems. Only this
        // copy of the symbol changes, and it must do so before the pattern and width are worked
        // out.
        if (a.mode == vx::kSampleLegend && a.index == kSplineMethod && OldSplinePlatform()) a.symbol = 38;

        const int w = w_, h = h_;
        const auto [dash, dot, gap] = PatternFor(w);
        const int barHeight = vx::TruncatedProduct(0.3f, h);
        // The middle of the band between y - 2h and y - h.
        const int yc = a.y - h - h / 2;
        const bool solid = IsSolidLine(a.symbol) || real;
        const int total = vx::LineSampleWidth(a.symbol, w, a.marker, real);
        const int first = !solid && a.symbol == 40 ? dot : dash;
        // Bars are placed by their centres, so xc is the centre of the first piece. For code 39
        // with w = 10 and no marker the total is 107 and xc is x - 28; the bars then span x - 53
        // to x - 3 and x + 4 to x + 54.
        int xc = solid ? a.x : a.x + first / 2 - total / 2;
        if (a.marker) {
            const int pieceWidth = solid ? total : first;
            // The marker sits on the left end of the first piece, and the pieces then move right
            // by w, the room that LineSampleWidth adds for it.
            SampleMarker(a.pointType, xc - pieceWidth / 2, yc, a.color, 1);
            Use(samplePen);
            xc += w;
        }
        if (real) {
            DrawRealLine(a, xc, yc);
            return;
        }
        const int halfHeight = BarHalfHeight(a.symbol, barHeight);
        // When the outline would hide the fill, the outline itself takes the sample's colour, so
        // the entry can still be recognised.
        if (!FillShows(halfHeight)) Use(Pen(PS_SOLID, c_.m_nThinLineWidth, a.color));
        DrawBars(a.symbol, xc, yc, dash, dot, gap, halfHeight);
    }

    void DrawRealLine(const Args& a, int xc, int yc) {
        static constexpr int kDashedStyles[] = {PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT};
        // GDI shows these broken styles only for thin pens, hence the fixed width of 1 here, while
        // unbroken lines get a computed width.
        if (InRange(a.symbol, 39, 42)) Use(Pen(kDashedStyles[a.symbol - 39], 1, a.color));
        else Use(Pen(PS_SOLID, RealLineWidth(a.symbol), a.color));
        dc_->MoveTo(xc - 3 * w_, yc);
        dc_->LineTo(xc + 3 * w_, yc);
    }

    // Each code has a width in logical units and one in pixels. Codes without a case, such as 38
    // and 90, keep the thin line and one pixel.
    int RealLineWidth(int code) const {
        const int thin = c_.m_nThinLineWidth, thick = c_.m_nThickLineWidth;
        struct Width {
            int base, pixels;
        };
        Width width{thin, 1};
        switch (code) {
        case 43: width = {thick, 3}; break;
        case 44: width = {vx::TruncatedProduct(2.0f, thick), 5}; break;
        case 87: width = {vx::TruncatedProduct(0.6f, thick), 2}; break;
        case 88: width = {vx::TruncatedProduct(1.2f, thick), 4}; break;
        case 89: width = {vx::TruncatedProduct(3.0f, thick), 6}; break;
        case 91: width = {thin / 2, 1}; break;
        }
        int result = width.base;
        const bool screen = c_.GetSafeHwnd() || c_.m_nLogicalWidth < 2500;
        if (screen && c_.m_bPixelLineWidths && !c_.m_bExporting) {
            const int px = vx::TruncatedProduct(vx::UnitsPerPixelX(c_), width.pixels);
            const int py = vx::TruncatedProduct(vx::UnitsPerPixelY(c_), width.pixels);
            // The geometric mean evens out unequal axes: 3 pixels at 4 units across and 9 units
            // down give 12 and 27, so the pen is 18 units wide.
            result = int(std::sqrt(double(px) * double(py)));
        }
        // Here one unit is one pixel, so the pixel count is a lower limit. It also lifts the
        // halved thin line of code 91 from 0 to 1.
        if (c_.m_nImageWidth == c_.m_nLogicalWidth && result < width.pixels) result = width.pixels;
        return result;
    }

    void Bar(int x, int y, int halfWidth, int halfHeight) {
        vx::DrawPointSymbol(c_, kSolidSquare, dc_, x, y, halfWidth, halfHeight, kBlack, FALSE);
    }

    // Half the height of a sample's bars: the dashed codes share the bar
    // height, each solid code has its own.
    int BarHalfHeight(int code, int barHeight) const {
        if (InRange(code, 39, 42)) return barHeight / 2;
        // Code 38 keeps this default. With a text height of 20, code 43 gets a bar of 10 and so a
        // half height of 5, while code 44 gets 15 and a half height of 7.
        float factor = 0.3f;
        switch (code) {
        case 43: factor = 0.5f; break;
        case 44: factor = 0.75f; break;
        case 87: factor = 0.4f; break;
        case 88: factor = 0.63f; break;
        case 89: factor = 0.9f; break;
        case 90: factor = 0.25f; break;
        case 91: factor = 0.2f; break;
        }
        return vx::TruncatedProduct(factor, h_) / 2;
    }

    // Whether a bar keeps at least two rows of its fill between the rows
    // its outline covers; short bars of small images would otherwise show
    // the outline alone, and a reader could not tell the subsets apart.
    bool FillShows(int halfHeight) const {
        const float units = vx::UnitsPerPixelY(c_);
        // An outline covers at least one pixel however thin its logical width is. At one unit per
        // pixel and a thin line of 1, a half height of 3 leaves 4 rows and passes, while a half
        // height of 1 leaves none.
        const float outline = std::max(1.0f, float(c_.m_nThinLineWidth) / units);
        return float(2 * halfHeight) / units - 2.0f * outline >= 2.0f;
    }

    void DrawBars(int code, int xc, int yc, int dash, int dot, int gap, int halfHeight) {
        switch (code) {
        case 39:
            Bar(xc, yc, dash / 2, halfHeight);
            Bar(xc + gap + dash, yc, dash / 2, halfHeight);
            return;
        case 40:
            for (int i = 0; i < 4; ++i) Bar(xc + i * (gap + dot), yc, dot / 2, halfHeight);
            return;
        case 41:
        case 42: {
            Bar(xc, yc, dash / 2, halfHeight);
            // Half the dash, the gap and half the dot lead from one centre to the next: with w =
            // 10 the dot's centre is 25 + 7 + 7 = 39 right of xc, and the second dot of code 42 is
            // 22 further.
            const int dotX = xc + dot / 2 + dash / 2 + gap;
            Bar(dotX, yc, dot / 2, halfHeight);
            if (code == 42) Bar(dotX + gap + dot, yc, dot / 2, halfHeight);
            return;
        }
        }
        // Half of the 6.5 text widths that LineSampleWidth reports for an unbroken line.
        Bar(xc, yc, vx::TruncatedProduct(3.25f, w_), halfHeight);
    }

    void DrawBoxSample(const Args& a) {
        if (a.hatched && !a.mono) {
            vx::UseHatchBackground(c_, dc_);
            // A value that is not a hatch style falls back to a solid brush, so the box is still
            // filled.
            Use(vx::IsHatchStyle(a.hatch) ? HBRUSH(Keep(CreateHatchBrush(a.hatch, a.color))) : Brush(a.color));
        } else {
            Use(Brush(a.color));
        }
        Use(Pen(PS_SOLID, c_.m_nThinLineWidth, a.mono ? kBlack : c_.m_crGraphFore));
        RECT box = Box(a.x, a.y, vx::TruncatedProduct(0.3f, h_));
        if (a.shaded) c_.DrawShadedBar(dc_, &box, a.color);
        else dc_->Rectangle(box.left, box.top, box.right, box.bottom);
        if (a.marker) {
            // The marker must stand out from the box: black on white or hatched boxes, white on
            // the rest.
            const COLORREF cr = a.color == kWhite || a.hatched ? kBlack : kWhite;
            SampleMarker(a.pointType, (box.left + box.right) / 2 - 1, (box.top + box.bottom) / 2, cr,
                         c_.m_nThinLineWidth);
        }
        dc_->SetBkColor(c_.m_crDeskBack);
        dc_->SetBkMode(TRANSPARENT);
    }

    RBaseEnt& c_;
    CDC* dc_;
    HGDIOBJ oldPen_, oldBrush_;
    std::vector<HGDIOBJ> created_;
    // The text height and width of the current context; zero until SetUnits has run.
    int h_ = 0, w_ = 0;
    COLORREF back_ = 0;
};

}  // namespace

namespace vx {

int LineSampleWidth(int nSymbol, int w, BOOL bMarker, BOOL bRealLine) {
    const int room = bMarker ? w : 0;
    const auto [dash, dot, gap] = PatternFor(w);
    if (bRealLine || IsSolidLine(nSymbol)) return room + vx::TruncatedProduct(6.5f, w);
    switch (nSymbol) {
    case 39: return room + 2 * dash + gap;
    case 40: return room + 3 * gap + 4 * dot;
    case 41: return room + gap + dot + dash;
    case 42: return room + 2 * gap + 2 * dot + dash;
    default: return room + vx::TruncatedProduct(6.5f, w);
    }
}

void DrawSymbolSample(RBaseEnt& chart, CDC* pDC, int nMode, int nSymbol, int x, int y, COLORREF crColor, BOOL bMarker,
                      int nPointType, int nIndex, BOOL bHatched, int nHatch, COLORREF crOutline, int nCellWidth,
                      BOOL bShaded, BOOL bMono) {
    if (!pDC || nSymbol == kNoSymbol) return;
    // The drawer is a temporary, so its destructor has already restored the DC when this function
    // returns.
    SampleDrawer(chart, pDC).Draw({nMode, nSymbol, x, y, crColor, bMarker, nPointType, nIndex, bHatched, nHatch,
                                   crOutline, nCellWidth, bShaded, bMono});
}

}  // namespace vx
