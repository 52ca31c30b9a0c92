/*
 * Turns logical rectangles into pixel rectangles, moved by the target's origin when a target width
 * is set, and selects rectangular or elliptic clip regions into a DC.
 */
#include "graph2d/plot/plot_clips.h"

#include "frame/rbase_ent_fields.h"
#include "platform/afx/gdi/cdc.h"
#include "platform/afx/gdi/gdi_objects.h"
#include "render/backgrounds.h"
#include "vxgraphs.h"

namespace vx {

CRect TargetPixels(const RBaseEntFields& g, const CRect& rc) {
    CRect pixels(LogicalToTarget(g, rc));
    if (g.m_nTargetWidth) pixels.OffsetRect(g.m_nTargetX, g.m_nTargetY);
    return pixels;
}

CRect BorderedClip(const RBaseEntFields& g, const CRect& area) {
    CRect clip = TargetPixels(g, area);
    // With pixels 10 to 20 across, a sunken border clips to 11 to 20 and the others to 10 to 21.
    if (g.m_nBorderStyle == VXBS_INSET) {
        ++clip.left;
        ++clip.top;
    } else {
        ++clip.right;
        ++clip.bottom;
    }
    return clip;
}

CRect WholePicture(const RBaseEntFields& g) {
    if (g.m_nTargetWidth)
        return CRect(g.m_nTargetX, g.m_nTargetY, g.m_nTargetX + g.m_nTargetWidth, g.m_nTargetY + g.m_nTargetHeight);
    return CRect(0, 0, g.m_nImageWidth, g.m_nImageHeight);
}

void SelectClip(CDC* pDC, const CRect& rc) {
    CRgn region;
    // A region that can't be created leaves the DC with the clip it had.
    if (region.CreateRectRgnIndirect(&rc)) pDC->SelectClipRgn(&region);
}

void SelectEllipticClip(CDC* pDC, const CRect& rc) {
    CRgn region;
    if (region.CreateEllipticRgnIndirect(&rc)) pDC->SelectClipRgn(&region);
}

}  // namespace vx
