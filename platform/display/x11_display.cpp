// The X11 display: each visible top-level window of the platform is an X
// window of the same place and size, showing the window's surface; what the
// person does there comes back as input, placement, close and focus events.
#include "platform/display/display.h"
#include "platform/display/x11_clipboard.h"
#include "platform/display/x11_cursors.h"
#include "platform/display/x11_errors.h"
#include "platform/display/x11_image_push.h"
#include "platform/display/x11_keys.h"
#include "platform/display/x11_text.h"

#include <X11/Xatom.h>
#include <X11/Xresource.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <poll.h>

#include <cmath>
#include <cstdlib>
#include <unordered_map>

namespace vxp::display {
namespace {

// StructureNotifyMask brings the ConfigureNotify events and FocusChangeMask the focus ones. The
// close request is a ClientMessage, which arrives without being selected.
constexpr long kWindowEvents = ExposureMask | StructureNotifyMask | FocusChangeMask | KeyPressMask | KeyReleaseMask |
                               ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
// Beyond this many separate rectangles a window's changes are pushed as one.
constexpr size_t kMaxDamageRects = 32;
constexpr int kWheelStep = 120;

// What is known of one top-level window. The record can exist before its X window does: id stays
// None until the window is first shown, while surface and damage may already be filling.
struct ShownWindow {
    Window id = None;
    TopLevelView view;
    bool mapped = false;
    std::shared_ptr<gdi::Surface> surface;
    std::vector<RECT> damage;  // whole-window coordinates
    // The serial of our last move or resize: placements the server reports
    // from before it are stale.
    unsigned long placedSerial = 0;
};

// The list must not be empty, since front() starts the box. {0,0,10,10} and {20,5,30,15} give
// {0,0,30,15}.
RECT Bounds(const std::vector<RECT>& rects) {
    RECT box = rects.front();
    for (const RECT& rect : rects) UnionRect(&box, &box, &rect);
    return box;
}

// X refuses a window of zero width or height, so an empty or inverted span becomes 1: from 5 to 5
// gives 1, from 5 to 25 gives 20.
unsigned Extent(LONG from, LONG to) { return unsigned(std::max<LONG>(to - from, 1)); }

// Xft.dpi from the resource database is what desktops set; 96 without it.
int ResourceDpi(::Display* connection) {
    const char* resources = XResourceManagerString(connection);
    if (resources == nullptr) return 96;
    XrmInitialize();
    XrmDatabase database = XrmGetStringDatabase(resources);
    char* type = nullptr;
    XrmValue value{};
    int dpi = 96;
    // "120.4" rounds to 120. Text that is not a number reads as 0 and is raised to 1, so the
    // result is always positive. The value points into the database, which is therefore destroyed
    // only afterwards.
    if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr != nullptr)
        dpi = std::max(1, int(std::lround(std::atof(value.addr))));
    XrmDestroyDatabase(database);
    return dpi;
}

// Closed last, after everything made on it is freed.  Once the server is
// gone Xlib's calls on the connection do nothing, so freeing stays safe.
struct Connection {
    ::Display* display;
    ~Connection() {
        // Withdraws the pointer to lost_ that the constructor registered, before the connection
        // closes.
        WatchConnection(display, nullptr);
        XCloseDisplay(display);
    }
};

// Keeps a record per window in windows_, and byId_ leads from an X window back to its HWND. Show
// creates or changes the X window, Drawn gathers damage, and Present sends it out. Poll and Wait
// drain the X queue through Handle, which turns events into DisplayEvents calls. Once lost_ is set
// the object stops talking to the server, and NoticeLoss tells the display choice to go headless.
class X11Display final : public Display {
public:
    X11Display(::Display* connection, Visual* visual, int depth)
        : owned_{connection},
          connection_(connection),
          root_(DefaultRootWindow(connection)),
          visual_(visual),
          depth_(depth),
          push_(connection, visual, depth),
          cursors_(connection),
          clipboard_(connection) {
        WatchConnection(connection_, &lost_);
        gc_ = XCreateGC(connection_, root_, 0, nullptr);
        protocols_ = XInternAtom(connection_, "WM_PROTOCOLS", False);
        deleteWindow_ = XInternAtom(connection_, "WM_DELETE_WINDOW", False);
        netWmName_ = XInternAtom(connection_, "_NET_WM_NAME", False);
        utf8_ = XInternAtom(connection_, "UTF8_STRING", False);
        screen_ = ScreenInfo{DisplayWidth(connection_, DefaultScreen(connection_)),
                             DisplayHeight(connection_, DefaultScreen(connection_)), ResourceDpi(connection_)};
    }

