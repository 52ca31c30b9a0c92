// A 2D graph in a recording host window, for tests of its popup menu: the
// menu rebuilt, shown without a choice and dumped, and its commands sent as
// the chart window receives them.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>

#include "frame/golden_text.h"
#include "frame/menu_dump.h"
#include "frame/window_host.h"
#include "vxgraphs_window.h"

namespace vxtest {

inline void SetList(NCUIntArray& list, std::initializer_list<UINT> values) {
    list.RemoveAll();
    for (UINT value : values) list.Add(value);
}

// Host items at all four locations, one of them a submenu.
inline void AddHostItems(RBaseEnt& chart) {
    for (int i = 0; i < 4; ++i) {
        chart.m_aszUserMenuText.SetAtGrow(i, i == 2 ? "Tools|Zoom|Pan" : ("Host " + std::to_string(i)).c_str());
        chart.m_anUserMenuLocation.SetAtGrow(i, UINT(i));
    }
}

// The first axis's method in use and in the host set, the user's untouched.
template <class Chart>
bool MethodIs(const Chart& g, int method) {
    return g.m_anCurPlottingMethod[0] == method && g.m_anPlottingMethod[0] == method &&
           g.m_anCustomPlottingMethod[0] == 0;
}

class ChartMenuHost : public vx::testing::WindowHost {
protected:
    // Reinitialized with the settings in place, and cleared of what that
    // told the host.
    void Rebuild(RBaseEnt& chart) {
        ASSERT_TRUE(chart.Reinitialize());
        received.clear();
    }

    // Shows the menu, chooses nothing, and dumps it as it was shown.
    static std::string Shown(RBaseEnt& chart) {
        vxp::testing::AnswerNextPopupMenu(std::optional<UINT>());
        chart.ShowPopupMenu(10, 10);
        return vx::testing::DumpMenuTree(chart.m_hPopupMenu);
    }

    // The menu as shown against its golden tree (tests/golden/name); greyed
    // items are greyed again at every opening.
    static void ExpectShownAsGolden(RBaseEnt& chart, const std::string& name) {
        const std::string shown = Shown(chart);
        vx::testing::ExpectMatchesGoldenText(shown, name);
        EXPECT_EQ(Shown(chart), shown);
    }

    // The command as the chart window receives it from its menu.
    void Choose(UINT id) { SendMessage(chartHandle, WM_COMMAND, id, 0); }

    int Repaints() const {
        return int(std::count_if(received.begin(), received.end(),
                                 [](const vx::testing::HostMessage& m) { return m.message == VXWM_REPAINT; }));
    }
};

}  // namespace vxtest
