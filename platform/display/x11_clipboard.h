// The platform's clipboard on the X CLIPBOARD selection: what it offers is
// served to other programs (text as UTF8_STRING and STRING, a bitmap as
// image/png and image/bmp), and another program's text is read back.
#pragma once

// The platform's headers come before Xlib's, whose macros (Status, Bool,
// None) would otherwise rename fields of the platform's records.
#include "platform/display/display.h"

#include <X11/Xlib.h>

#include <optional>
#include <string>

namespace vxp::display {

class X11Clipboard {
public:
    explicit X11Clipboard(::Display* connection);
    ~X11Clipboard();
    X11Clipboard(const X11Clipboard&) = delete;
    X11Clipboard& operator=(const X11Clipboard&) = delete;

    void Offer(const ClipboardOffer& offer);
    // The text of the selection's owner when another program holds it.
    std::optional<std::string> ForeignText();
    // Answers the selection events; false for any other event.
    bool Handle(const XEvent& event);

private:
    void Answer(const XSelectionRequestEvent& request);
    bool Serve(Window requestor, Atom property, Atom target);
    std::optional<std::string> Fetch(Atom target);

    ::Display* connection_;
    Window window_;  // owns the selection and receives what is asked for
    Atom clipboard_, targets_, utf8_, png_, bmp_, incoming_;
    std::optional<ClipboardOffer> offer_;
};

}  // namespace vxp::display
