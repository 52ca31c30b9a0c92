#include "platform/gdi/surface.h"

#include <algorithm>
#include <new>

namespace vxp::gdi {

Surface::Surface(int width, int height, bool bottomUp, std::unique_ptr<uint32_t[]> storage)
    : width_(width), height_(height), bottomUp_(bottomUp), storage_(std::move(storage)) {
    top_ = bottomUp_ ? storage_.get() + ptrdiff_t(width_) * (height_ - 1) : storage_.get();
}

std::shared_ptr<Surface> Surface::Allocate(int width, int height, bool bottomUp) {
    if (width <= 0 || height <= 0 || int64_t(width) * height > kMaxPixels) return nullptr;
    std::unique_ptr<uint32_t[]> storage(new (std::nothrow) uint32_t[size_t(width) * size_t(height)]());
    if (!storage) return nullptr;
    return std::shared_ptr<Surface>(new Surface(width, height, bottomUp, std::move(storage)));
}

std::shared_ptr<Surface> Surface::Create(int width, int height) { return Allocate(width, height, false); }

std::shared_ptr<Surface> Surface::CreateBottomUp(int width, int height) { return Allocate(width, height, true); }

void Surface::Fill(uint32_t value) { std::fill_n(storage_.get(), size_t(width_) * size_t(height_), value); }

}  // namespace vxp::gdi
