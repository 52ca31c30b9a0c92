#include "ui/axis_page.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "graph2d/model/base_grph.h"
#include "resources/axis_page_template.h"
#include "ui/page_controls.h"
#include "vxgraphs.h"

IMPLEMENT_DYNAMIC(CPropPg12, CChartPage)

using namespace vx;
using namespace vx::page;

BEGIN_MESSAGE_MAP(CPropPg12, CChartPage)
    ON_COMMAND_RANGE(IDC_AXIS_YAUTO, IDC_AXIS_TXMINMAX, OnClickedAxisButton)
END_MESSAGE_MAP()

namespace {

// The page is offered to the 2D graphs only.
constexpr CChartPage::KindContexts kContexts = {122, 122, 212, 122};
constexpr size_t kMostLimitCharacters = 23;
constexpr double kLargestFixedLimit = 1000000.0;
constexpr double kSmallestFixedLimit = 0.001;
constexpr int kRangeModes = 4;

// The chart's settings behind one axis of the page: the first axis's.
struct AxisSettings {
    int& scaleControl;
    int& rangeMode;
    double& manualMin;
    double& manualMax;
    int exponent;
    BOOL logInEffect;
};

AxisSettings SettingsOf(BaseGrph& g, CPropPg12::Axis axis) {
    const ShownPos first = ShownPos(0);
    switch (axis) {
        case CPropPg12::kY:
            return {g.m_anYScaleControl[0], g.m_anYRangeMode[0], g.m_adYManualMin[0], g.m_adYManualMax[0],
                    g.m_anYExponent[0], g.m_abYLog[first]};
        case CPropPg12::kRightY:
            return {g.m_anRightYScaleControl[0], g.m_anRightYRangeMode[0], g.m_adRightYManualMin[0],
                    g.m_adRightYManualMax[0], g.m_anRightYExponent[0], g.m_abRightYLog[first]};
        case CPropPg12::kX:
            return {g.m_nXScaleControl, g.m_nXRangeMode, g.m_dXManualMin, g.m_dXManualMax, g.m_nXExponent, g.m_bXLog};
        default:
            return {g.m_nTopXScaleControl, g.m_nTopXRangeMode, g.m_dTopXManualMin, g.m_dTopXManualMax,
                    g.m_nTopXExponent, g.m_bTopXLog};
    }
}

constexpr RadioGroup ScaleGroup(const AxisControls& c) { return {c.linear, 2}; }

int CheckedRange(HWND page, const AxisControls& c, int loaded) {
    for (int mode = 0; mode < kRangeModes; ++mode)
        if (Checked(page, c.range[mode])) return mode;
    return loaded;
}

void ShowAxisGroup(HWND page, const AxisControls& c, bool shown) {
    ShowControls(page, {c.group, c.linear, c.log, c.range[0], c.range[1], c.range[2], c.range[3], c.minEdit,
                        c.maxEdit, c.minLabel, c.maxLabel},
                 shown);
}

// The text of a limit the person typed: a decimal number, or 0 for text
// that is none.
double ReadLimit(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

}  // namespace

CPropPg12::CPropPg12(const RBaseEnt& chart)
    : CChartPage(kAxisPageTemplate, HelpContextOf(chart, kContexts)),
      m_help{IDC_AXIS_YMIN, IDC_AXIS_TXMINMAX, HelpContextOf(chart, kContexts)} {}

std::span<const PageControlHelp> CPropPg12::ControlHelpContexts() const { return {&m_help, 1}; }

BaseGrph& CPropPg12::Graph() const { return static_cast<BaseGrph&>(*m_pChart); }

std::string CPropPg12::FormatLimit(double value) {
    const double magnitude = std::fabs(value);
    const char* format = magnitude >= kLargestFixedLimit || magnitude < kSmallestFixedLimit ? "%.4g" : "%.4f";
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Loaded once: while the sheet is open the controls hold the person's
// choices.
void CPropPg12::InitControls() {
    for (int a = 0; a < kAxes; ++a) LoadAxis(Axis(a));
    HideGroupsByKind();
}

// An automatic scale shows as the scale in effect.  With the exponent
// scaling the data, the limits show in the units of the unscaled data, and
// an automatic logarithmic range, kept in decades, as its values.
void CPropPg12::LoadAxis(Axis axis) {
    const AxisSettings s = SettingsOf(Graph(), axis);
    const AxisControls& c = kAxisControls[axis];
    AxisChoice& choice = m_axes[axis];
    choice = AxisChoice{};
    choice.scale = s.scaleControl == VXSC_AUTO ? (s.logInEffect ? VXSC_LOG : VXSC_LINEAR) : s.scaleControl;
    choice.rangeMode = s.rangeMode;
    choice.min = s.manualMin;
    choice.max = s.manualMax;
    if (Graph().m_bExponentScalesData) {
        if (choice.rangeMode == VXRM_AUTO && choice.scale == VXSC_LOG) {
            choice.min = std::pow(10.0, choice.min);
            choice.max = std::pow(10.0, choice.max);
        }
        if (s.exponent != 0) {
            choice.min *= std::pow(10.0, s.exponent);
            choice.max *= std::pow(10.0, s.exponent);
        }
    }
    ShowUnmodified(m_hWnd, c.minEdit, FormatLimit(choice.min).c_str());
    ShowUnmodified(m_hWnd, c.maxEdit, FormatLimit(choice.max).c_str());
    CheckRadio(m_hWnd, ScaleGroup(c), choice.scale - 1);
    for (int mode = 0; mode < kRangeModes; ++mode) SetCheck(m_hWnd, c.range[mode], mode == choice.rangeMode);
    EnableLimits(axis, choice.rangeMode);
}

void CPropPg12::HideGroupsByKind() {
    const BaseGrph& g = Graph();
    const WORD type = g.m_wObjectType;
    if (type == VXOT_GRAPH || type == VXOT_PGRAPH)
        for (Axis axis : {kX, kTopX}) ShowAxisGroup(m_hWnd, kAxisControls[axis], false);
    if (type == VXOT_PGRAPH)
        for (Axis axis : {kY, kRightY})
            ShowControls(m_hWnd, {kAxisControls[axis].linear, kAxisControls[axis].log}, false);
    if (g.m_aRightYSubsets[0].GetSize() == 0) ShowAxisGroup(m_hWnd, kAxisControls[kRightY], false);
    if (g.m_aTopXSubsets.GetSize() == 0) ShowAxisGroup(m_hWnd, kAxisControls[kTopX], false);
}

void CPropPg12::EnableLimits(Axis axis, int rangeMode) {
    const AxisControls& c = kAxisControls[axis];
    EnableControls(m_hWnd, {c.minEdit}, rangeMode == VXRM_MIN || rangeMode == VXRM_MINMAX);
    EnableControls(m_hWnd, {c.maxEdit}, rangeMode == VXRM_MAX || rangeMode == VXRM_MINMAX);
}

void CPropPg12::OnClickedAxisButton(UINT nID) {
    for (int a = 0; a < kAxes; ++a) {
        const AxisControls& c = kAxisControls[a];
        AxisChoice& choice = m_axes[a];
        if (nID == c.linear || nID == c.log) {
            choice.scale = nID == c.linear ? VXSC_LINEAR : VXSC_LOG;
            choice.scaleChosen = true;
            return;
        }
        for (int mode = 0; mode < kRangeModes; ++mode) {
            if (nID != c.range[mode]) continue;
            // "Auto " acts only while checked, as the others always are.
            if (mode == VXRM_AUTO && !Checked(m_hWnd, nID)) return;
            choice.rangeMode = mode;
            choice.rangeChosen = true;
            EnableLimits(Axis(a), mode);
            return;
        }
    }
}

void CPropPg12::ApplyControls() {
    for (int a = 0; a < kAxes; ++a) WriteAxis(Axis(a));
}

// Only what the person chose or typed since the last apply: the limits of
// an untouched edit stay the host's exact values, an automatic scale stays
// automatic until a scale button is clicked.
void CPropPg12::WriteAxis(Axis axis) {
    const AxisSettings s = SettingsOf(Graph(), axis);
    const AxisControls& c = kAxisControls[axis];
    AxisChoice& choice = m_axes[axis];
    if (choice.scaleChosen) s.scaleControl = CheckedRadio(m_hWnd, ScaleGroup(c), choice.scale - 1) + 1;
    if (choice.rangeChosen) s.rangeMode = CheckedRange(m_hWnd, c, choice.rangeMode);
    choice.scaleChosen = choice.rangeChosen = false;
    const double unscale =
        Graph().m_bExponentScalesData && s.rangeMode != VXRM_AUTO && s.exponent != 0 ? std::pow(10.0, s.exponent)
                                                                                       : 1.0;
    std::string text;
    if (ReadModified(m_hWnd, c.minEdit, kMostLimitCharacters, text)) s.manualMin = ReadLimit(text) / unscale;
    if (ReadModified(m_hWnd, c.maxEdit, kMostLimitCharacters, text)) s.manualMax = ReadLimit(text) / unscale;
    MarkUnmodified(m_hWnd, c.minEdit);
    MarkUnmodified(m_hWnd, c.maxEdit);
}

// The axis settings have no user copy, so the settings sets play no part;
// the scales and ranges need everything derived anew.
void CPropPg12::ApplyToChart() { RedrawChart(true); }
