/*
 * Holds vxp::HandleTable to its contract with a throwaway object type: values clear of null and of
 * small integers, separate ranges per kind, refusal of removed values, and a live count.
 * LiveHandleCount is asked by kind and not by table, so the count test compares with a figure
 * taken before its table exists.
 */
#include "platform/kernel/handle_table.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

struct Dummy {
    int payload = 0;
};

TEST(HandleTable, ValuesNeverLookLikeChartNumbersOrNull) {
    for (auto kind : {vxp::HandleKind::Window, vxp::HandleKind::Dc, vxp::HandleKind::GdiObject,
                      vxp::HandleKind::Resource}) {
        vxp::HandleTable<Dummy> table(kind);
        for (int i = 0; i < 100; ++i) {
            uint32_t value = table.Add(std::make_unique<Dummy>());
            EXPECT_GT(value, 32000u);
        }
    }
}

TEST(HandleTable, WindowsStartAt0x10000AndKindsDoNotOverlap) {
    vxp::HandleTable<Dummy> windows(vxp::HandleKind::Window);
    vxp::HandleTable<Dummy> dcs(vxp::HandleKind::Dc);
    uint32_t w = windows.Add(std::make_unique<Dummy>());
    uint32_t d = dcs.Add(std::make_unique<Dummy>());
    EXPECT_GE(w, 0x10000u);
    EXPECT_LT(w, 0x01000000u);
    // The top byte tells the kinds apart. The bounds above give a window value the top byte 0, so
    // a DC value must have another.
    EXPECT_NE(w >> 24, d >> 24);
}

TEST(HandleTable, StaleHandlesAreRefusedAndCountsFollow) {
    size_t before = vxp::LiveHandleCount(vxp::HandleKind::Menu);
    vxp::HandleTable<Dummy> table(vxp::HandleKind::Menu);
    uint32_t a = table.Add(std::make_unique<Dummy>(Dummy{7}));
    uint32_t b = table.Add(std::make_unique<Dummy>());
    EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::Menu), before + 2);
    ASSERT_NE(table.Find(a), nullptr);
    EXPECT_EQ(table.Find(a)->payload, 7);
    EXPECT_NE(table.Remove(a), nullptr);
    EXPECT_EQ(table.Find(a), nullptr);
    // A second Remove yields null and leaves the count alone: two added, one removed, hence before
    // + 1 below.
    EXPECT_EQ(table.Remove(a), nullptr);
    EXPECT_NE(table.Find(b), nullptr);
    EXPECT_EQ(table.Find(0), nullptr);
    EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::Menu), before + 1);
}

TEST(HandleTable, LiveValuesAreNotReused) {
    vxp::HandleTable<Dummy> table(vxp::HandleKind::Hook);
    std::set<uint32_t> seen;
    // The table keeps all 1000 objects alive, so a failed insert would mean two live objects under
    // one value.
    for (int i = 0; i < 1000; ++i) EXPECT_TRUE(seen.insert(table.Add(std::make_unique<Dummy>())).second);
}

// More live values than the table keeps at hand, some removed again: every
// live one is still found as itself and no removed one at all.
TEST(HandleTable, EveryLiveValueIsFoundAmongMany) {
    vxp::HandleTable<Dummy> table(vxp::HandleKind::Printer);
    std::vector<std::pair<uint32_t, Dummy*>> added;
    for (int i = 0; i < 5000; ++i) {
        auto object = std::make_unique<Dummy>(Dummy{i});
        // Taken before the move gives the object to the table; it serves to compare identity.
        Dummy* raw = object.get();
        added.emplace_back(table.Add(std::move(object)), raw);
    }
    // Removes indices 0, 3, 6 and so on, 1667 of the 5000.
    for (size_t i = 0; i < added.size(); i += 3) table.Remove(added[i].first);
    for (size_t i = 0; i < added.size(); ++i)
        EXPECT_EQ(table.Find(added[i].first), i % 3 == 0 ? nullptr : added[i].second) << i;
}

}  // namespace
