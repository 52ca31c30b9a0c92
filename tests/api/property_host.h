// A host of the property exports: a started library, charts made with
// VXcreate (windowless) and destroyed after the test, the debug output
// switched on and captured.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "api/property_table.h"
#include "frame/chart_host.h"
#include "frame/chart_registry.h"

namespace vx::testing {

class PropertyHost : public ChartHost {
protected:
    void TearDown() override {
        for (HWND chart : charts_) VXdestroy(chart);
        ChartHost::TearDown();
    }

    HWND AddChart(int objectType) {
        const HWND chart = VXcreate(objectType, 0, &kChartRect, HWND(), kChartId);
        EXPECT_TRUE(chart);
        charts_.push_back(chart);
        debugLines.clear();
        return chart;
    }

    static RBaseEnt& Chart(HWND chart) { return *vx::FindChart(chart); }

    // The debug lines written since the last call.
    std::vector<std::string> TakeLines() { return std::exchange(debugLines, {}); }
    static std::vector<std::string> Lines(std::initializer_list<UINT> ids) {
        std::vector<std::string> lines;
        for (UINT id : ids) lines.push_back(vx::LoadResourceText(id));
        return lines;
    }

    static constexpr HWND kUnregistered = HWND(uint32_t(31999));

    // Calls visit(chart, property, index) for every property that a new chart
    // of each kind accepts, with the validation's debug lines taken away.
    template <class Visit>
    void ForEachAcceptedProperty(std::initializer_list<WORD> types, Visit visit) {
        size_t count = 0;
        const vx::props::Property* const* all = vx::props::AllProperties(count);
        for (WORD type : types) {
            const HWND chart = AddChart(type);
            for (size_t k = 0; k < count; ++k) {
                const bool accepted = VXValidateProperty(type, all[k]->row->id) != 0;
                TakeLines();
                if (accepted) visit(chart, *all[k], k);
            }
        }
    }

private:
    std::vector<HWND> charts_;
};

}  // namespace vx::testing
