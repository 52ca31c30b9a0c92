// Text exports of big charts: a 3D grid of 400 x 400 cells (X, Z and Y a
// cell) and a polar chart of 4 subsets x 100 000 points (X and Y a point)
// exported as tables to a file, each against the same numbers printed
// with plain snprintf into one string and written to a file, in one run.
//
//     text_cells_bench [DIR]     (the files go to DIR, default /tmp)
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "charts/graph3d/sgraph3d.h"
#include "charts/pgraph/pgraph.h"
#include "vxgraphs.h"

namespace {

using vxbench::Require;

constexpr int kGridSide = 400;
constexpr int kPolarSubsets = 4, kPolarPoints = 100000;
constexpr int kRuns = 3;

// The export as the dialog's defaults leave it, a table with labels,
// subsets as rows, every subset and point; the writer frees the item
// lists, as it frees the dialog's.
void Export(RBaseEnt& chart, int subsets, int points, const std::string& path) {
    TEXTEXPORTOPTIONS options{};
    options.pRowItems = new NCUIntArray;
    options.pColumnItems = new NCUIntArray;
    options.pRowItems->SetSize(subsets);
    options.pColumnItems->SetSize(points);
    for (int s = 0; s < subsets; ++s) options.pRowItems->SetAt(s, UINT(s));
    for (int p = 0; p < points; ++p) options.pColumnItems->SetAt(p, UINT(p));
    options.nLabels = 1;
    options.bSubsetRows = TRUE;
    options.nHeaderRows = options.nHeaderColumns = 1;
    Require(chart.DoTextExport(&options, TRUE, path.c_str(), FALSE) == 1, "DoTextExport");
}

// The table of the same numbers, valueAt(s, p, k) the k-th of a cell's
// `count`, by snprintf into one string, written to the file.
template <class ValueAt>
void PlainTable(const char* format, int subsets, int points, int count, ValueAt valueAt, const std::string& path) {
    std::string text;
    char number[64];
    for (int p = 0; p < points; ++p) text += "\tP" + std::to_string(p + 1);
    text += "\r\n";
    for (int s = 0; s < subsets; ++s) {
        text += "S" + std::to_string(s + 1);
        for (int p = 0; p < points; ++p) {
            text += '\t';
            for (int k = 0; k < count; ++k) {
                if (k > 0) text += ", ";
                std::snprintf(number, sizeof number, format, valueAt(s, p, k));
                text += number;
            }
        }
        text += "\r\n";
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    Require(file != nullptr, "fopen");
    Require(std::fwrite(text.data(), 1, text.size(), file) == text.size(), "fwrite");
    std::fclose(file);
}

void FillGrid(SGraph3D& chart) {
    Require(chart.InitDefaults(), "SGraph3D::InitDefaults");
    chart.m_nSubsets = chart.m_nPoints = kGridSide;
    const int cells = kGridSide * kGridSide;
    for (NCFloatArray* a : {&chart.m_afXData, &chart.m_afYData, &chart.m_afZData}) a->SetSize(cells);
    for (int s = 0; s < kGridSide; ++s)
        for (int p = 0; p < kGridSide; ++p) {
            const int i = int(chart.CellIndex(s, p));
            chart.m_afXData.SetAt(i, float(p) * 0.25f);
            chart.m_afZData.SetAt(i, float(s) * 0.5f);
            chart.m_afYData.SetAt(i, 100.0f * std::sin(float(s) * 0.03f) * std::cos(float(p) * 0.02f));
        }
    Require(chart.Reinitialize(), "SGraph3D::Reinitialize");
}

void FillPolar(PGraph& chart) {
    Require(chart.InitDefaults(), "PGraph::InitDefaults");
    chart.m_nSubsets = kPolarSubsets;
    chart.m_nPoints = kPolarPoints;
    std::vector<float> x(size_t(kPolarSubsets) * kPolarPoints), y(x.size());
    for (int s = 0; s < kPolarSubsets; ++s)
        for (int p = 0; p < kPolarPoints; ++p) {
            const size_t i = size_t(s) * kPolarPoints + size_t(p);
            x[i] = 0.001f + 360.0f * float(p) / float(kPolarPoints);
            y[i] = 10.0f + float(s) + 2.0f * std::sin(float(p) * 0.01f);
        }
    chart.m_afXData.SetFromBuffer(x.data(), int(x.size()));
    chart.m_afYData.SetFromBuffer(y.data(), int(y.size()));
    Require(chart.Reinitialize(), "PGraph::Reinitialize");
}

void Report(const char* what, double exported, double plain) {
    std::printf("  %-34s export %8.3f s   plain snprintf %8.3f s   %6.2f x plain\n", what, exported, plain,
                exported / plain);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : "/tmp";
    std::printf("text_cells_bench: text exports as tables to a file, fastest of %d runs\n", kRuns);

    SGraph3D grid;
    FillGrid(grid);
    const char* gridFormat = LPCSTR(grid.m_strNumberFormat);
    const double gridExport =
        vxbench::FastestOf(kRuns, [&] { Export(grid, kGridSide, kGridSide, folder + "/text_cells_grid.txt"); });
    const NCFloatArray* axes[] = {&grid.m_afXData, &grid.m_afZData, &grid.m_afYData};
    const double gridPlain = vxbench::FastestOf(kRuns, [&] {
        PlainTable(gridFormat, kGridSide, kGridSide, 3,
                   [&](int s, int p, int k) { return double(axes[k]->GetAt(int(grid.CellIndex(s, p)))); },
                   folder + "/text_cells_grid_plain.txt");
    });
    Report("3D grid 400 x 400 (X, Z, Y):", gridExport, gridPlain);

    PGraph polar;
    FillPolar(polar);
    const char* polarFormat = LPCSTR(polar.m_strNumberFormat);
    const double polarExport = vxbench::FastestOf(
        kRuns, [&] { Export(polar, kPolarSubsets, kPolarPoints, folder + "/text_cells_polar.txt"); });
    const double polarPlain = vxbench::FastestOf(kRuns, [&] {
        PlainTable(polarFormat, kPolarSubsets, kPolarPoints, 2,
                   [&](int s, int p, int k) {
                       const int i = s * kPolarPoints + p;
                       return double(k == 0 ? polar.m_afXData.GetAt(i) : polar.m_afYData.GetAt(i));
                   },
                   folder + "/text_cells_polar_plain.txt");
    });
    Report("polar 4 x 100 000 (X, Y):", polarExport, polarPlain);
    return 0;
}
