// The host-defined items of the chart's popup menu: built from the host's
// texts, refreshed from its states and check marks, and reported back to
// the host when chosen.  Items are limited to the 30 submenu entries and
// sub-items to 29, so host data can neither overrun the submenu tables nor
// produce the ids of other items or of the built-in commands.
#include <algorithm>
#include <vector>

#include "frame/chart_guard.h"
#include "frame/menu_tree.h"
#include "vxgraphs_window.h"

namespace {

constexpr UINT kFirstUserCommand = 53144;
constexpr int kIdsPerItem = 30;
constexpr int kUserItems = 30;
constexpr int kLastSubItem = 29;
constexpr UINT kStateHidden = 2;
constexpr UINT kStateGrayed = 1;
constexpr UINT kChecked = 1;

UINT UserCommand(int item, int subItem) { return kFirstUserCommand + UINT(kIdsPerItem * item + subItem); }

std::vector<CString> SplitAt(const CString& text, char separator) {
    std::vector<CString> parts(1);
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] == separator)
            parts.emplace_back();
        else
            parts.back() += text[i];
    }
    return parts;
}

UINT GrayFlags(UINT state) { return state == kStateGrayed ? MF_GRAYED : MF_ENABLED; }
UINT CheckFlags(UINT check) { return check == kChecked ? MF_CHECKED : MF_UNCHECKED; }

}  // namespace

// A submenu made for a popup menu that is gone would have nobody to destroy it.
void RBaseEnt::AppendUserMenuItems(int nLocation) {
    if (!::IsMenu(m_hPopupMenu)) return;
    const char separator = char(m_chSeparator);
    const int items = std::min(int(m_aszUserMenuText.GetSize()), kUserItems);
    for (int i = 0; i < items; ++i) {
        if (int(m_anUserMenuLocation.GetAt(i)) != nLocation) continue;
        // A rebuilt menu: the item's old submenu went with the old popup menu.
        m_ahUserSubMenu[i] = HMENU();
        m_anUserSubMenuCount[i] = 0;
        if (m_anUserMenuState.GetAt(i * kIdsPerItem) == kStateHidden) continue;
        const CString text = m_aszUserMenuText.GetAt(i);
        if (text.Find(separator) < 0)
            ::AppendMenu(m_hPopupMenu, MF_STRING, UserCommand(i, 0), text);
        else if (text.GetLength() == 1)
            ::AppendMenu(m_hPopupMenu, MF_SEPARATOR, 0, nullptr);
        else
            AppendUserSubMenu(i, text);
    }
}

void RBaseEnt::AppendUserSubMenu(int item, const CString& text) {
    const std::vector<CString> parts = SplitAt(text, char(m_chSeparator));
    const int subItems = std::min(int(parts.size()) - 1, kLastSubItem);
    if (subItems < 2) return;
    const HMENU sub = ::CreatePopupMenu();
    if (!sub) return;
    for (int j = 1; j <= subItems; ++j) {
        if (m_anUserMenuState.GetAt(item * kIdsPerItem + j) == kStateHidden) continue;
        if (parts[size_t(j)].IsEmpty())
            ::AppendMenu(sub, MF_SEPARATOR, 0, nullptr);
        else
            ::AppendMenu(sub, MF_STRING, UserCommand(item, j), parts[size_t(j)]);
    }
    ::AppendMenu(m_hPopupMenu, MF_POPUP, UINT_PTR(sub.value), parts.front());
    m_ahUserSubMenu[item] = sub;
    m_anUserSubMenuCount[item] = subItems;
}

void RBaseEnt::UpdateUserMenuItems() {
    if (!m_hPopupMenu || m_anUserMenuCheck.GetSize() == 0) return;
    const int items = std::min(int(m_aszUserMenuText.GetSize()), kUserItems);
    for (int i = 0; i < items; ++i) {
        const UINT state = m_anUserMenuState.GetAt(i * kIdsPerItem);
        if (m_anUserSubMenuCount[i] != 0) {
            UpdateUserSubMenu(i);
        } else if (state != kStateHidden) {
            ::CheckMenuItem(m_hPopupMenu, UserCommand(i, 0), CheckFlags(m_anUserMenuCheck.GetAt(i * kIdsPerItem)));
            ::EnableMenuItem(m_hPopupMenu, UserCommand(i, 0), GrayFlags(state));
        }
    }
}

void RBaseEnt::UpdateUserSubMenu(int item) {
    const HMENU sub = m_ahUserSubMenu[item];
    if (!::IsMenu(sub)) return;
    for (int j = 1; j <= std::min(m_anUserSubMenuCount[item], kLastSubItem); ++j) {
        const int index = item * kIdsPerItem + j;
        const UINT state = m_anUserMenuState.GetAt(index);
        if (state == kStateHidden) continue;
        ::CheckMenuItem(sub, UserCommand(item, j), CheckFlags(m_anUserMenuCheck.GetAt(index)));
        ::EnableMenuItem(sub, UserCommand(item, j), GrayFlags(state));
    }
    const UINT state = m_anUserMenuState.GetAt(item * kIdsPerItem);
    const int position = vx::PositionOfSubMenu(m_hPopupMenu, sub);
    if (state != kStateHidden && position >= 0)
        ::EnableMenuItem(m_hPopupMenu, UINT(position), MF_BYPOSITION | GrayFlags(state));
}

// Ids past the 30th item are not ours to report: no such item is built.
BOOL RBaseEnt::OnUserMenuCommand(UINT nID) {
    const int item = int(nID - kFirstUserCommand) / kIdsPerItem;
    const int subItem = int(nID - kFirstUserCommand) % kIdsPerItem;
    if (item >= kUserItems) return TRUE;
    m_nUserMenuItem = item;
    m_nUserMenuSubItem = subItem;
    Notify(VXWN_CUSTOMMENU);
    return TRUE;
}
