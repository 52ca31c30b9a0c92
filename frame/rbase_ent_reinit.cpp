// Reinitialize and ReinitializeCustoms of the chart base, and the running
// subset colour.
#include <algorithm>
#include <array>
#include <numeric>

#include "frame/handle_maps.h"
#include "frame/library_state.h"
#include "frame/rbase_ent.h"
#include "frame/rbase_ent_triples.h"
#include "platform/kernel/worker_pool.h"

namespace {

using F = RBaseEntFields;
using vx::rbase::ColorSet;

// Repairs the chart's settings, puts one set of them in use and hands out subset colours one at a
// time. Reinitialize corrects the data shadows in both the host and the user set, raises the
// counts to at least one and fits the index and label lists to them. ReinitializeCustoms copies
// one set into the values in use, then derives colours, font weights and the number format from
// these. Neither calls the other, so a bad shadow value is corrected before the copy only if
// Reinitialize runs first. NextSubsetColor relies on the viewing style and graph background set
// there.
constexpr int kLowestPrecision = 0;
constexpr int kHighestPrecision = 7;
constexpr int kFallbackPrecision = 1;
constexpr int kSmallestAnnotTextSize = 20;
constexpr int kLargestAnnotTextSize = 500;
constexpr int kBoldWeight = 800;
constexpr int kNormalWeight = 400;
constexpr int kHighestFocusKeyMode = 3;
constexpr int kFallbackFocusKeyMode = 1;
constexpr int kDefaultCursor = 1;
constexpr int kDefaultSeparatorCursor = 11;
constexpr WORD kObjectTypeGraph = 300;

struct FontWeight {
    BOOL F::*bold;
    int F::*weight;
};
constexpr FontWeight kFontWeights[] = {
    {&F::m_bMainTitleFontBold, &F::m_nMainTitleFontWeight},
    {&F::m_bSubTitleFontBold, &F::m_nSubTitleFontWeight},
    {&F::m_bLabelFontBold, &F::m_nLabelFontWeight},
};

// In the order of a colour set.
constexpr COLORREF F::*kColorsInUse[] = {&F::m_crDeskBack,  &F::m_crDeskFore,  &F::m_crShadow,   &F::m_crGraphFore,
                                          &F::m_crGraphBack, &F::m_crTableFore, &F::m_crTableBack};

void NormaliseDataShadows(int& nShadows) {
    if (nShadows != VXDS_OFF && nShadows != VXDS_3D) nShadows = VXDS_SHADOW;
}

// Indexes written in shares on the worker pool, none under this many: a
// list of a million points is megabytes of fresh pages, which the system
// clears at the first touch, on every core at once.
constexpr size_t kIndexShare = size_t(1) << 18;

// A list that already has the right size is taken to hold 0 to count - 1 and is left alone, so
// nothing else may store other values in it. A share starts counting at its own first index, such
// as 262144 if it begins there, so the shares can run in any order.
void FillIndexList(NCUIntArray& list, int count) {
    if (list.GetSize() == count) return;
    list.RemoveAll();
    list.SetSize(count);
    if (count <= 0) return;
    UINT* indexes = list.GetData();
    vxp::ForEachShare(vxp::Shares(size_t(count), kIndexShare), [&](size_t, size_t first, size_t end) {
        std::iota(indexes + first, indexes + end, UINT(first));
    });
}

// Only shortens: with 5 labels and a count of 3 two are dropped, with 2 labels the list stays at
// 2.
void CutLabels(NCLabelArray& labels, int count) {
    if (labels.GetSize() > count) labels.SetSize(count);
}

template <class Handle>
void DefaultCursor(int& nCursor, Handle hLoaded) {
    if (nCursor == 0) nCursor = int(hLoaded.value);
}

}  // namespace

BOOL RBaseEnt::Reinitialize() {
    NormaliseDataShadows(m_nDataShadowsOrig);
    NormaliseDataShadows(m_nDataShadowsCustom);
    if (m_strHelpFile.IsEmpty()) m_strHelpFile = "vxgraphs.hlp";
    if (m_nFocusKeyMode < 0 || m_nFocusKeyMode > kHighestFocusKeyMode) m_nFocusKeyMode = kFallbackFocusKeyMode;
    m_bReinitPending = FALSE;
    m_bResetPending = TRUE;
    m_bDataValid = TRUE;
    if (const UINT context = vx::ChartHelpContext(m_wObjectType); context && dllHelpContextMap && m_hWnd)
        dllHelpContextMap->SetAt(m_hWnd, context);
    // The counts are raised before the lists are built, so a chart with zero subsets still gets an
    // index list holding 0.
    m_nPoints = std::max(m_nPoints, 1);
    m_nSubsets = std::max(m_nSubsets, 1);
    FillIndexList(m_anAllSubsets, m_nSubsets);
    FillIndexList(m_anAllPoints, m_nPoints);
    CutLabels(m_aszSubsetLabels, m_nSubsets);
    m_aszSubsetLabels.m_nCountOverride = m_nSubsets;
    m_aszSubsetLabels.m_strPrefix = "Subset ";
    m_nWidestSubsetLabel = m_nWidestPointLabel = m_nWidestMultiLinePointLabel = -1;
    if (m_wObjectType == kObjectTypeGraph) CutLabels(m_aszPointLabels, m_nPoints);
    m_aszPointLabels.m_nCountOverride = m_nPoints;
    if (m_hWnd && m_bAllowPopupMenu) CreateCommonSubMenus();
    return TRUE;
}

