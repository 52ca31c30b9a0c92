// A large 3D surface the way a host draws it: a 400 x 400 grid (159 201
// quads) set through the public interface, shaded at 30 degrees, the image
// built at 800 x 600 by VXresetimage and its display metafile played into
// a memory bitmap and written as a PNG file; beside it, in the same run,
// the same projected quads in the same colours as plain Polygon calls on a
// memory DC, the drawing that the library adds its work to.
//
//     surface_render_bench [--write-data DIR] [--png DIR]
//
// --write-data writes the grid's X, Y and Z values as raw floats (subset
// after subset, 400 x 400 each) into DIR for other tools to draw; --png
// writes the picture into DIR, timed with the output.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "charts/graph3d/sgraph3d.h"
#include "frame/chart_dll_app.h"
#include "frame/chart_registry.h"
#include "host_window.h"
#include "memory_bitmap.h"
#include "platform/kernel/modules.h"
#include "vxgraphs.h"

namespace {

using vxbench::Clock;
using vxbench::Require;
using vxbench::SecondsSince;

constexpr int kGrid = 400;
constexpr int kWidth = 800, kHeight = 600;
constexpr int kRuns = 3;
constexpr int kRotation = 30, kElevation = 20;
constexpr unsigned kSeed = 20260;

struct Grid {
    std::vector<float> x, y, z;
};

// Two hills and a valley with a little noise from the fixed seed, on
// X = point and Z = subset.
Grid MakeGrid() {
    Grid grid;
    const size_t cells = size_t(kGrid) * kGrid;
    grid.x.resize(cells);
    grid.y.resize(cells);
    grid.z.resize(cells);
    std::mt19937 random(kSeed);
    std::uniform_real_distribution<float> noise(-0.002f, 0.002f);
    for (int s = 0; s < kGrid; ++s) {
        for (int p = 0; p < kGrid; ++p) {
            const size_t i = size_t(s) * kGrid + size_t(p);
            const float u = float(p) / (kGrid - 1) * 6.0f - 3.0f, v = float(s) / (kGrid - 1) * 6.0f - 3.0f;
            grid.x[i] = float(p);
            grid.z[i] = float(s);
            grid.y[i] = 3.0f * std::exp(-(u - 1) * (u - 1) - v * v) - 2.0f * std::exp(-(u + 1) * (u + 1) - (v - 1) * (v - 1)) +
                        noise(random);
        }
    }
    return grid;
}

struct Run {
    double seconds = 0.0;
    int quads = 0;
};

// Without a parent the chart has no window of its own, as for an export.
HWND MakeSurface(const Grid& grid, HWND parent = HWND()) {
    const RECT area{0, 0, kWidth, kHeight};
    const HWND chart = VXcreate(VXOT_SGRAPH3D, parent ? WS_VISIBLE : 0, &area, parent, 1);
    Require(bool(chart), "VXcreate");
    Require(VXnset(chart, VXP_nSUBSETS, kGrid) && VXnset(chart, VXP_nPOINTS, kGrid), "VXnset(size)");
    const int cells = kGrid * kGrid;
    Require(VXvset(chart, VXP_afXDATA, grid.x.data(), cells) && VXvset(chart, VXP_afYDATA, grid.y.data(), cells) &&
                VXvset(chart, VXP_afZDATA, grid.z.data(), cells),
            "VXvset(data)");
    Require(VXnset(chart, VXP_nPLOTTINGMETHOD, VXPS_SHADING) && VXnset(chart, VXP_nROTATION, kRotation) &&
                VXnset(chart, VXP_nELEVATION, kElevation),
            "VXnset(view)");
    return chart;
}

// Ours: from the data in memory to the PNG file on disk, in a fresh chart.
Run RunOurs(const Grid& grid, const std::string& png) {
    const Clock::time_point start = Clock::now();
    const HWND chart = MakeSurface(grid);
    Require(VXreinitialize(chart), "VXreinitialize");
    Require(VXresetimage(chart, kWidth, kHeight), "VXresetimage");
    const HMETAFILE meta = VXgetmeta(chart);
    Require(bool(meta), "VXgetmeta");
    vxbench::MemoryBitmap bitmap(kWidth, kHeight);
    Require(bitmap.Usable(), "making the memory bitmap");
    vxbench::MapImageOntoBitmap(bitmap.Dc(), kWidth, kHeight);
    Require(PlayMetaFile(bitmap.Dc(), meta), "PlayMetaFile");
    const PixelRows picture{bitmap.Pixels(), kWidth, kHeight};
    if (!png.empty()) Require(vxbench::WritePng(picture, PngThreadsFor(picture), png), "writing the PNG file");
    Run run{SecondsSince(start), 0};
    const auto* surface = static_cast<SGraph3D*>(vx::FindChart(chart));
    Require(surface && surface->m_pPolygons, "finding the chart");
    run.quads = surface->m_pPolygons->m_nSize;
    Require(VXdestroy(chart), "VXdestroy");
    return run;
}

struct PlainQuad {
    POINT corners[4];
    COLORREF color;
};

// The quads as the chart drew them: projected, in painting order, shaded.
std::vector<PlainQuad> ProjectedQuads(const Grid& grid) {
    const HWND chart = MakeSurface(grid);
    Require(VXreinitialize(chart) && VXresetimage(chart, kWidth, kHeight), "building the baseline's picture");
    const auto* surface = static_cast<SGraph3D*>(vx::FindChart(chart));
    Require(surface && surface->m_pPolygons, "finding the chart");
    const CPolygonArray& list = *surface->m_pPolygons;
    std::vector<PlainQuad> quads;
    quads.reserve(size_t(list.m_nSize));
    for (int i = 0; i < list.m_nSize; ++i) {
        const POLYGON3D& p = list.m_pData[i];
        if (p.nVertices != 4 || vx::ShadeLevel(p) == 0) continue;
        PlainQuad quad{};
        for (int k = 0; k < 4; ++k) quad.corners[k] = surface->DataPointOnScreen(p.vtx[k]);
        quad.color = surface->ShadedColor(p, list.m_crDefault);
        quads.push_back(quad);
    }
    Require(VXdestroy(chart), "VXdestroy");
    return quads;
}

// The plain form: a brush a colour change and one Polygon a quad, without
// an outline, on a memory DC.
double PlainSeconds(const std::vector<PlainQuad>& quads) {
    return vxbench::FastestOf(kRuns, [&] {
        vxbench::MemoryBitmap bitmap(kWidth, kHeight);
        Require(bitmap.Usable(), "making the baseline's memory bitmap");
        SelectObject(bitmap.Dc(), GetStockObject(NULL_PEN));
        COLORREF last = 0xFFFFFFFF;
        HBRUSH brush{};
        for (const PlainQuad& quad : quads) {
            if (quad.color != last) {
                const HBRUSH next = CreateSolidBrush(quad.color);
                SelectObject(bitmap.Dc(), next);
                if (brush) DeleteObject(brush);
                brush = next;
                last = quad.color;
            }
            Polygon(bitmap.Dc(), quad.corners, 4);
        }
        SelectObject(bitmap.Dc(), GetStockObject(WHITE_BRUSH));
        if (brush) DeleteObject(brush);
    });
}

// One degree of turn as the user gives it: the chart window's scroll-bar
// line step, drawn in the low detail of a movement, against the same step
// built in full detail as the movement's end does.
struct StepTimes {
    double lowDetail = 0.0, full = 0.0;
};

StepTimes TimeRotationSteps(const Grid& grid) {
    const HWND host = vxbench::MakeHostWindow("SurfaceRenderBench", kWidth, kHeight);
    Require(bool(host), "making the host window");
    const HWND chart = MakeSurface(grid, host);
    Require(VXreinitialize(chart) && VXresetimage(chart, kWidth, kHeight), "building the picture to turn");
    const auto* surface = static_cast<SGraph3D*>(vx::FindChart(chart));
    Require(surface != nullptr, "finding the chart");
    StepTimes times;
    times.lowDetail = vxbench::FastestOf(kRuns, [&] { SendMessage(chart, WM_HSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0); });
    Require(surface->m_bInteractive && surface->m_nAppliedRotation == kRotation + kRuns, "turning by the scroll bar");
    SendMessage(chart, WM_HSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
    Require(!surface->m_bInteractive, "ending the movement");
    times.full = vxbench::FastestOf(kRuns, [&] {
        Require(VXnset(chart, VXP_nROTATION, surface->m_nAppliedRotation + 1) && VXresetimage(chart, kWidth, kHeight),
                "turning in full detail");
    });
    Require(VXdestroy(chart), "VXdestroy");
    DestroyWindow(host);
    return times;
}

std::string Argument(int argc, char** argv, const char* name) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0) return argv[i + 1];
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    const std::string dataFolder = Argument(argc, argv, "--write-data");
    const std::string pngFolder = Argument(argc, argv, "--png");
    // The library's code is linked in, so the program starts its application
    // object as a load of the library would.
    CChartDllApp app;
    app.m_hInstance = vxp::RegisterModule("vxgraphs.dll");
    AfxSetInstanceHandle(app.m_hInstance);
    Require(app.InitInstance(), "starting the library");
    const Grid grid = MakeGrid();
    if (!dataFolder.empty()) {
        Require(vxbench::WriteRawFloats(dataFolder + "/surface_x.f32", grid.x) &&
                    vxbench::WriteRawFloats(dataFolder + "/surface_y.f32", grid.y) &&
                    vxbench::WriteRawFloats(dataFolder + "/surface_z.f32", grid.z),
                "writing the data files");
    }
    const std::string png = pngFolder.empty() ? std::string() : pngFolder + "/surface_render.png";
    Run ours{1e30, 0};
    for (int i = 0; i < kRuns; ++i) {
        const Run run = RunOurs(grid, png);
        if (run.seconds < ours.seconds) ours = run;
    }
    const std::vector<PlainQuad> quads = ProjectedQuads(grid);
    const double plain = PlainSeconds(quads);
    std::printf("3D surface %d x %d (%d quads), shaded at %d degrees, elevation %d, %d x %d\n", kGrid, kGrid,
                ours.quads, kRotation, kElevation, kWidth, kHeight);
    std::printf("ours: data set, VXreinitialize, VXresetimage, VXgetmeta played into a memory bitmap%s\n",
                png.empty() ? "" : ", the PNG file written");
    std::printf("plain: the %zu lit quads as Polygon calls on a memory DC, a brush a colour change\n", quads.size());
    std::printf("fastest of %d runs each\n\n", kRuns);
    std::printf("%10s %10s %8s\n", "ours s", "plain s", "ratio");
    std::printf("%10.6f %10.6f %8.2f\n", ours.seconds, plain, ours.seconds / plain);
    const StepTimes step = TimeRotationSteps(grid);
    std::printf("\none degree of turn by the scroll bar: low detail while it moves, full detail at its end\n");
    std::printf("%10s %10s %8s\n", "low s", "full s", "full/low");
    std::printf("%10.6f %10.6f %8.2f\n", step.lowDetail, step.full, step.full / step.lowDetail);
    return 0;
}
