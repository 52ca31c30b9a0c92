// The runs of a dense line that land on its last drawn point.  With a
// tolerance they are found by comparing the values with value windows in
// place of placing each point: on a straight axis a point's pixel is a
// monotone function of its value (subtract, multiply, add, clamp and
// truncate each are), so the values that land within the tolerance of a
// pixel form an interval, and a window whose two ends land there holds
// only values that do.  With tolerance 0 every point is placed, four at a
// time, and compared with the one before it.
#pragma once

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <numeric>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include <emmintrin.h>

#include "graph2d/model/run_range.h"
#include "graph2d/plot/pixel_lanes.h"
#include "graph2d/plot/plotted_position.h"

namespace vx {

// The values lo .. hi; empty when lo > hi.
template <class T>
struct ValueWindow {
    T lo = 1, hi = 0;
    bool Empty() const { return !(lo <= hi); }
};

// Whether the axis maps every finite value to a pixel monotonically and
// without NaN: finite, a scale other than 0 and a clamp inside the range
// of int, whose truncation would wrap beyond it.
inline bool MapsMonotonically(const StraightAxis& a) {
    constexpr double kIntEnd = 2147483648.0;
    return std::isfinite(a.origin) && std::isfinite(a.min) && std::isfinite(a.scale) && a.scale != 0.0 &&
           -kIntEnd < a.low && a.low <= a.high && a.high < kIntEnd;
}

namespace pass_over {

// The finite values of T in order as integers, for stepping and halving
// between them (-0 and +0 are one key, and land alike).
template <class T>
using Key = std::conditional_t<sizeof(T) == 4, int32_t, int64_t>;

template <class T>
Key<T> KeyOf(T v) {
    const Key<T> bits = std::bit_cast<Key<T>>(v);
    return bits >= 0 ? bits : Key<T>(-(bits & std::numeric_limits<Key<T>>::max()));
}

template <class T>
T ValueOf(Key<T> key) {
    return key >= 0 ? std::bit_cast<T>(key) : -std::bit_cast<T>(Key<T>(-key));
}

// The last value that lands, going up (or down) from `inside`, which does:
// the end is brought between a value that lands and one that does not by
// steps that double from the estimated end `guess`, then halved down.
template <class T, class Lands>
T LandingEnd(T inside, T guess, bool up, const Lands& lands) {
    using K = Key<T>;
    using U = std::make_unsigned_t<K>;
    const K limit = KeyOf(up ? std::numeric_limits<T>::max() : -std::numeric_limits<T>::max());
    // How far b lies ahead of a, and the key `by` ahead of a (or behind it).
    const auto ahead = [up](K a, K b) { return up ? U(b) - U(a) : U(a) - U(b); };
    const auto on = [up](K a, U by, bool back) { return K(up != back ? U(a) + by : U(a) - by); };
    const auto landsAt = [&](K key) { return lands(ValueOf<T>(key)); };
    K in = KeyOf(inside), out = limit;
    const K g = KeyOf(guess);
    bool bracketed = false;
    if (up ? g > in : g < in) {
        if (landsAt(g)) {
            in = g;
        } else {
            out = g, bracketed = true;
            for (U by = 1; ahead(in, out) > by; by *= 2) {
                const K back = on(out, by, true);
                if (landsAt(back)) {
                    in = back;
                    break;
                }
                out = back;
            }
        }
    }
    for (U by = 1; !bracketed; by *= 2) {
        if (in == limit) return ValueOf<T>(in);
        const K next = ahead(in, limit) > by ? on(in, by, false) : limit;
        if (landsAt(next)) {
            in = next;
        } else {
            out = next, bracketed = true;
        }
    }
    while (ahead(in, out) > 1) {
        const K middle = std::midpoint(in, out);
        (landsAt(middle) ? in : out) = middle;
    }
    return ValueOf<T>(in);
}

}  // namespace pass_over

// The values of T whose pixel on the axis lies in first .. last (the axis
// MapsMonotonically), exactly: from a value inside, found through the
// inverse mapping, each end is searched with the exact mapping near where
// the inverse puts it.  Empty when no value of T lands there.
template <class T>
ValueWindow<T> ValuesLandingIn(const StraightAxis& a, int first, int last) {
    constexpr T kMax = std::numeric_limits<T>::max();
    constexpr double kFar = std::numeric_limits<double>::infinity();
    const auto inside = [&](int p) { return first <= p && p <= last; };
    const auto lands = [&](T v) { return inside(a.Held(a.Unclamped(double(v)))); };
    const auto valueAt = [&](double u) {
        return T(std::clamp(a.min + (u - a.origin) / a.scale, -double(kMax), double(kMax)));
    };
    // A pixel of the window that the clamp leaves reachable, and a value
    // about its middle: truncation goes toward zero.
    const int reachableLow = std::max(first, a.Held(a.low)), reachableHigh = std::min(last, a.Held(a.high));
    if (reachableLow > reachableHigh) return {};
    const int middle = reachableLow + (reachableHigh - reachableLow) / 2;
    const T seed = valueAt(middle >= 0 ? middle + 0.5 : middle - 0.5);
    if (!lands(seed)) return {};
    // Beyond a clamp that lands inside every value does.
    const double uLow = inside(a.Held(a.low)) ? -kFar : first >= 1 ? double(first) : double(first) - 1.0;
    const double uHigh = inside(a.Held(a.high)) ? kFar : last >= 0 ? double(last) + 1.0 : double(last);
    const bool rising = a.scale > 0.0;
    const T lowGuess = valueAt(rising ? uLow : uHigh), highGuess = valueAt(rising ? uHigh : uLow);
    return {pass_over::LandingEnd(seed, lowGuess, false, lands), pass_over::LandingEnd(seed, highGuess, true, lands)};
}

// The windows of one axis around the pixels the last drawn points took,
// each found once: a dense line comes back to the same few pixels.
template <class T>
class WindowsAround {
public:
    WindowsAround(const StraightAxis& axis, int tolerance) : axis_(axis), tolerance_(tolerance) {}
    // The values that land within the tolerance of the pixel.
    const ValueWindow<T>& Of(int pixel) {
        // Made at the first lookup: a scan with tolerance 0 makes none, and
        // a scan is copied for every piece of its line.
        if (entries_.empty()) entries_.resize(kEntries);
        Entry& e = entries_[size_t(unsigned(pixel) % kEntries)];
        if (!e.set || e.pixel != pixel) e = {pixel, true, ValuesLandingIn<T>(axis_, Offset(pixel, -tolerance_), Offset(pixel, tolerance_))};
        return e.window;
    }

private:
    static constexpr size_t kEntries = 512;
    struct Entry {
        int pixel = 0;
        bool set = false;
        ValueWindow<T> window;
    };
    static int Offset(int pixel, int by) {
        return int(std::clamp(static_cast<long long>(pixel) + by, static_cast<long long>(INT_MIN),
                              static_cast<long long>(INT_MAX)));
    }

