// Shared by the window manager's tests: a class whose procedure records
// every message and lets a test hook in, and a fixture that leaves a clean
// desk behind.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/testing/test_interface.h"
#include "vxplatform.h"

namespace vxp::testing {

struct Delivered {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Every recording window's messages, in order, and per-window handlers that
// answer in place of DefWindowProc.
class Recorder {
public:
    static Recorder& Instance();
    std::vector<Delivered> log;
    std::map<uint32_t, std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>> handlers;

    std::vector<UINT> MessagesOf(HWND hwnd) const;
    // The messages of interest to a test, in delivery order.
    std::vector<UINT> Only(std::initializer_list<UINT> kinds, HWND hwnd = HWND()) const;
    int Count(HWND hwnd, UINT message) const;
    void Clear() { log.clear(); }
};

LRESULT CALLBACK RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

class UserTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A recording top-level window and a recording child of it.
    HWND CreateTop(DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT rect = {100, 100, 500, 400});
    HWND CreateChild(HWND parent, int id, DWORD style = WS_CHILD | WS_VISIBLE, RECT rect = {10, 10, 210, 160},
                     const char* className = "RecChild");
    void On(HWND hwnd, std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)> handler);
    Recorder& recorder = Recorder::Instance();

    size_t windowsBefore_ = 0;
    size_t menusBefore_ = 0;
    size_t hooksBefore_ = 0;
};

inline LPARAM HwndParam(HWND hwnd) { return static_cast<LPARAM>(hwnd.value); }

}  // namespace vxp::testing
