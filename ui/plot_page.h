// The Plot page: the plotting and comparison method of each axis (or the
// method of each subset, for a chart with per-subset methods), the data
// shadows, the marking of data points and whether comparison subsets are
// drawn like the others.
#pragma once

#include <array>

#include "ui/prop_page.h"

class BaseGrph;

class CPlotPage : public CChartPage {
    DECLARE_DYNAMIC(CPlotPage)
public:
    CPlotPage();

protected:
    void InitControls() override;
    void LoadControls() override;
    void ApplyControls() override;
    std::span<const PageControlHelp> ControlHelpContexts() const override;

    afx_msg void OnClickedAxis1() { ShowAxisMethods(0); }
    afx_msg void OnClickedAxis2() { ShowAxisMethods(1); }
    afx_msg void OnClickedAxis3() { ShowAxisMethods(2); }
    afx_msg void OnClickedAxis4() { ShowAxisMethods(3); }
    afx_msg void OnClickedAxis5() { ShowAxisMethods(4); }
    afx_msg void OnClickedAxis6() { ShowAxisMethods(5); }
    afx_msg void OnSelChangePlotStyle();
    afx_msg void OnSelChangeComparisonStyle();
    afx_msg void OnSelChangeSubset();

    // The methods offered for axis nAxis, its working methods selected.
    void ShowAxisMethods(int nAxis);
    // The method of subset nSubset selected, per-subset mode.
    void ShowSubsetMethod(int nSubset);

private:
    using AxisValues = std::array<int, 6>;

    BaseGrph& Graph() const;
    void NameAxisButtons();
    void EnterPerSubsetMode();
    void FillMethodLists();
    void ShowOptionsAsMenus();
    // Graph only: the stacked methods leave the list, and come back for
    // one axis or subset when `offered`.
    void OfferStackedMethods(bool offered);
    int CheckedAxis() const;

    // The working copies: the page's edits until it applies.
    AxisValues m_anHighLowStyle{};
    AxisValues m_anPlottingMethod{};
    AxisValues m_anComparisonMethod{};
    BOOL m_bPerSubset = FALSE;

    DECLARE_MESSAGE_MAP()
};
