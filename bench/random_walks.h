// The random walks of the dense-line benchmarks, written out so that the
// numbers are the same with every compiler and standard library, and so
// that other charting tools can be given the same description.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vxbench {

constexpr uint32_t kWalkSeed = 12345;
// Every walk starts here; 0 would be the chart's missing value.
constexpr float kWalkStart = 100.0f;

// xorshift32 on an unsigned 32-bit state.
class XorShift32 {
public:
    explicit XorShift32(uint32_t seed) : state_(seed) {}
    uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // A step in [-1, 1): the top 24 bits, exact in a float.
    float Step() { return float(int32_t(Next() >> 8) - (1 << 23)) / float(1 << 23); }

private:
    uint32_t state_;
};

// `subsets` walks of n points into `values` (subsets x n of them), subset
// after subset, one generator for all from the fixed seed; the generator
// comes back where the walks left it, for a host that walks on.
inline XorShift32 FillRandomWalks(float* values, int subsets, int n) {
    XorShift32 random(kWalkSeed);
    for (int s = 0; s < subsets; ++s) {
        float value = kWalkStart;
        for (int i = 0; i < n; ++i) {
            value += random.Step();
            values[size_t(s) * size_t(n) + size_t(i)] = value;
        }
    }
    return random;
}

}  // namespace vxbench
