#include "platform/user/display_bridge.h"

#include <utility>

#include "platform/display/display.h"
#include "platform/gdi/dc.h"
#include "platform/user/cursors.h"
#include "platform/user/input_state.h"
#include "platform/user/message_clock.h"
#include "platform/user/message_sources.h"
#include "platform/user/paint.h"
#include "platform/user/window.h"

namespace vxp::user {
namespace {

using display::Display;

// Popup menus and tooltips: borderless popups that float above the rest.
bool Floats(const Window& window) {
    return (window.style & WS_POPUP) && (window.style & WS_CAPTION) != WS_CAPTION &&
           (window.exStyle & (WS_EX_TOPMOST | WS_EX_TOOLWINDOW));
}

display::TopLevelView ViewOf(const Window& window) {
    display::TopLevelView view;
    view.rect = window.rect;
    view.title = window.text;
    view.visible = (window.style & WS_VISIBLE) && !(window.style & WS_MINIMIZE);
    view.floating = Floats(window);
    return view;
}

void Announce(Display& display, HWND hwnd) {
    Window* window = FindWindowRecord(hwnd);
    if (window == nullptr || window->parent) return;
    display.Show(hwnd, ViewOf(*window));
    if (std::shared_ptr<gdi::Surface> surface = WindowSurface(hwnd, nullptr))
        display.Drawn(hwnd, surface, RECT{0, 0, surface->Width(), surface->Height()});
}

// A display that measures its screen sets the virtual screen; the settings
// from before it come back when a display without one (headless) takes over.
void AdoptScreen(const std::optional<display::ScreenInfo>& screen) {
    static std::optional<gdi::ScreenSettings> before;
    if (!screen) {
        if (before) gdi::SetScreen(*std::exchange(before, std::nullopt));
        return;
    }
    if (!before) before = gdi::Screen();
    gdi::ScreenSettings settings = gdi::Screen();
    settings.width = screen->width;
    settings.height = screen->height;
    settings.logPixels = screen->logPixels;
    gdi::SetScreen(settings);
}

// How many calls into the display are running: the display may call back
// (and be replaced) inside them, so it lives on until they return.
int& CallsRunning() {
    static int calls = 0;
    return calls;
}

struct DisplayCall {
    DisplayCall() { ++CallsRunning(); }
    ~DisplayCall() { --CallsRunning(); }
    DisplayCall(const DisplayCall&) = delete;
    DisplayCall& operator=(const DisplayCall&) = delete;
};

// The display in use; one that takes over (chosen, or headless after a loss)
// is told the screen's windows and cursor as they are.
Display& Current() {
    static Display* known = nullptr;
    Display& display = display::ActiveDisplay();
    if (CallsRunning() == 0) display::DropReplacedDisplays();
    if (&display == known) return display;
    known = &display;
    // Time follows the real clock while a person is at the screen, so timers
    // fire and double clicks are told apart as they would be.
    FollowRealTime(display.Interactive());
    AdoptScreen(display.Screen());
    std::vector<HWND> windows = TopLevelWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) Announce(display, *it);
    CursorOnDisplay(GetCursor());
    return display;
}

class WindowManagerEvents final : public display::DisplayEvents {
public:
    void Input(const display::InputEvent& event) override { InjectInput(event); }

    void Placed(HWND hwnd, const RECT& rect) override {
        Window* window = FindWindowRecord(hwnd);
        if (window == nullptr || window->parent || EqualRect(&window->rect, &rect)) return;
        SetWindowPos(hwnd, HWND(), rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }

    void CloseAsked(HWND hwnd) override {
        if (IsWindow(hwnd) && IsWindowEnabled(hwnd)) PostMessage(hwnd, WM_CLOSE, 0, 0);
    }

    void Activated(HWND hwnd, bool active) override {
        if (!IsWindow(hwnd)) return;
        if (active && GetActiveWindow() != hwnd && IsWindowEnabled(hwnd)) SetActiveWindow(hwnd);
        if (!active && GetActiveWindow() == hwnd) SetActiveWindow(HWND());
    }
};

WindowManagerEvents& Events() {
    static WindowManagerEvents events;
    return events;
}

}  // namespace

void ShowOnDisplay(HWND hwnd) {
    Window* window = FindWindowRecord(hwnd);
    if (window != nullptr && !window->parent) Current().Show(hwnd, ViewOf(*window));
}

void ForgetOnDisplay(HWND hwnd) { Current().Forget(hwnd); }

void DrawnOnDisplay(HWND topLevel, const std::shared_ptr<gdi::Surface>& surface, const RECT& rect) {
    Current().Drawn(topLevel, surface, rect);
}

void CursorOnDisplay(HCURSOR cursor) {
    std::optional<display::CursorLook> look = CursorLookOf(cursor);
    Current().SetCursor(look ? &*look : nullptr);
}

void CaptureOnDisplay(HWND capture) { Current().Capture(capture ? TopLevelOf(capture) : HWND()); }

void OfferClipboardOnDisplay(const display::ClipboardOffer& offer) { Current().OfferClipboard(offer); }

std::optional<std::string> ForeignClipboardText() {
    DisplayCall call;
    return Current().ForeignClipboardText();
}

void PollDisplay() {
    Display& display = Current();
    if (!display.Interactive()) return;
    DisplayCall call;
    display.Poll(Events());
}

void PresentDisplay() { Current().Present(); }

bool WaitForDisplay() {
    Display& display = Current();
    display.Present();
    DisplayCall call;
    return display.Wait(Events(), TimeToNextTimer());
}

bool DisplayInteractive() { return Current().Interactive(); }

void TakeUpDisplay() { Current(); }

}  // namespace vxp::user

// The windows and the screen move to the new display at once.
BOOL VxUseDisplay(LPCSTR name) {
    bool opened = vxp::display::UseDisplay(name != nullptr ? name : "");
    vxp::user::TakeUpDisplay();
    return opened ? TRUE : FALSE;
}
