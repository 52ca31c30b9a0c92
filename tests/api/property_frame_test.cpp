/*
 * Checks what the property exports return, and which debug lines they write, when an id, a handle
 * or a text is refused. Each test makes its charts with AddChart, which clears the captured lines,
 * then calls the exports and compares the outcome of TakeLines with Lines. TakeLines empties the
 * capture as it hands it over, so a comparison covers just the calls since the one before, in
 * their order. The charts stay alive until the fixture's TearDown destroys them.
 */
#include <climits>
#include <cstring>

#include "property_host.h"

namespace {

using PropertyFrameTest = vx::testing::PropertyHost;

struct ValidationCase {
    int type;
    UINT id;
    int accepted;
    // True where the refusal writes 50012. It is separate from accepted because the 3D chart
    // refuses without a message: 3001 on VXOT_SGRAPH3D gives 0 and no line.
    bool message;
};

TEST_F(PropertyFrameTest, ValidationFollowsTheChartType) {
    const ValidationCase cases[] = {
        {VXOT_GRAPH, 2100, 1, false},      {VXOT_GRAPH, 3599, 1, false},     {VXOT_GRAPH, 3600, 0, true},
        {VXOT_GRAPH, 3658, 1, false},      {VXOT_GRAPH, 3660, 0, true},      {VXOT_PIECHART, 3042, 1, false},
        {VXOT_PIECHART, 3000, 0, true},    {VXOT_PIECHART, 3950, 1, false},  {VXOT_SGRAPH, 3299, 1, false},
        {VXOT_SGRAPH, 3300, 0, true},      {VXOT_SGRAPH, 3899, 1, false},    {VXOT_PGRAPH, 3450, 1, false},
        {VXOT_PGRAPH, 3900, 0, true},      {VXOT_SGRAPH3D, 3600, 1, false},  {VXOT_SGRAPH3D, 3001, 0, false},
        {VXOT_SGRAPH3D, 4150, 1, false},   {VXOT_SGRAPH3D, 3692, 1, false},  {VXOT_SGRAPH3D, 4200, 0, false},
        {999, 2500, 1, false},             {999, 3000, 0, true},             {VXOT_GRAPH, 2099, 0, true},
        {VXOT_SGRAPH3D, UINT(-1), 0, false}, {VXOT_PGRAPH, UINT(-1), 0, true},
    };
    for (const ValidationCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.type << " " << c.id);
        EXPECT_EQ(VXValidateProperty(c.type, c.id), c.accepted);
        EXPECT_EQ(TakeLines(), c.message ? Lines({50012}) : std::vector<std::string>{});
    }
}

TEST_F(PropertyFrameTest, UnregisteredHandlesGiveEachExportsFailureResult) {
    char text[64] = "";
    EXPECT_EQ(VXnset(kUnregistered, VXP_nSUBSETS, 3), 0);
    // The integer getter answers -1 for an unknown handle, but 0 for an id that validation refuses
    // on a known chart.
    EXPECT_EQ(VXnget(kUnregistered, VXP_nSUBSETS), -1);
    EXPECT_EQ(VXszset(kUnregistered, VXP_szMAINTITLE, "x"), 0);
    EXPECT_EQ(VXszget(kUnregistered, VXP_szMAINTITLE, text), 0);
    EXPECT_EQ(TakeLines(), Lines({50009, 50009, 50009, 50009}));
}

TEST_F(PropertyFrameTest, RefusedIdsAnswerZeroWithTheValidationMessageOnly) {
    const HWND pie = AddChart(VXOT_PIECHART);
    char text[64] = "";
    EXPECT_EQ(VXnget(pie, 3000), 0);
    EXPECT_EQ(VXnset(pie, 3000, 1), 0);
    EXPECT_EQ(VXszget(pie, VXP_szXAXISLABEL, text), 0);
    EXPECT_EQ(TakeLines(), Lines({50012, 50012, 50012}));
    EXPECT_FALSE(Chart(pie).m_bReinitPending);

    const HWND surface = AddChart(VXOT_SGRAPH3D);
    EXPECT_EQ(VXnset(surface, 3001, 1), 0);
    EXPECT_TRUE(TakeLines().empty());
    // Accepted for the type, yet no export knows it.
    EXPECT_EQ(VXnset(surface, 4150, 1), 0);
    // Validation lets 4150 through, so the failure comes from the export's own lookup. That is why
    // the getter gives -1 here and 0 for the pie's 3000.
    EXPECT_EQ(VXnget(surface, 4150), -1);
    EXPECT_EQ(TakeLines(), Lines({50012, 50012}));
}

TEST_F(PropertyFrameTest, IdsOfAnotherShapeAreUnknownToAnExport) {
    const HWND graph = AddChart(VXOT_GRAPH);
    char text[300] = "";
    EXPECT_EQ(VXnset(graph, VXP_szMAINTITLE, 1), 0);
    EXPECT_EQ(VXnget(graph, VXP_afYDATA), -1);
    EXPECT_EQ(VXszset(graph, VXP_nSUBSETS, "3"), 0);
    EXPECT_EQ(VXszget(graph, VXP_aszEXTRALEGENDTEXT, text), 0);  // a text list, but no string property
    EXPECT_EQ(TakeLines(), Lines({50012, 50012, 50012, 50012}));
    EXPECT_FALSE(Chart(graph).m_bReinitPending);
}

TEST_F(PropertyFrameTest, NullTextsAreRefusedBeforeTheHandleIsLookedUp) {
    EXPECT_EQ(VXszset(kUnregistered, VXP_szMAINTITLE, nullptr), 0);
    EXPECT_EQ(VXszget(kUnregistered, VXP_szMAINTITLE, nullptr), 0);
    // A lookup made first would have written 50009 for both calls, since the handle is
    // unregistered too.
    EXPECT_EQ(TakeLines(), Lines({50010, 50011}));
}

}  // namespace
