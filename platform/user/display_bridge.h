// The window manager's side of the display seam: what it tells the display
// in use, and how what the display hands back becomes messages.
#pragma once

#include <memory>

#include "platform/display/display.h"
#include "platform/gdi/surface.h"
#include "vxplatform.h"

namespace vxp::user {

// A top-level window was shown, hidden, placed or retitled; Forget when it dies.
void ShowOnDisplay(HWND hwnd);
void ForgetOnDisplay(HWND hwnd);
// A rectangle of a top-level window's surface (whole-window coordinates) may
// have been drawn.
void DrawnOnDisplay(HWND topLevel, const std::shared_ptr<gdi::Surface>& surface, const RECT& rect);
void CursorOnDisplay(HCURSOR cursor);
void CaptureOnDisplay(HWND capture);
void OfferClipboardOnDisplay(const display::ClipboardOffer& offer);
// Another program's clipboard text (Windows-1252), while it holds the clipboard.
std::optional<std::string> ForeignClipboardText();

// Takes in what the display sent, without waiting; Present pushes what was drawn.
void PollDisplay();
void PresentDisplay();
// Presents, then waits until the display sends something or the next timer
// falls due; false when nothing can ever arrive (headless).
bool WaitForDisplay();
// Whether a person at the screen answers what waits for one.
bool DisplayInteractive();
// Makes sure the display in use has been told the windows and has set the
// virtual screen (the environment's display is opened on first use).
void TakeUpDisplay();

}  // namespace vxp::user
