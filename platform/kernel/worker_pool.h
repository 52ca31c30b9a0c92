// Independent tasks run on the cores: one pool of worker threads for the
// whole process, started on first use and kept, since a thread start costs
// more than many of the tasks it would run.  The calling thread takes tasks
// too.  A call made inside a task, or while another thread's call holds the
// pool, runs its tasks on its own thread: nothing waits for the pool.
#pragma once

#include <cstddef>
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
// what a caller splits its work by.  At least 1.
VXPLATFORM_API size_t PoolThreads() noexcept;

// task(0) ... task(count - 1) as RunTasks runs them.
template <class Task>
void ForEachTask(size_t count, Task&& task) {
    using Callable = std::remove_reference_t<Task>;
    RunTasks(
        count, [](void* context, size_t index) { (*static_cast<Callable*>(context))(index); },
        const_cast<void*>(static_cast<const void*>(&task)));
}

}  // namespace vxp
