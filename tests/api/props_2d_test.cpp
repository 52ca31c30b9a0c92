// The 2D graph ids: each reaches its own member at the working axis on
// every 2D kind, the rules beyond a plain store, the records, and the
// other kinds that never get a 2D field written.
#include <climits>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "api/property_frame.h"
#include "api/property_table.h"
#include "graph2d/model/base_grph.h"
#include "property_host.h"

namespace {

using vx::props::Property;
using Props2DTest = vx::testing::PropertyHost;

// The cast is unchecked, so the handle must belong to a registered Graph, Scientific Graph or
// Polar Graph. A pie or 3D chart has no BaseGrph part to refer to.
BaseGrph& Graph2D(HWND chart) { return static_cast<BaseGrph&>(*vx::FindChart(chart)); }

// Tells members with one element per axis from members that are a single field. A std::array of
// char counts as one text, so its address is expected whole instead of being indexed by the axis.
template <class T>
struct IsElementArray : std::false_type {};
template <class T, size_t N>
struct IsElementArray<std::array<T, N>> : std::bool_constant<!std::is_same_v<T, char>> {};

// The address an id should reach: the member, or its element at `axis`.
template <class F>
const void* Expected(F& field, int axis) {
    // An array shorter than the axis number yields null: with five elements, axis 4 gives the last
    // one and axis 5 gives nullptr, which is also what FieldOf must return.
    if constexpr (IsElementArray<F>::value) return axis < int(field.size()) ? &field[size_t(axis)] : nullptr;
    else return &field;
}

// The Polar Graph's label spacings, which the Scientific Graph accepts
// without keeping them.
bool PolarOnly(UINT id) { return id >= VXP_dPOLARLABELSPACING1 && id <= VXP_dPOLARLABELSPACING3; }

TEST_F(Props2DTest, EveryMemberIdReachesItsFieldAtTheWorkingAxis) {
    for (WORD type : {VXOT_GRAPH, VXOT_SGRAPH, VXOT_PGRAPH}) {
        const HWND chart = AddChart(type);
        BaseGrph& graph = Graph2D(chart);
        // The first, a middle and the last working axis. Axis 5 also covers the arrays of five,
        // where no element exists.
        for (int axis : {0, 3, 5}) {
            graph.m_nWorkingAxis = axis;
            int reached = 0;
            auto check = [&](UINT id, const char* name, const void* expected) {
                // Members listed with property 0 have no id, and ids this kind refuses are not
                // expected to reach anything, so neither is counted.
                if (id == 0 || !VXValidateProperty(type, id)) return;
                SCOPED_TRACE(::testing::Message() << type << " " << name << " " << id << " axis " << axis);
                const Property* property = vx::props::FindProperty(id);
                ASSERT_NE(property, nullptr);
                // The Scientific Graph accepts the polar spacings, yet FieldOf has to give null
                // for them there, although the member itself exists in BaseGrph.
                const bool kept = type == VXOT_PGRAPH || !PolarOnly(id);
                EXPECT_EQ(vx::props::FieldOf(graph, *property, id), kept ? expected : nullptr);
                ++reached;
            };
// The member list included below expands through these four macros, so each listed member becomes
// one call of check with its own id and address. A member added to the list is covered without any
// change here.
#define VX_FIELD(type, name, value, property) check(property, #name, Expected(graph.name, axis));
#define VX_ARRAY(type, count, name, fill, property) check(property, #name, Expected(graph.name, axis));
#define VX_LIST(type, count, name, values, property) check(property, #name, Expected(graph.name, axis));
#define VX_OBJECT(type, name, property) check(property, #name, Expected(graph.name, axis));
#include "graph2d/model/base_grph_members.h"
            // Keeps the test from passing on nothing, for instance if the list expanded to no
            // checks or validation refused nearly every id.
            EXPECT_GT(reached, 100);
        }
        TakeLines();
    }
}

TEST_F(Props2DTest, PerAxisIdsLandOnTheWorkingAxisOfEveryTwoDKind) {
    for (WORD type : {VXOT_GRAPH, VXOT_SGRAPH, VXOT_PGRAPH}) {
        SCOPED_TRACE(type);
        const HWND chart = AddChart(type);
        // Has to come before the per-axis sets, which pick their element from the working axis at
        // the time of the call.
        ASSERT_EQ(VXnset(chart, VXP_nWORKINGAXIS, 2), 1);
        ASSERT_EQ(VXnset(chart, VXP_nYSCALECONTROL, 2), 1);
        EXPECT_EQ(Graph2D(chart).m_anYScaleControl[2], 2);
        // Element 0 still holds its default, so the store went to axis 2 alone.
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

// The test gives every chart 40 points first, and the page rows depend on that: 50 points per page
// exceeds 40 and reads back 0, while 40 equals it and stays. Some rules clamp (working axis 9
// becomes 5), others fall back to a fixed value (polar mode 7 becomes 1), and 3102 ignores a bad
// value and keeps the default 0.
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
        // The setter reports success even when the value is clamped, replaced or ignored, and
        // writes no debug line. A caller learns the effective value only by reading it back.
        EXPECT_EQ(VXnset(chart, c.id, c.value), 1);
        EXPECT_EQ(VXnget(chart, c.id), c.expected);
        EXPECT_TRUE(TakeLines().empty());
    }
}

// Each pair is written through one id and read through the other, in both directions. The second
// value differs from the first, so a leftover 2 cannot pass for the 3.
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
    // Seeded through the members because the scroll counts cannot be set by id. The non-zero step
    // makes its return to 0 visible once the first point is set.
    Graph2D(chart).m_nScrollStep = 7;
    Graph2D(chart).m_nScrollSteps = 12;
    ASSERT_EQ(VXnset(chart, VXP_nFIRSTPOINTINVIEW, 3), 1);
    EXPECT_EQ(Graph2D(chart).m_nFirstPointInView, 3);
    EXPECT_EQ(Graph2D(chart).m_nScrollStep, 0);
    EXPECT_EQ(VXnset(chart, VXP_nSCROLLSTEPS, 1), 0);
    EXPECT_EQ(VXnset(chart, VXP_nPOINTSPERSCROLLSTEP, 1), 0);
    EXPECT_EQ(TakeLines(), Lines({50012, 50012}));
    // Read-only applies to the setter alone: the refused store of 1 left 12 in place, and the
    // getter still answers.
    EXPECT_EQ(VXnget(chart, VXP_nSCROLLSTEPS), 12);
    EXPECT_EQ(VXnget(chart, VXP_nPOINTSPERSCROLLSTEP), 1);
}

