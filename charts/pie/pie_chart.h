// The Pie Chart (object type 302): one pie per subset, the slices from the
// subset's row of the X data.
#pragma once

#include "frame/rbase_ent.h"

class PieChart : public RBaseEnt {
    DECLARE_SERIAL(PieChart)
public:
    PieChart();

#include "frame/member_declarations.h"
#include "charts/pie/pie_chart_members.h"

    // The chart base's defaults, then the sample slices 100, 150, 75, 175
    // and no exploded slices; 0 when memory runs out.
    BOOL InitDefaults() override;
};
