// The 2D graph ids: each reaches its own member at the working axis on
// every 2D kind, the rules beyond a plain store, the records, and the
// other kinds that never get a 2D field written.
#include <climits>
#include <cstring>
#include <type_traits>

#include "api/property_frame.h"
#include "api/property_table.h"
#include "graph2d/model/base_grph.h"
#include "property_host.h"

namespace {

using vx::props::Property;
using Props2DTest = vx::testing::PropertyHost;

BaseGrph& Graph2D(HWND chart) { return static_cast<BaseGrph&>(*vx::FindChart(chart)); }

template <class T>
struct IsElementArray : std::false_type {};
template <class T, size_t N>
struct IsElementArray<std::array<T, N>> : std::bool_constant<!std::is_same_v<T, char>> {};

// The address an id should reach: the member, or its element at `axis`.
template <class F>
const void* Expected(F& field, int axis) {
    if constexpr (IsElementArray<F>::value) return axis < int(field.size()) ? &field[size_t(axis)] : nullptr;
    else return &field;
}

TEST_F(Props2DTest, EveryMemberIdReachesItsFieldAtTheWorkingAxis) {
    for (WORD type : {VXOT_GRAPH, VXOT_SGRAPH, VXOT_PGRAPH}) {
        const HWND chart = AddChart(type);
        BaseGrph& graph = Graph2D(chart);
        for (int axis : {0, 3, 5}) {
            graph.m_nWorkingAxis = axis;
            int reached = 0;
            auto check = [&](UINT id, const char* name, const void* expected) {
                if (id == 0 || !VXValidateProperty(type, id)) return;
                SCOPED_TRACE(::testing::Message() << type << " " << name << " " << id << " axis " << axis);
                const Property* property = vx::props::FindProperty(id);
                ASSERT_NE(property, nullptr);
                EXPECT_EQ(vx::props::FieldOf(graph, *property, id), expected);
                ++reached;
            };
#define VX_FIELD(type, name, value, property) check(property, #name, Expected(graph.name, axis));
#define VX_ARRAY(type, count, name, fill, property) check(property, #name, Expected(graph.name, axis));
#define VX_LIST(type, count, name, values, property) check(property, #name, Expected(graph.name, axis));
#define VX_OBJECT(type, name, property) check(property, #name, Expected(graph.name, axis));
#include "graph2d/model/base_grph_members.h"
            EXPECT_GT(reached, 100);
        }
        TakeLines();
    }
}

TEST_F(Props2DTest, PerAxisIdsLandOnTheWorkingAxisOfEveryTwoDKind) {
    for (WORD type : {VXOT_GRAPH, VXOT_SGRAPH, VXOT_PGRAPH}) {
        SCOPED_TRACE(type);
        const HWND chart = AddChart(type);
        ASSERT_EQ(VXnset(chart, VXP_nWORKINGAXIS, 2), 1);
        ASSERT_EQ(VXnset(chart, VXP_nYSCALECONTROL, 2), 1);
        EXPECT_EQ(Graph2D(chart).m_anYScaleControl[2], 2);
        EXPECT_EQ(Graph2D(chart).m_anYScaleControl[0], 1);
        ASSERT_EQ(VXszset(chart, VXP_szYAXISLABEL, "Pressure"), 1);
        EXPECT_STREQ(Graph2D(chart).m_astrYLabel[2], "Pressure");
        EXPECT_STREQ(Graph2D(chart).m_astrYLabel[0], "Y Axis #1");
        // The chart base's own per-axis arrays use the working axis on
        // the Graph and the Scientific Graph only.
        ASSERT_EQ(VXnset(chart, 3183, 9), 1);
        EXPECT_EQ(Chart(chart).m_anYMaxMajorIntervals[type == VXOT_PGRAPH ? 0 : 2], 9);
    }
}

struct RuleCase {
    const char* what;
    WORD type;
    UINT id;
    int value;
    int expected;  // what the id reads afterwards
};

const RuleCase kRules[] = {
    {"working axis above 5", VXOT_GRAPH, VXP_nWORKINGAXIS, 9, 5},
    {"working axis below 0", VXOT_PGRAPH, VXP_nWORKINGAXIS, -2, 0},
    {"working axis huge", VXOT_SGRAPH, VXP_nWORKINGAXIS, INT_MAX, 5},
    {"stacking method without stacking", VXOT_GRAPH, VXP_nPLOTTINGMETHOD, 5, 0},
    {"custom stacking method without stacking", VXOT_GRAPH, VXP_nCUSTOMPLOTTINGMETHOD, 7, 0},
    {"other methods stay", VXOT_GRAPH, VXP_nPLOTTINGMETHOD, 3, 3},
    {"scientific graph stacks freely", VXOT_SGRAPH, VXP_nPLOTTINGMETHOD, 5, 5},
    {"points per page above the points", VXOT_GRAPH, VXP_nPOINTSPERPAGE, 50, 0},
    {"points per page at the points", VXOT_GRAPH, VXP_nPOINTSPERPAGE, 40, 40},
    {"negative custom points per page", VXOT_GRAPH, VXP_nCUSTOMPOINTSPERPAGE, -1, 0},
    {"negative subsets per page", VXOT_SGRAPH, VXP_nSUBSETSPERPAGE, -4, 0},
    {"negative custom subsets per page", VXOT_GRAPH, VXP_nCUSTOMSUBSETSPERPAGE, -4, 0},
    {"clamp margin below 0", VXOT_GRAPH, VXP_nCLAMPMARGIN, -1, 0},
    {"clamp margin above the top", VXOT_PGRAPH, VXP_nCLAMPMARGIN, INT_MAX, 2000000000},
    {"polar mode kept", VXOT_PGRAPH, VXP_nPOLARMODE, 3, 3},
    {"polar mode out of range", VXOT_PGRAPH, VXP_nPOLARMODE, 7, 1},
    {"polar mode negative", VXOT_PGRAPH, VXP_nPOLARMODE, -1, 1},
    {"point plot mode ignored", VXOT_GRAPH, 3102, -1, 0},
    {"point plot mode ignored above 3", VXOT_GRAPH, 3102, 4, 0},
    {"point plot mode kept", VXOT_GRAPH, 3102, 3, 3},
};

TEST_F(Props2DTest, RulesBeyondAPlainStore) {
    for (const RuleCase& c : kRules) {
        SCOPED_TRACE(c.what);
        const HWND chart = AddChart(c.type);
        ASSERT_EQ(VXnset(chart, VXP_nPOINTS, 40), 1);
        EXPECT_EQ(VXnset(chart, c.id, c.value), 1);
        EXPECT_EQ(VXnget(chart, c.id), c.expected);
        EXPECT_TRUE(TakeLines().empty());
    }
}

TEST_F(Props2DTest, IdsThatShareAField) {
    const struct {
        UINT set;
        UINT read;
    } pairs[] = {{VXP_nXLABELORIENTATION, VXP_nPOINTLABELORIENTATION},
                 {3653, 3408},
                 {VXP_nZEROANGLE, VXP_nAXISSEPARATORSTYLE}};
    const HWND chart = AddChart(VXOT_PGRAPH);
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.set);
        ASSERT_EQ(VXnset(chart, pair.set, 2), 1);
        EXPECT_EQ(VXnget(chart, pair.read), 2);
        ASSERT_EQ(VXnset(chart, pair.read, 3), 1);
        EXPECT_EQ(VXnget(chart, pair.set), 3);
    }
}

