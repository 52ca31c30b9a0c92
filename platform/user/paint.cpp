// The paint cycle: update regions, WM_PAINT when nothing else is pending,
// BeginPaint/EndPaint, and DCs onto each top-level window's backing surface
// (children draw into it at their place, clipped to what of them shows).
#include "platform/user/paint.h"

#include <unordered_map>
#include <unordered_set>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/region.h"
#include "platform/user/display_bridge.h"
#include "platform/user/message_params.h"
#include "platform/user/message_sources.h"
#include "platform/user/window.h"
#include "platform/user/window_events.h"

namespace vxp::user {
namespace {

// Pending paint work of one window. NeedsPaint looks only at update and internal; erase and frame
// wait until BeginPaint takes the whole state, and then become WM_ERASEBKGND and WM_NCPAINT.
struct PaintState {
    gdi::Region update;  // client coordinates
    bool erase = false;
    bool internal = false;
    bool frame = false;
};

// Surfaces are held per top-level window, while states are held for children as well. The dcs
// table lists the DCs given out, with a null window for those of the screen.
struct PaintTables {
    std::unordered_map<HWND, PaintState> states;
    std::unordered_map<HWND, std::shared_ptr<gdi::Surface>> surfaces;
    std::unordered_map<HDC, HWND> dcs;
    // Counts BeginPaint and validations per window, to tell a WM_PAINT that
    // painted (and maybe asked for more) from one that was ignored.
    std::unordered_map<HWND, uint64_t> validations;
};

PaintTables& Tables() {
    // Never freed, so the tables can still be used while other static objects are destroyed at
    // exit.
    static PaintTables& tables = *new PaintTables;
    return tables;
}

// Creates an empty state on first use. References to it stay good while other windows are added,
// until ForgetWindowPaint erases the entry.
PaintState& StateOf(HWND hwnd) { return Tables().states[hwnd]; }

RECT WholeWindow(const Window& window) {
    return RECT{0, 0, window.rect.right - window.rect.left, window.rect.bottom - window.rect.top};
}

// Where a window's top-left corner lies on its top-level window's surface.
POINT OffsetInTopLevel(const Window& window) {
    POINT origin = WindowOriginOnScreen(window);
    Window* top = FindWindowRecord(TopLevelOf(window.handle));
    POINT topOrigin = top != nullptr ? WindowOriginOnScreen(*top) : POINT{0, 0};
    // A child at (130, 90) on screen in a top-level window at (100, 50) lies at (30, 40) on the
    // surface.
    return POINT{origin.x - topOrigin.x, origin.y - topOrigin.y};
}

RECT InTopLevel(const Window& window, RECT rect) {
    POINT offset = OffsetInTopLevel(window);
    OffsetRect(&rect, offset.x, offset.y);
    return rect;
}

void SubtractVisibleWindows(gdi::Region& region, const std::vector<HWND>& windows) {
    for (HWND hwnd : windows) {
        Window* w = FindWindowRecord(hwnd);
        if (w != nullptr && (w->style & WS_VISIBLE)) region.Subtract(gdi::Region(InTopLevel(*w, WholeWindow(*w))));
    }
}

// The area of the window that shows, in top-level surface coordinates.
gdi::Region VisibleRegion(const Window& window, bool wholeWindow) {
    // Starts from the window's own rectangle, then walks up the parents and cuts to the client
    // area of each, so a child never shows outside an ancestor.
    RECT area = wholeWindow ? WholeWindow(window) : ClientAreaInWindow(window);
    gdi::Region visible(InTopLevel(window, area));
    const Window* child = &window;
    for (Window* parent = FindWindowRecord(window.parent); parent != nullptr; parent = FindWindowRecord(parent->parent)) {
        visible.IntersectRect(InTopLevel(*parent, ClientAreaInWindow(*parent)));
        // Siblings listed before the child count as lying above it, so only those are cut out. The
        // test is repeated for each ancestor with that ancestor's own style, since a window
        // covering the parent covers the child too.
        if (child->style & WS_CLIPSIBLINGS) {
            const auto& siblings = parent->children;
            auto self = std::find(siblings.begin(), siblings.end(), child->handle);
            SubtractVisibleWindows(visible, std::vector<HWND>(siblings.begin(), self));
        }
        child = parent;
    }
    if (!wholeWindow && (window.style & WS_CLIPCHILDREN)) SubtractVisibleWindows(visible, window.children);
    return visible;
}

// The descendants whose area a parent's invalidation reaches.
void ForEachPaintedChild(const Window& window, bool allChildren, const std::function<void(Window&)>& visit) {
    // A WS_CLIPCHILDREN parent does not draw over its children, so its invalidation does not reach
    // them unless all children are asked for.
    if (!allChildren && (window.style & WS_CLIPCHILDREN)) return;
    for (HWND hwnd : window.children)
        if (Window* child = FindWindowRecord(hwnd); child != nullptr && (child->style & WS_VISIBLE)) visit(*child);
}

bool AcceptsPaint(const Window& window) { return window.redraw && IsReallyVisible(window); }

// Adds region (client coordinates of window) to its update region and to
// the children it covers.
void Invalidate(Window& window, gdi::Region region, bool erase, bool allChildren) {
    // An invalidation of a window that cannot paint now is dropped, not saved for when it shows
    // again.
    if (!AcceptsPaint(window)) return;
    RECT client = ClientAreaInWindow(window);
    // The cut also ends the recursion: a child the region misses gets an empty share and returns
    // just below.
    region.IntersectRect(RECT{0, 0, client.right - client.left, client.bottom - client.top});
    if (region.Empty()) return;
    PaintState& state = StateOf(window.handle);
    state.update.Unite(region);
    state.erase = state.erase || erase;
    ForEachPaintedChild(window, allChildren, [&](Window& child) {
        POINT childClient = ClientOriginOnScreen(child);
        POINT parentClient = ClientOriginOnScreen(window);
        gdi::Region share = region;
        // Moves the share into the child's client coordinates. With the parent's client origin at
        // (100, 100) and the child's at (120, 130), the shift is (-20, -30), and the parent's
        // point (25, 35) becomes (5, 5).
        share.Offset(parentClient.x - childClient.x, parentClient.y - childClient.y);
        Invalidate(child, std::move(share), erase, allChildren);
    });
}

// A null region clears the whole update region and the internal request; a given one only takes
// its part away. The frame flag survives both. The count rises even if nothing was pending, so
// DeliverPaint can tell that the handler responded.
void Validate(Window& window, const gdi::Region* region, bool allChildren) {
    ++Tables().validations[window.handle];
    auto it = Tables().states.find(window.handle);
    if (it != Tables().states.end()) {
        if (region == nullptr) {
            it->second.update = gdi::Region();
            it->second.internal = false;
        } else {
            it->second.update.Subtract(*region);
        }
        if (it->second.update.Empty()) it->second.erase = false;
    }
    if (!allChildren) return;
    for (HWND hwnd : window.children)
        if (Window* child = FindWindowRecord(hwnd)) Validate(*child, nullptr, true);
}

bool NeedsPaint(HWND hwnd) {
    auto it = Tables().states.find(hwnd);
    return it != Tables().states.end() && (!it->second.update.Empty() || it->second.internal);
}

// Searches depth first, a parent before its children. A window that does not accept paint hides
// its whole subtree, but one the filter turns down does not, as a child may still match.
HWND FirstNeedingPaint(const std::vector<HWND>& windows, const MessageFilter& filter) {
    for (HWND hwnd : windows) {
        Window* window = FindWindowRecord(hwnd);
        if (window == nullptr || !AcceptsPaint(*window)) continue;
        if (NeedsPaint(hwnd) && filter.Accepts(hwnd, WM_PAINT)) return hwnd;
        if (HWND child = FirstNeedingPaint(window->children, filter)) return child;
    }
    return HWND();
}

std::optional<gdi::Region> RegionFromHandle(HRGN region) {
    if (!region) return std::nullopt;
    gdi::Region* found = gdi::FindRegion(region);
    return found ? std::optional<gdi::Region>(*found) : std::nullopt;
}

gdi::Region ClientRegion(const Window& window, const RECT* rect) {
    if (rect != nullptr) return gdi::Region(*rect);
    RECT client = ClientAreaInWindow(window);
    return gdi::Region(RECT{0, 0, client.right - client.left, client.bottom - client.top});
}

}  // namespace

// A child has no surface of its own: it gets its top-level window's, and windowOrigin tells where
// the child lies on it. The result is null until ResizeBackingSurface has made a surface.
std::shared_ptr<gdi::Surface> WindowSurface(HWND hwnd, POINT* windowOrigin) {
    Window* window = FindWindowRecord(hwnd);
    if (window == nullptr) return nullptr;
    auto it = Tables().surfaces.find(TopLevelOf(hwnd));
    if (it == Tables().surfaces.end()) return nullptr;
    if (windowOrigin != nullptr) *windowOrigin = OffsetInTopLevel(*window);
    return it->second;
}

HDC WindowDc(HWND hwnd, bool wholeWindow) {
    Window* window = CheckedWindow(hwnd);
    if (window == nullptr) return HDC();
    POINT windowOrigin;
    std::shared_ptr<gdi::Surface> surface = WindowSurface(hwnd, &windowOrigin);
    if (!surface) return HDC();
    RECT area = wholeWindow ? WholeWindow(*window) : ClientAreaInWindow(*window);
    POINT origin{windowOrigin.x + area.left, windowOrigin.y + area.top};
    gdi::Region clip = VisibleRegion(*window, wholeWindow);
    // Has to come before the shift below, as the display is given the area in surface coordinates
    // while the DC's clip is relative to its origin. With the origin at (30, 40), a clip starting
    // at (30, 40) then starts at (0, 0).
    DrawnOnDisplay(TopLevelOf(hwnd), surface, clip.Box());
    clip.Offset(-origin.x, -origin.y);
    HDC dc = gdi::CreateSurfaceDc(surface, origin, &clip);
    if (dc) Tables().dcs[dc] = hwnd;
    return dc;
}

void DeliverPaint(HWND hwnd) {
    if (CheckedWindow(hwnd) == nullptr) return;
    uint64_t before = Tables().validations[hwnd];
    SendMessage(hwnd, WM_PAINT, 0, 0);
    // Looked up again because the handler may have destroyed the window.
    Window* window = FindWindowRecord(hwnd);
    // Still in need of paint with an unchanged count means the handler neither began painting nor
    // validated, so the request is cleared. If the count moved, what is pending was asked for
    // during painting and stays for the next WM_PAINT.
    if (window != nullptr && NeedsPaint(hwnd) && Tables().validations[hwnd] == before) Validate(*window, nullptr, false);
}

// DCs still out for the window are deleted with it; a later ReleaseDC on one finds no entry and
// returns 0.
void ForgetWindowPaint(HWND hwnd) {
    Tables().states.erase(hwnd);
    Tables().surfaces.erase(hwnd);
    Tables().validations.erase(hwnd);
    std::erase_if(Tables().dcs, [&](const auto& entry) {
        if (entry.second != hwnd) return false;
        DeleteDC(entry.first);
        return true;
    });
}

void ResizeBackingSurface(HWND hwnd) {
    Window* window = FindWindowRecord(hwnd);
    if (window == nullptr || window->parent) return;
    RECT whole = WholeWindow(*window);
    auto& slot = Tables().surfaces[hwnd];
    if (slot && slot->Width() == whole.right && slot->Height() == whole.bottom) return;
    // At least 1 by 1, so an empty window still gets a surface. If creation fails, the slot keeps
    // what it had, possibly null, which WindowDc checks for.
    std::shared_ptr<gdi::Surface> next = gdi::Surface::Create(std::max<LONG>(whole.right, 1), std::max<LONG>(whole.bottom, 1));
    if (!next) return;
    next->Fill(gdi::ColorToPixel(GetSysColor(COLOR_WINDOW)));
    // Keeps the overlapping part of the old picture: going from 200 by 100 to 150 by 120 copies
    // 100 rows of 150 pixels, and the 20 new rows keep the window colour.
    if (slot) {
        int width = std::min(slot->Width(), next->Width());
        int height = std::min(slot->Height(), next->Height());
        for (int y = 0; y < height; ++y) std::copy_n(slot->Row(y), width, next->Row(y));
    }
    slot = std::move(next);
    DrawnOnDisplay(hwnd, slot, whole);
}

void InvalidateWindowArea(HWND hwnd, bool) {
    Window* window = FindWindowRecord(hwnd);
    if (window == nullptr) return;
    // The frame flag alone does not cause a WM_PAINT; it waits for the next BeginPaint, which
    // sends WM_NCPAINT.
    StateOf(hwnd).frame = true;
    Invalidate(*window, ClientRegion(*window, nullptr), true, true);
}

void InvalidateUncoveredParent(HWND parent, const RECT& rectInParentClient) {
    if (Window* window = FindWindowRecord(parent)) Invalidate(*window, gdi::Region(rectInParentClient), true, false);
}

std::optional<MSG> TakePaintMessage(const MessageFilter& filter) {
    HWND hwnd = FirstNeedingPaint(TopLevelWindows(), filter);
    if (!hwnd) return std::nullopt;
    MSG msg{hwnd, WM_PAINT, 0, 0, 0, {}};
    StampMessage(msg);
    return msg;
}

}  // namespace vxp::user

