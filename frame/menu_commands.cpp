// The popup menu's common commands: each changes a value in use, writes it
// back to the host or the user set, and leaves the rest (rebuild, repaint,
// notification) to the chart kind's OnMenuCommand.
#include "frame/chart_guard.h"
#include "frame/handle_maps.h"
#include "frame/library_state.h"
#include "frame/menu_items.h"
#include "frame/rbase_ent_triples.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

namespace {

using F = RBaseEntFields;
using vx::CommandWithin;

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
        // These windows change no setting here, and the chart kind is not
        // asked to redraw: the command ends with the launch.
        case VXMC_CUSTOMIZE: return LaunchCustomize();
        case VXMC_MAXIMIZE: return LaunchMaximize();
        case VXMC_EXPORTDIALOG: return LaunchExportDialog();
        // The sheet at one page, then the settings written back as for the
        // other commands, unless the host destroyed the chart meanwhile.
        case VXMC_FONTPAGE:
        case VXMC_COLORPAGE: {
            const ChartBusy busy(*this);
            if (nID == VXMC_FONTPAGE)
                LaunchFontDialog();
            else
                LaunchColorDialog();
            if (!busy.Alive()) return TRUE;
            break;
        }
        case VXMC_HELP: {
            WORD context = 0;
            if (dllHelpContextMap && dllHelpContextMap->Lookup(m_hWnd, context))
                ::WinHelp(::GetParent(m_hWnd), m_strHelpFile, HELP_CONTEXT, context);
            return TRUE;
        }
        case VXMC_ANNOTATIONS: m_bShowAnnotations = !m_bShowAnnotations; break;
        case VXMC_FIXEDFONT: m_bFixedFontSize = !m_bFixedFontSize; break;
        case VXMC_TABLEANNOTATIONS: m_bShowTableAnnotations = !m_bShowTableAnnotations; break;
        case VXMC_BITMAPGRADIENT:
            m_bBitmapGradients = !m_bBitmapGradients;
            ApplyQuickStyleFromMenu(*this, m_nQuickStyle);
            break;
        default:
            if (CommandWithin(nID, VXMC_COLOR, VXMC_MONOSYMBOL)) {
                m_nViewingStyle = int(nID - VXMC_COLOR);
            } else if (CommandWithin(nID, VXMC_FONTLARGE, VXMC_FONTSMALL)) {
                if (!SetIfChanged(m_nFontSize, nID, VXMC_FONTLARGE)) return TRUE;
            } else if (CommandWithin(nID, VXMC_SHADOWSOFF, VXMC_SHADOWS3D)) {
                m_nDataShadows = int(nID - VXMC_SHADOWSOFF);
            } else if (CommandWithin(nID, VXMC_PRECISION0, VXMC_PRECISION7)) {
                if (!SetIfChanged(m_nPrecision, nID, VXMC_PRECISION0)) return TRUE;
            } else if (CommandWithin(nID, VXMC_BORDERSHADOW, VXMC_BORDERINSET)) {
                if (!SetIfChanged(m_nBorderStyle, nID, VXMC_BORDERSHADOW)) return TRUE;
            } else if (CommandWithin(nID, VXMC_LIGHTINSET, VXMC_DARKNOBORDER)) {
                ApplyQuickStyleFromMenu(*this, int(nID - VXMC_LIGHTINSET) + VXQS_LIGHTINSET);
            }
            break;
    }
    WriteBackMenuSettings();
    return OnMenuCommand(nID);
}

BOOL RBaseEnt::RequestFullRepaint() {
    if (::IsWindow(m_hWndHost)) {
        const ChartBusy busy(*this);
        ::SendMessage(m_hWndHost, VXWM_REPAINT, 0, 0);
        return busy.Alive();
    }
    if (m_hWnd) ::InvalidateRect(m_hWnd, nullptr, FALSE);
    return TRUE;
}

BOOL RBaseEnt::RequestRepaint(RECT rcLogical, bool bUpdateNow) {
    if (::IsWindow(m_hWndHost)) {
        const ChartBusy busy(*this);
        ::SendMessage(m_hWndHost, VXWM_REPAINT, 0, LPARAM(&rcLogical));
        return busy.Alive();
    }
    RECT client{};
    if (!m_hWnd || !::GetClientRect(m_hWnd, &client) || m_nLogicalWidth <= 0 || m_nLogicalHeight <= 0) return TRUE;
    const double sx = double(client.right) / m_nLogicalWidth, sy = double(client.bottom) / m_nLogicalHeight;
    const RECT pixels{LONG(rcLogical.left * sx), LONG(rcLogical.top * sy), LONG(rcLogical.right * sx),
                      LONG(rcLogical.bottom * sy)};
    ::InvalidateRect(m_hWnd, &pixels, FALSE);
    if (bUpdateNow) ::UpdateWindow(m_hWnd);
    return TRUE;
}

BOOL RBaseEnt::FinishMenuCommand(UINT nCode) {
    m_bCustomized = TRUE;
    if (!vx::RebuildWithSettingsInUse(*this) || !RequestFullRepaint()) return FALSE;
    return Notify(nCode);
}
