// VXszset and VXszget: the properties whose value is a text.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <utility>

#include "api/property_frame.h"
#include "api/text_values.h"
#include "render/backgrounds.h"

namespace vx::props {
namespace {

bool IsText(const Property& p) {
    return p.row->shape == Shape::String || p.row->shape == Shape::Chars ||
           (p.row->shape == Shape::Labels && p.Has(kStringToo));
}

// How many labels a text list keeps: one per subset, per point, or per
// data cell.
int ListLength(const RBaseEnt& chart, UINT id) {
    if (id == VXP_aszSUBSETLABELS) return chart.m_nSubsets;
    if (id == VXP_aszDATALABELS) return int(std::min<int64_t>(int64_t(chart.m_nSubsets) * chart.m_nPoints, INT_MAX));
    return chart.m_nPoints;
}

// A new bitmap name: the bitmap loaded for the old one goes, so the next
// image build loads the new one.
// A bitmap name the host sets is loaded afresh at the next image, and may
// name a file even where a restored state had brought the one before.
void ForgetLoadedBitmap(RBaseEnt& chart, UINT id) {
    const size_t area = size_t(WorkingAxis(chart));
    const auto [loaded, nameBit] = id == VXP_szDESKBITMAP    ? std::pair{&chart.m_hBackBitmap, vx::kDeskBitmapName}
                                   : id == VXP_szTABLEBITMAP ? std::pair{&chart.m_hTableBitmap, vx::kTableBitmapName}
                                                             : std::pair{&chart.m_ahGraphBitmap[area], vx::AreaBitmapName(area)};
    if (*loaded) DeleteObject(*loaded);
    *loaded = HBITMAP();
    chart.m_nStoredBitmapNames &= ~nameBit;
}

// Characters a text keeps: the id's length, but the 3D chart's single Y
// title is as long as its other axis titles.
int KeptLength(const RBaseEnt& chart, const Property& property, UINT id) {
    constexpr int kSurfaceTitle = 100;
    return (id == VXP_szYAXISLABEL && chart.m_wObjectType == VXOT_SGRAPH3D) ? kSurfaceTitle : property.rule.kept;
}

void StoreText(RBaseEnt& chart, const Property& property, UINT id, LPCSTR text) {
    void* field = FieldOf(chart, property, id);
    if (!field) return;
    switch (property.row->shape) {
    case Shape::Labels:
        ReplaceLabels(*static_cast<NCLabelArray*>(field), text, ListLength(chart, id));
        break;
    case Shape::Chars: {
        auto* chars = static_cast<char*>(field);
        const size_t length = strnlen(text, property.row->size);
        std::memset(chars, 0, property.row->size);
        std::memcpy(chars, text, length);
        break;
    }
    default:
        *static_cast<NCString*>(field) = BoundedText(text, KeptLength(chart, property, id));
        break;
    }
    if (property.rule.action == Action::BitmapName) ForgetLoadedBitmap(chart, id);
}

void ReadText(RBaseEnt& chart, const Property& property, UINT id, LPSTR destination) {
    const void* field = FieldOf(chart, property, id);
    if (!field) {
        destination[0] = '\0';
        return;
    }
    switch (property.row->shape) {
    case Shape::Labels: {
        const auto& labels = *static_cast<const NCLabelArray*>(field);
        labels.ExportText(destination, labels.GetTextLength());
        break;
    }
    case Shape::Chars: {
        // All the letters the field holds, terminated: it keeps no zero of its own when full.
        const auto* chars = static_cast<const char*>(field);
        const size_t length = strnlen(chars, property.row->size);
        std::memcpy(destination, chars, length);
        destination[length] = '\0';
        break;
    }
    default:
        CopyTextOut(*static_cast<const NCString*>(field), destination, KeptLength(chart, property, id));
        break;
    }
}

}  // namespace
}  // namespace vx::props

using namespace vx::props;

VX_EXTERN_C VXGRAPHS_API int VXszset(HWND hChart, UINT nProperty, LPCSTR lpszText) {
    return Guarded<int>(0, [&]() -> int {
        if (!lpszText) {
            VXDebugOutput(kMsgNullSource);
            return 0;
        }
        RBaseEnt* chart = vx::LookUpChart(hChart);
        if (!chart || !Accepts(*chart, nProperty)) return 0;
        const Property* property = KnownProperty(nProperty, IsText);
        if (!property) return 0;
        StoreText(*chart, *property, nProperty, lpszText);
        chart->m_bReinitPending = TRUE;
        return 1;
    });
}

VX_EXTERN_C VXGRAPHS_API int VXszget(HWND hChart, UINT nProperty, LPSTR lpszText) {
    return Guarded<int>(0, [&]() -> int {
        if (!lpszText) {
            VXDebugOutput(kMsgNullDestination);
            return 0;
        }
        RBaseEnt* chart = vx::LookUpChart(hChart);
        if (!chart || !Accepts(*chart, nProperty)) return 0;
        const Property* property = KnownProperty(nProperty, IsText);
        if (!property) return 0;
        ReadText(*chart, *property, nProperty, lpszText);
        return 1;
    });
}
