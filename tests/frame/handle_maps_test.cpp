/*
 * Checks the handle-keyed maps by entering, finding, replacing and removing associations, and by
 * watching the walk order and the moments when storage is allocated. Tag makes recognisable
 * pointer values, and WalkKeys turns a walk into a list of keys whose order and length can be
 * compared. StorageProbe derives from the pointer map to see its bucket array and block list.
 * Every test builds its own maps, so none depends on what another left behind.
 */
#include "frame/handle_maps.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// The result is only compared, not dereferenced, so any small number will do as a value.
void* Tag(int n) { return reinterpret_cast<void*>(intptr_t(n)); }

std::vector<uint32_t> WalkKeys(const CMapHWndToPtr& map) {
    std::vector<uint32_t> keys;
    // An empty map gives a null position, so the loop is skipped. GetNextAssoc moves the position
    // on and leaves it null after the last association.
    POSITION position = map.GetStartPosition();
    while (position) {
        HWND key;
        void* value = nullptr;
        map.GetNextAssoc(position, key, value);
        keys.push_back(key.value);
    }
    return keys;
}

TEST(CMapHWndToPtr, LookupInsertReplaceRemove) {
    CMapHWndToPtr map(10);
    // Starts as 99 so that the failed lookup can be seen to leave the caller's variable alone.
    void* value = Tag(99);
    EXPECT_FALSE(map.Lookup(HWND(1), value));
    EXPECT_EQ(value, Tag(99));
    EXPECT_FALSE(map.RemoveKey(HWND(1)));

    map.SetAt(HWND(0x10000), Tag(1));
    map.SetAt(HWND(0x10000), Tag(2));
    EXPECT_EQ(map.GetCount(), 1);
    ASSERT_TRUE(map.Lookup(HWND(0x10000), value));
    EXPECT_EQ(value, Tag(2));
    EXPECT_EQ(map[HWND(0x10000)], Tag(2));
    EXPECT_EQ(map[HWND(0x20000)], nullptr);  // entered with 0
    EXPECT_EQ(map.GetCount(), 2);
}

TEST(CMapHWndToPtr, SmallHandlesShareABucketAndStayApart) {
    CMapHWndToPtr map(10);
    for (int key = 1; key <= 15; ++key) map.SetAt(HWND(uint32_t(key)), Tag(key));
    // Later entries go in front, so 7 sits between 8 and 6 in the shared chain. Removing it must
    // join those two, or the keys behind it would be lost.
    EXPECT_TRUE(map.RemoveKey(HWND(7)));
    EXPECT_FALSE(map.RemoveKey(HWND(7)));
    for (int key = 1; key <= 15; ++key) {
        void* value = nullptr;
        EXPECT_EQ(map.Lookup(HWND(uint32_t(key)), value), key != 7) << key;
        if (key != 7) {
            EXPECT_EQ(value, Tag(key));
        }
    }
    EXPECT_EQ(map.GetCount(), 14);
}

TEST(CMapHWndToPtr, RemovedAssociationsAreReused) {
    CMapHWndToPtr map(10);
    // Keeps the address of the value slot. Key 6 getting the same address shows that the freed
    // association was handed out again.
    void** first = &map[HWND(5)];
    map.RemoveKey(HWND(5));
    EXPECT_EQ(map.GetCount(), 0);
    EXPECT_EQ(&map[HWND(6)], first);
}

// Sees when the map allocates: its bucket array and its newest block.
struct StorageProbe : CMapHWndToPtr {
    using CMapHWndToPtr::CMapHWndToPtr;
    bool HasBuckets() const { return m_pBuckets != nullptr; }
    const void* NewestBlock() const { return m_pBlocks; }
};

