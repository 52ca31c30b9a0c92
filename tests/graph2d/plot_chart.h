// The chart the plotting tests share: a Graph or a Scientific Graph made
// through VXcreate with the given data, built once at a fixed size with
// only the plotting dispatch drawing into its data layer, whose records a
// test then reads in order or compares as a picture with its golden copy.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/property_host.h"
#include "graph2d/model/base_grph.h"
#include "render/metafile_records.h"
#include "vxgraphs.h"

namespace vxtest {

struct PlotData {
    WORD type = VXOT_GRAPH;
    int subsets = 1;
    std::vector<float> y = {};  // subset after subset
    std::vector<float> x = {};  // the same way; none: X by point number
    int method = VXPM_LINE;           // of every axis
    std::vector<int> subsetMethods = {};  // none: the axis method
};

class PlotChartTest : public vx::testing::PropertyHost {
protected:
    static constexpr int kWidth = 640, kHeight = 480;

    // The chart with its data set through the properties; a test may set
    // further properties on `hChart` before building.
    BaseGrph& MakeChart(const PlotData& data);
    // Reinitializes the chart and builds one image of width x height pixels:
    // the Graph's per-image state and drawing ranges, in place of its layout
    // a fixed plot rectangle a tenth of the image in from each side (so that
    // expected coordinates stay put), then Plot() into the data layer.
    void Build(int width = kWidth, int height = kHeight);
    // Builds as the partial redraw of the points `redrawn` over an image
    // that showed the points `shown`.
    void BuildPartial(const std::vector<UINT>& shown, const std::vector<UINT>& redrawn);
    // Where a value pair lands against the bottom X and the left Y axis of
    // the first shown axis (X is the point number in the Graph).
    std::pair<int, int> PlottedAt(double x, double y) const;
    // What the last build recorded into the data layer.
    std::vector<MetafileRecord> DataRecords() const;
    // The hot spots the last build left, in order.
    std::vector<VXHOTSPOT> HotSpots() const;
    // The data layer played onto white, against tests/golden/NAME.png.
    void ExpectDataLayerMatchesGolden(const std::string& name) const;

    // What the build draws into the data layer: the Graph's plotting
    // dispatch; a test of one routine may call it alone instead.
    virtual void Plot();

    HWND hChart{};
    BaseGrph* graph = nullptr;

private:
    void LayOutFixedPlot();
    void PlotInView();
    int width_ = kWidth, height_ = kHeight;
    std::optional<std::pair<std::vector<UINT>, std::vector<UINT>>> partial_;  // shown, redrawn
};

}  // namespace vxtest
