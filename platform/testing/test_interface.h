// The test interface: stands in for the person at the screen.  It injects
// mouse and keyboard input, runs the message loop until nothing is left,
// drives the timer clock, answers popup menus and message boxes, and reads
// what windows show.  For GoogleTest suites and headless host programs.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/user/scripted_answers.h"
#include "vxplatform.h"

namespace vxp::testing {

enum class Button : uint8_t { Left, Right, Middle };

// Mouse input at a point of a window's client area, or of the screen.  Each
// call queues the input; RunUntilIdle (or the host's loop) delivers it.
void MoveMouse(HWND hwnd, POINT client);
void MoveMouseOnScreen(POINT screen);
void PressButton(HWND hwnd, POINT client, Button button = Button::Left);
void ReleaseButton(HWND hwnd, POINT client, Button button = Button::Left);
void PressButtonOnScreen(POINT screen, Button button = Button::Left);
void ReleaseButtonOnScreen(POINT screen, Button button = Button::Left);
// Move there, press, release.
void Click(HWND hwnd, POINT client, Button button = Button::Left);
void ClickOnScreen(POINT screen, Button button = Button::Left);
// Two clicks within the double-click time and distance.
void DoubleClick(HWND hwnd, POINT client, Button button = Button::Left);
// Turns the wheel with the mouse over a client point; delta in WHEEL_DELTA steps.
void TurnWheel(HWND hwnd, POINT client, int delta);

void KeyDown(int virtualKey);
void KeyUp(int virtualKey);
void PressKey(int virtualKey);
// Types the characters with the keys (and shift) that make them; false when
// a character has no key.
bool TypeText(std::string_view text);

// Drags a window scroll bar's thumb to pos, as the person would.
void DragScrollThumb(HWND hwnd, int bar, int pos);

// Delivers everything pending: posted messages, input, paint, due timers.
void RunUntilIdle();
// Moves the message clock on; timers fall due by it, and GetTickCount
// answers it from then on.
void AdvanceClock(DWORD milliseconds);
DWORD Now();

// The choice made in the next popup menu: a command id, or none.
void AnswerNextPopupMenu(std::optional<UINT> commandId);
void AnswerNextPopupMenu(std::function<std::optional<UINT>(const user::PopupMenuShown&)> choose);
const std::vector<user::PopupMenuShown>& PopupMenusShown();
// The button pressed in the next message box.
void AnswerNextMessageBox(int buttonId);
const std::vector<user::MessageBoxShown>& MessageBoxesShown();
const std::vector<user::WinHelpCall>& WinHelpCalls();
void SetClipboardRefusing(bool refuse);

// A window's pixels as COLORREF values, rows top first.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> colors;

    COLORREF At(int x, int y) const { return colors[size_t(y) * size_t(width) + size_t(x)]; }
    // How many pixels of the colour lie inside rect (clipped to the image).
    int Count(COLORREF color, RECT rect) const;
    int Count(COLORREF color) const { return Count(color, RECT{0, 0, width, height}); }
};
// The client area (or the whole window) as it is painted now.
Pixels ReadPixels(HWND hwnd, bool wholeWindow = false);
bool SavePng(const Pixels& pixels, const std::string& path);
bool SaveWindowPng(HWND hwnd, const std::string& path, bool wholeWindow = false);

HCURSOR CurrentCursor();
// "#32512" (IDC_ARROW) and the like, or the name of a module's cursor.
std::string CurrentCursorName();

size_t LiveWindows();
size_t LiveMenus();
size_t LiveHooks();

// Back to a clean desk between tests: windows destroyed, queue, answers,
// records, input state and clipboard cleared.
void Reset();

}  // namespace vxp::testing
