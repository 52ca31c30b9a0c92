// The person's input through the X server (played by XTest) reaches a chart
// as the same messages the test interface's injected input gives headless.
#include "frame/chart_dll_app.h"
#include "platform/kernel/modules.h"
#include "platform/user/input_state.h"
#include "vxgraphs.h"
#include "x11_test_support.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <vector>

namespace vxp::testing {
namespace {

enum class Act { Move, Press, Release, WheelAt, KeyDown, KeyUp };

// Both players take this form. A button step leaves the point at its default, as in {Act::Press,
// {}, 1}, and happens wherever the pointer was last moved.
struct Step {
    Act act;
    POINT screen{0, 0};  // Move and WheelAt
    int code = 0;        // the button (1 to 3), the wheel's delta, or the virtual key
};

// The defaulted comparison covers all three members, so two logs are equal only if positions and
// key data agree as well as the order of messages.
struct Logged {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const Logged&) const = default;
};

// A hook procedure gets no pointer to the test, so the log and the watched window are statics
// reached through functions. They outlive a test, hence the clearing before input is played.
std::vector<Logged>& Log() {
    static std::vector<Logged> log;
    return log;
}

HWND& Watched() {
    static HWND watched;
    return watched;
}

// The keyboard range takes in WM_CHAR beside the key messages, and the mouse range takes in the
// wheel.
bool IsInput(UINT message) {
    return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) || (message >= WM_KEYFIRST && message <= WM_KEYLAST);
}

// Every input message the chart's loop retrieves for it.
LRESULT CALLBACK Recorder(int code, WPARAM removing, LPARAM lParam) {
    const MSG* msg = reinterpret_cast<const MSG*>(lParam);
    // A message can be peeked at and left in the queue before it is retrieved; taking only
    // PM_REMOVE logs it once.
    if (code == HC_ACTION && removing == PM_REMOVE && msg->hwnd == Watched() && IsInput(msg->message))
        Log().push_back(Logged{msg->message, msg->wParam, msg->lParam});
    return CallNextHookEx(HHOOK(), code, removing, lParam);
}

// A click, a double click, a drag out of the window and back, the wheel both
// ways, and "Ab1" typed with Return; F12 closes the sequence.
std::vector<Step> Scenario(POINT at) {
    auto point = [&](int dx, int dy) { return POINT{at.x + dx, at.y + dy}; };
    // The clicks at (100, 100) and (150, 120) lie too far apart to pair; the third press repeats
    // the second's place and so makes the one double click. The move to offset 700 leaves the 600
    // wide host with the button still down, so that release happens outside.
    std::vector<Step> steps = {
        {Act::Move, point(100, 100)},  {Act::Press, {}, 1},  {Act::Release, {}, 1},
        {Act::Move, point(150, 120)},  {Act::Press, {}, 1},  {Act::Release, {}, 1},
        {Act::Press, {}, 1},           {Act::Release, {}, 1},
        {Act::Move, point(200, 200)},  {Act::Press, {}, 1},  {Act::Move, point(300, 250)},
        {Act::Move, point(700, 260)},  {Act::Release, {}, 1}, {Act::Move, point(210, 210)},
        {Act::Press, {}, 3},           {Act::Release, {}, 3}, {Act::Press, {}, 2}, {Act::Release, {}, 2},
        {Act::WheelAt, point(220, 220), 120}, {Act::WheelAt, point(230, 230), -120},
    };
    // Shift goes down before A and comes up after it, so the first letter is a capital, while B
    // without it gives a small b. F12 types no character, and its release is the end mark the test
    // waits for.
    for (int key : {VK_SHIFT, int('A')}) steps.push_back({Act::KeyDown, {}, key});
    for (int key : {int('A'), VK_SHIFT}) steps.push_back({Act::KeyUp, {}, key});
    for (int key : {int('B'), int('1'), VK_RETURN, VK_F12}) {
        steps.push_back({Act::KeyDown, {}, key});
        steps.push_back({Act::KeyUp, {}, key});
    }
    return steps;
}

// Letters and digits are consecutive in both codings: 'B' gives XK_a + 1, which is XK_b, and '1'
// gives XK_0 + 1. Letters map to the small keysym because Shift is played as a key of its own. A
// code that is neither listed nor a letter is taken for a digit.
KeySym KeysymOf(int virtualKey) {
    switch (virtualKey) {
        case VK_SHIFT: return XK_Shift_L;
        case VK_RETURN: return XK_Return;
        case VK_F12: return XK_F12;
        default: return virtualKey >= 'A' && virtualKey <= 'Z' ? XK_a + (virtualKey - 'A') : XK_0 + (virtualKey - '0');
    }
}

