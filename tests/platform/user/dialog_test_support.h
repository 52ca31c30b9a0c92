// A fixture dialog with a control of each kind, the dialog procedure that
// records what it is told, and a fixture that leaves no dialog behind.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/testing/dialog_testing.h"
#include "platform/user/dialog_template.h"
#include "user_test_support.h"

namespace vxp::testing {

enum FixtureId : WORD {
    kFixtureTemplate = 300,
    kLabel = 100,
    kEdit = 101,
    kCheck = 102,
    kRadioA = 103,
    kRadioB = 104,
    kRadioC = 105,
    kList = 106,
    kCombo = 107,
    kScroll = 108,
    kGroup = 109,
    kSwatchCombo = 110,
    kSwatchButton = 111,
};

DialogTemplate FixtureTemplate();
// A file next to the test program, inside the build directory.
std::string BuildDirPath(const std::string& name);

struct Notification {
    int id;
    int code;
};

// What the fixture's dialog procedure saw; `onInit` and `onCommand` let a
// test act inside WM_INITDIALOG or a WM_COMMAND.
struct FixtureLog {
    std::vector<UINT> messages;
    std::vector<Notification> commands;
    std::vector<DRAWITEMSTRUCT> drawn;
    std::function<INT_PTR(HWND)> onInit;
    std::function<void(HWND, int id, int code)> onCommand;
    UINT swatchHeight = 20;
};
FixtureLog& Log();
INT_PTR CALLBACK FixtureProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

class DialogTest : public UserTest {
protected:
    void SetUp() override;
    void TearDown() override;
    INT_PTR RunFixture(HWND owner = HWND());
    HINSTANCE module_;
    size_t dialogsBefore_ = 0;
    size_t dcsBefore_ = 0;
    size_t gdiObjectsBefore_ = 0;
};

}  // namespace vxp::testing
