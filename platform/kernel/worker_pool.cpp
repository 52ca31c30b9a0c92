#include "platform/kernel/worker_pool.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <climits>
#include <exception>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include <linux/futex.h>
#include <pthread.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "platform/kernel/usable_cpus.h"

namespace vxp {
namespace {

// Counted once: the CPUs are read from system files, which would cost more
// at each ask than many a job the count sizes.
size_t DefaultThreads() {
    static const size_t threads = ThreadCountFrom(std::getenv("VX_THREADS")).value_or(UsableCpus());
    return threads;
}

// The count the host chose, 0 for the default.
std::atomic<size_t> chosenThreads{0};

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

// A sleeping worker takes tens to hundreds of microseconds to run again in a
// virtual machine whose idle cores halt, while a chart's build and paint
// offer job after job a few hundred microseconds apart: a worker that ends a
// job looks for the next one this long before it sleeps, giving its core
// away to any other runnable thread meanwhile.
constexpr auto kAwakeAfterJob = std::chrono::microseconds(500);

// The tasks of one call at a time.  The job is the pool's, not on the
// caller's stack, so a worker that wakes after the last task was taken
// finds nothing and goes back to sleep, and the caller waits only for the
// tasks that were taken: a worker descheduled on its way in stalls nobody.
class Job {
public:
    // Only while no task of the last job is still running.
    void Open(size_t first, uint32_t count, TaskFunction task, void* context);
    // Runs tasks until none is left to take or one has failed.
    void TakeTasks();
    // Hands out no more tasks and waits until every taken one has ended:
    // the first exception one of them threw.
    std::exception_ptr Close();

private:
    static uint64_t ClaimWord(uint32_t count, uint32_t next) { return uint64_t(count) << 32 | next; }
    bool Claim(uint32_t& index);

    // The job's count of tasks and the next one to hand out, in one word:
    // a task is taken only from the job whose count it was checked against.
    std::atomic<uint64_t> claims_{0};
    std::atomic<uint32_t> ended_{0};
    std::atomic<bool> failed_{false};
    // Read by a thread only once it took a task of this job, which keeps the
    // next job from being opened until the task ended.
    size_t first_ = 0;
    TaskFunction task_ = nullptr;
    void* context_ = nullptr;
    // Written by the first task to throw; read once every taken task ended.
    std::exception_ptr error_;
};

void Job::Open(size_t first, uint32_t count, TaskFunction task, void* context) {
    first_ = first;
    task_ = task;
    context_ = context;
    error_ = nullptr;
    failed_.store(false, std::memory_order_relaxed);
    ended_.store(0, std::memory_order_relaxed);
    claims_.store(ClaimWord(count, 0), std::memory_order_release);
}

bool Job::Claim(uint32_t& index) {
    uint64_t word = claims_.load(std::memory_order_relaxed);
    do {
        const uint32_t count = uint32_t(word >> 32);
        index = uint32_t(word);
        if (index >= count || failed_.load(std::memory_order_relaxed)) return false;
    } while (!claims_.compare_exchange_weak(word, word + 1, std::memory_order_acquire, std::memory_order_relaxed));
    return true;
}

void Job::TakeTasks() {
    for (uint32_t index; Claim(index);) {
        try {
            task_(context_, first_ + index);
        } catch (...) {
            if (!failed_.exchange(true)) error_ = std::current_exception();
        }
        ended_.fetch_add(1, std::memory_order_release);
        ended_.notify_all();
    }
}

std::exception_ptr Job::Close() {
    const uint64_t word = claims_.exchange(ClaimWord(0, 0), std::memory_order_relaxed);
    const uint32_t taken = std::min(uint32_t(word), uint32_t(word >> 32));
    for (uint32_t ended; (ended = ended_.load(std::memory_order_acquire)) != taken;)
        ended_.wait(ended, std::memory_order_acquire);
    return error_;
}

// The threads and the one job they may help with.  A second job while one
// runs is refused and runs on its caller's thread.  No lock: the workers
// wake one another, and then meet only on the job's task counter.
class WorkerPool {
public:
    static WorkerPool& Shared() {
        static WorkerPool pool;
        return pool;
    }
    WorkerPool();
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // False when the pool is taken or has no worker: the caller runs the
    // tasks alone.  Else the job is open, and the caller takes tasks too.
    bool Offer(size_t first, uint32_t count, TaskFunction task, void* context);
    // Sets the count the pool serves with while it holds no job and no worker
    // is between reading the count and leaving its job: one that read the old
    // count would else take tasks of the next job past the new one.
    void Choose(size_t count);
    void TakeTasks() { job_.TakeTasks(); }
    // Once the caller has taken what it could: waits for the taken tasks to
    // end, and answers the first exception one threw.
    std::exception_ptr Finish();

private:
    // In a forked child, which holds only the thread that forked.
    static void ForgetParentWorkers();
    void StartWorkers(size_t workers);
    void Serve(size_t index);
    bool AwaitOfferAwake(uint32_t seen) const;
    void WaitForOffer(uint32_t seen, bool serving);
    void PassWakeOn();

