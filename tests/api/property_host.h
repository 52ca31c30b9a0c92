// A host of the property exports: charts registered under small handles,
// the debug output switched on and captured, and everything released after
// the test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "frame/handle_maps.h"
#include "frame/library_state.h"
#include "frame/rbase_ent.h"
#include "platform/kernel/debug_output.h"
#include "resources/string_table.h"
#include "vxgraphs.h"

namespace vx::testing {

class PropertyHost : public ::testing::Test {
protected:
    PropertyHost() : sink_([this](const char* text) { debugLines.emplace_back(text); }) {
        if (!dllChartRegistry) {
            dllChartRegistry = new CMapHWndToPtr(10);
            ownsRegistry_ = true;
        }
        dllDebugOutput = TRUE;
    }

    ~PropertyHost() override {
        for (auto& [handle, chart] : charts_) dllChartRegistry->RemoveKey(handle);
        charts_.clear();
        if (ownsRegistry_) {
            delete dllChartRegistry;
            dllChartRegistry = nullptr;
        }
        dllDebugOutput = FALSE;
    }

    HWND AddChart(WORD objectType) {
        auto chart = std::make_unique<RBaseEnt>();
        chart->m_wObjectType = objectType;
        const HWND handle(uint32_t(100 + charts_.size()));
        dllChartRegistry->SetAt(handle, static_cast<CObject*>(chart.get()));
        charts_.emplace_back(handle, std::move(chart));
        return handle;
    }

    RBaseEnt& Chart(HWND handle) {
        for (auto& [h, chart] : charts_) {
            if (h == handle) return *chart;
        }
        throw std::logic_error("no such chart");
    }

    // The debug lines written since the last call.
    std::vector<std::string> TakeLines() { return std::exchange(debugLines, {}); }
    static std::string Line(UINT id) { return vx::LoadResourceText(id); }
    static std::vector<std::string> Lines(std::initializer_list<UINT> ids) {
        std::vector<std::string> lines;
        for (UINT id : ids) lines.push_back(Line(id));
        return lines;
    }

    static constexpr HWND kUnregistered = HWND(uint32_t(31999));
    std::vector<std::string> debugLines;

private:
    vxp::ScopedDebugSink sink_;
    bool ownsRegistry_ = false;
    std::vector<std::pair<HWND, std::unique_ptr<RBaseEnt>>> charts_;
};

}  // namespace vx::testing
