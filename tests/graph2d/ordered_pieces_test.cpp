// Pieces made on the worker pool while the calling thread takes them in
// order: each made once, a failed or throwing one reported, and the same
// when the pool is busy and everything runs on the calling thread; work
// the caller hands on meanwhile done once each by the time Run returns.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "graph2d/plot/ordered_pieces.h"
#include "platform/kernel/worker_pool.h"

namespace {

constexpr size_t kPieces = 200;
constexpr size_t kFailing = 77, kThrowing = 78;

// Every piece awaited in order; answers how many the caller found made,
// and checks that each was made at most once in each of its two places,
// the one the caller found holding its own value.
size_t AwaitAll() {
    std::vector<std::atomic<int>> made(2 * kPieces);
    std::vector<size_t> values(2 * kPieces);
    vx::OrderedPieces pieces(kPieces, [&](size_t k, bool spare) {
        const size_t place = 2 * k + size_t(spare);
        values[place] = k * k;
        ++made[place];
        if (k == kThrowing) throw std::runtime_error("no memory");
        return k != kFailing;
    });
    const std::thread::id caller = std::this_thread::get_id();
    size_t found = 0;
    pieces.Run([&] {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        for (size_t k = 0; k < kPieces; ++k) {
            const vx::OrderedPieces::Made where = pieces.Await(k);
            const bool ok = where != vx::OrderedPieces::Made::kNot;
            EXPECT_EQ(ok, k != kFailing && k != kThrowing) << "piece " << k;
            if (ok) {
                EXPECT_EQ(values[2 * k + size_t(where == vx::OrderedPieces::Made::kInSpare)], k * k) << "piece " << k;
            }
            found += ok;
        }
    });
    for (size_t k = 0; k < kPieces; ++k) {
        EXPECT_LE(made[2 * k].load(), 1) << "piece " << k;
        EXPECT_LE(made[2 * k + 1].load(), 1) << "piece " << k;
        EXPECT_GE(made[2 * k] + made[2 * k + 1], 1) << "piece " << k;
    }
    return found;
}

TEST(OrderedPieces, TheCallerTakesEveryPieceInOrderMadeOnceInAPlace) {
    for (int round = 0; round < 20; ++round) EXPECT_EQ(AwaitAll(), kPieces - 2);
}

// Inside a task of the pool every call runs on its own thread.
TEST(OrderedPieces, InsideAPoolTaskEverythingRunsOnTheCallingThread) {
    std::atomic<size_t> found{0};
    vxp::ForEachTask(3, [&](size_t) { found += AwaitAll(); });
    EXPECT_EQ(found.load(), 3 * (kPieces - 2));
}

// A worker held up on its piece (as one put off its core is) does not
// hold up the caller, who makes the piece in its spare place.
TEST(OrderedPieces, APieceHeldUpOnAWorkerIsMadeByTheCallerInItsSpare) {
    using Made = vx::OrderedPieces::Made;
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> held{false}, released{false};
    vx::OrderedPieces pieces(2, [&](size_t k, bool spare) {
        if (k == 1 && !spare && std::this_thread::get_id() != caller) {
            held = true;
            held.notify_all();
            released.wait(false);
        }
        // Piece 0 lasts until a worker holds piece 1, or a second without one.
        for (int wait = 0; k == 0 && !held && wait < 1000; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return true;
    });
    // Should the caller wait for the held worker after all, the test fails
    // rather than hangs.
    std::thread watchdog([&] {
        for (int wait = 0; !released && wait < 10000; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        released = true;
        released.notify_all();
    });
    bool workerHeld = false;
    pieces.Run([&] {
        EXPECT_NE(pieces.Await(0), Made::kNot);
        workerHeld = held;
        const Made second = pieces.Await(1);
        EXPECT_EQ(second, workerHeld ? Made::kInSpare : Made::kInPlace);
        released = true;
        released.notify_all();
    });
    watchdog.join();
    if (!workerHeld) GTEST_SKIP() << "no worker took the second piece";
}

// Work handed while the pieces are taken is done once each: what Settle
// found handed is done when it returns, everything handed when Run does,
// nothing that was not handed; and so when use throws, with no thread
// left serving.
void HandAll(bool throwing) {
    constexpr size_t kMost = 3 * kPieces;
    std::vector<std::atomic<int>> done(kMost + 1);
    vx::HandedWork handed(kMost, [&](size_t j) { ++done[j]; });
    vx::OrderedPieces pieces(kPieces, [](size_t, bool) { return true; });
    const auto use = [&] {
        for (size_t k = 0; k < kPieces; ++k) {
            pieces.Await(k);
            for (int item = 0; item < 4 && handed.CanHand(); ++item) handed.Hand();
            if (k != kPieces / 2) continue;
            handed.Settle();
            for (size_t j = 0; j < handed.Next(); ++j) ASSERT_EQ(done[j].load(), 1) << "item " << j;
            if (throwing) throw std::runtime_error("no memory");
        }
        EXPECT_FALSE(handed.CanHand());
    };
    if (throwing)
        EXPECT_THROW(pieces.Run(use, &handed), std::runtime_error);
    else
        pieces.Run(use, &handed);
    for (size_t j = 0; j <= kMost; ++j) EXPECT_EQ(done[j].load(), j < handed.Next() ? 1 : 0) << "item " << j;
}

TEST(OrderedPieces, HandedWorkIsDoneOnceEachByTheTimeRunReturns) {
    for (int round = 0; round < 20; ++round) HandAll(false);
    HandAll(true);
    vxp::ForEachTask(3, [](size_t) { HandAll(false); });
}

}  // namespace
