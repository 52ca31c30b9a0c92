/*
 * Checks the array classes: how their storage grows, that new cells are zero, that indexes out of
 * range change nothing, and what their stored form looks like. Most tests work on CDWordArray and
 * compare its whole contents through a vector, while CStringArray covers elements that own memory.
 * The stored forms go through the archive helpers, with LoadCause reporting the cause of a failed
 * load, or -1.
 */
#include <gtest/gtest.h>

#include "archive_bytes.h"
#include "platform/afx/afx.h"

namespace {

// Shows the capacity, which the framework keeps to itself.
class CProbeArray : public CDWordArray {
public:
    int Capacity() const { return m_nMaxSize; }
};

int LoadCause(std::vector<BYTE> bytes, CObject& target)
{
    try {
        LoadFrom(std::move(bytes), [&](CArchive& ar) { target.Serialize(ar); });
    } catch (CArchiveException* e) {
        // Read before Delete, which destroys the exception.
        int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}

std::vector<DWORD> Contents(const CDWordArray& a)
{
    return std::vector<DWORD>(a.GetData(), a.GetData() + a.GetSize());
}

}  // namespace

TEST(Arrays, GrowthSteps)
{
    CProbeArray a;
    a.SetSize(3);
    EXPECT_EQ(a.Capacity(), 3);  // the first storage is exact
    // 3 / 8 is 0, so the minimum step of 4 applies: 3 + 4 = 7.
    a.Add(1);
    EXPECT_EQ(a.Capacity(), 7);  // grow-by 0: size / 8, at least 4
    a.SetSize(100);
    EXPECT_EQ(a.Capacity(), 100);  // asked for more than one step
    // The array is full at 100, so one more element adds 100 / 8 = 12.
    a.Add(1);
    EXPECT_EQ(a.Capacity(), 112);  // 100 / 8
    a.SetSize(20000);
    // 20000 / 8 would be 2500; the limit of 1024 cuts it.
    a.Add(1);
    EXPECT_EQ(a.Capacity(), 20000 + 1024);  // step at most 1024
    // The second argument sets the growth step to 50. It shows only after FreeExtra, when the next
    // Add goes from 10 to 60.
    a.SetSize(10, 50);
    EXPECT_EQ(a.Capacity(), 21024);  // shrinking keeps the storage
    a.FreeExtra();
    EXPECT_EQ(a.Capacity(), 10);
    a.Add(1);
    EXPECT_EQ(a.Capacity(), 60);  // the step given to SetSize
    a.SetSize(0);
    EXPECT_EQ(a.Capacity(), 0);
    EXPECT_EQ(a.GetData(), nullptr);
}

TEST(Arrays, NewElementsAreZero)
{
    CDWordArray a;
    a.SetSize(4);
    a[3] = 9;
    a.SetSize(2);
    a.SetSize(5);  // cells 2..4 were used before: zero again
    EXPECT_EQ(Contents(a), (std::vector<DWORD>{0, 0, 0, 0, 0}));
    // Writing at 7 in an array of 5 extends it to 8; cells 5 and 6, which nobody set, are zero.
    a.SetAtGrow(7, 5);
    EXPECT_EQ(a.GetSize(), 8);
    EXPECT_EQ(a.GetUpperBound(), 7);
    EXPECT_EQ(a[7], 5u);
    EXPECT_EQ(a[6], 0u);
}

TEST(Arrays, InsertRemoveAppendCopy)
{
    CDWordArray a;
    for (DWORD v : {1, 2, 3}) a.Add(v);
    a.InsertAt(1, 9, 2);
    EXPECT_EQ(Contents(a), (std::vector<DWORD>{1, 9, 9, 2, 3}));
    a.InsertAt(7, 4);  // beyond the end: grows with zeros
    EXPECT_EQ(Contents(a), (std::vector<DWORD>{1, 9, 9, 2, 3, 0, 0, 4}));
    a.RemoveAt(1, 2);
    EXPECT_EQ(Contents(a), (std::vector<DWORD>{1, 2, 3, 0, 0, 4}));
    a.RemoveAt(4, 10);  // cut at the end
    EXPECT_EQ(Contents(a), (std::vector<DWORD>{1, 2, 3, 0}));

    CDWordArray b;
    b.Add(7);
    // Append returns the index of the first element added, here the old size 1.
    EXPECT_EQ(b.Append(a), 1);
    EXPECT_EQ(Contents(b), (std::vector<DWORD>{7, 1, 2, 3, 0}));
    // Source and target are the same array, so the old elements must survive the growth of the
    // storage they are read from.
    b.Append(b);
    EXPECT_EQ(b.GetSize(), 10);
    EXPECT_EQ(b[5], 7u);
    b.InsertAt(1, &b);
    EXPECT_EQ(b.GetSize(), 20);
    b.Copy(a);
    EXPECT_EQ(Contents(b), Contents(a));
}

TEST(Arrays, OutOfRangeNeverTouchesMemory)
{
    CDWordArray a;
    a.Add(5);
    // Reading outside the range gives zero, and the writes, removals and negative sizes below are
    // ignored.
    EXPECT_EQ(a.GetAt(1), 0u);
    EXPECT_EQ(a.GetAt(-1), 0u);
    a.SetAt(1, 8);
    a.SetAt(-1, 8);
    // ElementAt has to return a reference even here, so the 8 goes to a place outside the array's
    // elements.
    a.ElementAt(3) = 8;
    a.RemoveAt(-1);
    a.RemoveAt(1);
    a.InsertAt(-2, 8);
    a.SetAtGrow(-1, 8);
    a.SetSize(-5);
    EXPECT_EQ(Contents(a), (std::vector<DWORD>{5}));
    EXPECT_EQ(a.ElementAt(3), 0u);  // the lost write did not stick
}

TEST(Arrays, StringArrayOwnsCopies)
{
    CStringArray a;
    CString text("first");
    a.Add(text);
    text = "changed";
    a.SetAtGrow(3, "fourth");
    // The array is now "zero", "first", two empty strings and "fourth"; the cells skipped by
    // SetAtGrow are empty.
    a.InsertAt(0, "zero");
    EXPECT_STREQ(a[1], "first");
    EXPECT_STREQ(a[2], "");
    EXPECT_STREQ(a[4], "fourth");
    a.SetAtGrow(40, a[4]);  // a value from the storage that grows
    EXPECT_STREQ(a[40], "fourth");
    a.RemoveAt(0, 3);
    EXPECT_STREQ(a[1], "fourth");
    EXPECT_STREQ(a.GetAt(99), "");
}

TEST(Arrays, StoredForms)
{
    CDWordArray d;
    d.Add(0x11223344);
    d.Add(5);
    // A WORD count, then the elements low byte first, with no type information.
    EXPECT_EQ(StoredBytes([&](CArchive& ar) { d.Serialize(ar); }),
              (std::vector<BYTE>{2, 0, 0x44, 0x33, 0x22, 0x11, 5, 0, 0, 0}));
    CWordArray w;
    w.Add(0x0102);
    EXPECT_EQ(StoredBytes([&](CArchive& ar) { w.Serialize(ar); }), (std::vector<BYTE>{1, 0, 2, 1}));
    CStringArray s;
    s.Add("ab");
    s.Add("");
    // Each string carries its own length prefix, so the empty one is a single 0.
    EXPECT_EQ(StoredBytes([&](CArchive& ar) { s.Serialize(ar); }), (std::vector<BYTE>{2, 0, 2, 'a', 'b', 0}));
}

TEST(Arrays, CountsOfAtLeast0xFFFFEscapeToADWord)
{
    CByteArray big;
    big.SetSize(0x10000);
    big[0xFFFF] = 0xAB;
    std::vector<BYTE> bytes = StoredBytes([&](CArchive& ar) { big.Serialize(ar); });
    // Six bytes of count, the 0xFFFF mark and the DWORD 0x10000, then one byte per element.
    ASSERT_EQ(bytes.size(), 6u + 0x10000);
    EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + 6), (std::vector<BYTE>{0xFF, 0xFF, 0, 0, 1, 0}));

    CByteArray loaded;
    LoadFrom(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.GetSize(), 0x10000);
    EXPECT_EQ(loaded[0xFFFF], 0xAB);

    CByteArray edge;
    // 0xFFFE is the largest count that fits the plain WORD.
    edge.SetSize(0xFFFE);
    bytes = StoredBytes([&](CArchive& ar) { edge.Serialize(ar); });
    EXPECT_EQ(bytes[0], 0xFE);
    EXPECT_EQ(bytes[1], 0xFF);
}

TEST(Arrays, RoundTripAndTruncatedLoad)
{
    CStringArray s;
    s.Add("one");
    // 300 characters need the longer length prefix, so both string forms are loaded back.
    s.Add(CString('x', 300));
    std::vector<BYTE> bytes = StoredBytes([&](CArchive& ar) { s.Serialize(ar); });
    CStringArray loaded;
    LoadFrom(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    ASSERT_EQ(loaded.GetSize(), 2);
    EXPECT_STREQ(loaded[1], s[1]);

    // Without its last byte, the long string ends before its stated length.
    bytes.resize(bytes.size() - 1);
    EXPECT_EQ(LoadCause(bytes, loaded), CArchiveException::endOfFile);
    // A count of 2^31 - 1 DWORDs over four bytes of data.
    CDWordArray numbers;
    EXPECT_EQ(LoadCause({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3, 4}, numbers), CArchiveException::endOfFile);
    // 0x80000000 is one above the largest size, so the count itself is refused before any element
    // is read.
    EXPECT_EQ(LoadCause({0xFF, 0xFF, 0, 0, 0, 0x80}, numbers), CArchiveException::badIndex);
}
