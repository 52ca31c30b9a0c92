/*
 * Checks how text properties travel through VXszset and VXszget: cutting to the kept length,
 * termination, tab-separated lists, and the side effects of bitmap names. One test walks the
 * property table and tries the plain text fields on five chart types, and the others pin down
 * single ids whose storage differs. Plain text comes back with a terminating zero, but lists do
 * not, so list tests compare an explicit number of bytes instead of using Get.
 */
#include <cstring>
#include <set>
#include <string>

#include "api/property_table.h"
#include "charts/graph3d/sgraph3d.h"
#include "graph2d/model/base_grph.h"
#include "platform/kernel/handle_table.h"
#include "property_host.h"
#include "render/backgrounds.h"

namespace {

using vx::props::Property;
using vx::props::Shape;
using StringPropertiesTest = vx::testing::PropertyHost;

// Reads a text property into a buffer larger than the kept lengths tried here. It suits only ids
// whose text comes back terminated, since the result is built up to the first zero. A failed call
// yields a marker that matches none of the expected texts.
std::string Get(HWND chart, UINT id) {
    char buffer[1100];
    std::memset(buffer, '#', sizeof(buffer));
    if (VXszget(chart, id, buffer) != 1) return "<failed>";
    return std::string(buffer);
}

// Every text field keeps its kept length and gives back exactly that.
TEST_F(StringPropertiesTest, EveryTextFieldRoundTripsCutToItsKeptLength) {
    // Collects the ids that passed, so that a walk that skips fields cannot succeed unnoticed.
    std::set<UINT> tried;
    ForEachAcceptedProperty({VXOT_GRAPH, VXOT_PIECHART, VXOT_SGRAPH, VXOT_PGRAPH, VXOT_SGRAPH3D},
                            [&](HWND chart, const Property& p, size_t k) {
        if (p.row->shape != Shape::String && p.row->shape != Shape::Chars) return;
        const WORD type = Chart(chart).m_wObjectType;
        SCOPED_TRACE(::testing::Message() << type << " " << p.row->name);
        // On the 3D chart the Y axis title has a field of its own that keeps 100 characters,
        // whatever the table's rule says.
        const int kept = (type == VXOT_SGRAPH3D && p.row->id == VXP_szYAXISLABEL) ? 100 : p.rule.kept;
        ASSERT_GT(kept, 0);
        // Twenty characters too many force a cut: with 100 kept, 120 are sent and 100 must come
        // back. The letter changes with k, so neighbouring fields carry different text.
        const std::string longText(size_t(kept) + 20, char('a' + k % 26));
        Chart(chart).m_bReinitPending = FALSE;
        ASSERT_EQ(VXszset(chart, p.row->id, longText.c_str()), 1);
        EXPECT_TRUE(Chart(chart).m_bReinitPending);
        EXPECT_EQ(Get(chart, p.row->id), longText.substr(0, size_t(kept)));
        // A shorter text after a long one shows that no tail of the old value remains.
        ASSERT_EQ(VXszset(chart, p.row->id, "short"), 1);
        EXPECT_EQ(Get(chart, p.row->id), "short");
        EXPECT_TRUE(TakeLines().empty());
        tried.insert(p.row->id);
    });
    for (UINT id : {VXP_szMAINTITLE, VXP_szEXPORTHEIGHT, VXP_szCUSTOMTABLEFONT, VXP_szGRAPHBITMAP, VXP_szTAFONT,
                    VXP_szEXPONENTLETTERS, VXP_szXVALUESAMPLE, VXP_szXAXISLABEL, VXP_szZAXISLABEL}) {
        EXPECT_EQ(tried.count(id), 1u) << id;
    }
}

TEST_F(StringPropertiesTest, AxisTitlesGoToEachKindsOwnField) {
    const HWND graph = AddChart(VXOT_GRAPH);
    const HWND surface = AddChart(VXOT_SGRAPH3D);
    // The working axis selects the array element that the graph's Y title goes to, so it has to be
    // set before the title.
    ASSERT_EQ(VXnset(graph, VXP_nWORKINGAXIS, 2), 1);
    ASSERT_EQ(VXszset(graph, VXP_szYAXISLABEL, "right"), 1);
    EXPECT_EQ(static_cast<BaseGrph&>(Chart(graph)).m_astrYLabel[2], "right");
    ASSERT_EQ(VXszset(surface, VXP_szYAXISLABEL, "up"), 1);
    ASSERT_EQ(VXszset(surface, VXP_szXAXISLABEL, "across"), 1);
    EXPECT_EQ(static_cast<SGraph3D&>(Chart(surface)).m_strYAxisTitle, "up");
    EXPECT_EQ(static_cast<SGraph3D&>(Chart(surface)).m_strXAxisTitle, "across");
    EXPECT_EQ(VXszset(graph, VXP_szZAXISLABEL, "depth"), 0);  // only the 3D chart has a Z axis
}

TEST_F(StringPropertiesTest, ExponentLettersKeepSixteenAndReadBackTerminated) {
    const HWND graph = AddChart(VXOT_GRAPH);
    // Twenty letters are sent and sixteen kept, A to P. On reading, the terminator lands in
    // buffer[16], so buffer[17] is the first byte that must stay untouched.
    ASSERT_EQ(VXszset(graph, VXP_szEXPONENTLETTERS, "ABCDEFGHIJKLMNOPQRST"), 1);
    char buffer[32];
    std::memset(buffer, '#', sizeof(buffer));
    ASSERT_EQ(VXszget(graph, VXP_szEXPONENTLETTERS, buffer), 1);
    EXPECT_EQ(std::string(buffer), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(buffer[17], '#');  // nothing written past the terminator
    ASSERT_EQ(VXszset(graph, VXP_szEXPONENTLETTERS, "kM"), 1);
    // The field was full, with 'P' in its last cell. Zeros at both 2 and 15 show that the rest is
    // cleared and no old letter survives behind "kM".
    EXPECT_EQ(Chart(graph).m_szExponentLetters[2], '\0');
    EXPECT_EQ(Chart(graph).m_szExponentLetters[15], '\0');
}

TEST_F(StringPropertiesTest, TextListsTravelAsTabSeparatedFields) {
    const HWND graph = AddChart(VXOT_GRAPH);
    VXnset(graph, VXP_nPOINTS, 4);
    VXnset(graph, VXP_nSUBSETS, 3);
    // Six fields are sent but the chart has four points, so "d" and "e" are dropped. A later text
    // with only two fields shrinks the array to two.
    ASSERT_EQ(VXszset(graph, VXP_aszPOINTLABELS, "a\tb\t\tc\td\te"), 1);
    const NCLabelArray& labels = Chart(graph).m_aszPointLabels;
    ASSERT_EQ(labels.GetSize(), 4);
    EXPECT_EQ(labels.GetAt(2), "");  // an empty label survives
    EXPECT_EQ(labels.GetAt(3), "c");
    ASSERT_EQ(VXszset(graph, VXP_aszPOINTLABELS, "x\ty"), 1);
    EXPECT_EQ(labels.GetSize(), 2);

    Chart(graph).m_aszSubsetLabels.m_strPrefix = "Subset ";
    char buffer[64];
    std::memset(buffer, '#', sizeof(buffer));
    ASSERT_EQ(VXszset(graph, VXP_aszSUBSETLABELS, ""), 1);  // no field at all: three empty labels
    // With no stored labels left and the count forced to 3, the names are generated from the
    // prefix. Each takes nine bytes with its tab, which gives 27.
    Chart(graph).m_aszSubsetLabels.RemoveAll();
    Chart(graph).m_aszSubsetLabels.m_nCountOverride = 3;
    ASSERT_EQ(VXszget(graph, VXP_aszSUBSETLABELS, buffer), 1);
    EXPECT_EQ(std::string(buffer, 27), "Subset 1\tSubset 2\tSubset 3\t");
    EXPECT_EQ(buffer[27], '#');  // no terminator
}

TEST_F(StringPropertiesTest, HostTextIsNotReadBeyondTheKeptLength) {
    const HWND graph = AddChart(VXOT_GRAPH);
    char unterminated[48];
    std::memset(unterminated, 'f', sizeof(unterminated));  // no zero anywhere
    ASSERT_EQ(VXszset(graph, VXP_szLABELFONT, unterminated), 1);
    EXPECT_EQ(Get(graph, VXP_szLABELFONT), std::string(48, 'f'));
}

TEST_F(StringPropertiesTest, ANewBitmapNameFreesTheLoadedBitmap) {
    // Counted before the chart exists, so a GDI object the chart itself held on to would show up
    // as well.
    const size_t before = vxp::LiveHandleCount(vxp::HandleKind::GdiObject);
    const HWND graph = AddChart(VXOT_GRAPH);
    // The second round sets the same names again, and the newly loaded bitmaps must still be
    // freed: an unchanged name is no reason to keep the handle.
    for (int round = 0; round < 2; ++round) {
        Chart(graph).m_hBackBitmap = CreateBitmap(2, 2, 1, 32, nullptr);
        Chart(graph).m_hTableBitmap = CreateBitmap(2, 2, 1, 32, nullptr);
        ASSERT_EQ(VXszset(graph, VXP_szDESKBITMAP, "same.bmp"), 1);
        ASSERT_EQ(VXszset(graph, VXP_szTABLEBITMAP, "table.bmp"), 1);
        EXPECT_FALSE(Chart(graph).m_hBackBitmap);
        EXPECT_FALSE(Chart(graph).m_hTableBitmap);
    }
    EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::GdiObject), before);
    EXPECT_EQ(Get(graph, VXP_szDESKBITMAP), "same.bmp");
}

TEST_F(StringPropertiesTest, ABitmapNameTheHostSetsMayNameAFileAgain) {
    const HWND graph = AddChart(VXOT_GRAPH);
    // All bits start set, so the final comparison also proves that setting the two names clears
    // just their own bits.
    Chart(graph).m_nStoredBitmapNames = ~0u;
    ASSERT_EQ(VXszset(graph, VXP_szDESKBITMAP, "desk.bmp"), 1);
    ASSERT_EQ(VXszset(graph, VXP_szTABLEBITMAP, "table.bmp"), 1);
    EXPECT_EQ(Chart(graph).m_nStoredBitmapNames, ~(vx::kDeskBitmapName | vx::kTableBitmapName));
}

}  // namespace
