// Work the calling thread hands, one item after another, to the pool's
// threads that serve it while the caller goes on: the caller's own part of
// a job stays short, and the items are done where a thread is free.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

namespace vx {

class HandedWork {
public:
    // Items 0 .. most - 1, item j done by work(j) on whichever thread
    // takes it; work never throws.
    HandedWork(size_t most, std::function<void(size_t)> work);

    // The item Hand hands next, and whether there is one left to hand.
    size_t Next() const { return handed_.load(std::memory_order_relaxed); }
    bool CanHand() const { return Next() < most_; }
    // Hands item Next(), whose data the caller has set; from the caller
    // only, while CanHand.
    void Hand();
    // From the caller: does the items handed that no thread took and waits
    // for the others; afterwards every item handed is done.
    void Settle();
    // From the serving threads: does the items handed until Close, or
    // until none came for a while (the caller's Settle does the rest).
    void Serve();
    // From the caller, once it settled and hands nothing more: Serve
    // returns.
    void Close();

private:
    // Does one item handed that no thread took; false when there is none.
    bool DoOne();

    const size_t most_;
    const std::function<void(size_t)> work_;
    std::atomic<size_t> handed_{0}, taken_{0}, done_{0};
    std::atomic<bool> closed_{false};
};

}  // namespace vx
