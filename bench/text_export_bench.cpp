// A Graph's text export as a host starts it: 4 subsets x 250000 points
// exported in List style to a file through VXlaunchtextexport, the dialog
// answered with "Data" and "Maximum Precision", against the same numbers
// written by a plain formatted loop ("%g" and CR LF a line, through stdio),
// in the same run; both files must come out the same.  The fastest of 3
// runs of each.
//
//     text_export_bench [DIR]     (the files go to DIR, default /tmp)
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "frame/chart_dll_app.h"
#include "platform/kernel/modules.h"
#include "platform/testing/dialog_testing.h"
#include "random_walks.h"
#include "resources/dialog_templates.h"
#include "vxgraphs.h"
#include "vxplatform.h"

namespace {

using vxbench::Clock;
using vxbench::Require;
using vxbench::SecondsSince;

constexpr int kSubsets = 4, kPoints = 250000;
constexpr int kRuns = 3;
constexpr RECT kRect = {0, 0, 800, 600};

// The person chooses the bare values at full precision and exports.
void AnswerDialog() {
    vxp::testing::ScriptDialog(
        [](HWND dialog) {
            vxp::testing::ClickDialogItem(dialog, vx::IDC_TEXTEXPORT_DATA);
            vxp::testing::ClickDialogItem(dialog, vx::IDC_TEXTEXPORT_MAXPRECISION);
            vxp::testing::ClickDialogItem(dialog, IDOK);
        },
        {vx::kTextExportDialogTemplate, std::nullopt});
}

// The numbers as the export writes them with these choices.
bool WritePlain(const std::vector<float>& values, const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    for (float value : values) std::fprintf(file, "%g\r\n", double(value));
    return std::fclose(file) == 0;
}

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : "/tmp";
    const std::string exported = folder + "/text_export_bench.txt", plain = folder + "/text_export_bench_plain.txt";
    CChartDllApp app;
    app.m_hInstance = vxp::RegisterModule("vxgraphs.dll");
    AfxSetInstanceHandle(app.m_hInstance);
    Require(app.InitInstance(), "starting the library");
    const HWND chart = VXcreate(VXOT_GRAPH, 0, &kRect, HWND(), 1);
    Require(chart != HWND(), "VXcreate");
    std::vector<float> values(size_t(kSubsets) * kPoints);
    vxbench::FillRandomWalks(values.data(), kSubsets, kPoints);
    VXnset(chart, VXP_nSUBSETS, kSubsets);
    VXnset(chart, VXP_nPOINTS, kPoints);
    Require(VXvset(chart, VXP_afYDATA, values.data(), int(values.size())) != 0, "VXvset(VXP_afYDATA)");
    VXnset(chart, VXP_bMODALDIALOGS, 1);
    double exportTime = 1e30, plainTime = 1e30;
    for (int run = 0; run < kRuns; ++run) {
        AnswerDialog();
        auto start = Clock::now();
        Require(VXlaunchtextexport(chart, TRUE, exported.c_str()) == 1, "VXlaunchtextexport");
        exportTime = std::min(exportTime, SecondsSince(start));
        start = Clock::now();
        Require(WritePlain(values, plain), "the plain loop");
        plainTime = std::min(plainTime, SecondsSince(start));
    }
    const std::string text = FileText(exported);
    Require(!text.empty() && text == FileText(plain), "comparing the two files");
    std::printf("text export of a Graph of %d x %d points, List style: %zu bytes\n", kSubsets, kPoints, text.size());
    std::printf("VXlaunchtextexport %.1f ms, plain fprintf loop %.1f ms\n", exportTime * 1e3, plainTime * 1e3);
    std::printf("ratio export / plain loop: %.2f\n", exportTime / plainTime);
    VXdestroy(chart);
    std::remove(exported.c_str());
    std::remove(plain.c_str());
    app.ExitInstance();
    return 0;
}
