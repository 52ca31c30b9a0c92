// The Style page: each subset's colour from sixteen swatches, its point type
// and its line type (each slice's colour on a pie chart, each colour role of
// the surface on a 3D surface graph).  Every change goes to the chart at
// once; the page touches no settings set.
#pragma once

#include "frame/value_arrays.h"
#include "ui/line_type_combo.h"
#include "ui/point_type_combo.h"
#include "ui/prop_page.h"
#include "ui/swatch_palette.h"

class NCLabelArray;
class SGraph3D;

class CProppg11 : public CChartPage {
    DECLARE_DYNAMIC(CProppg11)
public:
    explicit CProppg11(const RBaseEnt& chart);

    CListBox m_subsetList;
    CPointTypeCombo m_pointTypes;
    CLineTypeCombo m_lineTypes;
    SwatchPalette m_palette;
    NCDWordArray m_aColors;
    NCUIntArray m_aPointTypes;
    NCUIntArray m_aLineTypes;
    int m_nItems = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void InitControls() override;
    void LoadControls() override;
    void ApplyControls() override;
    bool MarksChanges() const override { return false; }
    bool WritesSettingsSets() const override { return false; }

    afx_msg LRESULT OnColorPicked(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSelChangeSubset();
    afx_msg void OnSelChangePointType();
    afx_msg void OnSelChangeLineType();

private:
    // The 3D surface graph whose items are colour roles; null for every
    // other chart and for the 3D scatter.
    SGraph3D* ColourRoles() const;
    void AddItems();
    void AddLabels(const NCLabelArray& labels, int nCount);
    // The 3D colour of item n; null where the item shows a subset colour.
    COLORREF* RoleColor(int n) const;
    COLORREF ColorOf(int n) const;
    void ShowItem(int n);
    void SetTypeColors(COLORREF crColor);
    void StoreColor(int n, COLORREF crColor);
    void WriteLists();
    void ApplyNow();

    DECLARE_MESSAGE_MAP()
};
