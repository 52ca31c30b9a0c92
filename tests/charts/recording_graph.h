// 2D charts whose plotting routines are recording stand-ins: each call is
// kept as text ("Bars(0, 1)", "comparison Line(0, 0, 0)") with the state
// the caller set for it and the points it saw in view; and the fixture of
// the plotting dispatch tests over one of them.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "charts/graph/graph.h"
#include "charts/sgraph/sgraph.h"

namespace vxtest {

using Calls = std::vector<std::string>;

template <class Chart>
class RecordingPlots : public Chart {
public:
    void PlotLine(int i, int sticks, int step) override { Record("Line", i, {sticks, step}); }
    void PlotAreaFamily(int i, int mode) override { Record("Area", i, {mode}); }
    void PlotPoints(int i, int mode) override { Record("Points", i, {mode}); }
    void PlotHighLow(int i) override { Record("HighLow", i, {}); }
    void PlotBars(int i, int mode) override {
        Record("Bars", i, {mode});
        this->m_nGroupSubsets = barRun;
    }

    // The subsets a bar call reports it drew.
    int barRun = 1;
    Calls calls;
    // Each call's m_nPlottedSubsetPos and m_nGroupMethod.
    std::vector<std::pair<int, int>> states;
    // Each call's points in view (none without a list).
    std::vector<std::vector<UINT>> pointsInView;

protected:
    void Record(const char* routine, int i, std::initializer_list<int> args) {
        std::string call = std::string(this->m_bPlottingComparison ? "comparison " : "") + routine + "(";
        if (i >= 0) call += std::to_string(i);
        for (int a : args) call += (call.back() == '(' ? "" : ", ") + std::to_string(a);
        calls.push_back(call + ")");
        states.emplace_back(this->m_nPlottedSubsetPos, this->m_nGroupMethod);
        const NCUIntArray* points = this->m_pActivePoints;
        pointsInView.emplace_back(points ? std::vector<UINT>(points->GetData(), points->GetData() + points->GetSize())
                                         : std::vector<UINT>());
        // The comparison subsets continue the colours of the axis's own.
        if (!this->m_bPlottingComparison) {
            EXPECT_EQ(this->m_nColorCounter, 0) << call;
        }
        EXPECT_EQ(this->m_nGroupSubsets, 1) << call;
        this->m_nColorCounter = 7;  // as a routine leaves it
    }
};

class RecordingGraph : public RecordingPlots<Graph> {
public:
    void PlotStacked(int mode) override { Record("Stacked", -1, {mode}); }
};

using RecordingSGraph = RecordingPlots<SGraph>;

// Axis 0 shown with subsets 0 and 1 in view and ten points.
template <class Recording>
class DispatchTest : public ::testing::Test {
protected:
    DispatchTest() {
        g.m_bCurComparisonAsNormal = TRUE;
        ShowAxes({0});
        SetSubsets(vx::ShownPos(0), {0, 1});
        active.Add(0);
        active.Add(1);
        g.m_paActiveSubsets = &active;
        ViewPoints(10);
    }

    void ShowAxes(std::initializer_list<UINT> axes) {
        g.m_aShownAxes.RemoveAll();
        for (UINT a : axes) g.m_aShownAxes.Add(a);
    }
    void SetSubsets(vx::ShownPos pos, std::initializer_list<UINT> subsets) {
        g.m_aShownAxisSubsets[pos].RemoveAll();
        for (UINT s : subsets) g.m_aShownAxisSubsets[pos].Add(s);
    }
    // One subset per code on axis 0, in this order.
    void SetSubsetMethods(std::initializer_list<UINT> codes) {
        g.m_aSubsetPlottingMethod.RemoveAll();
        NCUIntArray& shown = g.m_aShownAxisSubsets[vx::ShownPos(0)];
        shown.RemoveAll();
        UINT s = 0;
        for (UINT code : codes) {
            g.m_aSubsetPlottingMethod.Add(code);
            shown.Add(s++);
        }
    }
    void ViewPoints(int n) {
        points.SetSize(n);
        for (int p = 0; p < n; ++p) points.GetData()[p] = UINT(p);
        g.m_pActivePoints = &points;
    }
    void SetLineTypes(std::initializer_list<UINT> types) {
        g.m_anSubsetLineTypes.RemoveAll();
        for (UINT t : types) g.m_anSubsetLineTypes.Add(t);
    }
    Calls Dispatch() {
        g.calls.clear();
        g.states.clear();
        g.PlotData();
        return g.calls;
    }
    Calls AxisMethod(int method) {
        g.m_anCurPlottingMethod[0] = method;
        return Dispatch();
    }

    // Axis method Bar with each comparison method from -1 to 32: the bar,
    // then the call that `drawn` gives for that method, if any.
    void ExpectComparisonTable(const std::vector<std::pair<int, const char*>>& drawn) {
        g.m_bCurComparisonAsNormal = FALSE;
        g.m_anCurPlottingMethod[0] = VXPM_BAR;
        for (int method = -1; method <= 32; ++method) {
            g.m_anCurComparisonMethod[0] = method;
            Calls want = {"Bars(0, 0)"};
            for (const auto& [code, call] : drawn)
                if (code == method) want.push_back(call);
            EXPECT_EQ(Dispatch(), want) << "comparison method " << method;
            EXPECT_FALSE(g.m_bPlottingComparison);
        }
    }

    Recording g;
    NCUIntArray active, points;
};

}  // namespace vxtest
