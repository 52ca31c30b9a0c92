/*
 * Translates errno values into system error codes with a single switch that keeps no state.
 */
#include "posix_error.h"

#include <cerrno>

namespace vxp {

// Several errno values may share one code, so the translation cannot be reversed. ENOSPC, EDQUOT
// and EFBIG all give ERROR_DISK_FULL.
DWORD ErrorFromErrno(int error) {
    switch (error) {
        case 0: return ERROR_SUCCESS;
        case ENOENT: return ERROR_FILE_NOT_FOUND;
        case ENOTDIR: return ERROR_PATH_NOT_FOUND;
        case EACCES:
        case EPERM:
        case EISDIR: return ERROR_ACCESS_DENIED;
        case EROFS: return ERROR_WRITE_PROTECT;
        case EEXIST: return ERROR_FILE_EXISTS;
        case EMFILE:
        case ENFILE: return ERROR_TOO_MANY_OPEN_FILES;
        case ENOSPC:
        case EDQUOT: return ERROR_DISK_FULL;
        case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
        case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
        case EBADF: return ERROR_INVALID_HANDLE;
        case EINVAL: return ERROR_INVALID_PARAMETER;
        case ENOTEMPTY: return ERROR_DIR_NOT_EMPTY;
        case EFBIG: return ERROR_DISK_FULL;
        // An unlisted value still reports a failure, never ERROR_SUCCESS.
        default: return ERROR_INVALID_FUNCTION;
    }
}

}  // namespace vxp
