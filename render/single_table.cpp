// RBaseEnt::DrawTable: tables redrawn straight onto the screen on the
// host's request, without rebuilding the image.  The image metafiles and
// the hot spots stay as the last build left them.

#include <cstdint>

#include "frame/rbase_ent.h"
#include "frame/table_annotation.h"
#include "platform/afx/gdi/cdc.h"
#include "render/borders.h"
#include "render/table_drawing.h"
#include "render/text_sizes.h"
#include "render/titles.h"

namespace {

constexpr int kScaledSpace = 5000;
constexpr int kAxisLocations = 100;

bool IsTableIndex(int t) { return t >= 0 && t < vx::kTableAnnotationCount; }

// floor(coordinate / logical size x image size), in exact integers: a
// single-precision quotient lands a pixel short for many edges, which
// would leave the table's last column or row unrepainted.
int ToPixels(int coordinate, int logicalSize, int imageSize) {
    const int64_t scaled = int64_t(coordinate) * imageSize;
    int64_t pixels = scaled / logicalSize;
    if (scaled % logicalSize != 0 && (scaled < 0) != (logicalSize < 0)) --pixels;
    return int(pixels);
}

bool DrawnOnRequest(const RBaseEntFields& chart, int t, int mode, int requested) {
    const int loc = chart.m_anTableLocation[t];
    if (!chart.TableTakesPart(t)) return false;
    if (loc == VXTA_DATATABLE && chart.m_nActiveGraphTableMode == 0) return false;
    switch (mode) {
    case vx::kTableDrawOne: return t == requested;
    case vx::kTableDrawOutside: return loc < VXTA_INSIDETOPCENTER;
    case vx::kTableDrawInside: return loc < 0 || (loc >= VXTA_INSIDETOPCENTER && loc < kAxisLocations);
    default: return false;
    }
}

// The state of a DC that the call changes, given back at the end.
class SavedDCState {
public:
    explicit SavedDCState(CDC& dc)
        : dc_(dc), mapMode_(dc.GetMapMode()), windowExt_(dc.GetWindowExt()), viewportExt_(dc.GetViewportExt()),
          textColor_(dc.GetTextColor()), bkMode_(dc.GetBkMode()), align_(dc.GetTextAlign()) {}
    ~SavedDCState() {
        dc_.SetTextColor(textColor_);
        dc_.SetBkMode(bkMode_);
        dc_.SetTextAlign(align_);
        dc_.SetMapMode(mapMode_);
        dc_.SetWindowExt(windowExt_);
        dc_.SetViewportExt(viewportExt_);
    }
    SavedDCState(const SavedDCState&) = delete;
    SavedDCState& operator=(const SavedDCState&) = delete;

private:
    CDC& dc_;
    int mapMode_;
    CSize windowExt_, viewportExt_;
    COLORREF textColor_;
    int bkMode_;
    UINT align_;
};

// The default pen, brush and font of the call, selected and deleted.
class CallDefaults {
public:
    CallDefaults(RBaseEnt& chart, CDC& dc) : dc_(dc) {
        pen_ = CreatePen(PS_SOLID, chart.m_nThinLineWidth, chart.m_crShadow);
        brush_ = CreateSolidBrush(chart.m_crShadow);
        font_ = vx::CreateChartFont(chart, 200, 75, 0, 0, vx::kWeightNormal, FALSE, FALSE, FALSE, chart.m_nCharSet,
                                    OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, FF_ROMAN, "Arial");
        oldPen_ = dc.SelectObject(HGDIOBJ(pen_));
        oldBrush_ = dc.SelectObject(HGDIOBJ(brush_));
        oldFont_ = font_ ? dc.SelectObject(HGDIOBJ(font_)) : HGDIOBJ();
        vx::SelectTextColor(chart, &dc, chart.m_crGraphFore);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextAlign(TA_LEFT | TA_TOP);
    }
    ~CallDefaults() {
        dc_.SelectObject(oldPen_);
        dc_.SelectObject(oldBrush_);
        if (font_) dc_.SelectObject(oldFont_);
        DeleteObject(pen_);
        DeleteObject(brush_);
        if (font_) DeleteObject(font_);
    }
    CallDefaults(const CallDefaults&) = delete;
    CallDefaults& operator=(const CallDefaults&) = delete;

private:
    CDC& dc_;
    HPEN pen_{};
    HBRUSH brush_{};
    HFONT font_{};
    HGDIOBJ oldPen_{}, oldBrush_{}, oldFont_{};
};

// Texts are measured outside image builds too; the build's measuring DC
// exists only during a build, so the call brings its own when needed.
class MeasuringDC {
public:
    explicit MeasuringDC(RBaseEntFields& chart) : chart_(chart) {
        if (chart.m_pMeasureDC || !own_.CreateCompatibleDC(nullptr)) return;
        chart.m_pMeasureDC = &own_;
        lent_ = true;
    }
    ~MeasuringDC() {
        if (!lent_) return;
        chart_.m_pMeasureDC = nullptr;
        own_.DeleteDC();
    }
    MeasuringDC(const MeasuringDC&) = delete;
    MeasuringDC& operator=(const MeasuringDC&) = delete;

private:
    RBaseEntFields& chart_;
    CDC own_;
    bool lent_ = false;
};

}  // namespace

