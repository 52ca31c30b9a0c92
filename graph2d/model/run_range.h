// The range of one run of contiguous cells, the range scan's inner loop over
// a whole subset: the values that are neither null nor infinite, many at a
// time in vector registers and a long run on several threads, with the
// result of extending the range by them one after another.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "platform/kernel/worker_pool.h"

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

template <class T>
struct Ends {
    T low, high;

    void Widen(T least, T greatest) {
        low = least < low ? least : low;
        high = greatest > high ? greatest : high;
    }
};

// The least and the greatest counted value of values[0 .. count), or low
// above high when none counts.  Each lane keeps a minimum and a maximum of
// its own; which of two tied zeros comes out is left open.
template <class T>
Ends<T> CountedEnds(const T* values, size_t count, T null) {
    using Signed = std::make_signed_t<Bits<T>>;
    typedef T Lanes __attribute__((vector_size(16)));
    typedef Signed Masks __attribute__((vector_size(16)));
    constexpr size_t kWidth = sizeof(Lanes) / sizeof(T);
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
    Ends<T> ends{far, -far};
    for (size_t k = 0; k < kWidth; ++k) ends.Widen(low[k], high[k]);
    for (; i < count; ++i) {
        if (Counts(values[i], null)) ends.Widen(values[i], values[i]);
    }
    return ends;
}

// A thread's share of a long run: a quarter megabyte, a few dozen
// microseconds of scanning, beside which waking the worker pool is cheap.
constexpr size_t kShareBytes = size_t(1) << 18;
constexpr size_t kMostShares = 64;

// CountedEnds of a long run, its shares scanned on the worker pool.
template <class T>
Ends<T> CountedEndsOnPool(const T* values, size_t count, T null) {
    const vxp::Shares shares(count, kShareBytes / sizeof(T), 1, kMostShares);
    if (shares.count == 1) return CountedEnds(values, count, null);
    std::array<Ends<T>, kMostShares> found;
    vxp::ForEachShare(shares, [&](size_t share, size_t first, size_t end) {
        found[share] = CountedEnds(values + first, end - first, null);
    });
    Ends<T> ends = found[0];
    for (size_t k = 1; k < shares.count; ++k) ends.Widen(found[k].low, found[k].high);
    return ends;
}

}  // namespace run_range

// Extends the range by the counted values of values[0 .. count), as if one
// after another.  Only an end of 0, where +0 and -0 tie and the order
// decides which of them the range keeps, is found again value after value.
template <class Range, class T>
void ExtendByRun(Range& range, const T* values, size_t count, double nullValue) {
    using namespace run_range;
    const T null = NullAs<T>(nullValue);
    const auto [lo, hi] = CountedEndsOnPool(values, count, null);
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
