// What waits for a person at the screen: a popup menu opened by a right
// click is a window of its own on the server, and a click on an item
// carries out its command; a message box waits for its button.
#include "platform/gdi/png_file.h"
#include "x11_test_support.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <atomic>
#include <thread>

namespace vxp::testing {
namespace {

constexpr UINT kFirst = 101, kSecond = 102, kInSubmenu = 201;

std::vector<UINT>& Commands() {
    static std::vector<UINT> commands;
    return commands;
}

// Opens its menu where the right button goes down, as a chart does.
LRESULT CALLBACK MenuOwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_RBUTTONDOWN) {
        HMENU menu = CreatePopupMenu(), submenu = CreatePopupMenu();
        AppendMenu(submenu, MF_STRING, kInSubmenu, "Deeper");
        AppendMenu(menu, MF_STRING, kFirst, "First");
        AppendMenu(menu, MF_STRING, kSecond, "Second");
        AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenu(menu, MF_POPUP, UINT_PTR(submenu.value), "More");
        POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ClientToScreen(hwnd, &at);
        TrackPopupMenu(menu, TPM_RIGHTBUTTON, at.x + 3, at.y + 3, 0, hwnd, nullptr);
        DestroyMenu(menu);
        return 0;
    }
    if (message == WM_COMMAND) Commands().push_back(LOWORD(wParam));
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// A second program's view of the server: the override-redirect windows shown.
class Watcher {
public:
    explicit Watcher(const std::string& server) : x_(XOpenDisplay(server.c_str())) {}
    ~Watcher() { XCloseDisplay(x_); }

    // Waits for a floating window to be shown; its place and size on the root.
    std::optional<XWindowAttributes> FloatingWindow(size_t nth = 0) {
        return Await([&]() -> std::optional<XWindowAttributes> {
            std::vector<XWindowAttributes> found = Shown(true, "");
            return found.size() > nth ? std::optional(found[nth]) : std::nullopt;
        });
    }

    std::optional<XWindowAttributes> WindowTitled(const std::string& title) {
        return Await([&]() -> std::optional<XWindowAttributes> {
            std::vector<XWindowAttributes> found = Shown(false, title);
            return found.empty() ? std::nullopt : std::optional(found.front());
        });
    }

    bool NoneFloating() {
        return Await([&] { return Shown(true, "").empty(); });
    }

    void Type(KeySym keysym) {
        KeyCode key = XKeysymToKeycode(x_, keysym);
        XTestFakeKeyEvent(x_, key, True, 0);
        XTestFakeKeyEvent(x_, key, False, 0);
        XSync(x_, False);
    }

    void ClickAt(int x, int y, unsigned button = 1) {
        XTestFakeMotionEvent(x_, -1, x, y, 0);
        XTestFakeButtonEvent(x_, button, True, 0);
        XTestFakeButtonEvent(x_, button, False, 0);
        XSync(x_, False);
    }

    void RightClickAt(int x, int y) { ClickAt(x, y, 3); }

    // Escape, and a click outside every window, dismiss whatever menu is open.
    void Dismiss() {
        ClickAt(5, 1000);
        Type(XK_Escape);
    }

    void MoveTo(int x, int y) {
        XTestFakeMotionEvent(x_, -1, x, y, 0);
        XSync(x_, False);
    }

private:
    // Asks again for two seconds, until the answer is there.
    template <class Ask>
    static auto Await(Ask ask) -> decltype(ask()) {
        for (int attempt = 0; attempt < 400; ++attempt) {
            if (auto answer = ask()) return answer;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return {};
    }

    // The viewable windows: floating ones, or framed ones of the title.
    std::vector<XWindowAttributes> Shown(bool floating, const std::string& title) {
        Window root, parent, *children = nullptr;
        unsigned count = 0;
        std::vector<XWindowAttributes> found;
        XQueryTree(x_, DefaultRootWindow(x_), &root, &parent, &children, &count);
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(x_, children[i], &attributes) || attributes.map_state != IsViewable ||
                bool(attributes.override_redirect) != floating)
                continue;
            char* name = nullptr;
            bool titled = XFetchName(x_, children[i], &name) && name != nullptr && title == name;
            if (name != nullptr) XFree(name);
            if (floating || titled) found.push_back(attributes);
        }
        if (children != nullptr) XFree(children);
        return found;
    }

