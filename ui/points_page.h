// The Points page of the Graph: a number of points per page scrolled
// through ("Sequential") or a chosen set of points ("Selected"), and the
// orientation of the point labels.
#pragma once

#include "ui/prop_page.h"

class BaseGrph;
class CScrollBar;

class CPointsPage : public CChartPage {
    DECLARE_DYNAMIC(CPointsPage)
public:
    CPointsPage();

protected:
    void InitControls() override;
    void LoadControls() override;
    bool ControlsValid() override;
    void ApplyControls() override;
    bool WritesPointSelection() const override { return true; }
    std::span<const PageControlHelp> ControlHelpContexts() const override;

    afx_msg void OnClickedSequential() { ShowMode(false); }
    afx_msg void OnClickedSelected() { ShowMode(true); }
    // The read-only count passes the focus to its scroll bar.
    afx_msg void OnSetFocusPointCount();
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

private:
    BaseGrph& Graph() const;
    // The count and its bar serve the sequential mode, the list the other.
    void ShowMode(bool selected);

    DECLARE_MESSAGE_MAP()
};
