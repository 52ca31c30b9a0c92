// The 3D chart's More page: what is drawn while the chart turns, the turn's
// step, the shading, the 2D contour on the top or the bottom of the cube,
// and the plotting method with, for a scatter with comparison subsets, the
// comparison method.
#pragma once

#include "ui/prop_page.h"

class SGraph3D;

class Proppg10 : public CChartPage {
    DECLARE_DYNCREATE(Proppg10)
public:
    Proppg10();

protected:
    void InitControls() override;
    void LoadControls() override;
    void ApplyControls() override;
    std::span<const PageControlHelp> ControlHelpContexts() const override;

private:
    SGraph3D& Surface() const;
    // An option under the menu visibility of the same option: VXMV_HIDE
    // hides the controls and the boxes and labels that go with them.
    void ShowOptionAsMenu(int nVisibility, std::initializer_list<int> controls, std::initializer_list<int> boxes);
    void HideWhatTheChartOffersNot();
    void FillMethodLists();
    bool ComparesSubsets() const;

    // The lists were filled for a scatter: their items carry scatter styles.
    bool m_bScatterLists = false;
};
