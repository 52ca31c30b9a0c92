// TrackPopupMenu headless: the owner prepares the menu (WM_INITMENU,
// WM_INITMENUPOPUP), owner-draw items are measured and drawn onto the menu's
// own image, and the scripted choice, if any, comes back as the system
// delivers it: a posted WM_COMMAND, or the id with TPM_RETURNCMD.  With a
// person at the screen and nothing scripted, the person chooses.
#include <algorithm>

#include "platform/gdi/dc.h"
#include "platform/user/display_bridge.h"
#include "platform/user/menu.h"
#include "platform/user/menu_layout.h"
#include "platform/user/message_params.h"
#include "platform/user/message_queue.h"
#include "platform/user/popup_menu_window.h"
#include "platform/user/scripted_answers.h"

namespace vxp::user {
namespace {

constexpr DWORD kErrorPopupActive = 1446;  // ERROR_POPUP_ALREADY_ACTIVE

// Set for the whole of Track. The owner's message handlers run inside that call, so a handler that
// calls TrackPopupMenu again is turned away with kErrorPopupActive.
bool& Tracking() {
    static bool tracking = false;
    return tracking;
}

// Asked after steps that run the owner's code, since a handler can destroy the menu or the owner
// window.
bool StillShown(HMENU menu, HWND owner) { return IsMenu(menu) && IsWindow(owner); }

std::shared_ptr<gdi::Surface> DrawMenu(HMENU handle, HWND owner, const std::vector<ItemBox>& boxes) {
    // Width comes from the first box and height from the last, so the boxes must share a right
    // edge and run from top to bottom. An empty menu still gets a 1 by 1 image.
    LONG width = boxes.empty() ? 1 : std::max<LONG>(boxes.front().rect.right, 1);
    LONG height = boxes.empty() ? 1 : std::max<LONG>(boxes.back().rect.bottom, 1);
    std::shared_ptr<gdi::Surface> image = gdi::Surface::Create(width, height);
    if (!image) return image;
    image->Fill(gdi::ColorToPixel(GetSysColor(COLOR_MENU)));
    HDC dc = gdi::CreateSurfaceDc(image, POINT{0, 0}, nullptr);
    for (const ItemBox& box : boxes) {
        // The menu is looked up afresh on each pass and the item copied, because drawing an item
        // runs the owner's code, which may edit or destroy the menu.
        Menu* menu = FindMenu(handle);
        if (menu == nullptr || box.index >= menu->items.size() || !IsWindow(owner)) break;
        const MenuItem item = menu->items[box.index];
        if (item.type & MF_OWNERDRAW) DrawOwnerDrawItem(owner, handle, item, box.rect, dc, 0);
    }
    DeleteDC(dc);
    return image;
}

// The submenus from the top menu down to the one holding the item.
bool PathToCommand(HMENU handle, UINT id, std::vector<std::pair<HMENU, size_t>>& path, int depth = 0) {
    Menu* menu = FindMenu(handle);
    // The depth limit ends the search in a menu that contains itself.
    if (menu == nullptr || depth > 32) return false;
    for (size_t i = 0; i < menu->items.size(); ++i) {
        const MenuItem& item = menu->items[i];
        if (item.type & MF_POPUP) {
            // Each pair is a submenu and its position in its parent. For an id inside the submenu
            // at position 2 of the top menu, path ends as one pair (submenu, 2); for an id in the
            // top menu itself it stays empty.
            path.emplace_back(item.submenu, i);
            if (PathToCommand(item.submenu, id, path, depth + 1)) return true;
            path.pop_back();
        } else if (!(item.type & MF_SEPARATOR) && item.id == id) {
            return true;
        }
    }
    return false;
}

// False also for an id the menu does not hold, which GetMenuState reports as 0xFFFFFFFF.
bool Choosable(HMENU top, UINT id) {
    UINT state = GetMenuState(top, id, MF_BYCOMMAND);
    return state != 0xFFFFFFFFu && !(state & (MF_GRAYED | MF_DISABLED | MF_SEPARATOR | MF_POPUP));
}

// Opens the submenus leading to the chosen item, as the pointer would.
bool OpenPath(HMENU top, HWND owner, UINT id) {
    std::vector<std::pair<HMENU, size_t>> path;
    if (!PathToCommand(top, id, path)) return false;
    for (const auto& [submenu, index] : path) {
        // The owner may fill, change or destroy the submenu while handling this, so it is checked
        // and laid out only afterwards.
        SendMessage(owner, WM_INITMENUPOPUP, HandleParam(submenu), MAKELPARAM(index, FALSE));
        if (!StillShown(submenu, owner)) return false;
        DrawMenu(submenu, owner, LayoutMenu(submenu, owner));
        if (!StillShown(top, owner)) return false;
    }
    return true;
}

std::optional<UINT> Track(HMENU menu, UINT flags, POINT screen, HWND owner) {
    SendMessage(owner, WM_INITMENU, HandleParam(menu), 0);
    if (!StillShown(menu, owner)) return std::nullopt;
    SendMessage(owner, WM_INITMENUPOPUP, HandleParam(menu), MAKELPARAM(0, FALSE));
    if (!StillShown(menu, owner)) return std::nullopt;
    // A queued answer wins even when a display is there; the on-screen path is for an empty queue.
    if (DisplayInteractive() && !PopupMenuScript().HasAnswer()) return TrackOnScreen(menu, flags, screen, owner);
    std::shared_ptr<gdi::Surface> image = DrawMenu(menu, owner, LayoutMenu(menu, owner));
    PumpUntilIdle();
    if (!StillShown(menu, owner)) return std::nullopt;
    // Take records the menu in the history even when no answer is queued.
    std::optional<std::optional<UINT>> answer = PopupMenuScript().Take(PopupMenuShown{menu, flags, screen, owner, image});
    // The outer optional is empty when nothing was queued, the inner one when the answer was a
    // click outside the menu.
    if (!answer || !*answer || !StillShown(menu, owner)) return std::nullopt;
    UINT id = **answer;
    // Choosable is asked twice because the owner can gray or remove the item while OpenPath sends
    // it WM_INITMENUPOPUP.
    if (!Choosable(menu, id) || !OpenPath(menu, owner, id) || !Choosable(menu, id)) return std::nullopt;
    return id;
}

}  // namespace

PopupMenuAnswers& PopupMenuScript() {
    static PopupMenuAnswers answers;
    return answers;
}

}  // namespace vxp::user

using namespace vxp::user;

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
    if (!IsMenu(menu)) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    if (!IsWindow(owner)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (Tracking()) {
        SetLastError(kErrorPopupActive);
        return FALSE;
    }
    Tracking() = true;
    std::optional<UINT> chosen = Track(menu, flags, POINT{x, y}, owner);
    Tracking() = false;
    // Here a dismissed menu gives 0, and no WM_COMMAND is posted.
    if (flags & TPM_RETURNCMD) return chosen ? static_cast<BOOL>(*chosen) : 0;
    // Posted rather than sent, so the owner handles the command after this call has returned.
    // Without a choice the result is still TRUE.
    if (chosen && !(flags & TPM_NONOTIFY) && IsWindow(owner)) PostMessage(owner, WM_COMMAND, MAKEWPARAM(*chosen, 0), 0);
    return TRUE;
}
