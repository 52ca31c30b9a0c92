// The image exports of a dense line Graph: 4 random walks of 1e6 points in
// an 800 x 600 window, exported through VXcopypngtofile (the export image
// built and played into a bitmap, encoded by the library's PNG writer) and
// VXcopymetatofile (the export image built and written as a placeable
// metafile) and VXcopyjpegtofile (the export image built and played, then
// compressed by libjpeg on one thread, which cannot split a stream), against the same window picture written by the platform's
// own PNG writer (vxp::gdi::WriteDcPng), all in one run; and printed
// through VXprintgraph on the full page of a 300 dpi PDF printer of the
// benchmark's own settings (the export image built at the page's size,
// played into the printer DC, written as PDF).
//
//     export_bench [DIR]     (the files go to DIR, default /tmp)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "frame/chart_dll_app.h"
#include "platform/gdi/png_file.h"
#include "platform/kernel/modules.h"
#include "platform/kernel/profile.h"
#include "random_walks.h"
#include "vxgraphs.h"
#include "vxplatform.h"

namespace {

using vxbench::Require;

constexpr int kSubsets = 4, kPoints = 1000000;
constexpr int kWidth = 800, kHeight = 600;
constexpr int kRuns = 3;
constexpr int kHundredthsOfMmPerInch = 2540, kScreenDpi = 96;

LRESULT CALLBACK HostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, message, wParam, lParam);
}

HWND DenseGraph(HWND host) {
    const RECT rect = {0, 0, kWidth, kHeight};
    const HWND chart = VXcreate(VXOT_GRAPH, WS_VISIBLE, &rect, host, 1);
    Require(chart != HWND(), "VXcreate");
    std::vector<float> values(size_t(kSubsets) * kPoints);
    vxbench::FillRandomWalks(values.data(), kSubsets, kPoints);
    VXnset(chart, VXP_nSUBSETS, kSubsets);
    VXnset(chart, VXP_nPOINTS, kPoints);
    Require(VXvset(chart, VXP_afYDATA, values.data(), int(values.size())) != 0, "VXvset(VXP_afYDATA)");
    VXreinitialize(chart);
    Require(VXresetimage(chart, 0, 0) != 0, "VXresetimage");
    return chart;
}

// The window's picture: the display metafile played into a screen-compatible
// bitmap, written by the platform's PNG writer.
void WriteWindowPicture(HWND chart, const std::string& path) {
    RECT client{};
    GetClientRect(chart, &client);
    const HDC screen = GetDC(HWND());
    const HDC dc = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    ReleaseDC(HWND(), screen);
    const HGDIOBJ old = SelectObject(dc, bitmap);
    SetMapMode(dc, MM_ANISOTROPIC);
    SetViewportExtEx(dc, client.right, client.bottom, nullptr);
    PlayMetaFile(dc, VXgetmeta(chart));
    SetMapMode(dc, MM_TEXT);
    Require(vxp::gdi::WriteDcPng(dc, path), "WriteDcPng");
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

// A Letter-size PDF printer, the default one, writing into `folder`.
void UseBenchPrinter(const std::string& folder) {
    vxp::SetProfileValue("printers", "names", "Bench PDF");
    vxp::SetProfileValue("windows", "device", "Bench PDF,winspool,FILE:");
    vxp::SetProfileValue("printer:Bench PDF", "port", "FILE:");
    vxp::SetProfileValue("printer:Bench PDF", "resolution", "300");
    vxp::SetProfileValue("printer:Bench PDF", "folder", folder);
    vxp::SetProfileValue("printer:Bench PDF", "papers", "1");
    vxp::SetProfileValue("printer:Bench PDF", "paper1", "2159,2794,64,64,64,64,Letter");
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : "/tmp";
    // The library's code is linked in, so the program starts its application
    // object as a load of the library would.
    CChartDllApp app;
    app.m_hInstance = vxp::RegisterModule("vxgraphs.dll");
    AfxSetInstanceHandle(app.m_hInstance);
    Require(app.InitInstance(), "starting the library");
    WNDCLASS wc{};
    wc.lpfnWndProc = HostProc;
    wc.lpszClassName = "ExportBenchHost";
    RegisterClass(&wc);
    const HWND host = CreateWindowEx(0, "ExportBenchHost", "bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                     kWidth + 40, kHeight + 60, HWND(), HMENU(), HINSTANCE(), nullptr);
    const HWND chart = DenseGraph(host);
    RECT client{};
    GetClientRect(chart, &client);
    SIZE pixels = {client.right, client.bottom};
    SIZE hundredths = {pixels.cx * kHundredthsOfMmPerInch / kScreenDpi, pixels.cy * kHundredthsOfMmPerInch / kScreenDpi};
    const std::string png = folder + "/export_bench.png", wmf = folder + "/export_bench.wmf",
                      jpeg = folder + "/export_bench.jpg", plain = folder + "/export_bench_window.png";
    const double window = vxbench::FastestOf(kRuns, [&] { WriteWindowPicture(chart, plain); });
    const double pngExport =
        vxbench::FastestOf(kRuns, [&] { Require(VXcopypngtofile(chart, &pixels, png.c_str()), "VXcopypngtofile"); });
    const double wmfExport =
        vxbench::FastestOf(kRuns, [&] {
            Require(VXcopymetatofile(chart, &hundredths, wmf.c_str()), "VXcopymetatofile");
        });
    const double jpegExport = vxbench::FastestOf(
        kRuns, [&] { Require(VXcopyjpegtofile(chart, &pixels, jpeg.c_str()), "VXcopyjpegtofile"); });
    const std::string printFolder = folder + "/export_bench_print";
    std::filesystem::create_directories(printFolder);
    UseBenchPrinter(printFolder);
    const double printed =
        vxbench::FastestOf(kRuns, [&] { Require(VXprintgraph(chart, HDC(), 0, 0, 0) == 1, "VXprintgraph"); });
    std::filesystem::remove_all(printFolder);
    std::printf("export_bench: a Graph of %d subsets x %d points at %ld x %ld pixels, fastest of %d runs\n",
                kSubsets, kPoints, long(pixels.cx), long(pixels.cy), kRuns);
    std::printf("  window picture (display metafile played, WriteDcPng): %8.3f s\n", window);
    std::printf("  VXcopypngtofile (export built, played, PNG writer):    %8.3f s  %6.2f x the window picture\n",
                pngExport, pngExport / window);
    std::printf("  VXcopymetatofile (export built, placeable metafile):   %8.3f s  %6.2f x the window picture\n",
                wmfExport, wmfExport / window);
    std::printf("  VXcopyjpegtofile (export built, played, libjpeg):      %8.3f s  %6.2f x the window picture\n",
                jpegExport, jpegExport / window);
    std::printf("  VXprintgraph (export built at 300 dpi, played, PDF):  %8.3f s  %6.2f x the window picture\n",
                printed, printed / window);
    VXdestroy(chart);
    DestroyWindow(host);
    app.ExitInstance();
    return 0;
}
