// The contiguous, zero-filled storage behind the library's own arrays (value
// arrays, hot spots, rectangles): exact growth unless a grow-by step is set,
// shrinking keeps the storage, a size of 0 frees it.  Large storage comes
// zero-filled from the system, so growing into it writes nothing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "platform/kernel/large_blocks.h"

namespace vx {

// Raised when storage cannot be had; the owners turn it into the
// framework's memory exception.
void ThrowOutOfMemory();

template <class T>
class GrowableBlock {
    static_assert(std::is_trivially_copyable_v<T>, "elements are moved as bytes");

public:
    GrowableBlock() = default;
    ~GrowableBlock() { vxp::FreeBlock(Storage(), Bytes(front_ + capacity_)); }
    GrowableBlock(const GrowableBlock&) = delete;
    GrowableBlock& operator=(const GrowableBlock&) = delete;

    int GetSize() const { return size_; }
    int GetCapacity() const { return capacity_; }
    int GetGrowBy() const { return growBy_; }
    T* GetData() { return data_; }
    const T* GetData() const { return data_; }

    // A negative count or one above `limit` leaves the block as it is (and
    // keeps the grow-by); a memory failure keeps the old storage and size.
    void SetSize(int n, int growBy = -1, int limit = std::numeric_limits<int>::max()) {
        if (n < 0 || n > limit) return;
        if (growBy != -1) growBy_ = growBy;
        if (n == 0) {
            Free();
            return;
        }
        if (n > capacity_) Reallocate(NewCapacity(n, limit));
        if (n > size_) ClearFrom(size_, n);
        size_ = n;
    }

    // One element more at the end, where the storage has room for it: the
    // append of a list filled one by one, which has no zeros to write first.
    // False, with nothing stored, where it has none.
    bool AppendInPlace(const T& value) {
        if (size_ >= capacity_) return false;
        data_[size_++] = value;
        zeroFrom_ = std::max(zeroFrom_, size_);
        return true;
    }

    // Room for `capacity` elements without changing the size or grow-by.
    void Reserve(int capacity) {
        if (capacity > capacity_) Reallocate(capacity);
    }

    // Drops the elements from n on; the storage stays, even at 0.
    void Truncate(int n) {
        if (n >= 0 && n < size_) size_ = n;
    }

    // Drops the first `count` elements, the size unchanged: element i + count
    // becomes element i, and the last `count` elements are the caller's to
    // write.  The block's start moves along its storage, so the elements
    // move only once the room behind them is used up (an eighth of the size
    // is kept there for this).  False, with the block as it was, when the
    // count is out of range or that room cannot be had.
    bool DropFront(int count) {
        if (count <= 0 || count > size_) return false;
        if (capacity_ - size_ < count && !MakeRoomBehind(std::max(count, size_ / 8))) return false;
        data_ += count;
        front_ += count;
        capacity_ -= count;
        zeroFrom_ = std::max(zeroFrom_ - count, size_);
        return true;
    }

    void Free() {
        vxp::FreeBlock(Storage(), Bytes(front_ + capacity_));
        data_ = nullptr;
        size_ = capacity_ = zeroFrom_ = front_ = 0;
    }

private:
    static size_t Bytes(int count) { return sizeof(T) * size_t(count); }

    T* Storage() const { return data_ - front_; }

    // `room` free elements behind the last one: the elements move back to
    // the storage's start when the storage has that room, else to fresh
    // storage.
    bool MakeRoomBehind(int room) {
        const int64_t needed = int64_t(size_) + room;
        if (needed > std::numeric_limits<int>::max()) return false;
        if (front_ + capacity_ < needed) return TryReallocate(int(needed));
        T* storage = Storage();
        std::memmove(static_cast<void*>(storage), data_, Bytes(size_));
        data_ = storage;
        capacity_ += front_;
        zeroFrom_ += front_;
        front_ = 0;
        return true;
    }

    // Zeros in the elements from..to-1, which then belong to the array;
    // those from zeroFrom_ on still hold the system's zeros.
    void ClearFrom(int from, int to) {
        const int end = std::min(to, zeroFrom_);
        if (from < end) std::memset(static_cast<void*>(data_ + from), 0, Bytes(end - from));
        zeroFrom_ = std::max(zeroFrom_, to);
    }

    // The first storage is exactly what is asked.
    int NewCapacity(int n, int limit) const {
        if (!data_) return n;
        const int64_t stepped = int64_t(capacity_) + std::max(growBy_, 0);
        return int(std::min<int64_t>(std::max<int64_t>(stepped, n), limit));
    }

    void Reallocate(int capacity) {
        if (!TryReallocate(capacity)) ThrowOutOfMemory();
    }

    bool TryReallocate(int capacity) {
        T* fresh = static_cast<T*>(vxp::AllocateBlock(Bytes(capacity)));
        if (!fresh) return false;
        if (size_ > 0) std::memcpy(static_cast<void*>(fresh), data_, Bytes(size_));
        vxp::FreeBlock(Storage(), Bytes(front_ + capacity_));
        data_ = fresh;
        front_ = 0;
        capacity_ = capacity;
        zeroFrom_ = vxp::StartsZeroFilled(Bytes(capacity)) ? size_ : capacity;
        return true;
    }

    T* data_ = nullptr;
    int front_ = 0;  // elements of the storage before data_, dropped
    int size_ = 0;
    int capacity_ = 0;  // from data_ on
    int zeroFrom_ = 0;
    int growBy_ = 0;
};

}  // namespace vx
