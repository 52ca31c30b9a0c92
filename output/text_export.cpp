// The steps every chart kind's text export shares: the launch, the record
// the dialog's choices complete, and the build that appends the chart
// kind's cells in the order the writer lays them out.
#include <algorithm>
#include <cstring>

#include "frame/chart_guard.h"
#include "frame/rbase_ent.h"
#include "platform/afx/wnd/wait_cursor.h"
#include "resources/string_table.h"

namespace {

constexpr UINT kNullFilename = 50019;
constexpr UINT kFilenameTooLong = 50031;
// The dialog keeps a file name in a buffer of 256 characters.
constexpr size_t kLongestFilename = 254;

// Items 0 .. count - 1, or the selected ones; the list grows once, as a
// chart of many points lists them all.
void FillItems(NCUIntArray& items, const int* selected, int nSelected, int count) {
    items.RemoveAll();
    if (nSelected > 0 && selected) {
        items.SetSize(0, nSelected);
        for (int i = 0; i < nSelected; ++i)
            if (selected[i] >= 0 && selected[i] < count) items.Add(UINT(selected[i]));
        if (items.GetSize() > 0) return;
    }
    items.SetSize(std::max(count, 0));
    for (int i = 0; i < count; ++i) items.SetAt(i, UINT(i));
}

void JoinValues(const std::vector<std::string>& values, std::string& joined) {
    joined.clear();
    for (const std::string& value : values) {
        if (&value != &values.front()) joined += ", ";
        joined += value;
    }
}

}  // namespace

int RBaseEnt::LaunchTextExportWith(BOOL bToFile, LPCSTR lpszFilename, std::initializer_list<UINT> captionIds,
                                   int nTypeMask) {
    if (bToFile && !lpszFilename) {
        VXDebugOutput(kNullFilename);
        return 0;
    }
    if (bToFile && std::strlen(lpszFilename) > kLongestFilename) {
        VXDebugOutput(kFilenameTooLong);
        return 0;
    }
    // A dialog still open holds the record: it is only brought back.
    if (ShowTextExportDialogAgain()) return 0;
    const ChartBusy busy(*this);
    m_TextExport = TEXTEXPORTOPTIONS{};
    size_t caption = 0;
    for (UINT id : captionIds) {
        if (caption == m_szExportCaptions.size()) break;
        std::array<char, 80>& text = m_szExportCaptions[caption];
        text.fill('\0');
        const std::string loaded = vx::LoadResourceText(id);
        std::memcpy(text.data(), loaded.data(), std::min(loaded.size(), text.size() - 1));
        m_TextExport.apszTypeCaption[caption++] = text.data();
    }
    m_TextExport.nTypeMask = nTypeMask;
    const int launched = LaunchTextExportDialog(&m_TextExport, bToFile, lpszFilename);
    if (!m_bModalDialogs) return launched;
    return DoTextExport(&m_TextExport, bToFile, lpszFilename, launched != IDOK || !busy.Alive());
}

// Indices the dialog no longer offers (the data shrank meanwhile) are
// dropped; with none left every item is taken.
void RBaseEnt::CompleteTextExportOptions(TEXTEXPORTOPTIONS* pOptions) {
    TEXTEXPORTOPTIONS& o = *pOptions;
    if (!o.pRowItems || !o.pColumnItems) AfxThrowMemoryException();
    FillItems(*o.pRowItems, o.pnSelSubsets, o.nSelSubsets, m_nSubsets);
    FillItems(*o.pColumnItems, o.pnSelPoints, o.nSelPoints, m_nPoints);
    const bool table = !o.bList;
    o.bSubsetRows = TRUE;
    if (table && o.nDelimOrOrder == 1) {
        o.bSubsetRows = FALSE;
        std::swap(o.pRowItems, o.pColumnItems);
    }
    o.nHeaderRows = o.nHeaderColumns = (table && o.nLabels) ? 1 : 0;
}

int RBaseEnt::BuildTextExport(TEXTEXPORTOPTIONS* pOptions, BOOL bToFile, LPCSTR lpszFilename, BOOL bCancelled,
                              int nValuesPerItem, const TextExportCells& cells) {
    int result = 0;
    if (!bCancelled && pOptions && pOptions->pRowItems && pOptions->pColumnItems) {
        const CWaitCursor wait;
        pOptions->nValuesPerItem = nValuesPerItem;
        if (BeginExportHeap()) {
            TRY {
                AppendExportCells(*pOptions, cells);
                result = 1;
            }
            CATCH_ALL(e) { result = 0; }
            END_CATCH_ALL
        }
    }
    WriteTextExport(bToFile, lpszFilename, &result, pOptions);
    return result;
}

std::string RBaseEnt::ItemHeading(int nItem, BOOL bSubset, const TextExportCells& cells) const {
    return bSubset ? std::string(LPCSTR(m_aszSubsetLabels.GetLabel(nItem))) : cells.pointHeading(nItem);
}

// A table: the header row of column headings after a blank corner, then
// each row's heading and one cell per column holding the item's values
// joined by ", ".  A list: a line per item, its two headings with labels,
// then its values a cell each.
void RBaseEnt::AppendExportCells(const TEXTEXPORTOPTIONS& options, const TextExportCells& cells) {
    const NCUIntArray& rows = *options.pRowItems;
    const NCUIntArray& columns = *options.pColumnItems;
    const bool table = !options.bList;
    const bool listLabels = options.bList && options.nLabels;
    const int headerRows = table ? options.nHeaderRows : 0;
    std::vector<std::string> values;
    std::string joined;
    for (int r = 0; r < rows.GetSize() + headerRows; ++r) {
        const bool headerRow = r < headerRows;
        const int rowItem = headerRow ? -1 : int(rows.GetAt(r - headerRows));
        if (table && options.nHeaderColumns)
            AppendExportString(headerRow ? " " : ItemHeading(rowItem, options.bSubsetRows, cells).c_str());
        for (int c = 0; c < columns.GetSize(); ++c) {
            const int columnItem = int(columns.GetAt(c));
            if (headerRow) {
                AppendExportString(ItemHeading(columnItem, !options.bSubsetRows, cells).c_str());
                continue;
            }
            const int s = options.bSubsetRows ? rowItem : columnItem;
            const int p = options.bSubsetRows ? columnItem : rowItem;
            if (listLabels) {
                AppendExportString(m_aszSubsetLabels.GetLabel(s));
                AppendExportString(cells.pointHeading(p).c_str());
            }
            values.clear();
            cells.values(s, p, values);
            if (table) {
                JoinValues(values, joined);
                AppendExportString(joined.c_str());
            } else {
                for (const std::string& value : values) AppendExportString(value.c_str());
            }
        }
    }
}
