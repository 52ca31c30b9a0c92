/*
 * Tests the framework's list and map classes: order, lookup, removal, iteration and stored form.
 * Lists and maps are both walked with a POSITION that each call moves on and that turns null at
 * the end. Serialization is checked against literal bytes first and then by loading those bytes
 * into a second container, so an error made alike in storing and loading would still show.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "archive_bytes.h"
#include "platform/afx/afx.h"

namespace {
// Copies the list from head to tail into a vector, so that contents and order can be compared in
// one step. An empty list gives an empty vector, as its head position is null.
std::vector<std::string> Items(const CStringList& list)
{
    std::vector<std::string> items;
    for (POSITION pos = list.GetHeadPosition(); pos;) items.emplace_back(list.GetNext(pos));
    return items;
}
}  // namespace

TEST(Lists, AddInsertFindRemove)
{
    CStringList list;
    list.AddTail("b");
    list.AddHead("a");
    // The position stays valid while neighbours are inserted and removed, and is used for that
    // until the end of the test.
    POSITION c = list.AddTail("c");
    list.InsertBefore(c, "b2");
    list.InsertAfter(c, "d");
    EXPECT_EQ(Items(list), (std::vector<std::string>{"a", "b", "b2", "c", "d"}));
    EXPECT_EQ(list.GetCount(), 5);
    EXPECT_STREQ(list.GetHead(), "a");
    EXPECT_STREQ(list.GetTail(), "d");

    POSITION b = list.Find("b");
    ASSERT_NE(b, nullptr);
    // The search begins after the given position, so it does not find the same element again.
    EXPECT_EQ(list.Find("b", b), nullptr);
    EXPECT_EQ(list.Find("zz"), nullptr);
    EXPECT_EQ(list.FindIndex(3), c);
    EXPECT_EQ(list.FindIndex(5), nullptr);
    // This makes b invalid, while c still refers to its own element.
    list.RemoveAt(b);
    list.SetAt(c, "C");
    EXPECT_STREQ(list.RemoveHead(), "a");
    EXPECT_STREQ(list.RemoveTail(), "d");
    EXPECT_EQ(Items(list), (std::vector<std::string>{"b2", "C"}));

    POSITION pos = list.GetTailPosition();
    EXPECT_STREQ(list.GetPrev(pos), "C");
    EXPECT_STREQ(list.GetPrev(pos), "b2");
    EXPECT_EQ(pos, nullptr);
}

TEST(Lists, SelfAppendAndEmptyRemoval)
{
    CStringList list;
    list.AddTail("x");
    list.AddTail("y");
    // Appending a list to itself has to stop at the old end, or it would never finish. Two items
    // become four here and eight after the next line.
    list.AddTail(&list);
    list.AddHead(&list);
    EXPECT_EQ(Items(list), (std::vector<std::string>{"x", "y", "x", "y", "x", "y", "x", "y"}));
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_STREQ(list.RemoveHead(), "");
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    POSITION none = nullptr;
    EXPECT_STREQ(list.GetNext(none), "");
}

TEST(Lists, StoredFormAndRoundTrip)
{
    CStringList list;
    list.AddTail("ab");
    list.AddTail("c");
    std::vector<BYTE> bytes = StoredBytes([&](CArchive& ar) { list.Serialize(ar); });
    // A two-byte count with the low byte first, then each string as a length byte and its
    // characters.
    EXPECT_EQ(bytes, (std::vector<BYTE>{2, 0, 2, 'a', 'b', 1, 'c'}));
    CStringList loaded;
    LoadFrom(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(Items(loaded), Items(list));
}

TEST(Maps, SetLookupRemove)
{
    CMapStringToPtr map;
    int one = 1, two = 2;
    map.SetAt("one", &one);
    map["two"] = &two;
    // Setting an existing key replaces its value, so the count stays at 2.
    map.SetAt("one", &two);
    EXPECT_EQ(map.GetCount(), 2);
    void* value = nullptr;
    EXPECT_TRUE(map.Lookup("one", value));
    EXPECT_EQ(value, &two);
    EXPECT_FALSE(map.Lookup("three", value));
    EXPECT_EQ(map["three"], nullptr);  // operator[] adds a zero value
    EXPECT_EQ(map.GetCount(), 3);
    EXPECT_TRUE(map.RemoveKey("three"));
    EXPECT_FALSE(map.RemoveKey("three"));
    map.RemoveAll();
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(map.GetStartPosition(), nullptr);
}

TEST(Maps, IterationVisitsEveryEntryOnce)
{
    CMapWordToPtr map;
    // The 67 keys set below cannot each have one of the 7 buckets, so iteration has to follow
    // entries that share one.
    map.InitHashTable(7);
    EXPECT_EQ(map.GetHashTableSize(), 7u);
    std::map<WORD, void*> expected;
    for (WORD key = 0; key < 200; key += 3) {
        // Gives each key a value of its own that is never null, so a mixed-up pair would show.
        void* value = reinterpret_cast<void*>(static_cast<uintptr_t>(key) * 16 + 1);
        map.SetAt(key, value);
        expected[key] = value;
    }
    map.InitHashTable(31);  // refused: the map is not empty
    EXPECT_EQ(map.GetHashTableSize(), 7u);

    std::map<WORD, void*> seen;
    for (POSITION pos = map.GetStartPosition(); pos;) {
        WORD key = 0;
        void* value = nullptr;
        map.GetNextAssoc(pos, key, value);
        // emplace reports false for a key already seen, which catches double visits; the
        // comparison after the loop catches missed entries.
        EXPECT_TRUE(seen.emplace(key, value).second);
    }
    EXPECT_EQ(seen, expected);
}

TEST(Maps, PointerKeysAndStringValues)
{
    CMapPtrToPtr byPointer;
    int a, b;
    byPointer.SetAt(&a, &b);
    void* found = nullptr;
    EXPECT_TRUE(byPointer.Lookup(&a, found));
    EXPECT_EQ(found, &b);
    // &b is stored as a value, and values are not searched.
    EXPECT_FALSE(byPointer.Lookup(&b, found));

    CMapStringToString names;
    names.SetAt("k", "v");
    std::vector<BYTE> bytes = StoredBytes([&](CArchive& ar) { names.Serialize(ar); });
    // The count comes first, as for lists, then key and value in turn, each with its length byte.
    EXPECT_EQ(bytes, (std::vector<BYTE>{1, 0, 1, 'k', 1, 'v'}));
    CMapStringToString loaded;
    LoadFrom(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    CString value;
    EXPECT_TRUE(loaded.Lookup("k", value));
    EXPECT_STREQ(value, "v");
}
