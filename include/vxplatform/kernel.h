/* Platform calls: kernel.  Global memory blocks, files, modules and resources,
   the profile, version and time, debug output.  C-compatible; included
   through vxplatform.h. */
#ifndef VXPLATFORM_KERNEL_H
#define VXPLATFORM_KERNEL_H

typedef size_t SIZE_T;
typedef LONG* PLONG;

/* Error codes of the kernel calls that vxplatform.h does not list. */
#define ERROR_BAD_FORMAT 11
#define ERROR_INVALID_DATA 13
#define ERROR_NOT_READY 21
#define ERROR_SEEK 25
#define ERROR_DIR_NOT_EMPTY 145
#define ERROR_BAD_PATHNAME 161
#define ERROR_BAD_EXE_FORMAT 193
#define ERROR_FILENAME_EXCED_RANGE 206
#define ERROR_NOT_LOCKED 158
#define ERROR_RESOURCE_DATA_NOT_FOUND 1812
#define ERROR_RESOURCE_TYPE_NOT_FOUND 1813

/* ---- Global memory ----------------------------------------------------
   Handles are 32-bit, so unlike the system a GMEM_FIXED block's handle is
   never its address: every block, fixed or movable, is reached through
   GlobalLock, and GlobalHandle maps an address obtained that way back to its
   handle.  Blocks do not move while they exist; GlobalReAlloc may move one
   that is not locked. */
#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_NOCOMPACT 0x0010
#define GMEM_NODISCARD 0x0020
#define GMEM_ZEROINIT 0x0040
#define GMEM_MODIFY 0x0080
#define GMEM_DISCARDABLE 0x0100
#define GMEM_NOT_BANKED 0x1000
#define GMEM_SHARE 0x2000
#define GMEM_DDESHARE 0x2000
#define GMEM_NOTIFY 0x4000
#define GMEM_DISCARDED 0x4000
#define GMEM_INVALID_HANDLE 0x8000
#define GMEM_LOCKCOUNT 0x00FF
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)

VX_EXTERN_C VXPLATFORM_API HGLOBAL GlobalAlloc(UINT uFlags, SIZE_T dwBytes);
/* Returns the block's address and counts one lock; null for a bad handle. */
VX_EXTERN_C VXPLATFORM_API LPVOID GlobalLock(HGLOBAL hMem);
/* Nonzero while the block stays locked; 0 with NO_ERROR once unlocked, 0
   with ERROR_NOT_LOCKED when it was not locked. */
VX_EXTERN_C VXPLATFORM_API BOOL GlobalUnlock(HGLOBAL hMem);
VX_EXTERN_C VXPLATFORM_API SIZE_T GlobalSize(HGLOBAL hMem);
/* Keeps the contents up to the smaller size; GMEM_ZEROINIT zeroes a grown
   tail; GMEM_MODIFY changes only the flags.  Null on failure, the old block
   intact. */
VX_EXTERN_C VXPLATFORM_API HGLOBAL GlobalReAlloc(HGLOBAL hMem, SIZE_T dwBytes, UINT uFlags);
/* Null on success, the handle itself on failure. */
VX_EXTERN_C VXPLATFORM_API HGLOBAL GlobalFree(HGLOBAL hMem);
/* The block whose locked address is pMem, or null. */
VX_EXTERN_C VXPLATFORM_API HGLOBAL GlobalHandle(LPCVOID pMem);
/* Lock count in the low byte, GMEM_DISCARDABLE; GMEM_INVALID_HANDLE for a
   bad handle. */
VX_EXTERN_C VXPLATFORM_API UINT GlobalFlags(HGLOBAL hMem);

/* ---- Files ------------------------------------------------------------
   Names are POSIX paths used as given (a backslash is an ordinary
   character).  Overlapped I/O is not offered: pass NULL. */
#define GENERIC_READ 0x80000000u
#define GENERIC_WRITE 0x40000000u
#define FILE_SHARE_READ 0x00000001
#define FILE_SHARE_WRITE 0x00000002
#define FILE_SHARE_DELETE 0x00000004
#define CREATE_NEW 1
#define CREATE_ALWAYS 2
#define OPEN_EXISTING 3
#define OPEN_ALWAYS 4
#define TRUNCATE_EXISTING 5
#define FILE_ATTRIBUTE_READONLY 0x00000001
#define FILE_ATTRIBUTE_HIDDEN 0x00000002
#define FILE_ATTRIBUTE_SYSTEM 0x00000004
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010
#define FILE_ATTRIBUTE_ARCHIVE 0x00000020
#define FILE_ATTRIBUTE_NORMAL 0x00000080
#define FILE_ATTRIBUTE_TEMPORARY 0x00000100
#define FILE_FLAG_WRITE_THROUGH 0x80000000u
#define FILE_FLAG_RANDOM_ACCESS 0x10000000
#define FILE_FLAG_SEQUENTIAL_SCAN 0x08000000
#define FILE_BEGIN 0
#define FILE_CURRENT 1
#define FILE_END 2
#define INVALID_FILE_SIZE 0xFFFFFFFFu
#define INVALID_SET_FILE_POINTER 0xFFFFFFFFu
#define INVALID_FILE_ATTRIBUTES 0xFFFFFFFFu

