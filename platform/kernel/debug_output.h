// Capture of OutputDebugString for tests.
#pragma once

#include <functional>

#include "vxplatform.h"

namespace vxp {

using DebugSink = std::function<void(const char* text)>;

// The sink receives every text written from then on, in addition to
// standard error; an empty function removes it.
VXPLATFORM_API void SetDebugSink(DebugSink sink);

// Installs a sink for the lifetime of a test scope.
class ScopedDebugSink {
public:
    explicit ScopedDebugSink(DebugSink sink) { SetDebugSink(std::move(sink)); }
    ~ScopedDebugSink() { SetDebugSink(nullptr); }
    ScopedDebugSink(const ScopedDebugSink&) = delete;
    ScopedDebugSink& operator=(const ScopedDebugSink&) = delete;
};

}  // namespace vxp