    ::Display* x_;
};

class X11MenuTest : public X11Test {
protected:
    HWND OwnerWindow() {
        WNDCLASS wc{};
        wc.lpfnWndProc = MenuOwnerProc;
        wc.lpszClassName = "X11MenuOwner";
        RegisterClass(&wc);
        Commands().clear();
        HWND hwnd = CreateWindowEx(0, "X11MenuOwner", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 400, 300,
                                   HWND(), HMENU(), HINSTANCE(), nullptr);
        EXPECT_TRUE(RunUntil([&] { return XWindowTitled("Owner") != None; }));
        return hwnd;
    }

    // The person's part runs beside the platform's loop, which waits in the
    // menus meanwhile; a part that fails presses Escape, so no menu waits on.
    void Act(const std::function<bool(Watcher&)>& part) {
        std::atomic<bool> over{false};
        bool succeeded = false;
        std::thread person([&] {
            Watcher watcher(server_->Name());
            succeeded = part(watcher);
            if (!succeeded) watcher.Dismiss();
            over = true;
        });
        RunUntil([&] { return bool(over); });
        person.join();
        RunUntilIdle();
        EXPECT_TRUE(succeeded);
    }
};

constexpr int kItemMiddle = 2 + 9;  // the frame, then half an item
constexpr int kItemHeight = 19;

TEST_F(X11MenuTest, ARightClickOpensTheMenuAndAClickCarriesOutItsCommand) {
    OwnerWindow();
    Act([](Watcher& watcher) {
        watcher.RightClickAt(150, 120);
        std::optional<XWindowAttributes> menu = watcher.FloatingWindow();
        if (!menu) return false;
        watcher.ClickAt(menu->x + menu->width / 2, menu->y + kItemMiddle + kItemHeight);  // "Second"
        return watcher.NoneFloating();
    });
    EXPECT_EQ(Commands(), std::vector<UINT>{kSecond});
}

TEST_F(X11MenuTest, ASubmenuOpensFromItsItemAndAClickOutsideDismissesTheMenu) {
    OwnerWindow();
    Act([](Watcher& watcher) {
        watcher.RightClickAt(150, 120);
        std::optional<XWindowAttributes> menu = watcher.FloatingWindow();
        if (!menu) return false;
        watcher.MoveTo(menu->x + 20, menu->y + kItemMiddle + 2 * kItemHeight + 9);  // "More", below the separator
        std::optional<XWindowAttributes> submenu = watcher.FloatingWindow(1);
        if (!submenu) return false;
        watcher.ClickAt(submenu->x + submenu->width / 2, submenu->y + kItemMiddle);  // "Deeper"
        if (!watcher.NoneFloating()) return false;
        watcher.RightClickAt(160, 130);
        if (!watcher.FloatingWindow()) return false;
        watcher.ClickAt(5, 1000);  // outside every window
        return watcher.NoneFloating();
    });
    EXPECT_EQ(Commands(), std::vector<UINT>{kInSubmenu}) << "the dismissed menu chose nothing";
}

TEST_F(X11MenuTest, AMessageBoxWaitsForThePersonsAnswer) {
    HWND owner = OwnerWindow();
    std::atomic<bool> answered{false};
    std::thread person([&] {
        Watcher watcher(server_->Name());
        std::optional<XWindowAttributes> box = watcher.WindowTitled("Question");
        if (box) {
            watcher.MoveTo(box->x + box->width / 2, box->y + 10);  // the keyboard goes where the pointer is
            watcher.Type(XK_n);                                     // the mnemonic of "&No"
            answered = true;
        } else {
            watcher.Dismiss();
        }
    });
    int pressed = MessageBox(owner, "Save the changes?", "Question", MB_YESNO | MB_DEFBUTTON1);
    person.join();
    EXPECT_TRUE(answered) << "the box showed as a window of its own";
    EXPECT_EQ(pressed, IDNO);
    EXPECT_EQ(XWindowTitled("Question"), Window(None)) << "and is gone";
}

}  // namespace
}  // namespace vxp::testing
