#include "platform/user/screen.h"

#include "platform/gdi/dc.h"

namespace vxp::user {

// One screen for GDI and windows: display DCs and window placement agree.
SIZE ScreenSize() {
    const gdi::ScreenSettings& screen = gdi::Screen();
    return SIZE{screen.width, screen.height};
}

}  // namespace vxp::user
