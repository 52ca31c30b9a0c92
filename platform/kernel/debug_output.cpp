#include "debug_output.h"

#include <cstdio>
#include <memory>
#include <mutex>

namespace vxp {
namespace {

std::mutex sinkMutex;
std::shared_ptr<const DebugSink> sink;

// A copy, so a sink may write debug output itself or replace itself.
std::shared_ptr<const DebugSink> CurrentSink() {
    std::lock_guard lock(sinkMutex);
    return sink;
}

}  // namespace

void SetDebugSink(DebugSink newSink) {
    auto replacement = newSink ? std::make_shared<const DebugSink>(std::move(newSink)) : nullptr;
    std::lock_guard lock(sinkMutex);
    sink = std::move(replacement);
}

}  // namespace vxp

void OutputDebugStringA(LPCSTR lpOutputString) {
    if (lpOutputString == nullptr) return;
    std::fputs(lpOutputString, stderr);
    if (auto current = vxp::CurrentSink()) (*current)(lpOutputString);
}
