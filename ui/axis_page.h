// The Axis page of the 2D graphs: for the Y, right Y, X and top X axes a
// linear or logarithmic scale and an automatic range or manual limits.  The
// axis settings have no user copy: the page writes the host's settings and
// has the chart derive everything from them anew.  Its values are loaded
// once, when its window is made, and only what the person changed is
// written back, so a look at the page leaves the host's exact limits and
// automatic scales as they were.
#pragma once

#include <array>
#include <span>
#include <string>

#include "ui/prop_page.h"

class BaseGrph;

class CPropPg12 : public CChartPage {
    DECLARE_DYNAMIC(CPropPg12)
public:
    enum Axis { kY, kRightY, kX, kTopX, kAxes };

    // The choices of one axis as the page holds them.
    struct AxisChoice {
        int scale = 1;      // 1 linear, 2 logarithmic
        int rangeMode = 0;  // VXRM_AUTO .. VXRM_MINMAX
        double min = 0.0, max = 0.0;  // as shown
        bool scaleChosen = false, rangeChosen = false;  // by the person
    };

    explicit CPropPg12(const RBaseEnt& chart);

    std::array<AxisChoice, kAxes> m_axes;

    // A limit as the page shows it: "%.4g" from a million up and below
    // 0.001 (0 included), else "%.4f".
    static std::string FormatLimit(double value);

protected:
    void InitControls() override;
    void ApplyControls() override;
    void ApplyToChart() override;
    std::span<const PageControlHelp> ControlHelpContexts() const override;

    // BN_CLICKED of any scale or range button.
    afx_msg void OnClickedAxisButton(UINT nID);

private:
    BaseGrph& Graph() const;
    void LoadAxis(Axis axis);
    void HideGroupsByKind();
    // The range mode's edits enabled: the minimum for 1 and 3, the maximum
    // for 2 and 3.
    void EnableLimits(Axis axis, int rangeMode);
    void WriteAxis(Axis axis);

    PageControlHelp m_help;

    DECLARE_MESSAGE_MAP()
};
