// An Xvfb server of the test's own, on a display number the server picks
// free; stopped when the object goes.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

namespace vxp::testing {

class XvfbServer {
public:
    // Null when Xvfb cannot be started; `disabled` names extensions it goes without.
    static std::unique_ptr<XvfbServer> Start(const std::vector<std::string>& disabled = {}, int width = 1280,
                                             int height = 1024);
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // ":N", for DISPLAY and XOpenDisplay.
    const std::string& Name() const { return name_; }
    // Ends the server at once, as a crash would.
    void Kill();

private:
    XvfbServer(pid_t pid, std::string name) : pid_(pid), name_(std::move(name)) {}
    pid_t pid_;
    std::string name_;
};

}  // namespace vxp::testing
