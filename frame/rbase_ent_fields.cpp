/*
 * Holds the part of a chart that needs no window of its own: the starting values, the list of
 * customization pages, and the ownership of buffers, GDI objects, menus and global memory.
 * SetNewChartDefaults allocates and fills, and the destructor runs ReleaseOwnedResources, which
 * calls the smaller release functions in turn. Those functions reset the handles and pointers they
 * free, so they can also run earlier in the chart's life and again at the end.
 */
#include "frame/rbase_ent_fields.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "frame/menu_tree.h"
#include "vxgraphs.h"

namespace {

constexpr int kWorkBufferBytes = 2400;
constexpr int kLegendEntryRoom = 300;
constexpr float kLargestTextScale = 5.0f;

// Label placement tries the angles in this order.
constexpr std::initializer_list<UINT> kLabelAngles = {315, 270, 275, 355, 0, 180, 175, 225,
                                                      185, 265, 45,  85,  5,   135, 95};
constexpr std::initializer_list<float> kSampleYData = {100.0f, 150.0f, 75.0f, 175.0f};
constexpr std::initializer_list<COLORREF> kSubsetShades = {0xFFFFFF, 0xC0C0C0, 0x808080, 0x555555};
constexpr int kSubsetShadeRounds = 40;
// A COLORREF is laid out as 0x00BBGGRR, so 0x800000 is dark blue and 0x000080 dark red.
constexpr std::initializer_list<COLORREF> kSubsetColors = {
    0x008000, 0x800000, 0x000080, 0x800080, 0x008080, 0x808000, 0x808080, 0x00FF00,
    0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFF00, 0xFF0000, 0xC0C0C0, 0xFFFFFF, 0x505050};
// 16 colours in 10 rounds give 160 entries, the same number as 4 shades in 40 rounds. Keep the
// products equal if a list changes, so that both arrays cover the same subsets.
constexpr int kSubsetColorRounds = 10;

template <class Array, class T>
void FillRounds(Array& array, std::initializer_list<T> values, int rounds) {
    // Emptying the array first makes a repeated call replace the defaults instead of appending to
    // them.
    array.RemoveAll();
    for (int round = 0; round < rounds; ++round)
        for (T value : values) array.Add(value);
}

// A size factor outside (0, 5] would give empty, negative or huge fonts.
void NormaliseTextScale(float& scale) {
    // The test is negated so that a NaN, which fails both comparisons, also becomes 1. A scale of
    // 5 stays, while 0 and 6 become 1.
    if (!(scale > 0.0f && scale <= kLargestTextScale)) scale = 1.0f;
}

template <class Handle>
void DeleteGdiHandle(Handle& handle) {
    if (handle) DeleteObject(handle);
    // The handle is taken by reference and cleared, so a second release finds nothing to delete.
    handle = Handle();
}

template <class T>
void DeleteArray(T*& pointer) {
    delete[] pointer;
    pointer = nullptr;
}

bool CopyFirstHit(const CHotSpotArray& spots, POINT point, VXHOTSPOT& hit) {
    // On a miss, hit keeps its former contents; the return value alone tells the two cases apart.
    const int i = spots.FindFirst(point);
    if (i < 0) return false;
    spots.GetAt(i, &hit);
    return true;
}

constexpr int kMostPointsForPointsPage = 65000;

struct CustomizePage {
    int nPageId;
    bool bShown;
};

bool IsAxisPageKind(WORD wObjectType) {
    return wObjectType == VXOT_GRAPH || wObjectType == VXOT_SGRAPH || wObjectType == VXOT_PGRAPH;
}

}  // namespace

int vx::PagePosition(const std::vector<int>& pageIds, int nPageId) {
    const auto at = std::find(pageIds.begin(), pageIds.end(), nPageId);
    // A result of 0 means either the first page or a page that is not in the list. In {2930, 2932,
    // 2934}, page 2932 gives 1, and both 2930 and 2931 give 0.
    return at == pageIds.end() ? 0 : int(at - pageIds.begin());
}

RBaseEntFields::~RBaseEntFields() { ReleaseOwnedResources(); }

void RBaseEntFields::SetNewChartDefaults() {
    // DeleteArray nulls the pointer before the new allocation. If that allocation throws, the
    // destructor then finds null and not a block already freed.
    DeleteArray(m_pWorkBuffer);
    m_pWorkBuffer = new BYTE[kWorkBufferBytes]();
    FillRounds(m_anLabelAngles, kLabelAngles, 1);
    DeleteArray(m_pLegendEntries);
    m_pLegendEntries = new LEGENDENTRY[kLegendEntryRoom]();
    // The scales are only corrected, not set: a value already in range is kept.
    for (float* scale : {&m_fAxisTitleScale, &m_fPromptTextScale, &m_fLabelTextScale, &m_fMultiSubTitleScale,
                         &m_fMultiBottomTitleScale})
        NormaliseTextScale(*scale);
    m_strHelpFile = "vxgraphs.hlp";
    FillRounds(m_afYData, kSampleYData, 1);
    m_strMainTitle = "Main Title";
    m_strSubTitle = "Sub Title";
    FillRounds(m_acrSubsetGrays, kSubsetShades, kSubsetShadeRounds);
    FillRounds(m_acrSubsetColors, kSubsetColors, kSubsetColorRounds);
    for (NCString* face : {&m_strMainTitleFontOrig, &m_strMainTitleFontCustom, &m_strSubTitleFontOrig,
                           &m_strSubTitleFontCustom})
        *face = "Times New Roman";
    for (NCString* face : {&m_strLabelFontOrig, &m_strLabelFontCustom, &m_strTableFontOrig, &m_strTableFontCustom})
        *face = "Arial";
    for (NCString& face : m_astrTableFont) face = "Arial";
}

