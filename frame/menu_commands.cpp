// The popup menu's common commands: each changes a value in use, writes it
// back to the host or the user set, and leaves the rest (rebuild, repaint,
// notification) to the chart kind's OnMenuCommand.
#include "frame/chart_guard.h"
#include "frame/handle_maps.h"
#include "frame/library_state.h"
#include "frame/rbase_ent_triples.h"
#include "vxgraphs.h"

namespace {

using F = RBaseEntFields;

constexpr UINT kMaximize = 52994, kExportDialog = 52995, kFontPage = 52996, kColorPage = 52997;
constexpr UINT kCustomize = 52998, kColor = 52999, kMonoSymbol = 53001;
constexpr UINT kFontLarge = 53002, kFontSmall = 53004, kHelp = 53056, kAnnotations = 53065;
constexpr UINT kShadowsOff = 53095, kShadows3D = 53097, kPrecision0 = 53098, kPrecision7 = 53105;
constexpr UINT kBorderShadow = 53119, kBorderInset = 53122, kFixedFont = 53127;
constexpr UINT kQuickStyleBase = 53128, kFirstQuickStyle = 53129, kLastQuickStyle = 53140;
constexpr UINT kBitmapGradient = 53141, kTableAnnotations = 54144;

bool Within(UINT id, UINT first, UINT last) { return id >= first && id <= last; }

// Sets a value from the command's offset; false when it already had it,
// so nothing is written back or redrawn.
bool SetIfChanged(int& value, UINT id, UINT first) {
    const int chosen = int(id - first);
    if (value == chosen) return false;
    value = chosen;
    return true;
}

// A quick style writes the host colour set.  With user sets the write-back
// copies the colour set in use into the user's, and the chart kind then
// draws from that: the style's colours go into use first, or the user would
// never see them.  Style 0 writes no colours and leaves the set alone.
void ApplyQuickStyleFromMenu(RBaseEnt& chart, int nStyle) {
    chart.ApplyQuickStyle(nStyle);
    if (!chart.m_bNoCustomSet && nStyle > VXQS_NONE && nStyle <= VXQS_DARKNOBORDER)
        chart.m_acrColorWork = chart.m_acrColorOrig;
}

}  // namespace

// Without a user set the host values take the menu's changes; with one the
// whole appearance in use becomes the user's, fonts and colour sets too.
void RBaseEnt::WriteBackMenuSettings() {
    using namespace vx::rbase;
    vx::WriteBack<F, int>(*this, kMenuTriples, m_bNoCustomSet);
    if (m_bNoCustomSet) return;
    m_nSubsetsPerPageCustom = m_nSubsetsPerPage;
    vx::WriteBack<F, int>(*this, kFontStyleTriples, false);
    vx::WriteBack<F, NCString>(*this, kFaceTriples, false);
    vx::WriteBack<F, ColorSet>(*this, kColorSetTriples, false);
}

BOOL RBaseEnt::OnCommonMenuCommand(UINT nID) {
    switch (nID) {
        case kCustomize: return LaunchCustomize();
        case kMaximize:
        case kExportDialog:
            // Their windows change no setting here, and the chart kind is
            // not asked to redraw: the command ends with their launch.
            return TRUE;
        case kFontPage:
        case kColorPage:
            break;  // the sheet's pages open elsewhere; the settings are written back
        case kHelp: {
            WORD context = 0;
            if (dllHelpContextMap && dllHelpContextMap->Lookup(m_hWnd, context))
                ::WinHelp(::GetParent(m_hWnd), m_strHelpFile, HELP_CONTEXT, context);
            return TRUE;
        }
        case kAnnotations: m_bShowAnnotations = !m_bShowAnnotations; break;
        case kFixedFont: m_bFixedFontSize = !m_bFixedFontSize; break;
        case kTableAnnotations: m_bShowTableAnnotations = !m_bShowTableAnnotations; break;
        case kBitmapGradient:
            m_bBitmapGradients = !m_bBitmapGradients;
            ApplyQuickStyleFromMenu(*this, m_nQuickStyle);
            break;
        default:
            if (Within(nID, kColor, kMonoSymbol)) {
                m_nViewingStyle = int(nID - kColor);
            } else if (Within(nID, kFontLarge, kFontSmall)) {
                if (!SetIfChanged(m_nFontSize, nID, kFontLarge)) return TRUE;
            } else if (Within(nID, kShadowsOff, kShadows3D)) {
                m_nDataShadows = int(nID - kShadowsOff);
            } else if (Within(nID, kPrecision0, kPrecision7)) {
                if (!SetIfChanged(m_nPrecision, nID, kPrecision0)) return TRUE;
            } else if (Within(nID, kBorderShadow, kBorderInset)) {
                if (!SetIfChanged(m_nBorderStyle, nID, kBorderShadow)) return TRUE;
            } else if (Within(nID, kFirstQuickStyle, kLastQuickStyle)) {
                ApplyQuickStyleFromMenu(*this, int(nID - kQuickStyleBase));
            }
            break;
    }
    WriteBackMenuSettings();
    return OnMenuCommand(nID);
}
