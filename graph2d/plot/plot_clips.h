// The clip regions the image builds select around their data, in
// pixels of the image or of the target area it is drawn into.
#pragma once

#include "platform/afx/rect.h"

class RBaseEntFields;
class CDC;

namespace vx {

// A rectangle of logical units in pixels of the image, or of the target
// area when the image is drawn into one.
CRect TargetPixels(const RBaseEntFields& g, const CRect& rc);

// The clip of a plotting area: its pixels one wider where the border
// covers it, the top-left edges for a sunken border, else the
// bottom-right ones.
CRect BorderedClip(const RBaseEntFields& g, const CRect& area);

// The whole target, or the whole image without one.
CRect WholePicture(const RBaseEntFields& g);

// Selects a rectangular or an elliptic region of rc into the DC.
void SelectClip(CDC* pDC, const CRect& rc);
void SelectEllipticClip(CDC* pDC, const CRect& rc);

}  // namespace vx