// Lists the candidate pages of the chart kind in tab order, each with its condition, then keeps
// the ids whose condition holds. A pie chart with m_bNoCustomSet set and its other page flags on
// gives {2930, 2934, 2935, 2936}, so 2934 is at position 1.
std::vector<int> RBaseEntFields::CustomizePageIds(GraphPageConditions graph) const {
    std::vector<CustomizePage> pages;
    switch (m_wObjectType) {
    case VXOT_SGRAPH3D:
        pages = {{2930, bool(m_bPage3DGeneral)}, {2931, bool(m_bPage3DMore)}};
        break;
    case VXOT_PIECHART:
        pages = {{2930, bool(m_bPagePieGeneral)}, {2931, m_bPageSlices && !m_bNoCustomSet}};
        break;
    default:
        // The order here is the tab order, not the numeric one: 2937 comes before 2934. Page 2933
        // is still offered at exactly 65000 points and dropped at 65001.
        pages = {{2930, bool(m_bPageGeneral)},
                 {2931, m_bPagePlot && !(m_wObjectType == VXOT_PGRAPH && graph.bStackedPolar)},
                 {2932, bool(m_bPageSubsets)},
                 {2933, m_bPagePoints && m_wObjectType == VXOT_GRAPH && m_nPoints <= kMostPointsForPointsPage},
                 {2937, m_bPageAxis && graph.bAxisPageOffered && IsAxisPageKind(m_wObjectType)}};
        break;
    }
    pages.insert(pages.end(), {{2934, bool(m_bPageFont)}, {2935, bool(m_bPageColor)}, {2936, bool(m_bPageStyle)}});
    std::vector<int> shown;
    for (const CustomizePage& page : pages)
        if (page.bShown) shown.push_back(page.nPageId);
    return shown;
}

int RBaseEntFields::CustomizePagePosition(int nPageId) const {
    // Uses fixed answers instead of asking the chart kind: polar charts count as stacked and page
    // 2937 is left out. With 2930 to 2933 all shown, 2934 is therefore at position 4.
    return vx::PagePosition(CustomizePageIds({.bStackedPolar = true, .bAxisPageOffered = false}), nPageId);
}

void RBaseEntFields::FindLegendOrLabelHotSpot(POINT logical) {
    // Legend spots are searched first, so where a legend and a label overlap, the legend wins.
    if (!CopyFirstHit(m_aLegendHotSpots, logical, m_hsLastHit)) CopyFirstHit(m_aLabelHotSpots, logical, m_hsLastHit);
}

void RBaseEntFields::AdoptHostBitmap(HBITMAP& slot, HBITMAP hBitmap) {
    // Setting the same handle again must stop here, or the code below would delete the bitmap it
    // is about to store.
    if (slot == hBitmap) return;
    // Another slot of this chart may hold the handle. Moving a bitmap from the background slot to
    // the table slot empties the background slot first, so DeleteBitmaps later deletes the bitmap
    // once, not twice.
    if (hBitmap) ReleaseHostBitmapClaim(hBitmap);
    DeleteGdiHandle(slot);
    slot = hBitmap;
}

void RBaseEntFields::ReleaseHostBitmapClaim(HBITMAP hBitmap) {
    auto release = [hBitmap](HBITMAP& slot) {
        // The slot is emptied without deleting the bitmap, since the caller is passing the handle
        // to a new owner.
        if (slot == hBitmap) slot = HBITMAP();
    };
    release(m_hBackBitmapHost);
    for (HBITMAP& slot : m_ahGraphBitmapHost) release(slot);
    release(m_hTableBitmapHost);
}

void RBaseEntFields::FreeGdiCaches() {
    // The handles go before the arrays that hold them, as they could not be reached afterwards.
    // Testing the pointer in the loop condition covers a cache that was not allocated.
    for (int i = 0; m_pPenCache && i < m_nPenCacheCount; ++i) DeleteGdiHandle(m_pPenCache[i].hPen);
    for (int i = 0; m_pBrushCache && i < m_nBrushCacheCount; ++i) DeleteGdiHandle(m_pBrushCache[i].hBrush);
    for (int i = 0; m_pHatchCache && i < m_nHatchCacheCount; ++i) DeleteGdiHandle(m_pHatchCache[i].hBrush);
    DeleteArray(m_pPenCache);
    DeleteArray(m_pBrushCache);
    DeleteArray(m_pHatchCache);
    m_nPenCacheCount = m_nBrushCacheCount = m_nHatchCacheCount = 0;
}

