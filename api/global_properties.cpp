// VXsetglobal and VXgetglobal: the common settings in one record; and the
// six record exports of the chart kinds that are kept as names only.
#include <algorithm>
#include <array>
#include <cstring>

#include "api/property_frame.h"
#include "api/text_values.h"

namespace vx::props {
namespace {

// The size of each text member, with its ending zero. The overloads below match on an array of
// exactly this length, so a text member of another size would not compile.
constexpr int kRecordText = 48;

// A text member of the host's record: read within its 48 bytes (a member
// without a zero ends there), trailing blanks dropped, 47 characters kept.
void TakeText(NCString& field, const char (&member)[kRecordText]) {
    // BoundedText stops at the end of the member, so a host that fills all 48 bytes without a zero
    // does not cause a read into the next member. Of 48 letters the first 47 are stored, which is
    // what GiveText can hand back with a zero after them.
    NCString text = BoundedText(member, kRecordText);
    text = text.TrimTrailingBlanks();
    field = text.Left(kRecordText - 1);
}

// The member is cleared first so that the bytes after a short text are zeros. The limit of 47
// characters leaves the last byte for the ending zero.
void GiveText(char (&member)[kRecordText], const CString& field) {
    std::memset(member, 0, sizeof(member));
    CopyTextOut(field, member, kRecordText - 1);
}

// N is deduced from both sides, so a colour table whose length differs between record and chart
// fails to compile instead of being copied short or past its end.
template <class T, size_t N>
void CopyColours(T (&to)[N], const std::array<T, N>& from) {
    std::copy(from.begin(), from.end(), to);
}
template <class T, size_t N>
void CopyColours(std::array<T, N>& to, const T (&from)[N]) {
    std::copy(from, from + N, to.begin());
}

// Both directions walk the same list of pairs, so the record and the
// chart cannot drift apart: Move(record member, chart field).
template <class Record, class Move>
void EachMember(RBaseEnt& c, Record& r, Move&& move) {
    // Record is const when the chart is being set and plain when it is being read, and the type of
    // Move decides the direction. A new setting needs just one line here to work both ways. The
    // record's nObjectType is left out on purpose of direction: VXgetglobal fills it and
    // VXsetglobal ignores it.
    move(r.szMainTitle, c.m_strMainTitle);
    move(r.szSubTitle, c.m_strSubTitle);
    move(r.nSubsets, c.m_nSubsets);
    move(r.nPoints, c.m_nPoints);
    move(r.bMonoWithSymbols, c.m_bMonoWithSymbols);
    move(r.nPrintOrientation, c.m_nPrintOrientation);
    move(r.bUseMemoryBitmap, c.m_bUseMemoryBitmap);
    move(r.nPrintDialogValue, c.m_nPrintDialogValue);
    // From here on several settings go to fields ending in Orig, not to a field of the plain name.
    move(r.nDataShadows, c.m_nDataShadowsOrig);
    move(r.bAllowCustomize, c.m_bAllowCustomize);
    move(r.bAllowExport, c.m_bAllowExport);
    move(r.bAllowMaximize, c.m_bAllowMaximize);
    move(r.bAllowPopupMenu, c.m_bAllowPopupMenu);
    move(r.nFocusKeyMode, c.m_nFocusKeyMode);
    move(r.nPageWidth, c.m_nPageWidth);
    move(r.nPageHeight, c.m_nPageHeight);
    move(r.rcControl, c.m_rcControl);
    move(r.bUseCustomSet, c.m_bUseCustomSet);
    // Settings that exist twice pair the plain member with the Orig field and the member named
    // Custom with the Custom field. Both have the same type, so a swapped pair would compile and
    // quietly exchange the two sets.
    move(r.nViewingStyle, c.m_nViewingStyleOrig);
    move(r.nCustomViewingStyle, c.m_nViewingStyleCustom);
    // The colour tables are arrays on one side and std::array on the other, so they take the
    // CopyColours overload and not plain assignment.
    move(r.acrMono, c.m_acrMonoOrig);
    move(r.acrCustomMono, c.m_acrMonoCustom);
    move(r.acrColor, c.m_acrColorOrig);
    move(r.acrCustomColor, c.m_acrColorCustom);
    move(r.nPrecision, c.m_nPrecisionOrig);
    move(r.nCustomPrecision, c.m_nPrecisionCustom);
    move(r.nFontSize, c.m_nFontSizeOrig);
    move(r.nCustomFontSize, c.m_nFontSizeCustom);
    move(r.szMainTitleFont, c.m_strMainTitleFontOrig);
    move(r.bMainTitleBold, c.m_bMainTitleFontBoldOrig);
    move(r.bMainTitleItalic, c.m_bMainTitleFontItalicOrig);
    move(r.bMainTitleUnderline, c.m_bMainTitleFontUnderlineOrig);
    move(r.szCustomMainTitleFont, c.m_strMainTitleFontCustom);
    move(r.bCustomMainTitleBold, c.m_bMainTitleFontBoldCustom);
    move(r.bCustomMainTitleItalic, c.m_bMainTitleFontItalicCustom);
    move(r.bCustomMainTitleUnderline, c.m_bMainTitleFontUnderlineCustom);
    move(r.szSubTitleFont, c.m_strSubTitleFontOrig);
    move(r.bSubTitleBold, c.m_bSubTitleFontBoldOrig);
    move(r.bSubTitleItalic, c.m_bSubTitleFontItalicOrig);
    move(r.bSubTitleUnderline, c.m_bSubTitleFontUnderlineOrig);
    move(r.szCustomSubTitleFont, c.m_strSubTitleFontCustom);
    move(r.bCustomSubTitleBold, c.m_bSubTitleFontBoldCustom);
    move(r.bCustomSubTitleItalic, c.m_bSubTitleFontItalicCustom);
    move(r.bCustomSubTitleUnderline, c.m_bSubTitleFontUnderlineCustom);
    move(r.szLabelFont, c.m_strLabelFontOrig);
    move(r.bLabelBold, c.m_bLabelFontBoldOrig);
    move(r.bLabelItalic, c.m_bLabelFontItalicOrig);
    move(r.bLabelUnderline, c.m_bLabelFontUnderlineOrig);
    move(r.szCustomLabelFont, c.m_strLabelFontCustom);
    move(r.bCustomLabelBold, c.m_bLabelFontBoldCustom);
    move(r.bCustomLabelItalic, c.m_bLabelFontItalicCustom);
    move(r.bCustomLabelUnderline, c.m_bLabelFontUnderlineCustom);
    // The table font travels as a name only. Unlike the title and label fonts it has no bold,
    // italic or underline members in the record.
    move(r.szTableFont, c.m_strTableFontOrig);
    move(r.szCustomTableFont, c.m_strTableFontCustom);
    move(r.bSubsetHotSpots, c.m_bSubsetHotSpots);
    move(r.bPointHotSpots, c.m_bPointHotSpots);
}

// Overload resolution picks the way of copying from the member's type: texts are trimmed and cut,
// colour tables copied element by element, the rest assigned.
struct IntoChart {
    void operator()(const char (&member)[kRecordText], NCString& field) const { TakeText(field, member); }
    template <size_t N>
    void operator()(const COLORREF (&member)[N], std::array<COLORREF, N>& field) const { CopyColours(field, member); }
    // T must come out the same for member and field, so a pair of different types is a compile
    // error and not a silent conversion.
    template <class T>
    void operator()(const T& member, T& field) const { field = member; }
};

// The mirror of IntoChart, with the record as the side written to. A kind of member added to one
// of the two needs its overload in the other as well.
struct IntoRecord {
    void operator()(char (&member)[kRecordText], const NCString& field) const { GiveText(member, field); }
    template <size_t N>
    void operator()(COLORREF (&member)[N], const std::array<COLORREF, N>& field) const { CopyColours(member, field); }
    template <class T>
    void operator()(T& member, const T& field) const { member = field; }
};

}  // namespace
}  // namespace vx::props