TEST_F(Props2DTest, ExtraAxisRecordsAreTerminatedAndFollowTheWorkingAxis) {
    const HWND chart = AddChart(VXOT_SGRAPH);
    EXTRAAXISINFO sent;
    // Fills both texts without a terminating zero, so the string lengths checked below come out
    // right only if the store itself ends each text in its last byte.
    std::memset(&sent, 'x', sizeof(sent));
    sent.nStyle = 1;
    ASSERT_EQ(VXnset(chart, VXP_nWORKINGAXIS, 1), 1);
    ASSERT_EQ(VXvset(chart, VXP_xaEXTRATOPXAXIS, &sent, 1), 1);
    const EXTRAAXISINFO& kept = Graph2D(chart).m_aExtraTopXAxis[1];
    EXPECT_EQ(std::strlen(kept.szLabel), sizeof(kept.szLabel) - 1);
    EXPECT_EQ(std::strlen(kept.szFormat), sizeof(kept.szFormat) - 1);
    EXPECT_EQ(kept.nStyle, 1);
    EXPECT_STREQ(Graph2D(chart).m_aExtraTopXAxis[0].szLabel, "Extra Top X Axis");
    // With no buffer the getter returns the size in bytes; with one it copies the record and
    // returns 0.
    EXPECT_EQ(VXvget(chart, VXP_xaEXTRATOPXAXIS, nullptr), int(sizeof(EXTRAAXISINFO)));
    EXTRAAXISINFO read{};
    ASSERT_EQ(VXvget(chart, VXP_xaEXTRATOPXAXIS, &read), 0);
    EXPECT_EQ(std::memcmp(&read, &kept, sizeof(read)), 0);
    // There are five extra axes a side: axis 5 has none and nothing is written.
    ASSERT_EQ(VXnset(chart, VXP_nWORKINGAXIS, 5), 1);
    // The store reports success although axis 5 has no record. The size of 0 in the next check is
    // how a caller can tell, and the five records keep their default style.
    EXPECT_EQ(VXvset(chart, VXP_xaEXTRAXAXIS, &sent, 1), 1);
    EXPECT_EQ(VXvget(chart, VXP_xaEXTRAXAXIS, nullptr), 0);
    for (const EXTRAAXISINFO& axis : Graph2D(chart).m_aExtraXAxis) EXPECT_EQ(axis.nStyle, 5);
}

