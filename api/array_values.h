// The growable arrays of the property interface by shape: element sizes,
// whole replacement that keeps the old contents when memory runs out, and
// the typed visits that the array, cell and range exports share.
#pragma once

#include "api/property_table.h"
#include "frame/value_arrays.h"
#include "platform/kernel/bulk_copy.h"

namespace vx::props {

inline bool IsNumericArray(Shape shape) {
    return shape == Shape::UIntArray || shape == Shape::DWordArray || shape == Shape::FloatArray ||
           shape == Shape::DoubleArray;
}

inline int ElementSize(Shape shape) { return shape == Shape::DoubleArray ? 8 : 4; }

// Calls visit(array, element) with the typed array behind `field` and a
// value of its element type.
template <class Visit>
auto VisitNumericArray(Shape shape, void* field, Visit&& visit) {
    switch (shape) {
    case Shape::UIntArray:
        return visit(*static_cast<NCUIntArray*>(field), UINT());
    case Shape::DWordArray:
        return visit(*static_cast<NCDWordArray*>(field), DWORD());
    case Shape::FloatArray:
        return visit(*static_cast<NCFloatArray*>(field), float());
    default:
        return visit(*static_cast<NCDoubleArray*>(field), double());
    }
}

// The array becomes the n elements of the source.  It is sized before
// anything is copied, and sizing keeps the old storage when the new one
// cannot be had, so a failure leaves the host's earlier data in place.
template <class A, class T>
void ReplaceArray(A& array, const T* source, int n) {
    if (n < 0) return;
    array.SetSize(n);
    if (n > 0) vxp::CopyBytes(array.GetData(), source, sizeof(T) * size_t(n));
}

}  // namespace vx::props
