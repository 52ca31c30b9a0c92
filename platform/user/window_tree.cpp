#include <algorithm>

#include "platform/kernel/handle_table.h"
#include "platform/user/window.h"
#include "platform/user/window_tree_edit.h"

namespace vxp::user {
namespace {
HandleTable<Window>& Windows() {
    static HandleTable<Window>& table = *new HandleTable<Window>(HandleKind::Window);
    return table;
}
std::vector<HWND>& TopLevelList() {
    static std::vector<HWND>& list = *new std::vector<HWND>;
    return list;
}
}  // namespace

Window* FindWindowRecord(HWND hwnd) { return Windows().Find(hwnd.value); }

Window* CheckedWindow(HWND hwnd) {
    Window* window = FindWindowRecord(hwnd);
    if (window == nullptr) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return window;
}

size_t LiveWindowCount() { return Windows().Size(); }

HWND AddWindowRecord(std::unique_ptr<Window> window) {
    HWND hwnd(Windows().Add(std::move(window)));
    FindWindowRecord(hwnd)->handle = hwnd;
    return hwnd;
}

void RemoveWindowRecord(HWND hwnd) { Windows().Remove(hwnd.value); }

const std::vector<HWND>& TopLevelWindows() { return TopLevelList(); }

std::vector<HWND>* MutableChildList(HWND parent) {
    if (!parent) return &TopLevelList();
    Window* window = FindWindowRecord(parent);
    return window == nullptr ? nullptr : &window->children;
}

const std::vector<HWND>& ChildList(HWND parent) {
    static const std::vector<HWND> none;
    const std::vector<HWND>* list = MutableChildList(parent);
    return list == nullptr ? none : *list;
}

void Unlink(HWND hwnd, HWND parent) {
    if (std::vector<HWND>* list = MutableChildList(parent)) std::erase(*list, hwnd);
}

// Topmost top-level windows stay above the others.
void LinkAtTop(HWND hwnd, HWND parent) {
    std::vector<HWND>* list = MutableChildList(parent);
    if (list == nullptr) return;
    auto at = list->begin();
    Window* window = FindWindowRecord(hwnd);
    if (!parent && window != nullptr && (window->exStyle & WS_EX_TOPMOST) == 0) {
        at = std::find_if(list->begin(), list->end(), [](HWND other) {
            Window* w = FindWindowRecord(other);
            return w == nullptr || (w->exStyle & WS_EX_TOPMOST) == 0;
        });
    }
    list->insert(at, hwnd);
}

void LinkAtBottom(HWND hwnd, HWND parent) {
    if (std::vector<HWND>* list = MutableChildList(parent)) list->push_back(hwnd);
}

void LinkAfter(HWND hwnd, HWND parent, HWND after) {
    std::vector<HWND>* list = MutableChildList(parent);
    if (list == nullptr) return;
    auto it = std::find(list->begin(), list->end(), after);
    list->insert(it == list->end() ? list->end() : it + 1, hwnd);
}

RECT NonClientInsets(const Window& window) {
    RECT insets{0, 0, 0, 0};
    int frame = 0;
    if (window.style & WS_THICKFRAME)
        frame = GetSystemMetrics(SM_CXFRAME);
    else if (window.style & WS_DLGFRAME)
        frame = GetSystemMetrics(SM_CXDLGFRAME);
    else if (window.style & WS_BORDER)
        frame = GetSystemMetrics(SM_CXBORDER);
    if (window.exStyle & (WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME)) frame += GetSystemMetrics(SM_CXEDGE);
    insets = RECT{frame, frame, frame, frame};
    if ((window.style & WS_CAPTION) == WS_CAPTION) insets.top += GetSystemMetrics(SM_CYCAPTION);
    if (!(window.style & WS_CHILD) && window.menu) insets.top += GetSystemMetrics(SM_CYMENU);
    if (window.style & WS_VSCROLL) insets.right += GetSystemMetrics(SM_CXVSCROLL);
    if (window.style & WS_HSCROLL) insets.bottom += GetSystemMetrics(SM_CYHSCROLL);
    return insets;
}

RECT ClientAreaInWindow(const Window& window) {
    RECT insets = NonClientInsets(window);
    LONG width = window.rect.right - window.rect.left;
    LONG height = window.rect.bottom - window.rect.top;
    RECT client{insets.left, insets.top, width - insets.right, height - insets.bottom};
    client.right = std::max(client.right, client.left);
    client.bottom = std::max(client.bottom, client.top);
    return client;
}

POINT WindowOriginOnScreen(const Window& window) {
    POINT origin{window.rect.left, window.rect.top};
    if (Window* parent = FindWindowRecord(window.parent)) {
        POINT parentClient = ClientOriginOnScreen(*parent);
        origin.x += parentClient.x;
        origin.y += parentClient.y;
    }
    return origin;
}

POINT ClientOriginOnScreen(const Window& window) {
    POINT origin = WindowOriginOnScreen(window);
    RECT client = ClientAreaInWindow(window);
    return POINT{origin.x + client.left, origin.y + client.top};
}

RECT WindowRectOnScreen(const Window& window) {
    POINT origin = WindowOriginOnScreen(window);
    return RECT{origin.x, origin.y, origin.x + window.rect.right - window.rect.left,
                origin.y + window.rect.bottom - window.rect.top};
}

bool IsReallyVisible(const Window& window) {
    for (const Window* w = &window; w != nullptr; w = FindWindowRecord(w->parent))
        if (!(w->style & WS_VISIBLE)) return false;
    return true;
}

HWND TopLevelOf(HWND hwnd) {
    Window* window = FindWindowRecord(hwnd);
    while (window != nullptr && window->parent) {
        hwnd = window->parent;
        window = FindWindowRecord(hwnd);
    }
    return window == nullptr ? HWND() : hwnd;
}

}  // namespace vxp::user