// The host's record is 120 bytes: the reserved int at 104, then the
// inversion and logarithmic flags, then the colour.
TEST_F(Props2DTest, AnExtraAxisRecordsMembersSitAtTheHostsOffsets) {
    const HWND chart = AddChart(VXOT_SGRAPH);
    unsigned char bytes[120];
    // Starts from the chart's own record, so the bytes that are not patched below, the texts among
    // them, hold valid content when the record is sent back.
    ASSERT_EQ(VXvget(chart, VXP_xaEXTRAXAXIS, bytes), 0);
    const auto put = [&bytes](size_t offset, int32_t value) { std::memcpy(bytes + offset, &value, sizeof(value)); };
    put(100, 2);
    put(104, 0);
    put(108, 1);
    put(112, 0);
    // The colour is the last member: it takes bytes 116 to 119 and so ends the 120-byte record
    // exactly.
    put(116, 0x00336699);
    ASSERT_EQ(VXvset(chart, VXP_xaEXTRAXAXIS, bytes, 1), 1);
    const EXTRAAXISINFO& kept = Graph2D(chart).m_aExtraXAxis[0];
    EXPECT_EQ(kept.nStyle, 2);
    EXPECT_TRUE(kept.bInvert);
    EXPECT_FALSE(kept.bLog);
    EXPECT_EQ(kept.crColor, 0x00336699u);
    // The second pass reverses the two flags. Together the passes show that 108 is the inversion
    // and 112 the logarithmic flag, so swapping the two members in the struct would fail.
    put(108, 0);
    put(112, 1);
    ASSERT_EQ(VXvset(chart, VXP_xaEXTRAXAXIS, bytes, 1), 1);
    EXPECT_FALSE(Graph2D(chart).m_aExtraXAxis[0].bInvert);
    EXPECT_TRUE(Graph2D(chart).m_aExtraXAxis[0].bLog);
}

TEST_F(Props2DTest, DaylightSavingRulesTravelAsRecords) {
    const HWND chart = AddChart(VXOT_GRAPH);
    VXDATEPARTS start{};
    ASSERT_EQ(VXvget(chart, VXP_dpDSTSTART, &start), 0);
    EXPECT_EQ(start.nMonth, 4);
    const VXDATEPARTS rule{3, 5, 0, 1, 0, 0, 0, 0};
    ASSERT_EQ(VXvset(chart, VXP_dpDSTEND, &rule, 1), 1);
    // Compares the whole record, so a rule that lost or moved one of its parts on the way would
    // show.
    EXPECT_EQ(std::memcmp(&Graph2D(chart).m_dpDstEnd, &rule, sizeof(rule)), 0);
}

TEST_F(Props2DTest, OtherKindsNeverGetATwoDFieldWritten) {
    // The pie refuses the 2D ids; the 3D chart accepts 3141 but has no such
    // field, so the value goes nowhere.
    const HWND pie = AddChart(VXOT_PIECHART);
    EXPECT_EQ(VXnset(pie, VXP_nWORKINGAXIS, 1), 0);
    EXPECT_EQ(VXnget(pie, VXP_nWORKINGAXIS), 0);
    const HWND surface = AddChart(VXOT_SGRAPH3D);
    // The return value of 1 says only that the id is accepted for this kind. The getter's 0 shows
    // that the pattern was not kept anywhere it could be read from.
    EXPECT_EQ(VXnset(surface, 3141, 0x7F7F7F7F), 1);
    EXPECT_EQ(VXnget(surface, 3141), 0);
    // Ids of the Scientific and Polar Graphs are refused on the Graph.
    const HWND graph = AddChart(VXOT_GRAPH);
    EXPECT_EQ(VXnset(graph, VXP_nPOLARMODE, 1), 0);
    EXPECT_EQ(Graph2D(graph).m_nPolarMode, 0);
}

