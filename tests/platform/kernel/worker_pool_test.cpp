#include "platform/kernel/worker_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// Runs `count` tasks that each count their runs and write their own result.
void ExpectEachTaskRunsOnceInPlace(size_t count) {
    std::vector<std::atomic<int>> runs(count);
    std::vector<size_t> results(count);
    vxp::ForEachTask(count, [&](size_t i) {
        ++runs[i];
        results[i] = i * i + 1;
    });
    for (size_t i = 0; i < count; ++i) {
        ASSERT_EQ(runs[i], 1) << "task " << i << " of " << count;
        ASSERT_EQ(results[i], i * i + 1) << "task " << i << " of " << count;
    }
}

TEST(WorkerPool, EveryTaskRunsExactlyOnceWithItsResultInPlace) {
    const size_t threads = vxp::PoolThreads();
    for (size_t count : {size_t(0), size_t(1), size_t(2), size_t(3), threads - 1, threads, threads + 1, size_t(10000)}) {
        ExpectEachTaskRunsOnceInPlace(count);
    }
}

TEST(WorkerPool, ManyCallsInARow) {
    for (size_t call = 0; call < 3000; ++call) ExpectEachTaskRunsOnceInPlace(2 + call % 17);
}

// Tasks that start pool calls of their own, on whatever thread they run.
TEST(WorkerPool, ATaskCallingThePoolRunsItsTasksToo) {
    constexpr size_t kOuter = 40, kInner = 30;
    std::vector<std::atomic<int>> runs(kOuter * kInner);
    vxp::ForEachTask(kOuter, [&](size_t outer) {
        vxp::ForEachTask(kInner, [&](size_t inner) { ++runs[outer * kInner + inner]; });
    });
    for (size_t i = 0; i < runs.size(); ++i) ASSERT_EQ(runs[i], 1) << i;
}

TEST(WorkerPool, CallsFromSeveralThreadsAtOnceAllComplete) {
    std::vector<std::thread> callers;
    std::atomic<int> failures{0};
    for (int c = 0; c < 4; ++c) {
        callers.emplace_back([&] {
            for (size_t call = 0; call < 300; ++call) {
                std::vector<std::atomic<int>> runs(64);
                vxp::ForEachTask(runs.size(), [&](size_t i) { ++runs[i]; });
                for (auto& run : runs) failures += run != 1;
            }
        });
    }
    for (auto& caller : callers) caller.join();
    EXPECT_EQ(failures, 0);
}

// Tasks that each wait for all the others end only if they all run at
// once: every worker has woken, from its sleep too (the workers pass the
// wake-up on to one another).
TEST(WorkerPool, TasksRunOnSeveralThreads) {
    const size_t threads = vxp::PoolThreads();
    if (threads < 2) GTEST_SKIP() << "one core";
    for (size_t count : {size_t(2), threads, size_t(2), threads}) {
        SCOPED_TRACE(count);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::atomic<size_t> arrived{0};
        std::atomic<bool> allMet{true};
        vxp::ForEachTask(count, [&](size_t) {
            ++arrived;
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (arrived < count && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
            if (arrived < count) allMet = false;
        });
        EXPECT_TRUE(allMet);
    }
}

// The first exception comes back to the caller, every begun task has ended
// by then, and the pool serves the next call as before.
TEST(WorkerPool, ATaskThatThrowsFailsTheCallAfterTheOthersEnd) {
    for (size_t count : {size_t(1), size_t(2), size_t(500)}) {
        SCOPED_TRACE(count);
        std::atomic<int> running{0}, begun{0};
        try {
            vxp::ForEachTask(count, [&](size_t i) {
                ++running;
                ++begun;
                std::this_thread::sleep_for(std::chrono::microseconds(i % 3 * 200));
                --running;
                if (i == count / 2) throw std::runtime_error("task failed");
            });
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "task failed");
        }
        EXPECT_EQ(running, 0) << "a task still ran after the call";
        EXPECT_LE(begun, int(count));
        ExpectEachTaskRunsOnceInPlace(100);
    }
}

// The shares cover the items once, in order, each but the last a whole
// number of units, as many as the threads and the bounds allow.
TEST(WorkerPool, SharesCoverEveryItemOnceInOrder) {
    const size_t threads = vxp::PoolThreads();
    struct Case {
        size_t items, least, unit, most;
    };
    const Case cases[] = {{0, 1, 1, SIZE_MAX},    {1, 1, 1, SIZE_MAX},        {7, 2, 1, SIZE_MAX},
                          {1000, 1, 1, 3},        {1000003, 1000, 1, 64},     {1000003, 1 << 18, 1, SIZE_MAX},
                          {(1 << 22) + 5, 1 << 19, 4096, SIZE_MAX},           {100, 1000, 1, SIZE_MAX}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.items << " items, least " << c.least << ", unit " << c.unit);
        const vxp::Shares shares(c.items, c.least, c.unit, c.most);
        EXPECT_EQ(shares.count, std::max<size_t>(1, std::min({threads, c.items / c.least, c.most})));
        std::vector<std::atomic<int>> seen(c.items);
        std::vector<size_t> firsts(shares.count), ends(shares.count);
        vxp::ForEachShare(shares, [&](size_t share, size_t first, size_t end) {
            firsts[share] = first;
            ends[share] = end;
            for (size_t i = first; i < end; ++i) ++seen[i];
        });
        for (size_t i = 0; i < c.items; ++i) ASSERT_EQ(seen[i], 1) << "item " << i;
        for (size_t k = 0; k < shares.count; ++k) {
            EXPECT_EQ(firsts[k], k == 0 ? 0 : ends[k - 1]) << "share " << k;
            if (k + 1 < shares.count && ends[k] < c.items) {
                EXPECT_EQ((ends[k] - firsts[k]) % c.unit, 0u) << "share " << k;
            }
        }
    }
}

}  // namespace
