// The 3D chart's geometry over the quads of a 400 x 400 grid: the turn to a
// new angle, the shading and the depth sort of each frame against a plain
// std::sort of the same number of float keys; and the mesh build with
// skirts against a plain fill of as many records; each pair in one run.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "charts/graph3d/sgraph3d.h"

namespace {

constexpr int kGrid = 400;
constexpr int kQuads = (kGrid - 1) * (kGrid - 1);  // 159 201
constexpr int kRuns = 5;

template <class Work>
double Seconds(Work work) {
    double best = 1e30;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work(run);
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// A wavy sheet of quads in model space, as the mesh build lays it out.
void FillSheet(CPolygonArray& list) {
    list.SetSize(kQuads);
    const float step = 20.0f / float(kGrid - 1);
    int i = 0;
    for (int row = 0; row + 1 < kGrid; ++row) {
        for (int column = 0; column + 1 < kGrid; ++column, ++i) {
            POLYGON3D& p = list.m_pData[i];
            const int corners[4][2] = {{row, column}, {row, column + 1}, {row + 1, column + 1}, {row + 1, column}};
            for (int k = 0; k < 4; ++k) {
                const float x = -10.0f + step * float(corners[k][1]);
                const float z = -10.0f + step * float(corners[k][0]);
                p.vtx[k] = {x, 5.0f * std::sin(0.7f * x) * std::cos(0.5f * z), z};
            }
            p.nVertices = 4;
            p.crColor = 0x008000;
            p.dwFlags = vx::PolygonFlags(1, row, column);
        }
    }
    list.KeepUnturned();
}

// The same sheet as the chart's data, with its ranges and scales in effect.
void FillData(SGraph3D& chart) {
    chart.m_nSubsets = chart.m_nPoints = kGrid;
    for (NCFloatArray* a : {&chart.m_afXData, &chart.m_afYData, &chart.m_afZData}) a->SetSize(kGrid * kGrid);
    for (int s = 0; s < kGrid; ++s) {
        for (int p = 0; p < kGrid; ++p) {
            const int i = int(chart.CellIndex(s, p));
            chart.m_afXData.SetAt(i, float(p));
            chart.m_afYData.SetAt(i, 5.0f * std::sin(0.05f * float(p)) * std::cos(0.03f * float(s)));
            chart.m_afZData.SetAt(i, float(s));
        }
    }
    chart.ComputeDataRanges();
    chart.ComputeAxisScales();
}

void MeshRow() {
    SGraph3D chart;
    FillData(chart);
    chart.m_bSkirt = TRUE;
    const double mesh = Seconds([&](int) { chart.BuildMesh(1); });
    const int records = chart.m_pPolygons->m_nSize;
    std::vector<POLYGON3D> plain(static_cast<size_t>(records));
    const double fill = Seconds([&](int run) {
        for (int i = 0; i < records; ++i) {
            POLYGON3D& p = plain[size_t(i)];
            const float x = float(i % kGrid) + float(run);
            p.vtx[0] = {x, 0, 0};
            p.vtx[1] = {x, 1, 0};
            p.vtx[2] = {x, 1, 1};
            p.vtx[3] = {x, 0, 1};
            p.nVertices = 4;
            p.crColor = 0x008000;
            p.dwFlags = 1;
        }
    });
    std::printf("mesh build of %d records with skirts: %.2f ms\n", records, mesh * 1e3);
    std::printf("plain fill of %d records:             %.2f ms\n", records, fill * 1e3);
    std::printf("ratio: %.2f\n", mesh / fill);
}

}  // namespace

int main() {
    SGraph3D chart;
    FillSheet(*chart.m_pPolygons);
    const double geometry = Seconds([&](int run) {
        chart.Rotate(0, 1.0f, 0, 30 + 7 * run);
        chart.ShadePolygons(chart.m_pPolygons);
        chart.SortPolygons(chart.m_pPolygons, FALSE);
    });
    std::mt19937 random(7);
    std::uniform_real_distribution<float> key(-15.0f, 15.0f);
    std::vector<float> keys(kQuads);
    for (float& k : keys) k = key(random);
    const double plainSort = Seconds([&](int) {
        std::vector<float> copy = keys;
        std::sort(copy.begin(), copy.end());
    });
    std::printf("turn + shade + depth sort of %d quads: %.2f ms\n", kQuads, geometry * 1e3);
    std::printf("std::sort of %d float keys:          %.2f ms\n", kQuads, plainSort * 1e3);
    std::printf("ratio: %.2f\n", geometry / plainSort);
    MeshRow();
    return 0;
}
