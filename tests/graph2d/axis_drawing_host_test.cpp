// The axis drawing as a host sees it: the custom-label requests of the
// drawn labels, the label values read back through VXP_adGRIDNUMBERVALUES,
// and a host that destroys the chart while the labels are drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "graph2d/custom_label_host.h"
#include "graph2d/layout/custom_label.h"
#include "graph2d/layout/linear_x_axis.h"
#include "graph2d/layout/linear_y_axis.h"
#include "graph2d/x_axis_chart.h"
#include "platform/afx/gdi/metafile_dc.h"
#include "render/metafile_trace.h"
#include "vxgraphs.h"

namespace {

using vxtest::kAxis;
using vxtest::kPos;

class AxisDrawingHost : public vxtest::CustomLabelHost {
protected:
    BaseGrph& MakeAxisChart() {
        BaseGrph& c = MakeLabelChart();
        c.m_rcPlot = RECT{500, 400, 3500, 2500};
        c.m_arcAxisArea[kPos] = c.m_arcPlotArea[kPos] = CRect(500, 400, 3500, 2500);
        c.m_anLayoutMargins[2] = c.m_anLayoutMargins[9] = c.m_anLayoutMargins[5] = 30;
        c.m_nShadowDepthX = c.m_nShadowDepthY = 0;  // no chart border beside the axes
        RecordDataLayer(c);
        return c;
    }

    std::string Drawn() { return TakeDataLayer(); }

    double Slot(int n) const {
        double value = 0.0;
        EXPECT_EQ(VXvgetcell(chartHandle, VXP_adGRIDNUMBERVALUES, n, &value), 1);
        return value;
    }

