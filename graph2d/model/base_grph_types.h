// Member types of the 2D graph object that the chart base lacks: arrays
// indexed by shown position (kept apart from per-axis arrays by their
// index type), the per-axis subset lists, label-format buffers and the
// starting values of the extra X axes and the daylight-saving rule.
#pragma once

#include <array>
#include <cstring>

#include "frame/rbase_ent_fields.h"
#include "vxgraphs.h"

namespace vx {

inline constexpr int kExtraAxisCount = 5;

// Position of an axis in the list of shown axes (not an axis number).
enum class ShownPos : int {};

// An array of six entries indexed by shown position only.
template <class T>
class ByShownPosition {
public:
    constexpr ByShownPosition() = default;
    explicit constexpr ByShownPosition(const T& fill) { values_.fill(fill); }

    T& operator[](ShownPos pos) { return values_[size_t(pos)]; }
    const T& operator[](ShownPos pos) const { return values_[size_t(pos)]; }
    static constexpr int size() { return kAxisAreaCount; }
    auto begin() { return values_.begin(); }
    auto end() { return values_.end(); }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }

private:
    std::array<T, kAxisAreaCount> values_{};
};

using AreaUIntLists = std::array<NCUIntArray, kAxisAreaCount>;
using AreaLabelLists = std::array<NCLabelArray, kAxisAreaCount>;
using ShownRects = ByShownPosition<CRect>;
using ExtraAxisStrings = std::array<NCString, kExtraAxisCount>;
template <size_t N>
using LabelFormats = std::array<std::array<char, 16>, N>;
using ShownLabelFormats = ByShownPosition<std::array<char, 16>>;

// Plotted coordinates are clamped to these logical limits: x min, x max,
// y min, y max.
inline constexpr std::array<float, 4> kPixelClamp = {-10000.0f, 15000.0f, -10000.0f, 15000.0f};

// A daylight-saving rule: the week of the month (5 = last) rides in nDay.
constexpr VXDATEPARTS DstRule(int month, int week) {
    VXDATEPARTS rule{};
    rule.nMonth = month;
    rule.nDay = week;
    rule.nHour = 2;
    return rule;
}

// Five hidden extra X axes over 1..100 with the given title.
inline std::array<EXTRAAXISINFO, kExtraAxisCount> ExtraAxes(const char* title) {
    EXTRAAXISINFO axis{};
    axis.nSize = sizeof(EXTRAAXISINFO);
    axis.fMin = 1.0f;
    axis.fMax = 100.0f;
    std::strncpy(axis.szLabel, title, sizeof(axis.szLabel) - 1);
    axis.nStyle = 5;
    axis.crColor = 1;
    std::array<EXTRAAXISINFO, kExtraAxisCount> axes{};
    axes.fill(axis);
    return axes;
}

}  // namespace vx
