// A dense line Graph the way a host drives it, through the public interface
// alone: 4 random walks of N points set by one VXvset and drawn as one-pixel
// solid lines, the image built at 800 x 600 and its display metafile played
// into a memory bitmap, for N of 1e4, 1e5 and 1e6; then the bare platform
// Polyline of the same 4 x 1e6 points, the drawing that the library adds its
// work to.
//
//     line_graph_bench [--write-data DIR] [--png DIR] [--threads N]
//
// --write-data also writes each N's numbers as raw floats and a description
// of the workload into DIR, so that other charting tools draw the same data.
// --png brings each picture out as far as a PNG file in DIR, timed with the
// output, so that the totals compare with tools that write PNG files; and
// it times the export road, VXcopypngtofile from a fresh chart, in a table
// of its own.
// --threads draws on N threads (VxSetThreads) and writes the PNG files on as
// many, instead of on all the CPUs the process may use.
#include <algorithm>
#include <climits>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>
#include <string>
#include <vector>

#include "banded_png.h"
#include "frame/chart_dll_app.h"
#include "memory_bitmap.h"
#include "platform/kernel/modules.h"
#include "random_walks.h"
#include "vxgraphs.h"
#include "vxplatform.h"

namespace {

constexpr int kSubsets = 4;
constexpr int kWidth = 800, kHeight = 600;
constexpr int kRuns = 3;
constexpr int kSizes[] = {10000, 100000, 1000000};
constexpr const char* kOutputKind =
    "display metafile (VXgetmeta) played into an 800 x 600 memory bitmap (a 32-bit DIB section)";
constexpr const char* kPngOutputKind =
    "display metafile (VXgetmeta) played into an 800 x 600 memory bitmap (a 32-bit DIB section),\n"
    "          its pixels written as an RGB PNG file by the library's encoder (Up filter, zlib\n"
    "          level 2, the rows deflated in bands on the worker pool)";

using Clock = std::chrono::steady_clock;

// --threads, or none: the most threads the PNG writer takes.
int pngThreadsMost = INT_MAX;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// A failed call ends the run, so that a failure is never timed as speed.
void Require(bool ok, const char* call, int n) {
    if (ok) return;
    std::fprintf(stderr, "line_graph_bench: %s failed for N = %d\n", call, n);
    std::exit(1);
}

// Memory that cannot be had ends the run as a failed call, not as a crash.
template <class T>
std::vector<T> Allocate(size_t count, const char* what, int n) {
    std::vector<T> items;
    try {
        items.resize(count);
    } catch (const std::bad_alloc&) {
        Require(false, what, n);
    }
    return items;
}

// kSubsets walks of n points, subset after subset, from the fixed seed.
std::vector<float> RandomWalks(int n) {
    std::vector<float> values = Allocate<float>(size_t(kSubsets) * size_t(n), "allocating the data", n);
    vxbench::FillRandomWalks(values.data(), kSubsets, n);
    return values;
}

struct Phases {
    double data = 0.0, build = 0.0, output = 0.0, total = 0.0;
    UINT metaBytes = 0;
};

// What the picture is checked against, read from the chart before it goes.
struct Expectation {
    RECT plot{};
    COLORREF colors[kSubsets]{};
};

using vxbench::MemoryBitmap;

void MapImageOntoBitmap(HDC dc) { vxbench::MapImageOntoBitmap(dc, kWidth, kHeight); }

Expectation ReadExpectation(HWND chart, int n) {
    Expectation expected;
    Require(VXvget(chart, VXP_rcPLOTAREA, nullptr) == int(sizeof(RECT)) &&
                VXvget(chart, VXP_rcPLOTAREA, &expected.plot) == 0,
            "VXvget(VXP_rcPLOTAREA)", n);
    const int colorBytes = VXvget(chart, VXP_adwSUBSETCOLORS, nullptr);
    Require(colorBytes >= int(sizeof(expected.colors)), "VXvget(VXP_adwSUBSETCOLORS) size", n);
    std::vector<COLORREF> colors(size_t(colorBytes) / sizeof(COLORREF));
    Require(VXvget(chart, VXP_adwSUBSETCOLORS, colors.data()) == 0, "VXvget(VXP_adwSUBSETCOLORS)", n);
    std::copy_n(colors.begin(), kSubsets, expected.colors);
    return expected;
}

// The lines are there: pixels of every subset's colour inside the plot area.
void CheckPicture(const uint32_t* pixels, const Expectation& expected, int n) {
    const RECT& plot = expected.plot;
    Require(plot.left >= 0 && plot.top >= 0 && plot.right <= kWidth && plot.bottom <= kHeight &&
                plot.left < plot.right && plot.top < plot.bottom,
            "the plot area inside the image", n);
    for (int s = 0; s < kSubsets; ++s) {
        const COLORREF c = expected.colors[s];
        const uint32_t wanted = uint32_t(GetRValue(c)) << 16 | uint32_t(GetGValue(c)) << 8 | GetBValue(c);
        bool found = false;
        for (LONG y = plot.top; y < plot.bottom && !found; ++y) {
            const uint32_t* row = pixels + size_t(y) * kWidth;
            found = std::any_of(row + plot.left, row + plot.right,
                                [wanted](uint32_t p) { return (p & 0xFFFFFF) == wanted; });
        }
        if (!found) {
            std::fprintf(stderr, "line_graph_bench: no pixel of subset %d's colour %06X in the plot area for N = %d\n",
                         s + 1, unsigned(c), n);
            std::exit(1);
        }
    }
}

// The picture as a PNG file, closed on disk when this returns.
bool WritePng(const uint32_t* pixels, const std::string& path) {
    const PixelRows picture{pixels, kWidth, kHeight};
    return vxbench::WritePng(picture, std::min(pngThreadsMost, PngThreadsFor(picture)), path);
}

// Every subset a one-pixel solid line, as matplotlib draws them; the
// chart's default line types are partly dashed and dotted.
void SetSolidLines(HWND chart, int n) {
    UINT lineTypes[kSubsets];
    std::fill_n(lineTypes, kSubsets, UINT(VXLT_THINSOLID));
    Require(VXvset(chart, VXP_anSUBSETLINETYPES, lineTypes, kSubsets), "VXvset(VXP_anSUBSETLINETYPES)", n);
}

std::string PngFileName(int n) { return "line_graph_" + std::to_string(n) + ".png"; }
std::string ExportFileName(int n) { return "line_graph_" + std::to_string(n) + "_export.png"; }

void SetData(HWND chart, const std::vector<float>& values, int n) {
    Require(VXnset(chart, VXP_nSUBSETS, kSubsets), "VXnset(VXP_nSUBSETS)", n);
    Require(VXnset(chart, VXP_nPOINTS, n), "VXnset(VXP_nPOINTS)", n);
    Require(VXvset(chart, VXP_afYDATA, values.data(), int(values.size())), "VXvset(VXP_afYDATA)", n);
}

long FileBytes(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return -1;
    std::fseek(file, 0, SEEK_END);
    const long bytes = std::ftell(file);
    std::fclose(file);
    return bytes;
}

// The road a host takes to a picture file: a fresh chart, the data set,
// and the library's own PNG export (image build, export, file written).
struct ExportRun {
    double total = 0.0;
    long bytes = 0;
};

ExportRun ExportOnce(const std::vector<float>& values, int n, const std::string& path) {
    const Clock::time_point start = Clock::now();
    const RECT area{0, 0, kWidth, kHeight};
    const HWND chart = VXcreate(VXOT_GRAPH, 0, &area, HWND(), 1);
    Require(bool(chart), "VXcreate", n);
    SetSolidLines(chart, n);
    SetData(chart, values, n);
    Require(VXreinitialize(chart), "VXreinitialize", n);
    SIZE size{kWidth, kHeight};
    Require(VXcopypngtofile(chart, &size, path.c_str()), "VXcopypngtofile", n);
    Require(VXdestroy(chart), "VXdestroy", n);
    const ExportRun run{SecondsSince(start), FileBytes(path)};
    Require(run.bytes > 0, "reading the exported file's size", n);
    return run;
}

ExportRun FastestExport(const std::vector<float>& values, int n, const std::string& folder) {
    ExportRun best;
    for (int run = 0; run < kRuns; ++run) {
        const ExportRun r = ExportOnce(values, n, folder + "/" + ExportFileName(n));
        if (run == 0 || r.total < best.total) best = r;
    }
    return best;
}

// One run in a fresh chart: every phase timed, the picture checked after
// the clocks stop. With a PNG folder the output phase ends with the file.
Phases RunOnce(const std::vector<float>& values, int n, const std::string& pngFolder) {
    Phases phases;
    const Clock::time_point whole = Clock::now();
    const RECT area{0, 0, kWidth, kHeight};
    const HWND chart = VXcreate(VXOT_GRAPH, 0, &area, HWND(), 1);
    Require(bool(chart), "VXcreate", n);
    SetSolidLines(chart, n);

    Clock::time_point start = Clock::now();
    SetData(chart, values, n);
    phases.data = SecondsSince(start);

    start = Clock::now();
    Require(VXreinitialize(chart), "VXreinitialize", n);
    Require(VXresetimage(chart, kWidth, kHeight), "VXresetimage", n);
    phases.build = SecondsSince(start);

    start = Clock::now();
    const HMETAFILE meta = VXgetmeta(chart);
    Require(bool(meta), "VXgetmeta", n);
    MemoryBitmap bitmap(kWidth, kHeight);
    Require(bitmap.Usable(), "making the memory bitmap", n);
    MapImageOntoBitmap(bitmap.Dc());
    Require(PlayMetaFile(bitmap.Dc(), meta), "PlayMetaFile", n);
    if (!pngFolder.empty()) {
        Require(WritePng(bitmap.Pixels(), pngFolder + "/" + PngFileName(n)), "writing the PNG file", n);
    }
    phases.output = SecondsSince(start);

    phases.metaBytes = GetMetaFileBitsEx(meta, 0, nullptr);
    Require(phases.metaBytes > 0, "GetMetaFileBitsEx", n);
    const Expectation expected = ReadExpectation(chart, n);
    Require(VXdestroy(chart), "VXdestroy", n);
    phases.total = SecondsSince(whole);

    CheckPicture(bitmap.Pixels(), expected, n);
    return phases;
}

Phases FastestRun(const std::vector<float>& values, int n, const std::string& pngFolder) {
    Phases best;
    for (int run = 0; run < kRuns; ++run) {
        const Phases phases = RunOnce(values, n, pngFolder);
        if (run == 0 || phases.total < best.total) best = phases;
    }
    return best;
}

// The walks scaled to the bitmap: the points in turn across its width, the
// values' range over its height.
std::vector<std::vector<POINT>> ScaledToBitmap(const std::vector<float>& values, int n) {
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    const double range = std::max(double(*high) - double(*low), 1e-30);
    std::vector<std::vector<POINT>> lines(kSubsets);
    for (int s = 0; s < kSubsets; ++s) {
        lines[size_t(s)] = Allocate<POINT>(size_t(n), "allocating the baseline's points", n);
        for (int i = 0; i < n; ++i) {
            const double value = values[size_t(s) * size_t(n) + size_t(i)];
            lines[size_t(s)][size_t(i)] = POINT{LONG(int64_t(i) * (kWidth - 1) / std::max(n - 1, 1)),
                                                LONG((double(*high) - value) / range * (kHeight - 1))};
        }
    }
    return lines;
}

// The plain platform polyline: four Polyline calls, the fastest of the runs.
double BaselineSeconds(const std::vector<float>& values, int n) {
    const std::vector<std::vector<POINT>> lines = ScaledToBitmap(values, n);
    double best = 1e30;
    for (int run = 0; run < kRuns; ++run) {
        MemoryBitmap bitmap(kWidth, kHeight);
        Require(bitmap.Usable(), "making the baseline's memory bitmap", n);
        const Clock::time_point start = Clock::now();
        for (const std::vector<POINT>& line : lines)
            Require(Polyline(bitmap.Dc(), line.data(), int(line.size())), "Polyline", n);
        best = std::min(best, SecondsSince(start));
    }
    return best;
}

std::string DataFileName(int n) { return "line_graph_" + std::to_string(n) + ".f32"; }

bool WriteFile(const std::string& path, const void* bytes, size_t size) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}

