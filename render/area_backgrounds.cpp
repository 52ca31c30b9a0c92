/*
 * Turns an area's gradient and bitmap settings into BACKAREA records, which PaintAreas paints
 * later. AddGraphAreaBackgrounds gathers the look and the bitmap; AddAreaBackgrounds scales the
 * rectangle and appends up to two records. The gradient goes first because records are painted in
 * table order, so the bitmap lies over it.
 */
#include "render/area_backgrounds.h"

#include "render/backgrounds.h"

namespace vx {

AreaLook GraphAreaLook(const RBaseEntFields& chart, size_t area) {
    return {chart.m_anGraphGradientStyle[area], chart.m_acrGraphGradientStart[area],
            chart.m_acrGraphGradientEnd[area], chart.m_anGraphBitmapStyle[area]};
}

HBITMAP BitmapInUse(const RBaseEntFields& chart, UINT nNameBit, HBITMAP host, HBITMAP& loaded, LPCSTR pszName) {
    if (host) return host;
    if (!loaded) loaded = LoadNamedBitmap(chart, nNameBit, pszName);
    return loaded;
}

void AddAreaBackgrounds(RBaseEntFields& chart, const RECT& logical, const AreaLook& look, HBITMAP bitmap,
                        BOOL bOutline) {
    const RECT pixels = LogicalToTarget(chart, logical);
    // Zeroed, so fields that a kind does not use, such as hBitmap in a gradient record, stay null
    // or zero.
    BACKAREA record{};
    record.nLeft = pixels.left;
    record.nTop = pixels.top;
    record.nRight = pixels.right;
    record.nBottom = pixels.bottom;
    record.bOutline = bOutline;
    if (look.gradientStyle) {
        BACKAREA gradient = record;
        gradient.nKind = kBackAreaGradient;
        gradient.crGradientStart = look.gradientStart;
        gradient.crGradientEnd = look.gradientEnd;
        gradient.nStyle = look.gradientStyle;
        AddBackArea(chart, gradient);
    }
    if (look.bitmapStyle) {
        BACKAREA image = record;
        image.nKind = kBackAreaBitmap;
        image.hBitmap = bitmap;
        image.nBitmapStyle = look.bitmapStyle;
        AddBackArea(chart, image);
    }
}

void AddGraphAreaBackgrounds(RBaseEntFields& chart, const RECT& logical, size_t area, BOOL bOutline) {
    const AreaLook look = GraphAreaLook(chart, area);
    // Without a bitmap style nothing is loaded, and the null handle is never put in a record.
    const HBITMAP bitmap =
        look.bitmapStyle ? BitmapInUse(chart, AreaBitmapName(area), chart.m_ahGraphBitmapHost[area],
                                       chart.m_ahGraphBitmap[area], chart.m_astrAreaBitmap[area])
                         : HBITMAP();
    AddAreaBackgrounds(chart, logical, look, bitmap, bOutline);
}

}  // namespace vx