    // Every request answered with "<" + its default text + ">".
    void AnswerInBrackets() {
        onMessage = [this](const vx::testing::HostMessage& m) {
            if (m.code != VXWN_CUSTOMLABEL) return;
            CUSTOMLABELREQUEST request = Request();
            requests.push_back(request);
            const std::string reply = "<" + std::string(request.szText) + ">";
            std::strcpy(request.szText, reply.c_str());
            EXPECT_EQ(VXvset(chartHandle, VXP_clCUSTOMLABEL, &request, 1), 1);
        };
    }
};

// The left side drawn at the right edge asks as the left side (code 0),
// with the values its labels stand for, which the host reads back.
TEST_F(AxisDrawingHost, SwappedLeftSideAsksAsTheLeftSide) {
    BaseGrph& c = MakeAxisChart();
    vxtest::ShowLinearSide(c, vx::kLeftYSide, {.max = 40.0, .major = 20.0, .minor = 20.0, .scale = 52.5});
    c.m_bYAxisOnRight = TRUE;
    c.m_abCustomYGridNumbers[kAxis] = TRUE;
    c.m_bYGridNumberHotSpots = TRUE;
    c.m_anYExponent[kAxis] = 3;
    c.m_adYMax[kPos] = 40000.0;
    c.m_adYMajorInterval[kPos] = c.m_adYMinorInterval[kPos] = 2.0e6;
    c.m_adYScale[kPos] = 0.0525;
    AnswerInBrackets();
    c.DrawYAxis(kPos, 2, vx::kLeftYSide);
    const std::string trace = Drawn();
    const int x = 3500 + 2 * 25 + c.m_nShadowDepthX + 6 - 25;  // beyond the ticks, the border and the gap
    EXPECT_NE(trace.find("text " + std::to_string(x) + ",1420 <20K>\n"), std::string::npos) << trace;
    ASSERT_EQ(requests.size(), 3u);
    for (const CUSTOMLABELREQUEST& r : requests) {
        EXPECT_EQ(r.nAxisCode, vx::kCustomLeftY);
        EXPECT_EQ(r.nAxisIndex, kAxis);
    }
    EXPECT_EQ(requests[1].dValue, 20000.0);
    EXPECT_EQ(c.m_aTitleHotSpots.GetSize(), 3);
    EXPECT_EQ(Slot(0), 0.0);
    EXPECT_EQ(Slot(1), 20000.0);
    EXPECT_EQ(Slot(2), 40000.0);
}

TEST_F(AxisDrawingHost, HostThatDestroysTheChartEndsTheYAxis) {
    BaseGrph& c = MakeAxisChart();
    vxtest::ShowLinearSide(c, vx::kLeftYSide, {.max = 40.0, .major = 20.0, .minor = 20.0, .scale = 52.5});
    c.m_abCustomYGridNumbers[kAxis] = TRUE;
    c.m_nAxisSeparatorStyle = 2;
    int asked = 0;
    onMessage = [&](const vx::testing::HostMessage& m) {
        if (m.code != VXWN_CUSTOMLABEL) return;
        ++asked;
        EXPECT_TRUE(VXdestroy(chartHandle));
    };
    c.DrawYAxis(kPos, 0, vx::kLeftYSide);
    EXPECT_EQ(asked, 1) << "no request after the chart went";
    EXPECT_EQ(vx::FindChart(chartHandle), nullptr);
    const std::string trace = Drawn();
    EXPECT_EQ(trace.find("width 10"), std::string::npos) << "no separator:\n" << trace;
}

// The bottom X axis drawn on top keeps its own format, code 2 and values.
TEST_F(AxisDrawingHost, BottomXAxisOnTopAsksAsTheBottomAxis) {
    BaseGrph& c = MakeAxisChart();
    vxtest::ShowBottomX(c, {.max = 4000.0, .scale = 0.6});
    c.m_aShownAxes.RemoveAll();
    c.m_aShownAxes.Add(0);
    c.m_arcAxisArea[kPos] = CRect(500, 400, 2900, 2500);
    c.ComputeAxisGaps();
    c.m_bXAxisOnTop = TRUE;
    c.m_bCustomXGridNumbers = TRUE;
    c.m_bXGridNumberHotSpots = TRUE;
    AnswerInBrackets();
    c.DrawXAxis(2, vx::kBottomXSide, 0, 0, 0);
    const std::string trace = Drawn();
    EXPECT_NE(trace.find(" <2000>\n"), std::string::npos) << trace;
    ASSERT_EQ(requests.size(), 2u);
    for (const CUSTOMLABELREQUEST& r : requests) EXPECT_EQ(r.nAxisCode, vx::kCustomBottomX);
    ASSERT_EQ(c.m_aTitleHotSpots.GetSize(), 2);
    VXHOTSPOT spot;
    c.m_aTitleHotSpots.GetAt(1, &spot);
    EXPECT_EQ(spot.nType, VXHS_TOPXGRIDNUMBER);
    EXPECT_EQ(Slot(1), 2000.0);
}

// Crowded labels of the fine grid 700 to 950: the host is asked for each
// of the six before the thinning keeps 700 and 800.
TEST_F(AxisDrawingHost, LogarithmicSideAsksBeforeTheThinning) {
    BaseGrph& c = MakeAxisChart();
    vxtest::ShowLogSide(c, vx::kLeftYSide, std::log10(700.0), 3.0, 1000.0);
    c.m_bLogMantissaLabels = FALSE;
    c.m_abCustomYGridNumbers[kAxis] = TRUE;
    AnswerInBrackets();
    c.DrawLogYAxis(kPos, 2, vx::kLeftYSide);
    ASSERT_EQ(requests.size(), 6u);
    EXPECT_EQ(requests[5].dValue, 950.0);
    const std::string trace = Drawn();
    EXPECT_NE(trace.find(" <700>\n"), std::string::npos) << trace;
    EXPECT_NE(trace.find(" <800>\n"), std::string::npos) << trace;
    EXPECT_EQ(trace.find(" <750>\n"), std::string::npos) << trace;
}

}  // namespace
