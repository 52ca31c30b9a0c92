// A chart kind that records what the base input handlers ask of it: the
// virtual operations they call and the messages they send to the chart
// itself.  It sits in the recording host, so the host's notifications are
// recorded too.
#pragma once

#include <vector>

#include "frame/window_host.h"
#include "vxgraphs_window.h"

namespace vx::testing {

struct SentToChart {
    UINT message;
    WPARAM wParam;
    bool operator==(const SentToChart&) const = default;
};

// Kept by the fixture, so it outlives a chart the host destroyed.
struct InputLog {
    std::vector<SentToChart> sent;  // scroll, command and paint messages
    std::vector<int> cursorMoves;
    std::vector<POINT> menuPoints;
    int customizeLaunches = 0;
    int textExports = 0;
    int hitTests = 0;
    int imageBuilds = 0;

    // The scroll and command messages, without the paints.
    std::vector<SentToChart> Commands() const {
        std::vector<SentToChart> commands;
        for (const SentToChart& s : sent)
            if (s.message != WM_PAINT) commands.push_back(s);
        return commands;
    }
    bool Painted() const {
        for (const SentToChart& s : sent)
            if (s.message == WM_PAINT) return true;
        return false;
    }
};

class InputChart : public RBaseEnt {
public:
    explicit InputChart(InputLog& log) : log_(log) {}

    void MoveCursor(int nAction) override { log_.cursorMoves.push_back(nAction); }
    int LaunchCustomize() override {
        ++log_.customizeLaunches;
        return 0;
    }
    int LaunchTextExport(BOOL, LPCSTR) override {
        ++log_.textExports;
        return 1;
    }
    BOOL ShowPopupMenu(int x, int y) override {
        log_.menuPoints.push_back({x, y});
        return FALSE;
    }
    void HitTest(int x, int y) override {
        ++log_.hitTests;
        RBaseEnt::HitTest(x, y);
    }
    BOOL ResetImage(int, int, int) override {
        ++log_.imageBuilds;
        return TRUE;
    }
    // As the chart kinds end theirs.
    BOOL ReinitializeCustoms() override { return RBaseEnt::ReinitializeCustoms() && Notify(VXWN_REINITIALIZED); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_HSCROLL || message == WM_VSCROLL || message == WM_COMMAND || message == WM_PAINT)
            log_.sent.push_back({message, wParam});
        return RBaseEnt::WindowProc(message, wParam, lParam);
    }

private:
    InputLog& log_;
};

class InputChartHost : public WindowHost {
protected:
    static constexpr int kClientWidth = kRect.right - kRect.left, kClientHeight = kRect.bottom - kRect.top;

    // Registered as VXcreate would, so the host may VXdestroy it; with the
    // focus, nothing pending or recorded yet, and logical units equal to
    // client pixels unless a test scales them.
    InputChart& MakeInputChart(WORD objectType = VXOT_GRAPH) {
        auto* chart = new InputChart(log);
        chart->InitDefaults();
        chart->m_wObjectType = objectType;
        EXPECT_TRUE(chart->Create("VXGraphClass", "", WS_CHILD | WS_VISIBLE, kRect, CWnd::FromHandle(recorder),
                                  kChartId));
        chartHandle = chart->GetSafeHwnd();
        RegisterChart(chartHandle, chart);
        chart->m_nLogicalWidth = kClientWidth;
        chart->m_nLogicalHeight = kClientHeight;
        chart->m_bReinitPending = chart->m_bResetPending = FALSE;
        SetFocus(chartHandle);
        vxp::testing::RunUntilIdle();
        Forget();
        return *chart;
    }

    void Forget() {
        received.clear();
        log = InputLog();
    }

    InputLog log;
};

}  // namespace vx::testing
