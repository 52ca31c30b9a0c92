#include "platform/display/x11_errors.h"

#include <string>

namespace vxp::display {
namespace {

int& TrappedCount() {
    static int count = -1;  // -1: not trapping
    return count;
}

int LogError(::Display* connection, XErrorEvent* error) {
    if (TrappedCount() >= 0) {
        ++TrappedCount();
        return 0;
    }
    char text[256] = "";
    XGetErrorText(connection, error->error_code, text, sizeof text);
    OutputDebugString(("vxplatform: X error \"" + std::string(text) + "\" (request " +
                       std::to_string(int(error->request_code)) + ", resource " + std::to_string(error->resourceid) +
                       ")\n")
                          .c_str());
    return 0;
}

// Xlib exits the process after these unless the exit handler returns; ours
// only marks the connection lost, and Xlib's calls on it do nothing from then.
int NoteIoError(::Display*) { return 0; }

void ConnectionLost(::Display*, void* lost) {
    if (lost != nullptr) *static_cast<bool*>(lost) = true;
}

}  // namespace

void CatchErrors() {
    XSetErrorHandler(&LogError);
    XSetIOErrorHandler(&NoteIoError);
}

void WatchConnection(::Display* connection, bool* lost) { XSetIOErrorExitHandler(connection, &ConnectionLost, lost); }

bool TrappingErrors(::Display* connection, const std::function<void()>& calls) {
    XSync(connection, False);
    TrappedCount() = 0;
    calls();
    XSync(connection, False);
    bool clean = TrappedCount() == 0;
    TrappedCount() = -1;
    return clean;
}

}  // namespace vxp::display
