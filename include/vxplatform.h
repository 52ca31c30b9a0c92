/* The platform types and calls a host of the library needs: fixed-width scalar
   types, handles, rectangles and points, memory blocks, and (as they arrive)
   windows and messages.  C-compatible. */
#ifndef VXPLATFORM_H
#define VXPLATFORM_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
#define VX_EXTERN_C extern "C"
#define VX_BEGIN_EXTERN_C extern "C" {
#define VX_END_EXTERN_C }
#else
#define VX_EXTERN_C
#define VX_BEGIN_EXTERN_C
#define VX_END_EXTERN_C
#endif

/* A handle crosses the C calls as the one 32-bit value it holds (see
   VXHandle), which clang's check of C-linkage return types cannot know: the
   headers that declare C calls returning handles silence that one warning
   between VX_BEGIN_C_CALLS and VX_END_C_CALLS, leaving the host's code as it
   was. */
#if defined(__cplusplus) && defined(__clang__)
#define VX_BEGIN_C_CALLS \
    _Pragma("clang diagnostic push") _Pragma("clang diagnostic ignored \"-Wreturn-type-c-linkage\"")
#define VX_END_C_CALLS _Pragma("clang diagnostic pop")
#else
#define VX_BEGIN_C_CALLS
#define VX_END_C_CALLS
#endif

#define VXPLATFORM_API __attribute__((visibility("default")))
#define WINAPI
#define CALLBACK
#define APIENTRY
#define FAR
#define NEAR
#define CONST const

/* Scalars keep their 32-bit widths on a 64-bit build; the message parameters
   are pointer-sized because some messages carry pointers. */
typedef int BOOL;
typedef unsigned char BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef int32_t LONG;
typedef uint32_t ULONG;
typedef int INT;
typedef unsigned int UINT;
typedef int16_t SHORT;
typedef uint16_t USHORT;
typedef char CHAR;
typedef unsigned char UCHAR;
typedef char TCHAR;
typedef float FLOAT;
typedef CHAR* LPSTR;
typedef const CHAR* LPCSTR;
typedef LPSTR LPTSTR;
typedef LPCSTR LPCTSTR;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef BYTE* LPBYTE;
typedef WORD* LPWORD;
typedef DWORD* LPDWORD;
typedef LONG* LPLONG;
typedef BOOL* LPBOOL;
typedef INT* LPINT;
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef uintptr_t UINT_PTR;
typedef intptr_t INT_PTR;
typedef uintptr_t ULONG_PTR;
typedef intptr_t LONG_PTR;
typedef ULONG_PTR DWORD_PTR;
typedef DWORD COLORREF;
typedef WORD ATOM;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
#ifndef NULL
#ifdef __cplusplus
#define NULL nullptr
#else
#define NULL ((void*)0)
#endif
#endif
#define _T(x) x
#define TEXT(x) x
#define MAX_PATH 260

#define LOBYTE(w) ((BYTE)((DWORD_PTR)(w) & 0xff))
#define HIBYTE(w) ((BYTE)(((DWORD_PTR)(w) >> 8) & 0xff))
#define LOWORD(l) ((WORD)((DWORD_PTR)(l) & 0xffff))
#define HIWORD(l) ((WORD)(((DWORD_PTR)(l) >> 16) & 0xffff))
#define MAKEWORD(a, b) ((WORD)(((BYTE)(a)) | ((WORD)((BYTE)(b))) << 8))
#define MAKELONG(a, b) ((LONG)(((WORD)(a)) | ((DWORD)((WORD)(b))) << 16))
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)MAKELONG(l, h))
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)MAKELONG(l, h))
#define MAKELRESULT(l, h) ((LRESULT)(DWORD)MAKELONG(l, h))
#define RGB(r, g, b) ((COLORREF)(((BYTE)(r) | ((WORD)((BYTE)(g)) << 8)) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(rgb) (LOBYTE(rgb))
#define GetGValue(rgb) (LOBYTE(((WORD)(rgb)) >> 8))
#define GetBValue(rgb) (LOBYTE((rgb) >> 16))
#define PALETTERGB(r, g, b) (0x02000000 | RGB(r, g, b))
#define PALETTEINDEX(i) ((COLORREF)(0x01000000 | (DWORD)(WORD)(i)))

/* Handles are 32-bit values from the layer's handle tables.  In C++ each kind
   is a distinct type (a pen is not a window); every kind converts to the
   generic HANDLE, and the GDI object kinds to HGDIOBJ; the way back is an
   explicit cast, as with the system's own headers.  0 is the null handle. */
#ifdef __cplusplus
#include <functional>
#include <type_traits>

struct VXGenericHandleTag;

template <class Tag, class Base>
struct VXHandle {
    using base_type = Base;
    uint32_t value = 0;

    constexpr VXHandle() = default;
    constexpr VXHandle(decltype(nullptr)) {}
    constexpr explicit VXHandle(uint32_t v) : value(v) {}
    template <class T, class B>
    constexpr explicit VXHandle(VXHandle<T, B> other) : value(other.value) {}

    template <class T, class B>
        requires(std::is_same_v<VXHandle<T, B>, Base> ||
                 (std::is_same_v<T, VXGenericHandleTag> && !std::is_same_v<Tag, VXGenericHandleTag>))
    constexpr operator VXHandle<T, B>() const { return VXHandle<T, B>(value); }