using namespace vxp::user;
namespace gdi = vxp::gdi;

BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN region, UINT flags) {
    if (!hwnd) {
        // Iterates over a copy, since RDW_UPDATENOW runs handlers that may create or destroy
        // top-level windows.
        for (HWND top : std::vector<HWND>(TopLevelWindows())) RedrawWindow(top, rect, region, flags);
        return TRUE;
    }
    Window* window = CheckedWindow(hwnd);
    if (window == nullptr) return FALSE;
    std::optional<gdi::Region> given = RegionFromHandle(region);
    // A region takes precedence over the rectangle; with neither, the whole client area is meant.
    gdi::Region area = given ? *given : ClientRegion(*window, rect);
    bool allChildren = (flags & RDW_ALLCHILDREN) != 0 && !(flags & RDW_NOCHILDREN);
    if (flags & RDW_INVALIDATE) {
        if (flags & RDW_FRAME) StateOf(hwnd).frame = true;
        // Invalidate would go on to the children of a window without WS_CLIPCHILDREN, so here the
        // area is added to this window alone.
        if (flags & RDW_NOCHILDREN) {
            if (AcceptsPaint(*window)) {
                PaintState& state = StateOf(hwnd);
                area.IntersectRect(ClientRegion(*window, nullptr).Box());
                state.update.Unite(area);
                state.erase = state.erase || (flags & RDW_ERASE);
            }
        } else {
            Invalidate(*window, area, (flags & RDW_ERASE) != 0, allChildren);
        }
    }
    // An internal request makes NeedsPaint true even with an empty update region.
    if ((flags & RDW_INTERNALPAINT) && AcceptsPaint(*window)) StateOf(hwnd).internal = true;
    // Only a call with neither rectangle nor region passes null, which also clears the internal
    // request.
    if (flags & RDW_VALIDATE) Validate(*window, rect == nullptr && !given ? nullptr : &area, allChildren);
    if (flags & RDW_NOINTERNALPAINT) StateOf(hwnd).internal = false;
    if (flags & RDW_UPDATENOW) {
        // The paint is delivered at once, ahead of whatever is queued. The window is then looked
        // up again and its child list copied, because the handlers may destroy windows.
        if (NeedsPaint(hwnd)) DeliverPaint(hwnd);
        if (Window* w = FindWindowRecord(hwnd); w != nullptr && allChildren)
            for (HWND child : std::vector<HWND>(w->children)) RedrawWindow(child, nullptr, HRGN(), RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    return TRUE;
}

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    return RedrawWindow(hwnd, rect, HRGN(), RDW_INVALIDATE | (erase ? UINT(RDW_ERASE) : 0u));
}

BOOL InvalidateRgn(HWND hwnd, HRGN region, BOOL erase) {
    if (!region) return InvalidateRect(hwnd, nullptr, erase);
    // RedrawWindow would take an unknown region handle for none at all and invalidate the whole
    // client area, so it is refused here.
    if (!gdi::FindRegion(region)) return FALSE;
    return RedrawWindow(hwnd, nullptr, region, RDW_INVALIDATE | (erase ? UINT(RDW_ERASE) : 0u));
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
    // Refused because RedrawWindow takes a null window to mean all top-level windows.
    if (!hwnd) return FALSE;
    return RedrawWindow(hwnd, rect, HRGN(), RDW_VALIDATE | RDW_NOCHILDREN);
}

BOOL ValidateRgn(HWND hwnd, HRGN region) {
    if (!hwnd) return FALSE;
    return RedrawWindow(hwnd, nullptr, region, RDW_VALIDATE | RDW_NOCHILDREN);
}

BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL) {
    if (CheckedWindow(hwnd) == nullptr) return FALSE;
    auto it = Tables().states.find(hwnd);
    // The bounding box of the update region. An internal request alone leaves it empty, so the
    // answer is then FALSE although a WM_PAINT is pending.
    RECT box = it == Tables().states.end() ? RECT{0, 0, 0, 0} : it->second.update.Box();
    if (rect != nullptr) *rect = box;
    return !IsRectEmpty(&box);
}