    const StraightAxis axis_;
    const int tolerance_;
    std::vector<Entry> entries_;
};

// The values of one axis along a run, and the window and null value they
// are compared with.
template <class T>
struct AxisRun {
    const T* values;
    T lo, hi, null;

    bool Holds(size_t k) const {
        const T v = values[k];
        return lo <= v && v <= hi && v != null;
    }
    // Bit j set when value k + j, of the four from k, is outside the window
    // or null; NaN compares false, and the window holds no infinity.
    unsigned OutsideOfFour(size_t k) const {
        typedef T Lanes __attribute__((vector_size(16)));
        constexpr size_t kWidth = sizeof(Lanes) / sizeof(T);
        unsigned inside = 0;
        for (size_t h = 0; h < 4; h += kWidth) {
            Lanes v;
            std::memcpy(&v, values + k + h, sizeof v);
            const auto in = (v >= lo) & (v <= hi) & (v != null);
            if constexpr (kWidth == 4)
                inside |= unsigned(_mm_movemask_ps(__m128(in)));
            else
                inside |= unsigned(_mm_movemask_pd(__m128d(in))) << h;
        }
        return ~inside & 0xFu;
    }
};

// How many of the n values from the start lie inside the windows of every
// axis, four at a time.
template <class... Runs>
size_t LeadingInside(size_t n, const Runs&... runs) {
    size_t k = 0;
    for (; k + 4 <= n; k += 4)
        if (const unsigned out = (runs.OutsideOfFour(k) | ...)) return k + size_t(std::countr_zero(out));
    while (k < n && (runs.Holds(k) && ...)) ++k;
    return k;
}

// A point of a dense line that is not passed over: missing (not placed),
// or drawn at its place.
struct PointOff {
    int i;  // its 1-based position
    bool placed;
    POINT at;
};

// Leaves the elements that a vector's resize adds as they are: the scan
// writes its offs into room made ahead of them.
template <class T>
struct UnfilledAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UnfilledAllocator<U>;
    };
    UnfilledAllocator() = default;
    template <class U>
    UnfilledAllocator(const UnfilledAllocator<U>&) noexcept {}
    template <class U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

