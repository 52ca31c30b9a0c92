#include "platform/kernel/byte_buffer.h"

#include <algorithm>
#include <new>
#include <utility>

#include "platform/kernel/bulk_copy.h"
#include "platform/kernel/large_blocks.h"

namespace vxp {
namespace {

// The first storage of a growing buffer: a small record or two.
constexpr size_t kFirstCapacity = 256;

}  // namespace

ByteBuffer::ByteBuffer(const uint8_t* first, const uint8_t* last) {
    Resize(size_t(last - first));
    if (size_ > 0) CopyBytes(data_, first, size_);
}

ByteBuffer::ByteBuffer(const ByteBuffer& other) : ByteBuffer(other.begin(), other.end()) {}

ByteBuffer::ByteBuffer(ByteBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

ByteBuffer& ByteBuffer::operator=(ByteBuffer other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
    return *this;
}

ByteBuffer::~ByteBuffer() { FreeBlock(data_, capacity_); }

void ByteBuffer::Grow(size_t size) {
    size_t capacity = std::max({size, capacity_ * 2, kFirstCapacity});
    void* grown = StartsZeroFilled(capacity) && !StartsZeroFilled(capacity_) ? BecomeLarge(capacity)
                                                                             : ResizeBlock(data_, capacity_, capacity, size_);
    if (!grown) throw std::bad_alloc();
    data_ = static_cast<uint8_t*>(grown);
    capacity_ = capacity;
}

// The bytes moved into a large block, one whose pages a freed block left
// in memory where there is one; capacity becomes its size.
void* ByteBuffer::BecomeLarge(size_t& capacity) {
    void* large = AcquireBlock(capacity);
    if (!large) return nullptr;
    if (size_ > 0) CopyBytes(large, data_, size_);
    FreeBlock(data_, capacity_);
    return large;
}

}  // namespace vxp
