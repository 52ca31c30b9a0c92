// Calls on file names: attributes and temporary names.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "posix_error.h"
#include "vxplatform.h"

namespace {

// TMPDIR counts only when it is set and not empty, which also means back() never sees an empty
// string.
std::string TempFolder() {
    const char* dir = std::getenv("TMPDIR");
    std::string folder = dir && *dir ? dir : "/tmp";
    if (folder.back() != '/') folder += '/';
    return folder;
}

// At most three prefix characters are read, and only the low 16 bits of the number count: folder
// "/tmp", prefix "chart" and 0x1A2B3 give "/tmp/chaA2B3.tmp".
std::string TempFileName(const std::string& folder, LPCSTR prefix, UINT unique) {
    std::string name = folder;
    if (!name.empty() && name.back() != '/') name += '/';
    if (prefix) name.append(prefix, strnlen(prefix, 3));
    char number[8];
    std::snprintf(number, sizeof number, "%X", unique & 0xFFFFu);
    return name + number + ".tmp";
}

// Creates the file only when it does not exist yet, so a name is never
// handed out twice.
bool CreateUnique(const std::string& path) {
    HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    CloseHandle(h);
    return true;
}

}  // namespace

DWORD GetFileAttributesA(LPCSTR lpFileName) {
    if (lpFileName == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_FILE_ATTRIBUTES;
    }
    struct stat st {};
    if (::stat(lpFileName, &st) != 0) {
        SetLastError(errno == ENOENT ? ERROR_FILE_NOT_FOUND : vxp::ErrorFromErrno(errno));
        return INVALID_FILE_ATTRIBUTES;
    }
    DWORD attributes = S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : 0;
    // Read-only follows the owner's write bit, whoever the caller is; NORMAL is reported only when
    // no other attribute applies.
    if (!(st.st_mode & S_IWUSR)) attributes |= FILE_ATTRIBUTE_READONLY;
    return attributes ? attributes : FILE_ATTRIBUTE_NORMAL;
}

DWORD GetTempPathA(DWORD nBufferLength, LPSTR lpBuffer) {
    std::string folder = TempFolder();
    // The two results differ by the terminator: for "/tmp/" a buffer of 5 gets 6, the size needed,
    // while a buffer of 6 is filled and gets 5.
    if (lpBuffer == nullptr || folder.size() + 1 > nBufferLength) return static_cast<DWORD>(folder.size() + 1);
    std::memcpy(lpBuffer, folder.c_str(), folder.size() + 1);
    return static_cast<DWORD>(folder.size());
}

UINT GetTempFileNameA(LPCSTR lpPathName, LPCSTR lpPrefixString, UINT uUnique, LPSTR lpTempFileName) {
    if (lpPathName == nullptr || lpTempFileName == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    auto give = [&](const std::string& name, UINT number) -> UINT {
        if (name.size() >= MAX_PATH) {
            SetLastError(ERROR_FILENAME_EXCED_RANGE);
            return 0;
        }
        std::memcpy(lpTempFileName, name.c_str(), name.size() + 1);
        return number;
    };
    // A number chosen by the caller only forms the name; no file is created or looked for.
    if (uUnique != 0) return give(TempFileName(lpPathName, lpPrefixString, uUnique), uUnique & 0xFFFFu);
    UINT start = (GetTickCount() & 0xFFFFu) | 1u;
    for (UINT step = 0; step < 0xFFFFu; ++step) {
        // Runs through 1..0xFFFF once each, wrapping from 0xFFFF to 1, and never yields 0, which
        // callers read as failure.
        UINT number = ((start + step - 1) % 0xFFFFu) + 1;
        std::string name = TempFileName(lpPathName, lpPrefixString, number);
        // Tested before creating, so that no file is left behind under a name that cannot be
        // returned.
        if (name.size() >= MAX_PATH) return give(name, 0);
        if (CreateUnique(name)) return give(name, number);
        // Only a taken name is worth another try; any other error would repeat, and stays as the
        // last error.
        if (GetLastError() != ERROR_FILE_EXISTS) return 0;
    }
    SetLastError(ERROR_FILE_EXISTS);
    return 0;
}