typedef struct _SECURITY_ATTRIBUTES {
    DWORD nLength;
    LPVOID lpSecurityDescriptor;
    BOOL bInheritHandle;
} SECURITY_ATTRIBUTES, *LPSECURITY_ATTRIBUTES;
typedef struct _OVERLAPPED OVERLAPPED, *LPOVERLAPPED;

/* INVALID_HANDLE_VALUE on failure, with the system's error code.  With
   OPEN_ALWAYS and CREATE_ALWAYS, an existing file sets ERROR_ALREADY_EXISTS
   on success, 0 otherwise.  Share modes hold between the process's own
   handles (ERROR_SHARING_VIOLATION); other processes are not seen. */
VX_EXTERN_C VXPLATFORM_API HANDLE CreateFileA(LPCSTR lpFileName, DWORD dwDesiredAccess, DWORD dwShareMode,
                                             LPSECURITY_ATTRIBUTES lpSecurityAttributes,
                                             DWORD dwCreationDisposition, DWORD dwFlagsAndAttributes,
                                             HANDLE hTemplateFile);
#define CreateFile CreateFileA
/* At the end of the file: TRUE with 0 bytes read. */
VX_EXTERN_C VXPLATFORM_API BOOL ReadFile(HANDLE hFile, LPVOID lpBuffer, DWORD nNumberOfBytesToRead,
                                         LPDWORD lpNumberOfBytesRead, LPOVERLAPPED lpOverlapped);
VX_EXTERN_C VXPLATFORM_API BOOL WriteFile(HANDLE hFile, LPCVOID lpBuffer, DWORD nNumberOfBytesToWrite,
                                          LPDWORD lpNumberOfBytesWritten, LPOVERLAPPED lpOverlapped);
/* The new position's low part (high part through lpDistanceToMoveHigh), or
   INVALID_SET_FILE_POINTER with the error code set. */
VX_EXTERN_C VXPLATFORM_API DWORD SetFilePointer(HANDLE hFile, LONG lDistanceToMove, PLONG lpDistanceToMoveHigh,
                                                DWORD dwMoveMethod);
VX_EXTERN_C VXPLATFORM_API BOOL SetEndOfFile(HANDLE hFile);
VX_EXTERN_C VXPLATFORM_API DWORD GetFileSize(HANDLE hFile, LPDWORD lpFileSizeHigh);
VX_EXTERN_C VXPLATFORM_API BOOL FlushFileBuffers(HANDLE hFile);
/* Closes a file handle. */
VX_EXTERN_C VXPLATFORM_API BOOL CloseHandle(HANDLE hObject);
/* Refused with ERROR_SHARING_VIOLATION while a handle without
   FILE_SHARE_DELETE holds the file. */
VX_EXTERN_C VXPLATFORM_API BOOL DeleteFileA(LPCSTR lpFileName);
#define DeleteFile DeleteFileA
VX_EXTERN_C VXPLATFORM_API DWORD GetFileAttributesA(LPCSTR lpFileName);
#define GetFileAttributes GetFileAttributesA
/* The temporary folder with a trailing '/'; the length copied, or the size
   needed (terminator included) when nBufferLength is too small. */
VX_EXTERN_C VXPLATFORM_API DWORD GetTempPathA(DWORD nBufferLength, LPSTR lpBuffer);
#define GetTempPath GetTempPathA
/* path/prefix(first 3 characters)XXXX.tmp; with uUnique 0 the name is unique
   and the file is created, else it is only formed.  lpTempFileName holds at
   least MAX_PATH characters. */
VX_EXTERN_C VXPLATFORM_API UINT GetTempFileNameA(LPCSTR lpPathName, LPCSTR lpPrefixString, UINT uUnique,
                                                LPSTR lpTempFileName);
#define GetTempFileName GetTempFileNameA