    ~X11Display() override {
        for (const auto& [hwnd, window] : windows_)
            if (window.id != None) XDestroyWindow(connection_, window.id);
        XFreeGC(connection_, gc_);
    }

    bool Interactive() const override { return !lost_; }
    std::optional<ScreenInfo> Screen() const override { return screen_; }

    void Show(HWND hwnd, const TopLevelView& view) override {
        if (lost_) return;
        ShownWindow& window = windows_[hwnd];
        // Kept for the comparisons below, because Place and Retitle read the new values from
        // window.view.
        TopLevelView before = window.view;
        window.view = view;
        // A window that has never been visible gets no X window. Create applies place, title and
        // mapping itself, so nothing is left to compare.
        if (window.id == None) {
            if (view.visible) Create(hwnd, window);
            return;
        }
        // A move by the person is already stored in view.rect by Configured, so when the window
        // manager shows that same rectangle again, no request goes back to the server.
        if (!EqualRect(&before.rect, &view.rect)) Place(window);
        if (before.title != view.title) Retitle(window);
        if (view.visible != window.mapped) Map(window, view.visible);
    }

    void Forget(HWND hwnd) override {
        auto it = windows_.find(hwnd);
        if (it == windows_.end()) return;
        if (it->second.id != None && !lost_) {
            byId_.erase(it->second.id);
            XDestroyWindow(connection_, it->second.id);
            XFlush(connection_);
        }
        // A later SetCursor would otherwise try to grab the pointer for a window that is gone.
        if (capture_ == hwnd) capture_ = HWND();
        windows_.erase(it);
    }

    void Drawn(HWND hwnd, const std::shared_ptr<gdi::Surface>& surface, const RECT& rect) override {
        if (lost_ || IsRectEmpty(&rect)) return;
        // Drawing may come before the first Show; the entry made here holds the surface and damage
        // until then.
        ShownWindow& window = windows_[hwnd];
        window.surface = surface;
        Damage(window, rect);
    }

    void Present() override {
        if (lost_) return;
        bool pushed = false;
        for (auto& [hwnd, window] : windows_) {
            // A hidden window keeps its damage, which cannot pile up, as Damage folds long lists
            // into one rectangle.
            if (!window.mapped || !window.surface || window.damage.empty()) continue;
            for (const RECT& rect : window.damage) push_.Push(window.id, gc_, *window.surface, rect);
            window.damage.clear();
            pushed = true;
        }
        if (pushed) push_.Finish();  // on the screen when the loop goes idle
        // Flushes even when no pixels were pushed, because Show leaves its moves, titles and
        // mappings in Xlib's output buffer.
        XFlush(connection_);
    }

    void SetCursor(const CursorLook* look) override {
        if (lost_) return;
        cursor_ = cursors_.For(look);
        // Each existing window is given the cursor again, since an image cursor is a new X
        // resource every time; windows made later take it from cursor_.
        for (const auto& [hwnd, window] : windows_)
            if (window.id != None) XDefineCursor(connection_, window.id, cursor_);
        // An active grab carries its own cursor, so the pointer is grabbed again to change it.
        if (capture_) Grab(capture_);
        XFlush(connection_);
    }

    void Capture(HWND hwnd) override {
        if (lost_) return;
        capture_ = hwnd;
        if (hwnd)
            Grab(hwnd);
        else
            XUngrabPointer(connection_, CurrentTime);
        XFlush(connection_);
    }

    void OfferClipboard(const ClipboardOffer& offer) override {
        if (!lost_) clipboard_.Offer(offer);
    }

    std::optional<std::string> ForeignClipboardText() override {
        if (lost_) return std::nullopt;
        std::optional<std::string> text = clipboard_.ForeignText();
        // The wait for the other program may be what reveals a dead connection.
        NoticeLoss();
        return text;
    }