// Raw little-endian 32-bit floats, subset after subset, whatever the host.
bool WriteData(const std::string& folder, const std::vector<float>& values, int n) {
    return vxbench::WriteRawFloats(folder + "/" + DataFileName(n), values);
}

bool WriteDescription(const std::string& folder) {
    std::string text =
        "Workload of line_graph_bench\n"
        "\n"
        "Chart: a line chart of 4 subsets (series) x N points, N = 10000, 100000 and 1000000,\n"
        "drawn into an image of 800 x 600 pixels with one-pixel solid lines (set so where\n"
        "the tool's default line styles are dashed or dotted), every other setting at the\n"
        "tool's default; the points of a subset evenly spaced along X.\n"
        "\n"
        "Data: 4 random walks a file, made in this order: subset 1 point 1 to N, then\n"
        "subset 2, and so on. Every walk starts at 100 and adds one step a point, in\n"
        "32-bit float arithmetic: value = value + step, the first point already stepped.\n"
        "Generator: xorshift32 (x ^= x << 13; x ^= x >> 17; x ^= x << 5) on an unsigned\n"
        "32-bit state, seed 12345, one state for all 4 walks of a file, started afresh\n"
        "for every N. step = (float)((int32)(x >> 8) - 8388608) / 8388608, in [-1, 1).\n"
        "\n"
        "Files: raw little-endian IEEE 754 32-bit floats, 4 x N values, subset after\n"
        "subset, no header:\n";
    for (int n : kSizes) text += "  " + DataFileName(n) + "  N = " + std::to_string(n) + "\n";
    text +=
        "\n"
        "Timed: setting the data, building the image, bringing the image out (here: its\n"
        "metafile played into a memory bitmap, with --png written on as an RGB PNG file\n"
        "line_graph_N.png) and the whole, the fastest of 3 runs each in a fresh chart.\n";
    return WriteFile(folder + "/line_graph_workload.txt", text.data(), text.size());
}

