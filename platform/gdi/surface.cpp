/*
 * Creates surfaces and manages their pixel memory. Both public creators go through Allocate, which
 * checks the size, obtains a block and passes its ownership to the private constructor; FreePixels
 * later returns it with the same byte count.
 */
#include "platform/gdi/surface.h"

#include <algorithm>
#include <cstring>

#include "platform/kernel/large_blocks.h"

namespace vxp::gdi {

void Surface::FreePixels::operator()(uint32_t* pixels) const { FreeBlock(pixels, bytes); }

Surface::Surface(int width, int height, bool bottomUp, Storage storage)
    : width_(width), height_(height), bottomUp_(bottomUp), storage_(std::move(storage)) {
    // Bottom-up, the top row is last in memory: 4 by 3 pixels puts it at word 4 * 2 = 8, and the
    // negative stride walks back to 0.
    top_ = bottomUp_ ? storage_.get() + ptrdiff_t(width_) * (height_ - 1) : storage_.get();
}

std::shared_ptr<Surface> Surface::Allocate(int width, int height, bool bottomUp) {
    // Multiplied in 64 bits, since the product could overflow int before the comparison.
    if (width <= 0 || height <= 0 || int64_t(width) * height > kMaxPixels) return nullptr;
    const size_t bytes = size_t(width) * size_t(height) * sizeof(uint32_t);
    Storage storage(static_cast<uint32_t*>(AllocateBlock(bytes)), FreePixels{bytes});
    if (!storage) return nullptr;
    if (!StartsZeroFilled(bytes)) std::memset(storage.get(), 0, bytes);
    return std::shared_ptr<Surface>(new Surface(width, height, bottomUp, std::move(storage)));
}

std::shared_ptr<Surface> Surface::Create(int width, int height) { return Allocate(width, height, false); }

std::shared_ptr<Surface> Surface::CreateBottomUp(int width, int height) { return Allocate(width, height, true); }

void Surface::Fill(uint32_t value) { std::fill_n(storage_.get(), size_t(width_) * size_t(height_), value); }

}  // namespace vxp::gdi