void RBaseEnt::DrawTable(int nMode, int nTable, HDC hDC) {
    if (!m_hWnd) return;
    if (nMode == vx::kTableDrawOne && !IsTableIndex(nTable)) return;
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    const HWND target = m_hWndHost ? m_hWndHost : m_hWnd;

    HDC drawDC = hDC;
    HGDIOBJ previousBitmap{};
    bool throughMemory = false, windowDC = false;
    if (!drawDC && m_hMemDC && m_bKeepMemoryBitmap && m_bUseMemoryBitmap) {
        PrepareMemoryBitmap(HDC(), client);
        if (m_hMemDC && m_hMemBitmap) {
            previousBitmap = ::SelectObject(m_hMemDC, m_hMemBitmap);
            drawDC = m_hMemDC;
            throughMemory = true;
        }
    } else if (!drawDC) {
        drawDC = ::GetDC(target);
        windowDC = drawDC != HDC();
    }

    if (CDC* wrapped = drawDC ? CDC::FromHandle(drawDC) : nullptr) {
        CDC& dc = *wrapped;
        const MeasuringDC measuring(*this);
        const SavedDCState saved(dc);
        dc.SetMapMode(m_nLogicalWidth == kScaledSpace ? MM_ANISOTROPIC : MM_TEXT);
        dc.SetWindowExt(m_nLogicalWidth, m_nLogicalHeight);
        dc.SetViewportExt(client.right, client.bottom);
        const CallDefaults defaults(*this, dc);
        for (int t = 0; t < vx::kTableAnnotationCount; ++t) {
            if (!DrawnOnRequest(*this, t, nMode, nTable)) continue;
            const RECT& rc = m_rcTables[t];
            vx::DrawTableFrame(*this, vx::kTableBackgroundPass, rc.left, rc.top, rc.right, rc.bottom, TRUE, &dc, t,
                               FALSE, TRUE);
            vx::DrawTableCells(*this, &dc, t, {false, false});
        }
    }

    if (throughMemory) {
        ::SelectObject(m_hMemDC, previousBitmap);
        // The bitmap now differs from the image only by the table, so a
        // pending reinitialize or rebuild stays pending.
        if (IsTableIndex(nTable) && m_nLogicalWidth > 0 && m_nLogicalHeight > 0) {
            const RECT& rc = m_rcTables[nTable];
            const RECT pixels{ToPixels(rc.left, m_nLogicalWidth, m_nImageWidth),
                              ToPixels(rc.top, m_nLogicalHeight, m_nImageHeight),
                              ToPixels(rc.right, m_nLogicalWidth, m_nImageWidth),
                              ToPixels(rc.bottom, m_nLogicalHeight, m_nImageHeight)};
            ::InvalidateRect(target, &pixels, FALSE);
        }
    } else if (windowDC) {
        ::ReleaseDC(target, drawDC);
    }
}
