/*
 * Builds the index that turns a property id into a Property: the rows that locate its field and
 * the rule that goes with it. Member tables expand through templates into rows whose shape, size
 * and owner come from the field's C++ type, and hand-written accessor rows add to them or override
 * them. The Index constructor merges these with the 2D and 3D rows, lays the rules over them and
 * sorts. It runs once, on the first lookup; FindProperty and AllProperties afterwards only read
 * the result.
 */
#include "api/property_table.h"

#include <algorithm>
#include <array>
#include <deque>
#include <type_traits>
#include <vector>

#include "api/property_rule_builders.h"
#include "frame/rbase_ent_fields.h"
#include "charts/graph3d/sgraph3d.h"
#include "charts/pie/pie_chart.h"
#include "graph2d/model/base_grph.h"

namespace vx::props {
namespace {

template <class T>
struct IsStdArray : std::false_type {};
template <class T, size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

// A std::array whose elements are values of their own (not a character field).
template <class T>
struct IsElementArray : std::false_type {};
// A char array is one text, addressed as a whole, so it does not count here and Access returns its
// start instead of a single character.
template <class T, size_t N>
struct IsElementArray<std::array<T, N>> : std::bool_constant<!std::is_same_v<T, char>> {};

// The shape of one value of a field type; Int is also the answer for types
// that no export carries, which `Known` tells apart.
template <class T>
constexpr bool IsIntLike() {
    return std::is_same_v<T, int> || std::is_same_v<T, UINT> || std::is_same_v<T, DWORD> ||
           std::is_same_v<T, HWND> || std::is_same_v<T, HBITMAP> || std::is_same_v<T, HDC>;
}

// Fixed-size structures the record exports copy whole.
template <class T>
constexpr bool IsRecord() {
    return std::is_same_v<T, RECT> || std::is_same_v<T, POINT> || std::is_same_v<T, VXHOTSPOT> ||
           std::is_same_v<T, VXKEYDATA> || std::is_same_v<T, CUSTOMLABELREQUEST>;
}

// ShapeOf ends in Int for a type it does not name, so MemberRow asks this first. A new field type
// needs an entry both here and in ShapeOf; with the entry here alone it would pass as an Int.
template <class T>
constexpr bool Known() {
    return IsIntLike<T>() || std::is_same_v<T, WORD> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
           IsRecord<T>() ||
           std::is_same_v<T, NCString> || std::is_same_v<T, NCUIntArray> || std::is_same_v<T, NCDWordArray> ||
           std::is_same_v<T, NCFloatArray> || std::is_same_v<T, NCDoubleArray> || std::is_same_v<T, NCLabelArray> ||
           std::is_same_v<T, CRectArray>;
}

template <class T>
constexpr Shape ShapeOf() {
    if constexpr (std::is_same_v<T, WORD>) return Shape::Word;
    else if constexpr (std::is_same_v<T, float>) return Shape::Float;
    else if constexpr (std::is_same_v<T, double>) return Shape::Double;
    else if constexpr (IsRecord<T>()) return Shape::Record;
    else if constexpr (std::is_same_v<T, NCString>) return Shape::String;
    else if constexpr (std::is_same_v<T, NCUIntArray>) return Shape::UIntArray;
    else if constexpr (std::is_same_v<T, NCDWordArray>) return Shape::DWordArray;
    else if constexpr (std::is_same_v<T, NCFloatArray>) return Shape::FloatArray;
    else if constexpr (std::is_same_v<T, NCDoubleArray>) return Shape::DoubleArray;
    else if constexpr (std::is_same_v<T, NCLabelArray>) return Shape::Labels;
    else if constexpr (std::is_same_v<T, CRectArray>) return Shape::Rects;
    else return Shape::Int;
}

// The part of the chart that holds a field: the chart base for every
// chart, a chart kind's own class only on charts of that kind.
template <class Part>
constexpr Owner OwnerCode() {
    // A new chart kind needs a branch here, an Owner code and a case in OwnsChart, whose default
    // accepts every chart type. Forgetting the branch stops the build at the assertion; forgetting
    // the case does not.
    if constexpr (std::is_same_v<Part, RBaseEntFields>) return Owner::Base;
    else if constexpr (std::is_same_v<Part, BaseGrph>) return Owner::Graph2D;
    else if constexpr (std::is_same_v<Part, PieChart>) return Owner::Pie;
    else {
        static_assert(std::is_same_v<Part, SGraph3D>, "a chart part names the object types it is made for");
        return Owner::Surface;
    }
}

bool OwnsChart(Owner owner, WORD type) {
    switch (owner) {
    case Owner::Graph2D:
        return type == VXOT_GRAPH || type == VXOT_SGRAPH || type == VXOT_PGRAPH;
    case Owner::Pie:
        return type == VXOT_PIECHART;
    case Owner::Surface:
        return type == VXOT_SGRAPH3D;
    default:
        return true;
    }
}

template <class Part>
Part* OwnerOf(RBaseEntFields& chart) {
    if constexpr (std::is_same_v<Part, RBaseEntFields>) {
        return &chart;
    } else {
        // The object type tells the class: each kind's constructor sets it.
        if (!OwnsChart(OwnerCode<Part>(), chart.m_wObjectType)) return nullptr;
        // The cast checks nothing at run time. On a chart of another kind it would give a pointer
        // to an object that is not there, so the type test has to come first.
        return static_cast<Part*>(static_cast<RBaseEnt*>(&chart));
    }
}

template <auto Member>
struct MemberOf;
// Splits a pointer to member into class and field type. For an inherited member the class is the
// one that declares it, not the one written before the colons, so a member listed for SGraph3D
// must be declared in SGraph3D itself for OwnerCode to report Surface.
template <class Owner, class F, F Owner::*Member>
struct MemberOf<Member> {
    using OwnerType = Owner;
    using FieldType = F;
};

template <auto Member>
using FieldType = typename MemberOf<Member>::FieldType;

// Each field gets its own instantiation with the same signature, so a row can hold it as a plain
// function pointer. Null means that the chart is of another kind or that the element lies outside
// the array; a field that is no element array ignores the element.
template <auto Member>
void* Access(RBaseEntFields& chart, int element) {
    auto* owner = OwnerOf<typename MemberOf<Member>::OwnerType>(chart);
    if (!owner) return nullptr;
    auto& field = owner->*Member;
    using F = FieldType<Member>;
    if constexpr (IsElementArray<F>::value) {
        // FieldOfRow passes the chart's current table on unclamped, so this test is what keeps an
        // index outside the array from becoming an address.
        return (element >= 0 && element < int(field.size())) ? static_cast<void*>(&field[size_t(element)]) : nullptr;
    } else {
        return static_cast<void*>(&field);
    }
}

// A row for a member-table field; id 0 (no property, or a type no export
// carries) when there is none.
template <auto Member>
constexpr PropertyRow MemberRow(UINT id, const char* name) {
    using F = FieldType<Member>;
    PropertyRow row;
    row.name = name;
    row.owner = OwnerCode<typename MemberOf<Member>::OwnerType>();
    row.field = &Access<Member>;
    if constexpr (IsStdArray<F>::value) {
        using E = typename F::value_type;
        const size_t count = std::tuple_size_v<F>;
        if constexpr (std::is_same_v<E, char>) {
            row.shape = Shape::Chars;
            row.size = count;
        } else {
            // One element per working table, per axis area, or per colour of a set.
            if (!Known<E>()) return PropertyRow{};
            // The number of elements alone tells what an array is indexed by, so the three counts
            // have to differ: with two equal, the earlier branch would take both kinds. An array
            // of another length gets the empty row, which AddRow drops.
            if (count == size_t(vx::kTableAnnotationCount)) row.select = Select::WorkingTable;
            else if (count == size_t(vx::kAxisAreaCount)) row.select = Select::WorkingAxis;
            else if (count == vx::kDefaultColorSet.size()) row.select = Select::ByIdStep;
            else return PropertyRow{};
            row.shape = ShapeOf<E>();
            row.size = count;
            row.firstId = id;
        }
    } else {
        if (!Known<F>()) return PropertyRow{};
        row.shape = ShapeOf<F>();
        // For a record, size is in bytes, unlike the arrays above, where it counts elements.
        if (row.shape == Shape::Record) row.size = sizeof(F);
    }
    row.id = id;
    return row;
}

// The member tables expand into rows; a chart kind's table is one more
// include with its class as the owner (OwnerOf says on which charts).
#define VX_MEMBER_ROW(owner, name, property) MemberRow<&owner::name>(property, #name),

// Only the member name and the property id are used; MemberRow reads the type from the member
// itself. Fields listed with property 0 still make a row, which the index skips.
#define VX_FIELD(type, name, value, property) VX_MEMBER_ROW(RBaseEntFields, name, property)
#define VX_ARRAY(type, count, name, fill, property) VX_MEMBER_ROW(RBaseEntFields, name, property)
#define VX_LIST(type, count, name, values, property) VX_MEMBER_ROW(RBaseEntFields, name, property)
#define VX_OBJECT(type, name, property) VX_MEMBER_ROW(RBaseEntFields, name, property)
// The index stores the addresses of these rows, so they need static storage. Base members come
// first, then those of the 2D graph, the pie and the 3D chart; this order decides which row
// becomes an id's main row and which ones join it as others.
const PropertyRow kMemberRows[] = {
#include "frame/rbase_ent_members.h"
#undef VX_FIELD
#undef VX_ARRAY
#undef VX_LIST
#undef VX_OBJECT
#define VX_FIELD(type, name, value, property) VX_MEMBER_ROW(BaseGrph, name, property)
#define VX_ARRAY(type, count, name, fill, property) VX_MEMBER_ROW(BaseGrph, name, property)
#define VX_LIST(type, count, name, values, property) VX_MEMBER_ROW(BaseGrph, name, property)
#define VX_OBJECT(type, name, property) VX_MEMBER_ROW(BaseGrph, name, property)
#include "graph2d/model/base_grph_members.h"
#define VX_FIELD(type, name, value, property) VX_MEMBER_ROW(PieChart, name, property)
#define VX_ARRAY(type, count, name, fill, property) VX_MEMBER_ROW(PieChart, name, property)
#define VX_LIST(type, count, name, values, property) VX_MEMBER_ROW(PieChart, name, property)
#define VX_OBJECT(type, name, property) VX_MEMBER_ROW(PieChart, name, property)
#include "charts/pie/pie_chart_members.h"
#define VX_FIELD(type, name, value, property) VX_MEMBER_ROW(SGraph3D, name, property)
#define VX_ARRAY(type, count, name, fill, property) VX_MEMBER_ROW(SGraph3D, name, property)
#define VX_LIST(type, count, name, values, property) VX_MEMBER_ROW(SGraph3D, name, property)
#define VX_OBJECT(type, name, property) VX_MEMBER_ROW(SGraph3D, name, property)
#include "charts/graph3d/sgraph3d_members.h"
};

// Fields whose member-table row carries no id, or whose place depends on
// the chart: the accessor decides.
void* PageGeneral(RBaseEntFields& chart, int) {
    // All three switches are members of the chart base, so a single Base row can serve the id and
    // choose by object type. Types other than pie and 3D share the last field.
    if (chart.m_wObjectType == VXOT_PIECHART) return &chart.m_bPagePieGeneral;
    if (chart.m_wObjectType == VXOT_SGRAPH3D) return &chart.m_bPage3DGeneral;
    return &chart.m_bPageGeneral;
}
void* PagePlot(RBaseEntFields& chart, int) {
    if (chart.m_wObjectType == VXOT_PIECHART) return &chart.m_bPageSlices;
    if (chart.m_wObjectType == VXOT_SGRAPH3D) return &chart.m_bPage3DMore;
    return &chart.m_bPagePlot;
}
bool IsGraphFamily(WORD type) { return type == VXOT_GRAPH || type == VXOT_SGRAPH || type == VXOT_PGRAPH; }
void* PageSubsets(RBaseEntFields& chart, int) {
    // Null sends FieldOf on to the id's other rows, and to a null of its own when none answers.
    // The field itself exists in the base of every chart, so only this test limits it to the graph
    // family.
    return IsGraphFamily(chart.m_wObjectType) ? &chart.m_bPageSubsets : nullptr;
}
void* PagePoints(RBaseEntFields& chart, int) {
    // Narrower than the page above: VXOT_SGRAPH and VXOT_PGRAPH belong to the graph family but get
    // null here.
    return chart.m_wObjectType == VXOT_GRAPH ? &chart.m_bPagePoints : nullptr;
}
// One variable outside the charts: a set through one chart shows on all others.
void* DebugSwitch(RBaseEntFields&, int) { return &dllDebugOutput; }

constexpr PropertyRow Row(UINT id, const char* name, Shape shape, FieldAccess field, Owner owner = Owner::Base) {
    PropertyRow row;
    row.id = id;
    row.owner = owner;
    row.name = name;
    row.shape = shape;
    row.field = field;
    return row;
}

#define VX_ROW(id, shape, field) Row(id, #id, Shape::shape, field)
// The owner given here has to agree with the class in Access. Place tells rows apart by owner, so
// a wrong code would let this row replace one that serves another chart kind.
#define VX_SURFACE_ROW(id, shape, member) Row(id, #id, Shape::shape, &Access<&SGraph3D::member>, Owner::Surface)
// Added after the member, 2D and 3D rows, so an entry here wins over one of those with the same id
// and owner. With a different owner it does not replace the earlier row but joins it.
const PropertyRow kAccessorRows[] = {
    VX_ROW(VXP_szEXPORTFILE, String, &Access<&RBaseEntFields::m_strExportFile>),
    VX_ROW(VXP_szEXPORTWIDTH, String, &Access<&RBaseEntFields::m_strExportWidth>),
    VX_ROW(VXP_szEXPORTHEIGHT, String, &Access<&RBaseEntFields::m_strExportHeight>),
    VX_ROW(VXP_anLABELANGLES, UIntArray, &Access<&RBaseEntFields::m_anLabelAngles>),
    VX_ROW(VXP_fLEGENDTEXTSCALE, Float, &Access<&RBaseEntFields::m_fLegendTextScale>),
    VX_ROW(VXP_bDEBUGOUTPUT, Int, &DebugSwitch),
    VX_ROW(VXP_bPAGEGENERAL, Int, &PageGeneral),
    VX_ROW(VXP_bPAGEPLOT, Int, &PagePlot),
    VX_ROW(VXP_bPAGESUBSETS, Int, &PageSubsets),
    VX_ROW(VXP_bPAGEPOINTS, Int, &PagePoints),
    // The scroll-append ids reach the array they scroll.
    VX_ROW(VXP_afAPPENDYDATA, FloatArray, &Access<&RBaseEntFields::m_afYData>),
    VX_ROW(VXP_afAPPENDXDATA, FloatArray, &Access<&RBaseEntFields::m_afXData>),
    VX_ROW(VXP_afAPPENDZDATA, FloatArray, &Access<&RBaseEntFields::m_afZData>),
    VX_ROW(VXP_adwAPPENDPOINTCOLORS, DWordArray, &Access<&RBaseEntFields::m_acrPointColors>),
    VX_ROW(VXP_aszAPPENDPOINTLABELS, Labels, &Access<&RBaseEntFields::m_aszPointLabels>),
    // The 3D chart's own double data.
    VX_SURFACE_ROW(VXP_adAPPENDXDATA, DoubleArray, m_adXData),
    VX_SURFACE_ROW(VXP_adAPPENDYDATA, DoubleArray, m_adYData),
    VX_SURFACE_ROW(VXP_adAPPENDZDATA, DoubleArray, m_adZData),
};

// The scroll and set-only flags are always present, and the caller's flags are added to them. The
// target is the id of the array that scrolls, not a row or a field.
constexpr PropertyRule Append(UINT id, UINT target, uint16_t flags) {
    PropertyRule rule = Rule(id, uint16_t(flags | kScrollAppend | kSetOnly));
    rule.appendTarget = target;
    return rule;
}

// An id without an entry keeps the default rule of its Property, and an entry for an id without a
// row does nothing. Rules are not merged: a second one for the same id, also from the 2D or 3D
// lists, replaces the first with all its flags, bounds and kept length.
const PropertyRule kRules[] = {
    // Integer ids beyond a plain store.
    Rule(VXP_nOBJECTTYPE, kReadOnly),
    Rule(VXP_nLASTMOUSEFLAGS, kReadOnly),
    Rule(VXP_kdLASTKEY, kReadOnly),
    Rule(VXP_ptLASTMOUSE, kReadOnly),
    Rule(VXP_dwCURDESKBACK, kReadOnly),
    Rule(VXP_dwCURDESKFORE, kReadOnly),
    Rule(VXP_dwCURSHADOW, kReadOnly),
    Rule(VXP_dwCURGRAPHFORE, kReadOnly),
    Rule(VXP_dwCURGRAPHBACK, kReadOnly),
    Rule(VXP_dwCURTABLEFORE, kReadOnly),
    Rule(VXP_dwCURTABLEBACK, kReadOnly),
    Rule(VXP_hMEMBITMAP, kReadOnly),
    Rule(VXP_hMEMDC, kReadOnly),
    Rule(VXP_bINPAINT, kReadOnly),
    Rule(VXP_nSUBSETS, kAtLeastOne),
    Rule(VXP_nPOINTS, kAtLeastOne),
    Rule(VXP_nPRECISION, kMaxPrecision),
    Rule(VXP_nCUSTOMPRECISION, kMaxPrecision),
    Rule(VXP_bCUSTOMIZED, kKeepsMark),
    Rule(VXP_bCACHEDIRTY, kKeepsMark),
    Rule(VXP_hHOSTWND, kKeepsMark),
    Rule(VXP_hDESKBITMAP, 0, Action::HostBitmap),
    Rule(VXP_hGRAPHBITMAP, 0, Action::HostBitmap),
    Rule(VXP_hTABLEBITMAP, 0, Action::HostBitmap),
    Rule(VXP_nCURSORSUBSET, 0, Action::CursorSubset),
    Rule(VXP_nCURSORPOINT, 0, Action::CursorPoint),
    Rule(VXP_bDEBUGOUTPUT, 0, Action::DebugSwitch),
    Rule(VXP_nQUICKSTYLE, 0, Action::QuickStyle),
    Rule(VXP_nLEGENDSTYLE, 0, Action::LegendStyle),
    Rule(VXP_nWORKINGTABLE, 0, Action::WorkingTable),
    Rule(VXP_nTALOCATION, 0, Action::TableLocation),
    // Texts: the characters a set keeps.
    Text(VXP_szMAINTITLE, 255),
    Text(VXP_szSUBTITLE, 255),
    Text(VXP_szEXPORTFILE, 99),
    Text(VXP_szEXPORTWIDTH, 99),
    Text(VXP_szEXPORTHEIGHT, 99),
    Text(VXP_szPRINTERNAME, 255),
    Text(VXP_szPRINTERDRIVER, 255),
    Text(VXP_szPRINTERPORT, 255),
    Text(VXP_szMAINTITLEFONT, 48),
    Text(VXP_szCUSTOMMAINTITLEFONT, 48),
    Text(VXP_szSUBTITLEFONT, 48),
    Text(VXP_szCUSTOMSUBTITLEFONT, 48),
    Text(VXP_szLABELFONT, 48),
    Text(VXP_szCUSTOMLABELFONT, 48),
    Text(VXP_szTABLEFONT, 48),
    Text(VXP_szCUSTOMTABLEFONT, 48),
    Text(VXP_szDESKBITMAP, 100, Action::BitmapName),
    Text(VXP_szGRAPHBITMAP, 100, Action::BitmapName),
    Text(VXP_szTABLEBITMAP, 100, Action::BitmapName),
    Text(VXP_szHELPFILE, 64),
    Text(VXP_szTAFONT, 48),
    Text(VXP_szEXPONENTLETTERS, 16),
    Text(VXP_szPOINTLABELSAMPLE, 48),
    Text(VXP_szXVALUESAMPLE, 48),
    Text(VXP_szXAXISLABEL, 100),
    Text(VXP_szYAXISLABEL, 64),  // the 3D chart's single Y title keeps 100 (string_properties.cpp)
    Text(VXP_szZAXISLABEL, 100),
    // Arrays: cell bounds (set, get) and the characters a text cell keeps.
    Cells(VXP_aszSUBSETLABELS, kSubsets, kSubsets, 64, kStringToo),
    Cells(VXP_aszPOINTLABELS, kPoints, kPoints, 64, kStringToo),
    Cells(VXP_afXDATA, kCells, kCells),
    Cells(VXP_afYDATA, kCells, kCells),
    Cells(VXP_afZDATA, kUnbounded, kUnbounded),
    Cells(VXP_adXDATA, kCells, kCells),
    Cells(VXP_adYDATA, kCells, kCells),
    Cells(VXP_adZDATA, kCells, kCells),
    Cells(VXP_anPOINTTYPES, kCells, kSize),
    Cells(VXP_adwPOINTCOLORS, kCells, kSize),
    Cells(VXP_anPOINTCOLORSUBSETS, kSubsets, kSize),
    Cells(VXP_anPOINTTYPESUBSETS, kSubsets, kSize),
    Cells(VXP_anLABELANGLES, Below(361), kSize),
    Cells(VXP_anGRAPHANNOTBOLD, Below(361), kSize),
    Cells(VXP_anGRAPHANNOTITALIC, Below(361), kSize),
    Cells(VXP_anGRAPHANNOTUNDERLINE, Below(361), kSize),
    Cells(VXP_aszMULTISUBTITLES, Below(10), kSize, 255),
    Cells(VXP_aszMULTIBOTTOMTITLES, Below(10), kSize, 255),
    Cells(VXP_anUSERMENUSTATE, Below(901), kSize),
    Cells(VXP_anUSERMENUCHECK, Below(901), kSize),
    Cells(VXP_anUSERMENULOCATION, Below(901), kSize),
    Cells(VXP_aszUSERMENUTEXT, Below(901), kSize, 1023),
    Cells(VXP_anAVOIDSUBSETLINES, Below(1001), kSize),
    Cells(VXP_anLEGENDSUBSETS, Below(5001), kSize),
    Cells(VXP_anEXTRALEGENDTYPES, Below(5001), kSize),
    Cells(VXP_aszEXTRALEGENDTEXT, Below(5001), kSize, 64),
    Cells(VXP_adwEXTRALEGENDCOLORS, Below(5001), kSize),
    Cells(VXP_aszTABLECELLTEXT, Below(5001), kSize, 1023),
    Cells(VXP_adwTABLECELLCOLORS, Below(5001), kSize),
    Cells(VXP_aszTABLECELLFONT, Below(5001), kSize, 255),
    Cells(VXP_anSUBSETHATCH, Below(5000), kSize),
    Cells(VXP_anTABLECELLSYMBOL, Below(5000), kSize),
    Cells(VXP_anTABLECELLHOTSPOT, Below(5000), kSize),
    Cells(VXP_anTABLECOLUMNWIDTHS, Below(5000), kSize),
    Cells(VXP_anTABLECELLJUSTIFY, Below(5000), kSize),
    Cells(VXP_adwSUBSETCOLORS, Below(5000), Below(5000)),
    Cells(VXP_adwSUBSETSHADES, Below(5000), Below(5000)),
    Cells(VXP_anSUBSETPOINTTYPES, Below(5000), Below(5000)),
    Cells(VXP_anSUBSETLINETYPES, Below(5000), Below(5000)),
    Cells(VXP_anGRAPHANNOTHOTSPOT, Below(300000), kSize),
    Cells(VXP_anHORZLINEANNOTHOTSPOT, Below(300000), kSize),
    Cells(VXP_anVERTLINEANNOTHOTSPOT, Below(300000), kSize),
    Cells(VXP_anGRAPHANNOTTYPE, Below(300000), kSize),
    Cells(VXP_aszGRAPHANNOTFONT, Below(300000), kSize, 127),
    Cells(VXP_aszGRAPHANNOTTEXT, Below(300000), kSize, 127),
    Cells(VXP_aszCONTOURLEGENDTEXT, Below(300000), kSize, 64),
    Cells(VXP_adwGRAPHANNOTCOLOR, Below(300000), kSize),
    Cells(VXP_adGRAPHANNOTX, Below(300000), kSize),
    Cells(VXP_adGRAPHANNOTY, Below(300000), kSize),
    Cells(VXP_afGRAPHANNOTTEXTSIZE, Below(300000), kSize),
    Cells(VXP_arcPIESLICEPOINTS, CellBound{}, kSize, 0, kReadOnly),
    Cells(VXP_arcAUXPIEPOINTS, CellBound{}, kSize, 0, kReadOnly),
    // Records that the input code writes and the host only reads, or the
    // reverse.
    Rule(VXP_clCUSTOMLABEL, kKeepsMark),
    // Scroll-append: new points into every row of the target array.
    Append(VXP_afAPPENDYDATA, VXP_afYDATA, kKeepsMark),
    Append(VXP_afAPPENDXDATA, VXP_afXDATA, kKeepsMark),
    Append(VXP_afAPPENDZDATA, VXP_afZDATA, kKeepsMark),
    Append(VXP_adwAPPENDPOINTCOLORS, VXP_adwPOINTCOLORS, 0),
    Append(VXP_aszAPPENDPOINTLABELS, VXP_aszPOINTLABELS, kKeepsMark),
    Append(VXP_adAPPENDXDATA, VXP_adXDATA, kKeepsMark),
    Append(VXP_adAPPENDYDATA, VXP_adYDATA, kKeepsMark),
    Append(VXP_adAPPENDZDATA, VXP_adZDATA, 0),
};

// Filled in the constructor and constant afterwards. The sorted pointers refer to elements of
// properties_, and some rows live in stepRows_, so a copy of an Index would still point into the
// original.
class Index {
public:
    // The order of the steps matters. Later rows override earlier ones, rules attach only to ids
    // already present, and sorting moves the Property objects, so pointers to them are taken last.
    Index() {
        for (const PropertyRow& row : kMemberRows) AddRow(row);
        size_t count2D = 0;
        const PropertyRow* rows2D = GraphRows2D(count2D);
        for (size_t k = 0; k < count2D; ++k) AddRow(rows2D[k]);
        size_t count3D = 0;
        const PropertyRow* rows3D = SurfaceRows3D(count3D);
        for (size_t k = 0; k < count3D; ++k) AddRow(rows3D[k]);
        for (const PropertyRow& row : kAccessorRows) AddRow(row);
        for (const PropertyRule& rule : kRules) ApplyRule(rule);
        // From here count2D and count3D hold numbers of rules, no longer of rows.
        const PropertyRule* rules2D = GraphRules2D(count2D);
        for (size_t k = 0; k < count2D; ++k) ApplyRule(rules2D[k]);
        const PropertyRule* rules3D = SurfaceRules3D(count3D);
        for (size_t k = 0; k < count3D; ++k) ApplyRule(rules3D[k]);
        std::sort(properties_.begin(), properties_.end(),
                  [](const Property& a, const Property& b) { return a.row->id < b.row->id; });
        for (const Property& property : properties_) {
            // Nothing may be added to properties_ from here on, since a reallocation would leave
            // these pointers dangling. Both vectors grow together, so one position serves both.
            sorted_.push_back(&property);
            ids_.push_back(property.row->id);
        }
    }

