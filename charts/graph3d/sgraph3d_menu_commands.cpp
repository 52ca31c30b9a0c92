// The 3D chart's popup-menu commands: each changes one setting, keeps it in
// the user's set (or the host's), rebuilds the chart and tells the host.
#include "charts/graph3d/sgraph3d.h"
#include "charts/graph3d/sgraph3d_menu_ids.h"
#include "charts/graph3d/sgraph3d_triples.h"
#include "frame/rbase_ent_triples.h"

namespace {

using namespace vx::surface_menu;

enum class Choice { kOutside, kInUse, kChanged };

// Sets `field` to the command's place in first..last.
template <class T>
Choice ChooseIn(UINT nID, UINT first, UINT last, T& field) {
    if (!vx::CommandWithin(nID, first, last)) return Choice::kOutside;
    if (field == T(nID - first)) return Choice::kInUse;
    field = T(nID - first);
    return Choice::kChanged;
}

bool Toggle(BOOL& field) {
    field = !field;
    return true;
}

}  // namespace

bool SGraph3D::ApplyMenuChoice(UINT nID) {
    switch (nID) {
    case kDataLabels:
        return Toggle(m_bCurDataLabels);
    case kAnimation:
        return Toggle(m_bAutoRotate);
    case kHideLegend:
        if (!m_bShowLegend) return false;
        m_bShowLegend = FALSE;
        return true;
    case kShowLegend:
        return Toggle(m_bShowLegend);
    default:
        break;
    }
    if (vx::CommandWithin(nID, kLegendAt, kLastLegendAt)) {
        m_nLegendLocation = int(nID - kLegendAt);
        if (m_nMenuLegendItems) m_bShowLegend = TRUE;
        return true;
    }
    for (const Choice choice :
         {ChooseIn(nID, kStyle, kLastStyle, m_nCurPlotStyle), ChooseIn(nID, kGrid, kLastGrid, m_nCurGridLines),
          ChooseIn(nID, kIncrement, kLastIncrement, m_nRotationIncrement),
          ChooseIn(nID, kBoundingBox, kLastBoundingBox, m_nBoundingBox),
          ChooseIn(nID, kDetail, kLastDetail, m_nRotationDetail), ChooseIn(nID, kContour, kLastContour, m_n2DContour),
          ChooseIn(nID, kShading, kLastShading, m_nShadingStyle)}) {
        if (choice != Choice::kOutside) return choice == Choice::kChanged;
    }
    // A common command the caller has applied: kept and redrawn like the 3D ones.
    return true;
}

// The settings in use become the user's set, or the host's when the menu
// may write no user values, so the next ReinitializeCustoms keeps them.
void SGraph3D::KeepChoicesInUse() {
    const bool toHost = m_bNoCustomSet != FALSE;
    vx::WriteBack<SGraph3D, int>(*this, vx::surface::kOwnTriples, toHost);
    (toHost ? m_bShowAnnotationsOrig : m_bShowAnnotationsCustom) = m_bShowAnnotations;
    m_bUseCustomSet = !toHost;
    if (!toHost) m_bHasCustomSet = TRUE;
}

void SGraph3D::StoreShownAsUserSet(bool bPageWritesSubsetSelection, bool bPageWritesPointSelection) {
    RBaseEnt::StoreShownAsUserSet(bPageWritesSubsetSelection, bPageWritesPointSelection);
    vx::WriteBack<SGraph3D, int>(*this, vx::surface::kOwnTriples, false);
}

void SGraph3D::StoreShownAsHostSet() {
    vx::WriteBack<RBaseEntFields, int>(*this, vx::rbase::kMenuTriples, true);
    vx::WriteBack<SGraph3D, int>(*this, vx::surface::kOwnTriples, true);
    m_bUseCustomSet = FALSE;
}

BOOL SGraph3D::OnMenuCommand(UINT nID) {
    if (!ApplyMenuChoice(nID)) return TRUE;
    KeepChoicesInUse();
    FinishMenuCommand(VXWN_MENUSETTING);
    return TRUE;
}