using namespace vx::props;

VX_EXTERN_C VXGRAPHS_API BOOL VXsetglobal(HWND hChart, const VXGLOBALPROPS* pProps) {
    return Guarded<BOOL>(FALSE, [&]() -> BOOL {
        if (!pProps) {
            VXDebugOutput(kMsgNullSource);
            return FALSE;
        }
        RBaseEnt* chart = vx::LookUpChart(hChart);
        if (!chart) return FALSE;
        // Set before the first member moves. If copying a text fails halfway, the members already
        // stored are still picked up by the next reinitialization.
        chart->m_bReinitPending = TRUE;
        EachMember(*chart, *pProps, IntoChart{});
        return TRUE;
    });
}

VX_EXTERN_C VXGRAPHS_API BOOL VXgetglobal(HWND hChart, VXGLOBALPROPS* pProps) {
    return Guarded<BOOL>(FALSE, [&]() -> BOOL {
        if (!pProps) {
            VXDebugOutput(kMsgNullDestination);
            return FALSE;
        }
        RBaseEnt* chart = vx::LookUpChart(hChart);
        if (!chart) return FALSE;
        // Filled locally and handed over in one assignment at the end, so a failure on the way
        // leaves the host's record untouched. The braces zero whatever EachMember does not cover.
        VXGLOBALPROPS record{};
        // Set by hand because the kind of chart is reported but cannot be changed through the
        // record.
        record.nObjectType = chart->m_wObjectType;
        EachMember(*chart, record, IntoRecord{});
        *pProps = record;
        return TRUE;
    });
}

// Kept for hosts that still call them; they never did anything.
VX_EXTERN_C VXGRAPHS_API BOOL VXsetgraph(HWND, void*) { return TRUE; }
// The buffer is neither read nor written, so TRUE here does not mean that the host's record was
// filled.
VX_EXTERN_C VXGRAPHS_API BOOL VXgetgraph(HWND, void*) { return TRUE; }
VX_EXTERN_C VXGRAPHS_API BOOL VXsetsgraph(HWND, void*) { return TRUE; }
VX_EXTERN_C VXGRAPHS_API BOOL VXgetsgraph(HWND, void*) { return TRUE; }
VX_EXTERN_C VXGRAPHS_API BOOL VXsetpiechart(HWND, void*) { return TRUE; }
VX_EXTERN_C VXGRAPHS_API BOOL VXgetpiechart(HWND, void*) { return TRUE; }
