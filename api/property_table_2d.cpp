// The 2D graph object's rows beyond the plain member rows of the property
// table: per-axis fields reached at the chart's own working axis on every
// 2D kind (the Polar Graph included), the extra-axis and daylight-saving
// records, the ids that share a field, and the rules of the 2D ids.  Every
// row reaches its field only on a chart that is a BaseGrph, so an id never
// writes a 2D field into a pie or 3D chart.
#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>

#include "api/property_rule_builders.h"
#include "api/property_rules_2d.h"
#include "api/property_table.h"
#include "graph2d/model/as_graph.h"

namespace vx::props {
namespace {

BaseGrph* AsGraph(RBaseEntFields& fields) { return vx::AsGraph(static_cast<RBaseEnt&>(fields)); }

template <class T>
struct PerAxis : std::false_type {};
template <class T, size_t N>
struct PerAxis<std::array<T, N>> : std::bool_constant<!std::is_same_v<T, char>> {};

template <class T>
struct ValueOf {
    using type = T;
};
template <class T, size_t N>
struct ValueOf<std::array<T, N>> {
    using type = T;
};

template <class T>
constexpr bool IsIntLike() {
    return std::is_same_v<T, int> || std::is_same_v<T, UINT> || std::is_same_v<T, DWORD>;
}

template <class T>
constexpr bool IsRecord() {
    return std::is_same_v<T, EXTRAAXISINFO> || std::is_same_v<T, VXDATEPARTS> || std::is_same_v<T, VXGRAPHLOC> ||
           std::is_same_v<T, RECT>;
}

// Shape of one value; false when no export carries the type.
template <class T>
constexpr bool ShapeOf(Shape& shape) {
    if constexpr (IsIntLike<T>()) shape = Shape::Int;
    else if constexpr (std::is_same_v<T, float>) shape = Shape::Float;
    else if constexpr (std::is_same_v<T, double>) shape = Shape::Double;
    else if constexpr (IsRecord<T>()) shape = Shape::Record;
    else if constexpr (std::is_same_v<T, NCString>) shape = Shape::String;
    else if constexpr (std::is_same_v<T, NCUIntArray>) shape = Shape::UIntArray;
    else if constexpr (std::is_same_v<T, NCDWordArray>) shape = Shape::DWordArray;
    else if constexpr (std::is_same_v<T, NCFloatArray>) shape = Shape::FloatArray;
    else if constexpr (std::is_same_v<T, NCDoubleArray>) shape = Shape::DoubleArray;
    else if constexpr (std::is_same_v<T, NCLabelArray>) shape = Shape::Labels;
    else return false;
    return true;
}

template <auto Member>
using FieldType = std::remove_reference_t<decltype(std::declval<BaseGrph&>().*Member)>;

// The field on a 2D chart, the working axis's element of a per-axis array
// (null when the axis is beyond the array: the extra X axes have five).
template <auto Member>
void* Field2D(BaseGrph& graph) {
    auto& field = graph.*Member;
    if constexpr (PerAxis<FieldType<Member>>::value) {
        const int axis = graph.m_nWorkingAxis;
        return (axis >= 0 && axis < int(field.size())) ? static_cast<void*>(&field[size_t(axis)]) : nullptr;
    } else {
        return static_cast<void*>(&field);
    }
}

template <auto Member>
void* Access2D(RBaseEntFields& fields, int) {
    BaseGrph* graph = AsGraph(fields);
    return graph ? Field2D<Member>(*graph) : nullptr;
}

// A row for the fields the plain member rows leave out or address
// otherwise; id 0 (no row) for the rest.
template <auto Member>
constexpr PropertyRow Row2D(UINT id, const char* name, bool always = false) {
    using F = FieldType<Member>;
    using V = typename ValueOf<F>::type;
    PropertyRow row;
    const bool needed = always || PerAxis<F>::value || IsRecord<V>();
    if (id == 0 || !needed || !ShapeOf<V>(row.shape)) return PropertyRow{};
    row.id = id;
    row.name = name;
    row.owner = Owner::Graph2D;
    row.field = &Access2D<Member>;
    if constexpr (IsRecord<V>()) row.size = sizeof(V);
    return row;
}

// A row whose accessor picks the field by the chart's kind or state.
constexpr PropertyRow AccessorRow(UINT id, const char* name, Shape shape, FieldAccess field) {
    PropertyRow row;
    row.id = id;
    row.name = name;
    row.owner = Owner::Graph2D;
    row.shape = shape;
    row.field = field;
    return row;
}

// The label spacings belong to the Polar Graph; the Scientific Graph
// accepts their ids but keeps nothing under them.
template <auto Member>
void* PolarOnly(RBaseEntFields& fields, int) {
    BaseGrph* graph = AsGraph(fields);
    return (graph && fields.m_wObjectType == VXOT_PGRAPH) ? static_cast<void*>(&(graph->*Member)) : nullptr;
}

// A zoom limit; while a drag mode is on, the corner of the last dragged
// rectangle or line instead (one pair for all axes).
template <auto Zoom, auto Drag, size_t Corner>
void* ZoomOrDrag(RBaseEntFields& fields, int) {
    BaseGrph* graph = AsGraph(fields);
    if (!graph) return nullptr;
    if (graph->m_nDragMode != 0) return &(graph->*Drag)[Corner];
    return Field2D<Zoom>(*graph);
}

#define VX_POLAR_ROW(id, member) AccessorRow(id, #member, Shape::Double, &PolarOnly<&BaseGrph::member>)
#define VX_ZOOM_ROW(id, zoom, drag, corner) \
    AccessorRow(id, #zoom, Shape::Double, &ZoomOrDrag<&BaseGrph::zoom, &BaseGrph::drag, corner>)

// The tables that exist only as cells: a fixed count of doubles.
constexpr int kBestFitCoeffCount = 140;
constexpr int kTickLabelValueSlots = 200;  // the first doubles of the chart's work buffer

void* BestFitCoeffs(RBaseEntFields& fields, int) {
    BaseGrph* graph = AsGraph(fields);
    return graph ? graph->m_adBestFitCoeffs.data() : nullptr;
}
static_assert(std::tuple_size_v<decltype(BaseGrph::m_adBestFitCoeffs)> == kBestFitCoeffCount);

void* TickLabelValues(RBaseEntFields& chart, int) { return chart.m_pWorkBuffer; }

constexpr PropertyRow FixedDoublesRow(UINT id, const char* name, Owner owner, FieldAccess field, int count) {
    PropertyRow row;
    row.id = id;
    row.name = name;
    row.owner = owner;
    row.shape = Shape::FixedDoubles;
    row.field = field;
    row.size = size_t(count);
    return row;
}

#define VX_ROW_2D(name, property) Row2D<&BaseGrph::name>(property, #name),
#define VX_FIELD(type, name, value, property) VX_ROW_2D(name, property)
#define VX_ARRAY(type, count, name, fill, property) VX_ROW_2D(name, property)
#define VX_LIST(type, count, name, values, property) VX_ROW_2D(name, property)
#define VX_OBJECT(type, name, property) VX_ROW_2D(name, property)
const PropertyRow kRows[] = {
#include "graph2d/model/base_grph_members.h"
    // Second ids of one field.
    Row2D<&BaseGrph::m_bFirstPointsOnly>(3653, "m_bFirstPointsOnly", true),
    Row2D<&BaseGrph::m_nPointLabelOrientation>(VXP_nXLABELORIENTATION, "m_nPointLabelOrientation", true),
    Row2D<&BaseGrph::m_nAxisSeparatorStyle>(VXP_nZEROANGLE, "m_nAxisSeparatorStyle", true),
    // The double data scrolled by the double appends.
    Row2D<&BaseGrph::m_adYData>(VXP_adAPPENDYDATA, "m_adYData", true),
    Row2D<&BaseGrph::m_adXData>(VXP_adAPPENDXDATA, "m_adXData", true),
    VX_POLAR_ROW(VXP_dPOLARLABELSPACING1, m_dPolarLabelSpacing1),
    VX_POLAR_ROW(VXP_dPOLARLABELSPACING2, m_dPolarLabelSpacing2),
    VX_POLAR_ROW(VXP_dPOLARLABELSPACING3, m_dPolarLabelSpacing3),
    VX_ZOOM_ROW(VXP_dXZOOMMIN, m_dXZoomMin, m_adDragX, 0),
    VX_ZOOM_ROW(VXP_dXZOOMMAX, m_dXZoomMax, m_adDragX, 1),
    VX_ZOOM_ROW(VXP_dTOPXZOOMMIN, m_dTopXZoomMin, m_adDragTopX, 0),
    VX_ZOOM_ROW(VXP_dTOPXZOOMMAX, m_dTopXZoomMax, m_adDragTopX, 1),
    VX_ZOOM_ROW(VXP_dYZOOMMIN, m_adYZoomMin, m_adDragY, 0),
    VX_ZOOM_ROW(VXP_dYZOOMMAX, m_adYZoomMax, m_adDragY, 1),
    VX_ZOOM_ROW(VXP_dRIGHTYZOOMMIN, m_adRightYZoomMin, m_adDragRightY, 0),
    VX_ZOOM_ROW(VXP_dRIGHTYZOOMMAX, m_adRightYZoomMax, m_adDragRightY, 1),
    // Cell-only tables; the tick-label values are the chart base's, so the
    // 3D chart, which shares the id, reaches them too.
    FixedDoublesRow(VXP_adBESTFITCOEFFS, "m_adBestFitCoeffs", Owner::Graph2D, &BestFitCoeffs, kBestFitCoeffCount),
    FixedDoublesRow(VXP_adGRIDNUMBERVALUES, "m_pWorkBuffer", Owner::Base, &TickLabelValues, kTickLabelValueSlots),
};
#undef VX_ROW_2D
#undef VX_POLAR_ROW
#undef VX_ZOOM_ROW

constexpr PropertyRule Adjusted(UINT id) { return Rule(id, 0, Action::Graph2D); }
constexpr PropertyRule ReadOnly(UINT id) { return Rule(id, kReadOnly); }
constexpr PropertyRule TerminatedRecord(UINT id) { return Rule(id, 0, Action::ExtraAxisRecord); }
constexpr PropertyRule MissingValue(UINT id) { return Rule(id, 0, Action::MissingValue); }
constexpr CellBound kAnnotations = Below(300000);

const PropertyRule kRules[] = {
    // Texts: the characters a set keeps (the axis titles 3000 and 3005 are
    // the chart base's rows).
    Text(VXP_szUPPERBOUNDTEXT, 127),
    Text(VXP_szLOWERBOUNDTEXT, 127),
    Text(VXP_szHORZLINEANNOTSAMPLE1, 127),
    Text(VXP_szVERTLINEANNOTSAMPLE1, 127),
    Text(VXP_szHORZLINEANNOTSAMPLE2, 127),
    Text(VXP_szVERTLINEANNOTSAMPLE2, 127),
    Text(VXP_szYFORMAT, 48),
    Text(VXP_szRIGHTYFORMAT, 48),
    Text(VXP_szRIGHTYAXISLABEL, 64),
    Text(VXP_szTOPXAXISLABEL, 100),
    Text(VXP_szXFORMAT, 48),
    Text(VXP_szTOPXFORMAT, 48),
    // Arrays: cell bounds (set, get) and the characters a text cell keeps.
    Cells(VXP_anSUBSETSPERAXIS, Below(6), kSize),
    Cells(VXP_anAXISGROUPS, Below(6), kSize),
    Cells(VXP_afAXISPROPORTIONS, Below(6), Below(6)),
    Cells(VXP_afCURAXISPROPORTIONS, Below(6), Below(6)),
    Cells(VXP_aszAUXAXISTEXT, Below(10), kSize, 255),
    Cells(VXP_anGRAPHANNOTAXIS, kAnnotations, kSize),
    Cells(VXP_anHORZLINEANNOTAXIS, kAnnotations, kSize),
    Cells(VXP_anAUXAXISINTS, kAnnotations, kSize),
    Cells(VXP_anHORZLINEANNOTTYPE, kAnnotations, kSize),
    Cells(VXP_anVERTLINEANNOTTYPE, kAnnotations, kSize),
    Cells(VXP_aszYAXISANNOTTEXT, kAnnotations, kSize, 64),
    Cells(VXP_aszHORZLINEANNOTTEXT, kAnnotations, kSize, 127),
    Cells(VXP_aszVERTLINEANNOTTEXT, kAnnotations, kSize, 64),
    Cells(VXP_aszXAXISANNOTTEXT, kAnnotations, kSize, 64),
    Cells(VXP_adwHORZLINEANNOTCOLOR, kAnnotations, kSize),
    Cells(VXP_adwVERTLINEANNOTCOLOR, kAnnotations, kSize),
    Cells(VXP_adwXAXISANNOTCOLOR, kAnnotations, kSize),
    Cells(VXP_adwYAXISANNOTCOLOR, kAnnotations, kSize),
    Cells(VXP_adHORZLINEANNOTVALUE, kAnnotations, kSize),
    Cells(VXP_adVERTLINEANNOTVALUE, kAnnotations, kSize),
    Cells(VXP_adXAXISANNOTVALUE, kAnnotations, kSize),
    Cells(VXP_adYAXISANNOTVALUE, kAnnotations, kSize),
    Cells(VXP_anEXTRALEGENDAXIS, Below(5001), Below(15)),
    Cells(VXP_anXLABELSTEPS, Below(5000), Below(5000)),
    Cells(VXP_anAUTOSTATSUBSETS, Below(10), Below(10)),
    Cells(VXP_adBESTFITCOEFFS, CellBound{}, Below(kBestFitCoeffCount)),
    Cells(VXP_adGRIDNUMBERVALUES, Below(kTickLabelValueSlots), Below(kTickLabelValueSlots)),
    Cells(VXP_anRANDOMSUBSETSTOGRAPH, kSubsets, kSubsets),
    Cells(VXP_anCUSTOMRANDOMSUBSETSTOGRAPH, kSubsets, kSubsets),
    Cells(VXP_anRANDOMPOINTSTOGRAPH, kPoints, kPoints),
    Cells(VXP_anCUSTOMRANDOMPOINTSTOGRAPH, kPoints, kPoints),
    Cells(VXP_aszDATALABELS, kCells, kCells, 64, kStringToo),
    Cells(VXP_anBESTFITDEGREE, kUnbounded, kSize),
    Cells(VXP_anSUBSETPLOTTINGMETHOD, kUnbounded, kSize),
    Cells(VXP_anPOINTHATCH, kUnbounded, kSize),
    // Results of the layout and the input code that the host only reads.
    ReadOnly(VXP_glGRAPHLOCATION),
    ReadOnly(VXP_rcPLOTAREA),
    ReadOnly(VXP_rcAXISAREA),
    // Integers with clamps or side effects.
    Adjusted(VXP_nWORKINGAXIS),
    Adjusted(VXP_nCLAMPMARGIN),
    Adjusted(VXP_nSUBSETSPERPAGE),
    Adjusted(VXP_nCUSTOMSUBSETSPERPAGE),
    Adjusted(VXP_nPLOTTINGMETHOD),
    Adjusted(VXP_nCUSTOMPLOTTINGMETHOD),
    Adjusted(3102),
    Adjusted(VXP_nFIRSTPOINTINVIEW),
    Adjusted(VXP_nPOINTSPERPAGE),
    Adjusted(VXP_nCUSTOMPOINTSPERPAGE),
    Adjusted(VXP_nPOLARMODE),
    ReadOnly(VXP_nSCROLLSTEPS),
    ReadOnly(VXP_nPOINTSPERSCROLLSTEP),
    TerminatedRecord(VXP_xaEXTRAXAXIS),
    TerminatedRecord(VXP_xaEXTRATOPXAXIS),
    MissingValue(VXP_dNULLDATAVALUE),
    MissingValue(VXP_dNULLDATAVALUEX),
};

// Methods 4 to 7 stack; a Graph that may not stack draws them as lines.
bool IsStackingMethod(int method) { return method >= 4 && method <= 7; }

}  // namespace

const PropertyRow* GraphRows2D(size_t& count) {
    count = std::size(kRows);
    return kRows;
}

const PropertyRule* GraphRules2D(size_t& count) {
    count = std::size(kRules);
    return kRules;
}

bool AdjustGraphValue(RBaseEnt& chart, UINT id, int& value) {
    BaseGrph* graph = AsGraph(chart);
    switch (id) {
    case VXP_nWORKINGAXIS:
        // Later per-axis ids index arrays of six with it.
        value = std::clamp(value, 0, kAxisAreaCount - 1);
        return true;
    case VXP_nCLAMPMARGIN:
        value = std::clamp(value, 0, 2000000000);
        return true;
    case VXP_nSUBSETSPERPAGE:
    case VXP_nCUSTOMSUBSETSPERPAGE:
        value = std::max(value, 0);
        return true;
    case VXP_nPLOTTINGMETHOD:
    case VXP_nCUSTOMPLOTTINGMETHOD:
        if (chart.m_wObjectType == VXOT_GRAPH && graph && graph->m_bNoStacking && IsStackingMethod(value)) value = 0;
        return true;
    case 3102:
        return UINT(value) <= 3;
    case VXP_nFIRSTPOINTINVIEW:
        if (graph) graph->m_nScrollStep = 0;
        return true;
    case VXP_nPOINTSPERPAGE:
    case VXP_nCUSTOMPOINTSPERPAGE:
        if (value < 0 || value > chart.m_nPoints) value = 0;
        return true;
    case VXP_nPOLARMODE:
        if (value < 0 || value > 3) value = 1;
        return true;
    default:
        return true;
    }
}

void SpreadMissingValue(RBaseEnt& chart, UINT id, double value) {
    BaseGrph* graph = AsGraph(chart);
    if (!graph) return;
    if (id == VXP_dNULLDATAVALUE) {
        chart.m_afYData.m_dFillValue = value;
        graph->m_adYData.m_dFillValue = value;
    } else if (id == VXP_dNULLDATAVALUEX) {
        chart.m_afXData.m_dFillValue = value;
        graph->m_adXData.m_dFillValue = value;
    }
}

void TerminateExtraAxis(void* record) {
    auto* axis = static_cast<EXTRAAXISINFO*>(record);
    axis->szLabel[sizeof(axis->szLabel) - 1] = '\0';
    axis->szFormat[sizeof(axis->szFormat) - 1] = '\0';
}

}  // namespace vx::props