    void Poll(DisplayEvents& events) override {
        // XPending also flushes output and reads the socket. lost_ is tested on every turn because
        // a handler's own X calls can find the server gone.
        while (!lost_ && XPending(connection_) > 0) {
            XEvent event;
            XNextEvent(connection_, &event);
            Handle(event, events);
        }
        NoticeLoss();
    }

    bool Wait(DisplayEvents& events, std::optional<DWORD> timeoutMs) override {
        if (lost_) return false;
        XFlush(connection_);
        // Events Xlib has already read no longer show on the socket, so poll alone could sleep
        // with work in the queue.
        if (XPending(connection_) == 0 && !lost_) {
            pollfd connection{ConnectionNumber(connection_), POLLIN, 0};
            // Without a timeout -1 waits indefinitely. A given one is capped at the largest int,
            // so that 0xFFFFFFFF does not turn into -1.
            poll(&connection, 1, timeoutMs ? int(std::min<DWORD>(*timeoutMs, 0x7FFFFFFF)) : -1);
        }
        Poll(events);
        // True after a timeout as well: it says that waiting again makes sense, not that something
        // arrived.
        return !lost_;
    }

private:
    void Create(HWND hwnd, ShownWindow& window) {
        const RECT& rect = window.view.rect;
        XSetWindowAttributes attributes{};
        // Override-redirect keeps the window manager away from menus and tooltips: no frame, no
        // placement of its own.
        attributes.override_redirect = window.view.floating ? True : False;
        attributes.event_mask = kWindowEvents;
        attributes.background_pixmap = None;  // the surface is pushed at once: no flash of a background
        attributes.bit_gravity = NorthWestGravity;
        attributes.cursor = cursor_;
        // The border pixel and colormap are set explicitly because their defaults come from the
        // parent, and X rejects the window with BadMatch if its visual or depth does not suit
        // them.
        attributes.border_pixel = 0;
        attributes.colormap = XCreateColormap(connection_, root_, visual_, AllocNone);
        // Taken right before XCreateWindow, with no request in between, so it is that request's
        // own serial.
        window.placedSerial = NextRequest(connection_);
        window.id = XCreateWindow(connection_, root_, rect.left, rect.top, Extent(rect.left, rect.right),
                                  Extent(rect.top, rect.bottom), 0, depth_, InputOutput, visual_,
                                  CWOverrideRedirect | CWEventMask | CWBackPixmap | CWBorderPixel | CWBitGravity | CWCursor |
                                      CWColormap,
                                  &attributes);
        XFreeColormap(connection_, attributes.colormap);
        byId_[window.id] = hwnd;
        // With this protocol announced, the window manager sends a message when asked to close the
        // window, which Handle passes on as CloseAsked, instead of cutting the connection.
        XSetWMProtocols(connection_, window.id, &deleteWindow_, 1);
        XSizeHints hints{};
        // Marks position and size as the user's choice, which window managers generally respect
        // instead of placing the window themselves.
        hints.flags = USPosition | USSize;
        hints.x = rect.left;
        hints.y = rect.top;
        hints.width = int(Extent(rect.left, rect.right));
        hints.height = int(Extent(rect.top, rect.bottom));
        XSetWMNormalHints(connection_, window.id, &hints);
        // The title is set before mapping, so the window manager finds it when it first frames the
        // window.
        Retitle(window);
        Map(window, true);
    }

    void Place(ShownWindow& window) {
        const RECT& rect = window.view.rect;
        // Read before the move is issued, so it is the move's serial. If that is 500, Configured
        // drops an event stamped 498 as older than the move and accepts one stamped 500.
        window.placedSerial = NextRequest(connection_);
        XMoveResizeWindow(connection_, window.id, rect.left, rect.top, Extent(rect.left, rect.right),
                          Extent(rect.top, rect.bottom));
    }

    void Retitle(const ShownWindow& window) {
        std::string utf8 = Utf8FromAnsi(window.view.title);
        // The title is stored twice: as UTF-8 for window managers that know _NET_WM_NAME, and by
        // XStoreName in the older WM_NAME.
        XChangeProperty(connection_, window.id, netWmName_, utf8_, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(utf8.data()), int(utf8.size()));
        XStoreName(connection_, window.id, window.view.title.c_str());
    }

