#include "platform/kernel/worker_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "platform/kernel/debug_output.h"
#include "vxplatform.h"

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
bool AllMeet(size_t count) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::atomic<size_t> arrived{0};
    std::atomic<bool> allMet{true};
    vxp::ForEachTask(count, [&](size_t) {
        ++arrived;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (arrived < count && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
        if (arrived < count) allMet = false;
    });
    return allMet;
}

TEST(WorkerPool, TasksRunOnSeveralThreads) {
    const size_t threads = vxp::PoolThreads();
    if (threads < 2) GTEST_SKIP() << "one core";
    for (size_t count : {size_t(2), threads, size_t(2), threads}) {
        SCOPED_TRACE(count);
        EXPECT_TRUE(AllMeet(count));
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

// The host's choice of thread count, set back to the default afterwards.
class ChosenThreads : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(VxSetThreads(0)); }
    void TearDown() override { EXPECT_TRUE(VxSetThreads(0)); }
};

// The threads that ran `count` tasks, each long enough for the others to start.
std::set<std::thread::id> ThreadsRunning(size_t count) {
    std::mutex guard;
    std::set<std::thread::id> ids;
    vxp::ForEachTask(count, [&](size_t) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const std::lock_guard lock(guard);
        ids.insert(std::this_thread::get_id());
    });
    return ids;
}

// Raised, lowered and raised again, the count holds each time: no more
// threads than it run the tasks, and that many do (their tasks meet); 1
// keeps every task on the calling thread.
TEST_F(ChosenThreads, TheTasksRunOnAsManyThreadsAsTheHostChose) {
    for (int threads : {1, 3, 2, 1, 4}) {
        SCOPED_TRACE(threads);
        ASSERT_TRUE(VxSetThreads(threads));
        EXPECT_EQ(vxp::PoolThreads(), size_t(threads));
        const std::set<std::thread::id> ran = ThreadsRunning(8 * size_t(threads));
        EXPECT_LE(ran.size(), size_t(threads));
        if (threads == 1) {
            EXPECT_EQ(ran, std::set{std::this_thread::get_id()});
        }
        EXPECT_TRUE(AllMeet(size_t(threads)));
        ExpectEachTaskRunsOnceInPlace(1000);
    }
}

// A process forked while its workers run: the child has none of them, so
// its pool starts its own, takes a new count, and its exit does not wait
// for the parent's workers.
TEST_F(ChosenThreads, AForkedChildServesWithWorkersOfItsOwnAndExits) {
    ASSERT_TRUE(VxSetThreads(3));
    ASSERT_TRUE(AllMeet(3));
    EXPECT_EXIT(
        {
            if (!AllMeet(3)) _exit(2);
            if (!VxSetThreads(2) || !AllMeet(2)) _exit(3);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_TRUE(AllMeet(3));
}

TEST_F(ChosenThreads, AnUnusableCountIsRefusedAndChangesNothing) {
    const size_t byDefault = vxp::PoolThreads();
    ASSERT_TRUE(VxSetThreads(3));
    for (int threads : {-5, -1, 1025, 100000, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(threads);
        SetLastError(0);
        EXPECT_FALSE(VxSetThreads(threads));
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
        EXPECT_EQ(vxp::PoolThreads(), 3u);
    }
    ExpectEachTaskRunsOnceInPlace(100);
    ASSERT_TRUE(VxSetThreads(0));
    EXPECT_EQ(vxp::PoolThreads(), byDefault);
}

struct ThreadsText {
    const char* text;
    std::optional<size_t> count;
};

// What VX_THREADS may say: a whole number from 1 to 1024, else the default
// with a debug message that names it; unset, the default without one.
TEST(WorkerPool, VxThreadsTakesACountFromOneTo1024) {
    const ThreadsText cases[] = {
        {nullptr, std::nullopt}, {"1", 1},  {"4", 4}, {"1024", 1024}, {"0", std::nullopt},
        {"-5", std::nullopt}, {"100000", std::nullopt}, {"1025", std::nullopt}, {"", std::nullopt},
        {"four", std::nullopt}, {"4x", std::nullopt}, {" 4", std::nullopt}, {"99999999999999999999", std::nullopt},
    };
    for (const ThreadsText& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "unset");
        std::string logged;
        {
            vxp::ScopedDebugSink sink([&](const char* text) { logged += text; });
            EXPECT_EQ(vxp::ThreadCountFrom(c.text), c.count);
        }
        const bool complains = c.text != nullptr && !c.count;
        EXPECT_EQ(logged.find("VX_THREADS") != std::string::npos, complains) << logged;
    }
}

}  // namespace
