/*
 * Checks the global memory calls on handles: lock counts, sizes, reallocation, flags and errors. A
 * handle stands for a block whose memory may move, so the tests reach the bytes through GlobalLock
 * and compare handles and addresses separately. GlobalFree returns null on success, which is why
 * EXPECT_FALSE around it means that the block was freed.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/kernel/handle_table.h"
#include "vxplatform.h"

namespace {

TEST(GlobalMemory, LockCountsRiseAndFallWithTheSystemsResults) {
    HGLOBAL h = GlobalAlloc(GHND, 16);
    ASSERT_TRUE(h);
    void* first = GlobalLock(h);
    void* second = GlobalLock(h);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(GlobalFlags(h) & GMEM_LOCKCOUNT, 2u);
    EXPECT_EQ(GlobalHandle(first), h);

    EXPECT_TRUE(GlobalUnlock(h));
    // The unlock that brings the count to 0 returns false as well, with ERROR_SUCCESS. The stale
    // error set here shows that the call really writes that value; the next unlock finds nothing
    // locked and reports ERROR_NOT_LOCKED.
    SetLastError(ERROR_INVALID_HANDLE);
    EXPECT_FALSE(GlobalUnlock(h));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_FALSE(GlobalUnlock(h));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_LOCKED));
    EXPECT_FALSE(GlobalFree(h));
}

TEST(GlobalMemory, ZeroInitAndSize) {
    for (UINT flags : {UINT(GPTR), UINT(GHND), UINT(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_SHARE)}) {
        HGLOBAL h = GlobalAlloc(flags, 1000);
        ASSERT_TRUE(h) << flags;
        EXPECT_EQ(GlobalSize(h), 1000u);
        auto* p = static_cast<unsigned char*>(GlobalLock(h));
        ASSERT_NE(p, nullptr);
        for (int i = 0; i < 1000; ++i) ASSERT_EQ(p[i], 0) << i;
        GlobalUnlock(h);
        EXPECT_FALSE(GlobalFree(h));
    }
}

TEST(GlobalMemory, ReAllocKeepsContentsAndZeroesTheGrownTail) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 4);
    std::memcpy(GlobalLock(h), "abcd", 4);
    GlobalUnlock(h);

    HGLOBAL grown = GlobalReAlloc(h, 4096, GMEM_MOVEABLE | GMEM_ZEROINIT);
    // Growing may move the memory, but the handle stays the same.
    ASSERT_EQ(grown, h);
    EXPECT_EQ(GlobalSize(h), 4096u);
    // This lock is held until the block is freed, so the reallocations below act on a locked
    // block.
    auto* p = static_cast<const char*>(GlobalLock(h));
    EXPECT_EQ(std::memcmp(p, "abcd", 4), 0);
    for (int i = 4; i < 4096; ++i) ASSERT_EQ(p[i], 0) << i;
    EXPECT_EQ(GlobalHandle(p), h);

    // Locked and not allowed to move: growing fails and leaves the block as
    // it was; shrinking works in place.
    EXPECT_FALSE(GlobalReAlloc(h, 1 << 20, 0));
    EXPECT_EQ(GlobalSize(h), 4096u);
    EXPECT_EQ(GlobalReAlloc(h, 2, 0), h);
    EXPECT_EQ(GlobalLock(h), p);
    EXPECT_EQ(GlobalSize(h), 2u);
    EXPECT_FALSE(GlobalFree(h));
}

TEST(GlobalMemory, BadHandlesAndImpossibleSizesFailCleanly) {
    HGLOBAL live = GlobalAlloc(GMEM_MOVEABLE, 8);
    std::memcpy(GlobalLock(live), "survivor", 8);
    HGLOBAL stale = GlobalAlloc(GMEM_FIXED, 8);
    GlobalFree(stale);

    // Null, a freed handle, a value that was not handed out, and the live handle with its upper
    // bits changed. The last must not reach the live block, whose bytes are checked at the end.
    for (HGLOBAL bad : {HGLOBAL(), stale, HGLOBAL(12345u), HGLOBAL(live.value + 0x01000000u)}) {
        SCOPED_TRACE(bad.value);
        SetLastError(0);
        EXPECT_EQ(GlobalLock(bad), nullptr);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
        EXPECT_FALSE(GlobalUnlock(bad));
        EXPECT_EQ(GlobalSize(bad), 0u);
        EXPECT_FALSE(GlobalReAlloc(bad, 16, GMEM_MOVEABLE));
        EXPECT_EQ(GlobalFlags(bad), static_cast<UINT>(GMEM_INVALID_HANDLE));
        if (bad) {
            // On failure GlobalFree gives the handle back; null would look like success here, so
            // it is checked apart.
            EXPECT_EQ(GlobalFree(bad), bad);
        }
    }
    EXPECT_FALSE(GlobalFree(HGLOBAL()));
    EXPECT_FALSE(GlobalHandle(nullptr));

    SetLastError(0);
    EXPECT_FALSE(GlobalAlloc(GMEM_MOVEABLE, SIZE_MAX));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
    // A failed reallocation leaves the old block, its size and its bytes in place.
    EXPECT_FALSE(GlobalReAlloc(live, SIZE_MAX, GMEM_MOVEABLE));
    EXPECT_EQ(GlobalSize(live), 8u);
    EXPECT_EQ(std::memcmp(GlobalLock(live), "survivor", 8), 0);
    EXPECT_FALSE(GlobalFree(live));
}

TEST(GlobalMemory, FreeReturnsTheLiveCountAndUnlockedFreeWorks) {
    size_t before = vxp::LiveHandleCount(vxp::HandleKind::Global);
    // A block of zero bytes still gets its own handle and an address unlike that of any other live
    // block.
    HGLOBAL a = GlobalAlloc(GMEM_FIXED, 0);
    HGLOBAL b = GlobalAlloc(GMEM_MOVEABLE, 1);
    ASSERT_TRUE(a && b);
    EXPECT_GT(a.value, 32000u);
    EXPECT_NE(GlobalLock(a), GlobalLock(b));
    EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::Global), before + 2);
    // A locked block may be freed, as on the system.
    EXPECT_FALSE(GlobalFree(a));
    EXPECT_FALSE(GlobalFree(b));
    EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::Global), before);
}

TEST(GlobalMemory, FixedBlocksMoveOnlyWhenAllowed) {
    HGLOBAL h = GlobalAlloc(GPTR, 8);
    void* p = GlobalLock(h);
    GlobalUnlock(h);
    // Without GMEM_MOVEABLE the growth is refused even though the block is unlocked, and its
    // address stays.
    EXPECT_FALSE(GlobalReAlloc(h, 1 << 20, 0));
    EXPECT_EQ(GlobalLock(h), p);
    GlobalUnlock(h);
    EXPECT_EQ(GlobalReAlloc(h, 1 << 20, GMEM_MOVEABLE), h);
    EXPECT_EQ(GlobalSize(h), size_t(1) << 20);
    GlobalFree(h);
}

TEST(GlobalMemory, ModifyChangesFlagsOnly) {
    HGLOBAL h = GlobalAlloc(GMEM_FIXED, 10);
    // With GMEM_MODIFY the size argument is ignored, so passing 0 leaves the 10 bytes and changes
    // just the flags.
    EXPECT_EQ(GlobalReAlloc(h, 0, GMEM_MODIFY | GMEM_MOVEABLE | GMEM_DISCARDABLE), h);
    EXPECT_EQ(GlobalSize(h), 10u);
    EXPECT_TRUE(GlobalFlags(h) & GMEM_DISCARDABLE);
    GlobalFree(h);
}

}  // namespace
