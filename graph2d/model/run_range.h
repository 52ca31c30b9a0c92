// The range of one run of contiguous cells, the range scan's inner loop over
// a whole subset: the values that are neither null nor infinite, many at a
// time in vector registers, with the result of extending the range by them
// one after another.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

namespace vx {
namespace run_range {

template <class T>
using Bits = std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>;

template <class T>
constexpr Bits<T> kExponentBits = sizeof(T) == 4 ? Bits<T>(0x7F800000u) : Bits<T>(0x7FF0000000000000u);

// The null value as a T; NaN, which no value equals, when a T cannot hold it.
template <class T>
T NullAs(double nullValue) {
    const T null = T(nullValue);
    return double(null) == nullValue ? null : std::numeric_limits<T>::quiet_NaN();
}

// Neither infinite, nor NaN, nor the null value.
template <class T>
bool Counts(T value, T null) {
    return (std::bit_cast<Bits<T>>(value) & kExponentBits<T>) != kExponentBits<T> && value != null;
}

}  // namespace run_range

// Extends the range by the counted values of values[0 .. count).  Each lane
// keeps a minimum and a maximum of its own.  Only an end of 0, where +0 and
// -0 tie and the order decides which of them the range keeps, is found
// again value after value.
template <class Range, class T>
void ExtendByRun(Range& range, const T* values, size_t count, double nullValue) {
    using namespace run_range;
    using Signed = std::make_signed_t<Bits<T>>;
    typedef T Lanes __attribute__((vector_size(16)));
    typedef Signed Masks __attribute__((vector_size(16)));
    constexpr size_t kWidth = sizeof(Lanes) / sizeof(T);
    const T null = NullAs<T>(nullValue);
    const T far = std::numeric_limits<T>::infinity();
    const Lanes nulls = Lanes{} + null;
    const Masks exponent = Masks{} + Signed(kExponentBits<T>);
    Lanes low = Lanes{} + far;
    Lanes high = Lanes{} - far;
    size_t i = 0;
    for (; i + kWidth <= count; i += kWidth) {
        Lanes v;
        Masks bits;
        std::memcpy(&v, values + i, sizeof v);
        std::memcpy(&bits, values + i, sizeof bits);
        const Masks counts = ((bits & exponent) != exponent) & (v != nulls);
        low = (counts & (v < low)) ? v : low;
        high = (counts & (v > high)) ? v : high;
    }
    T lo = far;
    T hi = -far;
    for (size_t k = 0; k < kWidth; ++k) {
        lo = low[k] < lo ? low[k] : lo;
        hi = high[k] > hi ? high[k] : hi;
    }
    for (; i < count; ++i) {
        if (!Counts(values[i], null)) continue;
        lo = values[i] < lo ? values[i] : lo;
        hi = values[i] > hi ? values[i] : hi;
    }
    if (lo > hi) return;  // nothing counted
    if (lo != 0 && hi != 0) {
        range.Extend(lo);
        range.Extend(hi);
        return;
    }
    for (size_t k = 0; k < count; ++k) {
        if (Counts(values[k], null)) range.Extend(values[k]);
    }
}

}  // namespace vx
