#include "platform/kernel/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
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

// Two tasks that each wait for the other end only if they run at once.
TEST(WorkerPool, TasksRunOnSeveralThreads) {
    if (vxp::PoolThreads() < 2) GTEST_SKIP() << "one core";
    std::atomic<int> arrived{0};
    std::atomic<bool> allMet{true};
    vxp::ForEachTask(2, [&](size_t) {
        ++arrived;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (arrived < 2 && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
        if (arrived < 2) allMet = false;
    });
    EXPECT_TRUE(allMet);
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

}  // namespace
