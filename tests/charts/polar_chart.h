// A windowless Polar Graph for the polar tests, with data laid out by
// angle and radius.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "charts/pgraph/pgraph.h"
#include "frame/chart_registry.h"
#include "vxgraphs.h"

namespace vxtest {

// Registers `chart` under a new windowless handle with subsets x points
// values, subset s at point p at angle p x degreesPerPoint and radius
// y(s, p), in polar mode `mode`, and reinitializes it.
template <class Y>
HWND AddPolarChart(PGraph* chart, int mode, int subsets, int points, float degreesPerPoint, Y y) {
    EXPECT_TRUE(chart->InitDefaults());
    const HWND handle = vx::FreeWindowlessHandle();
    vx::RegisterChart(handle, chart);
    std::vector<float> xs, ys;
    for (int s = 0; s < subsets; ++s)
        for (int p = 0; p < points; ++p) {
            xs.push_back(degreesPerPoint * float(p));
            ys.push_back(float(y(s, p)));
        }
    VXnset(handle, VXP_nSUBSETS, subsets);
    VXnset(handle, VXP_nPOINTS, points);
    VXvset(handle, VXP_afXDATA, xs.data(), int(xs.size()));
    VXvset(handle, VXP_afYDATA, ys.data(), int(ys.size()));
    VXnset(handle, VXP_nPOLARMODE, mode);
    EXPECT_TRUE(VXreinitialize(handle));
    return handle;
}

}  // namespace vxtest
