// The platform's cursors as X cursors: the system's from the cursor font,
// the library's own from their images, none as an invisible one.
#pragma once

// The platform's headers come before Xlib's, whose macros (Status, Bool,
// None) would otherwise rename fields of the platform's records.
#include "platform/display/display.h"

#include <X11/Xlib.h>

#include <map>

namespace vxp::display {

class X11Cursors {
public:
    explicit X11Cursors(::Display* connection) : connection_(connection) {}
    ~X11Cursors();
    X11Cursors(const X11Cursors&) = delete;
    X11Cursors& operator=(const X11Cursors&) = delete;

    // The X cursor for the look, made once per system id; an image's lasts
    // until the next image replaces it.
    Cursor For(const CursorLook* look);

private:
    Cursor FromImage(const CursorLook& look);
    Cursor Invisible();

    ::Display* connection_;
    std::map<WORD, Cursor> system_;
    Cursor image_ = None;
    Cursor invisible_ = None;
};

}  // namespace vxp::display