// A line's points off, in order.
using PointOffs = std::vector<PointOff, UnfilledAllocator<PointOff>>;

// The passing over of one subset's dense line, whose values lie one after
// another: with a tolerance, the values by the windows of the placing's
// axes (on the Graph, where X is the point's 1-based position, the
// positions by the range of its column), each value they leave out placed
// exactly; with tolerance 0, every point placed in lanes.
template <class XValue, class YValue>
class PassOverScan {
public:
    // xs null on the Graph; both hold the values of the points 1 .. count.
    PassOverScan(const StraightPlacing& p, int tolerance, const XValue* xs, const YValue* ys, int count)
        : placing_(p),
          tolerance_(tolerance),
          xs_(xs),
          ys_(ys),
          count_(count),
          nullX_(run_range::NullAs<XValue>(p.nullX)),
          nullY_(run_range::NullAs<YValue>(p.nullY)),
          xWindows_(p.x, tolerance),
          yWindows_(p.y, tolerance) {}

    // Whether the scan finds exactly what placing each point finds.
    static bool Applies(const StraightPlacing& p) { return MapsMonotonically(p.x) && MapsMonotonically(p.y); }

    // The first point from i up to `end` that does not land within the
    // tolerance of last, and where it lands (not placed for a missing point
    // or one without a number); i is end + 1 when every point does.
    // Point i itself is placed before any window is looked at: where a line
    // moves on every point or two, the windows would pass over none.
    PointOff FirstOff(int i, POINT last, int end) {
        for (bool windows = false;; ++i, windows = true) {
            if (windows) i += Leading(i, last, end);
            if (i > end) return {i, false, {}};
            POINT at{};
            if (!placing_.PlaceAt(X(i), Y(i), at)) return {i, false, {}};
            if (!WithinTolerance(last, at, tolerance_)) return {i, true, at};
        }
    }
    // Every point of the line that is not passed over, in order: the
    // points up to the first that is placed, which is drawn wherever it
    // lands, and from there each FirstOff.
    PointOffs PointsOff() { return PointsOff(1, count_); }
    // With tolerance 0 the last drawn point always lies where the last
    // placed one does, so the line splits anywhere.
    bool SplitsAnywhere() const { return tolerance_ == 0; }
    // The points of PointsOff() at positions from .. to, found from those
    // alone and the last point placed before them; from > 1 only where the
    // line SplitsAnywhere.  Where `unplaced` is given, the index of each
    // off that is not placed goes to it, in order.
    PointOffs PointsOff(int from, int to, std::vector<size_t>* unplaced = nullptr) {
        if (SplitsAnywhere()) return PointsOffPlacingEach(from, to, unplaced);
        PointOffs offs;
        // Room for the points off of most pieces at once, so that they seldom
        // move as they grow; bounded, since a dense line draws few of its points.
        offs.reserve(size_t(std::clamp(to - from + 1, 0, kReservedOffs)));
        POINT last{};
        bool drawn = LastPlacedBefore(from, last);
        for (int i = from; i <= to; ++i) {
            PointOff off{i, false, {}};
            if (drawn)
                off = FirstOff(i, last, to);
            else
                drawn = off.placed = placing_.PlaceAt(X(i), Y(i), off.at);
            if (off.i > to) break;
            if (!off.placed && unplaced) unplaced->push_back(offs.size());
            offs.push_back(off);
            if (off.placed) last = off.at;
            i = off.i;
        }
        return offs;
    }
    // The values of the point at position i.
    double X(int i) const { return xs_ ? double(xs_[i - 1]) : double(i); }
    double Y(int i) const { return double(ys_[i - 1]); }

private:
    static constexpr int kReservedOffs = 1 << 13;