/* ---- Modules ----------------------------------------------------------
   GetModuleHandle(NULL) is the process.  Built-in modules ("msimg32.dll")
   are provided by the layer itself.  Resource libraries are files of the
   layer's resource format found by bare name in the resource folder (the
   VX_RESOURCE_PATH environment variable, a list of absolute folders
   separated by ':'), never in the working directory or on PATH; a name
   holding a '/' is refused.  A name without an extension gets ".dll".
   Names compare without regard to case. */
typedef INT_PTR(WINAPI* FARPROC)(void);

#define DONT_RESOLVE_DLL_REFERENCES 0x00000001
#define LOAD_LIBRARY_AS_DATAFILE 0x00000002
#define LOAD_WITH_ALTERED_SEARCH_PATH 0x00000008

#define SEM_FAILCRITICALERRORS 0x0001
#define SEM_NOGPFAULTERRORBOX 0x0002
#define SEM_NOALIGNMENTFAULTEXCEPT 0x0004
#define SEM_NOOPENFILEERRORBOX 0x8000

VX_EXTERN_C VXPLATFORM_API HMODULE LoadLibraryA(LPCSTR lpLibFileName);
#define LoadLibrary LoadLibraryA
VX_EXTERN_C VXPLATFORM_API HMODULE LoadLibraryExA(LPCSTR lpLibFileName, HANDLE hFile, DWORD dwFlags);
#define LoadLibraryEx LoadLibraryExA
/* Counts down the loads; the module goes when the count reaches 0. */
VX_EXTERN_C VXPLATFORM_API BOOL FreeLibrary(HMODULE hLibModule);
/* lpProcName may be MAKEINTRESOURCE(ordinal); ordinals are not offered. */
VX_EXTERN_C VXPLATFORM_API FARPROC GetProcAddress(HMODULE hModule, LPCSTR lpProcName);
/* A module already loaded or registered, without counting a load. */
VX_EXTERN_C VXPLATFORM_API HMODULE GetModuleHandleA(LPCSTR lpModuleName);
#define GetModuleHandle GetModuleHandleA
/* A name longer than the buffer is cut and terminated: the result is then
   nSize, with ERROR_INSUFFICIENT_BUFFER. */
VX_EXTERN_C VXPLATFORM_API DWORD GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize);
#define GetModuleFileName GetModuleFileNameA
/* Accepted and remembered; returns the previous mode. */
VX_EXTERN_C VXPLATFORM_API UINT SetErrorMode(UINT uMode);

/* ---- Resources --------------------------------------------------------- */
#define MAKEINTRESOURCEA(i) ((LPSTR)((ULONG_PTR)((WORD)(i))))
#define MAKEINTRESOURCE MAKEINTRESOURCEA
#define IS_INTRESOURCE(p) ((((ULONG_PTR)(p)) >> 16) == 0)

#define RT_CURSOR MAKEINTRESOURCE(1)
#define RT_BITMAP MAKEINTRESOURCE(2)
#define RT_ICON MAKEINTRESOURCE(3)
#define RT_MENU MAKEINTRESOURCE(4)
#define RT_DIALOG MAKEINTRESOURCE(5)
#define RT_STRING MAKEINTRESOURCE(6)
#define RT_FONTDIR MAKEINTRESOURCE(7)
#define RT_FONT MAKEINTRESOURCE(8)
#define RT_ACCELERATOR MAKEINTRESOURCE(9)
#define RT_RCDATA MAKEINTRESOURCE(10)
#define RT_MESSAGETABLE MAKEINTRESOURCE(11)
#define RT_GROUP_CURSOR MAKEINTRESOURCE(12)
#define RT_GROUP_ICON MAKEINTRESOURCE(14)
#define RT_VERSION MAKEINTRESOURCE(16)
#define RT_DLGINIT MAKEINTRESOURCE(240)
#define RT_TOOLBAR MAKEINTRESOURCE(241)

/* Names and types are MAKEINTRESOURCE numbers, texts, or "#123" texts
   meaning the number.  The string table is reached through LoadString. */
VX_EXTERN_C VXPLATFORM_API HRSRC FindResourceA(HMODULE hModule, LPCSTR lpName, LPCSTR lpType);
#define FindResource FindResourceA
/* The data stay valid while the module is loaded; no copy is made, so
   FreeResource has nothing to do (it returns FALSE, as on the system). */
