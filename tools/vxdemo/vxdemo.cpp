// The gallery host: charts of every kind in top-level windows, painted
// through the message loop like any host's, each chart window's pixels then
// written to OUT/demo/NAME.png, each chart exported at its window's size as
// OUT/demo/NAME.wmf and converted by wmf2svg into OUT/demo/NAME-wmf.svg,
// with OUT/demo/index.html showing them all; or, with --show, the gallery
// on the X display until the person closes it.
//
//   vxdemo OUT
//   vxdemo --show
#include <png.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "vxgraphs.h"
#include "window_pixels.h"

namespace {

constexpr int kGraphSubsets = 4, kGraphPoints = 12;
// Host settings that have no name of their own.
constexpr UINT kLineShadows = 3177;
constexpr UINT kNullDataGaps = 3066;
constexpr UINT kContourColorLegend = 3690;

// The units region s sold in month p.
float SalesFigure(int s, int p) {
    const float season = std::sin(float(p + 2 * s) * 0.52f);
    return 40.0f + 12.0f * float(s) + 15.0f * season + 2.0f * float(p);
}

// A Graph filled as a host fills one: the sizes, the data and labels, the
// titles, legend and grid.
void SetSalesData(HWND chart) {
    VXnset(chart, VXP_nSUBSETS, kGraphSubsets);
    VXnset(chart, VXP_nPOINTS, kGraphPoints);
    float values[kGraphSubsets * kGraphPoints];
    for (int s = 0; s < kGraphSubsets; ++s)
        for (int p = 0; p < kGraphPoints; ++p) values[s * kGraphPoints + p] = SalesFigure(s, p);
    VXvset(chart, VXP_afYDATA, values, kGraphSubsets * kGraphPoints);
    VXvset(chart, VXP_aszSUBSETLABELS, "North\tSouth\tEast\tWest", kGraphSubsets);
    const DWORD colors[kGraphSubsets] = {RGB(0, 90, 200), RGB(220, 80, 30), RGB(40, 160, 70), RGB(150, 60, 170)};
    VXvset(chart, VXP_adwSUBSETCOLORS, colors, kGraphSubsets);
    VXvset(chart, VXP_aszPOINTLABELS, "Jan\tFeb\tMar\tApr\tMay\tJun\tJul\tAug\tSep\tOct\tNov\tDec", kGraphPoints);
    VXszset(chart, VXP_szMAINTITLE, "Sales by region");
    VXszset(chart, VXP_szSUBTITLE, "Units per month");
    VXnset(chart, VXP_bSHOWLEGEND, 1);
    VXnset(chart, VXP_nGRIDLINES, 0);  // both X and Y grid lines
}

// Then the reinitialize and the image.
void ShowImage(HWND chart) {
    VXreinitialize(chart);
    VXresetimage(chart, 0, 0);
}

void FillGraph(HWND chart) {
    SetSalesData(chart);
    ShowImage(chart);
}

// The lines with data shadows and Mark Points, broken where South's June
// figure is missing (the null value, 0).
void FillGraphLines(HWND chart) {
    SetSalesData(chart);
    VXszset(chart, VXP_szSUBTITLE, "Lines with shadows, marked points and a missing month");
    VXnset(chart, kLineShadows, 1);
    VXnset(chart, VXP_bMARKPOINTS, 1);
    VXnset(chart, kNullDataGaps, 1);
    const float missing = 0.0f;
    VXvsetcell(chart, VXP_afYDATA, 1 * kGraphPoints + 5, &missing);
    ShowImage(chart);
}

void FillGraphSteps(HWND chart) {
    SetSalesData(chart);
    VXszset(chart, VXP_szSUBTITLE, "Step lines");
    VXnset(chart, VXP_nPLOTTINGMETHOD, VXPM_STEP);
    ShowImage(chart);
}

// Clustered bars with the 3-D look.
void FillGraphBars(HWND chart) {
    SetSalesData(chart);
    VXszset(chart, VXP_szSUBTITLE, "Clustered bars in 3-D");
    VXnset(chart, VXP_nPLOTTINGMETHOD, VXPM_BAR);
    VXnset(chart, VXP_nDATASHADOWS, 2);
    ShowImage(chart);
}

// Points in every symbol type, one after another across the subsets,
// thick enough to tell apart, with Mark Points on.
void FillGraphPoints(HWND chart) {
    SetSalesData(chart);
    VXszset(chart, VXP_szSUBTITLE, "Every symbol type");
    VXnset(chart, VXP_nPLOTTINGMETHOD, VXPM_POINT);
    VXnset(chart, VXP_nLINEWIDTHCLASS, 2);
    VXnset(chart, VXP_bMARKPOINTS, 1);
    // The twelve markers, the dash, the dot and the eight arrows.
    std::vector<int> codes;
    for (int code = 0; code < 12; ++code) codes.push_back(code);
    for (int code : {72, 73, 92, 93, 94, 95, 96, 97, 98, 99}) codes.push_back(code);
    std::vector<int> types(size_t(kGraphSubsets * kGraphPoints));
    for (size_t k = 0; k < types.size(); ++k) types[k] = codes[k % codes.size()];
    VXvset(chart, VXP_anPOINTTYPES, types.data(), int(types.size()));
    ShowImage(chart);
}

// Areas with hatches and the 3-D look.  Later areas cover earlier ones, so
// the regions go from the highest figures to the lowest.
void FillGraphAreas(HWND chart) {
    SetSalesData(chart);
    VXszset(chart, VXP_szSUBTITLE, "Hatched areas in 3-D");
    float values[kGraphSubsets * kGraphPoints];
    for (int s = 0; s < kGraphSubsets; ++s)
        for (int p = 0; p < kGraphPoints; ++p) values[s * kGraphPoints + p] = SalesFigure(kGraphSubsets - 1 - s, p);
    VXvset(chart, VXP_afYDATA, values, kGraphSubsets * kGraphPoints);
    VXvset(chart, VXP_aszSUBSETLABELS, "West\tEast\tSouth\tNorth", kGraphSubsets);
    const DWORD colors[kGraphSubsets] = {RGB(150, 60, 170), RGB(40, 160, 70), RGB(220, 80, 30), RGB(0, 90, 200)};
    VXvset(chart, VXP_adwSUBSETCOLORS, colors, kGraphSubsets);
    const int hatches[kGraphSubsets] = {HS_BDIAGONAL, HS_CROSS, HS_FDIAGONAL, HS_DIAGCROSS};
    VXvset(chart, VXP_anSUBSETHATCH, hatches, kGraphSubsets);
    VXnset(chart, VXP_nPLOTTINGMETHOD, VXPM_AREA);
    VXnset(chart, VXP_nDATASHADOWS, 2);
    ShowImage(chart);
}

// The regions' sales piled month by month into the year's total; stacked
// methods are taken only once the host allows stacking.
void FillGraphStacked(HWND chart) {
    SetSalesData(chart);
    VXszset(chart, VXP_szSUBTITLE, "Stacked areas");
    VXnset(chart, VXP_bNOSTACKING, FALSE);
    VXnset(chart, VXP_nPLOTTINGMETHOD, VXPM_AREASTACKED);
    ShowImage(chart);
}

// Three price series one above another: high/low/close, open/high/low/close
// and candlesticks, each through its own per-subset code.
void FillGraphCandles(HWND chart) {
    constexpr int kDays = 20, kRoles = 4;
    const int codes[] = {VXPM_HIGHLOWCLOSE, VXPM_OPENHIGHLOWCLOSE, VXPM_CANDLESTICK};
    const int roles[] = {3, 4, 4};
    std::vector<float> values;
    std::vector<int> methods;
    for (int k = 0; k < 3; ++k) {
        float day[kRoles][kDays];
        for (int p = 0; p < kDays; ++p) {
            const float open = 40.0f + 45.0f * float(k) + 8.0f * std::sin(float(p + 3 * k) * 0.45f);
            const float close = open + 5.0f * std::sin(float(p * 3 + k) * 0.9f);
            day[0][p] = std::max(open, close) + 2.0f + float((p + k) % 3);  // High
            day[1][p] = std::min(open, close) - 2.0f - float((p * 2 + k) % 3);  // Low
            day[2][p] = roles[k] == 3 ? close : open;
            day[3][p] = close;
        }
        for (int r = 0; r < roles[k]; ++r) {
            values.insert(values.end(), day[r], day[r] + kDays);
            methods.push_back(codes[k]);
        }
    }
    const int subsets = int(methods.size());
    VXnset(chart, VXP_nSUBSETS, subsets);
    VXnset(chart, VXP_nPOINTS, kDays);
    VXvset(chart, VXP_afYDATA, values.data(), int(values.size()));
    VXvset(chart, VXP_anSUBSETPLOTTINGMETHOD, methods.data(), subsets);
    const DWORD colors[] = {RGB(0, 90, 200),   RGB(0, 90, 200),  RGB(0, 90, 200),  RGB(120, 60, 20),
                            RGB(120, 60, 20),  RGB(20, 140, 60), RGB(200, 40, 40), RGB(60, 60, 60),
                            RGB(60, 60, 60),   RGB(200, 40, 40), RGB(20, 140, 60)};
    VXvset(chart, VXP_adwSUBSETCOLORS, colors, subsets);
    VXnset(chart, 3062, 1);  // the roles' own colours
    VXszset(chart, VXP_szMAINTITLE, "Daily prices");
    VXszset(chart, VXP_szSUBTITLE, "High/low/close, open/high/low/close and candlesticks");
    VXnset(chart, VXP_nGRIDLINES, 0);
    ShowImage(chart);
}

// Four series of readings, each drawn through its own per-subset code: a
// best-fit line, a best-fit curve, a spline and the points joined.
void FillGraphFits(HWND chart) {
    constexpr int kSeries = 4, kReadings = 12;
    std::vector<float> values;
    for (int s = 0; s < kSeries; ++s)
        for (int p = 0; p < kReadings; ++p) {
            const float x = float(p), noise = 4.0f * std::sin(x * 2.7f + float(s));
            const float trend[kSeries] = {15.0f + 2.5f * x, 75.0f - 0.6f * (x - 5.5f) * (x - 5.5f),
                                          85.0f + 9.0f * std::sin(x * 0.8f), 115.0f + x + 6.0f * std::sin(x * 1.3f)};
            values.push_back(trend[s] + (s < 2 ? noise : 0.0f));
        }
    VXnset(chart, VXP_nSUBSETS, kSeries);
    VXnset(chart, VXP_nPOINTS, kReadings);
    VXvset(chart, VXP_afYDATA, values.data(), int(values.size()));
    const int methods[kSeries] = {VXPM_POINTSBESTFITLINE, VXPM_POINTSBESTFITCURVE, VXPM_POINTSSPLINE, VXPM_POINTSLINE};
    VXvset(chart, VXP_anSUBSETPLOTTINGMETHOD, methods, kSeries);
    VXvset(chart, VXP_aszSUBSETLABELS, "Line fit\tCurve fit\tSpline\tJoined", kSeries);
    const DWORD colors[kSeries] = {RGB(0, 90, 200), RGB(220, 80, 30), RGB(40, 160, 70), RGB(150, 60, 170)};
    VXvset(chart, VXP_adwSUBSETCOLORS, colors, kSeries);
    const int symbols[kSeries] = {3, 1, 5, 7};
    VXvset(chart, VXP_anSUBSETPOINTTYPES, symbols, kSeries);
    const int lineTypes[kSeries] = {VXLT_THINSOLID, VXLT_THINSOLID, VXLT_THINSOLID, VXLT_THINSOLID};
    VXvset(chart, VXP_anSUBSETLINETYPES, lineTypes, kSeries);
    VXnset(chart, VXP_nLINEWIDTHCLASS, 2);  // symbols large enough to see
    VXszset(chart, VXP_szMAINTITLE, "Readings");
    VXszset(chart, VXP_szSUBTITLE, "Best-fit line and curve, spline, joined points");
    VXnset(chart, VXP_bSHOWLEGEND, 1);
    VXnset(chart, VXP_nGRIDLINES, 0);
    ShowImage(chart);
}

// Horizontal bars, the regions piled on each other: the months down the
// left, the units along the top.
void FillGraphHorizontalBars(HWND chart) {
    SetSalesData(chart);
    VXszset(chart, VXP_szSUBTITLE, "Stacked horizontal bars");
    VXnset(chart, VXP_bNOSTACKING, 0);  // the stacked methods need stacking allowed
    VXnset(chart, VXP_nPLOTTINGMETHOD, VXPM_HORZBARSTACKED);
    ShowImage(chart);
}

// The whole units in a data table under the plot or in its place.
void SetTableData(HWND chart, int mode) {
    SetSalesData(chart);
    VXnset(chart, VXP_nGRAPHTABLEMODE, mode);
    VXnset(chart, VXP_nPRECISION, 0);
}

// The months slanted above the table and the X title beside them, in the
// room that the regions' longer names leave left of the plot.
void FillGraphTable(HWND chart) {
    SetTableData(chart, 2);
    VXszset(chart, VXP_szSUBTITLE, "With its data table");
    VXvset(chart, VXP_aszSUBSETLABELS, "Northern\tSouthern\tEastern\tWestern", kGraphSubsets);
    VXszset(chart, VXP_szXAXISLABEL, "Month");
    VXnset(chart, VXP_nPOINTLABELORIENTATION, 3);
    ShowImage(chart);
}

void FillGraphTableOnly(HWND chart) {
    SetTableData(chart, 1);
    VXszset(chart, VXP_szSUBTITLE, "The data table alone");
    ShowImage(chart);
}

// Forty days of figures on a date axis: each new week is labelled
// with its day, the first of a month with the month, and the line below
// the labels gives the month and year of the first.
void FillGraphDates(HWND chart) {
    constexpr int kDays = 40, kSeries = 2;
    VXnset(chart, VXP_nSUBSETS, kSeries);
    VXnset(chart, VXP_nPOINTS, kDays);
    std::vector<float> values;
    for (int s = 0; s < kSeries; ++s)
        for (int p = 0; p < kDays; ++p)
            values.push_back(60.0f + 25.0f * float(s) + 9.0f * std::sin(float(p + 5 * s) * 0.35f) + 0.4f * float(p));
    VXvset(chart, VXP_afYDATA, values.data(), int(values.size()));
    VXvset(chart, VXP_aszSUBSETLABELS, "Visits\tOrders", kSeries);
    VXnset(chart, VXP_nDATEMODE, VXSD_EPOCH1899);
    VXnset(chart, VXP_nDATESTEP, -1);  // one day per point
    const VXDATEPARTS start{3, 18, 2024 - 1900, 0, 0, 0, 0, 0};
    double serial = 0.0;
    VXcreateserialdate(&serial, &start, VXSD_EPOCH1899);
    VXvset(chart, VXP_dDATESTART, &serial, 1);
    VXszset(chart, VXP_szMAINTITLE, "Daily traffic");
    VXszset(chart, VXP_szSUBTITLE, "A date axis of days and months");
    VXszset(chart, VXP_szXAXISLABEL, "Day");
    VXszset(chart, VXP_szYAXISLABEL, "Count");
    VXnset(chart, VXP_bSHOWLEGEND, 1);
    VXnset(chart, VXP_nGRIDLINES, 0);
    ShowImage(chart);
}

// The year's first nine months as a Line graph over a fixed range, painted
// through its kept memory bitmap; the last three months come once the
// gallery has painted (AppendLastMonths).  Force-update is off, so the
// paint after them shows the bitmap as the partial redraw left it.
constexpr int kAppendedMonths = 3;

void FillGraphAppend(HWND chart) {
    SetSalesData(chart);
    VXszset(chart, VXP_szSUBTITLE, "Oct to Dec added by a partial redraw");
    for (int s = 0; s < kGraphSubsets; ++s)
        for (int p = kGraphPoints - kAppendedMonths; p < kGraphPoints; ++p) {
            const float missing = 0.0f;
            VXvsetcell(chart, VXP_afYDATA, s * kGraphPoints + p, &missing);
        }
    VXnset(chart, VXP_nYRANGEMODE, VXRM_MINMAX);
    const double low = 0.0, high = 125.0;
    VXvset(chart, VXP_dYMANUALMIN, &low, 1);
    VXvset(chart, VXP_dYMANUALMAX, &high, 1);
    VXnset(chart, VXP_bUSEMEMORYBITMAP, 1);
    VXnset(chart, VXP_bFORCEUPDATE, 0);
    ShowImage(chart);
}

void AppendLastMonths(HWND chart) {
    const int first = kGraphPoints - kAppendedMonths;
    for (int s = 0; s < kGraphSubsets; ++s)
        for (int p = first; p < kGraphPoints; ++p) {
            const float value = SalesFigure(s, p);
            VXvsetcell(chart, VXP_afYDATA, s * kGraphPoints + p, &value);
        }
    if (!VXpartialresetimage(chart, first, kAppendedMonths))
        std::fprintf(stderr, "vxdemo: the partial redraw drew nothing\n");
    InvalidateRect(chart, nullptr, FALSE);
}

// The sales lines, with a zoom box for the person (or ZoomByDrag) to drag.
void FillGraphZoomable(HWND chart) {
    SetSalesData(chart);
    VXszset(chart, VXP_szSUBTITLE, "Zoomed by a box dragged over Apr to Sep");
    VXnset(chart, VXP_nZOOMSTYLE, VXZS_BOTH);
    ShowImage(chart);
}

// A person's drag over the plot area, the corners given in sixtieths of
// its width and height, as the chart window receives it: the mouse comes
// to the start, the button goes down, four moves, the release.
void DragAcrossPlot(HWND chart, POINT fromSixtieths, POINT toSixtieths) {
    RECT plot{};
    if (VXvget(chart, VXP_rcPLOTAREA, &plot) != 0 || plot.right <= plot.left) return;
    const int width = plot.right - plot.left, height = plot.bottom - plot.top;
    const POINT from = {plot.left + width * fromSixtieths.x / 60, plot.top + height * fromSixtieths.y / 60};
    const POINT to = {plot.left + width * toSixtieths.x / 60, plot.top + height * toSixtieths.y / 60};
    SendMessage(chart, WM_MOUSEMOVE, 0, MAKELPARAM(from.x, from.y));
    SendMessage(chart, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
    for (int step = 1; step <= 4; ++step) {
        const int x = from.x + (to.x - from.x) * step / 4, y = from.y + (to.y - from.y) * step / 4;
        SendMessage(chart, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y));
    }
    SendMessage(chart, WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
    UpdateWindow(chart);
}

// A person's drag over Apr to Sep and the upper two thirds of the plot.
void ZoomByDrag(HWND chart) { DragAcrossPlot(chart, {15, 3}, {45, 40}); }

// The sales figures with a data cursor put on one of them after the gallery is shown.
void FillGraphCursor(HWND chart) {
    SetSalesData(chart);
    VXszset(chart, VXP_szSUBTITLE, "The data cursor on East in May, its values at the top left");
    // Grid lines across only, so that none hides the cursor's vertical line.
    VXnset(chart, VXP_nGRIDLINES, 1);
    ShowImage(chart);
}

// The cross of the data cursor on East's May figure, as the keys leave it,
// with both values in its prompt.
void PutDataCursor(HWND chart) {
    VXnset(chart, VXP_nCURSORMODE, VXCM_POINTCROSS);
    VXnset(chart, VXP_nPROMPTSTYLE, 3);
    VXnset(chart, VXP_nCURSORPOINT, 4);
    for (int step = 0; step < 2; ++step) SendMessage(chart, WM_KEYDOWN, VK_DOWN, 0);
    UpdateWindow(chart);
}

// North and South on the upper axis, East and West each on an axis of its
// own, the three plot areas apart with the desk between them.
void FillGraphStackedAxes(HWND chart) {
    SetSalesData(chart);
    VXszset(chart, VXP_szSUBTITLE, "Separated axes");
    const int subsetsPerAxis[] = {2, 1, 1};
    VXvset(chart, VXP_anSUBSETSPERAXIS, subsetsPerAxis, 3);
    VXnset(chart, VXP_nMULTIAXISSTYLE, 1);
    VXnset(chart, VXP_dwDESKBACK, int(RGB(222, 230, 242)));
    VXnset(chart, VXP_bSHOWLEGEND, 0);
    ShowImage(chart);
}

// The first extra X axis below the plot, shown over min..max (decades on
// a logarithmic axis).
void ShowExtraXAxis(HWND chart, float min, float max, const char* title, BOOL log) {
    EXTRAAXISINFO axis{};
    VXnset(chart, VXP_nWORKINGAXIS, 0);
    VXvget(chart, VXP_xaEXTRAXAXIS, &axis);
    axis.fMin = min;
    axis.fMax = max;
    axis.bLog = log;
    std::snprintf(axis.szLabel, sizeof(axis.szLabel), "%s", title);
    axis.nStyle = 0;
    VXvset(chart, VXP_xaEXTRAXAXIS, &axis, 1);
}

// A Scientific Graph filled as a host fills one: a measured signal with
// its peaks against time, the gain on the right Y axis, and the photon
// counts per channel as bars against the top X axis, with the wavelength
// on an extra X axis below the plot.
void FillSGraph(HWND chart) {
    constexpr int kSubsets = 4, kSamples = 30;
    std::vector<float> x, y;
    for (int s = 0; s < kSubsets; ++s) {
        for (int p = 0; p < kSamples; ++p) {
            const float t = float(p) * 10.0f;
            const float wave = std::sin(float(p) * 0.35f);
            switch (s) {
            case 0: x.push_back(t), y.push_back(50.0f + 30.0f * wave); break;
            case 1: x.push_back(t + 5.0f), y.push_back(50.0f + 30.0f * wave + 8.0f * std::cos(float(p) * 1.7f)); break;
            case 2: x.push_back(t), y.push_back(1.0f + 0.4f * std::cos(float(p) * 0.2f)); break;
            default: x.push_back(float(p)), y.push_back(25.0f + 15.0f * std::abs(std::sin(float(p) * 0.5f))); break;
            }
        }
    }
    VXnset(chart, VXP_nSUBSETS, kSubsets);
    VXnset(chart, VXP_nPOINTS, kSamples);
    VXvset(chart, VXP_afXDATA, x.data(), int(x.size()));
    VXvset(chart, VXP_afYDATA, y.data(), int(y.size()));
    const int methods[kSubsets] = {VXPM_LINE, VXPM_POINT, VXPM_LINE + VXPM_RIGHTAXIS, VXPM_BAR + VXPM_TOPAXIS};
    VXvset(chart, VXP_anSUBSETPLOTTINGMETHOD, methods, kSubsets);
    VXvset(chart, VXP_aszSUBSETLABELS, "Signal\tSamples\tGain\tCounts", kSubsets);
    const DWORD colors[kSubsets] = {RGB(0, 90, 200), RGB(220, 80, 30), RGB(40, 160, 70), RGB(200, 200, 230)};
    VXvset(chart, VXP_adwSUBSETCOLORS, colors, kSubsets);
    VXszset(chart, VXP_szMAINTITLE, "Detector run 7");
    VXszset(chart, VXP_szSUBTITLE, "Signal, gain and counts per channel");
    VXszset(chart, VXP_szXAXISLABEL, "Time (ms)");
    VXszset(chart, VXP_szYAXISLABEL, "Signal (mV)");
    VXszset(chart, VXP_szRIGHTYAXISLABEL, "Gain");
    VXszset(chart, VXP_szTOPXAXISLABEL, "Channel");
    ShowExtraXAxis(chart, 400.0f, 700.0f, "Wavelength (nm)", FALSE);
    VXnset(chart, VXP_bSHOWLEGEND, 1);
    VXnset(chart, VXP_nGRIDLINES, 0);
    ShowImage(chart);
}

// A Scientific Graph with logarithmic X axes: the response of two filters
// over four decades of frequency in plain digits, and the angular
// frequency on an extra logarithmic axis below.
void FillSGraphLogX(HWND chart) {
    constexpr int kSubsets = 2, kSamples = 41;
    std::vector<float> x, y;
    for (int s = 0; s < kSubsets; ++s) {
        for (int p = 0; p < kSamples; ++p) {
            const float f = std::pow(10.0f, 1.0f + float(p) * 0.1f);
            const float corner = s == 0 ? 1000.0f : 200.0f;
            const float order = s == 0 ? 2.0f : 1.0f;
            x.push_back(f);
            y.push_back(-10.0f * order * std::log10(1.0f + (f / corner) * (f / corner)));
        }
    }
    VXnset(chart, VXP_nSUBSETS, kSubsets);
    VXnset(chart, VXP_nPOINTS, kSamples);
    VXvset(chart, VXP_afXDATA, x.data(), int(x.size()));
    VXvset(chart, VXP_afYDATA, y.data(), int(y.size()));
    VXvset(chart, VXP_aszSUBSETLABELS, "Second order, 1 kHz\tFirst order, 200 Hz", kSubsets);
    const DWORD colors[kSubsets] = {RGB(0, 90, 200), RGB(220, 80, 30)};
    VXvset(chart, VXP_adwSUBSETCOLORS, colors, kSubsets);
    VXszset(chart, VXP_szMAINTITLE, "Low-pass filters");
    VXszset(chart, VXP_szSUBTITLE, "Gain against frequency");
    VXszset(chart, VXP_szXAXISLABEL, "Frequency (Hz)");
    VXszset(chart, VXP_szYAXISLABEL, "Gain (dB)");
    VXnset(chart, VXP_nXSCALECONTROL, VXSC_LOG);
    VXnset(chart, VXP_bLOGMANTISSALABELS, 0);
    // 2 pi f over the same span, in decades: 62.8 to 628 318 rad/s.
    ShowExtraXAxis(chart, 1.798f, 5.798f, "Angular frequency (rad/s)", TRUE);
    VXnset(chart, VXP_bSHOWLEGEND, 1);
    VXnset(chart, VXP_nGRIDLINES, 0);
    ShowImage(chart);
}

// A Scientific Graph of a height field as contour colour bands: two hills
// and a basin measured on a 30 x 40 grid, with the band legend beside it.
void FillSGraphContours(HWND chart) {
    constexpr int kRows = 30, kColumns = 40, kBands = 14;  // -400 to 900 in steps of 100
    const auto bump = [](float dx, float dy, float r) { return std::exp(-(dx * dx + dy * dy) / (r * r)); };
    std::vector<float> x, y, z;
    for (int s = 0; s < kRows; ++s) {
        for (int p = 0; p < kColumns; ++p) {
            const float east = float(p) * 25.0f, north = float(s) * 25.0f;
            x.push_back(east);
            y.push_back(north);
            z.push_back(900.0f * bump(east - 300.0f, north - 220.0f, 230.0f) +
                        650.0f * bump(east - 720.0f, north - 500.0f, 170.0f) -
                        400.0f * bump(east - 760.0f, north - 130.0f, 130.0f));
        }
    }
    VXnset(chart, VXP_nSUBSETS, kRows);
    VXnset(chart, VXP_nPOINTS, kColumns);
    VXvset(chart, VXP_afXDATA, x.data(), int(x.size()));
    VXvset(chart, VXP_afYDATA, y.data(), int(y.size()));
    VXvset(chart, VXP_afZDATA, z.data(), int(z.size()));
    // Deep blue through green to dark red, one colour per band.
    DWORD colors[kBands];
    for (int k = 0; k < kBands; ++k) {
        const float t = float(k) / float(kBands - 1);
        const auto channel = [t](float centre) { return BYTE(255.0f * std::clamp(1.5f - std::abs(4.0f * t - centre), 0.0f, 1.0f)); };
        colors[k] = RGB(channel(3.0f), channel(2.0f), channel(1.0f));
    }
    VXvset(chart, VXP_adwSUBSETCOLORS, colors, kBands);
    VXnset(chart, VXP_bALLOWCONTOURCOLORS, 1);
    VXnset(chart, VXP_nPLOTTINGMETHOD, VXPM_CONTOURCOLORS);
    VXnset(chart, kContourColorLegend, 1);
    VXszset(chart, VXP_szMAINTITLE, "Survey of the valley");
    VXszset(chart, VXP_szSUBTITLE, "Height above the lake (m)");
    VXszset(chart, VXP_szXAXISLABEL, "East (m)");
    VXszset(chart, VXP_szYAXISLABEL, "North (m)");
    VXnset(chart, VXP_bSHOWLEGEND, 1);
    ShowImage(chart);
}

// Five months of daily readings of two gauges on a Scientific Graph's
// date axis: the X values are serial dates, so the axis ticks every week
// start and labels every month, with the year on the line below.
void FillSGraphDates(HWND chart) {
    constexpr int kSubsets = 2, kDays = 146;
    const VXDATEPARTS start{2, 3, 2025 - 1900, 0, 0, 0, 0, 0};
    double first = 0.0;
    VXcreateserialdate(&first, &start, VXSD_EPOCH1899);
    std::vector<double> x;
    std::vector<float> y;
    for (int s = 0; s < kSubsets; ++s)
        for (int p = 0; p < kDays; ++p) {
            x.push_back(first + double(p));
            y.push_back(12.0f + 6.0f * float(s) + 5.0f * std::sin(float(p) * 0.045f + 1.5f * float(s)) +
                        1.2f * std::sin(float(p) * 0.9f));
        }
    VXnset(chart, VXP_nSUBSETS, kSubsets);
    VXnset(chart, VXP_nPOINTS, kDays);
    VXnset(chart, VXP_nDATEMODE, VXSD_EPOCH1899);
    VXnset(chart, VXP_bDOUBLEXDATA, 1);
    VXvset(chart, VXP_adXDATA, x.data(), int(x.size()));
    VXvset(chart, VXP_afYDATA, y.data(), int(y.size()));
    VXvset(chart, VXP_aszSUBSETLABELS, "North gauge\tSouth gauge", kSubsets);
    VXszset(chart, VXP_szMAINTITLE, "River levels");
    VXszset(chart, VXP_szSUBTITLE, "Daily readings, February to June");
    VXszset(chart, VXP_szXAXISLABEL, "Date");
    VXszset(chart, VXP_szYAXISLABEL, "Level (m)");
    VXnset(chart, VXP_bSHOWLEGEND, 1);
    VXnset(chart, VXP_nGRIDLINES, 0);
    ShowImage(chart);
}

// The radiation pattern of two antennas on a Polar Graph: the gain of
// each over a full turn, every five degrees, on the degree lines and the
// rings of the polar grid.
void SetAntennaPatterns(HWND chart) {
    constexpr int kSubsets = 2, kAngles = 73;
    std::vector<float> x, y;
    for (int s = 0; s < kSubsets; ++s)
        for (int p = 0; p < kAngles; ++p) {
            const float degrees = 5.0f * float(p), t = degrees / 57.29578f;
            x.push_back(degrees);
            y.push_back(s == 0 ? 2.0f + 8.0f * std::fabs(std::cos(t)) * std::fabs(std::cos(t))
                               : 6.0f + 3.0f * std::cos(3.0f * t));
        }
    VXnset(chart, VXP_nSUBSETS, kSubsets);
    VXnset(chart, VXP_nPOINTS, kAngles);
    VXvset(chart, VXP_afXDATA, x.data(), int(x.size()));
    VXvset(chart, VXP_afYDATA, y.data(), int(y.size()));
    VXvset(chart, VXP_aszSUBSETLABELS, "Dipole\tThree-lobe array", kSubsets);
    const DWORD colors[kSubsets] = {RGB(0, 90, 200), RGB(220, 80, 30)};
    VXvset(chart, VXP_adwSUBSETCOLORS, colors, kSubsets);
    VXszset(chart, VXP_szMAINTITLE, "Antenna patterns");
    VXszset(chart, VXP_szSUBTITLE, "Gain (dB) by bearing");
    VXnset(chart, VXP_bSHOWLEGEND, 1);
}

void FillPGraph(HWND chart) {
    SetAntennaPatterns(chart);
    ShowImage(chart);
}

// The impedance of a series resonant load swept over frequency, as
// resistance and reactance on a Smith chart (mode 1) or, mirrored, on an
// admittance chart (mode 3).
void FillPGraphSmithMode(HWND chart, int mode, const char* title) {
    constexpr int kSamples = 40;
    std::vector<float> r, x;
    for (int p = 0; p < kSamples; ++p) {
        const float f = 0.4f + 0.04f * float(p);
        r.push_back(0.6f + 0.5f * f);
        x.push_back(1.5f * (f - 1.0f / f));
    }
    VXnset(chart, VXP_nSUBSETS, 1);
    VXnset(chart, VXP_nPOINTS, kSamples);
    VXvset(chart, VXP_afXDATA, r.data(), kSamples);
    VXvset(chart, VXP_afYDATA, x.data(), kSamples);
    VXnset(chart, VXP_nPOLARMODE, mode);
    VXnset(chart, VXP_nPLOTTINGMETHOD, VXPM_POINTSLINE);
    VXvset(chart, VXP_aszSUBSETLABELS, "Load", 1);
    const DWORD colors[] = {RGB(200, 30, 60)};
    VXvset(chart, VXP_adwSUBSETCOLORS, colors, 1);
    VXszset(chart, VXP_szMAINTITLE, title);
    VXszset(chart, VXP_szSUBTITLE, "Resonant load, 0.4 to 2 GHz");
    ShowImage(chart);
}

// The antenna patterns with a zoom box for the person (or ZoomPolarByDrag) to drag.
void FillPGraphZoomable(HWND chart) {
    SetAntennaPatterns(chart);
    VXszset(chart, VXP_szSUBTITLE, "Zoomed by a box dragged inside the circle");
    VXnset(chart, VXP_nZOOMSTYLE, VXZS_BOTH);
    ShowImage(chart);
}

// A box a little over a third of the plot's width, from left of the
// centre, upwards: the release fills the plot's width with it.
void ZoomPolarByDrag(HWND chart) { DragAcrossPlot(chart, {39, 45}, {18, 15}); }

void FillPGraphSmith(HWND chart) { FillPGraphSmithMode(chart, 1, "Smith chart"); }
void FillPGraphAdmittance(HWND chart) { FillPGraphSmithMode(chart, 3, "Admittance chart"); }

// A wind rose: the hours of wind of three speed classes from each of
// twelve directions, stacked outward on a stacked polar chart with the key
// of the bands beside it.
void FillPGraphStacked(HWND chart) {
    constexpr int kClasses = 3, kDirections = 12;
    std::vector<float> x, y;
    for (int s = 0; s < kClasses; ++s)
        for (int p = 0; p < kDirections; ++p) {
            x.push_back(30.0f * float(p));
            y.push_back(float(3 - s) * (4.0f + 3.0f * std::cos(float(p) * 0.5236f - 1.2f)) + float((p * 7 + s) % 4));
        }
    VXnset(chart, VXP_nSUBSETS, kClasses);
    VXnset(chart, VXP_nPOINTS, kDirections);
    VXvset(chart, VXP_afXDATA, x.data(), int(x.size()));
    VXvset(chart, VXP_afYDATA, y.data(), int(y.size()));
    VXnset(chart, VXP_nPOLARMODE, 2);
    VXvset(chart, VXP_aszSUBSETLABELS, "Calm\tBreeze\tGale", kClasses);
    const DWORD colors[kClasses] = {RGB(90, 170, 230), RGB(40, 110, 200), RGB(20, 40, 120)};
    VXvset(chart, VXP_adwSUBSETCOLORS, colors, kClasses);
    VXszset(chart, VXP_szMAINTITLE, "Wind rose");
    VXszset(chart, VXP_szSUBTITLE, "Hours by direction and speed");
    ShowImage(chart);
}

// A household budget as a flat pie: the two smallest shares fall under
// the group percentage and are drawn as one "Other" slice.
void FillPieFlat(HWND chart) {
    constexpr int kSlices = 6;
    const float shares[kSlices] = {38.0f, 24.0f, 17.0f, 16.0f, 3.0f, 2.0f};
    VXnset(chart, VXP_nSUBSETS, 1);
    VXnset(chart, VXP_nPOINTS, kSlices);
    VXvset(chart, VXP_afXDATA, shares, kSlices);
    VXvset(chart, VXP_aszPOINTLABELS, "Rent\tFood\tTravel\tSavings\tBooks\tGifts", kSlices);
    VXnset(chart, VXP_nGROUPPERCENT, 3);
    VXnset(chart, VXP_nDATASHADOWS, VXDS_OFF);
    VXszset(chart, VXP_szMAINTITLE, "Household budget");
    VXszset(chart, VXP_szSUBTITLE, "Share of the monthly spending");
    VXnset(chart, VXP_bPIELEGEND, 1);
    VXnset(chart, VXP_nLEGENDLOCATION, VXLL_BOTTOM);
    ShowImage(chart);
}

// Sales by region in the shadow look with its legend at the right, one
// slice pulled out.
void FillPieLegend(HWND chart) {
    constexpr int kSlices = 5;
    const float sales[kSlices] = {420.0f, 310.0f, 260.0f, 180.0f, 95.0f};
    const float exploded[kSlices] = {0.0f, 1.0f, 0.0f, 0.0f, 0.0f};
    VXnset(chart, VXP_nPOINTS, kSlices);
    VXvset(chart, VXP_afXDATA, sales, kSlices);
    VXvset(chart, VXP_afYDATA, exploded, kSlices);
    VXvset(chart, VXP_aszPOINTLABELS, "North\tEast\tSouth\tWest\tExport", kSlices);
    VXnset(chart, VXP_bPIELEGEND, 1);
    VXnset(chart, VXP_nLEGENDLOCATION, VXLL_RIGHT);
    VXszset(chart, VXP_szMAINTITLE, "Sales by region");
    VXszset(chart, VXP_szSUBTITLE, "Thousands sold this year");
    ShowImage(chart);
}

// Electricity by source as a 3D pie: wind pulled out by its explode flag,
// the three smallest sources grouped into "Other" and listed below.
void FillPie3D(HWND chart) {
    constexpr int kSlices = 7;
    const float shares[kSlices] = {31.0f, 26.0f, 20.0f, 14.0f, 4.0f, 3.0f, 2.0f};
    const float exploded[kSlices] = {0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    VXnset(chart, VXP_nPOINTS, kSlices);
    VXvset(chart, VXP_afXDATA, shares, kSlices);
    VXvset(chart, VXP_afYDATA, exploded, kSlices);
    VXvset(chart, VXP_aszPOINTLABELS, "Gas\tWind\tNuclear\tSolar\tHydro\tCoal\tBiomass", kSlices);
    VXnset(chart, VXP_nGROUPPERCENT, 4);
    VXnset(chart, VXP_nDATASHADOWS, VXDS_3D);
    VXszset(chart, VXP_szMAINTITLE, "Electricity by source");
    VXszset(chart, VXP_szSUBTITLE, "Share of the year's generation");
    ShowImage(chart);
}

void SetTitles(HWND chart, const char* title, const char* subtitle) {
    VXszset(chart, VXP_szMAINTITLE, title);
    VXszset(chart, VXP_szSUBTITLE, subtitle);
}

// The 3D chart's 10 x 10 sample sheet, turned and tilted to show its
// slopes, in a plotting style.
void ShowSurface(HWND chart, int plotStyle) {
    VXnset(chart, VXP_nPLOTTINGMETHOD, plotStyle);
    VXnset(chart, VXP_nROTATION, 30);
    VXnset(chart, VXP_nELEVATION, 20);
    VXnset(chart, VXP_nBOUNDINGBOX, VXBB_ALWAYS);
    ShowImage(chart);
}

void FillSurfaceShaded(HWND chart) {
    SetTitles(chart, "Sample sheet", "Shaded surface");
    ShowSurface(chart, VXPS_SHADING);
}

// Turned and tilted as a user does it: page steps on both scroll bars and a
// wheel notch toward the user, each drawn in low detail, then the end of the
// movement drawn in full.
void TurnByScrollAndWheel(HWND chart) {
    for (int step = 0; step < 3; ++step) SendMessage(chart, WM_HSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
    SendMessage(chart, WM_VSCROLL, MAKEWPARAM(SB_PAGEUP, 0), 0);
    SendMessage(chart, WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(short(-WHEEL_DELTA))), 0);
    SendMessage(chart, WM_HSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
    UpdateWindow(chart);
}

void FillSurfaceWire(HWND chart) {
    SetTitles(chart, "Sample sheet", "Wire frame");
    ShowSurface(chart, VXPS_WIREFRAME);
}

// Graph annotations of every family over a faint line: the symbol sizes,
// the arrows, pointers with their leaders, the placement codes around
// symbols, a dashed line, a rectangle, a filled rounded rectangle, an
// ellipse and a filled polygon.
struct Annotation {
    double x, y;
    int type;
    const char* text;
    COLORREF color;
};

void SetAnnotations(HWND chart, const std::vector<Annotation>& annotations) {
    std::vector<double> x, y;
    std::vector<int> types;
    std::vector<DWORD> colors;
    std::string texts;
    for (const Annotation& a : annotations) {
        x.push_back(a.x), y.push_back(a.y), types.push_back(a.type), colors.push_back(a.color);
        texts += std::string(a.text) + "\t";
    }
    const int n = int(annotations.size());
    VXvset(chart, VXP_adGRAPHANNOTX, x.data(), n);
    VXvset(chart, VXP_adGRAPHANNOTY, y.data(), n);
    VXvset(chart, VXP_anGRAPHANNOTTYPE, types.data(), n);
    VXvset(chart, VXP_adwGRAPHANNOTCOLOR, colors.data(), n);
    VXvset(chart, VXP_aszGRAPHANNOTTEXT, texts.data(), n);
}

void FillGraphAnnotations(HWND chart) {
    constexpr COLORREF kRed = RGB(200, 30, 40), kBlue = RGB(30, 70, 200), kGreen = RGB(20, 140, 60);
    constexpr COLORREF kGray = RGB(90, 90, 90), kGold = RGB(220, 160, 0);
    VXnset(chart, VXP_nSUBSETS, 1);
    VXnset(chart, VXP_nPOINTS, 12);
    std::vector<float> y;
    for (int p = 0; p < 12; ++p) y.push_back(float(40 + 12 * std::sin(p * 0.6)));
    VXvset(chart, VXP_afYDATA, y.data(), 12);
    const double low = 0.0, high = 100.0;
    VXnset(chart, VXP_nYRANGEMODE, VXRM_MINMAX);
    VXvset(chart, VXP_dYMANUALMIN, &low, 1);
    VXvset(chart, VXP_dYMANUALMAX, &high, 1);
    VXnset(chart, VXP_bSHOWLEGEND, 0);
    VXnset(chart, VXP_bSHOWGRAPHANNOTATIONS, 1);
    VXszset(chart, VXP_szMAINTITLE, "Graph annotations");
    VXszset(chart, VXP_szSUBTITLE, "Symbols, arrows, pointers, codes and shapes");
    std::vector<Annotation> a;
    for (int k = 0; k < 12; ++k) a.push_back({1.0 + k, 92, 1 + k, "", kBlue});
    for (int k = 0; k < 4; ++k) a.push_back({1.0 + 3 * k, 83, 13 + 3 * k, "", kBlue});
    for (int k = 0; k < 4; ++k) a.push_back({2.5 + 3 * k, 83, 25 + 3 * k, "", kBlue});
    for (int k = 0; k < 8; ++k) a.push_back({1.5 + 1.4 * k, 72, 92 + k, "", kGreen});
    a.push_back({4, double(y[3]), 37, "a pointer", kRed});
    a.push_back({9, double(y[8]), 37, "another", kRed});
    const char* codes[] = {"|rr", "|lL", "|RR", "|LL", "|CC", "|ee"};
    for (int k = 0; k < 6; ++k) a.push_back({1.5 + 2 * k, 60, 6, codes[k], kGray});
    a.push_back({1, 8, 39, "", kRed});
    a.push_back({4, 22, 45, "", kRed});
    a.push_back({7, 8, 45, "", kRed});
    a.push_back({8, 28, 46, "", kBlue});
    a.push_back({11.5, 6, 47, "", kBlue});
    a.push_back({0, 0, 48, "", kBlue});
    a.push_back({0, 0, 64, "", kGreen});
    a.push_back({9, 24, 46, "", kGold});
    a.push_back({10.5, 14, 47, "", kGold});
    a.push_back({0, 0, 63, "", kGold});
    a.push_back({5, 30, 74, "", kGreen});
    a.push_back({7, 30, 75, "", kGreen});
    a.push_back({6, 20, 76, "", kGreen});
    SetAnnotations(chart, a);
    ShowImage(chart);
}

// The sales lines with three events close together on the X axis, gathered
// and spread along it, one far from them, and two marks on the Y axis,
// each text joined to its value by a leader line.
void FillGraphAxisAnnotations(HWND chart) {
    SetSalesData(chart);
    VXszset(chart, VXP_szSUBTITLE, "Events on the months and marks on the units");
    const double months[] = {3.0, 3.2, 3.4, 9.0};
    VXvset(chart, VXP_adXAXISANNOTVALUE, months, 4);
    VXvset(chart, VXP_aszXAXISANNOTTEXT, "Launch\tPress\tPromo\tAudit", 4);
    const DWORD eventColors[] = {RGB(0, 90, 200), RGB(220, 80, 30), RGB(40, 160, 70), RGB(150, 60, 170)};
    VXvset(chart, VXP_adwXAXISANNOTCOLOR, eventColors, 4);
    const double units[] = {60.0, 100.0};
    VXvset(chart, VXP_adYAXISANNOTVALUE, units, 2);
    VXvset(chart, VXP_aszYAXISANNOTTEXT, "Plan\tTarget", 2);
    VXnset(chart, VXP_bSHOWANNOTATIONS, 1);
    VXnset(chart, VXP_nAXISANNOTATIONTEXTSIZE, 150);  // large enough to read at the gallery's size
    ShowImage(chart);
}

// Horizontal and vertical line annotations: lines across the plot, a
// grid-style tick line, texts by their placement codes (beside the plot,
// above, below and inside it).
void SetLineAnnotations(HWND chart) {
    const double horz[] = {50.0, 75.0, 100.0};
    const int horzTypes[] = {1, 8, 5};
    const DWORD horzColors[] = {RGB(200, 30, 40), RGB(30, 70, 200), RGB(20, 140, 60)};
    VXvset(chart, VXP_adHORZLINEANNOTVALUE, horz, 3);
    VXvset(chart, VXP_anHORZLINEANNOTTYPE, horzTypes, 3);
    VXvset(chart, VXP_adwHORZLINEANNOTCOLOR, horzColors, 3);
    VXvset(chart, VXP_aszHORZLINEANNOTTEXT, "Target\t|rGrid tick\t|RLimit\t", 3);
    const double vert[] = {3.0, 8.5};
    const int vertTypes[] = {2, 0};
    const DWORD vertColors[] = {RGB(120, 60, 160), RGB(200, 120, 0)};
    VXvset(chart, VXP_adVERTLINEANNOTVALUE, vert, 2);
    VXvset(chart, VXP_anVERTLINEANNOTTYPE, vertTypes, 2);
    VXvset(chart, VXP_adwVERTLINEANNOTCOLOR, vertColors, 2);
    VXvset(chart, VXP_aszVERTLINEANNOTTEXT, "|tLaunch\t|cReview\t", 2);
    VXnset(chart, VXP_bSHOWHORZLINEANNOTATIONS, 1);
    VXnset(chart, VXP_bSHOWVERTLINEANNOTATIONS, 1);
    VXnset(chart, VXP_nLINEANNOTATIONTEXTSIZE, 150);  // large enough to read at the gallery's size
}

void FillGraphLineAnnotations(HWND chart) {
    SetSalesData(chart);
    VXszset(chart, VXP_szSUBTITLE, "Line annotations");
    SetLineAnnotations(chart);
    ShowImage(chart);
}

// The same annotations with the axes turned by horizontal bars: the units
// lines stand upright, the months' lines run across.
void FillGraphLineAnnotationsRotated(HWND chart) {
    SetSalesData(chart);
    VXszset(chart, VXP_szSUBTITLE, "Line annotations on turned axes");
    VXnset(chart, VXP_nPLOTTINGMETHOD, VXPM_HORZBAR);
    SetLineAnnotations(chart);
    ShowImage(chart);
}

// Rings around the pole of the antenna patterns: a limit circle with its
// text, and a grid-style ring at the floor gain, labelled under the data.
void FillPGraphLineAnnotations(HWND chart) {
    SetAntennaPatterns(chart);
    VXszset(chart, VXP_szSUBTITLE, "Line annotations as rings");
    const double gains[] = {4.0, 9.0};
    const int types[] = {VXLT_GRIDSTYLE + 1, VXLT_MEDIUMSOLID};
    const DWORD colors[] = {RGB(20, 140, 60), RGB(150, 0, 150)};
    VXvset(chart, VXP_adHORZLINEANNOTVALUE, gains, 2);
    VXvset(chart, VXP_anHORZLINEANNOTTYPE, types, 2);
    VXvset(chart, VXP_adwHORZLINEANNOTCOLOR, colors, 2);
    VXvset(chart, VXP_aszHORZLINEANNOTTEXT, "Floor\t|RLimit", 2);
    VXnset(chart, VXP_bSHOWHORZLINEANNOTATIONS, 1);
    VXnset(chart, VXP_nLINEANNOTATIONTEXTSIZE, 150);
    VXnset(chart, VXP_bGRIDINFRONT, 1);  // the ring labels, which the rings' texts go with
    ShowImage(chart);
}

// The sales lines with a pointer to West's best month that a person may
// drag, and the values under the mouse prompted as it rests on the plot.
void FillGraphHover(HWND chart) {
    SetSalesData(chart);
    VXszset(chart, VXP_szSUBTITLE, "The pointer dragged, the values under the mouse");
    const double x = 10.0, y = SalesFigure(3, 9);
    const int type = 37;  // a pointer
    VXvset(chart, VXP_adGRAPHANNOTX, &x, 1);
    VXvset(chart, VXP_adGRAPHANNOTY, &y, 1);
    VXvset(chart, VXP_anGRAPHANNOTTYPE, &type, 1);
    VXvset(chart, VXP_aszGRAPHANNOTTEXT, "Best month", 1);
    const DWORD color = RGB(200, 30, 40);
    VXvset(chart, VXP_adwGRAPHANNOTCOLOR, &color, 1);
    VXnset(chart, VXP_bSHOWGRAPHANNOTATIONS, 1);
    VXnset(chart, VXP_bGRAPHANNOTHOTSPOTS, 1);
    VXnset(chart, VXP_bALLOWANNOTATIONDRAG, 1);
    VXnset(chart, VXP_nGRAPHANNOTTEXTSIZE, 150);  // large enough to read at the gallery's size
    VXnset(chart, VXP_bPROMPTONHOVER, 1);
    VXnset(chart, VXP_nPROMPTSTYLE, 3);
    ShowImage(chart);
}

// A person's drag of the pointer's text down and to the left, then the
// mouse resting on the plot, as the chart window receives them.
void DragPointerAndHover(HWND chart) {
    const int spots = VXgethotspotdata(chart, VXHA_IMAGE, -1, nullptr);
    for (int i = 0; i < spots; ++i) {
        VXHOTSPOT spot{};
        if (!VXgethotspotdata(chart, VXHA_IMAGE, i, &spot) || spot.nType != VXHS_ANNOTATION) continue;
        const POINT from = {(spot.rcArea.left + spot.rcArea.right) / 2, (spot.rcArea.top + spot.rcArea.bottom) / 2};
        const POINT to = {from.x - 110, from.y + 90};
        SendMessage(chart, WM_MOUSEMOVE, 0, MAKELPARAM(from.x, from.y));
        SendMessage(chart, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
        for (int step = 1; step <= 4; ++step) {
            const int x = from.x + (to.x - from.x) * step / 4, y = from.y + (to.y - from.y) * step / 4;
            SendMessage(chart, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y));
        }
        SendMessage(chart, WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
        break;
    }
    RECT plot{};
    if (VXvget(chart, VXP_rcPLOTAREA, &plot) != 0 || plot.right <= plot.left) return;
    const int x = (plot.left + plot.right) / 2, y = plot.top + (plot.bottom - plot.top) / 3;
    SendMessage(chart, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
}

// Quarterly sales of four regions as 3D bars, with the quarters and the
// regions as category labels and a target line around the walls.
void FillSurfaceBars(HWND chart) {
    constexpr int kRegions = 4, kQuarters = 4;
    const float sales[kRegions * kQuarters] = {12, 15, 18, 22, 9, 11, 10, 14, 16, 14, 19, 21, 6, 8, 11, 13};
    VXnset(chart, VXP_nSUBSETS, kRegions);
    VXnset(chart, VXP_nPOINTS, kQuarters);
    VXvset(chart, VXP_afYDATA, sales, kRegions * kQuarters);
    VXvset(chart, VXP_aszPOINTLABELS, "Q1\tQ2\tQ3\tQ4", kQuarters);
    VXvset(chart, VXP_aszSUBSETLABELS, "North\tEast\tSouth\tWest", kRegions);
    VXnset(chart, VXP_nPOLYMODE, VXPD_BAR);
    VXszset(chart, VXP_szXAXISLABEL, "Quarter");
    VXszset(chart, VXP_szYAXISLABEL, "Sales");
    VXszset(chart, VXP_szZAXISLABEL, "Region");
    SetTitles(chart, "Sales by region", "Units per quarter");
    const double target = 17.0;
    const int targetType = VXLT_DASH;
    const DWORD targetColor = 0x0000C0;
    VXvset(chart, VXP_adHORZLINEANNOTVALUE, &target, 1);
    VXvset(chart, VXP_anHORZLINEANNOTTYPE, &targetType, 1);
    VXvset(chart, VXP_adwHORZLINEANNOTCOLOR, &targetColor, 1);
    VXvset(chart, VXP_aszHORZLINEANNOTTEXT, "Target", 1);
    VXnset(chart, VXP_bSHOWHORZLINEANNOTATIONS, 1);
    ShowSurface(chart, VXPS_SHADING);
}

// Three drifting particles as a 3D scatter of markers and lines over fixed
// ranges, painted through the kept memory bitmap; the last quarter of each
// track comes once the gallery has painted (AppendScatterTracks).
constexpr int kTracks = 3, kTrackPoints = 40, kTrackShown = 30;
constexpr double kTrackMissing = -1.0;

struct TrackPoint {
    float x, y, z;
};

TrackPoint TrackAt(int track, int point) {
    const double t = double(point) / double(kTrackPoints - 1), turn = 2.0 * 3.14159265 * (1.25 * t + track / 3.0);
    const double radius = 2.0 + 2.0 * t;
    return {float(5.0 + radius * std::cos(turn)), float(1.0 + 8.0 * t + track), float(5.0 + radius * std::sin(turn))};
}

void SetTrackRange(HWND chart, int modeProperty, int minProperty, int maxProperty, double low, double high) {
    VXnset(chart, modeProperty, VXRM_MINMAX);
    VXvset(chart, minProperty, &low, 1);
    VXvset(chart, maxProperty, &high, 1);
}

void FillSurfaceScatter(HWND chart) {
    std::vector<float> x, y, z;
    for (int s = 0; s < kTracks; ++s)
        for (int p = 0; p < kTrackPoints; ++p) {
            const TrackPoint at = TrackAt(s, p);
            x.push_back(at.x);
            y.push_back(p < kTrackShown ? at.y : float(kTrackMissing));
            z.push_back(at.z);
        }
    VXnset(chart, VXP_nSUBSETS, kTracks);
    VXnset(chart, VXP_nPOINTS, kTrackPoints);
    VXvset(chart, VXP_afXDATA, x.data(), int(x.size()));
    VXvset(chart, VXP_afYDATA, y.data(), int(y.size()));
    VXvset(chart, VXP_afZDATA, z.data(), int(z.size()));
    VXvset(chart, VXP_dNULLDATAVALUE, &kTrackMissing, 1);
    VXvset(chart, VXP_aszSUBSETLABELS, "Alpha\tBeta\tGamma", kTracks);
    SetTitles(chart, "Drifter tracks", "Markers and lines");
    VXnset(chart, VXP_nPOLYMODE, VXPD_SCATTER);
    VXnset(chart, VXP_nPLOTTINGMETHOD, 2);  // markers and lines
    VXnset(chart, VXP_nLINEWIDTHCLASS, 2);
    const int markers[kTracks] = {3, 5, 7};  // solid circles, squares and diamonds
    VXvset(chart, VXP_anSUBSETPOINTTYPES, markers, kTracks);
    SetTrackRange(chart, VXP_nXRANGEMODE, VXP_dXMANUALMIN, VXP_dXMANUALMAX, 0.0, 10.0);
    SetTrackRange(chart, VXP_nYRANGEMODE, VXP_dYMANUALMIN, VXP_dYMANUALMAX, 0.0, 12.0);
    SetTrackRange(chart, VXP_nZRANGEMODE, VXP_dZMANUALMIN, VXP_dZMANUALMAX, 0.0, 10.0);
    VXszset(chart, VXP_szXAXISLABEL, "East");
    VXszset(chart, VXP_szYAXISLABEL, "Height");
    VXszset(chart, VXP_szZAXISLABEL, "North");
    VXnset(chart, VXP_nROTATION, 30);
    VXnset(chart, VXP_nELEVATION, 20);
    VXnset(chart, VXP_bUSEMEMORYBITMAP, 1);
    VXnset(chart, VXP_bFORCEUPDATE, 0);
    ShowImage(chart);
}

void AppendScatterTracks(HWND chart) {
    for (int s = 0; s < kTracks; ++s)
        for (int p = kTrackShown; p < kTrackPoints; ++p) {
            const float height = TrackAt(s, p).y;
            VXvsetcell(chart, VXP_afYDATA, s * kTrackPoints + p, &height);
        }
    if (!VXpartialresetimage(chart, kTrackShown, kTrackPoints - kTrackShown))
        std::fprintf(stderr, "vxdemo: the 3D partial update drew nothing\n");
    InvalidateRect(chart, nullptr, FALSE);
}

// Two hills and a hollow on a 20 x 20 grid, east and north counting the
// grid points.
constexpr int kHillSide = 20;

float HillHeight(double east, double north) {
    const double u = (east - 9.5) / 4.0, v = (north - 9.5) / 4.0;
    return float(6.0 * std::exp(-((u - 1) * (u - 1) + (v - 1) * (v - 1))) +
                 4.0 * std::exp(-((u + 1.2) * (u + 1.2) + (v + 0.8) * (v + 0.8))) -
                 3.0 * std::exp(-((u + 1) * (u + 1) + (v - 1.5) * (v - 1.5))));
}

void SetHills(HWND chart) {
    constexpr int kSide = kHillSide;
    std::vector<float> x, z, heights;
    for (int s = 0; s < kSide; ++s)
        for (int p = 0; p < kSide; ++p) {
            x.push_back(float(p));
            z.push_back(float(s));
            heights.push_back(HillHeight(p, s));
        }
    VXnset(chart, VXP_nSUBSETS, kSide);
    VXnset(chart, VXP_nPOINTS, kSide);
    VXvset(chart, VXP_afXDATA, x.data(), int(x.size()));
    VXvset(chart, VXP_afYDATA, heights.data(), int(heights.size()));
    VXvset(chart, VXP_afZDATA, z.data(), int(z.size()));
    VXszset(chart, VXP_szXAXISLABEL, "East");
    VXszset(chart, VXP_szYAXISLABEL, "Height");
    VXszset(chart, VXP_szZAXISLABEL, "North");
}

// The hills as a shaded surface with its contour colour bands on the top
// plane and their colour scale at the right.
void FillSurfaceContour(HWND chart) {
    SetHills(chart);
    VXnset(chart, VXP_n2DCONTOUR, VXCT_COLORSTOP);
    VXnset(chart, kContourColorLegend, 1);
    VXnset(chart, VXP_nLEGENDLOCATION, VXLL_RIGHT);
    SetTitles(chart, "Hills", "Contour colours on the top plane");
    ShowSurface(chart, VXPS_SHADING);
}

// The hills as a wire frame with graph annotations: a box around the high
// hill, a path over the low one, the peak marked with a coded text to its
// upper left and a pointer to the hollow.
void FillSurfaceAnnotated(HWND chart) {
    SetHills(chart);
    constexpr COLORREF kRed = RGB(200, 30, 40), kBlue = RGB(30, 70, 200), kGold = RGB(200, 140, 0);
    struct Mark {
        double east, north;
        int type;
        const char* text;
        COLORREF color;
    };
    const std::vector<Mark> marks = {
        {11.5, 11.5, 46, "", kRed},      {16.0, 16.0, 47, "", kRed},
        {11.5, 11.5, 49, "", kRed},      // a dashed box from corner to corner
        {3.0, 3.0, 74, "", kBlue},       {5.0, 5.5, 75, "", kBlue},
        {7.0, 6.5, 75, "", kBlue},       {9.0, 6.0, 78, "", kBlue},  // a thick path
        {13.5, 13.5, 28, "|rPeak", kRed},  // a large solid circle, the text upper left
        {5.5, 15.5, 37, "Hollow", kGold},
        {5.0, 5.0, 0, "|lLow hill", kBlue},
    };
    std::vector<Annotation> annotations;
    std::vector<double> north;
    for (const Mark& m : marks) {
        annotations.push_back({m.east, HillHeight(m.east, m.north), m.type, m.text, m.color});
        north.push_back(m.north);
    }
    SetAnnotations(chart, annotations);
    VXvset(chart, VXP_adGRAPHANNOTZ, north.data(), int(north.size()));
    VXnset(chart, VXP_bSHOWANNOTATIONS, 1);
    SetTitles(chart, "Hills", "Graph annotations");
    ShowSurface(chart, VXPS_WIREFRAME);
}

// Two years of sales by region, one pie a year, whose labels explode their
// slice on the year shown when double-clicked.
void FillPieExploded(HWND chart) {
    constexpr int kYears = 2, kRegions = 5;
    const float sales[kYears * kRegions] = {380.0f, 290.0f, 240.0f, 170.0f, 80.0f,
                                            420.0f, 310.0f, 260.0f, 180.0f, 95.0f};
    VXnset(chart, VXP_nSUBSETS, kYears);
    VXnset(chart, VXP_nPOINTS, kRegions);
    VXvset(chart, VXP_afXDATA, sales, kYears * kRegions);
    VXvset(chart, VXP_aszSUBSETLABELS, "Last year\tThis year", kYears);
    VXvset(chart, VXP_aszPOINTLABELS, "North\tEast\tSouth\tWest\tExport", kRegions);
    VXnset(chart, VXP_nEXPLODEONDBLCLK, VXEX_SUBSET);
    VXszset(chart, VXP_szMAINTITLE, "Sales by region");
    VXszset(chart, VXP_szSUBTITLE, "Paged by the wheel, South pulled out by a double-click");
    ShowImage(chart);
}

// A person's wheel step towards them (the next year) and a double-click on
// the label of South, as the chart window receives them.
void PageAndExplode(HWND chart) {
    SendMessage(chart, WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-120)), 0);
    constexpr int kSouth = 2;
    const int labels = VXgethotspotdata(chart, VXHA_LABEL, -1, nullptr);
    for (int i = 0; i < labels; ++i) {
        VXHOTSPOT spot{};
        if (!VXgethotspotdata(chart, VXHA_LABEL, i, &spot) || spot.nType != VXHS_POINT || spot.nIndex1 != kSouth)
            continue;
        const int x = (spot.rcArea.left + spot.rcArea.right) / 2, y = (spot.rcArea.top + spot.rcArea.bottom) / 2;
        SendMessage(chart, WM_LBUTTONDBLCLK, 0, MAKELPARAM(x, y));
        break;
    }
    UpdateWindow(chart);
}

struct DemoChart {
    int objectType;
    const char* name;
    const char* caption;
    void (*fill)(HWND chart);  // null: the chart's own sample
    void (*afterShown)(HWND chart) = nullptr;  // once the gallery has painted
};

constexpr DemoChart kCharts[] = {
    {VXOT_GRAPH, "graph", "Graph", FillGraph},
    {VXOT_GRAPH, "graph-lines", "Graph: lines", FillGraphLines},
    {VXOT_GRAPH, "graph-steps", "Graph: steps", FillGraphSteps},
    {VXOT_GRAPH, "graph-bars", "Graph: bars", FillGraphBars},
    {VXOT_GRAPH, "graph-points", "Graph: points", FillGraphPoints},
    {VXOT_GRAPH, "graph-areas", "Graph: areas", FillGraphAreas},
    {VXOT_PIECHART, "pie", "Pie chart", nullptr},
    {VXOT_SGRAPH, "sgraph", "Scientific graph", FillSGraph},
    {VXOT_PGRAPH, "pgraph", "Polar graph", FillPGraph},
    {VXOT_SGRAPH3D, "sgraph3d", "3D surface", FillSurfaceShaded},
    {VXOT_GRAPH, "graph-candles", "Graph: high-low and candlesticks", FillGraphCandles},
    {VXOT_GRAPH, "graph-stacked", "Graph: stacked areas", FillGraphStacked},
    {VXOT_GRAPH, "graph-fits", "Graph: fits and splines", FillGraphFits},
    {VXOT_GRAPH, "graph-hbars", "Graph: horizontal bars", FillGraphHorizontalBars},
    {VXOT_GRAPH, "graph-table", "Graph: with its data table", FillGraphTable},
    {VXOT_GRAPH, "graph-table-only", "Graph: the data table alone", FillGraphTableOnly},
    {VXOT_GRAPH, "graph-dates", "Graph: a date axis", FillGraphDates},
    {VXOT_GRAPH, "graph-append", "Graph: points added by a partial redraw", FillGraphAppend, AppendLastMonths},
    {VXOT_GRAPH, "graph-stacked-axes", "Graph: separated stacked axes", FillGraphStackedAxes},
    {VXOT_GRAPH, "graph-zoomed", "Graph: zoomed by a dragged box", FillGraphZoomable, ZoomByDrag},
    {VXOT_GRAPH, "graph-cursor", "Graph: the data cursor and its prompt", FillGraphCursor, PutDataCursor},
    {VXOT_SGRAPH, "sgraph-contours", "Scientific graph: contour colour bands", FillSGraphContours},
    {VXOT_SGRAPH, "sgraph-logx", "Scientific graph: logarithmic X axes", FillSGraphLogX},
    {VXOT_SGRAPH, "sgraph-dates", "Scientific graph: a date axis", FillSGraphDates},
    {VXOT_PGRAPH, "pgraph-smith", "Polar graph: a Smith chart", FillPGraphSmith},
    {VXOT_PGRAPH, "pgraph-admittance", "Polar graph: an admittance chart", FillPGraphAdmittance},
    {VXOT_PGRAPH, "pgraph-stacked", "Polar graph: stacked polar", FillPGraphStacked},
    {VXOT_PGRAPH, "pgraph-zoomed", "Polar graph: zoomed by a dragged box", FillPGraphZoomable, ZoomPolarByDrag},
    {VXOT_PIECHART, "pie-flat", "Pie chart: flat, small slices grouped", FillPieFlat},
    {VXOT_PIECHART, "pie-legend", "Pie chart: its legend at the right", FillPieLegend},
    {VXOT_PIECHART, "pie-3d", "Pie chart: 3D, a slice pulled out", FillPie3D},
    {VXOT_PIECHART, "pie-exploded", "Pie chart: paged by the wheel, a slice exploded", FillPieExploded,
     PageAndExplode},
    {VXOT_SGRAPH3D, "sgraph3d-wire", "3D surface: wire frame", FillSurfaceWire},
    {VXOT_GRAPH, "annotations", "Graph: graph annotations", FillGraphAnnotations},
    {VXOT_GRAPH, "line-annotations", "Graph: line annotations", FillGraphLineAnnotations},
    {VXOT_GRAPH, "line-annotations-rotated", "Graph: line annotations on turned axes",
     FillGraphLineAnnotationsRotated},
    {VXOT_PGRAPH, "line-annotations-polar", "Polar graph: line annotations as rings", FillPGraphLineAnnotations},
    {VXOT_GRAPH, "graph-hover", "Graph: an annotation dragged, the hover prompt", FillGraphHover, DragPointerAndHover},
    {VXOT_GRAPH, "axis-annotations", "Graph: grouped axis annotations", FillGraphAxisAnnotations},
    {VXOT_SGRAPH3D, "sgraph3d-turned", "3D surface: turned by the scroll bars and the wheel", FillSurfaceShaded,
     TurnByScrollAndWheel},
    {VXOT_SGRAPH3D, "sgraph3d-bars", "3D surface: bars with category labels", FillSurfaceBars},
    {VXOT_SGRAPH3D, "sgraph3d-scatter", "3D scatter: markers and lines, points added by a partial update",
     FillSurfaceScatter, AppendScatterTracks},
    {VXOT_SGRAPH3D, "sgraph3d-contour", "3D surface: contour colours on the top plane", FillSurfaceContour},
    {VXOT_SGRAPH3D, "sgraph3d-annotated", "3D surface: graph annotations", FillSurfaceAnnotated},
};

constexpr int kChartWidth = 370;
constexpr int kChartHeight = 320;
constexpr int kColumns = 5;
constexpr UINT kFirstChartId = 1000;

bool MakeFolder(const std::string& path) { return mkdir(path.c_str(), 0755) == 0 || errno == EEXIST; }

// Closing the gallery ends the message loop; the charts go before their window.
LRESULT CALLBACK GalleryProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// Three rows of charts fit the 1080-pixel headless screen; the charts
// beyond them go on further pages, each a gallery window of its own.
constexpr size_t kChartsPerPage = size_t(kColumns) * 3;

HWND MakeGalleryWindow(size_t charts) {
    WNDCLASS wc{};
    wc.lpfnWndProc = GalleryProc;
    wc.lpszClassName = "VxDemoGallery";
    RegisterClass(&wc);  // the first page registers it
    const int rows = (int(charts) + kColumns - 1) / kColumns;
    return CreateWindowEx(0, "VxDemoGallery", "Chart gallery", WS_OVERLAPPEDWINDOW, 0, 0, kColumns * kChartWidth + 40,
                          rows * kChartHeight + 80, HWND(), HMENU(), HINSTANCE(), nullptr);
}

void PumpUntilIdle() {
    MSG msg;
    while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

bool WritePng(const vxhost::Pixels& pixels, const std::string& path) {
    if (pixels.bgra.empty()) return false;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool written = false;
    std::vector<png_byte> row(size_t(pixels.width) * 3);
    if (info && !setjmp(png_jmpbuf(png))) {
        png_init_io(png, file);
        png_set_IHDR(png, info, png_uint_32(pixels.width), png_uint_32(pixels.height), 8, PNG_COLOR_TYPE_RGB,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < pixels.height; ++y) {
            for (int x = 0; x < pixels.width; ++x) {
                const uint32_t bgra = pixels.bgra[size_t(y) * size_t(pixels.width) + size_t(x)];
                row[size_t(x) * 3] = png_byte(bgra >> 16);
                row[size_t(x) * 3 + 1] = png_byte(bgra >> 8);
                row[size_t(x) * 3 + 2] = png_byte(bgra);
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
        written = true;
    }
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return std::fclose(file) == 0 && written;
}

// The screen's 96 pixels an inch in the metafile outputs' 0.01 mm.
constexpr int kHundredthsOfMmPerInch = 2540;
constexpr int kScreenDpi = 96;

// The chart as a placeable metafile at its window's size on the screen.
bool WriteMetafile(HWND chart, const SIZE& client, const std::string& path) {
    SIZE size = {client.cx * kHundredthsOfMmPerInch / kScreenDpi, client.cy * kHundredthsOfMmPerInch / kScreenDpi};
    return VXcopymetatofile(chart, &size, path.c_str()) != 0;
}

// wmf2svg writes a polyline without a fill, which SVG then fills black,
// where a metafile's polyline never fills.
bool LeavePolylinesUnfilled(const std::string& svg) {
    std::ifstream in(svg);
    std::stringstream text;
    text << in.rdbuf();
    std::string picture = text.str();
    const std::string open = "<polyline ", unfilled = "<polyline fill=\"none\" ";
    for (size_t at = picture.find(open); at != std::string::npos; at = picture.find(open, at + unfilled.size()))
        picture.replace(at, open.size(), unfilled);
    std::ofstream out(svg, std::ios::trunc);
    out << picture;
    return bool(out.flush());
}

// A program run directly, not through a shell, so no file name is read as
// a command; true when it ran and succeeded.
bool RunProgram(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "vxdemo: cannot run %s\n", argv[0]);
        return false;
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// wmf2svg at the window's size.
bool ConvertToSvg(const std::string& wmf, const SIZE& client, const std::string& svg) {
    return RunProgram({"wmf2svg", "--maxwidth=" + std::to_string(client.cx), "--maxheight=" + std::to_string(client.cy),
                       "--maxpect", "-o", svg, wmf}) &&
           LeavePolylinesUnfilled(svg);
}

// NAME.wmf and NAME-wmf.svg of the chart.
bool ExportMetafile(HWND chart, const std::string& base) {
    RECT client{};
    if (!GetClientRect(chart, &client)) return false;
    const SIZE size = {client.right, client.bottom};
    return WriteMetafile(chart, size, base + ".wmf") && ConvertToSvg(base + ".wmf", size, base + "-wmf.svg");
}

// NAME-export.png, NAME.jpg and NAME.bmp of the chart at its window's size.
bool ExportBitmaps(HWND chart, const std::string& base) {
    RECT client{};
    if (!GetClientRect(chart, &client)) return false;
    SIZE size = {client.right, client.bottom};
    const bool png = VXcopypngtofile(chart, &size, (base + "-export.png").c_str()) != 0;
    const bool jpeg = VXcopyjpegtofile(chart, &size, (base + ".jpg").c_str()) != 0;
    const bool bmp = VXcopybitmaptofile(chart, &size, (base + ".bmp").c_str()) != 0;
    return png && jpeg && bmp;
}

// out/demo/NAME.png: the modeless window `open` shows for a chart, found
// by a part of its caption, then closed again.
bool WriteDialog(HWND chart, const std::string& folder, const char* name, const char* captionPart,
                 void (*open)(HWND chart)) {
    if (!MakeFolder(folder + "/dialogs")) return false;
    VXnset(chart, VXP_bMODALDIALOGS, 0);
    open(chart);
    PumpUntilIdle();
    const HWND dialog = GetActiveWindow();
    char caption[128] = {};
    if (dialog) GetWindowText(dialog, caption, int(sizeof caption));
    const bool written = dialog != chart && std::string(caption).find(captionPart) != std::string::npos &&
                         WritePng(vxhost::ReadWindow(dialog), folder + "/" + name + ".png");
    if (dialog && dialog != chart) SendMessage(dialog, WM_CLOSE, 0, 0);
    PumpUntilIdle();
    return written;
}

// The demo's own printer, the default one: a Letter page at 100 dpi with
// quarter-inch margins, its documents written as PDF into `folder`.  The
// platform reads it from the settings file VX_SETTINGS_FILE names.
bool UseDemoPrinter(const std::string& folder) {
    const std::string settings = folder + "/settings.ini";
    std::ofstream ini(settings, std::ios::trunc);
    ini << "[printers]\nnames=Demo PDF\n[windows]\ndevice=Demo PDF,winspool,FILE:\n[printer:Demo PDF]\n"
           "port=FILE:\nresolution=100\nfolder="
        << folder << "\npapers=1\npaper1=2159,2794,64,64,64,64,Letter\nbins=7\nbin7=Automatically Select\n";
    return ini.flush() && setenv("VX_SETTINGS_FILE", settings.c_str(), 1) == 0;
}

// The one document the demo's printer wrote, moved to `path`.
bool TakePrintedDocument(const std::string& folder, const std::string& path) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".pdf") {
            std::filesystem::rename(entry.path(), path, error);
            return !error;
        }
    return false;
}

// The window of the job's progress dialog, read while the job spools: a
// message posted before the print is dispatched by the job's abort
// procedure once the first page is drawn.
constexpr UINT kReadProgress = WM_USER + 1;
std::string progressPicture;
bool progressWritten = false;

LRESULT CALLBACK ProgressReaderProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kReadProgress) return DefWindowProc(hwnd, message, wParam, lParam);
    const HWND progress = GetActiveWindow();
    char caption[64] = {};
    if (progress) GetWindowText(progress, caption, int(sizeof caption));
    progressWritten =
        std::string(caption) == "Printing Graph" && WritePng(vxhost::ReadWindow(progress), progressPicture);
    return 0;
}

// The print dialog the P key opens, its OK starting the job whose progress
// dialog is read meanwhile.
bool WriteProgressDialog(HWND chart, const std::string& folder) {
    WNDCLASS wc{};
    wc.lpfnWndProc = ProgressReaderProc;
    wc.lpszClassName = "VxDemoProgressReader";
    RegisterClass(&wc);
    const HWND reader = CreateWindowEx(0, "VxDemoProgressReader", "", WS_POPUP, 0, 0, 1, 1, HWND(), HMENU(),
                                       HINSTANCE(), nullptr);
    progressPicture = folder + "/dialogs/print-progress.png";
    progressWritten = false;
    SetFocus(chart);
    SendMessage(chart, WM_KEYDOWN, 'P', 0);
    const HWND dialog = GetActiveWindow();
    PostMessage(reader, kReadProgress, 0, 0);
    if (dialog && dialog != chart) SendMessage(dialog, WM_COMMAND, IDOK, 0);
    PumpUntilIdle();
    DestroyWindow(reader);
    return progressWritten;
}

// OUT/demo/print.pdf, the chart on the full page of the demo's printer
// through VXprintgraph, and its page as print.png by pdftoppm; the print
// dialog and the progress dialog of a job it starts.
bool WritePrints(HWND chart, const std::string& folder) {
    const std::string spool = folder + "/.print";
    std::filesystem::remove_all(spool);
    if (!MakeFolder(spool) || !MakeFolder(folder + "/dialogs") || !UseDemoPrinter(spool)) return false;
    const bool printed = VXprintgraph(chart, HDC(), 0, 0, 0) == 1 && TakePrintedDocument(spool, folder + "/print.pdf") &&
                         RunProgram({"pdftoppm", "-r", "100", "-png", "-singlefile", folder + "/print.pdf",
                                     folder + "/print"});
    VXnset(chart, VXP_bMODALDIALOGS, 0);
    // Two subsets a page, so that the dialog offers the further pages.
    VXnset(chart, VXP_nSUBSETSPERPAGE, 2);
    VXreinitialize(chart);
    const bool dialog = WriteDialog(chart, folder, "dialogs/print", "Printing ",
                                    [](HWND c) { SendMessage(c, WM_KEYDOWN, 'P', 0); });
    const bool progress = WriteProgressDialog(chart, folder);
    VXnset(chart, VXP_nSUBSETSPERPAGE, 0);
    VXreinitialize(chart);
    unsetenv("VX_SETTINGS_FILE");
    std::filesystem::remove_all(spool);
    return printed && dialog && progress;
}

// The export dialog, the customization sheet and the maximize window as
// the popup menu's commands open them, the text export's dialog as the
// host's call opens it, and the prints.
bool WriteDialogs(HWND chart, const std::string& folder) {
    const bool exportDialog = WriteDialog(chart, folder, "dialogs/export", "Exporting",
                                          [](HWND c) { SendMessage(c, WM_COMMAND, VXMC_EXPORTDIALOG, 0); });
    const bool textDialog = WriteDialog(chart, folder, "dialogs/text-export", "Export...",
                                        [](HWND c) { VXlaunchtextexport(c, FALSE, nullptr); });
    const bool sheet = WriteDialog(chart, folder, "dialogs/sheet", " Customization...",
                                   [](HWND c) { SendMessage(c, WM_COMMAND, VXMC_CUSTOMIZE, 0); });
    const bool maximize = WriteDialog(chart, folder, "maximize", "'Esc' to Return",
                                      [](HWND c) { SendMessage(c, WM_COMMAND, VXMC_MAXIMIZE, 0); });
    const bool prints = WritePrints(chart, folder);
    return exportDialog && textDialog && sheet && maximize && prints;
}

// out/demo/dialogs/page-NAME.png: the customization sheet opened at one
// page, the pages before it switched off meanwhile.
bool WriteSheetPage(HWND chart, const std::string& folder, const std::string& name,
                    const std::vector<int>& pagesBefore) {
    for (int page : pagesBefore) VXnset(chart, page, 0);
    const bool written = WriteDialog(chart, folder, ("dialogs/page-" + name).c_str(), " Customization...",
                                     [](HWND c) { SendMessage(c, WM_COMMAND, VXMC_CUSTOMIZE, 0); });
    for (int page : pagesBefore) VXnset(chart, page, 1);
    return written;
}

// The Axis page shows the right Y and top X groups for the subsets counted
// onto those axes: one is, on each, while the page is written.
bool WriteAxisPage(HWND sgraph, const std::string& folder) {
    const auto countOnto = [sgraph](int subsets) {
        VXnset(sgraph, VXP_nRIGHTYSUBSETCOUNT, subsets);
        VXnset(sgraph, VXP_nTOPXSUBSETCOUNT, subsets);
        return VXreinitialize(sgraph);
    };
    const bool counted = countOnto(1);
    const bool written =
        counted && WriteSheetPage(sgraph, folder, "axis", {VXP_bPAGEGENERAL, VXP_bPAGEPLOT, VXP_bPAGESUBSETS});
    countOnto(0);
    return written;
}

struct Shot {
    const DemoChart* chart;
    bool written;
    bool metafile;  // NAME-wmf.svg made from NAME.wmf
    bool bitmaps;   // NAME-export.png, NAME.jpg, NAME.bmp
};

bool WriteIndex(const std::string& path, const std::vector<Shot>& shots) {
    std::ofstream html(path);
    html << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Chart gallery</title>\n"
            "<style>body{font-family:sans-serif} figure{display:inline-block;margin:8px}</style></head>\n"
            "<body><h1>Chart gallery</h1>\n";
    for (const Shot& shot : shots) {
        html << "<figure>";
        if (shot.written)
            html << "<img src=\"" << shot.chart->name << ".png\" alt=\"" << shot.chart->caption << "\">";
        else
            html << "<p>(not drawn)</p>";
        if (shot.metafile)
            html << " <img src=\"" << shot.chart->name << "-wmf.svg\" alt=\"" << shot.chart->caption
                 << " as a metafile\">";
        if (shot.bitmaps)
            for (const char* file : {"-export.png", ".jpg", ".bmp"})
                html << " <img src=\"" << shot.chart->name << file << "\" alt=\"" << shot.chart->caption << " as "
                     << file << "\">";
        html << "<figcaption>" << shot.chart->caption << "</figcaption></figure>\n";
    }
    html << "<figure><a href=\"print.pdf\"><img src=\"print.png\" alt=\"The Graph printed\"></a>"
            "<figcaption>Graph: printed on a Letter page (print.pdf)</figcaption></figure>\n";
    html << "</body></html>\n";
    return bool(html.flush());
}

// One page of the gallery: the charts from kCharts[first] on.
struct Gallery {
    HWND window;
    size_t first;
    std::vector<HWND> charts;  // null where a chart could not be made
};

Gallery ShowGallery(size_t first) {
    const size_t count = std::min(kChartsPerPage, std::size(kCharts) - first);
    Gallery gallery{MakeGalleryWindow(count), first, {}};
    if (!gallery.window) return gallery;
    for (size_t i = 0; i < count; ++i) {
        const DemoChart& demo = kCharts[first + i];
        const int column = int(i) % kColumns, row = int(i) / kColumns;
        const RECT rect = {column * kChartWidth + 10, row * kChartHeight + 10, (column + 1) * kChartWidth,
                           (row + 1) * kChartHeight};
        const HWND chart = VXcreate(demo.objectType, WS_VISIBLE, &rect, gallery.window, kFirstChartId + UINT(i));
        if (!chart) std::fprintf(stderr, "vxdemo: no %s chart\n", demo.name);
        else if (demo.fill) demo.fill(chart);
        gallery.charts.push_back(chart);
    }
    ShowWindow(gallery.window, SW_SHOW);
    UpdateWindow(gallery.window);
    PumpUntilIdle();
    for (size_t i = 0; i < count; ++i)
        if (gallery.charts[i] && kCharts[first + i].afterShown) kCharts[first + i].afterShown(gallery.charts[i]);
    PumpUntilIdle();
    return gallery;
}

void CloseGallery(const Gallery& gallery) {
    for (const HWND chart : gallery.charts)
        if (chart) VXdestroy(chart);
    DestroyWindow(gallery.window);
}

// The first chart of a kind on a gallery page, or null.
HWND FirstOfKind(const Gallery& page, int objectType) {
    for (size_t i = 0; i < page.charts.size(); ++i)
        if (kCharts[page.first + i].objectType == objectType && page.charts[i]) return page.charts[i];
    return HWND();
}

// The customization pages of the Graph, the pie chart, the Scientific
// Graph and the 3D surface.
bool WriteSheetPages(const Gallery& page, const std::string& folder) {
    const HWND graph = FirstOfKind(page, VXOT_GRAPH), pie = FirstOfKind(page, VXOT_PIECHART);
    const HWND sgraph = FirstOfKind(page, VXOT_SGRAPH), surface = FirstOfKind(page, VXOT_SGRAPH3D);
    if (!graph || !pie || !sgraph || !surface) return false;
    const bool general = WriteSheetPage(graph, folder, "general", {});
    const bool plot = WriteSheetPage(graph, folder, "plot", {VXP_bPAGEGENERAL});
    const bool subsets = WriteSheetPage(graph, folder, "subsets", {VXP_bPAGEGENERAL, VXP_bPAGEPLOT});
    const bool points = WriteSheetPage(graph, folder, "points", {VXP_bPAGEGENERAL, VXP_bPAGEPLOT, VXP_bPAGESUBSETS});
    const bool pieGeneral = WriteSheetPage(pie, folder, "piegeneral", {});
    // The pages every kind shows follow the Axis page.
    const auto before = [](std::initializer_list<int> more) {
        std::vector<int> pages = {VXP_bPAGEGENERAL, VXP_bPAGEPLOT, VXP_bPAGESUBSETS, VXP_bPAGEPOINTS, VXP_bPAGEAXIS};
        pages.insert(pages.end(), more);
        return pages;
    };
    const bool font = WriteSheetPage(graph, folder, "font", before({}));
    const bool color = WriteSheetPage(graph, folder, "color", before({VXP_bPAGEFONT}));
    const bool style = WriteSheetPage(graph, folder, "style", before({VXP_bPAGEFONT, VXP_bPAGECOLOR}));
    // The Slices page needs a chart that keeps a user set.
    VXnset(pie, VXP_bNOCUSTOMSET, 0);
    const bool slices = WriteSheetPage(pie, folder, "slices", {VXP_bPAGEGENERAL});
    VXnset(pie, VXP_bNOCUSTOMSET, 1);
    const bool axis = WriteAxisPage(sgraph, folder);
    const bool general3D = WriteSheetPage(surface, folder, "3dgeneral", {});
    const bool more3D = WriteSheetPage(surface, folder, "3dmore", {VXP_bPAGEGENERAL});
    return general && plot && subsets && points && pieGeneral && font && color && style && slices && axis &&
           general3D && more3D;
}

// Every page, in order; empty when a page has no window.  The first page
// is made last, so that it lies on top of the others on a display.
std::vector<Gallery> ShowGalleries() {
    std::vector<Gallery> pages;
    const size_t count = (std::size(kCharts) + kChartsPerPage - 1) / kChartsPerPage;
    for (size_t page = count; page-- > 0;) {
        pages.insert(pages.begin(), ShowGallery(page * kChartsPerPage));
        if (pages.front().window) continue;
        std::fprintf(stderr, "vxdemo: no gallery window\n");
        for (const Gallery& made : pages) CloseGallery(made);
        return {};
    }
    return pages;
}

// The person clicks, types and zooms until closing the window (or until the
// X server goes away).
int RunOnDisplay() {
    if (!VxUseDisplay("x11")) {
        std::fprintf(stderr, "vxdemo: no X display to show the gallery on (is DISPLAY set?)\n");
        return 1;
    }
    const std::vector<Gallery> pages = ShowGalleries();
    if (pages.empty()) return 1;
    // Each page is on the screen by now, sent there as its loop went idle:
    // a line for the person, and for a script that looks at it, to wait for.
    std::printf("vxdemo: the gallery is shown; close a page to end\n");
    std::fflush(stdout);
    MSG msg;
    while (GetMessage(&msg, HWND(), 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    for (const Gallery& page : pages) CloseGallery(page);
    return 0;
}

int WritePictures(const std::string& out) {
    const std::string folder = out + "/demo";
    if (!MakeFolder(out) || !MakeFolder(folder)) {
        std::fprintf(stderr, "vxdemo: cannot make %s\n", folder.c_str());
        return 1;
    }
    const std::vector<Gallery> pages = ShowGalleries();
    if (pages.empty()) return 1;
    std::vector<Shot> shots;
    int failures = 0;
    for (const Gallery& page : pages) {
        for (size_t i = 0; i < page.charts.size(); ++i) {
            const DemoChart& demo = kCharts[page.first + i];
            const std::string base = folder + "/" + demo.name;
            const HWND chart = page.charts[i];
            // The window is read first: the export rebuilds its picture.
            const bool written = chart && WritePng(vxhost::ReadWindow(chart), base + ".png");
            const bool metafile = chart && ExportMetafile(chart, base);
            const bool bitmaps = chart && ExportBitmaps(chart, base);
            if (!written) ++failures;
            // A chart kind that draws no picture of its own yet exports none.
            if (chart && !metafile) std::fprintf(stderr, "vxdemo: no metafile picture of %s\n", demo.name);
            if (chart && !bitmaps) std::fprintf(stderr, "vxdemo: no exported bitmaps of %s\n", demo.name);
            shots.push_back({&demo, written, metafile, bitmaps});
        }
        if (page.first == 0 && !page.charts.empty() && page.charts[0] && !WriteDialogs(page.charts[0], folder)) {
            std::fprintf(stderr, "vxdemo: no picture of a dialog\n");
            ++failures;
        }
        if (page.first == 0 && !WriteSheetPages(page, folder)) {
            std::fprintf(stderr, "vxdemo: no picture of a customization page\n");
            ++failures;
        }
        CloseGallery(page);
    }
    if (!WriteIndex(folder + "/index.html", shots)) {
        std::fprintf(stderr, "vxdemo: cannot write %s/index.html\n", folder.c_str());
        return 1;
    }
    std::printf("vxdemo: %d of %zu charts written to %s\n", int(std::size(kCharts)) - failures, std::size(kCharts),
                folder.c_str());
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: vxdemo OUT | vxdemo --show\n");
        return 2;
    }
    return std::string(argv[1]) == "--show" ? RunOnDisplay() : WritePictures(argv[1]);
}
