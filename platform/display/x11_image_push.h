// Pushes rectangles of 32-bit surfaces to X windows: through a shared
// memory segment (MIT-SHM) where the server offers one, else XPutImage in
// pieces no larger than the server accepts in one request.
#pragma once

// The platform's headers come before Xlib's, whose macros (Status, Bool,
// None) would otherwise rename fields of the platform's records.
#include "platform/gdi/surface.h"
#include "vxplatform.h"

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <cstddef>

namespace vxp::display {

class X11ImagePush {
public:
    X11ImagePush(::Display* connection, Visual* visual, int depth);
    ~X11ImagePush();
    X11ImagePush(const X11ImagePush&) = delete;
    X11ImagePush& operator=(const X11ImagePush&) = delete;

    void Push(Window window, GC gc, const gdi::Surface& surface, RECT rect);
    // Waits until the server has taken in what was pushed: it shows, and the
    // segment can be filled again.
    void Finish();

private:
    void AttachSharedMemory();
    void PushShared(Window window, GC gc, const gdi::Surface& surface, const RECT& rect);
    void PushPlain(Window window, GC gc, const gdi::Surface& surface, const RECT& rect);
    XImage ImageOver(char* data, int width, int height) const;

    ::Display* connection_;
    Visual* visual_;
    int depth_;
    XShmSegmentInfo segment_{};
    char* shared_ = nullptr;
    size_t used_ = 0;  // bytes of the segment holding pixels not yet read by the server
};

}  // namespace vxp::display
