// Handles carried in message parameters travel as their 32-bit values.
#pragma once

#include "vxplatform.h"

namespace vxp::user {

template <class H>
inline LPARAM HandleParam(H handle) {
    return static_cast<LPARAM>(handle.value);
}
inline HWND HwndParam(uintptr_t param) { return HWND(static_cast<uint32_t>(param)); }
template <class T>
inline LPARAM PointerParam(T* pointer) {
    return reinterpret_cast<LPARAM>(pointer);
}
template <class T>
inline T* ParamPointer(LPARAM param) {
    return reinterpret_cast<T*>(param);
}
inline LPARAM PointParam(POINT point) { return MAKELPARAM(point.x, point.y); }
// Each 16-bit half is sign-extended, so a point like (-5, 10) survives the trip through
// PointParam; coordinates outside -32768 to 32767 do not.
inline POINT ParamPoint(LPARAM param) { return POINT{GET_X_LPARAM(param), GET_Y_LPARAM(param)}; }

}  // namespace vxp::user