    // Searched among the ids alone, which lie together: a lookup touches a
    // few cache lines where one through each property touched two a step.
    const Property* Find(UINT id) const {
        // The search gives the first id not below the wanted one, so equality must still be
        // tested. With ids 10, 15 and 20, a search for 15 stops at position 1 and returns
        // sorted_[1]; a search for 12 stops there too, finds 15 and gives null. The end test comes
        // first because 21 would stop past the last element.
        const auto found = std::lower_bound(ids_.begin(), ids_.end(), id);
        return (found != ids_.end() && *found == id) ? sorted_[size_t(found - ids_.begin())] : nullptr;
    }

    const std::vector<const Property*>& All() const { return sorted_; }

private:
    // A linear search, since the properties are not sorted yet. The rule belongs to the Property,
    // so all rows of an id share it, whichever chart kinds they serve.
    void ApplyRule(const PropertyRule& rule) {
        auto found = std::find_if(properties_.begin(), properties_.end(),
                                  [&](const Property& p) { return p.row->id == rule.id; });
        if (found != properties_.end()) found->rule = rule;
    }

    // A later row for the same id replaces the earlier one, so an accessor
    // row overrides the member table's.
    void AddRow(const PropertyRow& row) {
        // Id 0 marks a field without a property; let in, all such fields would fall together under
        // one id.
        if (row.id == 0) return;
        const int ids = row.select == Select::ByIdStep ? int(row.size) : 1;
        // The address is kept, not a copy, so a row passed in must live as long as the index.
        Place(&row);
        for (int k = 1; k < ids; ++k) {
            stepRows_.push_back(row);
            // Only the id of the copy moves on; firstId stays that of the whole set. For a set
            // that starts at 200, k = 3 gives id 215, and FieldOfRow gets back element (215 - 200)
            // / 5 = 3.
            stepRows_.back().id = row.id + UINT(5 * k);
            Place(&stepRows_.back());
        }
    }

