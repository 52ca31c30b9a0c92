/*
 * Turns test calls into injected input events, and reads back what the windows show. Points in a
 * window become screen points when the call is made, so a window moved before delivery does not
 * take its queued clicks along. Input waits in the queue until RunUntilIdle, while answers to
 * menus and message boxes must be queued before the code that shows them runs. ReadPixels copies a
 * window's surface into a plain colour array, which SavePng writes out row by row.
 */
#include "platform/testing/test_interface.h"

#include <png.h>

#include <cstdio>
#include <memory>

#include "platform/gdi/surface.h"
#include "platform/kernel/handle_table.h"
#include "platform/kernel/system_clock.h"
#include "platform/user/clipboard.h"
#include "platform/user/cursors.h"
#include "platform/user/input_state.h"
#include "platform/user/keyboard_layout.h"
#include "platform/user/menu.h"
#include "platform/user/message_clock.h"
#include "platform/user/message_queue.h"
#include "platform/user/paint.h"
#include "platform/user/scroll_bars.h"
#include "platform/user/window.h"

namespace vxp::testing {
namespace {

using user::InputEvent;
using user::InputKind;

int ButtonKey(Button button) {
    switch (button) {
        case Button::Right: return VK_RBUTTON;
        case Button::Middle: return VK_MBUTTON;
        default: return VK_LBUTTON;
    }
}

POINT ToScreen(HWND hwnd, POINT client) {
    ClientToScreen(hwnd, &client);
    return client;
}

// A move leaves button at its default, so its event carries the left button's key too; kind tells
// a move from a press.
void InjectMouse(InputKind kind, POINT screen, Button button = Button::Left) {
    InputEvent event;
    event.kind = kind;
    event.screen = screen;
    event.button = ButtonKey(button);
    user::InjectInput(event);
}

void InjectKey(InputKind kind, int virtualKey) {
    InputEvent event;
    event.kind = kind;
    event.virtualKey = virtualKey;
    user::InjectInput(event);
}

}  // namespace

void MoveMouseOnScreen(POINT screen) { InjectMouse(InputKind::MouseMove, screen); }
void MoveMouse(HWND hwnd, POINT client) { MoveMouseOnScreen(ToScreen(hwnd, client)); }
void PressButtonOnScreen(POINT screen, Button button) { InjectMouse(InputKind::ButtonDown, screen, button); }
void ReleaseButtonOnScreen(POINT screen, Button button) { InjectMouse(InputKind::ButtonUp, screen, button); }
void PressButton(HWND hwnd, POINT client, Button button) { PressButtonOnScreen(ToScreen(hwnd, client), button); }
void ReleaseButton(HWND hwnd, POINT client, Button button) { ReleaseButtonOnScreen(ToScreen(hwnd, client), button); }

void ClickOnScreen(POINT screen, Button button) {
    // The move goes first so that the pointer is already at the point when the button goes down.
    MoveMouseOnScreen(screen);
    PressButtonOnScreen(screen, button);
    ReleaseButtonOnScreen(screen, button);
}

void Click(HWND hwnd, POINT client, Button button) { ClickOnScreen(ToScreen(hwnd, client), button); }

void DoubleClick(HWND hwnd, POINT client, Button button) {
    // Both clicks use one point and the message clock is not advanced between them, which keeps
    // them within the double-click limits.
    Click(hwnd, client, button);
    Click(hwnd, client, button);
}

void TurnWheel(HWND hwnd, POINT client, int delta) {
    // The wheel event is given no position of its own, so the mouse has to be over the target
    // beforehand.
    MoveMouse(hwnd, client);
    InputEvent event;
    event.kind = InputKind::Wheel;
    event.wheelDelta = delta;
    user::InjectInput(event);
}

// The key counts as held until a matching KeyUp, which is how a modifier spans other keys.
void KeyDown(int virtualKey) { InjectKey(InputKind::KeyDown, virtualKey); }
void KeyUp(int virtualKey) { InjectKey(InputKind::KeyUp, virtualKey); }

void PressKey(int virtualKey) {
    KeyDown(virtualKey);
    KeyUp(virtualKey);
}

// Stops at the first character without a key; the keys of those before it are already queued. On a
// usual layout "Ab" gives shift down, A down and up, shift up, then B down and up.
bool TypeText(std::string_view text) {
    for (char character : text) {
        int virtualKey;
        bool shift;
        if (!user::KeyForCharacter(character, virtualKey, shift)) return false;
        if (shift) KeyDown(VK_SHIFT);
        PressKey(virtualKey);
        if (shift) KeyUp(VK_SHIFT);
    }
    return true;
}

void DragScrollThumb(HWND hwnd, int bar, int pos) { user::DragScrollThumb(hwnd, bar, pos); }

void RunUntilIdle() { user::PumpUntilIdle(); }
// GetTickCount keeps step with the message clock, so code that measures
// time itself sees the same hand-driven time as its timers.
void AdvanceClock(DWORD milliseconds) {
    // The clock moves first so that the override takes the new time; the other way round,
    // GetTickCount would lag by this step.
    user::AdvanceTime(milliseconds);
    SetTickCountOverride(user::CurrentTime());
}
DWORD Now() { return user::CurrentTime(); }

void AnswerNextPopupMenu(std::optional<UINT> commandId) {
    user::PopupMenuScript().Push([commandId](const user::PopupMenuShown&) { return commandId; });
}

void AnswerNextPopupMenu(std::function<std::optional<UINT>(const user::PopupMenuShown&)> choose) {
    // The chooser runs when the menu is shown and can base its choice on what the menu held.
    user::PopupMenuScript().Push(std::move(choose));
}

const std::vector<user::PopupMenuShown>& PopupMenusShown() { return user::PopupMenuScript().History(); }

void AnswerNextMessageBox(int buttonId) {
    user::MessageBoxScript().Push([buttonId](const user::MessageBoxShown&) { return buttonId; });
}

const std::vector<user::MessageBoxShown>& MessageBoxesShown() { return user::MessageBoxScript().History(); }
const std::vector<user::WinHelpCall>& WinHelpCalls() { return user::WinHelpCalls(); }
void SetClipboardRefusing(bool refuse) { user::SetClipboardRefusing(refuse); }

int Pixels::Count(COLORREF color, RECT rect) const {
    int count = 0;
    // Right and bottom are exclusive. On a 10 by 10 image, the rectangle (-5, -5, 3, 2) covers x 0
    // to 2 and y 0 to 1, so six pixels are looked at.
    for (int y = std::max<LONG>(rect.top, 0); y < std::min<LONG>(rect.bottom, height); ++y)
        for (int x = std::max<LONG>(rect.left, 0); x < std::min<LONG>(rect.right, width); ++x)
            if (At(x, y) == color) ++count;
    return count;
}

Pixels ReadPixels(HWND hwnd, bool wholeWindow) {
    Pixels pixels;
    user::Window* window = user::FindWindowRecord(hwnd);
    POINT origin;
    std::shared_ptr<gdi::Surface> surface = user::WindowSurface(hwnd, &origin);
    // A window without a record or surface gives a 0 by 0 image, which SavePng refuses.
    if (window == nullptr || !surface) return pixels;
    // Either area is relative to the window's top left corner, and origin places that corner on
    // the surface.
    RECT area = wholeWindow ? RECT{0, 0, window->rect.right - window->rect.left, window->rect.bottom - window->rect.top}
                            : user::ClientAreaInWindow(*window);
    pixels.width = area.right - area.left;
    pixels.height = area.bottom - area.top;
    pixels.colors.assign(size_t(pixels.width) * size_t(pixels.height), 0);
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            // With origin (100, 50) and a client area starting at (4, 23), pixel (0, 0) is read
            // from (104, 73).
            int sx = origin.x + area.left + x, sy = origin.y + area.top + y;
            // Parts of the window that lie off the surface keep the 0 filled in above, which is
            // black.
            if (surface->Contains(sx, sy))
                pixels.colors[size_t(y) * size_t(pixels.width) + size_t(x)] = gdi::PixelToColor(surface->Pixel(sx, sy));
        }
    }
    return pixels;
}