void PlayThroughXTest(::Display* x, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        switch (step.act) {
            case Act::Move: XTestFakeMotionEvent(x, -1, step.screen.x, step.screen.y, 0); break;
            case Act::Press:
            case Act::Release: XTestFakeButtonEvent(x, unsigned(step.code), step.act == Act::Press, 0); break;
            case Act::WheelAt: {
                // The core X protocol reports a wheel notch as a press and release of button 4
                // (up) or 5 (down). Only the delta's sign counts here, so 120 and -120 each play
                // one notch.
                unsigned button = step.code > 0 ? 4 : 5;
                XTestFakeMotionEvent(x, -1, step.screen.x, step.screen.y, 0);
                XTestFakeButtonEvent(x, button, True, 0);
                XTestFakeButtonEvent(x, button, False, 0);
                break;
            }
            case Act::KeyDown:
            case Act::KeyUp:
                XTestFakeKeyEvent(x, XKeysymToKeycode(x, KeysymOf(step.code)), step.act == Act::KeyDown, 0);
                break;
        }
    }
    // Xlib buffers requests; this sends them and waits until the server has handled them.
    XSync(x, False);
}

Button ButtonOf(int code) { return code == 3 ? Button::Right : code == 2 ? Button::Middle : Button::Left; }

// Button steps carry no place, so the last point moved or wheeled to is kept for them. The closing
// run lets the loop retrieve what was injected, since Recorder sees a message only then.
void PlayHeadless(HWND chart, const std::vector<Step>& steps) {
    POINT at{0, 0};
    for (const Step& step : steps) {
        switch (step.act) {
            case Act::Move: MoveMouseOnScreen(at = step.screen); break;
            case Act::Press: PressButtonOnScreen(at, ButtonOf(step.code)); break;
            case Act::Release: ReleaseButtonOnScreen(at, ButtonOf(step.code)); break;
            case Act::WheelAt: {
                at = step.screen;
                POINT client = at;
                ScreenToClient(chart, &client);
                TurnWheel(chart, client, step.code);
                break;
            }
            case Act::KeyDown: KeyDown(step.code); break;
            case Act::KeyUp: KeyUp(step.code); break;
        }
    }
    RunUntilIdle();
}

class X11InputTest : public X11Test {
protected:
    // The library started as at a real load.
    void SetUp() override {
        X11Test::SetUp();
        // The module handle has to be in place before InitInstance runs.
        app_.m_hInstance = RegisterModule("vxgraphs.dll");
        AfxSetInstanceHandle(app_.m_hInstance);
        ASSERT_TRUE(app_.InitInstance());
    }

    void TearDown() override {
        app_.ExitInstance();
        X11Test::TearDown();
    }

    // A chart filling a top-level window; double clicks do not open its
    // customization nor the right button its popup menu, which would wait
    // for the person.
    HWND ShowChart() {
        host_ = CreateFilledWindow("Input", RECT{40, 30, 640, 480}, RGB(255, 255, 255));
        RECT rect{0, 0, 560, 400};
        HWND chart = VXcreate(VXOT_GRAPH, WS_VISIBLE, &rect, host_, 1);
        EXPECT_TRUE(chart);
        VXnset(chart, VXP_bALLOWCUSTOMIZE, FALSE);
        VXnset(chart, VXP_bALLOWPOPUPMENU, FALSE);
        // Watching starts once the chart is configured, and the clearing drops what an earlier
        // chart logged, so a caller that still needs that log must copy it first.
        Watched() = chart;
        Log().clear();
        return chart;
    }

    void CloseChart(HWND chart) {
        VXdestroy(chart);
        DestroyWindow(host_);
    }

    CChartDllApp app_;
    HWND host_;
};

class X11WindowInputTest : public X11Test {};

TEST_F(X11InputTest, TheServersInputArrivesAsTheHeadlessInputWould) {
    HHOOK hook = SetWindowsHookEx(WH_GETMESSAGE, &Recorder, HINSTANCE(), 0);
    HWND chart = ShowChart();
    ASSERT_TRUE(RunUntil([&] { return XWindowTitled("Input") != None; }));
    POINT origin{0, 0};
    ClientToScreen(chart, &origin);
    const std::vector<Step> steps = Scenario(origin);
    PlayThroughXTest(probe_, steps);
    // Comparing with the last entry's own lParam leaves only the message and the key to match.
    ASSERT_TRUE(RunUntil([] { return !Log().empty() && Log().back() == Logged{WM_KEYUP, VK_F12, Log().back().lParam}; }));
    std::vector<Logged> throughServer = Log();
    CloseChart(chart);

    // The steps are reused as they are, so the second chart must lie at the same place on the
    // screen as the first. The input state is reset so that the second run starts afresh.
    VxUseDisplay("headless");
    user::ResetInputState();
    chart = ShowChart();
    PlayHeadless(chart, steps);
    UnhookWindowsHookEx(hook);
    CloseChart(chart);

    EXPECT_EQ(throughServer, Log());
    auto count = [&](UINT message) {
        return std::count_if(throughServer.begin(), throughServer.end(), [&](const Logged& l) { return l.message == message; });
    };
    // Two equal logs could still lack the same message, so the counts check the content as well.
    EXPECT_EQ(count(WM_LBUTTONDBLCLK), 1);
    EXPECT_EQ(count(WM_MOUSEWHEEL), 2);
    EXPECT_EQ(count(WM_CHAR), 4) << "A, b, 1 and Return";
}