void RBaseEntFields::DeleteHotSpotRegions() {
    for (int i = 0; i < m_aHotSpots.GetSize(); ++i) {
        HRGN hRegion = m_aHotSpots.GetRegion(i);
        // The regions have to be deleted before RemoveAll, while the array can still give out
        // their handles.
        if (hRegion) DeleteObject(hRegion);
    }
    m_aHotSpots.RemoveAll();
    m_nGridNumberCount = 0;  // the label values behind the grid-number hot spots go with them
}

void RBaseEntFields::DeleteNamedBitmaps() {
    DeleteGdiHandle(m_hBackBitmap);
    for (HBITMAP& bitmap : m_ahGraphBitmap) DeleteGdiHandle(bitmap);
    DeleteGdiHandle(m_hTableBitmap);
}

void RBaseEntFields::DeleteBitmaps() {
    // DeleteNamedBitmaps leaves the host slots alone, so it can be used by itself when the host's
    // bitmaps must survive.
    DeleteNamedBitmaps();
    DeleteGdiHandle(m_hBackBitmapHost);
    for (HBITMAP& bitmap : m_ahGraphBitmapHost) DeleteGdiHandle(bitmap);
    DeleteGdiHandle(m_hTableBitmapHost);
}

void RBaseEntFields::DeleteImageMetafiles() {
    for (HMETAFILE* metafile :
         {&m_hDisplayMeta, &m_hExportMeta, &m_hFrameMeta, &m_hLegendMeta, &m_hOverlayMeta, &m_hDataMeta}) {
        // Metafiles are not GDI objects in the sense of DeleteObject and need their own delete
        // call.
        if (*metafile) DeleteMetaFile(*metafile);
        *metafile = HMETAFILE();
    }
}

void RBaseEntFields::DestroyCursors() {
    for (HCURSOR* cursor : {&m_hCursorNoZoom, &m_hCursorZoom, &m_hCursorHotSpot, &m_hCursorMove, &m_hCursorSize}) {
        if (*cursor) DestroyCursor(*cursor);
        *cursor = HCURSOR();
    }
}

void RBaseEntFields::FreeTextExportHeap() {
    for (HGLOBAL* block : {&m_hExportText, &m_hExportIndex}) {
        if (*block) {
            GlobalUnlock(*block);
            GlobalFree(*block);
        }
        *block = HGLOBAL();
    }
    // The pointers are cleared together with the blocks, so that no later read goes through them
    // into freed memory.
    m_pExportText = nullptr;
    m_pExportIndex = nullptr;
}

void RBaseEntFields::FreeTextExportSelection(TEXTEXPORTOPTIONS& options) {
    DeleteArray(options.pnSelSubsets);
    DeleteArray(options.pnSelPoints);
    // std::exchange nulls the field before the delete, so releasing the same record twice does no
    // harm.
    delete std::exchange(options.pRowItems, nullptr);
    delete std::exchange(options.pColumnItems, nullptr);
}

void RBaseEntFields::DestroyCommonSubMenus() {
    for (HMENU* sub : {&m_hMenuViewingStyle, &m_hMenuFontSize, &m_hMenuPrecision, &m_hMenuDataShadows, &m_hMenuLegend,
                       &m_hMenuBorder})
        vx::DestroyLooseSubMenu(m_hPopupMenu, *sub);
}

void RBaseEntFields::ReleaseOwnedResources() {
    DeleteHotSpotRegions();
    DeleteArray(m_pWorkBuffer);
    DeleteBitmaps();
    if (m_hMaximizeData) GlobalFree(m_hMaximizeData);
    m_hMaximizeData = HGLOBAL();
    m_nMaximizeDataSize = 0;
    FreeTextExportHeap();
    FreeTextExportSelection(m_TextExport);
    DeleteArray(m_pLegendEntries);
    m_nLegendEntries = 0;
    // The submenus that hang in the popup menu go with it.
    DestroyCommonSubMenus();
    // DestroyMenu also destroys attached submenus. It must follow DestroyCommonSubMenus, which
    // still passes m_hPopupMenu on as a live menu.
    if (m_hPopupMenu) DestroyMenu(m_hPopupMenu);
    m_hPopupMenu = HMENU();
    DeleteImageMetafiles();
    // The memory DC goes before its bitmap, because a bitmap still selected into a DC cannot be
    // deleted.
    if (m_hMemDC) DeleteDC(m_hMemDC);
    m_hMemDC = HDC();
    DeleteGdiHandle(m_hMemBitmap);
    DestroyCursors();
    FreeGdiCaches();
}
