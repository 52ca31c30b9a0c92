// Debug checks of the framework.  A failed ASSERT is reported and counted but
// never stops the process: the platform keeps running on bad input and
// answers with a failure result instead.
#pragma once

#include "vxplatform.h"

// The framework is the library's interface to the layer: all of it is exported.
#pragma GCC visibility push(default)

// Reports a failed check at file:line on standard error and counts it.
VXPLATFORM_API void AfxAssertFailedLine(LPCSTR lpszFileName, int nLine);

namespace vxp::afx {
// Failed checks since the process started, for tests that expect one.
VXPLATFORM_API long AssertFailureCount();
}  // namespace vxp::afx

#ifdef NDEBUG
#define ASSERT(f) ((void)0)
#define VERIFY(f) ((void)(f))
#else
#define ASSERT(f) ((f) ? (void)0 : AfxAssertFailedLine(__FILE__, __LINE__))
#define VERIFY(f) ASSERT(f)
#endif
#define ASSERT_VALID(pOb) ((void)(pOb))
#define ASSERT_KINDOF(class_name, object) ASSERT((object)->IsKindOf(RUNTIME_CLASS(class_name)))
#define TRACE(...) ((void)0)
#define TRACE0(sz) ((void)0)
#define TRACE1(sz, p1) ((void)0)
#define TRACE2(sz, p1, p2) ((void)0)
#define TRACE3(sz, p1, p2, p3) ((void)0)

#pragma GCC visibility pop
