// The sixteen colour swatches of a customization page (403-418, two rows of
// eight) and the one selection mark among them.
#pragma once

#include <array>

#include "ui/color_control.h"

class SwatchPalette {
public:
    using Colors = std::array<COLORREF, ColorControl::kSwatches>;

    static bool Holds(int nId) { return nId >= ColorControl::kFirstSwatch && nId <= ColorControl::kLastSwatch; }

    // Gives the swatches their colours and takes over the page's buttons.
    void Attach(CWnd* pPage, const Colors& colors);
    // Marks swatch nId alone; each swatch whose mark changes is repainted
    // at once.
    void Select(int nId);
    // Marks the first swatch of the colour; none of it leaves the marks as
    // they are.
    void SelectColor(COLORREF crColor);
    Colors CurrentColors() const;

    ColorControl& Swatch(int nId) { return m_swatches[nId - ColorControl::kFirstSwatch]; }

    ColorControl m_swatches[ColorControl::kSwatches];
};
