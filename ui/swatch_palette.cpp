/*
 * Keeps sixteen swatch controls in step with a colour array and moves the selection mark; array
 * index i belongs to control id kFirstSwatch + i throughout.
 */
#include "ui/swatch_palette.h"

void SwatchPalette::Attach(CWnd* pPage, const Colors& colors) {
    for (int i = 0; i < ColorControl::kSwatches; ++i) {
        // Set before subclassing, so the control already has its colour when it first paints
        // itself.
        m_swatches[i].m_crColor = colors[size_t(i)];
        m_swatches[i].SubclassDlgItem(UINT(ColorControl::kFirstSwatch + i), pPage);
    }
}

void SwatchPalette::Select(int nId) {
    for (int id = ColorControl::kFirstSwatch; id <= ColorControl::kLastSwatch; ++id) {
        ColorControl& swatch = Swatch(id);
        // Skips swatches whose mark is already right, which avoids needless repainting.
        if (id == nId ? swatch.m_bSelected : !swatch.m_bSelected) continue;
        swatch.m_bSelected = id == nId;
        swatch.Invalidate(TRUE);
        swatch.UpdateWindow();
    }
}

void SwatchPalette::SelectColor(COLORREF crColor) {
    for (int id = ColorControl::kFirstSwatch; id <= ColorControl::kLastSwatch; ++id)
        if (Swatch(id).m_crColor == crColor) return Select(id);
}

SwatchPalette::Colors SwatchPalette::CurrentColors() const {
    Colors colors{};
    for (int i = 0; i < ColorControl::kSwatches; ++i) colors[size_t(i)] = m_swatches[i].m_crColor;
    return colors;
}
