// Y axis sides set up the way the range, tick and layout steps leave
// them, on a windowless Graph or on one in a recording host window.  The
// side under test is at shown position 0 and holds axis 2; position 1
// holds axis 0, so a mix-up of the two indexings shows.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "charts/graph/graph.h"
#include "graph2d/model/base_grph.h"
#include "platform/afx/gdi/cdc.h"
#include "platform/afx/gdi/gdi_objects.h"

namespace vxtest {

inline constexpr vx::ShownPos kPos{0};
inline constexpr int kAxis = 2;
inline constexpr int kTextHeight = 60, kTextWidth = 25;

// A side's drawn range and intervals in data units, scale in logical units
// per unit.
struct YSideSetup {
    double min = 0.0, max = 100.0;
    double major = 20.0, minor = 10.0;
    double scale = 10.0;
    const char* tickFormat = "%.0f";
};

template <size_t N>
void SetText(std::array<char, N>& field, const char* text) {
    field = {};
    std::memcpy(field.data(), text, std::min(std::strlen(text), N - 1));
}

// The regional and label settings VXcreate and the image build give a
// chart: a 4000 x 3000 image measured on a memory DC.
inline void PrepareForLabels(BaseGrph& chart, CDC& measure) {
    chart.m_pMeasureDC = &measure;
    chart.m_nLogicalWidth = chart.m_nImageWidth = 4000;
    chart.m_nLogicalHeight = chart.m_nImageHeight = 3000;
    chart.m_nTextHeight = kTextHeight;
    chart.m_nTextWidth = kTextWidth;
    chart.m_fLabelTextScale = 1.0f;
    chart.m_strLabelFont = "Arial";
    SetText(chart.m_szExponentLetters, "p n u m K M B T");
    SetText(chart.m_szThousand, ",");
    SetText(chart.m_szDecimal, ".");
    chart.m_aShownAxes.RemoveAll();
    chart.m_aShownAxes.Add(kAxis);
    chart.m_aShownAxes.Add(0);
}

// A shown linear side (0 left, 1 right) at kPos.
inline void ShowLinearSide(BaseGrph& chart, int side, const YSideSetup& s = {}) {
    const bool right = side == 1;
    (right ? chart.m_abHasRightY : chart.m_abHasLeftY)[kPos] = TRUE;
    (right ? chart.m_adRightYMin : chart.m_adYMin)[kPos] = s.min;
    (right ? chart.m_adRightYMax : chart.m_adYMax)[kPos] = s.max;
    (right ? chart.m_adRightYMajorInterval : chart.m_adYMajorInterval)[kPos] = s.major * 100.0;
    (right ? chart.m_adRightYMinorInterval : chart.m_adYMinorInterval)[kPos] = s.minor * 100.0;
    (right ? chart.m_adRightYScale : chart.m_adYScale)[kPos] = s.scale;
    SetText((right ? chart.m_aszRightYLabelFormat : chart.m_aszYLabelFormat)[kPos], s.tickFormat);
}

// A shown logarithmic side at kPos over lo..hi decades, `scale` logical
// units a decade, in a band whose bottom is at 2900.
inline void ShowLogSide(BaseGrph& chart, int side, double lo, double hi, double scale = 1000.0) {
    const bool right = side == 1;
    (right ? chart.m_abHasRightY : chart.m_abHasLeftY)[kPos] = TRUE;
    (right ? chart.m_abRightYLog : chart.m_abYLog)[kPos] = TRUE;
    (right ? chart.m_adRightYMin : chart.m_adYMin)[kPos] = lo;
    (right ? chart.m_adRightYMax : chart.m_adYMax)[kPos] = hi;
    (right ? chart.m_adRightYScale : chart.m_adYScale)[kPos] = scale;
    chart.m_arcAxisArea[kPos] = CRect(500, 100, 3500, 2900);
}

// A windowless Graph ready for labels.
class WindowlessYChart {
public:
    WindowlessYChart() {
        measure.CreateCompatibleDC(nullptr);
        PrepareForLabels(chart, measure);
    }
    ~WindowlessYChart() {
        chart.m_pMeasureDC = nullptr;
        measure.DeleteDC();
    }

    Graph chart;
    CDC measure;
};

// The width of `text` in the label font at the fixture's sizes, straight
// from the platform.
inline int PlatformTextWidth(CDC& dc, const std::string& text) {
    const HFONT font = CreateFont(kTextHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                                  OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS, PROOF_QUALITY, FF_ROMAN, "Arial");
    const HGDIOBJ old = dc.SelectObject(HGDIOBJ(font));
    const int width = dc.GetTextExtent(text.c_str(), int(text.size())).cx;
    dc.SelectObject(old);
    DeleteObject(font);
    return width;
}

// The label gap of the default factors: (int)(25 x 0.25 + 25 x 0.75).
inline constexpr int kLabelGap = 25;

}  // namespace vxtest
