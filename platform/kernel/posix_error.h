// The system's error code for a POSIX errno, for the kernel calls over POSIX.
#pragma once

#include "vxplatform.h"

namespace vxp {

DWORD ErrorFromErrno(int error);

}  // namespace vxp
