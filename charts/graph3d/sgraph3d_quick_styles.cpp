// The 3D chart's part of the quick styles: the floor and wall fills, and
// for the dark styles 9 to 11 the graph colours that suit them.
#include "charts/graph3d/sgraph3d.h"

namespace {

constexpr COLORREF kHollow = 1;
constexpr COLORREF kBaseColor = 0xFFFFFFFF;  // the graph colour stays the base style's

struct SurfaceStyle {
    COLORREF floor, walls, graphFore, graphBack;
};

// Styles 1 .. 12 with bitmap/gradient styles off.
constexpr SurfaceStyle kSurfaceStyles[] = {
    {0xFFFFFF, 0xEBEBEB, kBaseColor, kBaseColor}, {0xFFFFFF, 0xFFFFFF, kBaseColor, kBaseColor},
    {0xC0C0C0, 0xA0A0A0, kBaseColor, kBaseColor}, {0xC0C0C0, 0xC0C0C0, kBaseColor, kBaseColor},
    {0xD2D2D2, 0xA0A0A0, kBaseColor, kBaseColor}, {0x828200, 0x969600, kBaseColor, kBaseColor},
    {kHollow, 0x005555, kBaseColor, kBaseColor},  {kHollow, kHollow, kBaseColor, kBaseColor},
    {0x000000, 0x000000, 0x808080, 0x5A5A5A},     {0x52102F, 0x702E4D, 0x000000, 0x787878},
    {0x464646, 0x5F5F5F, 0x808080, 0x282828},     {kHollow, kHollow, kBaseColor, kBaseColor},
};

constexpr int kGraphFore = 3;
constexpr int kGraphBack = 4;

}  // namespace

void SGraph3D::ApplyQuickStyle(int nStyle) {
    RBaseEnt::ApplyQuickStyle(nStyle);
    if (nStyle <= VXQS_NONE || nStyle > VXQS_DARKNOBORDER) return;
    if (m_bBitmapGradients) {
        m_crFloor = m_crWalls = kHollow;
        return;
    }
    const SurfaceStyle& style = kSurfaceStyles[nStyle - 1];
    m_crFloor = style.floor;
    m_crWalls = style.walls;
    if (style.graphFore != kBaseColor) m_acrColorOrig[kGraphFore] = style.graphFore;
    if (style.graphBack != kBaseColor) m_acrColorOrig[kGraphBack] = style.graphBack;
}
