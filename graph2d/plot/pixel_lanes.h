// Four values placed at once on a straight axis, in SSE2 lanes, with the
// very operations StraightAxis and StraightPlacing place one with: the same
// subtraction, product, sum, clamp and truncation in double, so that every
// lane lands on the pixel the one-by-one placing gives.
#pragma once

#include <cstdint>
#include <cstring>
#include <limits>

#include <emmintrin.h>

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

// Bit k set where value k is neither the null value nor infinite nor NaN
// (placing::NullOrInfinite false).
inline unsigned NumberedOfFour(const Four& v, double null) {
    const __m128d nullValue = _mm_set1_pd(null);
    const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(std::numeric_limits<int64_t>::max()));
    const __m128d infinity = _mm_set1_pd(std::numeric_limits<double>::infinity());
    const auto numbered = [&](__m128d x) {
        // NaN compares unequal to null and not below infinity.
        return _mm_andnot_pd(_mm_cmpeq_pd(x, nullValue), _mm_cmplt_pd(_mm_and_pd(x, magnitude), infinity));
    };
    return unsigned(_mm_movemask_pd(numbered(v.lo))) | unsigned(_mm_movemask_pd(numbered(v.hi))) << 2;
}

// The pixels of four values (StraightAxis::Held of Unclamped); bit k of the
// answer's mask is cleared where lane k's unclamped place is NaN, which the
// one-by-one placing leaves unplaced.
struct Pixels {
    __m128i at;
    unsigned numbered;
};

inline Pixels PixelsOfFour(const StraightAxis& a, const Four& v) {
    const __m128d origin = _mm_set1_pd(a.origin), min = _mm_set1_pd(a.min), scale = _mm_set1_pd(a.scale);
    const __m128d low = _mm_set1_pd(a.low), high = _mm_set1_pd(a.high);
    unsigned numbered = 0;
    const auto held = [&](__m128d x, int shift) {
        const __m128d u = _mm_add_pd(origin, _mm_mul_pd(_mm_sub_pd(x, min), scale));
        numbered |= unsigned(_mm_movemask_pd(_mm_cmpord_pd(u, u))) << shift;
        // std::clamp(u, low, high) for u not NaN, as low <= high.
        return _mm_cvttpd_epi32(_mm_min_pd(_mm_max_pd(u, low), high));
    };
    const __m128i lo = held(v.lo, 0), hi = held(v.hi, 2);
    return {_mm_unpacklo_epi64(lo, hi), numbered};
}

// The last of four pixels.
inline int LastLane(__m128i v) { return _mm_cvtsi128_si32(_mm_shuffle_epi32(v, 0xFF)); }

}  // namespace vx::lanes
