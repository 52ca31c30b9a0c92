#include "platform/kernel/worker_pool.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <climits>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace vxp {
namespace {

// Counted once: the C library reads the count from a system file at each
// ask, which would cost more than many a job it sizes.
size_t CoresAvailable() {
    static const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    return cores;
}

// The system's wait on a word: sleeps while it holds `seen`, or wakes up to
// `threads` sleepers, which the standard library's notify cannot count.
static_assert(sizeof(std::atomic<uint32_t>) == sizeof(uint32_t) && std::atomic<uint32_t>::is_always_lock_free);

void SleepWhile(std::atomic<uint32_t>& word, uint32_t seen) {
    syscall(SYS_futex, reinterpret_cast<uint32_t*>(&word), FUTEX_WAIT_PRIVATE, seen, nullptr, nullptr, 0);
}

void Wake(std::atomic<uint32_t>& word, int threads) {
    syscall(SYS_futex, reinterpret_cast<uint32_t*>(&word), FUTEX_WAKE_PRIVATE, threads, nullptr, nullptr, 0);
}

// Each wake-up costs the waker several microseconds a thread (more in a
// virtual machine), so the caller wakes only a few workers and each woken
// one passes the wake-up on to as many more.
constexpr int kWakesPassedOn = 2;

// One call's tasks, on the caller's stack: the caller leaves only once no
// worker is inside it any more.
struct Job {
    Job(size_t tasks, TaskFunction function, void* data) : count(tasks), task(function), context(data) {}

    const size_t count;
    const TaskFunction task;
    void* const context;
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    // Written by the first task to throw; the caller reads it once every
    // worker has left.
    std::exception_ptr error;

    void TakeTasks() {
        for (size_t index; !failed.load(std::memory_order_relaxed) && (index = next++) < count;) {
            try {
                task(context, index);
            } catch (...) {
                if (!failed.exchange(true)) error = std::current_exception();
            }
        }
    }
};

// The threads and the one job they may help with.  A second job while one
// runs is refused and runs on its caller's thread.  No lock: the workers
// wake one another, and then meet only on the job's task counter.
class WorkerPool {
public:
    static WorkerPool& Shared() {
        static WorkerPool pool;
        return pool;
    }
    WorkerPool() = default;
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // False when the pool is taken or has no worker: the caller runs the job alone.
    bool Offer(Job& job);
    // Once the caller has taken what it could: waits for the workers to leave.
    void Finish();

private:
    void StartWorkers();
    void Serve();
    void WaitForOffer(uint32_t seen);
    void PassWakeOn();

    // Held by the one caller whose job the pool serves, until its workers left.
    std::atomic<bool> taken_{false};
    std::atomic<Job*> job_{nullptr};
    // Workers looking at job_ or inside its job.  A worker counts itself in
    // before it reads job_, and the caller clears job_ before it reads the
    // count, so one of the two sees the other.
    std::atomic<int> joined_{0};
    std::atomic<uint32_t> offers_{0};
    // Workers asleep or about to sleep on offers_.  A worker counts itself
    // in before it reads offers_ a last time, and an offer is counted before
    // the offerer reads this, so no offer is slept through.
    std::atomic<int> sleeping_{0};
    std::atomic<bool> stopping_{false};
    // Touched only by the holder of taken_, and at the end.
    bool started_ = false;
    std::vector<std::thread> threads_;
};

WorkerPool::~WorkerPool() {
    stopping_ = true;
    ++offers_;
    Wake(offers_, INT_MAX);
    for (std::thread& thread : threads_) thread.join();
}

void WorkerPool::StartWorkers() {
    started_ = true;
    try {
        for (size_t t = 1; t < CoresAvailable(); ++t) threads_.emplace_back([this] { Serve(); });
    } catch (const std::system_error&) {
        // Fewer workers: the callers take what they leave.
    }
}

bool WorkerPool::Offer(Job& job) {
    if (taken_.exchange(true, std::memory_order_acquire)) return false;
    if (!started_) StartWorkers();
    if (threads_.empty()) {
        taken_.store(false, std::memory_order_release);
        return false;
    }
    job_ = &job;
    ++offers_;
    PassWakeOn();
    return true;
}

void WorkerPool::Finish() {
    job_ = nullptr;
    for (int inside = joined_; inside > 0; inside = joined_) joined_.wait(inside);
    taken_.store(false, std::memory_order_release);
}

void WorkerPool::PassWakeOn() {
    if (sleeping_ > 0) Wake(offers_, kWakesPassedOn);
}

void WorkerPool::WaitForOffer(uint32_t seen) {
    while (offers_ == seen) {
        ++sleeping_;
        if (offers_ == seen) SleepWhile(offers_, seen);
        --sleeping_;
    }
}

void WorkerPool::Serve() {
    for (uint32_t seen = 0;;) {
        WaitForOffer(seen);
        seen = offers_;
        if (stopping_) return;
        PassWakeOn();
        ++joined_;
        if (Job* job = job_) job->TakeTasks();
        if (--joined_ == 0) joined_.notify_all();
    }
}

}  // namespace

void RunTasks(size_t count, TaskFunction task, void* context) {
    if (count == 1) return task(context, 0);
    if (count == 0) return;
    Job job(count, task, context);
    if (WorkerPool::Shared().Offer(job)) {
        job.TakeTasks();
        WorkerPool::Shared().Finish();
        if (job.error) std::rethrow_exception(job.error);
        return;
    }
    for (size_t index = 0; index < count; ++index) task(context, index);
}

size_t PoolThreads() noexcept { return CoresAvailable(); }

}  // namespace vxp
