#include "charts/pgraph/pgraph.h"

#include "vxgraphs.h"

namespace {
constexpr SIZE kPolarMinZoomBox = {650, 650};
}

IMPLEMENT_SERIAL(PGraph, BaseGrph, 1)

PGraph::PGraph() {
    m_wObjectType = VXOT_PGRAPH;
    m_nWheelMode = 0;  // the wheel scrolls vertically
    m_bNoDataClip = TRUE;  // image builds select no clip regions
    m_szMinZoomBox = kPolarMinZoomBox;
    m_bXByPointNumber = FALSE;
    m_nPolarMode = 0;
    m_nSmithDiameters = 1;
    m_bSmithReducedCircles = TRUE;
    OfferPolarMethodsOnly();
    m_bGridInFront = m_bCustomGridInFront = TRUE;  // radius-line labels on
    m_nDataShadowsOrig = m_nDataShadowsCustom = 0;
    m_nPolarLabelMargin = 1;
    m_bPageAxis = FALSE;  // no Axis page in the customization sheet
}

// Line, Point and Points + Line stay; the host may enable the others.
void PGraph::OfferPolarMethodsOnly() {
    for (BOOL* offer : {&m_bAllowStick, &m_bAllowBar, &m_bAllowArea, &m_bAllowSpline, &m_bAllowPointsSpline,
                        &m_bAllowBestFitLine, &m_bAllowBestFitLine2, &m_bAllowBestFitCurve, &m_bAllowBestFitCurve2})
        *offer = FALSE;
}
