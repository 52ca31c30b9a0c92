#include "graph2d/model/base_grph.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

#include "graph2d/model/date_text.h"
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

// A fixed text field up to its terminator, or whole when it has none.
template <size_t N>
std::string FieldText(const std::array<char, N>& field) {
    return std::string(field.begin(), std::find(field.begin(), field.end(), '\0'));
}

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
    // The range scan allocates it with new[] while X is the point number.
    delete[] m_pdPointBuffer;
    m_pdPointBuffer = nullptr;
}

// A memory failure anywhere in the defaults, the chart base's included,
// gives FALSE, so that VXcreate deletes the half-made chart instead of
// losing it to an exception.
BOOL BaseGrph::InitDefaults() {
    if (!RBaseEnt::InitDefaults()) return FALSE;
    TRY {
        ClearNumberFormats();
        SetAxisTexts();
        SetSampleData();
        m_aXLabelSteps.RemoveAll();
        SetSubsetMarkers();
    }
    CATCH_ALL(e) {
        e->Delete();
        return FALSE;
    }
    END_CATCH_ALL
    return TRUE;
}

void BaseGrph::ClearNumberFormats() {
    for (NCString& format : m_astrExtraXFormat) format.Empty();
    for (NCString& format : m_astrExtraTopXFormat) format.Empty();
    for (NCString& format : m_astrYFormat) format.Empty();
    for (NCString& format : m_astrRightYFormat) format.Empty();
    m_strXFormat.Empty();
    m_strTopXFormat.Empty();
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

namespace {

// VXP_nPOLARMODE's stacked polar mode, which has no Plot page.
constexpr int kStackedPolarMode = 2;

}  // namespace

std::vector<int> BaseGrph::CustomizePages() const {
    return CustomizePageIds({.bStackedPolar = m_nPolarMode == kStackedPolarMode,
                             .bAxisPageOffered = m_aSubsetsPerAxis.GetSize() < 2 && !m_bZoomed});
}

int BaseGrph::MeasureLogXAxis(int, int, int, int, int) { return 0; }
void BaseGrph::DrawLogXAxis(int, int, int, int, int) {}
void BaseGrph::AddTimeToDate(int, int, int, VXDATEPARTS*) {}
void BaseGrph::RoundDateToUnit(int, VXDATEPARTS*) {}
int BaseGrph::DrawDateXAxis(int, BOOL) { return 0; }
void BaseGrph::StepDateByUnit(int, double*, VXDATEPARTS*) {}

void BaseGrph::FormatDateLabel(int nUnit, std::string& text, const VXDATEPARTS& date, BOOL bContext) {
    vx::FormatDateLabel(DateTextSettingsOfChart(), nUnit, text, date, bContext != 0);
}

std::string BaseGrph::FormatDateTime(const VXDATEPARTS& date) const {
    return vx::FormatDateTime(DateTextSettingsOfChart(), date);
}

vx::DateTextSettings BaseGrph::DateTextSettingsOfChart() const {
    vx::DateTextSettings settings;
    // The regional settings VXcreate copied into the chart.
    settings.nDateOrder = m_nDateOrder;
    settings.strDateSep = FieldText(m_szDateSep);
    settings.strTimeSep = FieldText(m_szTimeSep);
    settings.bHourLeadingZero = m_bHourLeadingZero != 0;
    settings.nTimeFormat = m_nTimeFormat;
    settings.strAM = FieldText(m_szAM);
    settings.strPM = FieldText(m_szPM);
    settings.nCharSet = m_nCharSet;
    settings.wObjectType = m_wObjectType;
    settings.nDateMode = m_nDateMode;
    settings.bApplyDst = m_bApplyDst != 0;
    settings.dst.dpDstStart = m_dpDstStart;
    settings.dst.dpDstEnd = m_dpDstEnd;
    settings.bDateShowSeconds = m_bDateShowSeconds != 0;
    settings.nHourLabelContext = m_nHourLabelContext;
    settings.nDateAmPmStyle = m_nDateAmPmStyle;
    settings.nDateWeekdayStyle = m_nDateWeekdayStyle;
    settings.nDateMonthStyle = m_nDateMonthStyle;
    settings.bDateTwoDigitYear = m_bDateTwoDigitYear;
    settings.bCompressedDateAxis = m_bCompressedDateAxis != 0;
    settings.nDayStartHour = m_nDayStartHour;
    settings.nDayStartMinute = m_nDayStartMinute;
    return settings;
}
