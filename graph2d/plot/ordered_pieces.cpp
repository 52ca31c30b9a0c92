#include "graph2d/plot/ordered_pieces.h"

#include <chrono>
#include <thread>
#include <utility>

#include "platform/kernel/worker_pool.h"

namespace vx {
namespace {

using Clock = std::chrono::steady_clock;

// A worker put off its core holds its piece for a scheduler's time slice,
// many times what the piece takes: past this many times the usual time,
// the caller makes the piece again rather than wait.
constexpr int64_t kPatiencePieces = 2;

// Whether make(k, spare) made the piece; nothing thrown may leave a task,
// or the caller would never be given its own.
bool MakeSafely(const std::function<bool(size_t, bool)>& make, size_t k, bool spare) {
    try {
        return make(k, spare);
    } catch (...) {
        return false;
    }
}

}  // namespace

OrderedPieces::OrderedPieces(size_t count, std::function<bool(size_t, bool)> make)
    : count_(count), make_(std::move(make)), states_(std::make_unique<std::atomic<uint8_t>[]>(count)) {}

// A task for each of the pool's threads: the calling thread's first runs
// use, the others take pieces, serve the handed work, and then wait until
// use has begun, so that no worker takes a second task and the caller is
// sure to get one.  With the pool busy the caller runs the tasks in turn,
// use first, Await makes the pieces it needs and the handed work is done
// as use settles it.
void OrderedPieces::Run(const std::function<void()>& use, HandedWork* handed) {
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> begun{false};
    vxp::ForEachTask(vxp::PoolThreads(), [&](size_t) {
        if (std::this_thread::get_id() == caller && !begun.exchange(true)) {
            begun.notify_all();
            // The servers leave even where use throws.
            const struct Closing {
                HandedWork* handed;
                ~Closing() {
                    if (handed) handed->Settle(), handed->Close();
                }
            } closing{handed};
            return use();
        }
        MakeRest();
        if (handed) handed->Serve();
        begun.wait(false);
    });
}

auto OrderedPieces::Await(size_t k) -> Made {
    for (size_t next = next_.load(); next <= k;)
        if (next_.compare_exchange_weak(next, next + 1)) Make(next++);
    std::atomic<uint8_t>& state = states_[k];
    if (state.load(std::memory_order_acquire) == kPending) WaitOrMakeSpare(k);
    uint8_t now;
    while ((now = state.load(std::memory_order_acquire)) == kPending) state.wait(kPending, std::memory_order_acquire);
    return now == kMade ? Made::kInPlace : now == kMadeSpare ? Made::kInSpare : Made::kNot;
}

void OrderedPieces::WaitOrMakeSpare(size_t k) {
    const int64_t usual = pieceNanoseconds_.load(std::memory_order_relaxed);
    if (usual == 0) return;
    const Clock::time_point until = Clock::now() + std::chrono::nanoseconds(kPatiencePieces * usual);
    std::atomic<uint8_t>& state = states_[k];
    while (state.load(std::memory_order_acquire) == kPending)
        if (Clock::now() >= until) {
            if (MakeSafely(make_, k, true)) Finish(k, kMadeSpare);
            return;
        } else {
            vxp::SpinPause();
        }
}

void OrderedPieces::Make(size_t k) {
    const Clock::time_point start = Clock::now();
    const bool made = MakeSafely(make_, k, false);
    pieceNanoseconds_.store(std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count(),
                            std::memory_order_relaxed);
    Finish(k, made ? kMade : kFailed);
}

void OrderedPieces::Finish(size_t k, State made) {
    uint8_t pending = kPending;
    if (!states_[k].compare_exchange_strong(pending, made, std::memory_order_acq_rel)) return;
    states_[k].notify_all();
}

void OrderedPieces::MakeRest() {
    for (size_t k; (k = next_.fetch_add(1)) < count_;) Make(k);
}

}  // namespace vx
