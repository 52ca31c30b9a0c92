// A chart prepared for labels in a recording host window, which keeps
// every custom-label request as the host reads it.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "frame/window_host.h"
#include "graph2d/y_axis_chart.h"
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
        measure_.DeleteDC();
        WindowHost::TearDown();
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
};

}  // namespace vxtest
