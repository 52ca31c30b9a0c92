#include "platform/kernel/usable_cpus.h"

#include <sched.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace vxp {
namespace {

std::optional<long long> ReadNumber(const std::string& path) {
    long long value = 0;
    if (std::ifstream file(path); file >> value) return value;
    return std::nullopt;
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

bool ListHolds(const std::string& commaList, const std::string& item) {
    return ("," + commaList + ",").find("," + item + ",") != std::string::npos;
}

// Where a control group hierarchy is mounted, and which of its groups the
// mount shows at its top (a container's own, say).
struct Hierarchy {
    std::string mount, root;
};

// From /proc/self/mountinfo: cgroup v2's mount, or v1's that holds the cpu
// controller.  Each line: id parent dev root mount options [tags] - type source super-options.
std::optional<Hierarchy> FindHierarchy(bool v2) {
    std::ifstream mounts("/proc/self/mountinfo");
    for (std::string line; std::getline(mounts, line);) {
        const std::vector<std::string> words = Words(line);
        const auto dash = std::find(words.begin(), words.end(), "-");
        if (words.size() < 5 || words.end() - dash < 4) continue;
        const std::string& type = dash[1];
        if (v2 ? type == "cgroup2" : type == "cgroup" && ListHolds(dash[3], "cpu")) return Hierarchy{words[4], words[3]};
    }
    return std::nullopt;
}

// The process's group in that hierarchy, from /proc/self/cgroup: the
// "0::PATH" line of v2, or the v1 line whose controllers include cpu.
std::optional<std::string> GroupPath(bool v2) {
    std::ifstream groups("/proc/self/cgroup");
    for (std::string line; std::getline(groups, line);) {
        const size_t first = line.find(':'), second = line.find(':', first + 1);
        if (second == std::string::npos) continue;
        const bool match = v2 ? line.compare(0, second + 1, "0::") == 0
                              : ListHolds(line.substr(first + 1, second - first - 1), "cpu");
        if (match) return line.substr(second + 1);
    }
    return std::nullopt;
}

// The smallest of Quota(folder) over the group's folder and each one above
// it up to the mount: a parent's quota bounds its children's.
template <class Quota>
std::optional<size_t> TightestOnTheWayUp(const Hierarchy& hierarchy, std::string path, Quota quota) {
    if (hierarchy.root != "/" && path.starts_with(hierarchy.root)) path.erase(0, hierarchy.root.size());
    std::optional<size_t> tightest;
    for (;;) {
        if (const std::optional<size_t> here = quota(hierarchy.mount + path))
            tightest = std::min(tightest.value_or(*here), *here);
        if (path.empty() || path == "/") return tightest;
        path.erase(path.find_last_of('/'));
    }
}

std::optional<size_t> V2Quota(const std::string& folder) {
    std::ifstream file(folder + "/cpu.max");
    std::ostringstream text;
    text << file.rdbuf();
    return file ? CpuMaxCpus(text.str()) : std::nullopt;
}

std::optional<size_t> V1Quota(const std::string& folder) {
    const std::optional<long long> quota = ReadNumber(folder + "/cpu.cfs_quota_us");
    const std::optional<long long> period = ReadNumber(folder + "/cpu.cfs_period_us");
    return quota && period ? QuotaCpus(*quota, *period) : std::nullopt;
}

}  // namespace

size_t AffinityCpus() {
    // A mask for that many CPUs, grown while the system finds it too small
    // for the machine's.
    for (size_t cpus = 1024; cpus <= size_t(1) << 20; cpus *= 2) {
        const std::unique_ptr<cpu_set_t, void (*)(cpu_set_t*)> mask(CPU_ALLOC(cpus), [](cpu_set_t* m) { CPU_FREE(m); });
        if (!mask) return 1;
        const size_t bytes = CPU_ALLOC_SIZE(cpus);
        if (sched_getaffinity(0, bytes, mask.get()) == 0) return size_t(std::max(1, CPU_COUNT_S(bytes, mask.get())));
        if (errno != EINVAL) return 1;
    }
    return 1;
}

std::optional<size_t> QuotaCpus(long long quota, long long period) {
    if (quota <= 0 || period <= 0) return std::nullopt;
    return size_t((quota + period - 1) / period);
}

std::optional<size_t> CpuMaxCpus(std::string_view cpuMax) {
    std::istringstream words{std::string(cpuMax)};
    long long quota = 0, period = 0;
    if (!(words >> quota >> period)) return std::nullopt;
    return QuotaCpus(quota, period);
}

std::optional<size_t> CgroupQuotaCpus() {
    for (const bool v2 : {true, false}) {
        const std::optional<Hierarchy> hierarchy = FindHierarchy(v2);
        const std::optional<std::string> path = GroupPath(v2);
        if (!hierarchy || !path) continue;
        if (std::optional<size_t> cpus = TightestOnTheWayUp(*hierarchy, *path, v2 ? V2Quota : V1Quota)) return cpus;
    }
    return std::nullopt;
}

size_t UsableCpus() {
    const size_t affinity = AffinityCpus();
    return std::min(affinity, CgroupQuotaCpus().value_or(affinity));
}

}  // namespace vxp
