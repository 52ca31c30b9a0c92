// The headless display: windows paint into their surfaces and stay there for
// a host or test to read; nobody is at the screen, so nothing ever arrives.
#include "platform/display/display.h"

namespace vxp::display {
namespace {

class HeadlessDisplay final : public Display {
public:
    bool Interactive() const override { return false; }
    std::optional<ScreenInfo> Screen() const override { return std::nullopt; }
    void Show(HWND, const TopLevelView&) override {}
    void Forget(HWND) override {}
    void Drawn(HWND, const std::shared_ptr<gdi::Surface>&, const RECT&) override {}
    void Present() override {}
    void SetCursor(const CursorLook*) override {}
    void Capture(HWND) override {}
    void OfferClipboard(const ClipboardOffer&) override {}
    std::optional<std::string> ForeignClipboardText() override { return std::nullopt; }
    void Poll(DisplayEvents&) override {}
    bool Wait(DisplayEvents&, std::optional<DWORD>) override { return false; }
};

}  // namespace

std::unique_ptr<Display> MakeHeadlessDisplay() { return std::make_unique<HeadlessDisplay>(); }

}  // namespace vxp::display
