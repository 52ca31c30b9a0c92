// Makes the allocations that the library's arrays take without exceptions
// fail from a size on, so a test can watch a memory failure inside an export;
// with FailingForms::All the throwing allocations of the standard containers
// fail from that size too.
#pragma once

#include <cstddef>

namespace vx::testing {

enum class FailingForms { NoThrow, All };

class ScopedAllocationFailure {
public:
    explicit ScopedAllocationFailure(size_t fromBytes, FailingForms forms = FailingForms::NoThrow);
    ~ScopedAllocationFailure();
    ScopedAllocationFailure(const ScopedAllocationFailure&) = delete;
    ScopedAllocationFailure& operator=(const ScopedAllocationFailure&) = delete;
};

}  // namespace vx::testing
