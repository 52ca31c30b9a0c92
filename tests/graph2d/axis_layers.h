// A windowless chart prepared for labels whose frame and data layers are
// recording metafiles, for the axis drawing tests: each reads back what
// one drawing call put into a layer as a trace (render/metafile_trace.h).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "frame/hot_spot_array.h"
#include "graph2d/y_axis_chart.h"
#include "platform/afx/gdi/metafile_dc.h"
#include "render/metafile_trace.h"
#include "vxgraphs.h"

namespace vxtest {

// Chart: a fixture with a `chart` prepared for labels and its `measure` DC.
template <class Chart>
class AxisLayersOf {
public:
    AxisLayersOf() {
        auto& c = f.chart;
        c.SetNewChartDefaults();  // the label value slots
        PrepareForLabels(c, f.measure);
        c.m_nThinLineWidth = 2;
        c.m_nThickLineWidth = 5;
        c.m_crGraphFore = 0x000000;
        c.m_crDeskFore = 0x111111;
        c.m_crDeskBack = 0xEEEEEE;
        for (CMetaFileDC* layer : {&frame, &data}) layer->Create();
        c.m_pFrameDC = &frame;
        c.m_pDataDC = &data;
    }
    ~AxisLayersOf() {
        f.chart.m_pFrameDC = f.chart.m_pDataDC = nullptr;
        for (CMetaFileDC* layer : {&frame, &data}) DeleteMetaFile(layer->Close());
    }
    AxisLayersOf(const AxisLayersOf&) = delete;
    AxisLayersOf& operator=(const AxisLayersOf&) = delete;

    // What the layer recorded since the last look, which starts it afresh.
    std::string Take(CMetaFileDC& layer) {
        const HMETAFILE recorded = layer.Close();
        std::string trace = MetafileTrace(recorded);
        DeleteMetaFile(recorded);
        layer.Create();
        return trace;
    }
    // The data layer, or the frame layer with the grid in front.
    std::string TakeDrawn() { return Take(f.chart.m_bCurGridInFront ? frame : data); }

    Chart f;
    CMetaFileDC frame, data;
};

using AxisLayers = AxisLayersOf<WindowlessYChart>;

inline std::vector<VXHOTSPOT> HotSpots(const CHotSpotArray& list) {
    std::vector<VXHOTSPOT> spots(size_t(list.GetSize()));
    for (int i = 0; i < list.GetSize(); ++i) list.GetAt(i, &spots[size_t(i)]);
    return spots;
}

inline void ExpectSpot(const VXHOTSPOT& spot, RECT area, int type, int index1, int index2) {
    EXPECT_EQ(spot.rcArea.left, area.left);
    EXPECT_EQ(spot.rcArea.top, area.top);
    EXPECT_EQ(spot.rcArea.right, area.right);
    EXPECT_EQ(spot.rcArea.bottom, area.bottom);
    EXPECT_EQ(spot.nType, type);
    EXPECT_EQ(spot.nIndex1, index1);
    EXPECT_EQ(spot.nIndex2, index2);
}

// Value slot n of the tick-label values.
inline double GridNumberSlot(const BaseGrph& c, int n) {
    double value;
    std::memcpy(&value, c.m_pWorkBuffer + size_t(n) * sizeof(double), sizeof value);
    return value;
}

// The texts of a trace drawn at height y, in order.
inline std::vector<std::string> TextsAt(const std::string& trace, int y) {
    std::vector<std::string> texts;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        int x = 0, at = 0, n = 0;
        if (std::sscanf(line.c_str(), "text %d,%d %n", &x, &at, &n) == 2 && n > 0 && at == y)
            texts.push_back(line.substr(size_t(n)));
    }
    return texts;
}

inline int Occurrences(const std::string& trace, const std::string& what) {
    int n = 0;
    for (size_t at = trace.find(what); at != std::string::npos; at = trace.find(what, at + 1)) ++n;
    return n;
}

}  // namespace vxtest
