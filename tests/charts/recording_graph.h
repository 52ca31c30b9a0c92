// A Graph whose plotting routines are recording stand-ins: each call is
// kept as text ("Bars(0, 1)", "comparison Line(0, 0, 0)") with the state
// the caller set for it and the points it saw in view.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "charts/graph/graph.h"

namespace vxtest {

using Calls = std::vector<std::string>;

class RecordingGraph : public Graph {
public:
    void PlotLine(int i, int sticks, int step) override { Record("Line", i, {sticks, step}); }
    void PlotAreaFamily(int i, int mode) override { Record("Area", i, {mode}); }
    void PlotPoints(int i, int mode) override { Record("Points", i, {mode}); }
    void PlotHighLow(int i) override { Record("HighLow", i, {}); }
    void PlotBars(int i, int mode) override {
        Record("Bars", i, {mode});
        m_nGroupSubsets = barRun;
    }
    void PlotStacked(int mode) override { Record("Stacked", -1, {mode}); }

    // The subsets a bar call reports it drew.
    int barRun = 1;
    Calls calls;
    // Each call's m_nPlottedSubsetPos and m_nGroupMethod.
    std::vector<std::pair<int, int>> states;
    // Each call's points in view (none without a list).
    std::vector<std::vector<UINT>> pointsInView;

private:
    void Record(const char* routine, int i, std::initializer_list<int> args) {
        std::string call = std::string(m_bPlottingComparison ? "comparison " : "") + routine + "(";
        if (i >= 0) call += std::to_string(i);
        for (int a : args) call += (call.back() == '(' ? "" : ", ") + std::to_string(a);
        calls.push_back(call + ")");
        states.emplace_back(m_nPlottedSubsetPos, m_nGroupMethod);
        const NCUIntArray* points = m_pActivePoints;
        pointsInView.emplace_back(points ? std::vector<UINT>(points->GetData(), points->GetData() + points->GetSize())
                                         : std::vector<UINT>());
        // The comparison subsets continue the colours of the axis's own.
        if (!m_bPlottingComparison) {
            EXPECT_EQ(m_nColorCounter, 0) << call;
        }
        EXPECT_EQ(m_nGroupSubsets, 1) << call;
        m_nColorCounter = 7;  // as a routine leaves it
    }
};

}  // namespace vxtest
