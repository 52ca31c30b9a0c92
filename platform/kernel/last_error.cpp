/*
 * Each thread reads back only the error code it set.
 */
#include "vxplatform.h"

namespace {
thread_local DWORD lastError = ERROR_SUCCESS;
}

DWORD GetLastError(void) { return lastError; }
void SetLastError(DWORD error) { lastError = error; }
