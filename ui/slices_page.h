// The pie chart's Slices page: the slice mode (default, custom slices to
// explode, custom slices to chart) and, in the two custom modes, the slices
// picked in a list of the point labels.  Each custom mode keeps its own
// list, so switching between them shows each one's picks again.
#pragma once

#include "frame/value_arrays.h"
#include "resources/dialog_templates.h"
#include "ui/prop_page.h"

class CSlicesPage : public CChartPage {
    DECLARE_DYNAMIC(CSlicesPage)
public:
    CSlicesPage();

    NCUIntArray m_aChartList;    // the slices to chart
    NCUIntArray m_aExplodeList;  // the slices to explode

protected:
    void InitControls() override;
    void LoadControls() override;
    // A selection made while the list still has the focus (the sheet
    // closed with Enter) has sent no kill-focus yet: it is taken here.  Then
    // fewer than two slices to chart ask whether to switch to the default
    // mode (OK) or to stay on the page (Cancel).
    bool ControlsValid() override;
    void ApplyControls() override;
    std::span<const PageControlHelp> ControlHelpContexts() const override;

    afx_msg void OnClickedDefault();
    afx_msg void OnClickedCustomExplode();
    afx_msg void OnClickedCustomChart();
    afx_msg void OnKillFocusSliceList();

private:
    int CheckedMode() const;
    // The page's list of a custom mode; null for the default mode.
    NCUIntArray* ListOf(int nMode);
    void ShowList(const NCUIntArray* pSlices);
    void TakeSelection();
    HWND List() const { return ::GetDlgItem(m_hWnd, vx::IDC_SLICES_LIST); }

    DECLARE_MESSAGE_MAP()
};
