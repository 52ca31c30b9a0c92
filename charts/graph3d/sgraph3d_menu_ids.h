// Command ids of the 3D chart's popup menu: each group's first id plus the
// value of its setting.
#pragma once

#include "frame/menu_items.h"

namespace vx::surface_menu {

inline constexpr UINT kStyle = 53010;  // + plotting style 0..4
inline constexpr UINT kLastStyle = 53014;
inline constexpr UINT kGrid = 53042;  // + grid lines 0..3
inline constexpr UINT kLastGrid = 53045;
inline constexpr UINT kDataLabels = 53063;
inline constexpr UINT kAnnotations = 53065;
inline constexpr UINT kIncrement = 53071;  // + increment index 0..9
inline constexpr UINT kLastIncrement = 53080;
inline constexpr UINT kAnimation = 53081;
inline constexpr UINT kBoundingBox = 53082;  // + VXBB_ 0..2
inline constexpr UINT kLastBoundingBox = 53084;
inline constexpr UINT kDetail = 53085;  // + VXRD_ 0..2
inline constexpr UINT kLastDetail = 53087;
inline constexpr UINT kContour = 53088;  // + VXCT_ 0..4
inline constexpr UINT kLastContour = 53092;
inline constexpr UINT kShading = 53093;  // + VXSH_ 0..1
inline constexpr UINT kLastShading = 53094;
inline constexpr UINT kHideLegend = 53106;
inline constexpr UINT kLegendAt = 53107;  // + legend location 0..3
inline constexpr UINT kLastLegendAt = 53110;
inline constexpr UINT kShowLegend = 53128;
inline constexpr UINT kTableAnnotations = 54144;
inline constexpr UINT kMonoSymbol = 53001;
inline constexpr UINT kCustomize = 52998;

inline constexpr MenuItem kGridItems[] = {
    {53042, 61999}, {53043, 62000}, {53044, 62001}, {53045, 62002}};
inline constexpr MenuItem kBoundingBoxItems[] = {{53082, 62169}, {53083, 62170}, {53084, 62171}};
inline constexpr MenuItem kIncrementItems[] = {{53071, 62174}, {53072, 62175}, {53073, 62176}, {53074, 62177},
                                               {53075, 62178}, {53076, 62179}, {53077, 62180}, {53078, 62181},
                                               {53079, 62182}, {53080, 62183}};
inline constexpr MenuItem kWireFrameDetail = {53085, 62185};
inline constexpr MenuItem kDetailItems[] = {{53086, 62186}, {53087, 62187}};
inline constexpr MenuItem kShadingItems[] = {{53093, 62189}, {53094, 62190}};
inline constexpr MenuItem kContourItems[] = {
    {53088, 62192}, {53089, 62193}, {53090, 62194}, {53091, 62195}, {53092, 62196}};

}  // namespace vx::surface_menu
