// The contiguous, zero-filled storage behind the library's own arrays (value
// arrays, hot spots, rectangles): exact growth unless a grow-by step is set,
// shrinking keeps the storage, a size of 0 frees it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <type_traits>

namespace vx {

// Raised when storage cannot be had; the owners turn it into the
// framework's memory exception.
void ThrowOutOfMemory();

template <class T>
class GrowableBlock {
    static_assert(std::is_trivially_copyable_v<T>, "elements are moved as bytes");

public:
    GrowableBlock() = default;
    ~GrowableBlock() { ::operator delete(data_); }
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
        if (n > size_) std::memset(static_cast<void*>(data_ + size_), 0, sizeof(T) * size_t(n - size_));
        size_ = n;
    }

    // Room for `capacity` elements without changing the size or grow-by.
    void Reserve(int capacity) {
        if (capacity > capacity_) Reallocate(capacity);
    }

    // Drops the elements from n on; the storage stays, even at 0.
    void Truncate(int n) {
        if (n >= 0 && n < size_) size_ = n;
    }

    void Free() {
        ::operator delete(data_);
        data_ = nullptr;
        size_ = capacity_ = 0;
    }

private:
    // The first storage is exactly what is asked.
    int NewCapacity(int n, int limit) const {
        if (!data_) return n;
        const int64_t stepped = int64_t(capacity_) + std::max(growBy_, 0);
        return int(std::min<int64_t>(std::max<int64_t>(stepped, n), limit));
    }

    void Reallocate(int capacity) {
        T* fresh = static_cast<T*>(::operator new(sizeof(T) * size_t(capacity), std::nothrow));
        if (!fresh) ThrowOutOfMemory();
        if (size_ > 0) std::memcpy(static_cast<void*>(fresh), data_, sizeof(T) * size_t(size_));
        ::operator delete(data_);
        data_ = fresh;
        capacity_ = capacity;
    }

    T* data_ = nullptr;
    int size_ = 0;
    int capacity_ = 0;
    int growBy_ = 0;
};

}  // namespace vx
