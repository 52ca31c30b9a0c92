/*
 * Sizes and paints menu items whose item data points to their text. MeasureItem gives the size and
 * DrawItem paints into the rectangle it is handed; both reach the text through ItemText, which
 * turns null item data into an empty text. DrawItem puts back the pen, brush, text colour,
 * background mode and alignment that it changes in the device context.
 */
#include "frame/owner_draw_menu.h"

#include <cstring>

namespace {

constexpr COLORREF kShadow = RGB(0x80, 0x80, 0x80);
constexpr COLORREF kLight = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kFace = RGB(0xC0, 0xC0, 0xC0);
constexpr COLORREF kText = RGB(0, 0, 0);

// The item data: the text the caller keeps while the menu is tracked.
LPCSTR ItemText(ULONG_PTR data) { return data ? reinterpret_cast<LPCSTR>(data) : ""; }

}  // namespace

void COwnerDrawMenu::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
    if (!lpMeasureItemStruct) return;
    const LPCSTR text = ItemText(lpMeasureItemStruct->itemData);
    const HDC screen = ::GetDC(HWND());
    // Stays zero when there is no screen context, which gives the item a size of 0 by 0.
    SIZE extent{};
    if (screen) ::GetTextExtentPoint32(screen, text, int(std::strlen(text)), &extent);
    ::ReleaseDC(HWND(), screen);
    lpMeasureItemStruct->itemWidth = UINT(extent.cx);
    lpMeasureItemStruct->itemHeight = UINT(extent.cy);
}

void COwnerDrawMenu::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    if (!lpDrawItemStruct || !lpDrawItemStruct->hDC) return;
    const HDC dc = lpDrawItemStruct->hDC;
    const RECT& rc = lpDrawItemStruct->rcItem;
    const HPEN shadow = ::CreatePen(PS_SOLID, 1, kShadow), light = ::CreatePen(PS_SOLID, 1, kLight),
               face = ::CreatePen(PS_SOLID, 1, kFace);
    const HBRUSH fill = ::CreateSolidBrush(kFace);
    // The old pen and brush are kept from this first selection only, since the later pens replace
    // our own. They must be selected back before the deletions at the end, because GDI objects
    // should not be deleted while selected.
    const HGDIOBJ oldPen = ::SelectObject(dc, face), oldBrush = ::SelectObject(dc, fill);
    // One pixel larger than the item on every side.
    ::Rectangle(dc, rc.left - 1, rc.top - 1, rc.right + 1, rc.bottom + 1);
    // Raised: light on the left and top, dark on the right and bottom.
    ::SelectObject(dc, light);
    ::MoveToEx(dc, rc.left, rc.bottom, nullptr);
    ::LineTo(dc, rc.left, rc.top);
    ::LineTo(dc, rc.right, rc.top);
    ::SelectObject(dc, shadow);
    ::LineTo(dc, rc.right, rc.bottom);
    ::LineTo(dc, rc.left, rc.bottom);
    const COLORREF oldColor = ::SetTextColor(dc, kText);
    const int oldMode = ::SetBkMode(dc, TRANSPARENT);
    // Centring makes the x given to TextOut the middle of the text: an item from 10 to 50 passes
    // 30.
    const UINT oldAlign = ::SetTextAlign(dc, TA_CENTER | TA_TOP);
    const LPCSTR text = ItemText(lpDrawItemStruct->itemData);
    ::TextOut(dc, (rc.left + rc.right) / 2, rc.top + 1, text, int(std::strlen(text)));
    ::SetTextAlign(dc, oldAlign);
    ::SetBkMode(dc, oldMode);
    ::SetTextColor(dc, oldColor);
    ::SelectObject(dc, oldBrush);
    ::SelectObject(dc, oldPen);
    ::DeleteObject(fill);
    ::DeleteObject(face);
    ::DeleteObject(light);
    ::DeleteObject(shadow);
}
