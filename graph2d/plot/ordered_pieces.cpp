#include "graph2d/plot/ordered_pieces.h"

#include <thread>
#include <utility>

#include "platform/kernel/worker_pool.h"

namespace vx {

OrderedPieces::OrderedPieces(size_t count, std::function<bool(size_t)> make)
    : count_(count), make_(std::move(make)), states_(std::make_unique<std::atomic<uint8_t>[]>(count)) {}

// A task for each of the pool's threads: the calling thread's first runs
// use, the others take pieces.  Should the workers take every task first,
// use runs once they are done; should the pool be busy, the caller runs
// the tasks in turn, use first, and Await makes the pieces it needs.
void OrderedPieces::Run(const std::function<void()>& use) {
    const std::thread::id caller = std::this_thread::get_id();
    bool used = false;
    vxp::ForEachTask(vxp::PoolThreads(), [&](size_t) {
        if (std::this_thread::get_id() == caller && !std::exchange(used, true)) return use();
        MakeRest();
    });
    if (!used) use();
}

bool OrderedPieces::Await(size_t k) {
    for (size_t next = next_.load(); next <= k;)
        if (next_.compare_exchange_weak(next, next + 1)) Make(next++);
    std::atomic<uint8_t>& state = states_[k];
    uint8_t now;
    while ((now = state.load(std::memory_order_acquire)) == kPending) state.wait(kPending, std::memory_order_acquire);
    return now == kMade;
}

void OrderedPieces::Make(size_t k) {
    states_[k].store(make_(k) ? kMade : kFailed, std::memory_order_release);
    states_[k].notify_one();
}

void OrderedPieces::MakeRest() {
    for (size_t k; (k = next_.fetch_add(1)) < count_;) Make(k);
}

}  // namespace vx
