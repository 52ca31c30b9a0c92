// A chart in a recording host window: the host's window procedure keeps
// every WM_COMMAND, WM_CLEAR and VXWM_REPAINT it gets, and a test may act inside one (as
// a host handler may, VXdestroy included).
#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

#include "frame/chart_host.h"
#include "frame/chart_registry.h"
#include "frame/rbase_ent.h"
#include "platform/testing/test_interface.h"
#include "vxgraphs_window.h"

namespace vx::testing {

struct HostMessage {
    UINT message;
    UINT id;
    UINT code;
    HWND source;
    RECT area{};  // the rectangle a VXWM_REPAINT points at, else empty
};

// The platform makes the system colour brushes once per process, when a
// scroll bar first paints; they are made before any test counts handles.
class PaintWarmUp : public ::testing::Environment {
public:
    void SetUp() override {
        for (int index = 0; index < COLOR_COUNT; ++index) GetSysColorBrush(index);
    }
};

inline ::testing::Environment* const kPaintWarmUp = ::testing::AddGlobalTestEnvironment(new PaintWarmUp);

class WindowHost : public ChartHost {
protected:
    static constexpr int kHostWidth = 400, kHostHeight = 310;
    static constexpr RECT kRect = {20, 30, 320, 230};

    WindowHost() {
        current_ = this;
        WNDCLASS wc{};
        wc.lpfnWndProc = RecordingProc;
        wc.lpszClassName = "RecordingChartHost";
        RegisterClass(&wc);
        recorder = CreateWindowEx(0, "RecordingChartHost", "", WS_POPUP | WS_VISIBLE, 0, 0, kHostWidth,
                                  kHostHeight, HWND(), HMENU(), HINSTANCE(), nullptr);
    }

    void TearDown() override {
        if (chartHandle && FindChart(chartHandle)) VXdestroy(chartHandle);
        if (IsWindow(recorder)) DestroyWindow(recorder);
        vxp::testing::Reset();
        current_ = nullptr;
        ChartHost::TearDown();
    }

    // A graph in the recording host with nothing pending and no image, so a
    // paint shows exactly the image the test puts in.
    RBaseEnt& MakeChart(int objectType = VXOT_GRAPH) {
        chartHandle = VXcreate(objectType, WS_VISIBLE, &kRect, recorder, kChartId);
        RBaseEnt* chart = FindChart(chartHandle);
        EXPECT_NE(chart, nullptr);
        vxp::testing::RunUntilIdle();
        chart->m_bReinitPending = chart->m_bResetPending = FALSE;
        if (chart->m_hDisplayMeta) DeleteMetaFile(chart->m_hDisplayMeta);
        chart->m_hDisplayMeta = HMETAFILE();
        received.clear();
        debugLines.clear();
        return *chart;
    }

    // A key pressed on the focused window, with everything it posts handled.
    static void Press(int key) {
        vxp::testing::PressKey(key);
        vxp::testing::RunUntilIdle();
    }

    std::vector<UINT> Codes() const {
        std::vector<UINT> codes;
        for (const HostMessage& m : received)
            if (m.message == WM_COMMAND) codes.push_back(m.code);
        return codes;
    }

    // The notifications of the given codes, in the order received.
    std::vector<UINT> CodesAmong(std::initializer_list<UINT> wanted) const {
        std::vector<UINT> codes;
        for (UINT code : Codes())
            if (std::find(wanted.begin(), wanted.end(), code) != wanted.end()) codes.push_back(code);
        return codes;
    }

    HWND recorder{};
    HWND chartHandle{};
    std::vector<HostMessage> received;
    std::function<void(const HostMessage&)> onMessage;

private:
    static LRESULT CALLBACK RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (current_ && (message == WM_COMMAND || message == WM_CLEAR || message == VXWM_REPAINT)) {
            HostMessage m{message, LOWORD(wParam), HIWORD(wParam), HWND(static_cast<uint32_t>(lParam))};
            if (message == VXWM_REPAINT && lParam) m.area = *reinterpret_cast<const RECT*>(lParam);
            current_->received.push_back(m);
            if (current_->onMessage) current_->onMessage(m);
            return 0;
        }
        return DefWindowProc(hwnd, message, wParam, lParam);
    }

    static inline WindowHost* current_ = nullptr;
};

}  // namespace vx::testing
