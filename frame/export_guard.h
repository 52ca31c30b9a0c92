// Every export runs its body through GuardedExport, so that no framework or
// C++ exception crosses into the host.
#pragma once

#include "platform/afx/afx.h"

namespace vx {

template <class Result, class Body>
Result GuardedExport(Result failure, Body&& body) noexcept {
    try {
        return body();
    } catch (CException* e) {
        e->Delete();
    } catch (...) {
    }
    return failure;
}

}  // namespace vx
