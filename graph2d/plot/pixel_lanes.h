// Four values placed at once on a straight axis, in SSE2 lanes, with the
// very operations StraightAxis and StraightPlacing place one with: the same
// subtraction, product, sum, clamp and truncation in double, so that every
// lane lands on the pixel the one-by-one placing gives.
#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>

#include <emmintrin.h>

#include "graph2d/model/run_range.h"
#include "graph2d/plot/plotted_position.h"

namespace vx::lanes {

// Four values as doubles, the first two in lo.
struct Four {
    __m128d lo, hi;
};

inline Four LoadFour(const float* values) {
    __m128 v;
    std::memcpy(&v, values, sizeof v);
    return {_mm_cvtps_pd(v), _mm_cvtps_pd(_mm_movehl_ps(v, v))};
}

inline Four LoadFour(const double* values) { return {_mm_loadu_pd(values), _mm_loadu_pd(values + 2)}; }

// The positions i .. i + 3, exactly as double(i) gives each.
inline Four PositionsFrom(int i) {
    const __m128d first = _mm_cvtepi32_pd(_mm_set_epi32(0, 0, i + 1, i));
    return {first, _mm_add_pd(first, _mm_set1_pd(2.0))};
}

// Bit k set where value k counts (run_range::Counts: neither infinite nor
// NaN nor the null value as T holds it), which is where the one-by-one
// placing finds it neither null nor infinite.
template <class T>
unsigned CountedOfFour(const T* values, T null) {
    using Signed = std::make_signed_t<run_range::Bits<T>>;
    typedef T Lanes __attribute__((vector_size(16)));
    typedef Signed Masks __attribute__((vector_size(16)));
    constexpr size_t kWidth = sizeof(Lanes) / sizeof(T);
    const Masks exponent = Masks{} + Signed(run_range::kExponentBits<T>);
    unsigned counted = 0;
    for (size_t h = 0; h < 4; h += kWidth) {
        Lanes v;
        Masks bits;
        std::memcpy(&v, values + h, sizeof v);
        std::memcpy(&bits, values + h, sizeof bits);
        const Masks counts = ((bits & exponent) != exponent) & (v != null);
        if constexpr (kWidth == 4)
            counted |= unsigned(_mm_movemask_ps(__m128(counts)));
        else
            counted |= unsigned(_mm_movemask_pd(__m128d(counts))) << h;
    }
    return counted;
}

// StraightAxis::Held of Unclamped for four values, the axis held in
// registers.  Where the axis MapsMonotonically a finite value's place is
// never NaN, so that no lane needs the one-by-one placing's NaN test.
class FourOnAxis {
public:
    explicit FourOnAxis(const StraightAxis& a)
        : origin_(_mm_set1_pd(a.origin)),
          min_(_mm_set1_pd(a.min)),
          scale_(_mm_set1_pd(a.scale)),
          low_(_mm_set1_pd(a.low)),
          high_(_mm_set1_pd(a.high)) {}

    __m128i PixelsOf(const Four& v) const { return _mm_unpacklo_epi64(Held(v.lo), Held(v.hi)); }

private:
    __m128i Held(__m128d v) const {
        const __m128d u = _mm_add_pd(origin_, _mm_mul_pd(_mm_sub_pd(v, min_), scale_));
        // std::clamp(u, low, high) for u not NaN, as low <= high.
        return _mm_cvttpd_epi32(_mm_min_pd(_mm_max_pd(u, low_), high_));
    }

    const __m128d origin_, min_, scale_, low_, high_;
};

// The last of four pixels.
inline int LastLane(__m128i v) { return _mm_cvtsi128_si32(_mm_shuffle_epi32(v, 0xFF)); }

}  // namespace vx::lanes