VX_EXTERN_C VXPLATFORM_API HGLOBAL LoadResource(HMODULE hModule, HRSRC hResInfo);
VX_EXTERN_C VXPLATFORM_API LPVOID LockResource(HGLOBAL hResData);
VX_EXTERN_C VXPLATFORM_API DWORD SizeofResource(HMODULE hModule, HRSRC hResInfo);
VX_EXTERN_C VXPLATFORM_API BOOL FreeResource(HGLOBAL hResData);
/* Copies at most nBufferMax - 1 characters of string uID and a terminator;
   returns the number copied.  0 when the string is absent (the buffer then
   holds an empty text), the buffer is null or nBufferMax is 0. */
VX_EXTERN_C VXPLATFORM_API int LoadStringA(HINSTANCE hInstance, UINT uID, LPSTR lpBuffer, int nBufferMax);
#define LoadString LoadStringA

/* ---- Profile -----------------------------------------------------------
   Sections "intl" and "windows": from the settings file when one is named
   (VX_SETTINGS_FILE, an INI file), else from the process locale where a key
   maps to it, else the caller's default.  The copy is cut to nSize - 1
   characters.  A null key lists the section's keys (a null section, the
   sections), each terminated, with a second terminator at the end. */
VX_EXTERN_C VXPLATFORM_API DWORD GetProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault,
                                                  LPSTR lpReturnedString, DWORD nSize);
#define GetProfileString GetProfileStringA
/* The leading decimal number of the value (0 when it has none), or nDefault
   when the key is absent. */
VX_EXTERN_C VXPLATFORM_API UINT GetProfileIntA(LPCSTR lpAppName, LPCSTR lpKeyName, INT nDefault);
#define GetProfileInt GetProfileIntA

/* ---- Version and time -------------------------------------------------- */
#define VER_PLATFORM_WIN32s 0
#define VER_PLATFORM_WIN32_WINDOWS 1
#define VER_PLATFORM_WIN32_NT 2

typedef struct _OSVERSIONINFOA {
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    CHAR szCSDVersion[128];
} OSVERSIONINFOA, *LPOSVERSIONINFOA;
typedef OSVERSIONINFOA OSVERSIONINFO;
typedef LPOSVERSIONINFOA LPOSVERSIONINFO;

typedef struct _OSVERSIONINFOEXA {
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    CHAR szCSDVersion[128];
    WORD wServicePackMajor;
    WORD wServicePackMinor;
    WORD wSuiteMask;
    BYTE wProductType;
    BYTE wReserved;
} OSVERSIONINFOEXA, *LPOSVERSIONINFOEXA;
typedef OSVERSIONINFOEXA OSVERSIONINFOEX;
typedef LPOSVERSIONINFOEXA LPOSVERSIONINFOEX;

typedef struct _SYSTEMTIME {
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek;
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
} SYSTEMTIME, *LPSYSTEMTIME;

#ifdef __cplusplus
static_assert(sizeof(OSVERSIONINFO) == 148, "OSVERSIONINFO keeps the system's layout");
static_assert(sizeof(OSVERSIONINFOEX) == 156, "OSVERSIONINFOEX keeps the system's layout");
static_assert(sizeof(SYSTEMTIME) == 16, "SYSTEMTIME keeps the system's layout");
#endif

/* The NT family, version 5.1.  dwOSVersionInfoSize must be the size of
   OSVERSIONINFO or OSVERSIONINFOEX, else FALSE with
   ERROR_INSUFFICIENT_BUFFER. */
VX_EXTERN_C VXPLATFORM_API BOOL GetVersionExA(LPOSVERSIONINFOA lpVersionInformation);
#define GetVersionEx GetVersionExA
/* Major version in the low byte, minor in the next, build in the high word
   (its top bit clear: the NT family). */
VX_EXTERN_C VXPLATFORM_API DWORD GetVersion(void);
/* Milliseconds of the monotonic clock, wrapping at 2^32. */
VX_EXTERN_C VXPLATFORM_API DWORD GetTickCount(void);
VX_EXTERN_C VXPLATFORM_API void GetSystemTime(LPSYSTEMTIME lpSystemTime);
VX_EXTERN_C VXPLATFORM_API void GetLocalTime(LPSYSTEMTIME lpSystemTime);
VX_EXTERN_C VXPLATFORM_API void Sleep(DWORD dwMilliseconds);

/* ---- Debug output ------------------------------------------------------
   The text goes unchanged to standard error (no line feed is added) and to
   the test sink when one is installed. */
VX_EXTERN_C VXPLATFORM_API void OutputDebugStringA(LPCSTR lpOutputString);
#define OutputDebugString OutputDebugStringA

#endif
