// Independent tasks run on the cores: one pool of worker threads for the
// whole process, started on first use and kept, since a thread start costs
// more than many of the tasks it would run.  The calling thread takes tasks
// too.  A call made inside a task, or while another thread's call holds the
// pool, runs its tasks on its own thread: nothing waits for the pool.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>

#include "vxplatform.h"

namespace vxp {

using TaskFunction = void (*)(void* context, size_t index);

// task(context, 0) ... task(context, count - 1), each exactly once, in any
// order and on any threads; returns when every one has ended.  When a task
// throws, the tasks not yet begun are left out and the first exception is
// rethrown here once the begun ones have ended.
VXPLATFORM_API void RunTasks(size_t count, TaskFunction task, void* context);

// How many threads a call may spread its tasks over, the caller's included:
// what a caller splits its work by.  The count the host chose (VxSetThreads),
// else VX_THREADS, else the CPUs the process may use (usable_cpus.h).  At
// least 1; 1 runs every task on its caller's thread.
VXPLATFORM_API size_t PoolThreads() noexcept;

// The most threads a count may ask for: far more than any machine's CPUs,
// yet few enough that starting them never stalls a program.
constexpr size_t kMostPoolThreads = 1024;

// The count a VX_THREADS text asks for: none when unset, and none with a
// debug message when it is no whole number from 1 to kMostPoolThreads.
std::optional<size_t> ThreadCountFrom(const char* text);
// PoolThreads from the next call on; 0 for the default.  False, changing
// nothing, above kMostPoolThreads.  Waits for a call that holds the pool to
// end, so it is never made from inside a task.
bool ChoosePoolThreads(size_t count);

// One step of a thread's busy wait for another's work, where the wait is
// shorter than a sleep and a wake-up: the core is told that it spins.
inline void SpinPause() noexcept {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// task(0) ... task(count - 1) as RunTasks runs them.
template <class Task>
void ForEachTask(size_t count, Task&& task) {
    using Callable = std::remove_reference_t<Task>;
    RunTasks(
        count, [](void* context, size_t index) { (*static_cast<Callable*>(context))(index); },
        const_cast<void*>(static_cast<const void*>(&task)));
}

// Items 0 .. items - 1 cut into shares for the pool: as many as its
// threads, at most `most`, none under `least` items, each but the last a
// whole number of `unit`s (the last takes the rest; a trailing one may be
// empty).  One share where the items are too few to be worth splitting.
struct Shares {
    size_t items = 0, count = 1, step = 0;

    Shares(size_t allItems, size_t least, size_t unit = 1, size_t most = SIZE_MAX)
        : items(allItems), count(std::max<size_t>(1, std::min({PoolThreads(), allItems / least, most}))) {
        step = ((items + count - 1) / count + unit - 1) / unit * unit;
    }
    size_t First(size_t share) const { return std::min(items, share * step); }
    size_t End(size_t share) const { return share + 1 == count ? items : std::min(items, First(share) + step); }
};

// each(share, first, end) for every share, on the pool when there are several.
template <class Each>
void ForEachShare(const Shares& shares, Each&& each) {
    ForEachTask(shares.count, [&](size_t share) { each(share, shares.First(share), shares.End(share)); });
}

}  // namespace vxp
