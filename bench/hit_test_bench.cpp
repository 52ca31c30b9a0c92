// The hit test as the mouse drives it: VXgethotspot at 1000 points spread
// over the image of a Graph of 4 subsets x 250000 points with a hot spot for
// every data point it draws (points that fall on the place of the last
// one drawn are left out, with their hot spots), against the same number of linear scans, from the last
// record, of a plain array of as many rectangles.  The search runs on every
// mouse move once the cursor shape follows the hot spots, so its cost over
// the bare scan is what a host pays per move.
// Built as a host is, against the shipped libraries.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench_timing.h"
#include "host_window.h"
#include "random_walk_graph.h"
#include "vxgraphs.h"

namespace {

using vxbench::Clock;
using vxbench::SecondsSince;
using vxbench::Require;

constexpr int kSubsets = 4;
constexpr int kPoints = 250000;
constexpr int kSearches = 1000;
constexpr int kRuns = 5;
constexpr int kWidth = 800, kHeight = 600;

// A Graph in a window of random walks drawn as points with their hot
// spots, its image built at the client size.
HWND MakeChart(HWND host) {
    const HWND chart = vxbench::MakeRandomWalkGraph(host, kSubsets, kPoints, kWidth, kHeight);
    VXnset(chart, VXP_nPLOTTINGMETHOD, VXPM_POINT);
    VXnset(chart, VXP_bDATAHOTSPOTS, 1);
    VXnset(chart, VXP_nHOTSPOTPOINTLIMIT, kSubsets * kPoints);
    Require(VXreinitialize(chart) && VXresetimage(chart, 0, 0), "the image build");
    return chart;
}

// Points on a 40 x 25 grid over the client area.
std::vector<POINT> SpreadPoints(HWND chart) {
    RECT client{};
    GetClientRect(chart, &client);
    std::vector<POINT> points;
    for (int i = 0; i < kSearches; ++i)
        points.push_back({(i % 40) * client.right / 40 + 7, (i / 40) * client.bottom / 25 + 5});
    return points;
}

struct Plain {
    LONG left, top, right, bottom;
    int type, index1, index2;
};

// The bare search: the last rectangle holding the point, -1 for none.
int LastContaining(const std::vector<Plain>& rects, POINT p) {
    for (size_t i = rects.size(); i-- > 0;) {
        const Plain& r = rects[i];
        if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) return int(i);
    }
    return -1;
}

template <class Search>
double FastestSeconds(Search search) {
    double best = 1e30;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = Clock::now();
        search();
        best = std::min(best, SecondsSince(start));
    }
    return best;
}

}  // namespace

int main() {
    const HWND host = vxbench::MakeHostWindow("HitTestBench", kWidth, kHeight);
    Require(host != HWND(), "CreateWindowEx");
    const HWND chart = MakeChart(host);
    const int records = VXgethotspotdata(chart, VXHA_IMAGE, -1, nullptr);
    Require(records > 0, "recording the data points' hot spots");
    // The image's hot spots in client pixels, as the plain array.
    std::vector<Plain> rects(static_cast<size_t>(records));
    const std::vector<POINT> points = SpreadPoints(chart);
    long hits = 0, plainHits = 0;
    const double library = FastestSeconds([&] {
        hits = 0;
        for (POINT p : points) {
            VXgethotspot(chart, p.x, p.y);
            VXHOTSPOT hit{};
            VXvget(chart, VXP_hsHOTSPOTDATA, &hit);
            hits += hit.nType == VXHS_DATAPOINT;
        }
    });
    for (int i = 0; i < records; ++i) {
        VXHOTSPOT spot{};
        VXgethotspotdata(chart, VXHA_IMAGE, i, &spot);
        rects[size_t(i)] = {spot.rcArea.left, spot.rcArea.top, spot.rcArea.right, spot.rcArea.bottom, spot.nType,
                            spot.nIndex1, spot.nIndex2};
    }
    const double plain = FastestSeconds([&] {
        plainHits = 0;
        for (POINT p : points) {
            const int i = LastContaining(rects, p);
            plainHits += i >= 0 && rects[size_t(i)].type == VXHS_DATAPOINT;
        }
    });
    std::printf("hit test: %d searches of %d image hot spots (Graph, %d subsets x %d points, %d x %d)\n", kSearches,
                records, kSubsets, kPoints, kWidth, kHeight);
    std::printf("  VXgethotspot          %.6f s   (%ld data points hit)\n", library, hits);
    std::printf("  plain linear scans    %.6f s   (%ld hit)\n", plain, plainHits);
    std::printf("  ratio                 %.2f\n", plain > 0.0 ? library / plain : 0.0);
    VXdestroy(chart);
    DestroyWindow(host);
    return 0;
}
