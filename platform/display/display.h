// The seam between the window manager and the screen its top-level windows
// appear on.  The window manager tells the display what its top-level
// windows look like and what of their surfaces changed; the display hands
// back what the person at the screen does.  Headless (the default) shows
// nothing and nobody is there; the X11 display shows the windows on an X
// server.  Nothing above this folder knows which one runs.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/surface.h"
#include "vxplatform.h"

namespace vxp::display {

enum class InputKind : uint8_t { MouseMove, ButtonDown, ButtonUp, Wheel, KeyDown, KeyUp };

// One event of the person at the screen, from the display or injected by a test.
struct InputEvent {
    InputKind kind = InputKind::MouseMove;
    POINT screen{0, 0};       // mouse events
    int button = VK_LBUTTON;  // VK_LBUTTON, VK_RBUTTON, VK_MBUTTON
    int wheelDelta = 0;
    int virtualKey = 0;  // key events
    // The character a key press types (Windows-1252) as the display's keyboard
    // layout has it; 0 leaves it to the platform's own layout.
    char character = 0;
};

// A top-level window (or popup menu, dialog, tooltip) as the display shows it.
struct TopLevelView {
    RECT rect{};  // on the screen
    std::string title;
    bool visible = false;
    // Popup menus and tooltips: placed by us, never framed or focused by the
    // display's own window manager.
    bool floating = false;
};

// A cursor: one of the system's by its IDC_ number, or a monochrome image.
struct CursorLook {
    WORD systemId = 0;
    int width = 0;
    int height = 0;
    POINT hotSpot{0, 0};
    // Per pixel, rows top first: 0 transparent, 1 black, 2 white.
    std::vector<uint8_t> pixels;
};

// What the platform's clipboard offers to other programs.
struct ClipboardOffer {
    std::optional<std::string> text;  // Windows-1252
    std::vector<uint8_t> dib;         // a CF_DIB block
};

// The screen as the display measures it.
struct ScreenInfo {
    int width = 0;
    int height = 0;
    int logPixels = 96;
};

// What the display tells the window manager.  Called from inside Poll and Wait.
class DisplayEvents {
public:
    virtual void Input(const InputEvent& event) = 0;
    // The person (or the display's window manager) moved or resized a window.
    virtual void Placed(HWND window, const RECT& screenRect) = 0;
    virtual void CloseAsked(HWND window) = 0;
    // The display gave the keyboard to a window, or took it away.
    virtual void Activated(HWND window, bool active) = 0;

protected:
    ~DisplayEvents() = default;
};

class Display {
public:
    virtual ~Display() = default;

    // Whether a person can answer what waits for one (menus, dialogs), and
    // time passes by the real clock.
    virtual bool Interactive() const = 0;
    virtual std::optional<ScreenInfo> Screen() const = 0;

    // A top-level window appeared or changed; Forget when it is destroyed.
    virtual void Show(HWND window, const TopLevelView& view) = 0;
    virtual void Forget(HWND window) = 0;
    // A rectangle of the window's surface (its whole-window coordinates) was
    // drawn; Present pushes every such rectangle in one batch.
    virtual void Drawn(HWND window, const std::shared_ptr<gdi::Surface>& surface, const RECT& rect) = 0;
    virtual void Present() = 0;

    // The cursor shown over our windows; none hides it.
    virtual void SetCursor(const CursorLook* cursor) = 0;
    // Pointer input goes to the window (a top-level one) wherever the pointer
    // is; none releases it.
    virtual void Capture(HWND window) = 0;

    virtual void OfferClipboard(const ClipboardOffer& offer) = 0;
    // Another program's clipboard text (Windows-1252), while another holds it.
    virtual std::optional<std::string> ForeignClipboardText() = 0;

    // Handles what has arrived, without waiting.
    virtual void Poll(DisplayEvents& events) = 0;
    // Waits for something to arrive, at most timeoutMs when given; false when
    // nothing ever can (headless), and the caller must not wait again.
    virtual bool Wait(DisplayEvents& events, std::optional<DWORD> timeoutMs) = 0;
};

// The display in use: chosen on first use from the environment (VX_DISPLAY=x11
// with DISPLAY set), else headless.
Display& ActiveDisplay();
// Switches to the named display ("x11" or "headless"); false, with a debug
// message and the headless display, when it cannot be opened.
bool UseDisplay(const std::string& name);
// The display in use went away: headless from now on.
void DisplayLost();
// Closes the displays replaced since; only while none of their calls runs.
void DropReplacedDisplays();

std::unique_ptr<Display> MakeHeadlessDisplay();
// Null (with a debug message) when no X server answers.
std::unique_ptr<Display> OpenX11Display();

}  // namespace vxp::display