void PrintHeader(bool png, int threads) {
    std::printf("line_graph_bench: a Graph through the public interface\n");
    std::printf("workload: %d subsets x N points, random walks (xorshift32, seed %u), %d x %d image,\n", kSubsets,
                unsigned(vxbench::kWalkSeed), kWidth, kHeight);
    std::printf("          one-pixel solid lines (VXP_anSUBSETLINETYPES all VXLT_THINSOLID), the Line\n");
    std::printf("          method and every other setting at its default\n");
    std::printf("output:   %s\n", png ? kPngOutputKind : kOutputKind);
    if (threads > 0) std::printf("threads:  %d (--threads)\n", threads);
    else std::printf("threads:  all the CPUs the process may use (or VX_THREADS)\n");
    std::printf("times:    seconds, the fastest of %d runs, each in a fresh chart\n\n", kRuns);
    std::printf("%8s %10s %12s %10s %10s %15s\n", "N", "data set", "image build", "output", "total", "metafile bytes");
}

void PrintRow(int n, const Phases& p) {
    std::printf("%8d %10.6f %12.6f %10.6f %10.6f %15u\n", n, p.data, p.build, p.output, p.total, p.metaBytes);
}

// Lines of their own, which compare_line.py reads beside matplotlib's times.
void PrintExports(const ExportRun (&exports)[std::size(kSizes)]) {
    std::printf("\nexport road: VXcopypngtofile at the chart's defaults (Adam7), from a fresh chart and\n");
    std::printf("the data set to the PNG file written, the fastest of %d runs\n", kRuns);
    std::printf("%8s %8s %10s %12s\n", "", "N", "total", "file bytes");
    for (size_t k = 0; k < std::size(kSizes); ++k)
        std::printf("export %8d %10.6f %12ld\n", kSizes[k], exports[k].total, exports[k].bytes);
}