TEST_F(Props2DTest, NoTwoDRowReachesAFieldOfThePieOrThe3DChart) {
    // Every graph id these kinds accept is kept by the chart base or the
    // kind's own class, or by nothing: a 2D graph's row would address
    // memory the object does not have.
    ForEachAcceptedProperty({VXOT_PIECHART, VXOT_SGRAPH3D}, [&](HWND chart, const Property& p, size_t) {
        SCOPED_TRACE(p.row->id);
        // A property has one main row and room for three others, which may be null. All of them
        // are examined, as a 2D row can stand behind a main row that belongs to another owner.
        const vx::props::PropertyRow* rows[] = {p.row, p.others[0], p.others[1], p.others[2]};
        for (const vx::props::PropertyRow* row : rows) {
            if (row && row->owner == vx::props::Owner::Graph2D) {
                // Null is the one right answer here: an address computed for a BaseGrph member
                // would lie outside what a pie or a 3D chart has at that place.
                EXPECT_EQ(row->field(Chart(chart), 2), nullptr);
            }
        }
    });
}

// Pairs an id with the two places it can address. The functions return references so that the test
// can both read and overwrite the members.
struct ZoomCase {
    UINT id;
    double& (*zoom)(BaseGrph&);  // the zoom limit at working axis 2
    double& (*drag)(BaseGrph&);  // the corner of the last drag
};

// The Y limits are kept per axis and use element 2, matching the working axis the test sets. The
// drag corners exist once for the chart, with the minimum at 0 and the maximum at 1.
const ZoomCase kZooms[] = {
    {VXP_dXZOOMMIN, [](BaseGrph& g) -> double& { return g.m_dXZoomMin; },
     [](BaseGrph& g) -> double& { return g.m_adDragX[0]; }},
    {VXP_dXZOOMMAX, [](BaseGrph& g) -> double& { return g.m_dXZoomMax; },
     [](BaseGrph& g) -> double& { return g.m_adDragX[1]; }},
    {VXP_dTOPXZOOMMIN, [](BaseGrph& g) -> double& { return g.m_dTopXZoomMin; },
     [](BaseGrph& g) -> double& { return g.m_adDragTopX[0]; }},
    {VXP_dTOPXZOOMMAX, [](BaseGrph& g) -> double& { return g.m_dTopXZoomMax; },
     [](BaseGrph& g) -> double& { return g.m_adDragTopX[1]; }},
    {VXP_dYZOOMMIN, [](BaseGrph& g) -> double& { return g.m_adYZoomMin[2]; },
     [](BaseGrph& g) -> double& { return g.m_adDragY[0]; }},
    {VXP_dYZOOMMAX, [](BaseGrph& g) -> double& { return g.m_adYZoomMax[2]; },
     [](BaseGrph& g) -> double& { return g.m_adDragY[1]; }},
    {VXP_dRIGHTYZOOMMIN, [](BaseGrph& g) -> double& { return g.m_adRightYZoomMin[2]; },
     [](BaseGrph& g) -> double& { return g.m_adDragRightY[0]; }},
    {VXP_dRIGHTYZOOMMAX, [](BaseGrph& g) -> double& { return g.m_adRightYZoomMax[2]; },
     [](BaseGrph& g) -> double& { return g.m_adDragRightY[1]; }},
};

