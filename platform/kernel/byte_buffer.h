// A growable run of bytes for what may reach megabytes (metafiles), in the
// large-block store: growing fills nothing and, once large, copies nothing
// (the system moves the pages); a large one takes the pages that an earlier
// block freed.  Bytes it grows by are undefined until
// written.  Copies are deep; memory that cannot be had raises
// std::bad_alloc, as a vector's growth does.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vxp {

class ByteBuffer {
public:
    ByteBuffer() = default;
    ByteBuffer(const uint8_t* first, const uint8_t* last);
    ByteBuffer(const ByteBuffer& other);
    ByteBuffer(ByteBuffer&& other) noexcept;
    ByteBuffer& operator=(ByteBuffer other) noexcept;
    ~ByteBuffer();

    uint8_t* data() { return data_; }
    const uint8_t* data() const { return data_; }
    size_t size() const { return size_; }
    size_t capacity() const { return capacity_; }
    bool empty() const { return size_ == 0; }
    uint8_t* begin() { return data_; }
    uint8_t* end() { return data_ + size_; }
    const uint8_t* begin() const { return data_; }
    const uint8_t* end() const { return data_ + size_; }

    // The size made `size`, the storage at least doubling when it must grow.
    void Resize(size_t size) {
        if (size > capacity_) Grow(size);
        size_ = size;
    }
    // Room for `capacity` bytes, grown as Resize grows it: a writer that
    // knows its size ahead makes one block for it, not a chain of copies.
    void Reserve(size_t capacity) {
        if (capacity > capacity_) Grow(capacity);
    }

private:
    void Grow(size_t size);
    void* BecomeLarge(size_t& capacity);

    uint8_t* data_ = nullptr;
    size_t size_ = 0;
    size_t capacity_ = 0;
};

}  // namespace vxp
