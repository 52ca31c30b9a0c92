// What the chart's window paints behind its picture, and in place of one,
// drawn by this layer for the window code below it.
#include "frame/rbase_ent.h"
#include "render/backgrounds.h"
#include "render/borders.h"

bool RBaseEnt::PaintsBackground() const { return vx::WantsBackground(*this); }

void RBaseEnt::PaintBackgroundInto(HDC hReference, HDC hTarget, const RECT* prcTarget) {
    vx::PaintBackground(*this, hReference, hTarget, prcTarget);
}

void RBaseEnt::DrawPlaceholder(CDC* pDC) const { vx::DrawEmptyImage(*this, pDC); }
