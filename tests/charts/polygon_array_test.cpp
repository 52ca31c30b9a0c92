/*
 * Checks the 64-byte polygon record and the array that owns a global memory block of such records.
 * Records built by Quad go through the flag packing, through SetSize, out to an archive and back,
 * through the check for outside records and through the depth sort. Comparisons are mostly
 * bytewise, since the layout itself is part of what is stored. Block counts taken before and after
 * show that the array frees what it allocates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "charts/graph3d/polygon_array.h"
#include "frame/archive_util.h"
#include "platform/kernel/handle_table.h"

namespace {

using vx::testing::ArchiveFailure;
using vx::testing::Bytes;
using vx::testing::LoadFromBytes;
using vx::testing::StoreToBytes;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Counts the live global blocks of the whole process, so tests compare against a count taken
// earlier and not against zero.
size_t LiveBlocks() { return vxp::LiveHandleCount(vxp::HandleKind::Global); }

// Coordinates differ from one another, so a swapped or shifted field shows in a byte comparison;
// the fractions are exact in binary.
POLYGON3D Quad(float depth, DWORD flags = 0) {
    POLYGON3D p{};
    p.vtx[0] = {-1, 2, 3};
    p.vtx[1] = {4, -5, 6};
    p.vtx[2] = {7, 8, -9};
    p.vtx[3] = {0.5f, 0.25f, 0.125f};
    p.nVertices = 4;
    p.crColor = 0x123456;
    p.dwFlags = flags;
    p.fDepth = depth;
    return p;
}

// Compares bytes, not values: a coordinate of -0.0f would not pass as zero.
bool AllZero(const POLYGON3D& p) {
    const POLYGON3D zero{};
    return std::memcmp(&p, &zero, sizeof(p)) == 0;
}

TEST(PolygonRecord, FieldsSitAtTheirExchangedOffsets) {
    EXPECT_EQ(sizeof(POLYGON3D), 64u);
    const size_t offsets[] = {offsetof(POLYGON3D, vtx[0]),    offsetof(POLYGON3D, vtx[1]),
                              offsetof(POLYGON3D, vtx[2]),    offsetof(POLYGON3D, vtx[3]),
                              offsetof(POLYGON3D, nVertices), offsetof(POLYGON3D, crColor),
                              offsetof(POLYGON3D, dwFlags),   offsetof(POLYGON3D, fDepth)};
    // Four vertices of three floats take 12 bytes each, then four 4-byte fields follow from 48 on,
    // without padding.
    const size_t expected[] = {0, 12, 24, 36, 48, 52, 56, 60};
    EXPECT_TRUE(std::equal(std::begin(offsets), std::end(offsets), std::begin(expected)));
}

struct FlagCase {
    int row, column;
    int storedRow, storedColumn;
    bool skirt;
};

TEST(PolygonRecord, GridPositionsPackBelowTheSkirtCode) {
    const FlagCase cases[] = {
        {0, 0, 0, 0, false},
        {63, 200, 63, 200, false},
        {8000, 8000, 8000, 8000, false},
        {8190, 1, 8190, 1, false},
        {VXPF_SKIRT, 17, VXPF_SKIRT, 17, true},
        {4, VXPF_SKIRT, 4, VXPF_SKIRT, true},
        // Beyond the fields: clamped to the last position, never the skirt code.
        {8192, 100000, 8190, 8190, false},
        {-3, -1, 0, 0, false},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.row << ", " << c.column);
        POLYGON3D p{};
        p.dwFlags = vx::PolygonFlags(1, c.row, c.column);
        EXPECT_EQ(vx::GridRow(p), c.storedRow);
        EXPECT_EQ(vx::GridColumn(p), c.storedColumn);
        EXPECT_EQ(vx::IsSkirt(p), c.skirt);
        EXPECT_EQ(vx::ShadeLevel(p), 1);
        // The shading rewrites the level alone.
        for (int shade : {31, 0, 17}) {
            vx::SetShadeLevel(p, shade);
            EXPECT_EQ(vx::ShadeLevel(p), shade);
            EXPECT_EQ(vx::GridRow(p), c.storedRow);
            EXPECT_EQ(vx::GridColumn(p), c.storedColumn);
        }
    }
    POLYGON3D p{};
    vx::SetShadeLevel(p, 63);
    EXPECT_EQ(vx::ShadeLevel(p), 31) << "levels stop at 31";
}

TEST(PolygonArray, SetSizeAlwaysGivesFreshZeroedRecords) {
    const size_t blocks = LiveBlocks();
    {
        CPolygonArray list;
        EXPECT_EQ(list.m_crDefault, COLORREF(0x008000));
        EXPECT_EQ(list.m_pData, nullptr);
        ASSERT_EQ(list.SetSize(3), 3);
        // Dirties the records, flags with all bits set, so that the next SetSize of the same size
        // must really clear them.
        for (int i = 0; i < 3; ++i) list.m_pData[i] = Quad(float(i), 0xFFFFFFFF);
        ASSERT_EQ(list.SetSize(3), 3);
        EXPECT_TRUE(std::all_of(list.m_pData, list.m_pData + 3, AllZero));
        // One block more than at the start: the block of the first SetSize is gone.
        EXPECT_EQ(LiveBlocks(), blocks + 1);
        for (int empty : {0, -5}) {
            // Gives each pass a block to release, as the pass before left the array empty.
            list.SetSize(2);
            EXPECT_EQ(list.SetSize(empty), 0);
            EXPECT_EQ(list.m_nSize, 0);
            EXPECT_EQ(list.m_pData, nullptr);
            EXPECT_EQ(list.m_hMem, HGLOBAL());
            EXPECT_EQ(LiveBlocks(), blocks);
        }
        // Leaves a block behind for the destructor at the end of this scope.
        list.SetSize(4);
    }
    EXPECT_EQ(LiveBlocks(), blocks) << "the destructor frees the block";
}

TEST(PolygonArray, StoredListsLoadBackByteForByte) {
    for (int count : {0, 1, 5}) {
        SCOPED_TRACE(count);
        CPolygonArray list;
        list.SetSize(count);
        for (int i = 0; i < count; ++i) list.m_pData[i] = Quad(float(i) - 2.5f, vx::PolygonFlags(i, 3 * i, VXPF_SKIRT));
        const Bytes bytes = StoreToBytes([&](CArchive& ar) { list.Serialize(ar, FALSE); });
        // A 4-byte count, then 64 bytes a record: five records make 324 bytes.
        ASSERT_EQ(bytes.size(), 4u + 64u * size_t(count));
        int32_t stored = 0;
        std::memcpy(&stored, bytes.data(), 4);
        EXPECT_EQ(stored, count);
        CPolygonArray loaded;
        // Starts with two records, so loading must replace them, and a stored count of 0 must
        // empty the array.
        loaded.SetSize(2);
        LoadFromBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar, TRUE); });
        ASSERT_EQ(loaded.m_nSize, count);
        // An empty array has a null m_pData, which memcmp may not be given even for zero bytes.
        if (count) {
            EXPECT_EQ(std::memcmp(loaded.m_pData, list.m_pData, 64u * size_t(count)), 0);
        }
    }
}

// A stored state is outside input: its count and its records are checked
// as the host's are.
TEST(PolygonArray, LoadingTrustsNeitherTheCountNorTheRecords) {
    CPolygonArray list;
    list.SetSize(3);
    // Written straight into the block, past any check, so the bad records reach the stored bytes
    // as they are.
    list.m_pData[0] = Quad(1);
    list.m_pData[1] = Quad(2);
    list.m_pData[1].nVertices = 5;
    list.m_pData[2] = Quad(3);
    list.m_pData[2].vtx[1].y = kNaN;
    Bytes bytes = StoreToBytes([&](CArchive& ar) { list.Serialize(ar, FALSE); });
    CPolygonArray loaded;
    LoadFromBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar, FALSE); });
    ASSERT_EQ(loaded.m_nSize, 3);
    EXPECT_EQ(std::memcmp(&loaded.m_pData[0], &list.m_pData[0], 64), 0);
    // A rejected record becomes zeros in its place; the count and the positions of its neighbours
    // stay.
    EXPECT_TRUE(AllZero(loaded.m_pData[1]));
    EXPECT_TRUE(AllZero(loaded.m_pData[2]));

    // Counts that the stream does not hold: no block is asked for them.
    const size_t blocks = LiveBlocks();
    // The stream holds three records. 4 is one too many, 33554432 times 64 is 2^31 and no longer
    // fits a signed 32-bit size, and the last is the largest count the field can hold.
    for (int32_t claimed : {4, 33554432, 0x7FFFFFFF}) {
        SCOPED_TRACE(claimed);
        std::memcpy(bytes.data(), &claimed, 4);
        CPolygonArray shortList;
        EXPECT_EQ(ArchiveFailure([&] { LoadFromBytes(bytes, [&](CArchive& ar) { shortList.Serialize(ar, FALSE); }); }),
                  CArchiveException::endOfFile);
        EXPECT_EQ(shortList.m_nSize, 0);
        EXPECT_EQ(LiveBlocks(), blocks);
    }
    const int32_t negative = -7;
    std::memcpy(bytes.data(), &negative, 4);
    // A negative count raises no archive error; it loads as an empty list and drops the three
    // records held from before.
    LoadFromBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar, FALSE); });
    EXPECT_EQ(loaded.m_nSize, 0);
}

TEST(PolygonArray, OutsideRecordsEnterOnlyAsTrianglesAndQuadsOfFiniteVertices) {
    struct Case {
        const char* name;
        int vertices;
        float badCoordinate;  // written into the last vertex used; 0 leaves it
        bool kept;
    };
    const Case cases[] = {
        {"triangle", 3, 0, true},
        {"quad", 4, 0, true},
        {"no vertices", 0, 0, false},
        {"two", 2, 0, false},
        {"five", 5, 0, false},
        {"a thousand", 1000, 0, false},
        {"negative", -4, 0, false},
        {"NaN corner", 4, kNaN, false},
        {"infinite corner", 3, std::numeric_limits<float>::infinity(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        POLYGON3D p = Quad(2, vx::PolygonFlags(4, 5, 6));
        p.nVertices = c.vertices;
        // NaN differs from 0, so it is written too. The rows with an unusable vertex count keep 0
        // here, which keeps the index within vtx.
        if (c.badCoordinate != 0) p.vtx[c.vertices - 1].z = c.badCoordinate;
        const POLYGON3D given = p;
        vx::AcceptOutsidePolygon(p);
        if (c.kept) EXPECT_EQ(std::memcmp(&p, &given, sizeof(p)), 0);
        else EXPECT_TRUE(AllZero(p));
    }
    // The fourth vertex of a triangle is not looked at.
    POLYGON3D triangle = Quad(0);
    triangle.nVertices = 3;
    triangle.vtx[3].x = kNaN;
    vx::AcceptOutsidePolygon(triangle);
    EXPECT_EQ(triangle.nVertices, 3);
}

TEST(PolygonArray, TheDepthSortIsAscendingWithNaNKeysFirst) {
    const std::vector<float> keys = {3.0f, -1.0f, 2.0f};
    std::vector<POLYGON3D> records;
    for (float key : keys) records.push_back(Quad(key));
    std::qsort(records.data(), records.size(), sizeof(POLYGON3D), vx::ComparePolygonDepth);
    std::vector<float> sorted;
    for (const POLYGON3D& p : records) sorted.push_back(p.fDepth);
    EXPECT_EQ(sorted, (std::vector<float>{-1.0f, 2.0f, 3.0f}));

    // A strict weak order: std::sort may use it, and NaN keys gather first.
    std::vector<POLYGON3D> mixed;
    for (float key : {5.0f, kNaN, -7.0f, kNaN, 0.0f, -INFINITY, 2.0f}) mixed.push_back(Quad(key));
    // If NaN compared equal to every key, 5 and -7 would both equal it while differing from each
    // other, and std::sort would have undefined behaviour.
    std::sort(mixed.begin(), mixed.end(),
              [](const POLYGON3D& a, const POLYGON3D& b) { return vx::ComparePolygonDepth(&a, &b) < 0; });
    int nanKeys = 0;
    for (size_t i = 0; i < mixed.size(); ++i) {
        if (std::isnan(mixed[i].fDepth)) {
            ++nanKeys;
            // Two NaN keys and minus infinity share the first three places, in no fixed order
            // among themselves.
            EXPECT_LT(i, 3u) << "NaN keys sort with minus infinity";
        }
    }
    EXPECT_EQ(nanKeys, 2);
    EXPECT_EQ(mixed.back().fDepth, 5.0f);
    const POLYGON3D equalA = Quad(1.5f), equalB = Quad(1.5f);
    EXPECT_EQ(vx::ComparePolygonDepth(&equalA, &equalB), 0);
}

}  // namespace
