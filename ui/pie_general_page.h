// The pie chart's General page: titles, border, colour or monochrome,
// font size, fixed font, table annotations, precision, the type of the
// slice labels, the percentage below which slices are grouped and the data
// shadows.
#pragma once

#include "ui/prop_page.h"

class PieChart;

class CPieGeneralPage : public CChartPage {
    DECLARE_DYNAMIC(CPieGeneralPage)
public:
    CPieGeneralPage();

protected:
    void InitControls() override;
    void LoadControls() override;
    void ApplyControls() override;
    bool HasTitleEdits() const override { return true; }
    std::span<const PageControlHelp> ControlHelpContexts() const override;

private:
    PieChart& Pie() const;
};
