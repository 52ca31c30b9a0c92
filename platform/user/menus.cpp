// Menus and their items, found by command (searching submenus too) or by
// position, with the system's return values for each change.
#include <algorithm>

#include "platform/kernel/handle_table.h"
#include "platform/user/menu.h"

namespace vxp::user {
namespace {

// These masks split the caller's flags into a type and a state; bits in neither, such as
// MF_BYPOSITION, are not stored.
constexpr UINT kTypeFlags = MF_SEPARATOR | MF_OWNERDRAW | MF_BITMAP | MF_POPUP | MF_MENUBARBREAK | MF_MENUBREAK;
constexpr UINT kStateFlags = MF_CHECKED | MF_GRAYED | MF_DISABLED | MF_HILITE;
constexpr UINT kNotFound = 0xFFFFFFFFu;

// Allocated once and not freed, so the table is still usable while other static objects are
// destroyed at exit.
HandleTable<Menu>& Menus() {
    static HandleTable<Menu>& table = *new HandleTable<Menu>(HandleKind::Menu);
    return table;
}

// Points into a live menu, and a null menu means not found. Inserting or erasing items makes the
// reference stale, so it is used at once and not kept.
struct ItemRef {
    Menu* menu = nullptr;
    size_t index = 0;
    MenuItem* item() const { return menu == nullptr ? nullptr : &menu->items[index]; }
};

Menu* CheckedMenu(HMENU handle) {
    Menu* menu = FindMenu(handle);
    if (menu == nullptr) SetLastError(ERROR_INVALID_MENU_HANDLE);
    return menu;
}

// By command the search goes depth first through submenus; a popup item
// also answers to its submenu's handle as an id.
ItemRef FindByCommand(Menu& menu, UINT_PTR id, int depth = 0) {
    if (depth > 32) return {};  // a menu holding itself must not loop forever
    for (size_t i = 0; i < menu.items.size(); ++i) {
        MenuItem& item = menu.items[i];
        if (item.type & MF_POPUP) {
            // The submenu's contents are searched before its handle is compared, so a command
            // inside it wins over the popup item itself.
            if (Menu* sub = FindMenu(item.submenu)) {
                ItemRef found = FindByCommand(*sub, id, depth + 1);
                if (found.menu != nullptr) return found;
            }
            if (item.submenu.value == id) return {&menu, i};
        } else if (item.id == id && !(item.type & MF_SEPARATOR)) {
            return {&menu, i};
        }
    }
    return {};
}

// Without MF_BYPOSITION the position argument is really a command id. The last error is set for a
// bad menu handle, but not for an item that is not there.
ItemRef FindItem(HMENU handle, UINT position, UINT flags) {
    Menu* menu = CheckedMenu(handle);
    if (menu == nullptr) return {};
    if (flags & MF_BYPOSITION) return position < menu->items.size() ? ItemRef{menu, position} : ItemRef{};
    return FindByCommand(*menu, position);
}

// Resets every field before filling it, so nothing of an earlier item survives. A failure leaves
// the item half filled, which is why callers pass a local one and store it only on success.
bool FillItem(MenuItem& item, UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
    item.type = flags & kTypeFlags;
    item.state = flags & kStateFlags;
    item.submenu = HMENU();
    item.id = 0;
    item.text.clear();
    item.data = 0;
    if (flags & MF_POPUP) {
        item.submenu = HMENU(static_cast<uint32_t>(idOrPopup));
        if (FindMenu(item.submenu) == nullptr) {
            SetLastError(ERROR_INVALID_MENU_HANDLE);
            return false;
        }
        FindMenu(item.submenu)->popup = true;
    } else {
        item.id = idOrPopup;
    }
    // For owner-draw and bitmap items the pointer is a plain value handed back later, and is not
    // read as a string.
    if (flags & (MF_OWNERDRAW | MF_BITMAP))
        item.data = reinterpret_cast<ULONG_PTR>(text);
    else if (!(flags & MF_SEPARATOR) && text != nullptr)
        item.text = text;
    if (!(flags & MF_SEPARATOR) && !(flags & (MF_OWNERDRAW | MF_BITMAP)) && text == nullptr)
        item.type |= MF_SEPARATOR;  // a string item without a string is a separator
    return true;
}

HMENU NewMenu(bool popup) { return HMENU(Menus().Add(std::make_unique<Menu>(Menu{popup, {}}))); }

UINT StateOf(const MenuItem& item) {
    UINT state = item.type | item.state;
    if (item.type & MF_POPUP) {
        const Menu* sub = FindMenu(item.submenu);
        UINT count = sub == nullptr ? 0 : static_cast<UINT>(sub->items.size());
        // A popup item reports its submenu's item count above the low byte: three items with no
        // other flags give 0x310, where 0x10 is MF_POPUP.
        return (count << 8) | (state & 0xFF);
    }
    return state & ~UINT(MF_POPUP);
}

BOOL EraseItem(HMENU handle, UINT position, UINT flags, bool destroySubmenu) {
    ItemRef ref = FindItem(handle, position, flags);
    if (ref.menu == nullptr) return FALSE;
    // Taken before the erase, after which the reference no longer names this item.
    HMENU sub = ref.item()->submenu;
    ref.menu->items.erase(ref.menu->items.begin() + static_cast<ptrdiff_t>(ref.index));
    if (destroySubmenu && sub) DestroyMenu(sub);
    return TRUE;
}

}  // namespace

Menu* FindMenu(HMENU menu) { return Menus().Find(menu.value); }
size_t LiveMenuCount() { return Menus().Size(); }

}  // namespace vxp::user

using namespace vxp::user;