    void Map(ShownWindow& window, bool shown) {
        window.mapped = shown;
        if (shown) {
            XMapRaised(connection_, window.id);
            // The server need not keep the pixels of an unmapped window, so the whole surface is
            // due again. Replacing the list loses nothing, as this rectangle covers the surface.
            // Without a surface yet, the first Drawn supplies the damage.
            if (window.surface) window.damage = {RECT{0, 0, window.surface->Width(), window.surface->Height()}};
        } else {
            XUnmapWindow(connection_, window.id);
        }
    }

    void Damage(ShownWindow& window, const RECT& rect) {
        window.damage.push_back(rect);
        // The 33rd rectangle folds the list into its bounding box: some unchanged pixels are sent
        // in return for fewer pushes.
        if (window.damage.size() > kMaxDamageRects) window.damage = {Bounds(window.damage)};
    }

    void Grab(HWND hwnd) {
        auto it = windows_.find(hwnd);
        // X refuses a grab on a window that is not viewable. capture_ stays set, so a later
        // SetCursor tries again.
        if (it == windows_.end() || !it->second.mapped) return;
        // With owner events False, each pointer event is reported against this window, even over
        // another of ours or outside them all.
        XGrabPointer(connection_, it->second.id, False, ButtonPressMask | ButtonReleaseMask | PointerMotionMask,
                     GrabModeAsync, GrabModeAsync, None, cursor_, CurrentTime);
    }

    ShownWindow* Find(Window id, HWND* hwnd) {
        auto it = byId_.find(id);
        // Events still queued for a window already destroyed end here.
        if (it == byId_.end()) return nullptr;
        *hwnd = it->second;
        return &windows_[it->second];
    }

    // A callback into events may lead back to Forget, which erases the window's record, so the
    // paths below do not touch the window after making one.
    void Handle(XEvent& event, DisplayEvents& events) {
        // Comes before the lookup, as the clipboard's window is not in byId_ and its events would
        // be dropped there.
        if (clipboard_.Handle(event)) return;
        if (event.type == MappingNotify) {
            XRefreshKeyboardMapping(&event.xmapping);
            return;
        }
        HWND hwnd;
        ShownWindow* window = Find(event.xany.window, &hwnd);
        if (window == nullptr) return;
        switch (event.type) {
            case Expose: {
                const XExposeEvent& expose = event.xexpose;
                // Only noted here; the pixels go out with the next Present. The X window covers
                // the whole window, so its coordinates are already those of the surface.
                Damage(*window, RECT{expose.x, expose.y, expose.x + expose.width, expose.y + expose.height});
                break;
            }
            case ConfigureNotify: Configured(hwnd, *window, event.xconfigure, events); break;
            case ClientMessage:
                if (event.xclient.message_type == protocols_ && Atom(event.xclient.data.l[0]) == deleteWindow_)
                    events.CloseAsked(hwnd);
                break;
            case FocusIn:
            case FocusOut: Focused(hwnd, event.xfocus, events); break;
            case MotionNotify: Pointer(*window, InputKind::MouseMove, event.xmotion.x, event.xmotion.y, 0, events); break;
            case ButtonPress:
            case ButtonRelease: Button(*window, event.xbutton, events); break;
            case KeyPress:
            case KeyRelease: Key(event.xkey, events); break;
            default: break;
        }
    }

    // Where the window lies on the root, whoever its parent (a window
    // manager's frame) is.
    void Configured(HWND hwnd, ShownWindow& window, const XConfigureEvent& configure, DisplayEvents& events) {
        if (configure.serial < window.placedSerial) return;  // a placement we have since replaced
        int x = 0, y = 0;
        Window child;
        // The event's own x and y may be relative to a frame. A window at (4,24) inside a frame at
        // (100,80) comes out at (104,104), and a width of 300 puts its right edge at 404.
        XTranslateCoordinates(connection_, window.id, root_, 0, 0, &x, &y, &child);
        RECT rect{x, y, x + configure.width, y + configure.height};
        // The echo of our own move ends here. A real change is stored before it is announced, so a
        // Show made from inside Placed finds the rectangle up to date.
        if (EqualRect(&rect, &window.view.rect)) return;
        window.view.rect = rect;
        events.Placed(hwnd, rect);
    }