    // A row replaces the one of the same owner, or joins the id's rows.
    void Place(const PropertyRow* row) {
        auto same = std::find_if(properties_.begin(), properties_.end(),
                                 [&](const Property& p) { return p.row->id == row->id; });
        if (same == properties_.end()) {
            Property property;
            property.row = row;
            properties_.push_back(property);
            return;
        }
        if (same->row->owner == row->owner) {
            same->row = row;
            return;
        }
        // Slots fill from the front without gaps, which lets FieldOf stop at the first null. After
        // a Base row, a Surface row goes to the first slot, and a second Surface row overwrites it
        // there. A row that finds neither a free slot nor its own owner is not entered. FieldOf
        // reaches these rows only when the main row gives null.
        for (const PropertyRow*& other : same->others) {
            if (!other || other->owner == row->owner) {
                other = row;
                return;
            }
        }
    }

    // Owns the entries, in order of arrival until the sort and ascending by id after it.
    std::vector<Property> properties_;
    std::vector<const Property*> sorted_;
    std::vector<UINT> ids_;  // sorted_'s ids, in its order
    // Element rows of the colour sets; a deque keeps their addresses.
    std::deque<PropertyRow> stepRows_;
};

// Built on the first call, and only once even when several threads arrive together. Nothing the
// constructor calls, such as GraphRows2D, may look up a property: re-entering the initialization
// of a static local is undefined behaviour.
const Index& TheIndex() {
    static const Index index;
    return index;
}

}  // namespace

// Null for an id without a row, 0 included. The result belongs to the index and must not be
// deleted.
const Property* FindProperty(UINT id) { return TheIndex().Find(id); }

// The entries ascend by id, one for each id, and none is null. The further element ids of a colour
// set have entries of their own, so a walk over the array meets each of them.
const Property* const* AllProperties(size_t& count) {
    count = TheIndex().All().size();
    return TheIndex().All().data();
}

}  // namespace vx::props