TEST_F(Props2DTest, FirstPointInViewRestartsTheScrollStepAndScrollCountsAreReadOnly) {
    const HWND chart = AddChart(VXOT_GRAPH);
    Graph2D(chart).m_nScrollStep = 7;
    Graph2D(chart).m_nScrollSteps = 12;
    ASSERT_EQ(VXnset(chart, VXP_nFIRSTPOINTINVIEW, 3), 1);
    EXPECT_EQ(Graph2D(chart).m_nFirstPointInView, 3);
    EXPECT_EQ(Graph2D(chart).m_nScrollStep, 0);
    EXPECT_EQ(VXnset(chart, VXP_nSCROLLSTEPS, 1), 0);
    EXPECT_EQ(VXnset(chart, VXP_nPOINTSPERSCROLLSTEP, 1), 0);
    EXPECT_EQ(TakeLines(), Lines({50012, 50012}));
    EXPECT_EQ(VXnget(chart, VXP_nSCROLLSTEPS), 12);
    EXPECT_EQ(VXnget(chart, VXP_nPOINTSPERSCROLLSTEP), 1);
}

TEST_F(Props2DTest, ExtraAxisRecordsAreTerminatedAndFollowTheWorkingAxis) {
    const HWND chart = AddChart(VXOT_SGRAPH);
    EXTRAAXISINFO sent;
    std::memset(&sent, 'x', sizeof(sent));
    sent.nStyle = 1;
    ASSERT_EQ(VXnset(chart, VXP_nWORKINGAXIS, 1), 1);
    ASSERT_EQ(VXvset(chart, VXP_xaEXTRATOPXAXIS, &sent, 1), 1);
    const EXTRAAXISINFO& kept = Graph2D(chart).m_aExtraTopXAxis[1];
    EXPECT_EQ(std::strlen(kept.szLabel), sizeof(kept.szLabel) - 1);
    EXPECT_EQ(std::strlen(kept.szFormat), sizeof(kept.szFormat) - 1);
    EXPECT_EQ(kept.nStyle, 1);
    EXPECT_STREQ(Graph2D(chart).m_aExtraTopXAxis[0].szLabel, "Extra Top X Axis");
    EXPECT_EQ(VXvget(chart, VXP_xaEXTRATOPXAXIS, nullptr), int(sizeof(EXTRAAXISINFO)));
    EXTRAAXISINFO read{};
    ASSERT_EQ(VXvget(chart, VXP_xaEXTRATOPXAXIS, &read), 0);
    EXPECT_EQ(std::memcmp(&read, &kept, sizeof(read)), 0);
    // There are five extra axes a side: axis 5 has none and nothing is written.
    ASSERT_EQ(VXnset(chart, VXP_nWORKINGAXIS, 5), 1);
    EXPECT_EQ(VXvset(chart, VXP_xaEXTRAXAXIS, &sent, 1), 1);
    EXPECT_EQ(VXvget(chart, VXP_xaEXTRAXAXIS, nullptr), 0);
    for (const EXTRAAXISINFO& axis : Graph2D(chart).m_aExtraXAxis) EXPECT_EQ(axis.nStyle, 5);
}

