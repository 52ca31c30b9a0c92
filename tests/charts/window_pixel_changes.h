// What a test of a windowed chart reads off its window: the paint of what
// the chart holds now, and how many pixels two readings differ in.
#pragma once

#include "platform/testing/test_interface.h"
#include "vxplatform.h"

namespace vxtest {

inline void Repaint(HWND hwnd) {
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
}

// -1 for readings of different sizes.
inline int DifferingPixels(const vxp::testing::Pixels& a, const vxp::testing::Pixels& b) {
    if (a.width != b.width || a.height != b.height) return -1;
    int n = 0;
    for (size_t i = 0; i < a.colors.size(); ++i) n += a.colors[i] != b.colors[i];
    return n;
}

}  // namespace vxtest
