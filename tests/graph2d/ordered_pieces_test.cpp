// Pieces made on the worker pool while the calling thread takes them in
// order: each made once, a failed or throwing one reported, and the same
// when the pool is busy and everything runs on the calling thread.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "graph2d/plot/ordered_pieces.h"
#include "platform/kernel/worker_pool.h"

namespace {

constexpr size_t kPieces = 200;
constexpr size_t kFailing = 77, kThrowing = 78;

// Every piece awaited in order; answers how many the caller found made,
// and checks that each was made exactly once with its own value.
size_t AwaitAll() {
    std::vector<std::atomic<int>> made(kPieces);
    std::vector<size_t> values(kPieces);
    vx::OrderedPieces pieces(kPieces, [&](size_t k) {
        values[k] = k * k;
        ++made[k];
        if (k == kThrowing) throw std::runtime_error("no memory");
        return k != kFailing;
    });
    const std::thread::id caller = std::this_thread::get_id();
    size_t found = 0;
    pieces.Run([&] {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        for (size_t k = 0; k < kPieces; ++k) {
            const bool ok = pieces.Await(k);
            EXPECT_EQ(ok, k != kFailing && k != kThrowing) << "piece " << k;
            EXPECT_EQ(values[k], k * k) << "piece " << k;
            found += ok;
        }
    });
    for (size_t k = 0; k < kPieces; ++k) EXPECT_EQ(made[k].load(), 1) << "piece " << k;
    return found;
}

TEST(OrderedPieces, TheCallerTakesEveryPieceInOrderMadeOnce) {
    for (int round = 0; round < 20; ++round) EXPECT_EQ(AwaitAll(), kPieces - 2);
}

// Inside a task of the pool every call runs on its own thread.
TEST(OrderedPieces, InsideAPoolTaskEverythingRunsOnTheCallingThread) {
    std::atomic<size_t> found{0};
    vxp::ForEachTask(3, [&](size_t) { found += AwaitAll(); });
    EXPECT_EQ(found.load(), 3 * (kPieces - 2));
}

}  // namespace
