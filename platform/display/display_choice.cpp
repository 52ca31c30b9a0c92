// Which display runs: headless unless the environment or the host asks for
// X11, and headless again when the X server goes away.
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "vxplatform.h"

namespace vxp::display {
namespace {

struct Choice {
    std::unique_ptr<Display> active;
    // Displays replaced while one of their own calls may still be running
    // (a loss noticed inside Poll), kept until DropReplacedDisplays.
    std::vector<std::unique_ptr<Display>> retired;
    bool lost = false;
};

Choice& State() {
    static Choice choice;
    return choice;
}

std::unique_ptr<Display> Open(const std::string& name) {
    if (name == "x11") return OpenX11Display();
    if (name != "headless") OutputDebugString(("vxplatform: unknown display \"" + name + "\"; running headless\n").c_str());
    return nullptr;
}

void Install(std::unique_ptr<Display> next) {
    Choice& state = State();
    if (state.active) state.retired.push_back(std::move(state.active));
    state.active = next ? std::move(next) : MakeHeadlessDisplay();
}

std::string FromEnvironment() {
    const char* wanted = std::getenv("VX_DISPLAY");
    if (wanted == nullptr || std::string(wanted) != "x11") return "headless";
    const char* server = std::getenv("DISPLAY");
    if (server == nullptr || *server == '\0') {
        OutputDebugString("vxplatform: VX_DISPLAY=x11 but DISPLAY is not set; running headless\n");
        return "headless";
    }
    return "x11";
}

}  // namespace

Display& ActiveDisplay() {
    Choice& state = State();
    if (!state.active) Install(Open(FromEnvironment()));
    if (state.lost) {
        state.lost = false;
        Install(nullptr);
    }
    return *state.active;
}

bool UseDisplay(const std::string& name) {
    std::unique_ptr<Display> next = Open(name);
    bool opened = next != nullptr || name == "headless";
    Install(std::move(next));
    State().lost = false;
    return opened;
}

void DisplayLost() { State().lost = true; }

void DropReplacedDisplays() { State().retired.clear(); }

}  // namespace vxp::display
