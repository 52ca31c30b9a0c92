#include "allocation_failure.h"

#include <dlfcn.h>

#include <new>

namespace {

size_t failFrom = 0;  // 0: nothing fails
bool throwingFails = false;

// The throwing form that the one below stands in front of: the next
// definition after the program's own (the standard library's, or the
// sanitizer's), so that the usual delete releases what it returns.
void* NextOperatorNew(std::size_t size) {
    using New = void* (*)(std::size_t);
    static const New next = reinterpret_cast<New>(dlsym(RTLD_NEXT, "_Znwm"));
    return next(size);
}

}  // namespace

namespace vx::testing {

ScopedAllocationFailure::ScopedAllocationFailure(size_t fromBytes, FailingForms forms) {
    failFrom = fromBytes;
    throwingFails = forms == FailingForms::All;
}

ScopedAllocationFailure::~ScopedAllocationFailure() {
    failFrom = 0;
    throwingFails = false;
}

}  // namespace vx::testing

void* operator new(std::size_t size) {
    if (throwingFails && failFrom != 0 && size >= failFrom) throw std::bad_alloc();
    return NextOperatorNew(size);
}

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