TEST_F(Props2DTest, ZoomIdsAddressTheLastDragWhileADragModeIsOn) {
    const HWND chart = AddChart(VXOT_SGRAPH);
    BaseGrph& graph = Graph2D(chart);
    ASSERT_EQ(VXnset(chart, VXP_nWORKINGAXIS, 2), 1);
    for (const ZoomCase& c : kZooms) {
        SCOPED_TRACE(c.id);
        // Mode 0 means no drag mode, where the id addresses the zoom limit. With 1 and 2 it
        // addresses the drag corner.
        for (int mode : {0, 1, 2}) {
            ASSERT_EQ(VXnset(chart, VXP_nDRAGMODE, mode), 1);
            const double zoomBefore = c.zoom(graph);
            const double dragBefore = c.drag(graph);
            // 40, 41 and 42 for the three modes, so a value left from an earlier round cannot
            // satisfy the check.
            const double value = 40.0 + mode;
            ASSERT_EQ(VXvset(chart, c.id, &value, 1), 1);
            EXPECT_EQ(c.zoom(graph), mode == 0 ? value : zoomBefore);
            EXPECT_EQ(c.drag(graph), mode == 0 ? dragBefore : value);
            // Different values go into both places before the read, so the number that comes back
            // tells which one was read: -4 for the zoom limit, -3 for the drag corner.
            c.drag(graph) = -3.0;
            c.zoom(graph) = -4.0;
            double back = 0;
            ASSERT_EQ(VXvget(chart, c.id, &back), 0);
            EXPECT_EQ(back, mode == 0 ? -4.0 : -3.0);
        }
    }
}

TEST_F(Props2DTest, LabelSpacingsAreKeptByThePolarGraphOnly) {
    for (WORD type : {VXOT_PGRAPH, VXOT_SGRAPH}) {
        const bool polar = type == VXOT_PGRAPH;
        const HWND chart = AddChart(type);
        for (UINT id : {VXP_dPOLARLABELSPACING1, VXP_dPOLARLABELSPACING2, VXP_dPOLARLABELSPACING3}) {
            SCOPED_TRACE(::testing::Message() << type << " " << id);
            Chart(chart).m_bReinitPending = FALSE;
            const double spacing = 2.5;
            // The Scientific Graph also returns 1 and marks the chart for another initialisation,
            // although it keeps nothing. The size of 0 below is what gives that away.
            EXPECT_EQ(VXvset(chart, id, &spacing, 1), 1);
            EXPECT_TRUE(Chart(chart).m_bReinitPending);
            EXPECT_EQ(VXvget(chart, id, nullptr), polar ? 8 : 0);
            double back = -1.0;
            EXPECT_EQ(VXvget(chart, id, &back), 0);
            // Where nothing is kept, the getter still returns 0 but leaves the buffer untouched,
            // so the -1.0 survives.
            EXPECT_EQ(back, polar ? spacing : -1.0);
        }
        const BaseGrph& graph = Graph2D(chart);
        // Three spacings of 2.5 add up to 7.5 only if each id reached a member of its own. Two ids
        // sharing one would give 5.0.
        EXPECT_EQ(graph.m_dPolarLabelSpacing1 + graph.m_dPolarLabelSpacing2 + graph.m_dPolarLabelSpacing3,
                  polar ? 7.5 : 0.0);
        EXPECT_TRUE(TakeLines().empty());
    }
}

// A 2D chart of 2 subsets and 3 points whose data run 1, 2, 3, ... subset
// after subset, for the float and the double X and Y data.
HWND FillData(HWND chart) {
    // The sizes and the layout are set before the data, so the six values are taken as the rows
    // {1, 2, 3} and {4, 5, 6}.
    VXnset(chart, VXP_nSUBSETS, 2);
    VXnset(chart, VXP_nPOINTS, 3);
    VXnset(chart, VXP_bSUBSETMAJOR, TRUE);
    const float floats[6] = {1, 2, 3, 4, 5, 6};
    const double doubles[6] = {1, 2, 3, 4, 5, 6};
    VXvset(chart, VXP_afXDATA, floats, 6);
    VXvset(chart, VXP_afYDATA, floats, 6);
    VXvset(chart, VXP_adXDATA, doubles, 6);
    VXvset(chart, VXP_adYDATA, doubles, 6);
    return chart;
}