// With the capture held and no button down, the pointer's moves outside
// every window of ours still reach the window: the display grabs the pointer.
TEST_F(X11WindowInputTest, TheCaptureFollowsThePointerOutOfTheWindow) {
    HWND hwnd = CreateFilledWindow("Captured", RECT{0, 0, 200, 150}, RGB(0, 0, 255));
    ASSERT_TRUE(RunUntil([&] { return XWindowTitled("Captured") != None; }));
    HHOOK hook = SetWindowsHookEx(WH_GETMESSAGE, &Recorder, HINSTANCE(), 0);
    Watched() = hwnd;
    Log().clear();
    SetCapture(hwnd);
    // The grab has to reach the server before the pointer moves, or the move outside would go
    // unreported.
    Settle();
    XTestFakeMotionEvent(probe_, -1, 600, 500, 0);
    XSync(probe_, False);
    EXPECT_TRUE(RunUntil([] { return !Log().empty(); }));
    POINT client{600, 500};
    ScreenToClient(hwnd, &client);
    ASSERT_FALSE(Log().empty());
    EXPECT_EQ(Log().back(), (Logged{WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y)}));

    ReleaseCapture();
    Settle();
    Log().clear();
    XTestFakeMotionEvent(probe_, -1, 610, 510, 0);
    XSync(probe_, False);
    // No message is expected, so there is no condition to wait for; the pause gives a stray one
    // time to arrive.
    Settle();
    EXPECT_TRUE(Log().empty()) << "released, the pointer over no window of ours reaches none";
    UnhookWindowsHookEx(hook);
}

TEST_F(X11WindowInputTest, AKeyThePlatformDoesNotKnowGivesNoMessage) {
    HWND hwnd = CreateFilledWindow("Keyed", RECT{0, 0, 200, 150}, RGB(0, 0, 255));
    ASSERT_TRUE(RunUntil([&] { return XWindowTitled("Keyed") != None; }));
    HHOOK hook = SetWindowsHookEx(WH_GETMESSAGE, &Recorder, HINSTANCE(), 0);
    Watched() = hwnd;
    Log().clear();
    XTestFakeMotionEvent(probe_, -1, 100, 80, 0);  // the keyboard goes where the pointer is
    KeyCode unknown = XKeysymToKeycode(probe_, XK_Super_L);
    ASSERT_NE(unknown, 0);
    // F12 follows the unknown key as a marker: input arrives in order, so once its release is
    // logged, anything the first key gave would be in the log already.
    for (KeyCode key : {unknown, XKeysymToKeycode(probe_, XK_F12)}) {
        XTestFakeKeyEvent(probe_, key, True, 0);
        XTestFakeKeyEvent(probe_, key, False, 0);
    }
    XSync(probe_, False);
    EXPECT_TRUE(RunUntil([] { return !Log().empty() && Log().back().message == WM_KEYUP; }));
    UnhookWindowsHookEx(hook);
    std::vector<UINT> keys;
    for (const Logged& logged : Log())
        if (logged.message != WM_MOUSEMOVE) keys.push_back(logged.message);
    EXPECT_EQ(keys, (std::vector<UINT>{WM_KEYDOWN, WM_KEYUP})) << "F12's alone";
}

// On a keyboard whose layout has a key the platform's own layout lacks, the
// key types the character the server's layout gives it.
TEST_F(X11WindowInputTest, AKeyTypesTheCharacterOfTheServersLayout) {
    HWND hwnd = CreateFilledWindow("Typed", RECT{0, 0, 200, 150}, RGB(0, 0, 255));
    ASSERT_TRUE(RunUntil([&] { return XWindowTitled("Typed") != None; }));
    KeyCode key = XKeysymToKeycode(probe_, XK_Super_L);  // becomes an o with diaeresis
    // The first keysym is the plain character, the second the one with Shift.
    KeySym odiaeresis[] = {XK_odiaeresis, XK_Odiaeresis};
    XChangeKeyboardMapping(probe_, key, 2, odiaeresis, 1);
    XSync(probe_, False);
    Settle();  // the platform takes in the new mapping
    HHOOK hook = SetWindowsHookEx(WH_GETMESSAGE, &Recorder, HINSTANCE(), 0);
    Watched() = hwnd;
    Log().clear();
    XTestFakeMotionEvent(probe_, -1, 100, 80, 0);
    XTestFakeKeyEvent(probe_, key, True, 0);
    XTestFakeKeyEvent(probe_, key, False, 0);
    XSync(probe_, False);
    EXPECT_TRUE(RunUntil([] { return !Log().empty() && Log().back().message == WM_KEYUP; }));
    UnhookWindowsHookEx(hook);
    std::vector<Logged> typed;
    for (const Logged& logged : Log())
        if (logged.message == WM_KEYDOWN || logged.message == WM_CHAR) typed.push_back(logged);
    ASSERT_EQ(typed.size(), 2u);
    EXPECT_EQ(typed[0].wParam, WPARAM(0xDF)) << "a key of its own";
    EXPECT_EQ(typed[1].message, UINT(WM_CHAR));
    // The key is played without Shift, so the small letter is expected, 0xF6 in Latin-1.
    EXPECT_EQ(typed[1].wParam, WPARAM(0xF6));
}

}  // namespace
}  // namespace vxp::testing