    // The pointer's own crossings are not activation, nor is a move of the
    // focus to one of our other windows (its FocusIn follows at once).
    void Focused(HWND hwnd, const XFocusChangeEvent& focus, DisplayEvents& events) {
        // A keyboard grab, such as a window manager's shortcut, sends focus events in these modes
        // although the focus returns when it ends.
        if (focus.detail == NotifyPointer || focus.detail == NotifyInferior || focus.mode == NotifyGrab ||
            focus.mode == NotifyUngrab)
            return;
        if (focus.type == FocusOut) {
            XEvent next;
            if (XPending(connection_) > 0 && XPeekEvent(connection_, &next) == 0 && next.type == FocusIn &&
                byId_.count(next.xfocus.window))
                return;
        }
        events.Activated(hwnd, focus.type == FocusIn);
    }

    void Pointer(const ShownWindow& window, InputKind kind, int x, int y, int button, DisplayEvents& events) {
        InputEvent input;
        input.kind = kind;
        // During a grab x and y may lie outside the window: x = -5 in a window whose left edge is
        // 100 gives 95 on the screen.
        input.screen = POINT{window.view.rect.left + x, window.view.rect.top + y};
        input.button = button;
        events.Input(input);
    }

    void Button(const ShownWindow& window, const XButtonEvent& button, DisplayEvents& events) {
        bool press = button.type == ButtonPress;
        // X reports a wheel notch as a press and release of button 4 (up) or 5 (down). Counting
        // the press alone gives one step per notch.
        if (button.button == Button4 || button.button == Button5) {
            if (!press) return;  // the wheel turns where the pointer's motion put it
            InputEvent wheel;
            wheel.kind = InputKind::Wheel;
            wheel.wheelDelta = button.button == Button4 ? kWheelStep : -kWheelStep;
            events.Input(wheel);
            return;
        }
        // X numbers the middle button 2 and the right one 3. Buttons beyond these give 0 and are
        // dropped.
        int key = button.button == Button1 ? VK_LBUTTON : button.button == Button2 ? VK_MBUTTON
                : button.button == Button3 ? VK_RBUTTON : 0;
        if (key == 0) return;
        Pointer(window, press ? InputKind::ButtonDown : InputKind::ButtonUp, button.x, button.y, key, events);
    }

    void Key(XKeyEvent& key, DisplayEvents& events) {
        bool press = key.type == KeyPress;
        if (!press && IsAutoRepeat(key)) return;  // the key stays down; the press that follows repeats it
        // Column 0 is the symbol without Shift, so A and Shift+A name the same key; the typed
        // character is worked out separately.
        KeySym keysym = XLookupKeysym(&key, 0);
        // Mod2 is customarily Num Lock. With it on, the keypad's second column applies, and the
        // key that is Home in column 0 becomes 7.
        if (keysym >= XK_KP_Space && keysym <= XK_KP_9 && (key.state & Mod2Mask)) keysym = XLookupKeysym(&key, 1);
        char character = TypedCharacter(key);
        int virtualKey = VirtualKeyOfKeysym(keysym);
        if (virtualKey == 0 && character != 0) virtualKey = kCharacterKey;
        if (virtualKey == 0) return;
        InputEvent input;
        input.kind = press ? InputKind::KeyDown : InputKind::KeyUp;
        input.virtualKey = virtualKey;
        input.character = press ? character : 0;
        events.Input(input);
    }

    // The key's text by the server's keyboard layout: Latin-1, which is
    // Windows-1252 where the two agree.
    static char TypedCharacter(XKeyEvent& key) {
        char text[8];
        KeySym ignored;
        int length = XLookupString(&key, text, int(sizeof text), &ignored, nullptr);
        auto byte = static_cast<unsigned char>(text[0]);
        // Only a single byte counts. 0xE9 passes; 0x80-0x9F are control codes in Latin-1 but
        // mostly printable in Windows-1252, so they give 0, which leaves the character to the
        // platform's layout.
        return length == 1 && (byte < 0x80 || byte >= 0xA0) ? text[0] : 0;
    }