// Setting m_bUseCustomSet makes the next ReinitializeCustoms load the user set. The colours come
// from both work sets, so the palette of the viewing style not shown is stored too.
void RBaseEnt::StoreShownAsUserSet(bool, bool) {
    vx::WriteBack<F, int>(*this, vx::rbase::kMenuTriples, false);
    vx::WriteBack<F, int>(*this, vx::rbase::kFontStyleTriples, false);
    vx::WriteBack<F, NCString>(*this, vx::rbase::kFaceTriples, false);
    vx::WriteBack<F, ColorSet>(*this, vx::rbase::kColorSetTriples, false);
    m_bUseCustomSet = m_bHasCustomSet = TRUE;
}

BOOL RBaseEnt::ReinitializeCustoms() {
    m_bFixedFontSizeWork = m_bFixedFontSize;
    if (m_nCursorDefault == 0) m_nCursorDefault = kDefaultCursor;
    DefaultCursor(m_nCursorZoom, m_hCursorZoom);
    DefaultCursor(m_nCursorNoZoom, m_hCursorNoZoom);
    DefaultCursor(m_nCursorHotSpot, m_hCursorHotSpot);
    if (m_nCursorSeparator == 0) m_nCursorSeparator = kDefaultSeparatorCursor;
    m_bReinitPending = FALSE;
    // Compared signed: a negative size is too small, not too large.
    m_nGraphAnnotTextSize = std::clamp(m_nGraphAnnotTextSize, kSmallestAnnotTextSize, kLargestAnnotTextSize);

    const bool useCustom = m_bUseCustomSet;
    // A reference, so that the chosen set itself is repaired before the copy below takes its
    // value: a precision of 9 becomes 1 in the set and in use.
    int& precisionSource = useCustom ? m_nPrecisionCustom : m_nPrecisionOrig;
    if (precisionSource < kLowestPrecision || precisionSource > kHighestPrecision) precisionSource = kFallbackPrecision;
    vx::PutInUse<F, int>(*this, vx::rbase::kMenuTriples, useCustom);
    vx::PutInUse<F, int>(*this, vx::rbase::kFontStyleTriples, useCustom);
    vx::PutInUse<F, int>(*this, vx::rbase::kOtherIntTriples, useCustom);
    vx::PutInUse<F, NCString>(*this, vx::rbase::kFaceTriples, useCustom);
    vx::PutInUse<F, ColorSet>(*this, vx::rbase::kColorSetTriples, useCustom);

    if (m_nViewingStyle != VXVS_COLOR) m_bMonoWithSymbols = m_nViewingStyle != VXVS_MONO;
    const ColorSet& colors = m_nViewingStyle == VXVS_COLOR ? m_acrColorWork : m_acrMonoWork;
    // Pairs by position, so kColorsInUse needs exactly one entry for each colour of a ColorSet, in
    // the same order.
    for (size_t i = 0; i < colors.size(); ++i) this->*kColorsInUse[i] = colors[i];
    for (const FontWeight& font : kFontWeights) this->*font.weight = this->*font.bold ? kBoldWeight : kNormalWeight;
    // The precision is written as one character, which holds only because it was limited to 0 to 7
    // above: 2 gives "%.2f".
    m_strNumberFormat = CString("%.") + char('0' + m_nPrecision) + "f";
    return TRUE;
}

// Colour mode does not wrap: past the table a subset is black, the colour
// the legend and the tables give it by reading the table at its number.
// The monochrome styles skip shades equal to the graph background, for one
// pass at most.
COLORREF RBaseEnt::NextSubsetColor() {
    if (m_nViewingStyle == VXVS_COLOR) return m_acrSubsetColors.GetAt(m_nColorCounter++);
    const int size = m_acrSubsetGrays.GetSize();
    auto takeShade = [&] {
        const COLORREF shade = m_acrSubsetGrays.GetAt(m_nColorCounter);
        if (++m_nColorCounter >= size || m_nColorCounter < 0) m_nColorCounter = 0;
        return shade;
    };
    COLORREF shade = takeShade();
    // The shade taken above counts as the first, so with 4 grays at most 4 are tried; if all equal
    // the background, that colour is returned after all. The counter stays one past the returned
    // shade, or at 0 after the last, and the next call goes on from there.
    for (int taken = 1; shade == m_crGraphBack && taken < size; ++taken) shade = takeShade();
    return shade;
}