    // Held by the one caller whose job the pool serves, until its tasks ended.
    std::atomic<bool> taken_{false};
    Job job_;
    std::atomic<uint32_t> offers_{0};
    // Workers asleep or about to sleep on offers_.  A worker counts itself
    // in before it reads offers_ a last time, and an offer is counted before
    // the offerer reads this, so no offer is slept through.
    std::atomic<int> sleeping_{0};
    std::atomic<bool> stopping_{false};
    // Workers from their reading of the count until they leave the job.
    std::atomic<int> joining_{0};
    // Touched only by the holder of taken_, and at the end.  Workers are
    // started as the count asks for them and kept when it falls: those past
    // it sleep through the offers.
    std::vector<std::thread> threads_;
};

// The pool a forked child finds, until it is destroyed.
WorkerPool* poolOfForks = nullptr;

WorkerPool::WorkerPool() {
    poolOfForks = this;
    pthread_atfork(nullptr, nullptr, &ForgetParentWorkers);
}

WorkerPool::~WorkerPool() {
    poolOfForks = nullptr;
    stopping_ = true;
    ++offers_;
    Wake(offers_, INT_MAX);
    for (std::thread& thread : threads_) thread.join();
}

// The parent's workers do not run in the child and their handles name none
// of its threads: joining one, as the child's exit would, crashes.  Each
// handle is overwritten by an empty one, which ends it without the join or
// the terminate its destructor would do, and the child's pool starts afresh:
// no job, no worker counted asleep or joining, its own workers started on
// its first call.
void WorkerPool::ForgetParentWorkers() {
    WorkerPool* pool = poolOfForks;
    if (pool == nullptr) return;
    for (std::thread& thread : pool->threads_) new (&thread) std::thread;
    pool->threads_.clear();
    pool->job_.Open(0, 0, nullptr, nullptr);
    pool->sleeping_ = 0;
    pool->joining_ = 0;
    pool->taken_.store(false, std::memory_order_release);
}

void WorkerPool::StartWorkers(size_t workers) {
    try {
        while (threads_.size() < workers) threads_.emplace_back([this, index = threads_.size()] { Serve(index); });
    } catch (const std::system_error&) {
        // Fewer workers: the callers take what they leave.
    }
}

bool WorkerPool::Offer(size_t first, uint32_t count, TaskFunction task, void* context) {
    if (taken_.exchange(true, std::memory_order_acquire)) return false;
    const size_t workers = PoolThreads() - 1;
    StartWorkers(workers);
    if (workers == 0 || threads_.empty()) {
        taken_.store(false, std::memory_order_release);
        return false;
    }
    job_.Open(first, count, task, context);
    ++offers_;
    PassWakeOn();
    return true;
}

void WorkerPool::Choose(size_t count) {
    while (taken_.exchange(true, std::memory_order_acquire)) sched_yield();
    chosenThreads.store(count);
    while (joining_ != 0) sched_yield();
    taken_.store(false, std::memory_order_release);
}

std::exception_ptr WorkerPool::Finish() {
    std::exception_ptr error = job_.Close();
    taken_.store(false, std::memory_order_release);
    return error;
}

void WorkerPool::PassWakeOn() {
    if (sleeping_ > 0) Wake(offers_, kWakesPassedOn);
}

// True when an offer came before the time ran out.
bool WorkerPool::AwaitOfferAwake(uint32_t seen) const {
    const auto until = std::chrono::steady_clock::now() + kAwakeAfterJob;
    while (offers_ == seen) {
        if (std::chrono::steady_clock::now() >= until) return false;
        sched_yield();
    }
    return true;
}

void WorkerPool::WaitForOffer(uint32_t seen, bool serving) {
    if (serving && AwaitOfferAwake(seen)) return;
    while (offers_ == seen) {
        ++sleeping_;
        if (offers_ == seen) SleepWhile(offers_, seen);
        --sleeping_;
    }
}

void WorkerPool::Serve(size_t index) {
    bool serving = true;
    for (uint32_t seen = 0;;) {
        WaitForOffer(seen, serving);
        seen = offers_;
        if (stopping_) return;
        PassWakeOn();
        ++joining_;
        serving = index + 1 < PoolThreads();
        if (serving) job_.TakeTasks();
        --joining_;
    }
}

}  // namespace

void RunTasks(size_t count, TaskFunction task, void* context) {
    if (count == 1) return task(context, 0);
    WorkerPool& pool = WorkerPool::Shared();
    // A job counts its tasks in 32 bits.
    for (size_t first = 0; first < count; first += UINT32_MAX) {
        const auto tasks = uint32_t(std::min<size_t>(UINT32_MAX, count - first));
        if (!pool.Offer(first, tasks, task, context)) {
            for (size_t index = first; index < first + tasks; ++index) task(context, index);
            continue;
        }
        pool.TakeTasks();
        if (std::exception_ptr error = pool.Finish()) std::rethrow_exception(error);
    }
}

size_t PoolThreads() noexcept {
    // Ordered against Choose's wait for the joining workers.
    const size_t chosen = chosenThreads.load();
    return chosen != 0 ? chosen : DefaultThreads();
}

std::optional<size_t> ThreadCountFrom(const char* text) {
    if (text == nullptr) return std::nullopt;
    size_t count = 0;
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, count);
    if (error == std::errc() && stop == end && count >= 1 && count <= kMostPoolThreads) return count;
    OutputDebugString(("vxplatform: VX_THREADS=\"" + std::string(text) + "\" is no thread count from 1 to " +
                       std::to_string(kMostPoolThreads) + "; using the CPUs the process may use\n")
                          .c_str());
    return std::nullopt;
}

bool ChoosePoolThreads(size_t count) {
    if (count > kMostPoolThreads) return false;
    WorkerPool::Shared().Choose(count);
    return true;
}

}  // namespace vxp

VX_EXTERN_C VXPLATFORM_API BOOL VxSetThreads(int nThreads) {
    if (nThreads < 0 || !vxp::ChoosePoolThreads(size_t(nThreads))) {
        OutputDebugString(("vxplatform: VxSetThreads(" + std::to_string(nThreads) + "): no thread count from 0 to " +
                           std::to_string(vxp::kMostPoolThreads) + "; the count stays as it was\n")
                              .c_str());
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return TRUE;
}
