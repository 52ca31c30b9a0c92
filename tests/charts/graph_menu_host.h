// A 2D graph of one kind in a recording host window, for the tests of its
// popup menu: the cases of its menu trees and commands, the tree of a
// case's settings against its golden tree, and what every command of the
// kinds does to the chart and tells the host.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "charts/chart_menu_host.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

namespace vxtest {

// Settings of a chart, named after the golden tree they give.
template <class Chart>
struct MenuTreeCase {
    const char* name;
    std::function<void(Chart&)> setUp;
};

// A menu command, with what the chart holds before it.
template <class Chart>
struct MenuCommandCase {
    const char* name;
    UINT id;
    std::function<void(Chart&)> setUp;
    // The value in use and the set it was stored in.
    std::function<bool(const Chart&)> applied;
};

// A parameterized case's name as its test's name.
struct CaseName {
    template <class Info>
    std::string operator()(const Info& info) const {
        return info.param.name;
    }
};

template <class Chart, int kObjectType>
class GraphMenuHost : public ChartMenuHost {
protected:
    Chart& MakeTyped() { return static_cast<Chart&>(MakeChart(kObjectType)); }

    // The menu under the case's settings against tests/golden/folder/name.txt.
    void ExpectTreeAsGolden(const MenuTreeCase<Chart>& treeCase, const std::string& folder) {
        Chart& g = MakeTyped();
        treeCase.setUp(g);
        Rebuild(g);
        ExpectShownAsGolden(g, folder + "/" + treeCase.name + ".txt");
    }

    // A chart that tells the recording host, set up and rebuilt.
    Chart& HostedChart(const std::function<void(Chart&)>& setUp) {
        Chart& g = MakeTyped();
        g.m_hWndHost = recorder;
        if (setUp) setUp(g);
        Rebuild(g);
        return g;
    }

    // With the host set in use the command applied its value, rebuilt the
    // chart, repainted it through the host window and reported the menu
    // setting.
    void ExpectAppliedAndTold(const MenuCommandCase<Chart>& command, const Chart& g) {
        EXPECT_TRUE(command.applied(g));
        EXPECT_TRUE(g.m_bCustomized);
        EXPECT_FALSE(g.m_bUseCustomSet);
        EXPECT_EQ(Repaints(), 1);
        EXPECT_EQ(Codes(), (std::vector<UINT>{VXWN_REINITIALIZED, VXWN_MENUSETTING}));
    }

    // Each of the commands leaves the chart and the host alone.
    void ExpectNothingDone(Chart& g, std::initializer_list<UINT> ids) {
        for (const UINT id : ids) {
            Choose(id);
            EXPECT_TRUE(received.empty()) << id;
        }
        EXPECT_FALSE(g.m_bCustomized);
    }

    // Undo Zoom on the zoomed chart unzooms it, repaints it once and reports
    // the zoom-out.
    void ExpectUndoZoomReported(Chart& g) {
        Choose(VXMC_UNDOZOOM);
        EXPECT_FALSE(g.m_bZoomed);
        EXPECT_EQ(Repaints(), 1);
        EXPECT_EQ(Codes().back(), UINT(VXWN_ZOOMOUT));
    }

    // With the user set allowed, the first command (the first axis's Bar or
    // Stick) on three subsets of which the host selected 0 and 2 and point 1
    // starts the user set from the host's selections, the host's values
    // left as they were.
    void ExpectTheFirstCommandStartsTheUserSet(Chart& g) {
        g.m_bNoCustomSet = FALSE;
        g.m_nSubsets = 3;
        SetList(g.m_aSubsetSelection, {0, 2});
        SetList(g.m_aPointSelection, {1});
        Rebuild(g);
        Choose(53011);
        EXPECT_TRUE(g.m_bUseCustomSet);
        EXPECT_TRUE(g.m_bHasCustomSet);
        EXPECT_EQ(g.m_anCustomPlottingMethod[0], 1);
        EXPECT_EQ(g.m_anPlottingMethod[0], 0);
        EXPECT_EQ(g.m_anCurPlottingMethod[0], 1) << "drawn from the user set";
        ASSERT_EQ(g.m_aCustomSubsetSelection.GetSize(), 2);
        EXPECT_EQ(g.m_aCustomSubsetSelection.GetAt(1), 2u);
    }
};

}  // namespace vxtest
