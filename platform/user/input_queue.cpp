// Injected input becomes messages when it is retrieved, as hardware input
// does: the window under the mouse (or the capture, or the focus) is found
// then, hit-tested, given its cursor, and double clicks are recognised.
#include <array>
#include <cstdlib>
#include <deque>
#include <optional>

#include "platform/user/input_state.h"
#include "platform/user/keyboard_layout.h"
#include "platform/user/message_clock.h"
#include "platform/user/message_params.h"
#include "platform/user/message_sources.h"
#include "platform/user/window.h"

namespace vxp::user {
namespace {

constexpr UINT kDoubleClickTime = 500;

// A snapshot taken at injection. The message may be retrieved much later, when other keys are
// down, yet it must carry the modifiers and time of its own event.
struct QueuedInput {
    InputEvent event;
    WPARAM mouseKeys = 0;    // MK_ flags at the time of the event
    bool wasDown = false;    // the key was down before a key event
    bool altDown = false;
    DWORD time = 0;
    uint64_t serial = 0;  // tells the entry apart after a re-entrant retrieval
};

struct ClickRecord {
    HWND hwnd;
    int button = 0;
    POINT screen{0, 0};
    DWORD time = 0;
};

// The character the display said the last key press typed.
struct TypedKey {
    DWORD time = 0;
    int virtualKey = 0;
    char character = 0;
};

// The asyncKeys change as soon as input is injected, the syncKeys only when the matching message
// is removed from the queue. Between the two, GetAsyncKeyState reports a key down that GetKeyState
// still reports up.
struct InputState {
    std::deque<QueuedInput> queue;
    TypedKey typed;
    std::array<BYTE, 256> asyncKeys{};
    std::array<BYTE, 256> syncKeys{};
    POINT cursor{0, 0};
    ClickRecord lastClick;
    uint64_t nextSerial = 0;
};


InputState& State() {
    static InputState state;
    return state;
}

// Removes the entry unless a handler run during conversion already did.
void PopIfFront(uint64_t serial) {
    auto& queue = State().queue;
    if (!queue.empty() && queue.front().serial == serial) queue.pop_front();
}

bool AsyncDown(int vk) { return (State().asyncKeys[static_cast<size_t>(vk & 0xFF)] & 0x80) != 0; }

WPARAM MouseKeys() {
    WPARAM keys = 0;
    if (AsyncDown(VK_LBUTTON)) keys |= MK_LBUTTON;
    if (AsyncDown(VK_RBUTTON)) keys |= MK_RBUTTON;
    if (AsyncDown(VK_MBUTTON)) keys |= MK_MBUTTON;
    if (AsyncDown(VK_SHIFT)) keys |= MK_SHIFT;
    if (AsyncDown(VK_CONTROL)) keys |= MK_CONTROL;
    return keys;
}

// Bit 0x80 means held and bit 0x01 is the toggle. From 0x00 a press gives 0x81, the release 0x01,
// the next press 0x80 and its release 0x00. A repeated press while held leaves the toggle alone.
void SetKey(std::array<BYTE, 256>& keys, int vk, bool down) {
    BYTE& state = keys[static_cast<size_t>(vk & 0xFF)];
    if (down && !(state & 0x80)) state ^= 0x01;  // toggles on each press
    state = down ? BYTE(state | 0x80) : BYTE(state & ~0x80);
}

int KeyOfEvent(const InputEvent& event) {
    switch (event.kind) {
        case InputKind::ButtonDown:
        case InputKind::ButtonUp: return event.button;
        case InputKind::KeyDown:
        case InputKind::KeyUp: return event.virtualKey;
        default: return 0;
    }
}

bool IsPress(InputKind kind) { return kind == InputKind::ButtonDown || kind == InputKind::KeyDown; }

// Relies on each button's messages being consecutive: down, up, double click. For the right button
// that is base, base + 1 and base + 2.
UINT ButtonMessage(int button, bool down, bool doubleClick) {
    UINT base = button == VK_RBUTTON ? WM_RBUTTONDOWN : button == VK_MBUTTON ? WM_MBUTTONDOWN : WM_LBUTTONDOWN;
    return doubleClick ? base + 2 : down ? base : base + 1;
}

bool ClassWantsDoubleClicks(HWND hwnd) {
    Window* window = FindWindowRecord(hwnd);
    return window != nullptr && (window->windowClass->style & CS_DBLCLKS) != 0;
}

// The unsigned subtraction survives a wrap of the clock: 0x10 minus 0xFFFFFFF0 is 32 ms. Exactly
// 500 ms still counts, and the distance allowed is half the metric to either side, so a metric of
// 4 permits 2 pixels.
bool IsSecondClick(const ClickRecord& last, HWND hwnd, const QueuedInput& input) {
    return last.hwnd == hwnd && last.button == input.event.button && input.time - last.time <= kDoubleClickTime &&
           std::abs(input.event.screen.x - last.screen.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
           std::abs(input.event.screen.y - last.screen.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
}

// A message ready to hand out, and what its removal changes.
struct Converted {
    MSG msg{};
    std::optional<ClickRecord> click;
};

MSG MakeMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, const QueuedInput& input) {
    MSG msg{hwnd, message, wParam, lParam, input.time, input.event.screen};
    return msg;
}

// The wheel follows the focus, or else the active window, and not the window under the mouse.
std::optional<Converted> ConvertWheel(const QueuedInput& input) {
    HWND target = GetFocus() ? GetFocus() : GetActiveWindow();
    if (!target) return std::nullopt;
    // The delta is cut to a signed 16-bit value in the high word: -120 is stored as 0xFF88. The
    // point stays in screen coordinates.
    WPARAM wParam = MAKEWPARAM(input.mouseKeys, static_cast<WORD>(static_cast<SHORT>(input.event.wheelDelta)));
    return Converted{MakeMessage(target, WM_MOUSEWHEEL, wParam, PointParam(input.event.screen), input), {}};
}

std::optional<Converted> ConvertKey(const QueuedInput& input) {
    HWND target = GetFocus();
    // Without a focus window the key goes to the active window, and then as a system key even if
    // Alt is up.
    bool system = input.altDown || input.event.virtualKey == VK_F10 || !target;
    if (!target) target = GetActiveWindow();
    if (!target) return std::nullopt;
    bool down = input.event.kind == InputKind::KeyDown;
    UINT message = system ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP);
    // The low word is a repeat count of 1. Bit 29 says Alt was held, bit 30 that the key was down
    // before, bit 31 that it is being released. A release without Alt therefore has 0xC0000001 in
    // its low 32 bits.
    LPARAM lParam = 1;
    if (input.altDown) lParam |= LPARAM(1) << 29;
    if (input.wasDown || !down) lParam |= LPARAM(1) << 30;
    if (!down) lParam |= LPARAM(1) << 31;
    return Converted{MakeMessage(target, message, static_cast<WPARAM>(input.event.virtualKey), lParam, input), {}};
}

// A capturing window receives the event as client input, with no hit test, cursor message or
// activation. Otherwise the window under the point goes through all three, and since each can run
// handlers that destroy it, IsWindow is asked after each.
std::optional<Converted> ConvertMouse(const QueuedInput& input) {
    const InputEvent& event = input.event;
    HWND capture = GetCapture();
    HWND target = capture ? capture : WindowFromPoint(event.screen);
    if (!target) return std::nullopt;
    LRESULT hit = HTCLIENT;
    bool down = event.kind == InputKind::ButtonDown;
    // This form is for WM_SETCURSOR, which is sent before a double click is decided, so a press
    // always appears there as a plain down.
    UINT clientMessage = event.kind == InputKind::MouseMove ? WM_MOUSEMOVE : ButtonMessage(event.button, down, false);
    if (!capture) {
        hit = SendMessage(target, WM_NCHITTEST, 0, PointParam(event.screen));
        if (!IsWindow(target)) return std::nullopt;
        if (event.kind != InputKind::ButtonUp)
            SendMessage(target, WM_SETCURSOR, HandleParam(target), MAKELPARAM(hit, clientMessage));
        if (!IsWindow(target)) return std::nullopt;
        if (down && GetActiveWindow() != TopLevelOf(target)) SetActiveWindow(TopLevelOf(target));
        if (!IsWindow(target)) return std::nullopt;
    }
    Converted out;
    bool doubleClick = false;
    if (down) {
        doubleClick = IsSecondClick(State().lastClick, target, input) && ClassWantsDoubleClicks(target);
        // A recognised double click stores an empty record, so the click after it starts anew:
        // three quick clicks give down, double click, down.
        out.click = doubleClick ? ClickRecord{} : ClickRecord{target, event.button, event.screen, input.time};
    }
    UINT message = event.kind == InputKind::MouseMove ? WM_MOUSEMOVE : ButtonMessage(event.button, down, doubleClick);
    if (hit == HTCLIENT) {
        POINT client = event.screen;
        ScreenToClient(target, &client);
        out.msg = MakeMessage(target, message, input.mouseKeys, PointParam(client), input);
    } else {
        // Non-client messages sit at the same distance from their client forms.
        UINT nonClient = message - WM_MOUSEMOVE + WM_NCMOUSEMOVE;
        // Here wParam holds the hit-test code instead of the MK_ flags, and the point stays in
        // screen coordinates. WM_LBUTTONDOWN, 0x201, becomes 0x201 - 0x200 + 0xA0 = 0xA1, which is
        // WM_NCLBUTTONDOWN.
        out.msg = MakeMessage(target, nonClient, static_cast<WPARAM>(hit), PointParam(event.screen), input);
    }
    return out;
}

std::optional<Converted> Convert(const QueuedInput& input) {
    switch (input.event.kind) {
        case InputKind::Wheel: return ConvertWheel(input);
        case InputKind::KeyDown:
        case InputKind::KeyUp: return ConvertKey(input);
        default: return ConvertMouse(input);
    }
}

// Runs only when a message is removed. A peek must leave the key state, the typed character and
// the click history as they were, or the same input would count twice.
void Commit(const QueuedInput& input, const Converted& converted) {
    if (int key = KeyOfEvent(input.event)) SetKey(State().syncKeys, key, IsPress(input.event.kind));
    if (input.event.kind == InputKind::KeyDown)
        State().typed = TypedKey{input.time, input.event.virtualKey, input.event.character};
    if (converted.click) State().lastClick = *converted.click;
}

}  // namespace

void InjectInput(const InputEvent& event) {
    InputState& state = State();
    QueuedInput input;
    input.event = event;
    input.time = CurrentTime();
    int key = KeyOfEvent(event);
    // Read before SetKey below changes the array; afterwards every press would look like a repeat.
    input.wasDown = key != 0 && AsyncDown(key);
    bool movesMouse = event.kind == InputKind::MouseMove || event.kind == InputKind::ButtonDown ||
                      event.kind == InputKind::ButtonUp;
    // Wheel and keys happen where the mouse already is.
    if (movesMouse)
        state.cursor = event.screen;
    else
        input.event.screen = state.cursor;
    if (key) SetKey(state.asyncKeys, key, IsPress(event.kind));
    // Taken after the event's own key has been applied, so pressing Alt already counts as Alt held
    // and a button press carries its own MK_ flag.
    input.altDown = AsyncDown(VK_MENU);
    input.mouseKeys = MouseKeys();
    input.serial = state.nextSerial++;
    state.queue.push_back(input);
}

bool InputPending() { return !State().queue.empty(); }
POINT CursorPosition() { return State().cursor; }

// The cursor position and the serial counter are kept. Because serials go on rising, an entry
// still being converted during a reset cannot be mistaken for one queued later.
void ResetInputState() {
    InputState& state = State();
    state.queue.clear();
    state.asyncKeys.fill(0);
    state.syncKeys.fill(0);
    state.lastClick = ClickRecord{};
    state.typed = TypedKey{};
}

std::optional<MSG> TakeInputMessage(const MessageFilter& filter, bool remove) {
    auto& queue = State().queue;
    while (!queue.empty()) {
        // Copied, because Convert sends messages whose handlers may retrieve or inject input and
        // so change the queue; a reference to the front could dangle.
        QueuedInput input = queue.front();
        std::optional<Converted> converted = Convert(input);
        if (!converted) {  // nobody to receive it: it is lost, as on the system
            PopIfFront(input.serial);
            continue;
        }
        // An entry the filter refuses stays at the front and ends the search, so later input does
        // not overtake it.
        if (!filter.Accepts(converted->msg.hwnd, converted->msg.message)) return std::nullopt;
        if (remove) {
            PopIfFront(input.serial);
            Commit(input, *converted);
        }
        return converted->msg;
    }
    return std::nullopt;
}

}  // namespace vxp::user

