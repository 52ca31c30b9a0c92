#include "graph2d/model/base_grph.h"

#include <initializer_list>
#include <string>

#include "vxgraphs.h"

namespace {

constexpr std::initializer_list<float> kScientificSampleX = {10.0f, 25.0f, 75.0f, 125.0f};
constexpr std::initializer_list<float> kPolarSample = {0.0f, 0.1f, 1.0f, 10.0f};
// Resistance values of the Smith grid's rings, read up to the first 0.
constexpr std::initializer_list<float> kSmithRings = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.5f, 2.0f,
                                                      3.0f, 4.0f, 5.0f, 10.0f, 20.0f, 50.0f, 0.0f};
// One per subset 1..14: solid circle, solid up triangle, solid square ...
constexpr std::initializer_list<UINT> kSubsetPointTypes = {3, 9, 5, 11, 1, 0, 2, 4, 8, 10, 7, 6, 3, 9};
constexpr std::initializer_list<UINT> kSubsetLineTypes = {0, 1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4, 5, 6};
constexpr SIZE kMinZoomBox = {20, 20};

template <class Array, class T>
void Refill(Array& array, std::initializer_list<T> values) {
    array.RemoveAll();
    for (T value : values) array.Add(value);
}

}  // namespace

IMPLEMENT_SERIAL(BaseGrph, RBaseEnt, 1)

BaseGrph::BaseGrph() {
    // Chart base fields whose 2D starting values differ from the base's.
    m_dXMajorInterval = 1.0;
    m_dXDrawnMin = 1.0;
    m_dXUnitsToLogical = 1.0;
    m_szMinZoomBox = kMinZoomBox;
    m_nFirstSubset = 1;
}

BaseGrph::~BaseGrph() {
    delete[] m_pdPointBuffer;
    m_pdPointBuffer = nullptr;
}

BOOL BaseGrph::InitDefaults() {
    if (!RBaseEnt::InitDefaults()) return FALSE;
    TRY {
        SetAxisTexts();
        SetSampleData();
        SetSubsetMarkers();
    }
    CATCH_ALL(e) {
        e->Delete();
        return FALSE;
    }
    END_CATCH_ALL
    return TRUE;
}

void BaseGrph::SetAxisTexts() {
    m_strXLabel = "X Axis";
    m_strTopXLabel = "Top X Axis";
    for (int axis = 0; axis < vx::kAxisAreaCount; ++axis) {
        const CString number = CString(std::to_string(axis + 1).c_str());
        m_astrYLabel[size_t(axis)] = "Y Axis #" + number;
        m_astrRightYLabel[size_t(axis)] = "Right Y Axis #" + number;
    }
    m_strUpperBoundCaption = "Upper";
    m_strLowerBoundCaption = "Lower";
    m_strLeftBoundCaption = "Left";
    m_strRightBoundCaption = "Right";
}

// The X values replace what is there, so that the defaults can be given
// again; on a new chart the X data are empty.
void BaseGrph::SetSampleData() {
    if (m_wObjectType == VXOT_SGRAPH) {
        Refill(m_afXData, kScientificSampleX);
    } else if (m_wObjectType == VXOT_PGRAPH) {
        Refill(m_afXData, kPolarSample);
        int cell = 0;
        for (float value : kPolarSample) m_afYData.SetAtGrow(cell++, value);
        Refill(m_afZData, kSmithRings);
    }
}

void BaseGrph::SetSubsetMarkers() {
    Refill(m_anSubsetPointTypes, kSubsetPointTypes);
    Refill(m_anSubsetLineTypes, kSubsetLineTypes);
}
