#include "platform/kernel/usable_cpus.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <optional>
#include <string_view>

namespace {

struct CpuMaxCase {
    std::string_view text;
    std::optional<size_t> cpus;
};

// A quota is rounded up to whole CPUs: half a CPU's time still wants a thread.
TEST(UsableCpus, ACpuMaxFileGivesItsQuotaInWholeCpus) {
    const CpuMaxCase cases[] = {
        {"max 100000\n", std::nullopt}, {"200000 100000\n", 2}, {"150000 100000", 2}, {"50000 100000", 1},
        {"1600000 100000", 16},         {"", std::nullopt},      {"junk", std::nullopt}, {"100000", std::nullopt},
        {"0 100000", std::nullopt},     {"100000 0", std::nullopt},
    };
    for (const CpuMaxCase& c : cases) EXPECT_EQ(vxp::CpuMaxCpus(c.text), c.cpus) << "\"" << c.text << "\"";
    EXPECT_EQ(vxp::QuotaCpus(-1, 100000), std::nullopt) << "cgroup v1's no quota";
    EXPECT_EQ(vxp::QuotaCpus(250000, 100000), 3u);
}

// Pinned to one CPU (as taskset -c 0 pins a process), the thread counts one.
TEST(UsableCpus, OneCpuInTheAffinityMaskCountsOne) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    ASSERT_EQ(vxp::AffinityCpus(), size_t(CPU_COUNT(&all)));
    int first = 0;
    while (!CPU_ISSET(first, &all)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    const size_t pinned = vxp::AffinityCpus(), usable = vxp::UsableCpus();
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(pinned, 1u);
    EXPECT_EQ(usable, 1u);
}

}  // namespace
