// A host that copies a filled Graph to the clipboard and to files, and
// reads back what arrived there.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "frame/chart_host.h"
#include "platform/testing/test_interface.h"
#include "platform/user/clipboard.h"

namespace vx::testing {

using Bytes = std::vector<BYTE>;

inline Bytes FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ImageOutputsHost : public ChartHost {
protected:
    void TearDown() override {
        for (HWND chart : charts_) VXdestroy(chart);
        vxp::user::ResetClipboard();
        for (const std::string& path : files_) std::remove(path.c_str());
        ChartHost::TearDown();
    }

    // A Graph of three subsets in the host window, built once.
    HWND SampleGraph(int type = VXOT_GRAPH) {
        const HWND chart = VXcreate(type, WS_CHILD | WS_VISIBLE, &kChartRect, hostWindow, kChartId);
        charts_.push_back(chart);
        VXnset(chart, VXP_nSUBSETS, 3);
        VXnset(chart, VXP_nPOINTS, 6);
        const float values[18] = {4, 6, 5, 8, 7, 9, 2, 3, 5, 4, 6, 5, 7, 5, 6, 3, 4, 2};
        VXvset(chart, VXP_afYDATA, values, 18);
        VXszset(chart, VXP_szMAINTITLE, "Quarterly output");
        VXreinitialize(chart);
        VXresetimage(chart, 0, 0);
        return chart;
    }

    // The chart painted in its shown window, and its client size.
    HWND ShownGraph(SIZE* client) {
        const HWND chart = SampleGraph();
        ShowWindow(hostWindow, SW_SHOW);
        UpdateWindow(chart);
        RECT rect{};
        GetClientRect(chart, &rect);
        *client = {rect.right, rect.bottom};
        return chart;
    }

    // A file name of this test and process, removed when the test ends.
    std::string Path(const std::string& name) {
        files_.push_back(::testing::TempDir() + "image_outputs_" + std::to_string(getpid()) + "_" +
                         ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + name);
        return files_.back();
    }

    // The bytes of a clipboard block, empty when the format is absent.
    static Bytes ClipboardBlock(UINT format) {
        Bytes bytes;
        if (!OpenClipboard(HWND())) return bytes;
        if (const HGLOBAL block = HGLOBAL(GetClipboardData(format))) {
            const auto* data = static_cast<const BYTE*>(GlobalLock(block));
            bytes.assign(data, data + GlobalSize(block));
            GlobalUnlock(block);
        }
        CloseClipboard();
        return bytes;
    }

    static std::vector<UINT> ClipboardFormats() {
        std::vector<UINT> formats;
        if (!OpenClipboard(HWND())) return formats;
        for (UINT f = EnumClipboardFormats(0); f; f = EnumClipboardFormats(f)) formats.push_back(f);
        CloseClipboard();
        return formats;
    }

private:
    std::vector<HWND> charts_;
    std::vector<std::string> files_;
};

}  // namespace vx::testing
