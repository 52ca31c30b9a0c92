// The start and the menu gate of the Graph's and the Scientific Graph's
// Reinitialize.
#include <algorithm>
#include <cstdint>

#include "graph2d/model/base_grph.h"

namespace {

// The data in use are the double array or the float array; new cells are 0
// and the others keep their index.
void SizeInUse(BOOL bDouble, NCDoubleArray& doubles, NCFloatArray& floats, int cells) {
    if (bDouble) {
        if (doubles.GetSize() != cells) doubles.SetSize(cells);
    } else if (floats.GetSize() != cells) {
        floats.SetSize(cells);
    }
}

}  // namespace

// The previous menu goes before the 2D reinitialize, so the common submenus
// that it builds again are not taken for ones still attached.
BOOL BaseGrph::ReinitializeDataAndBase(bool bWithXData) {
    const int64_t cells = int64_t(std::max(m_nSubsets, 1)) * std::max(m_nPoints, 1);
    if (cells > INT32_MAX) {
        m_bDataValid = FALSE;
        return FALSE;
    }
    TRY {
        SizeInUse(m_bYDouble, m_adYData, m_afYData, int(cells));
        if (bWithXData) SizeInUse(m_bXDouble, m_adXData, m_afXData, int(cells));
    }
    CATCH_ALL(e) {
        e->Delete();
        m_bDataValid = FALSE;
        return FALSE;
    }
    END_CATCH_ALL
    if (m_hPopupMenu) ::DestroyMenu(m_hPopupMenu);
    m_hPopupMenu = HMENU();
    return BaseGrph::Reinitialize();
}

// A host that reinitialized the chart from inside the 2D reinitialize's
// report has had the menu built already, with the common submenus in it.
bool BaseGrph::StartsPopupMenu() {
    if (!m_hWnd || m_hPopupMenu) return false;
    m_ahUserSubMenu.fill(HMENU());
    m_anUserSubMenuCount.fill(0);
    return m_bAllowPopupMenu;
}