bool SavePng(const Pixels& pixels, const std::string& path) {
    // Checked before the file is opened, since "wb" would create it or cut an existing one to
    // nothing.
    if (pixels.width <= 0 || pixels.height <= 0) return false;
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Reached when either structure could not be made; the destroy call accepts a null png.
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Three bytes a pixel. The row and the file are created before setjmp, so a jump back skips no
    // destructor and both are released on return.
    std::vector<png_byte> row(size_t(pixels.width) * 3);
    // libpng reports an error by jumping back here, from any of the calls below.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, pixels.width, pixels.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            COLORREF color = pixels.At(x, y);
            // The file wants red, green, blue, while a COLORREF keeps red in its lowest byte:
            // 0x0000FF becomes 255, 0, 0. Pixel 2 fills bytes 6 to 8.
            row[size_t(x) * 3] = GetRValue(color);
            row[size_t(x) * 3 + 1] = GetGValue(color);
            row[size_t(x) * 3 + 2] = GetBValue(color);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool SaveWindowPng(HWND hwnd, const std::string& path, bool wholeWindow) {
    return SavePng(ReadPixels(hwnd, wholeWindow), path);
}

HCURSOR CurrentCursor() { return GetCursor(); }
std::string CurrentCursorName() { return user::CursorResourceName(GetCursor()); }

size_t LiveWindows() { return LiveHandleCount(HandleKind::Window); }
size_t LiveMenus() { return LiveHandleCount(HandleKind::Menu); }
size_t LiveHooks() { return LiveHandleCount(HandleKind::Hook); }

void Reset() {
    // The list is fetched anew each time, because destroying one window can take others with it. A
    // refused destroy ends the loop, which would otherwise try the same window forever.
    while (!user::TopLevelWindows().empty())
        if (!DestroyWindow(user::TopLevelWindows().front())) break;
    MSG msg;
    // Messages are removed without being dispatched, including those posted while the windows were
    // being destroyed.
    while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
    }
    // The rest is cleared after the windows are gone, since their destroy handlers may still use
    // the clipboard, menus or help.
    user::ResetInputState();
    user::PopupMenuScript().Clear();
    user::MessageBoxScript().Clear();
    user::WinHelpCalls().clear();
    user::ResetClipboard();
    SetCursor(HCURSOR());
}

}  // namespace vxp::testing
