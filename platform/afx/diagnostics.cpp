#include "platform/afx/diagnostics.h"

#include <atomic>
#include <cstdio>

namespace {
std::atomic<long> assertFailures{0};
}

void AfxAssertFailedLine(LPCSTR lpszFileName, int nLine)
{
    ++assertFailures;
    std::fprintf(stderr, "framework check failed: %s(%d)\n", lpszFileName ? lpszFileName : "?", nLine);
}

namespace vxp::afx {
long AssertFailureCount() { return assertFailures.load(); }
}  // namespace vxp::afx