    constexpr explicit operator bool() const { return value != 0; }
    friend constexpr bool operator==(VXHandle a, VXHandle b) { return a.value == b.value; }
    friend constexpr bool operator<(VXHandle a, VXHandle b) { return a.value < b.value; }
};

template <class Tag, class Base>
struct std::hash<VXHandle<Tag, Base>> {
    size_t operator()(VXHandle<Tag, Base> h) const noexcept { return std::hash<uint32_t>()(h.value); }
};

// What lets a handle travel through a C call as the uint32_t of a C host.
static_assert(sizeof(VXHandle<VXGenericHandleTag, void>) == sizeof(uint32_t) &&
              std::is_trivially_copyable_v<VXHandle<VXGenericHandleTag, void>> &&
              std::is_standard_layout_v<VXHandle<VXGenericHandleTag, void>>);

#define VX_DECLARE_HANDLE(name, base) typedef VXHandle<struct name##__, base> name
typedef VXHandle<VXGenericHandleTag, void> HANDLE;
#else
#define VX_DECLARE_HANDLE(name, base) typedef uint32_t name
typedef uint32_t HANDLE;
#endif

VX_DECLARE_HANDLE(HWND, void);
VX_DECLARE_HANDLE(HDC, void);
VX_DECLARE_HANDLE(HGDIOBJ, void);
VX_DECLARE_HANDLE(HPEN, HGDIOBJ);
VX_DECLARE_HANDLE(HBRUSH, HGDIOBJ);
VX_DECLARE_HANDLE(HFONT, HGDIOBJ);
VX_DECLARE_HANDLE(HBITMAP, HGDIOBJ);
VX_DECLARE_HANDLE(HRGN, HGDIOBJ);
VX_DECLARE_HANDLE(HPALETTE, HGDIOBJ);
VX_DECLARE_HANDLE(HMETAFILE, void);
VX_DECLARE_HANDLE(HGLOBAL, void);
VX_DECLARE_HANDLE(HMENU, void);
VX_DECLARE_HANDLE(HICON, void);
VX_DECLARE_HANDLE(HHOOK, void);
VX_DECLARE_HANDLE(HINSTANCE, void);
VX_DECLARE_HANDLE(HRSRC, void);
typedef HGLOBAL HLOCAL;
typedef HICON HCURSOR;
typedef HINSTANCE HMODULE;
#define INVALID_HANDLE_VALUE (HANDLE((uint32_t)0xFFFFFFFFu))

typedef struct tagRECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
} RECT, *LPRECT;
typedef const RECT* LPCRECT;

typedef struct tagPOINT {
    LONG x;
    LONG y;
} POINT, *LPPOINT;

typedef struct tagSIZE {
    LONG cx;
    LONG cy;
} SIZE, *LPSIZE;

typedef struct tagPOINTS {
    SHORT x;
    SHORT y;
} POINTS;

/* Error codes of GetLastError. */
#define ERROR_SUCCESS 0
#define ERROR_INVALID_FUNCTION 1
#define ERROR_FILE_NOT_FOUND 2
#define ERROR_PATH_NOT_FOUND 3
#define ERROR_TOO_MANY_OPEN_FILES 4
#define ERROR_ACCESS_DENIED 5
#define ERROR_INVALID_HANDLE 6
#define ERROR_NOT_ENOUGH_MEMORY 8
#define ERROR_OUTOFMEMORY 14
#define ERROR_WRITE_PROTECT 19
#define ERROR_SHARING_VIOLATION 32
#define ERROR_HANDLE_EOF 38
#define ERROR_FILE_EXISTS 80
#define ERROR_INVALID_PARAMETER 87
#define ERROR_DISK_FULL 112
#define ERROR_INSUFFICIENT_BUFFER 122
#define ERROR_MOD_NOT_FOUND 126
#define ERROR_PROC_NOT_FOUND 127
#define ERROR_NEGATIVE_SEEK 131
#define ERROR_ALREADY_EXISTS 183
#define ERROR_RESOURCE_NAME_NOT_FOUND 1814
#define ERROR_INVALID_WINDOW_HANDLE 1400
#define ERROR_INVALID_MENU_HANDLE 1401

VX_BEGIN_C_CALLS

VX_EXTERN_C VXPLATFORM_API DWORD GetLastError(void);
VX_EXTERN_C VXPLATFORM_API void SetLastError(DWORD error);

/* Sets how many threads the library's drawing spreads over, the calling
   thread's included, from the next drawing on: 1 keeps all of it on the
   calling thread; 0 gives back the default, the VX_THREADS environment
   variable when set (1 to 1024), else the CPUs the process may use (its
   affinity mask, lowered by a CPU quota of its control group).  FALSE, with
   ERROR_INVALID_PARAMETER and the count unchanged, below 0 or above 1024. */
VX_EXTERN_C VXPLATFORM_API BOOL VxSetThreads(int nThreads);

/* The calls of each part of the layer. */
#include "vxplatform/rect.h"
#include "vxplatform/kernel.h"
#include "vxplatform/gdi.h"
#include "vxplatform/text.h"
#include "vxplatform/metafile.h"
#include "vxplatform/user.h"
#include "vxplatform/dialogs.h"
#include "vxplatform/print.h"

VX_END_C_CALLS

#endif
