/*
 * Checks the growable arrays of floats, doubles, UINTs and DWORDs: how they treat bad indexes,
 * counts and null pointers, when they keep their storage, and which bytes they store. The typed
 * tests run the same steps on all four classes through one fixture, and the later tests cover what
 * is particular to a class. The stored-form tests pass arrays through in-memory archives,
 * comparing exact bytes or loading them back, and include an older count width and damaged counts.
 * The last test creates the classes by name.
 */
#include "frame/value_arrays.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <limits>
#include <vector>

#include "archive_util.h"

namespace {

using vx::testing::ArchiveFailure;
using vx::testing::Bytes;
using vx::testing::LoadFromBytes;
using vx::testing::StoreToBytes;

// Left undefined for the general case, so using the helpers with another array class fails to
// compile until its element type is given here.
template <class A>
struct ElementOf;
template <>
struct ElementOf<NCFloatArray> {
    using type = float;
};
template <>
struct ElementOf<NCDoubleArray> {
    using type = double;
};
template <>
struct ElementOf<NCUIntArray> {
    using type = UINT;
};
template <>
struct ElementOf<NCDWordArray> {
    using type = DWORD;
};

// Reads through GetSize and GetAt alone, so a comparison covers both the length and every element.
template <class A>
std::vector<typename ElementOf<A>::type> Contents(const A& array) {
    std::vector<typename ElementOf<A>::type> values;
    for (int i = 0; i < int(array.GetSize()); ++i) values.push_back(array.GetAt(i));
    return values;
}

template <class A>
class ValueArrayTest : public ::testing::Test {
protected:
    using T = typename ElementOf<A>::type;
    // Replaces the whole contents, whatever the array held before.
    void Fill(std::vector<T> values) { array.SetFromBuffer(values.data(), int(values.size())); }
    A array;
};

using ValueArrays = ::testing::Types<NCFloatArray, NCDoubleArray, NCUIntArray, NCDWordArray>;
// Every TYPED_TEST below runs once per class, so its values are small non-negative whole numbers
// that all four element types hold exactly.
TYPED_TEST_SUITE(ValueArrayTest, ValueArrays);

TYPED_TEST(ValueArrayTest, ReadsOutsideAnswerZeroAndWritesOutsideAreIgnored) {
    using T = typename TestFixture::T;
    // Nothing has been added yet, so even index 0 is outside.
    EXPECT_EQ(this->array.GetAt(0), T(0));
    this->Fill({1, 2});
    EXPECT_EQ(this->array.GetAt(-1), T(0));
    EXPECT_EQ(this->array.GetAt(2), T(0));
    this->array.SetAt(2, 9);
    this->array.SetAt(-1, 9);
    EXPECT_EQ(Contents(this->array), (std::vector<T>{1, 2}));
    // Unlike SetAt, this grows the array: index 4 makes the size 5, and the skipped cells 2 and 3
    // read zero.
    this->array.SetAtGrow(4, 7);
    EXPECT_EQ(Contents(this->array), (std::vector<T>{1, 2, 0, 0, 7}));
}

TYPED_TEST(ValueArrayTest, SetFromBufferIgnoresNegativeCountsAndEmptiesOnZero) {
    this->Fill({1, 2, 3});
    const typename TestFixture::T source[] = {5};
    // A negative count, or a null source with a positive count, leaves the three elements alone.
    // Only a count of zero empties the array, even when the source is valid.
    this->array.SetFromBuffer(source, -1);
    EXPECT_EQ(this->array.GetSize(), 3);
    this->array.SetFromBuffer(nullptr, 2);
    EXPECT_EQ(this->array.GetSize(), 3);
    this->array.SetFromBuffer(source, 0);
    EXPECT_EQ(this->array.GetSize(), 0);
}

TYPED_TEST(ValueArrayTest, SetRangeGrowsThenCopiesOrFills) {
    using T = typename TestFixture::T;
    this->Fill({1});
    const T fill = 7;
    // The arguments are source, start, count and fill value. With no source the fill is repeated:
    // start 3 and count 2 grow one element to five, cells 1 and 2 become zero, and cells 3 and 4
    // become 7.
    this->array.SetRange(nullptr, 3, 2, &fill);
    EXPECT_EQ(Contents(this->array), (std::vector<T>{1, 0, 0, 7, 7}));
    const T source[] = {8, 9};
    this->array.SetRange(source, 1, 2, nullptr);
    EXPECT_EQ(Contents(this->array), (std::vector<T>{1, 8, 9, 7, 7}));
    // With neither source nor fill the call still grows the array, here to 6 + 1 = 7 cells.
    this->array.SetRange(nullptr, 6, 1, nullptr);
    EXPECT_EQ(this->array.GetSize(), 7);
    // A negative start, or one whose sum with the count overflows an int, must change nothing, not
    // even the size.
    this->array.SetRange(source, -1, 2, nullptr);
    this->array.SetRange(source, std::numeric_limits<int>::max(), 2, nullptr);
    EXPECT_EQ(this->array.GetSize(), 7);
}

TYPED_TEST(ValueArrayTest, GetRangeReadsZeroOutsideTheArray) {
    using T = typename TestFixture::T;
    this->Fill({1, 2, 3});
    struct Case {
        int start, count;
        std::vector<T> expected;
    };
    const Case cases[] = {
        {1, 2, {2, 3}},
        {2, 3, {3, 0, 0}},
        {-2, 3, {0, 0, 1}},
        {5, 2, {0, 0}},
        {std::numeric_limits<int>::max(), 2, {0, 0}},
    };
    for (const Case& c : cases) {
        // The output starts as 99, so a cell that GetRange skipped would show. Start -2 with count
        // 3 covers indexes -2, -1 and 0, which gives 0, 0, 1.
        std::vector<T> out(c.expected.size(), T(99));
        this->array.GetRange(out.data(), c.start, c.count);
        EXPECT_EQ(out, c.expected) << "start " << c.start;
    }
    this->array.GetRange(nullptr, 0, 3);
}

TYPED_TEST(ValueArrayTest, CopyToBuffer) {
    using T = typename TestFixture::T;
    this->Fill({4, 5, 6});
    // One cell more than the array has: the 9 must survive, since exactly GetSize elements are
    // written. The caller has to provide room for that many.
    std::vector<T> out(4, T(9));
    this->array.CopyToBuffer(out.data());
    EXPECT_EQ(out, (std::vector<T>{4, 5, 6, 9}));
    this->array.CopyToBuffer(nullptr);
}

template <class A>
void ExpectCopies() {
    A array;
    for (DWORD v : {4u, 5u, 6u}) array.Add(v);
    // Copying an array onto itself must not empty it before reading from it.
    array.Copy(array);
    EXPECT_EQ(array.GetSize(), 3);
    A other;
    other.Add(1);
    other.Copy(array);
    EXPECT_EQ(Contents(other), Contents(array));
}

TEST(ValueArrayCopy, IntegerArraysCopyAndIgnoreThemselves) {
    ExpectCopies<NCUIntArray>();
    ExpectCopies<NCDWordArray>();
}

TEST(NCFloatArray, ShrinkingKeepsTheStorageAndRegrownCellsReadZero) {
    NCFloatArray array;
    for (float v : {1.f, 2.f, 3.f, 4.f}) array.Add(v);
    const float* storage = array.GetData();
    // Shrinking to 1 and growing back to 4 reuses the same block, so the old 2, 3 and 4 are still
    // behind the end unless they are cleared. RemoveAll, in contrast, gives the block up.
    array.SetSize(1);
    array.SetSize(4);
    EXPECT_EQ(array.GetData(), storage);
    EXPECT_EQ(array.GetAt(0), 1.f);
    EXPECT_EQ(array.GetAt(3), 0.f);
    array.RemoveAll();
    EXPECT_EQ(array.GetData(), nullptr);
}

TEST(NCUIntArray, RemoveAtContainsAndNegativeSizes) {
    NCUIntArray array;
    EXPECT_FALSE(array.Contains(0));
    for (UINT v : {10u, 11u, 12u, 13u, 14u}) array.Add(v);
    EXPECT_TRUE(array.Contains(14));
    array.RemoveAt(1, 2);
    EXPECT_EQ(Contents(array), (std::vector<UINT>{10, 13, 14}));
    array.RemoveAt(2, 5);  // clipped to the array
    EXPECT_EQ(Contents(array), (std::vector<UINT>{10, 13}));
    // A negative index, an index equal to the size and a count of zero each remove nothing.
    array.RemoveAt(-1, 1);
    array.RemoveAt(2, 1);
    array.RemoveAt(0, 0);
    EXPECT_EQ(Contents(array), (std::vector<UINT>{10, 13}));
    array.SetSize(-5);
    EXPECT_EQ(array.GetSize(), 0);
}

TEST(NCUIntArray, RemovingEveryElementKeepsTheStorageAndRegrownCellsReadZero) {
    NCUIntArray array;
    for (UINT v : {1u, 2u, 3u}) array.Add(v);
    const UINT* storage = array.GetData();
    // Removing all elements this way leaves the block allocated, so the old 1 and 2 must be
    // cleared when the array grows again.
    array.RemoveAt(0, 3);
    EXPECT_EQ(array.GetSize(), 0);
    EXPECT_FALSE(array.Contains(1));
    EXPECT_EQ(array.GetData(), storage);
    array.SetSize(2);
    EXPECT_EQ(array.GetData(), storage);
    EXPECT_EQ(Contents(array), (std::vector<UINT>{0, 0}));
}

// Stored forms, little-endian.
TEST(ValueArrayStoredForm, GoldenBytes) {
    NCFloatArray floats;
    floats.Add(1.0f);
    floats.Add(-2.5f);
    NCDoubleArray doubles;
    doubles.Add(1.0);
    NCUIntArray uints;
    uints.Add(0x01020304);
    NCDWordArray dwords;
    dwords.Add(0xAABBCCDD);
    struct Case {
        const char* name;
        // Held by the base class, so one loop reaches each array's own Serialize.
        CObject* array;
        Bytes expected;
    };
    // The first three write a 32-bit count, the DWORD array a 16-bit one. The elements follow
    // without padding: -2.5f is 0xC0200000 and so ends in 20 C0.
    const Case cases[] = {
        {"float", &floats, {2, 0, 0, 0, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x20, 0xC0}},
        {"double", &doubles, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
        {"uint", &uints, {1, 0, 0, 0, 0x04, 0x03, 0x02, 0x01}},
        {"dword", &dwords, {1, 0, 0xDD, 0xCC, 0xBB, 0xAA}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StoreToBytes([&](CArchive& ar) { c.array->Serialize(ar); }), c.expected) << c.name;
    }
}

TEST(ValueArrayStoredForm, FloatAndDoubleCountsFollowTheFormatVersion) {
    // Two elements after a 16-bit count in states before version 3000.
    const Bytes old = {2, 0, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x40};
    NCFloatArray floats;
    // At 2999 the first two bytes alone are the count. Read as a 32-bit count, they would swallow
    // half of the first float.
    LoadFromBytes(old, [&](CArchive& ar) { floats.Serialize(ar); }, 2999);
    EXPECT_EQ(Contents(floats), (std::vector<float>{1.0f, 2.0f}));

    NCDoubleArray doubles;
    doubles.Add(3.0);
    const Bytes current = StoreToBytes([&](CArchive& ar) { doubles.Serialize(ar); });
    NCDoubleArray loaded;
    LoadFromBytes(current, [&](CArchive& ar) { loaded.Serialize(ar); }, 3000);
    EXPECT_EQ(Contents(loaded), (std::vector<double>{3.0}));
}

TEST(ValueArrayStoredForm, RoundTripIsBitIdentical) {
    NCFloatArray floats;
    // Values that a plain comparison cannot check: -0.0f equals 0.0f, and a NaN equals nothing,
    // itself included. Hence the memcmp below, which also covers the NaN's payload bits.
    for (float v : {0.1f, -0.0f, std::numeric_limits<float>::infinity(), std::bit_cast<float>(0x7FC01234u)}) {
        floats.Add(v);
    }
    const Bytes bytes = StoreToBytes([&](CArchive& ar) { floats.Serialize(ar); });
    NCFloatArray loaded;
    LoadFromBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    ASSERT_EQ(loaded.GetSize(), floats.GetSize());
    EXPECT_EQ(std::memcmp(loaded.GetData(), floats.GetData(), sizeof(float) * 4), 0);
}

TEST(ValueArrayStoredForm, DWordArraysAbove65535ElementsSurvive) {
    NCDWordArray colors;
    // 70000 is 0x00011170, which gives the bytes 70 11 01 00 after the escape.
    colors.SetSize(70000);
    colors.SetAt(69999, 0x123456);
    const Bytes bytes = StoreToBytes([&](CArchive& ar) { colors.Serialize(ar); });
    // The 16-bit count escapes to 0xFFFF and a 32-bit count.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 6), (Bytes{0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}));
    NCDWordArray loaded;
    LoadFromBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.GetSize(), 70000);
    EXPECT_EQ(loaded.GetAt(69999), 0x123456u);
}

TEST(ValueArrayStoredForm, ACountBeyondTheStreamFailsWithoutTakingItsStorage) {
    // A count of 0x7FFFFFF0 floats followed by a single one.
    const Bytes damaged = {0xF0, 0xFF, 0xFF, 0x7F, 0, 0, 0x80, 0x3F};
    NCFloatArray floats;
    // The load must run out of data instead of first asking for about 8 GB.
    EXPECT_EQ(ArchiveFailure([&] { LoadFromBytes(damaged, [&](CArchive& ar) { floats.Serialize(ar); }); }),
              CArchiveException::endOfFile);
    const Bytes huge = {0xFF, 0xFF, 0xFF, 0xFF};
    NCUIntArray uints;
    // As a signed count these four bytes are -1, which is reported as a bad index and not as the
    // end of the data.
    EXPECT_EQ(ArchiveFailure([&] { LoadFromBytes(huge, [&](CArchive& ar) { uints.Serialize(ar); }); }),
              CArchiveException::badIndex);
}

}  // namespace

namespace {

// Chart states name the arrays' classes; loading creates them by name.
TEST(ValueArrayClasses, AreCreatedByName) {
    for (const char* name : {"NCFloatArray", "NCDoubleArray", "NCUIntArray"}) {
        CObject* created = CRuntimeClass::CreateObject(name);
        // Stops here on null, since the next lines use the object. The caller owns it and deletes
        // it.
        ASSERT_NE(created, nullptr) << name;
        EXPECT_STREQ(created->GetRuntimeClass()->m_lpszClassName, name);
        EXPECT_TRUE(created->IsSerializable()) << name;
        delete created;
    }
}

}  // namespace
