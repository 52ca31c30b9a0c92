#include "debug_output.h"

#include <cstdio>
#include <memory>
#include <mutex>

namespace vxp {
namespace {

struct SinkSlot {
    std::mutex mutex;
    std::shared_ptr<const DebugSink> sink;
};

// Never destroyed: messages written from static destructors still arrive.
SinkSlot& Slot() {
    static SinkSlot& slot = *new SinkSlot;
    return slot;
}

// A copy, so a sink may write debug output itself or replace itself.
std::shared_ptr<const DebugSink> CurrentSink() {
    std::lock_guard lock(Slot().mutex);
    return Slot().sink;
}

}  // namespace

void SetDebugSink(DebugSink newSink) {
    auto replacement = newSink ? std::make_shared<const DebugSink>(std::move(newSink)) : nullptr;
    std::lock_guard lock(Slot().mutex);
    Slot().sink = std::move(replacement);
}

}  // namespace vxp

void OutputDebugStringA(LPCSTR lpOutputString) {
    if (lpOutputString == nullptr) return;
    std::fputs(lpOutputString, stderr);
    if (auto current = vxp::CurrentSink()) (*current)(lpOutputString);
}
