#include "graph2d/plot/ordered_pieces.h"

#include <thread>
#include <utility>

#include "platform/kernel/worker_pool.h"

namespace vx {

OrderedPieces::OrderedPieces(size_t count, std::function<bool(size_t)> make)
    : count_(count), make_(std::move(make)), states_(std::make_unique<std::atomic<uint8_t>[]>(count)) {}

// A task for each of the pool's threads: the calling thread's first runs
// use, the others take pieces and then wait until use has begun, so that
// no worker takes a second task and the caller is sure to get one.  With
// the pool busy the caller runs the tasks in turn, use first, and Await
// makes the pieces it needs.
void OrderedPieces::Run(const std::function<void()>& use) {
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> begun{false};
    vxp::ForEachTask(vxp::PoolThreads(), [&](size_t) {
        if (std::this_thread::get_id() == caller && !begun.exchange(true)) {
            begun.notify_all();
            return use();
        }
        MakeRest();
        begun.wait(false);
    });
}

bool OrderedPieces::Await(size_t k) {
    for (size_t next = next_.load(); next <= k;)
        if (next_.compare_exchange_weak(next, next + 1)) Make(next++);
    std::atomic<uint8_t>& state = states_[k];
    uint8_t now;
    while ((now = state.load(std::memory_order_acquire)) == kPending) state.wait(kPending, std::memory_order_acquire);
    return now == kMade;
}

// Nothing thrown may leave a task: the caller would never be given its own.
void OrderedPieces::Make(size_t k) {
    bool made = false;
    try {
        made = make_(k);
    } catch (...) {
        made = false;
    }
    states_[k].store(made ? kMade : kFailed, std::memory_order_release);
    states_[k].notify_one();
}

void OrderedPieces::MakeRest() {
    for (size_t k; (k = next_.fetch_add(1)) < count_;) Make(k);
}

}  // namespace vx
