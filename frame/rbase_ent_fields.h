// The fields every chart kind shares, declared from the member table
// (frame/rbase_ent_members.h), with what the chart base does to them
// without a window: the new-chart defaults, the table-annotation model and
// the release of everything the chart owns.  RBaseEnt derives from it after
// its window part, so a chart's data come after the framework's members.
#pragma once

#include <array>
#include <vector>

#include "frame/chart_records.h"
#include "frame/hot_spot_array.h"
#include "frame/library_state.h"
#include "frame/nc_label_array.h"
#include "frame/nc_string.h"
#include "frame/owner_draw_menu.h"
#include "frame/rect_array.h"
#include "frame/value_arrays.h"
#include "platform/afx/afx.h"
#include "platform/afx/wnd/menu.h"
#include "vxgraphs.h"

class CDC;
class CMaximizeDlg;
class CMetaFileDC;
class CPropSheet;
class CWnd;

namespace vx {

inline constexpr int kTableAnnotationCount = 20;
inline constexpr int kAxisAreaCount = 6;

using TableUIntArrays = std::array<NCUIntArray, kTableAnnotationCount>;
using TableDWordArrays = std::array<NCDWordArray, kTableAnnotationCount>;
using TableLabelArrays = std::array<NCLabelArray, kTableAnnotationCount>;
using TableStrings = std::array<NCString, kTableAnnotationCount>;
using AreaStrings = std::array<NCString, kAxisAreaCount>;
using ExportCaptions = std::array<std::array<char, 80>, 2>;

// Desk back, desk fore, shadow, graph fore, graph back, table fore, table back.
inline constexpr std::array<COLORREF, 7> kDefaultColorSet = {0xFFFFFF, 0x000000, 0x808080, 0x000000,
                                                             0xFFFFFF, 0x000000, 0xFFFFFF};
inline constexpr std::array<COLORREF, 16> kDefaultSwatchColors = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
    0xFFFFFF, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xC0C0C0};
inline constexpr RECT kDefaultControlRect = {5, 5, 785, 605};

template <class T, size_t N>
constexpr std::array<T, N> FilledArray(const T& value) {
    std::array<T, N> filled{};
    filled.fill(value);
    return filled;
}

// The 0-based position of a customization page id among the ids of the
// pages shown; 0, the first page, when it is not among them.
int PagePosition(const std::vector<int>& pageIds, int nPageId);

}  // namespace vx

class RBaseEntFields {
public:
    RBaseEntFields() = default;
    RBaseEntFields(const RBaseEntFields&) = delete;
    RBaseEntFields& operator=(const RBaseEntFields&) = delete;
    ~RBaseEntFields();

#define VX_FIELD(type, name, value, property) type name = value;
#define VX_ARRAY(type, count, name, fill, property) std::array<type, count> name = vx::FilledArray<type, count>(fill);
#define VX_LIST(type, count, name, values, property) std::array<type, count> name = values;
#define VX_OBJECT(type, name, property) type name{};
#include "frame/rbase_ent_members.h"

    // The defaults a new chart gets after construction: buffers, label
    // angles, text scales, help file, sample data, titles, subset colours and
    // shades, font faces.  Safe to repeat: buffers are replaced, not added,
    // and the appended tables are emptied first.  Allocation failures raise
    // the framework's memory exception.
    void SetNewChartDefaults();

    // Hands a host bitmap (properties 2117-2119) to the chart, which deletes
    // it when it is replaced or the chart goes.  Setting the handle already
    // held changes nothing, and a handle moved from another host slot of
    // this chart leaves that slot, so no bitmap is deleted twice.
    void AdoptHostBitmap(HBITMAP& slot, HBITMAP hBitmap);
    // Forgets, without deleting it, a host bitmap that has passed to another
    // slot or another chart.
    void ReleaseHostBitmapClaim(HBITMAP hBitmap);

    // Deletes the pens and brushes of the drawing caches and frees them.
    void FreeGdiCaches();

    // What only a 2D graph knows of its customization pages: a stacked
    // polar graph has no Plot page, and the Axis page needs one axis group
    // and no zoom.
    struct GraphPageConditions {
        bool bStackedPolar = false;
        bool bAxisPageOffered = false;
    };
    // The ids (2930-2937) of the pages the customization sheet shows for
    // this chart, in the order of its tabs: the one rule that both the sheet
    // and the start page follow.
    std::vector<int> CustomizePageIds(GraphPageConditions graph) const;
    // The 0-based position of page nPageId among the pages of the rule for
    // a chart that knows no more of its graph than its kind (a polar graph
    // taken as stacked, no Axis page); 0 when the page is not shown.
    int CustomizePagePosition(int nPageId) const;

    // Copies into m_hsLastHit the first legend hot spot, else the first label
    // hot spot, that contains the point (logical units); m_hsLastHit stays
    // as it was when none does.
    void FindLegendOrLabelHotSpot(POINT logical);

    // ---- Table annotations (frame/table_annotation.cpp)

    // Makes `table` the working table of the per-table properties; a number
    // outside 0..19 keeps the old one.  FALSE when refused.
    BOOL SetCurrentTable(int table);
    // Sets the location code of the working table; a code that has no place
    // (17-99, a negative one, an axis beyond the sixth ...) is refused and
    // the old code kept, so no table is drawn at a stale rectangle.
    BOOL SetTableLocation(int location);
    // Whether the table is measured and drawn at all.
    BOOL TableTakesPart(int table) const;
    BOOL IsTableHeaderCell(int table, int row, int column) const;
    int TableCellIndex(int table, int row, int column) const;
    // Text and line colour, and background, of a table with the value 1
    // (by location) resolved against the colours in use.
    COLORREF TableForeColor(int table) const;
    COLORREF TableBackColor(int table) const;
    // Text colour of cell `cell` (its index): from the table's colour array
    // when that has entries (0 beyond its end), else the table's foreground.
    COLORREF TableCellTextColor(int table, int cell) const;
    // The bitmaps loaded from their names (not the host's own handles).
    void DeleteNamedBitmaps();

protected:
    // Releases everything the chart owns apart from its member objects and
    // its dialogs: regions of the image hot spots, buffers, bitmaps, the
    // maximize block, the text-export heap, the legend table, menus, metafiles, the memory bitmap
    // and its DC, cursors and the drawing caches.  Handles are cleared, so a
    // second call does nothing.
    void ReleaseOwnedResources();
    // Destroys the common submenus the popup menu does not hold and clears
    // all six fields.
    void DestroyCommonSubMenus();

    // Deletes the regions of the image hot spots and empties that list, as
    // every image build does before recording new ones.
    void DeleteHotSpotRegions();

    // The text export's string heap, and the selection buffers and item
    // lists of a text-export record, freed with their fields cleared.
    void FreeTextExportHeap();
    static void FreeTextExportSelection(TEXTEXPORTOPTIONS& options);

private:
    void DeleteBitmaps();
    void DeleteImageMetafiles();
    void DestroyCursors();
};