BOOL UpdateWindow(HWND hwnd) { return RedrawWindow(hwnd, nullptr, HRGN(), RDW_UPDATENOW | RDW_ALLCHILDREN); }

namespace {
// GetDC(NULL): the screen, released like a window's DC.
HDC ScreenDc() {
    HDC dc = gdi::CreateScreenDc();
    // The null window marks a screen DC so that ReleaseDC accepts it; WindowFromDC gives the same
    // null for a DC it does not know.
    if (dc) Tables().dcs[dc] = HWND();
    return dc;
}
}  // namespace

HDC GetDC(HWND hwnd) { return hwnd ? WindowDc(hwnd, false) : ScreenDc(); }
HDC GetWindowDC(HWND hwnd) { return hwnd ? WindowDc(hwnd, true) : ScreenDc(); }

// Only a DC handed out for a window is released; any other stays as it is.
int ReleaseDC(HWND, HDC dc) {
    if (Tables().dcs.erase(dc) == 0) return 0;
    return DeleteDC(dc) ? 1 : 0;
}

HWND WindowFromDC(HDC dc) {
    auto it = Tables().dcs.find(dc);
    return it == Tables().dcs.end() ? HWND() : it->second;
}

HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT paint) {
    Window* window = CheckedWindow(hwnd);
    if (window == nullptr || paint == nullptr) return HDC();
    // The state is taken and reset before a message is sent, so what the WM_NCPAINT and
    // WM_ERASEBKGND handlers or the painting itself invalidate counts as a new request and is not
    // wiped.
    PaintState state = StateOf(hwnd);
    StateOf(hwnd) = PaintState{};
    ++Tables().validations[hwnd];
    if (state.frame) SendMessage(hwnd, WM_NCPAINT, 1, 0);
    // The WM_NCPAINT handler may have destroyed the window.
    window = FindWindowRecord(hwnd);
    if (window == nullptr) return HDC();
    HDC dc = WindowDc(hwnd, false);
    gdi::DcRecord* record = gdi::FindDc(dc);
    if (record == nullptr) return HDC();
    gdi::Region clip = record->deviceClip ? *record->deviceClip : gdi::Region();
    // Confines painting to the part of the update region that shows: visible from 0 to 100 and
    // updated from 80 to 150 leaves 80 to 100. rcPaint below is the box of the update region
    // before this cut.
    clip.Intersect(state.update);
    gdi::SetSurfaceDcClip(dc, record->deviceOrigin, &clip);
    *paint = PAINTSTRUCT{};
    paint->hdc = dc;
    paint->rcPaint = state.update.Box();
    // fErase is TRUE only when an erase was pending and the handler returned 0, which leaves the
    // background to the caller. The clip is set by now, so the erase stays within it.
    if (state.erase) paint->fErase = SendMessage(hwnd, WM_ERASEBKGND, HandleParam(dc), 0) ? FALSE : TRUE;
    return dc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint) {
    if (paint == nullptr) return FALSE;
    // Only the DC is given back. BeginPaint has already cleared the update region, so areas
    // invalidated since then stay pending.
    ReleaseDC(hwnd, paint->hdc);
    return TRUE;
}
