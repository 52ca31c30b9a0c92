// Exported printing calls return failure rather than let an exception (out
// of memory) cross into a C caller.
#pragma once

#include <new>

#include "vxplatform.h"

namespace vxp::print {

template <class R, class Body>
R Guarded(R failure, Body&& body) {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    } catch (...) {
        SetLastError(ERROR_INVALID_FUNCTION);
    }
    return failure;
}

}  // namespace vxp::print