using namespace vxp::user;

SHORT GetKeyState(int virtualKey) {
    BYTE state = State().syncKeys[static_cast<size_t>(virtualKey & 0xFF)];
    // Bit 0x8000 makes the SHORT negative while the key is held, which is what TranslateMessage
    // tests with < 0; bit 0 is the toggle.
    return static_cast<SHORT>(((state & 0x80) ? 0x8000 : 0) | (state & 0x01));
}

SHORT GetAsyncKeyState(int virtualKey) { return AsyncDown(virtualKey) ? static_cast<SHORT>(0x8000) : 0; }

BOOL GetCursorPos(LPPOINT point) {
    if (point == nullptr) return FALSE;
    *point = State().cursor;
    return TRUE;
}

BOOL SetCursorPos(int x, int y) {
    // Wheel and key events injected after this take the new position as their own.
    State().cursor = POINT{x, y};
    return TRUE;
}

UINT GetDoubleClickTime(void) { return kDoubleClickTime; }

BOOL TranslateMessage(const MSG* msg) {
    if (msg == nullptr || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
    const TypedKey& typed = State().typed;
    bool shift = GetKeyState(VK_SHIFT) < 0;
    bool control = GetKeyState(VK_CONTROL) < 0;
    bool caps = (GetKeyState(VK_CAPITAL) & 1) != 0;
    // Only the last retrieved key press is remembered, so its character is used only if both time
    // and key match this message; otherwise the layout decides from the synchronous key state.
    bool told = typed.character != 0 && typed.time == msg->time && WPARAM(typed.virtualKey) == msg->wParam;
    char character = told ? typed.character : CharacterForKey(static_cast<int>(msg->wParam), shift, caps, control);
    if (character == 0) return FALSE;
    UINT message = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    // Going through BYTE prevents sign extension: character 0xE9 arrives as 0xE9, not 0xFFFFFFE9.
    PostMessage(msg->hwnd, message, static_cast<WPARAM>(static_cast<BYTE>(character)), msg->lParam);
    return TRUE;
}