HMENU CreateMenu(void) { return NewMenu(false); }
HMENU CreatePopupMenu(void) { return NewMenu(true); }
BOOL IsMenu(HMENU menu) { return FindMenu(menu) != nullptr; }

BOOL DestroyMenu(HMENU handle) {
    // Leaving the table comes first: if a menu contains itself, directly or further down, the
    // FindMenu test below no longer finds it and the recursion ends.
    std::unique_ptr<Menu> menu = Menus().Remove(handle.value);
    if (!menu) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    for (const MenuItem& item : menu->items)
        if ((item.type & MF_POPUP) && FindMenu(item.submenu)) DestroyMenu(item.submenu);
    return TRUE;
}

namespace vxp::user {
namespace {
// By position or command, or at the end when appending (MF_APPEND shares
// its bit with MF_OWNERDRAW, so it cannot say so through the flags).
BOOL Insert(HMENU handle, UINT position, UINT flags, UINT_PTR idOrPopup, LPCSTR text, bool append) {
    Menu* menu = CheckedMenu(handle);
    if (menu == nullptr) return FALSE;
    MenuItem item;
    // The item is completed before the menu is touched, so a bad submenu handle changes nothing.
    if (!FillItem(item, flags, idOrPopup, text)) return FALSE;
    Menu* target = menu;
    // The end is the fallback for every case: a position past the last item and a command that is
    // not found both append.
    size_t at = menu->items.size();
    if (!append && (flags & MF_BYPOSITION)) {
        if (position < menu->items.size()) at = position;
    } else if (!append && position != kNotFound) {
        // By command: before the item, in whatever menu holds it.
        ItemRef ref = FindByCommand(*menu, position);
        // The command may sit in a submenu, and then the new item goes there and not into the menu
        // the caller named.
        if (ref.menu != nullptr) {
            target = ref.menu;
            at = ref.index;
        }
    }
    target->items.insert(target->items.begin() + static_cast<ptrdiff_t>(at), item);
    return TRUE;
}
}  // namespace
}  // namespace vxp::user

BOOL InsertMenu(HMENU handle, UINT position, UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
    return Insert(handle, position, flags, idOrPopup, text, false);
}

BOOL AppendMenu(HMENU handle, UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
    return Insert(handle, kNotFound, flags, idOrPopup, text, true);
}

BOOL ModifyMenu(HMENU handle, UINT position, UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
    ItemRef ref = FindItem(handle, position, flags);
    if (ref.menu == nullptr) return FALSE;
    MenuItem item;
    if (!FillItem(item, flags, idOrPopup, text)) return FALSE;
    // Remembered before the item is overwritten. If the new item holds the same submenu, it is
    // kept alive.
    HMENU oldSub = ref.item()->submenu;
    *ref.item() = item;
    // A submenu the item no longer holds is destroyed with the change.
    if (oldSub && oldSub != item.submenu) DestroyMenu(oldSub);
    return TRUE;
}

// Deleting destroys the item's submenu along with it; RemoveMenu leaves that submenu alive, so its
// handle can be attached elsewhere or destroyed by the caller.
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) { return EraseItem(menu, position, flags, true); }
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) { return EraseItem(menu, position, flags, false); }

// Returns the previous check state, or 0xFFFFFFFF when there is no such item. Checking an
// unchecked item twice returns 0 and then MF_CHECKED.
DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags) {
    ItemRef ref = FindItem(menu, item, flags);
    if (ref.menu == nullptr) return kNotFound;
    DWORD old = ref.item()->state & MF_CHECKED;
    ref.item()->state = (ref.item()->state & ~UINT(MF_CHECKED)) | (flags & MF_CHECKED);
    return old;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags) {
    ItemRef ref = FindItem(menu, item, flags);
    if (ref.menu == nullptr) return static_cast<BOOL>(kNotFound);
    UINT old = ref.item()->state & (MF_GRAYED | MF_DISABLED);
    // Both bits are replaced together, so flags with neither of them enable the item whatever it
    // was before.
    ref.item()->state = (ref.item()->state & ~UINT(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
    return static_cast<BOOL>(old);
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
    ItemRef ref = FindItem(menu, item, flags);
    return ref.menu == nullptr ? kNotFound : StateOf(*ref.item());
}

int GetMenuItemCount(HMENU handle) {
    Menu* menu = CheckedMenu(handle);
    return menu == nullptr ? -1 : static_cast<int>(menu->items.size());
}

UINT GetMenuItemID(HMENU handle, int position) {
    ItemRef ref = FindItem(handle, static_cast<UINT>(position), MF_BYPOSITION);
    if (ref.menu == nullptr || position < 0) return kNotFound;
    // A popup item has no command id of its own and gives the same answer as a missing item.
    if (ref.item()->type & MF_POPUP) return kNotFound;
    return static_cast<UINT>(ref.item()->id);
}

HMENU GetSubMenu(HMENU handle, int position) {
    ItemRef ref = FindItem(handle, static_cast<UINT>(position), MF_BYPOSITION);
    if (ref.menu == nullptr || position < 0 || !(ref.item()->type & MF_POPUP)) return HMENU();
    return ref.item()->submenu;
}

int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags) {
    ItemRef ref = FindItem(menu, item, flags);
    if (ref.menu == nullptr) return 0;
    const std::string& text = ref.item()->text;
    // Without a usable buffer the full length is returned, so a caller can ask for it first and
    // then allocate one more byte for the terminator.
    if (buffer == nullptr || size <= 0) return static_cast<int>(text.size());
    // One byte is reserved for the terminator: "Paste" with a size of 4 is stored as "Pas", and 3
    // is returned.
    size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
    text.copy(buffer, n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

DWORD GetMenuCheckMarkDimensions(void) { return MAKELONG(13, 13); }