// Widens float and double arrays to one type so that a single table can hold both. The small whole
// numbers used here are exact in float, so comparing them for equality is sound.
template <class Array>
std::vector<double> Cells(const Array& array) {
    std::vector<double> cells;
    for (int i = 0; i < array.GetSize(); ++i) cells.push_back(double(array.GetAt(i)));
    return cells;
}

// The cells run subset after subset. Appending one point drops the oldest of each row and fills
// its end: {1, 2, 3} and {4, 5, 6} become {2, 3, -2} and {5, 6, -2}. The Graph has a single X row,
// so only its first three cells move and 4, 5, 6 stay.
struct AppendCase {
    const char* what;
    WORD type;
    UINT append;
    std::vector<double> (*read)(RBaseEnt&);
    std::vector<double> expected;  // after one new point with no source, missing X -1 and Y -2
};

// The Graph has no missing X value: its new X cells are 0.

const AppendCase kAppends[] = {
    {"float Y", VXOT_GRAPH, VXP_afAPPENDYDATA, [](RBaseEnt& c) { return Cells(c.m_afYData); },
     {2, 3, -2, 5, 6, -2}},
    {"double Y", VXOT_GRAPH, VXP_adAPPENDYDATA,
     [](RBaseEnt& c) { return Cells(static_cast<BaseGrph&>(c).m_adYData); }, {2, 3, -2, 5, 6, -2}},
    {"double X of the Graph's one row", VXOT_GRAPH, VXP_adAPPENDXDATA,
     [](RBaseEnt& c) { return Cells(static_cast<BaseGrph&>(c).m_adXData); }, {2, 3, 0, 4, 5, 6}},
    {"float X of the Graph's one row", VXOT_GRAPH, VXP_afAPPENDXDATA, [](RBaseEnt& c) { return Cells(c.m_afXData); },
     {2, 3, 0, 4, 5, 6}},
    {"float X in every row", VXOT_SGRAPH, VXP_afAPPENDXDATA, [](RBaseEnt& c) { return Cells(c.m_afXData); },
     {2, 3, -1, 5, 6, -1}},
    {"double X in every row", VXOT_SGRAPH, VXP_adAPPENDXDATA,
     [](RBaseEnt& c) { return Cells(static_cast<BaseGrph&>(c).m_adXData); }, {2, 3, -1, 5, 6, -1}},
    {"double Y of the Polar Graph", VXOT_PGRAPH, VXP_adAPPENDYDATA,
     [](RBaseEnt& c) { return Cells(static_cast<BaseGrph&>(c).m_adYData); }, {2, 3, -2, 5, 6, -2}},
};

TEST_F(Props2DTest, AppendsFillNewCellsWithTheMissingValueOfTheirDimension) {
    for (const AppendCase& c : kAppends) {
        SCOPED_TRACE(c.what);
        const HWND chart = FillData(AddChart(c.type));
        const double missingX = -1.0;
        const double missingY = -2.0;
        // The Graph refuses the id for a missing X value, which is why its new X cells are 0 in
        // the table and not -1.
        EXPECT_EQ(VXvset(chart, VXP_dNULLDATAVALUEX, &missingX, 1), c.type == VXOT_GRAPH ? 0 : 1);
        ASSERT_EQ(VXvset(chart, VXP_dNULLDATAVALUE, &missingY, 1), 1);
        // The sets above may have raised the flag. Cleared here, it shows that an append alone
        // does not ask for another initialisation.
        Chart(chart).m_bReinitPending = FALSE;
        // A null source is valid for an append: the new cells then take the missing value of their
        // dimension.
        ASSERT_EQ(VXvset(chart, c.append, nullptr, 1), 1);
        EXPECT_EQ(c.read(Chart(chart)), c.expected);
        EXPECT_FALSE(Chart(chart).m_bReinitPending);
        double back = 0;
        ASSERT_EQ(VXvget(chart, VXP_dNULLDATAVALUE, &back), 0);
        // Filling the new cells must not change the missing value that was set.
        EXPECT_EQ(back, missingY);
        TakeLines();
    }
}

