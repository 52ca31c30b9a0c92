// The 3D chart's General page: titles, border, viewing style, font size,
// fixed font, annotations, table annotations, grid, precision, the
// rotation animation and when the bounding box is drawn.
#pragma once

#include "ui/prop_page.h"

class SGraph3D;

class CGeneral3DPage : public CChartPage {
    DECLARE_DYNAMIC(CGeneral3DPage)
public:
    CGeneral3DPage();

protected:
    void InitControls() override;
    void LoadControls() override;
    void ApplyControls() override;
    bool HasTitleEdits() const override { return true; }
    std::span<const PageControlHelp> ControlHelpContexts() const override;

private:
    SGraph3D& Surface() const;
};
