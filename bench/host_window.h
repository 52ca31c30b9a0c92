// The top-level window in which a benchmark host shows its chart.
#pragma once

#include "vxplatform.h"

namespace vxbench {

// Visible, with room for a chart of width x height at (10, 10).
inline HWND MakeHostWindow(const char* className, int width, int height) {
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = className;
    RegisterClass(&wc);
    return CreateWindowEx(0, className, "bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, width + 40, height + 60,
                          HWND(), HMENU(), HINSTANCE(), nullptr);
}

}  // namespace vxbench
