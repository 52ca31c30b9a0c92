// The two 2D ids that exist only as cells: the best-fit coefficient table
// (read only) and the tick-label value slots of the current image.  Both
// are fixed tables, so an index outside them is refused and nothing grows.
#include <climits>
#include <cstring>

#include "graph2d/model/base_grph.h"
#include "property_host.h"

namespace {

using Props2DCellsTest = vx::testing::PropertyHost;

// Reads a slot straight from the work buffer, past the exports, so a stored cell can be checked
// independently. Slot 7 starts at 7 * 8 = byte 56. The index is not checked, so pass only one the
// exports accepted.
double TickSlot(HWND chart, int slot) {
    double value = 0;
    std::memcpy(&value, vx::FindChart(chart)->m_pWorkBuffer + size_t(slot) * sizeof(double), sizeof(value));
    return value;
}

struct CellCase {
    const char* what;
    WORD type;
    UINT id;
    int index;
    int set;  // what VXvsetcell returns
    int get;  // what VXvgetcell returns
};

// The slots run from 0 to 199 and the coefficients from 0 to 139, so 200 and 140 are the first
// indexes refused. The negative cases avoid -1, which is the size form and has its own test below.
const CellCase kCases[] = {
    {"first tick slot", VXOT_GRAPH, VXP_adGRIDNUMBERVALUES, 0, 1, 1},
    {"last tick slot", VXOT_SGRAPH, VXP_adGRIDNUMBERVALUES, 199, 1, 1},
    {"past the tick slots", VXOT_GRAPH, VXP_adGRIDNUMBERVALUES, 200, 0, 0},
    {"negative tick slot", VXOT_PGRAPH, VXP_adGRIDNUMBERVALUES, -2, 0, 0},
    {"huge tick slot", VXOT_GRAPH, VXP_adGRIDNUMBERVALUES, INT_MAX, 0, 0},
    {"3D chart shares the tick slots", VXOT_SGRAPH3D, VXP_adGRIDNUMBERVALUES, 7, 1, 1},
    {"pie has no tick slots", VXOT_PIECHART, VXP_adGRIDNUMBERVALUES, 0, 0, 0},
    {"first coefficient, read only", VXOT_GRAPH, VXP_adBESTFITCOEFFS, 0, 0, 1},
    {"last coefficient", VXOT_SGRAPH, VXP_adBESTFITCOEFFS, 139, 0, 1},
    {"past the coefficients", VXOT_GRAPH, VXP_adBESTFITCOEFFS, 140, 0, 0},
    {"negative coefficient", VXOT_PGRAPH, VXP_adBESTFITCOEFFS, -3, 0, 0},
    {"3D chart has no coefficients", VXOT_SGRAPH3D, VXP_adBESTFITCOEFFS, 0, 0, 0},
};

TEST_F(Props2DCellsTest, FixedTablesKeepToTheirBounds) {
    for (const CellCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const HWND chart = AddChart(c.type);
        // What the plotting would have left in the coefficient table.
        if (c.id == VXP_adBESTFITCOEFFS && c.get) {
            static_cast<BaseGrph&>(Chart(chart)).m_adBestFitCoeffs[size_t(c.index)] = -0.125;
        }
        // Cleared after the setup so that the flag checked below can come only from VXvsetcell. A
        // refused store has to leave it clear.
        Chart(chart).m_bReinitPending = FALSE;
        const double stored = 42.75;
        EXPECT_EQ(VXvsetcell(chart, c.id, c.index, &stored), c.set);
        EXPECT_EQ(bool(Chart(chart).m_bReinitPending), c.set == 1);
        // A marker no case stores: a refused read must leave the caller's variable as it was.
        double back = 1e300;
        EXPECT_EQ(VXvgetcell(chart, c.id, c.index, &back), c.get);
        if (c.get) {
            // A read-only cell still holds the seeded -0.125 after the refused store of 42.75.
            EXPECT_EQ(back, c.set ? stored : -0.125);
        } else {
            EXPECT_EQ(back, 1e300);
        }
        if (c.id == VXP_adGRIDNUMBERVALUES && c.set) {
            EXPECT_EQ(TickSlot(chart, c.index), stored);
        }
        TakeLines();
    }
}

TEST_F(Props2DCellsTest, TickSlotsAreTheSlotsTheAxisDrawingRecords) {
    const HWND graph = AddChart(VXOT_GRAPH);
    const double value = 3.5;
    // Written directly at byte 12 * 8 = 96, so the reads below prove that the id looks at the
    // buffer itself and not at a copy kept by the setter.
    std::memcpy(Chart(graph).m_pWorkBuffer + 12 * sizeof(double), &value, sizeof(value));
    double back = 0;
    ASSERT_EQ(VXvgetcell(graph, VXP_adGRIDNUMBERVALUES, 12, &back), 1);
    EXPECT_EQ(back, 3.5);
    // The Ex form addresses a slot as (subset, point) like any array id.
    ASSERT_EQ(VXnset(graph, VXP_nSUBSETS, 1), 1);
    ASSERT_EQ(VXnset(graph, VXP_nPOINTS, 20), 1);
    ASSERT_EQ(VXnset(graph, VXP_bSUBSETMAJOR, TRUE), 1);
    back = 0;
    // With 20 points, subset-major, the pair (0, 12) gives 0 * 20 + 12 = 12, the slot read above.
    // The three sets before it must leave the buffer's content alone.
    ASSERT_EQ(VXvgetcellEx(graph, VXP_adGRIDNUMBERVALUES, 0, 12, &back), 1);
    EXPECT_EQ(back, 3.5);
}

TEST_F(Props2DCellsTest, CellOnlyIdsHaveNoSizeFormAndNoWholeArray) {
    for (UINT id : {VXP_adGRIDNUMBERVALUES, VXP_adBESTFITCOEFFS}) {
        SCOPED_TRACE(id);
        const HWND graph = AddChart(VXOT_GRAPH);
        Chart(graph).m_bReinitPending = FALSE;
        const double count = 5.0;
        // Index -1 with a count asks for a resize, which a fixed table has to refuse without
        // marking the chart for another initialisation.
        EXPECT_EQ(VXvsetcell(graph, id, -1, &count), 0);
        EXPECT_FALSE(Chart(graph).m_bReinitPending);
        const double values[3] = {1.0, 2.0, 3.0};
        EXPECT_EQ(VXvset(graph, id, values, 3), 0);
        double whole[200] = {};
        EXPECT_EQ(VXvget(graph, id, whole), -1);
        TakeLines();
    }
}

}  // namespace
