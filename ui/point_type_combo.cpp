/*
 * Paints each entry of a drop-down as a point marker followed by its name, using the colour the
 * owner has put in m_crColor. SubclassOnto attaches the object to an existing control and corrects
 * the item height, after which DrawItem is called for each entry that needs painting.
 */
#include "ui/point_type_combo.h"

#include "render/point_symbols.h"
#include "ui/selection_frame.h"

namespace {

constexpr int kFontHeight = -12;
constexpr int kBoldWeight = 700;
constexpr BYTE kPitchAndFamily = 0x24;
// The marker is centred 8 pixels in and reaches 6 to each side, so it covers about 2 to 14 of a
// 16-pixel item, and the name starts clear of it at 16.
constexpr int kMarkerHalfSize = 6;
constexpr int kMarkerCentre = 8;
constexpr int kNameIndent = 16;
constexpr int kNameDrop = 2;

// The position is the point type passed to DrawPointTypeMarker, so the order must match the shapes
// drawn there.
constexpr const char* kNames[CPointTypeCombo::kPointTypes] = {
    "Plus",          "Cross",
    "Circle",        "Solid Circle",
    "Square",        "Solid Square",
    "Diamond",       "Solid Diamond",
    "Upward Triangle",   "Solid Upward Triangle",
    "Downward Triangle", "Solid Downward Triangle"};

}  // namespace

CPointTypeCombo::CPointTypeCombo() {
    m_font.CreateFont(kFontHeight, 0, 0, 0, kBoldWeight, FALSE, FALSE, FALSE, 0, 0, 0, 0, kPitchAndFamily,
                      "MS Sans Serif");
}

// The combo measured its items when it was made, before this object took
// it over: they are measured again here.
BOOL CPointTypeCombo::SubclassOnto(UINT nId, CWnd* pParent) {
    if (!SubclassDlgItem(nId, pParent)) return FALSE;
    MEASUREITEMSTRUCT measure{ODT_COMBOBOX, nId, 0, 0, UINT(GetItemHeight(0)), 0};
    MeasureItem(&measure);
    SetItemHeight(0, measure.itemHeight);
    return TRUE;
}

void CPointTypeCombo::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
    // Heights are only raised: 13 becomes 16, and 20 stays 20.
    if (lpMeasureItemStruct->itemHeight < kLeastItemHeight) lpMeasureItemStruct->itemHeight = kLeastItemHeight;
}

void CPointTypeCombo::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    const DRAWITEMSTRUCT& item = *lpDrawItemStruct;
    // An item ID of -1 means the combo has no item to draw.
    if (int(item.itemID) < 0) return;
    // When only the selection or focus changes, the content is left alone and just the frame is
    // handled.
    if (item.itemAction & ODA_DRAWENTIRE) {
        CDC* dc = CDC::FromHandle(item.hDC);
        const HPEN pen = ::CreatePen(PS_SOLID, 1, m_crColor);
        const HBRUSH brush = ::CreateSolidBrush(m_crColor);
        const HGDIOBJ oldPen = dc->SelectObject(HGDIOBJ(pen));
        const HGDIOBJ oldBrush = dc->SelectObject(HGDIOBJ(brush));
        CFont* oldFont = dc->SelectObject(&m_font);
        const int type = int(item.itemID);
        vx::DrawPointTypeMarker(dc, type, item.rcItem.left + kMarkerCentre, item.rcItem.top + kMarkerCentre,
                                kMarkerHalfSize, kMarkerHalfSize);
        if (type < kPointTypes) {
            RECT name = item.rcItem;
            name.left += kNameIndent;
            name.top += kNameDrop;
            dc->DrawText(kNames[type], -1, &name, DT_LEFT | DT_TOP);
        }
        // The old objects go back first, because a pen or brush must not be deleted while selected
        // into a device context.
        dc->SelectObject(oldFont);
        dc->SelectObject(oldPen);
        dc->SelectObject(oldBrush);
        ::DeleteObject(pen);
        ::DeleteObject(brush);
    }
    vx::DrawSelectionFrame(item);
}
