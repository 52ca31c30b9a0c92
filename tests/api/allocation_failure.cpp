#include "allocation_failure.h"

#include <new>

namespace {

size_t failFrom = 0;  // 0: nothing fails

}  // namespace

namespace vx::testing {

ScopedAllocationFailure::ScopedAllocationFailure(size_t fromBytes) { failFrom = fromBytes; }
ScopedAllocationFailure::~ScopedAllocationFailure() { failFrom = 0; }

}  // namespace vx::testing

// The replaceable non-throwing form, taking its memory from the ordinary
// one so that the usual delete releases it.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (failFrom != 0 && size >= failFrom) return nullptr;
    try {
        return ::operator new(size);
    } catch (...) {
        return nullptr;
    }
}