    // X repeats a held key as a release and a press at the same moment.
    bool IsAutoRepeat(const XKeyEvent& release) {
        // XPeekEvent blocks on an empty queue, hence the test first; reading the socket as well
        // catches a press that has only just arrived.
        if (XEventsQueued(connection_, QueuedAfterReading) == 0) return false;
        XEvent next;
        XPeekEvent(connection_, &next);
        // A release and press of one key both stamped 5000 are a repeat; a press stamped 5120 is a
        // new stroke.
        return next.type == KeyPress && next.xkey.keycode == release.keycode && next.xkey.time == release.time;
    }

    void NoticeLoss() {
        if (!lost_ || lossReported_) return;
        lossReported_ = true;
        OutputDebugString("vxplatform: the X server went away; the windows carry on headless\n");
        // Only sets a flag. The next ActiveDisplay call installs the headless display and retires
        // this object without destroying it, which matters because Poll may still be running here.
        DisplayLost();
    }

    // Has to stay the first member: members are destroyed in reverse order, so cursors_ and
    // clipboard_ free their X resources while the connection is still open.
    Connection owned_;
    ::Display* connection_;
    Window root_;
    Visual* visual_;
    int depth_;
    GC gc_;
    Atom protocols_, deleteWindow_, netWmName_, utf8_;
    ScreenInfo screen_;
    X11ImagePush push_;
    X11Cursors cursors_;
    X11Clipboard clipboard_;
    std::unordered_map<HWND, ShownWindow> windows_;
    std::unordered_map<Window, HWND> byId_;
    // Borrowed from cursors_, which frees it.
    Cursor cursor_ = None;
    HWND capture_;
    // Set from outside the class, through the pointer given to WatchConnection, so it can change
    // during an Xlib call.
    bool lost_ = false;
    bool lossReported_ = false;
};

// Surfaces are 0x00RRGGBB words; the server must show them as they are, at
// the root's depth so one graphics context serves every window.
bool FindTrueColorVisual(::Display* connection, Visual** visual, int* depth) {
    XVisualInfo wanted{};
    wanted.screen = DefaultScreen(connection);
    wanted.c_class = TrueColor;
    wanted.red_mask = 0xFF0000;
    wanted.green_mask = 0xFF00;
    wanted.blue_mask = 0xFF;
    int count = 0;
    XVisualInfo* found = XGetVisualInfo(connection, VisualScreenMask | VisualClassMask | VisualRedMaskMask |
                                                        VisualGreenMaskMask | VisualBlueMaskMask,
                                        &wanted, &count);
    bool ok = false;
    for (int i = 0; i < count && !ok; ++i) {
        // Visuals of depth 32 can have the same colour masks, with the top byte used as alpha; the
        // surfaces' zero top byte would then read as transparent.
        if (found[i].depth != 24) continue;
        *visual = found[i].visual;
        *depth = found[i].depth;
        ok = true;
    }
    // Frees only the array. The chosen Visual belongs to the connection and stays valid as long as
    // that is open.
    if (found != nullptr) XFree(found);
    return ok;
}

}  // namespace

std::unique_ptr<Display> OpenX11Display() {
    ::Display* connection = XOpenDisplay(nullptr);
    if (connection == nullptr) {
        const char* name = std::getenv("DISPLAY");
        OutputDebugString(("vxplatform: cannot open the X display \"" + std::string(name ? name : "") +
                           "\"; running headless\n")
                              .c_str());
        return nullptr;
    }
    // Comes ahead of the requests that build the display, because Xlib's default handlers end the
    // process on an error.
    CatchErrors();
    Visual* visual = nullptr;
    int depth = 0;
    if (!FindTrueColorVisual(connection, &visual, &depth)) {
        OutputDebugString("vxplatform: the X display has no 24-bit true-colour visual; running headless\n");
        // Nothing owns the connection yet on this path, so it is closed by hand; from the
        // constructor on, owned_ does it.
        XCloseDisplay(connection);
        return nullptr;
    }
    return std::make_unique<X11Display>(connection, visual, depth);
}

}  // namespace vxp::display