    // The offs written into a vector whose size runs ahead of them, four
    // at a time without a branch each.  The vector alone is handed to the
    // call that grows it, so that the count stays in a register.
    class OffsOut {
    public:
        explicit OffsOut(PointOffs& offs) : offs_(offs), data_(offs.data()), room_(offs.size()) {}
        // The offs written so far.
        size_t Count() const { return n_; }
        void Push(const PointOff& off) {
            MakeRoom();
            data_[n_++] = off;
        }
        // Each lane k set in `which` as the off at position i + k, placed at
        // (x, y) of its lane.
        void PushFour(int i, __m128i x, __m128i y, unsigned which) {
            MakeRoom();
            FetchForWriting(data_ + std::min(n_ + kWriteAhead, room_ - 1));
            const __m128i index = _mm_add_epi32(_mm_set1_epi32(i), _mm_setr_epi32(0, 1, 2, 3));
            const __m128i placed = _mm_set1_epi32(1);
            const __m128i headLo = _mm_unpacklo_epi32(index, placed), headHi = _mm_unpackhi_epi32(index, placed);
            const __m128i atLo = _mm_unpacklo_epi32(x, y), atHi = _mm_unpackhi_epi32(x, y);
            Store(_mm_unpacklo_epi64(headLo, atLo), which & 1u);
            Store(_mm_unpackhi_epi64(headLo, atLo), which >> 1 & 1u);
            Store(_mm_unpacklo_epi64(headHi, atHi), which >> 2 & 1u);
            Store(_mm_unpackhi_epi64(headHi, atHi), which >> 3 & 1u);
        }
        // The vector cut to the offs written.
        void Finish() { offs_.resize(n_); }

    private:
        // The off as PushFour builds it: i, then placed as one byte of an
        // int, then at.
        static_assert(sizeof(PointOff) == 16 && offsetof(PointOff, placed) == 4 && offsetof(PointOff, at) == 8);

        // The offs' memory was read last by the cores that drew from it: a
        // store that waits for each line to be taken from them holds the
        // scan up about twice as long as the placing itself.  Asking for
        // the lines this far ahead, for writing, takes them while the scan
        // goes on (PREFETCHW, which a core without it takes as a no-op).
        static constexpr size_t kWriteAhead = 64;
        static void FetchForWriting(const PointOff* p) {
            asm volatile("prefetchw %0" : : "m"(*reinterpret_cast<const char*>(p)));
        }
        void MakeRoom() {
            if (room_ - n_ >= 4) return;
            Grow(offs_);
            data_ = offs_.data(), room_ = offs_.size();
        }
        [[gnu::noinline]] static void Grow(PointOffs& offs) { offs.resize(2 * offs.size()); }
        void Store(__m128i off, unsigned keep) {
            std::memcpy(data_ + n_, &off, sizeof off);
            n_ += keep;
        }

        PointOffs& offs_;
        PointOff* data_;
        size_t room_, n_ = 0;
    };

