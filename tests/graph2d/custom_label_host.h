// A chart prepared for labels in a recording host window, which keeps
// every custom-label request as the host reads it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/chart_registry.h"
#include "frame/window_host.h"
#include "graph2d/y_axis_chart.h"
#include "platform/afx/gdi/metafile_dc.h"
#include "render/metafile_trace.h"
#include "vxgraphs_window.h"

namespace vxtest {

class CustomLabelHost : public vx::testing::WindowHost {
protected:
    BaseGrph& MakeLabelChart() {
        auto& chart = static_cast<Graph&>(MakeChart(VXOT_GRAPH));
        measure_.CreateCompatibleDC(nullptr);
        PrepareForLabels(chart, measure_);
        // Labels are measured inside the image build, so an image reset
        // the host causes meanwhile (a new window's) leaves the build's DCs.
        chart.m_bBuildingImage = TRUE;
        return chart;
    }
    void TearDown() override {
        if (recording_) {
            if (RBaseEnt* chart = vx::FindChart(chartHandle)) chart->m_pDataDC = nullptr;
            DeleteMetaFile(layer_.Close());
        }
        measure_.DeleteDC();
        WindowHost::TearDown();
    }

    // The chart's data layer records from now on.
    void RecordDataLayer(RBaseEnt& chart) {
        layer_.Create();
        chart.m_pDataDC = &layer_;
        recording_ = true;
    }
    // What the data layer recorded since the last look, which starts it afresh.
    std::string TakeDataLayer() {
        const HMETAFILE recorded = layer_.Close();
        std::string trace = MetafileTrace(recorded);
        DeleteMetaFile(recorded);
        layer_.Create();
        return trace;
    }

    CUSTOMLABELREQUEST Request() const {
        CUSTOMLABELREQUEST request{};
        EXPECT_EQ(VXvget(chartHandle, VXP_clCUSTOMLABEL, &request), 0);
        return request;
    }
    // Records every request the host gets, as it reads it.
    void RecordRequests() {
        onMessage = [this](const vx::testing::HostMessage& m) {
            if (m.code == VXWN_CUSTOMLABEL) requests.push_back(Request());
        };
    }

    std::vector<CUSTOMLABELREQUEST> requests;

private:
    CDC measure_;
    CMetaFileDC layer_;
    bool recording_ = false;
};

}  // namespace vxtest
