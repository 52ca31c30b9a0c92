// A chart's state as a host keeps it: stored into a memory block by
// VXstore and loaded back from one by VXload.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "frame/archive_util.h"
#include "vxgraphs.h"

namespace vx::testing {

inline Bytes Stored(HWND chart) {
    HGLOBAL block{};
    DWORD size = 0;
    EXPECT_TRUE(VXstore(chart, &block, &size));
    const auto* bytes = static_cast<const BYTE*>(GlobalLock(block));
    Bytes stored(bytes, bytes + size);
    GlobalUnlock(block);
    GlobalFree(block);
    return stored;
}

inline BOOL Load(HWND chart, const Bytes& bytes) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
    GlobalUnlock(block);
    const BOOL loaded = VXload(chart, &block);
    GlobalFree(block);
    return loaded;
}

}  // namespace vx::testing