    // With tolerance 0 the last drawn point is the last placed one, so a
    // point is off exactly where it is not placed, or lands elsewhere than
    // the point placed before it, or none was: after the first placed
    // point, four points are placed and compared at a time, and placed
    // one by one where any value of them is null or not finite.
    PointOffs PointsOffPlacingEach(int from, int to, std::vector<size_t>* unplaced) const {
        PointOffs offs(size_t(std::clamp(to - from + 1, 4, kReservedOffs)));
        OffsOut out(offs);
        POINT last{};
        bool drawn = LastPlacedBefore(from, last);
        // Inlined, so that the compiler can keep `out` in registers: called
        // out of line it holds the offs' count in memory, and the four
        // stores a step wait on one another through it (1.5 times slower).
        const auto placeOne = [&](int i) __attribute__((always_inline)) {
            POINT at{};
            const bool placed = placing_.PlaceAt(X(i), Y(i), at);
            if (placed && drawn && at.x == last.x && at.y == last.y) return;
            if (!placed && unplaced) unplaced->push_back(out.Count());
            out.Push({i, placed, at});
            if (placed) last = at, drawn = true;
        };
        int i = from;
        for (; i <= to && !drawn; ++i) placeOne(i);
        const lanes::FourOnAxis across(placing_.x), up(placing_.y);
        for (; i + 3 <= to; i += 4) {
            const YValue* const y = ys_ + (i - 1);
            const XValue* const x = xs_ ? xs_ + (i - 1) : nullptr;
            const unsigned placed = lanes::CountedOfFour(y, nullY_) & (x ? lanes::CountedOfFour(x, nullX_) : 0xFu);
            if (placed != 0xFu) {
                for (int k = 0; k < 4; ++k) placeOne(i + k);
                continue;
            }
            const __m128i px = across.PixelsOf(x ? lanes::LoadFour(x) : lanes::PositionsFrom(i));
            const __m128i py = up.PixelsOf(lanes::LoadFour(y));
            // Each lane's pixel against the one before it.
            const __m128i beforeX = _mm_or_si128(_mm_slli_si128(px, 4), _mm_cvtsi32_si128(last.x));
            const __m128i beforeY = _mm_or_si128(_mm_slli_si128(py, 4), _mm_cvtsi32_si128(last.y));
            const __m128i same = _mm_and_si128(_mm_cmpeq_epi32(px, beforeX), _mm_cmpeq_epi32(py, beforeY));
            // Stored whether any moved or not: a branch would guess wrong
            // about as often as a line moves.
            out.PushFour(i, px, py, ~unsigned(_mm_movemask_ps(_mm_castsi128_ps(same))) & 0xFu);
            last = {lanes::LastLane(px), lanes::LastLane(py)};
        }
        for (; i <= to; ++i) placeOne(i);
        out.Finish();
        return offs;
    }

    // Where the last point placed before position i lands, if any.
    bool LastPlacedBefore(int i, POINT& at) const {
        while (--i >= 1)
            if (placing_.PlaceAt(X(i), Y(i), at)) return true;
        return false;
    }
    // The points from i up to `end` that land within the tolerance of last
    // by their windows; the point after them may still land there.
    int Leading(int i, POINT last, int end) {
        const ValueWindow<YValue>& y = yWindows_.Of(last.y);
        if (y.Empty()) return 0;
        const AxisRun<YValue> ys{ys_ + (i - 1), y.lo, y.hi, nullY_};
        if (!xs_) {
            const int columnEnd = std::min(ColumnEnd(i, last.x), end);
            return columnEnd < i ? 0 : int(LeadingInside(size_t(columnEnd - i + 1), ys));
        }
        const ValueWindow<XValue>& x = xWindows_.Of(last.x);
        if (x.Empty()) return 0;
        return int(LeadingInside(size_t(end - i + 1), AxisRun<XValue>{xs_ + (i - 1), x.lo, x.hi, nullX_}, ys));
    }
    bool InColumn(int i, int column) const {
        const int at = placing_.x.Held(placing_.x.Unclamped(double(i)));
        return column - tolerance_ <= at && at <= column + tolerance_;
    }
    // The last position whose column lies within the tolerance of column,
    // when position i does: they are one range, whatever position of it
    // found it, so one is kept.  i - 1 when i does not.
    int ColumnEnd(int i, int column) {
        if (!InColumn(i, column)) return i - 1;
        if (column_ == column && columnEnd_ >= i) return columnEnd_;
        int in = i, step = 1;
        while (step <= count_ - in && InColumn(in + step, column)) in += step, step *= 2;
        int out = std::min(in + step, count_ + 1);
        while (out - in > 1) {
            const int mid = in + (out - in) / 2;
            (InColumn(mid, column) ? in : out) = mid;
        }
        column_ = column, columnEnd_ = in;
        return in;
    }

    const StraightPlacing placing_;
    const int tolerance_;
    const XValue* const xs_;
    const YValue* const ys_;
    const int count_;
    const XValue nullX_;
    const YValue nullY_;
    WindowsAround<XValue> xWindows_;
    WindowsAround<YValue> yWindows_;
    int column_ = 0, columnEnd_ = 0;
};

}  // namespace vx
