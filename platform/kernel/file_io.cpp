// CreateFile and the calls on file handles, over POSIX descriptors.  Share
// modes are honoured between the process's own handles (POSIX has no such
// locks), which is where the library could meet a conflict.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <string>

#include "file_io.h"
#include "handle_table.h"
#include "posix_error.h"
#include "vxplatform.h"

namespace vxp {
namespace {

// One open handle's state. It owns the descriptor, so dropping the record closes the file; access
// and share are kept for later permission and sharing checks, device and inode identify the file
// whatever path was used.
struct OpenFile {
    int fd = -1;
    DWORD access = 0;
    DWORD share = 0;
    dev_t device = 0;
    ino_t inode = 0;
    ~OpenFile() {
        if (fd >= 0) ::close(fd);
    }
};

// Sets the last error and hands back the failure value in one expression. Without a second
// argument the result is T's zero value, so Fail<BOOL> returns FALSE.
template <class T>
T Fail(DWORD error, T result = T()) {
    SetLastError(error);
    return result;
}

// ENOENT means a missing folder on the way when the parent does not exist.
DWORD MissingFileError(const std::string& path) {
    // For "/tmp/none/a.txt" the parent is "/tmp/none"; if that is no folder the path error is
    // chosen. A bare name or one directly under the root has a parent that needs no check.
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos || slash == 0) return ERROR_FILE_NOT_FOUND;
    struct stat st {};
    bool parentIsFolder = ::stat(path.substr(0, slash).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    return parentIsFolder ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
}

// Must run straight after the failed call, before anything else can change errno.
DWORD LastPosixError(const std::string& path) {
    return errno == ENOENT ? MissingFileError(path) : ErrorFromErrno(errno);
}

// Sharing is tested both ways: the new access against what the other handle allows, and the
// other's access against what the new one allows. With a reader open that shares reading, a second
// reader passing share 0 still conflicts, because it would deny the first.
bool Conflicts(DWORD access, DWORD share, const OpenFile& other) {
    auto denied = [](DWORD wanted, DWORD allowed) {
        return ((wanted & GENERIC_READ) && !(allowed & FILE_SHARE_READ)) ||
               ((wanted & GENERIC_WRITE) && !(allowed & FILE_SHARE_WRITE));
    };
    return denied(access, other.share) || denied(other.access, share);
}

// Access with neither read nor write still opens O_RDONLY, since POSIX needs some mode; Read and
// Write check the requested access themselves. O_CLOEXEC keeps the descriptor out of programs
// started by exec.
int OpenFlags(DWORD access) {
    bool read = access & GENERIC_READ, write = access & GENERIC_WRITE;
    return (write ? (read ? O_RDWR : O_WRONLY) : O_RDONLY) | O_CLOEXEC;
}

// One mutex covers each public operation from lookup to finish, so a record returned by Find
// cannot be closed by another thread while in use. The private helpers expect the lock to be held
// already, and must not take it again: it is not recursive.
class FileTable {
public:
    static FileTable& Instance() {
        // Never destroyed: static destructors elsewhere (a framework application
        // object, a chart left at exit) may still call in.
        static FileTable& table = *new FileTable;
        return table;
    }

    void FailNextWrites(int count) {
        std::lock_guard lock(mutex_);
        failingWrites_ = count;
    }

