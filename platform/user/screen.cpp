#include "platform/user/screen.h"

#include "platform/gdi/dc.h"
#include "platform/user/display_bridge.h"

namespace vxp::user {

// One screen for GDI and windows: display DCs and window placement agree.
SIZE ScreenSize() {
    TakeUpDisplay();
    const gdi::ScreenSettings& screen = gdi::Screen();
    return SIZE{screen.width, screen.height};
}

}  // namespace vxp::user
