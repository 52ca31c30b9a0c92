#include "graph2d/plot/handed_work.h"

#include <chrono>
#include <utility>

#include "platform/kernel/worker_pool.h"

namespace vx {
namespace {

using Clock = std::chrono::steady_clock;

// A serving thread waits this long for the next item on its core before
// it leaves: items come a few microseconds apart while the caller draws,
// and a thread put to sleep would take tens of microseconds to come back
// (the caller's job waits for it to leave).
constexpr std::chrono::microseconds kAwake{100};

}  // namespace

HandedWork::HandedWork(size_t most, std::function<void(size_t)> work) : most_(most), work_(std::move(work)) {}

void HandedWork::Hand() { handed_.fetch_add(1, std::memory_order_release); }

void HandedWork::Close() { closed_.store(true, std::memory_order_release); }

bool HandedWork::DoOne() {
    size_t item = taken_.load(std::memory_order_relaxed);
    do {
        if (item >= handed_.load(std::memory_order_acquire)) return false;
    } while (!taken_.compare_exchange_weak(item, item + 1, std::memory_order_acquire, std::memory_order_relaxed));
    work_(item);
    done_.fetch_add(1, std::memory_order_release);
    return true;
}

void HandedWork::Settle() {
    while (DoOne()) {
    }
    const size_t handed = handed_.load(std::memory_order_relaxed);
    while (done_.load(std::memory_order_acquire) < handed) vxp::SpinPause();
}

void HandedWork::Serve() {
    Clock::time_point idleSince = Clock::now();
    while (!closed_.load(std::memory_order_acquire)) {
        if (DoOne()) {
            idleSince = Clock::now();
            continue;
        }
        if (Clock::now() - idleSince >= kAwake) return;
        vxp::SpinPause();
    }
}

}  // namespace vx
