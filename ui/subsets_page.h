// The Subsets page: which subsets a 2D graph shows, and how many form one
// page when subsets are scrolled.
#pragma once

#include "ui/prop_page.h"

class BaseGrph;
class CScrollBar;

class CSubsetsPage : public CChartPage {
    DECLARE_DYNAMIC(CSubsetsPage)
public:
    CSubsetsPage();

protected:
    void InitControls() override;
    void LoadControls() override;
    void ApplyControls() override;
    bool WritesSubsetSelection() const override { return true; }
    std::span<const PageControlHelp> ControlHelpContexts() const override;

    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    // The read-only count passes the focus to its scroll bar.
    afx_msg void OnSetFocusScrollCount();

private:
    BaseGrph& Graph() const;

    DECLARE_MESSAGE_MAP()
};
