// Makes the allocations that the library's arrays take without exceptions
// fail from a size on, so a test can watch a memory failure inside an export.
#pragma once

#include <cstddef>

namespace vx::testing {

class ScopedAllocationFailure {
public:
    explicit ScopedAllocationFailure(size_t fromBytes);
    ~ScopedAllocationFailure();
    ScopedAllocationFailure(const ScopedAllocationFailure&) = delete;
    ScopedAllocationFailure& operator=(const ScopedAllocationFailure&) = delete;
};

}  // namespace vx::testing
