// A windowless pie for the pie's tests, whose measure calls can be
// scripted and watched, and readers of what its image draws.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "charts/pie/pie_chart.h"
#include "frame/chart_host.h"
#include "render/metafile_colors.h"
#include "render/metafile_records.h"
#include "vxgraphs.h"

namespace vxtest {

class ScriptedPie : public PieChart {
public:
    std::vector<int> fontSizes;        // the font-size class of each measure call
    std::vector<BOOL> results;         // the measure calls' results; the real call once they end
    std::function<void(ScriptedPie&)> during;  // runs in each measure call

protected:
    BOOL MeasurePie() override {
        const size_t call = fontSizes.size();
        fontSizes.push_back(m_nFontSize);
        if (during) during(*this);
        return call < results.size() ? results[call] : PieChart::MeasurePie();
    }
};

class PieTest : public vx::testing::ChartHost {
protected:
    void TearDown() override {
        if (handle && vx::FindChart(handle)) VXdestroy(handle);
        ChartHost::TearDown();
    }

    // A windowless pie of one subset with these slices, reinitialized.
    ScriptedPie& MakePie(const std::vector<float>& values = {100.0f, 150.0f, 75.0f, 175.0f}) {
        if (handle && vx::FindChart(handle)) VXdestroy(handle);
        auto* pie = new ScriptedPie;
        EXPECT_TRUE(pie->InitDefaults());
        handle = vx::FreeWindowlessHandle();
        vx::RegisterChart(handle, pie);
        SetSlices(values);
        EXPECT_TRUE(VXreinitialize(handle));
        debugLines.clear();
        return *pie;
    }

    void SetSlices(const std::vector<float>& values) {
        VXnset(handle, VXP_nPOINTS, int(values.size()));
        VXvset(handle, VXP_afXDATA, values.data(), int(values.size()));
    }

    ScriptedPie& Pie() const { return *static_cast<ScriptedPie*>(vx::FindChart(handle)); }

    HWND handle{};
};

// The filled shapes of a recording with the brush each was filled with.
struct Fill {
    WORD function;
    COLORREF brush;
    bool operator==(const Fill&) const = default;
};
inline std::vector<Fill> Fills(HMETAFILE hMeta, std::initializer_list<WORD> functions = {META_POLYGON, META_ELLIPSE,
                                                                                         META_PIE}) {
    std::vector<Fill> fills;
    for (const ColoredRecord& r : ColoredRecords(MetafileRecords(hMeta)))
        if (std::find(functions.begin(), functions.end(), r.function) != functions.end())
            fills.push_back({r.function, r.brush});
    return fills;
}

}  // namespace vxtest