TEST_F(Props2DTest, DataLabelsTravelAsTextOneForEveryDataCell) {
    const HWND chart = AddChart(VXOT_SGRAPH);
    VXnset(chart, VXP_nSUBSETS, 2);
    VXnset(chart, VXP_nPOINTS, 3);
    // Seven labels are sent for 2 * 3 = 6 data cells, so the last one is dropped.
    ASSERT_EQ(VXszset(chart, VXP_aszDATALABELS, "a\tb\tc\td\te\tf\tg"), 1);
    EXPECT_EQ(Graph2D(chart).m_aDataLabels.GetSize(), 6);
    char text[64];
    std::memset(text, 'x', sizeof(text));
    ASSERT_EQ(VXszget(chart, VXP_aszDATALABELS, text), 1);
    EXPECT_EQ(std::string(text, 12), "a\tb\tc\td\te\tf\t");
    // The list is written as six letters, each followed by a tab, 12 characters in all. No
    // terminating zero comes after them, so the reader has to know the number of labels and cannot
    // treat the buffer as a C string.
    EXPECT_EQ(text[12], 'x');
    EXPECT_TRUE(TakeLines().empty());
    // The Graph has no data labels.
    const HWND graph = AddChart(VXOT_GRAPH);
    EXPECT_EQ(VXszset(graph, VXP_aszDATALABELS, "a"), 0);
}

TEST_F(Props2DTest, LegendTextScaleIsKeptByEveryKindThatAcceptsIt) {
    for (WORD type : {VXOT_GRAPH, VXOT_PIECHART, VXOT_SGRAPH, VXOT_PGRAPH, VXOT_SGRAPH3D}) {
        SCOPED_TRACE(type);
        const HWND chart = AddChart(type);
        const float scale = 1.25f;
        ASSERT_EQ(VXvset(chart, VXP_fLEGENDTEXTSCALE, &scale, 1), 1);
        // The field is read through RBaseEnt, which all five kinds share, so no cast to a 2D graph
        // is needed for the pie and the 3D chart.
        EXPECT_EQ(Chart(chart).m_fLegendTextScale, scale);
        EXPECT_EQ(VXvget(chart, VXP_fLEGENDTEXTSCALE, nullptr), 4);
        float back = 0;
        ASSERT_EQ(VXvget(chart, VXP_fLEGENDTEXTSCALE, &back), 0);
        EXPECT_EQ(back, scale);
        EXPECT_TRUE(TakeLines().empty());
    }
}

struct CellCase {
    const char* what;
    UINT id;
    int index;
    bool accepted;
};

// Each limit is the first index refused: six axes end at 5, and 300000 annotation values end at
// 299999. Ten statistics subsets likewise make 10 one too many.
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
        // The cell's source is an untyped pointer, so it must point to a value of the id's element
        // type. A double array reads 8 bytes, more than the UINT holds.
        const void* data = property->row->shape == vx::props::Shape::DoubleArray ? static_cast<const void*>(&value)
                                                                                 : static_cast<const void*>(&intValue);
        EXPECT_EQ(VXvsetcell(chart, c.id, c.index, data), c.accepted ? 1 : 0);
    }
    // A proportion beyond the array but within the axes reads 0.
    float proportion = -1.0f;
    // The read succeeds and writes 0 over the -1 marker, unlike a refused index, which would give
    // 0 as the result.
    EXPECT_EQ(VXvgetcell(chart, VXP_afAXISPROPORTIONS, 5, &proportion), 1);
    EXPECT_EQ(proportion, 0.0f);
}

TEST_F(Props2DTest, AuxiliaryAxisTextsAreListsOfTheWorkingAxis) {
    const HWND chart = AddChart(VXOT_SGRAPH);
    ASSERT_EQ(VXnset(chart, VXP_nWORKINGAXIS, 4), 1);
    // The tab separates the entries, so this one string makes the two texts counted below, and
    // they belong to axis 4 because it was selected first.
    ASSERT_EQ(VXvset(chart, VXP_aszAUXAXISTEXT, "low\thigh", 2), 1);
    EXPECT_EQ(Graph2D(chart).m_aAuxAxisText[4].GetSize(), 2);
    EXPECT_EQ(Graph2D(chart).m_aAuxAxisText[0].GetSize(), 0);
}

}  // namespace