TEST(CMapHWndToPtr, AllocatesOnlyWhenItMust) {
    StorageProbe map(10);
    void* value = nullptr;
    EXPECT_FALSE(map.Lookup(HWND(1), value));
    EXPECT_FALSE(map.RemoveKey(HWND(1)));
    EXPECT_FALSE(map.HasBuckets()) << "lookups and removals of absent keys allocate nothing";
    EXPECT_EQ(map.NewestBlock(), nullptr);

    map.SetAt(HWND(1), Tag(1));
    EXPECT_TRUE(map.HasBuckets());
    const void* first = map.NewestBlock();
    ASSERT_NE(first, nullptr);
    // Keys 1 to 10 fill the first block, so key 11 needs a second, which key 20 fills. Removing 3
    // frees one place for 21, and 22 then needs a third block. That is 22 keys entered and one
    // removed, hence 21.
    for (uint32_t key = 2; key <= 10; ++key) map.SetAt(HWND(key), Tag(1));
    EXPECT_EQ(map.NewestBlock(), first) << "ten associations to a block";
    map.SetAt(HWND(11), Tag(1));
    const void* second = map.NewestBlock();
    EXPECT_NE(second, first);
    for (uint32_t key = 12; key <= 20; ++key) map.SetAt(HWND(key), Tag(1));
    map.RemoveKey(HWND(3));
    map.SetAt(HWND(21), Tag(1));
    EXPECT_EQ(map.NewestBlock(), second) << "a freed association is taken before a new block";
    map.SetAt(HWND(22), Tag(1));
    EXPECT_NE(map.NewestBlock(), second);
    EXPECT_EQ(map.GetCount(), 21);
}

TEST(CMapHWndToPtr, WalksInBucketOrderLatestFirst) {
    CMapHWndToPtr map(10);
    EXPECT_EQ(map.GetStartPosition(), nullptr);
    EXPECT_TRUE(WalkKeys(map).empty());
    // The bucket numbers are the key shifted right by four bits: 0x10 gives 1, 0x100 gives 16, and
    // 1 and 2 both give 0.
    map.SetAt(HWND(0x10), Tag(1));  // bucket 1
    EXPECT_EQ(WalkKeys(map), (std::vector<uint32_t>{0x10}));
    map.SetAt(HWND(1), Tag(1));  // bucket 0
    map.SetAt(HWND(2), Tag(1));  // bucket 0, entered later
    map.SetAt(HWND(0x100), Tag(1));  // bucket 16
    EXPECT_EQ(WalkKeys(map), (std::vector<uint32_t>{2, 1, 0x10, 0x100}));
}

TEST(CMapHWndToPtr, ManyEntriesAcrossBlocks) {
    CMapHWndToPtr map(10);
    for (uint32_t key = 0x10000; key < 0x10000 + 25 * 16; key += 16) map.SetAt(HWND(key), Tag(int(key)));
    EXPECT_EQ(map.GetCount(), 25);
    EXPECT_EQ(WalkKeys(map).size(), 25u);
    map.RemoveAll();
    EXPECT_EQ(map.GetCount(), 0);
    void* value = nullptr;
    EXPECT_FALSE(map.Lookup(HWND(0x10000), value));
}

TEST(CMapHWndToPtr, ANewBucketTableKeepsTheEntries) {
    CMapHWndToPtr map(10);
    for (uint32_t key = 1; key <= 40; ++key) map.SetAt(HWND(key << 4), Tag(int(key)));
    // Three buckets for 40 keys put 13 or 14 in each chain, so the entries must be spread anew for
    // the lookups to find them.
    map.InitHashTable(3);
    for (uint32_t key = 1; key <= 40; ++key) {
        void* value = nullptr;
        ASSERT_TRUE(map.Lookup(HWND(key << 4), value)) << key;
        EXPECT_EQ(value, Tag(int(key)));
    }
    EXPECT_EQ(WalkKeys(map).size(), 40u);
}

TEST(CMapHWndToWord, KeepsTheLow16BitsOfAContext) {
    CMapHWndToWord map(10);
    map.SetAt(HWND(0x10000), 0x12345u);
    WORD context = 0;
    ASSERT_TRUE(map.Lookup(HWND(0x10000), context));
    EXPECT_EQ(context, 0x2345);
    EXPECT_TRUE(map.RemoveKey(HWND(0x10000)));
    EXPECT_FALSE(map.Lookup(HWND(0x10000), context));
}

TEST(HandleMaps, RunTimeClassNames) {
    CMapHWndToPtr charts;
    CMapHWndToWord contexts;
    EXPECT_STREQ(charts.GetRuntimeClass()->m_lpszClassName, "CMapHWndToPtr");
    EXPECT_STREQ(contexts.GetRuntimeClass()->m_lpszClassName, "CMapHWndToWord");
    EXPECT_TRUE(charts.IsKindOf(RUNTIME_CLASS(CObject)));
}

}  // namespace