void PrintNotes(const Phases (&fastest)[std::size(kSizes)], double baseline) {
    std::printf("\ngrowth total(1e5) / total(1e4): %.2f\n", fastest[1].total / fastest[0].total);
    std::printf("growth total(1e6) / total(1e5): %.2f\n", fastest[2].total / fastest[1].total);
    std::printf("(about 10 while the cost grows linearly with the points)\n\n");
    std::printf("note: at 1e4 the Line method draws each subset as one fast polyline (up to 32000\n");
    std::printf("      points in view), from 1e5 on through the ordinary line routine.\n\n");
    std::printf("baseline: plain platform Polyline, %d x %d points into an %d x %d memory bitmap\n", kSubsets,
                kSizes[2], kWidth, kHeight);
    std::printf("4 x 1e6 total %.6f s, plain polyline %.6f s, ratio %.1f\n", fastest[2].total, baseline,
                fastest[2].total / baseline);
}

int Usage(const char* problem, const std::string& option) {
    std::fprintf(stderr, "line_graph_bench: %s %s\nusage: line_graph_bench [--write-data DIR] [--png DIR] [--threads N]\n",
                 problem, option.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // The library's code is linked in, so the program starts its application
    // object as a load of the library would.
    CChartDllApp app;
    app.m_hInstance = vxp::RegisterModule("vxgraphs.dll");
    AfxSetInstanceHandle(app.m_hInstance);
    if (!app.InitInstance()) {
        std::fprintf(stderr, "line_graph_bench: the library did not start\n");
        return 1;
    }
    std::string dataFolder, pngFolder;
    int threads = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const bool known = option == "--write-data" || option == "--png" || option == "--threads";
        if (!known) return Usage("unknown option", option);
        if (i + 1 >= argc) return Usage("no value after", option);
        const char* value = argv[++i];
        if (option != "--threads") {
            (option == "--png" ? pngFolder : dataFolder) = value;
            continue;
        }
        char* end = nullptr;
        const long count = std::strtol(value, &end, 10);
        if (*value == '\0' || *end != '\0' || count < 1 || count > INT_MAX || !VxSetThreads(int(count)))
            return Usage("no thread count from 1 to 1024:", value);
        threads = int(count);
        pngThreadsMost = threads;
    }
    if (!dataFolder.empty() && !WriteDescription(dataFolder)) {
        std::fprintf(stderr, "line_graph_bench: cannot write %s/line_graph_workload.txt\n", dataFolder.c_str());
        return 1;
    }

    PrintHeader(!pngFolder.empty(), threads);
    Phases fastest[std::size(kSizes)];
    ExportRun exports[std::size(kSizes)];
    std::vector<float> largest;
    for (size_t k = 0; k < std::size(kSizes); ++k) {
        const int n = kSizes[k];
        std::vector<float> values = RandomWalks(n);
        if (!dataFolder.empty() && !WriteData(dataFolder, values, n)) {
            std::fprintf(stderr, "line_graph_bench: cannot write %s/%s\n", dataFolder.c_str(),
                         DataFileName(n).c_str());
            return 1;
        }
        fastest[k] = FastestRun(values, n, pngFolder);
        PrintRow(n, fastest[k]);
        std::fflush(stdout);
        if (!pngFolder.empty()) exports[k] = FastestExport(values, n, pngFolder);
        if (k + 1 == std::size(kSizes)) largest = std::move(values);
    }
    if (!pngFolder.empty()) PrintExports(exports);
    PrintNotes(fastest, BaselineSeconds(largest, kSizes[2]));
    return 0;
}
