// The Color page: the seven colour attributes of a chart (desk, shadow,
// graph and table colours) given from a palette of sixteen swatches, the
// twelve quick styles and the bitmap / gradient switch.  Picks, quick
// styles and the switch show on the chart at once; the palette is stored
// when the page is left.
#pragma once

#include <array>

#include "ui/prop_page.h"
#include "ui/swatch_palette.h"

class CColorPage : public CChartPage {
    DECLARE_DYNAMIC(CColorPage)
public:
    static constexpr int kAttributes = 7;

    explicit CColorPage(const RBaseEnt& chart);

    // Marks swatch nId (403-418) alone; each swatch whose mark changes is
    // repainted at once.
    void SelectSwatch(int nId);
    // Marks the first swatch of the colour of attribute button nId
    // (201-207); no swatch of that colour leaves the marks as they are.
    void SelectAttribute(int nId);

    SwatchPalette m_palette;
    // In the order of the attribute buttons: desk foreground first.
    std::array<COLORREF, kAttributes> m_acrAttributes{};

protected:
    void InitControls() override;
    void LoadControls() override;
    void ApplyControls() override;
    bool MarksChanges() const override { return false; }

    afx_msg LRESULT OnColorPicked(WPARAM wParam, LPARAM lParam);
    afx_msg void OnClickedAttribute(UINT nId);
    afx_msg void OnClickedQuickStyle(UINT nId);
    afx_msg void OnClickedBitmapGradient();

private:
    bool Is3D() const;
    void SetCaptions();
    void ShowQuickStylesAsMenu();
    // From a colour record (desk background first); a 3D surface graph's
    // floor and walls from the chart.
    void LoadAttributes(const std::array<COLORREF, kAttributes>& record);
    // The attributes into the colours in use (the 3D surface graph's last
    // two into its floor and walls); without a user set into the host's too.
    void PutAttributesInUse();
    // A pick, quick style or switch shown on the chart at once.
    void ApplyNow();
    void ShowQuickStyle();

    DECLARE_MESSAGE_MAP()
};
