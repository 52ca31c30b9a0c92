// GlobalAlloc and its family.  Every block is reached through its handle;
// the data of a block stays where it is until GlobalReAlloc moves it.
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include "handle_table.h"
#include "vxplatform.h"

namespace vxp {
namespace {

// Larger requests fail as out of memory rather than reach the allocator: no
// caller of the layer needs more, and the sanitizers abort on absurd sizes.
constexpr SIZE_T kMaxBlockSize = 0x7FFFFFFF;

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
using BlockData = std::unique_ptr<uint8_t, FreeDeleter>;

struct GlobalBlock {
    BlockData data;
    SIZE_T size = 0;
    UINT flags = 0;
    UINT locks = 0;
};

// A zero-sized block still gets an address of its own, so GlobalHandle can
// tell blocks apart.
BlockData AllocateData(SIZE_T size, bool zeroed) {
    SIZE_T bytes = size == 0 ? 1 : size;
    void* p = zeroed ? std::calloc(bytes, 1) : std::malloc(bytes);
    return BlockData(static_cast<uint8_t*>(p));
}

class GlobalHeap {
public:
    static GlobalHeap& Instance() {
        // Never destroyed: static destructors elsewhere (a framework application
        // object, a chart left at exit) may still call in.
        static GlobalHeap& heap = *new GlobalHeap;
        return heap;
    }

    HGLOBAL Alloc(UINT flags, SIZE_T size) {
        if (size > kMaxBlockSize) return Fail<HGLOBAL>(ERROR_NOT_ENOUGH_MEMORY);
        auto block = std::make_unique<GlobalBlock>();
        block->data = AllocateData(size, (flags & GMEM_ZEROINIT) != 0);
        if (!block->data) return Fail<HGLOBAL>(ERROR_NOT_ENOUGH_MEMORY);
        block->size = size;
        block->flags = flags & (GMEM_MOVEABLE | GMEM_DISCARDABLE | GMEM_SHARE);
        std::lock_guard lock(mutex_);
        const void* address = block->data.get();
        uint32_t value = blocks_.Add(std::move(block));
        byAddress_[address] = value;
        return HGLOBAL(value);
    }

    LPVOID Lock(HGLOBAL h) {
        std::lock_guard lock(mutex_);
        GlobalBlock* block = Find(h);
        if (!block) return nullptr;
        if (block->locks < GMEM_LOCKCOUNT) ++block->locks;
        return block->data.get();
    }

    BOOL Unlock(HGLOBAL h) {
        std::lock_guard lock(mutex_);
        GlobalBlock* block = Find(h);
        if (!block) return FALSE;
        if (block->locks == 0) return Fail<BOOL>(ERROR_NOT_LOCKED);
        if (--block->locks > 0) return TRUE;
        SetLastError(ERROR_SUCCESS);
        return FALSE;
    }

    SIZE_T Size(HGLOBAL h) {
        std::lock_guard lock(mutex_);
        GlobalBlock* block = Find(h);
        return block ? block->size : 0;
    }

    UINT Flags(HGLOBAL h) {
        std::lock_guard lock(mutex_);
        GlobalBlock* block = Find(h);
        if (!block) return GMEM_INVALID_HANDLE;
        return block->locks | (block->flags & GMEM_DISCARDABLE);
    }

    HGLOBAL ReAlloc(HGLOBAL h, SIZE_T size, UINT flags) {
        std::lock_guard lock(mutex_);
        GlobalBlock* block = Find(h);
        if (!block) return nullptr;
        if (flags & GMEM_MODIFY) {
            block->flags = (block->flags & ~(GMEM_MOVEABLE | GMEM_DISCARDABLE)) |
                           (flags & (GMEM_MOVEABLE | GMEM_DISCARDABLE));
            return h;
        }
        if (size > kMaxBlockSize) return Fail<HGLOBAL>(ERROR_NOT_ENOUGH_MEMORY);
        // A fixed block or a locked one has its address in use: it may only
        // move when the caller allows it.  Shrinking never needs to move.
        bool addressInUse = !(block->flags & GMEM_MOVEABLE) || block->locks > 0;
        bool mayMove = !addressInUse || (flags & GMEM_MOVEABLE) != 0;
        if (size > block->size && !mayMove) return Fail<HGLOBAL>(ERROR_NOT_ENOUGH_MEMORY);
        if (size > block->size) {
            if (!Grow(*block, h.value, size, (flags & GMEM_ZEROINIT) != 0))
                return Fail<HGLOBAL>(ERROR_NOT_ENOUGH_MEMORY);
        } else {
            block->size = size;
        }
        return h;
    }

    HGLOBAL Free(HGLOBAL h) {
        if (!h) return nullptr;
        std::lock_guard lock(mutex_);
        std::unique_ptr<GlobalBlock> block = blocks_.Remove(h.value);
        if (!block) return Fail<HGLOBAL>(ERROR_INVALID_HANDLE, h);
        byAddress_.erase(block->data.get());
        return nullptr;
    }

    HGLOBAL HandleOf(LPCVOID address) {
        std::lock_guard lock(mutex_);
        auto it = byAddress_.find(address);
        if (address == nullptr || it == byAddress_.end()) return Fail<HGLOBAL>(ERROR_INVALID_HANDLE);
        return HGLOBAL(it->second);
    }

private:
    template <class T>
    static T Fail(DWORD error, T result = T()) {
        SetLastError(error);
        return result;
    }

    GlobalBlock* Find(HGLOBAL h) {
        GlobalBlock* block = blocks_.Find(h.value);
        if (!block) SetLastError(ERROR_INVALID_HANDLE);
        return block;
    }

    bool Grow(GlobalBlock& block, uint32_t value, SIZE_T size, bool zeroTail) {
        BlockData data = AllocateData(size, zeroTail);
        if (!data) return false;
        std::memcpy(data.get(), block.data.get(), block.size);
        byAddress_.erase(block.data.get());
        block.data = std::move(data);
        block.size = size;
        byAddress_[block.data.get()] = value;
        return true;
    }

    std::mutex mutex_;
    HandleTable<GlobalBlock> blocks_{HandleKind::Global};
    std::unordered_map<const void*, uint32_t> byAddress_;
};

}  // namespace
}  // namespace vxp

HGLOBAL GlobalAlloc(UINT uFlags, SIZE_T dwBytes) { return vxp::GlobalHeap::Instance().Alloc(uFlags, dwBytes); }
LPVOID GlobalLock(HGLOBAL hMem) { return vxp::GlobalHeap::Instance().Lock(hMem); }
BOOL GlobalUnlock(HGLOBAL hMem) { return vxp::GlobalHeap::Instance().Unlock(hMem); }
SIZE_T GlobalSize(HGLOBAL hMem) { return vxp::GlobalHeap::Instance().Size(hMem); }
HGLOBAL GlobalReAlloc(HGLOBAL hMem, SIZE_T dwBytes, UINT uFlags) {
    return vxp::GlobalHeap::Instance().ReAlloc(hMem, dwBytes, uFlags);
}
HGLOBAL GlobalFree(HGLOBAL hMem) { return vxp::GlobalHeap::Instance().Free(hMem); }
HGLOBAL GlobalHandle(LPCVOID pMem) { return vxp::GlobalHeap::Instance().HandleOf(pMem); }
UINT GlobalFlags(HGLOBAL hMem) { return vxp::GlobalHeap::Instance().Flags(hMem); }
