// A windowless chart with a measuring DC and an unscaled 1000 x 800 image,
// for the table and legend tests.
#pragma once

#include <string>
#include <vector>

#include "frame/rbase_ent_fields.h"
#include "platform/afx/gdi/cdc.h"

namespace tabletest {

class MeasuredChart {
public:
    MeasuredChart();
    ~MeasuredChart();
    MeasuredChart(const MeasuredChart&) = delete;
    MeasuredChart& operator=(const MeasuredChart&) = delete;

    RBaseEntFields& operator*() { return chart_; }
    RBaseEntFields* operator->() { return &chart_; }

    // Makes table t a shown rows x columns table at `location` whose cells
    // hold `texts` row by row.
    void AddTable(int t, int location, int rows, int columns, const std::vector<std::string>& texts);

    static constexpr int kWidth = 1000;
    static constexpr int kHeight = 800;
    static constexpr RECT kPlot = {100, 100, 900, 700};

private:
    RBaseEntFields chart_;
    CDC measureDC_;
};

}  // namespace tabletest
