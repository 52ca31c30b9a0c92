// The General page of the 2D graphs: titles, border, viewing style, font
// size, fixed font, annotations, precision, grid, and for the Graph with
// table menus whether the graph, the table or both are shown and which
// subsets the table lists.
#pragma once

#include "ui/prop_page.h"

class BaseGrph;

class CGeneralPage : public CChartPage {
    DECLARE_DYNAMIC(CGeneralPage)
public:
    CGeneralPage();

protected:
    void InitControls() override;
    void LoadControls() override;
    void ApplyControls() override;
    bool HasTitleEdits() const override { return true; }
    std::span<const PageControlHelp> ControlHelpContexts() const override;

private:
    BaseGrph& Graph() const;
    void HideTableGroupsOutsideTableMenus();
    void ShowGroupsAsMenus();
    void LabelPolarGrid();
};