    // Arguments are checked first, then sharing, then existence, and only then is the file opened.
    // As truncation happens in the open step, a request refused for sharing leaves the contents
    // untouched.
    HANDLE Create(LPCSTR name, DWORD access, DWORD share, DWORD disposition, DWORD attributes) {
        if (name == nullptr || disposition < CREATE_NEW || disposition > TRUNCATE_EXISTING)
            return Fail(ERROR_INVALID_PARAMETER, INVALID_HANDLE_VALUE);
        if (disposition == TRUNCATE_EXISTING && !(access & GENERIC_WRITE))
            return Fail(ERROR_INVALID_PARAMETER, INVALID_HANDLE_VALUE);
        std::string path = name;
        // Held from the sharing check until the handle is in the table, so two threads cannot both
        // pass the check with conflicting modes.
        std::lock_guard lock(mutex_);
        struct stat existing {};
        bool existed = ::stat(path.c_str(), &existing) == 0;
        if (existed && SharingViolation(existing, access, share))
            return Fail(ERROR_SHARING_VIOLATION, INVALID_HANDLE_VALUE);
        if (existed && disposition == CREATE_NEW) return Fail(ERROR_FILE_EXISTS, INVALID_HANDLE_VALUE);
        int fd = OpenForDisposition(path, access, disposition, attributes, existed);
        if (fd < 0) return Fail(LastPosixError(path), INVALID_HANDLE_VALUE);
        // From here the record owns fd, so the early return for a folder closes it too.
        auto file = std::make_unique<OpenFile>();
        file->fd = fd;
        file->access = access;
        file->share = share;
        // Identity comes from the descriptor: a file just created had nothing for the earlier stat
        // to report.
        struct stat st {};
        ::fstat(fd, &st);
        // POSIX lets a folder be opened for reading, so it has to be turned away here.
        if (S_ISDIR(st.st_mode)) return Fail(ERROR_ACCESS_DENIED, INVALID_HANDLE_VALUE);
        file->device = st.st_dev;
        file->inode = st.st_ino;
        HANDLE handle(files_.Add(std::move(file)));
        // These two dispositions succeed on an existing file as well as a new one; the last error,
        // set even on success, tells the caller which it was.
        bool reportExisting = existed && (disposition == CREATE_ALWAYS || disposition == OPEN_ALWAYS);
        SetLastError(reportExisting ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
        return handle;
    }

    // The count is zeroed before any check, so a caller that ignores the result sees no stale
    // number. Reaching the end of the file is success with a smaller count, zero at the very end.
    BOOL Read(HANDLE h, LPVOID buffer, DWORD count, LPDWORD done, LPOVERLAPPED overlapped) {
        if (done) *done = 0;
        std::lock_guard lock(mutex_);
        OpenFile* file = Find(h);
        if (!file) return FALSE;
        if (!done || overlapped || (!buffer && count)) return Fail<BOOL>(ERROR_INVALID_PARAMETER);
        if (!(file->access & GENERIC_READ)) return Fail<BOOL>(ERROR_ACCESS_DENIED);
        return Transfer(count, done, [&](DWORD offset) {
            return ::read(file->fd, static_cast<char*>(buffer) + offset, count - offset);
        });
    }

    BOOL Write(HANDLE h, LPCVOID buffer, DWORD count, LPDWORD done, LPOVERLAPPED overlapped) {
        if (done) *done = 0;
        std::lock_guard lock(mutex_);
        OpenFile* file = Find(h);
        if (!file) return FALSE;
        if (!done || overlapped || (!buffer && count)) return Fail<BOOL>(ERROR_INVALID_PARAMETER);
        if (!(file->access & GENERIC_WRITE)) return Fail<BOOL>(ERROR_ACCESS_DENIED);
        // Only a write that has passed the checks above uses up one of the requested failures:
        // after a count of 2, the next two valid writes report a full disk and the third goes
        // through.
        if (failingWrites_ > 0) {
            --failingWrites_;
            return Fail<BOOL>(ERROR_DISK_FULL);
        }
        return Transfer(count, done, [&](DWORD offset) {
            return ::write(file->fd, static_cast<const char*>(buffer) + offset, count - offset);
        });
    }

    DWORD Seek(HANDLE h, LONG low, PLONG high, DWORD method) {
        std::lock_guard lock(mutex_);
        OpenFile* file = Find(h);
        if (!file) return INVALID_SET_FILE_POINTER;
        if (method > FILE_END) return Fail(ERROR_INVALID_PARAMETER, INVALID_SET_FILE_POINTER);
        // With a high part the two halves form one signed 64-bit distance, the low half taken as
        // unsigned: high -1 and low -10 give -10, high 1 and low 0 give 4294967296. Without it,
        // low alone is signed.
        int64_t distance = high ? static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(*high)) << 32) |
                                                       static_cast<uint32_t>(low))
                                : static_cast<int64_t>(low);
        int64_t origin = method == FILE_BEGIN ? 0 : ::lseek(file->fd, 0, method == FILE_CURRENT ? SEEK_CUR : SEEK_END);
        if (origin < 0) return Fail(ErrorFromErrno(errno), INVALID_SET_FILE_POINTER);
        int64_t target = 0;
        if (__builtin_add_overflow(origin, distance, &target))
            return Fail(ERROR_INVALID_PARAMETER, INVALID_SET_FILE_POINTER);
        if (target < 0) return Fail(ERROR_NEGATIVE_SEEK, INVALID_SET_FILE_POINTER);
        // A caller without a high part can receive only 32 bits, and 0xFFFFFFFF is the failure
        // value, so 0xFFFFFFFE is the last position allowed.
        if (!high && target > 0xFFFFFFFELL) return Fail(ERROR_INVALID_PARAMETER, INVALID_SET_FILE_POINTER);
        if (::lseek(file->fd, target, SEEK_SET) < 0) return Fail(ErrorFromErrno(errno), INVALID_SET_FILE_POINTER);
        if (high) *high = static_cast<LONG>(static_cast<uint64_t>(target) >> 32);
        // The low part may equal INVALID_SET_FILE_POINTER; a cleared error
        // tells the caller it is a position.
        SetLastError(ERROR_SUCCESS);
        return static_cast<DWORD>(target);
    }

