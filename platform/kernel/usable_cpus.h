// How many CPUs the process may keep busy at once: the CPUs its affinity mask
// lets it run on (taskset, a container's cpuset), fewer where its control
// group's CPU quota allows less time than that (a container's CPU limit).
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace vxp {

// The CPUs in the calling thread's affinity mask, at least 1.
size_t AffinityCpus();

// The CPUs a quota of `quota` microseconds each `period` keeps busy, rounded
// up; none for no quota (zero or negative, as cgroup v1 writes "-1").
std::optional<size_t> QuotaCpus(long long quota, long long period);
// The same from a cgroup v2 cpu.max file: "QUOTA PERIOD", or "max PERIOD".
std::optional<size_t> CpuMaxCpus(std::string_view cpuMax);

// The tightest quota of the process's control group and the groups above it
// (cgroup v2, else v1's cpu controller); none where none is set.
std::optional<size_t> CgroupQuotaCpus();

// AffinityCpus, lowered to CgroupQuotaCpus where that is less.
size_t UsableCpus();

}  // namespace vxp