TEST_F(Props2DTest, DaylightSavingRulesTravelAsRecords) {
    const HWND chart = AddChart(VXOT_GRAPH);
    VXDATEPARTS start{};
    ASSERT_EQ(VXvget(chart, VXP_dpDSTSTART, &start), 0);
    EXPECT_EQ(start.nMonth, 4);
    const VXDATEPARTS rule{3, 5, 0, 1, 0, 0, 0, 0};
    ASSERT_EQ(VXvset(chart, VXP_dpDSTEND, &rule, 1), 1);
    EXPECT_EQ(std::memcmp(&Graph2D(chart).m_dpDstEnd, &rule, sizeof(rule)), 0);
}

TEST_F(Props2DTest, OtherKindsNeverGetATwoDFieldWritten) {
    // The pie refuses the 2D ids; the 3D chart accepts 3141 but has no such
    // field, so the value goes nowhere.
    const HWND pie = AddChart(VXOT_PIECHART);
    EXPECT_EQ(VXnset(pie, VXP_nWORKINGAXIS, 1), 0);
    EXPECT_EQ(VXnget(pie, VXP_nWORKINGAXIS), 0);
    const HWND surface = AddChart(VXOT_SGRAPH3D);
    EXPECT_EQ(VXnset(surface, 3141, 0x7F7F7F7F), 1);
    EXPECT_EQ(VXnget(surface, 3141), 0);
    // Ids of the Scientific and Polar Graphs are refused on the Graph.
    const HWND graph = AddChart(VXOT_GRAPH);
    EXPECT_EQ(VXnset(graph, VXP_nPOLARMODE, 1), 0);
    EXPECT_EQ(Graph2D(graph).m_nPolarMode, 0);
}

struct CellCase {
    const char* what;
    UINT id;
    int index;
    bool accepted;
};

const CellCase kCells[] = {
    {"axis table holds six axes", VXP_anSUBSETSPERAXIS, 5, true},
    {"no seventh axis", VXP_anSUBSETSPERAXIS, 6, false},
    {"proportions of six axes", VXP_afAXISPROPORTIONS, 6, false},
    {"annotation values up to 299999", VXP_adHORZLINEANNOTVALUE, 299999, true},
    {"annotation values not beyond", VXP_adHORZLINEANNOTVALUE, 300000, false},
    {"statistics of ten subsets", VXP_anAUTOSTATSUBSETS, 10, false},
    {"negative index", VXP_anXLABELSTEPS, -2, false},
};

TEST_F(Props2DTest, CellIndexesAreBoundedPerId) {
    const HWND chart = AddChart(VXOT_PGRAPH);
    const double value = 2.0;
    const UINT intValue = 2;
    for (const CellCase& c : kCells) {
        SCOPED_TRACE(c.what);
        const Property* property = vx::props::FindProperty(c.id);
        ASSERT_NE(property, nullptr);
        const void* data = property->row->shape == vx::props::Shape::DoubleArray ? static_cast<const void*>(&value)
                                                                                 : static_cast<const void*>(&intValue);
        EXPECT_EQ(VXvsetcell(chart, c.id, c.index, data), c.accepted ? 1 : 0);
    }
    // A proportion beyond the array but within the axes reads 0.
    float proportion = -1.0f;
    EXPECT_EQ(VXvgetcell(chart, VXP_afAXISPROPORTIONS, 5, &proportion), 1);
    EXPECT_EQ(proportion, 0.0f);
}

TEST_F(Props2DTest, AuxiliaryAxisTextsAreListsOfTheWorkingAxis) {
    const HWND chart = AddChart(VXOT_SGRAPH);
    ASSERT_EQ(VXnset(chart, VXP_nWORKINGAXIS, 4), 1);
    ASSERT_EQ(VXvset(chart, VXP_aszAUXAXISTEXT, "low\thigh", 2), 1);
    EXPECT_EQ(Graph2D(chart).m_aAuxAxisText[4].GetSize(), 2);
    EXPECT_EQ(Graph2D(chart).m_aAuxAxisText[0].GetSize(), 0);
}

}  // namespace