    BOOL SetEnd(HANDLE h) {
        std::lock_guard lock(mutex_);
        OpenFile* file = Find(h);
        if (!file) return FALSE;
        if (!(file->access & GENERIC_WRITE)) return Fail<BOOL>(ERROR_ACCESS_DENIED);
        // The file ends at the current position, whether that cuts or extends it: at position 100
        // a 40-byte file grows by 60 zero bytes.
        off_t position = ::lseek(file->fd, 0, SEEK_CUR);
        if (position < 0 || ::ftruncate(file->fd, position) != 0) return Fail<BOOL>(ErrorFromErrno(errno));
        return TRUE;
    }

    DWORD Size(HANDLE h, LPDWORD high) {
        std::lock_guard lock(mutex_);
        OpenFile* file = Find(h);
        if (!file) return INVALID_FILE_SIZE;
        struct stat st {};
        if (::fstat(file->fd, &st) != 0) return Fail(ErrorFromErrno(errno), INVALID_FILE_SIZE);
        uint64_t size = static_cast<uint64_t>(st.st_size);
        if (high) *high = static_cast<DWORD>(size >> 32);
        // A low half of 0xFFFFFFFF looks like INVALID_FILE_SIZE, so the cleared error marks it as
        // a size. For 5368709120 bytes, high receives 1 and the result is 1073741824.
        SetLastError(ERROR_SUCCESS);
        return static_cast<DWORD>(size);
    }

    BOOL Flush(HANDLE h) {
        std::lock_guard lock(mutex_);
        OpenFile* file = Find(h);
        if (!file) return FALSE;
        if (!(file->access & GENERIC_WRITE)) return Fail<BOOL>(ERROR_ACCESS_DENIED);
        // fsync gives EINVAL for descriptors that cannot be synchronised, such as pipes; there is
        // nothing to flush then, so it counts as success.
        if (::fsync(file->fd) != 0 && errno != EINVAL) return Fail<BOOL>(ErrorFromErrno(errno));
        return TRUE;
    }

    BOOL Close(HANDLE h) {
        std::lock_guard lock(mutex_);
        if (!files_.Remove(h.value)) return Fail<BOOL>(ERROR_INVALID_HANDLE);
        return TRUE;
    }

    BOOL Delete(LPCSTR name) {
        if (name == nullptr) return Fail<BOOL>(ERROR_INVALID_PARAMETER);
        std::string path = name;
        std::lock_guard lock(mutex_);
        struct stat st {};
        // lstat looks at a symbolic link itself, matching unlink, which removes the link and not
        // its target.
        if (::lstat(path.c_str(), &st) != 0) return Fail<BOOL>(LastPosixError(path));
        if (S_ISDIR(st.st_mode)) return Fail<BOOL>(ERROR_ACCESS_DENIED);
        // POSIX would unlink a file that is still open, so the refusal has to be made here.
        if (OpenWithoutDeleteSharing(st)) return Fail<BOOL>(ERROR_SHARING_VIOLATION);
        if (::unlink(path.c_str()) != 0) return Fail<BOOL>(LastPosixError(path));
        return TRUE;
    }

private:
    OpenFile* Find(HANDLE h) {
        OpenFile* file = files_.Find(h.value);
        if (!file) SetLastError(ERROR_INVALID_HANDLE);
        return file;
    }

    bool SharingViolation(const struct stat& st, DWORD access, DWORD share) const {
        bool conflict = false;
        files_.ForEach([&](uint32_t, const OpenFile& other) {
            // Comparing device and inode finds the same file through another spelling of the path
            // or a hard link.
            if (other.device == st.st_dev && other.inode == st.st_ino) conflict |= Conflicts(access, share, other);
        });
        return conflict;
    }

    bool OpenWithoutDeleteSharing(const struct stat& st) const {
        bool held = false;
        files_.ForEach([&](uint32_t, const OpenFile& other) {
            if (other.device == st.st_dev && other.inode == st.st_ino) held |= !(other.share & FILE_SHARE_DELETE);
        });
        return held;
    }

