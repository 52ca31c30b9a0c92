// The text export's writer: the heap's cells laid out as lines, cells
// joined by a tab (or, in a list, a comma), every line ended by CR LF, into
// a file or onto the clipboard as CF_TEXT.  It releases the export's
// memory whether it wrote or not.
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "frame/rbase_ent.h"
#include "output/output_file.h"
#include "platform/afx/wnd/wait_cursor.h"
#include "vxgraphs.h"

namespace {

constexpr UINT kWriteFailed = 61736;
constexpr UINT kCellsOutOfLayout = 50032;
constexpr UINT kErrorIcon = MB_ICONQUESTION;
// A file takes the text in pieces of about this size.
constexpr size_t kFlushBytes = 65000;

// The piece after what was written whole so far; a retry writes it again
// from there.  False when the user gave up.
bool WritePiece(RBaseEnt& chart, HANDLE file, const std::string& piece, DWORD& written) {
    for (;;) {
        DWORD done = 0;
        if (::WriteFile(file, piece.data(), DWORD(piece.size()), &done, nullptr) && done == piece.size()) {
            written += done;
            return true;
        }
        if (!vx::AskRetryAfterFileError(chart, kWriteFailed, kErrorIcon)) return false;
        ::SetFilePointer(file, LONG(written), nullptr, FILE_BEGIN);
    }
}

// Bytes of the whole text: the cells' terminators make room for the
// separators, and one byte more a line for CR LF.
size_t OutputSize(const RBaseEntFields& chart, const TEXTEXPORTOPTIONS& o) {
    const size_t rows = size_t(o.pRowItems->GetSize());
    const size_t lines = o.bList ? rows * size_t(o.pColumnItems->GetSize()) : rows + size_t(o.nHeaderRows);
    return size_t(chart.m_nExportTextTotal) + lines;
}

// The cells the layout reads, as the builders' contract says.
long long LaidOutCells(const TEXTEXPORTOPTIONS& o) {
    const long long rows = o.pRowItems->GetSize(), columns = o.pColumnItems->GetSize();
    if (!o.bList) return (rows + o.nHeaderRows) * (columns + o.nHeaderColumns);
    return rows * columns * ((o.nLabels ? 2 : 0) + o.nValuesPerItem);
}

}  // namespace

void RBaseEnt::WriteTextExport(BOOL bToFile, LPCSTR lpszFilename, int* pnStatus, TEXTEXPORTOPTIONS* pOptions) {
    bool ready = pnStatus && *pnStatus == 1 && pOptions && pOptions->pRowItems && pOptions->pColumnItems;
    // A builder that broke the contract would have the layout read cells
    // that are not there, or leave some out: nothing is written.
    if (ready && LaidOutCells(*pOptions) != m_nExportIndexUsed) {
        VXDebugOutput(kCellsOutOfLayout);
        ready = false;
    }
    if (pnStatus) *pnStatus = 0;
    if (ready) {
        const CWaitCursor wait;
        *pnStatus = bToFile ? WriteExportFile(lpszFilename, *pOptions) : CopyExportToClipboard(*pOptions);
    }
    FreeTextExportHeap();
    if (pOptions) FreeTextExportSelection(*pOptions);
}

// The text in heap order; `reached` takes what has gathered after each cell
// of a table and each line of a list, and false from it ends the layout.
bool RBaseEnt::LayOutExportText(const TEXTEXPORTOPTIONS& o, std::string& text,
                                const std::function<bool()>& reached) const {
    int next = 0;
    const auto cell = [&] { text += GetExportString(next++); };
    const int rows = o.pRowItems->GetSize();
    const int columns = o.pColumnItems->GetSize();
    if (!o.bList) {
        for (int r = 0; r < rows + o.nHeaderRows; ++r) {
            for (int c = 0; c < columns + o.nHeaderColumns; ++c) {
                if (c > 0) text += '\t';
                cell();
                if (!reached()) return false;
            }
            text += "\r\n";
        }
        return true;
    }
    const char delimiter = o.nDelimOrOrder == 1 ? ',' : '\t';
    for (int item = 0; item < rows * columns; ++item) {
        if (o.nLabels) {
            for (int label = 0; label < 2; ++label) {
                cell();
                text += delimiter;
            }
        }
        for (int value = 0; value < o.nValuesPerItem; ++value) {
            if (value > 0) text += delimiter;
            cell();
        }
        text += "\r\n";
        if (!reached()) return false;
    }
    return true;
}

// Cancel after an error leaves no file behind.
int RBaseEnt::WriteExportFile(LPCSTR lpszFilename, const TEXTEXPORTOPTIONS& o) {
    const HANDLE file = vx::CreateOutputFile(*this, lpszFilename, kErrorIcon);
    if (file == INVALID_HANDLE_VALUE) return 0;
    std::string text;
    text.reserve(std::min(OutputSize(*this, o), kFlushBytes + 4096));
    DWORD written = 0;
    const auto flush = [&](size_t from) {
        if (text.size() < from) return true;
        if (!WritePiece(*this, file, text, written)) return false;
        text.clear();
        return true;
    };
    const bool complete = LayOutExportText(o, text, [&] { return flush(kFlushBytes); }) && flush(0);
    if (!complete) {
        ::SetFilePointer(file, 0, nullptr, FILE_BEGIN);
        ::SetEndOfFile(file);
    }
    ::CloseHandle(file);
    if (!complete) ::DeleteFile(lpszFilename);
    return complete ? 1 : 0;
}

// A clipboard that refuses the text reports the failure.
int RBaseEnt::CopyExportToClipboard(const TEXTEXPORTOPTIONS& o) {
    std::string text;
    text.reserve(OutputSize(*this, o));
    LayOutExportText(o, text, [] { return true; });
    const HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, text.size() + 1);
    char* locked = block ? static_cast<char*>(::GlobalLock(block)) : nullptr;
    if (!locked) {
        if (block) ::GlobalFree(block);
        return 0;
    }
    std::memcpy(locked, text.c_str(), text.size() + 1);
    ::GlobalUnlock(block);
    if (!::OpenClipboard(m_hWnd)) {
        ::GlobalFree(block);
        return 0;
    }
    ::EmptyClipboard();
    const bool placed = ::SetClipboardData(CF_TEXT, block) != HANDLE();
    ::CloseClipboard();
    if (!placed) ::GlobalFree(block);
    return placed ? 1 : 0;
}