    // Returns a descriptor, or -1 with errno set for the caller. OPEN_EXISTING and
    // TRUNCATE_EXISTING add no O_CREAT, so a missing file fails with ENOENT.
    static int OpenForDisposition(const std::string& path, DWORD access, DWORD disposition, DWORD attributes,
                                  bool existed) {
        int flags = OpenFlags(access);
        bool truncate = disposition == TRUNCATE_EXISTING || (disposition == CREATE_ALWAYS && existed);
        if (disposition == CREATE_NEW) flags |= O_CREAT | O_EXCL;
        if (disposition == CREATE_ALWAYS || disposition == OPEN_ALWAYS) flags |= O_CREAT;
        // Used only when open creates the file, and reduced by the process's umask. Mode 0444
        // still lets this first handle write, as the mode applies to later opens.
        mode_t mode = (attributes & FILE_ATTRIBUTE_READONLY) ? 0444 : 0666;
        int fd = ::open(path.c_str(), flags, mode);
        // CREATE_ALWAYS truncates even without write access, as the system does.
        if (fd >= 0 && truncate && ::ftruncate(fd, 0) != 0 && ::truncate(path.c_str(), 0) != 0) {
            // close may overwrite errno, which the caller turns into the last error.
            int error = errno;
            ::close(fd);
            errno = error;
            return -1;
        }
        return fd;
    }

    // Repeats step until count bytes are moved, as read and write may do less than asked: for 100
    // bytes, steps of 60 and 40 take two calls. A step of zero ends the loop with success, an
    // interrupted one is retried at the same offset, and after an error done still holds what was
    // moved before it.
    template <class Step>
    static BOOL Transfer(DWORD count, LPDWORD done, Step step) {
        DWORD offset = 0;
        while (offset < count) {
            ssize_t n = step(offset);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                *done = offset;
                return Fail<BOOL>(ErrorFromErrno(errno));
            }
            if (n == 0) break;
            offset += static_cast<DWORD>(n);
        }
        *done = offset;
        return TRUE;
    }

    std::mutex mutex_;
    int failingWrites_ = 0;
    HandleTable<OpenFile> files_{HandleKind::File};
};

}  // namespace

void FailNextFileWrites(int count) { FileTable::Instance().FailNextWrites(count); }

}  // namespace vxp

// The security attributes and the template handle are accepted but ignored.
HANDLE CreateFileA(LPCSTR lpFileName, DWORD dwDesiredAccess, DWORD dwShareMode, LPSECURITY_ATTRIBUTES,
                   DWORD dwCreationDisposition, DWORD dwFlagsAndAttributes, HANDLE) {
    return vxp::FileTable::Instance().Create(lpFileName, dwDesiredAccess, dwShareMode, dwCreationDisposition,
                                             dwFlagsAndAttributes);
}

BOOL ReadFile(HANDLE hFile, LPVOID lpBuffer, DWORD nNumberOfBytesToRead, LPDWORD lpNumberOfBytesRead,
              LPOVERLAPPED lpOverlapped) {
    return vxp::FileTable::Instance().Read(hFile, lpBuffer, nNumberOfBytesToRead, lpNumberOfBytesRead, lpOverlapped);
}

BOOL WriteFile(HANDLE hFile, LPCVOID lpBuffer, DWORD nNumberOfBytesToWrite, LPDWORD lpNumberOfBytesWritten,
               LPOVERLAPPED lpOverlapped) {
    return vxp::FileTable::Instance().Write(hFile, lpBuffer, nNumberOfBytesToWrite, lpNumberOfBytesWritten,
                                            lpOverlapped);
}

DWORD SetFilePointer(HANDLE hFile, LONG lDistanceToMove, PLONG lpDistanceToMoveHigh, DWORD dwMoveMethod) {
    return vxp::FileTable::Instance().Seek(hFile, lDistanceToMove, lpDistanceToMoveHigh, dwMoveMethod);
}

BOOL SetEndOfFile(HANDLE hFile) { return vxp::FileTable::Instance().SetEnd(hFile); }
DWORD GetFileSize(HANDLE hFile, LPDWORD lpFileSizeHigh) {
    return vxp::FileTable::Instance().Size(hFile, lpFileSizeHigh);
}
BOOL FlushFileBuffers(HANDLE hFile) { return vxp::FileTable::Instance().Flush(hFile); }
BOOL CloseHandle(HANDLE hObject) { return vxp::FileTable::Instance().Close(hObject); }
BOOL DeleteFileA(LPCSTR lpFileName) { return vxp::FileTable::Instance().Delete(lpFileName); }
