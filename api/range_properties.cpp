// VXvsetEx and VXvgetEx: a range of cells of an array property at once.
// The range pair leaves the reinitialize mark alone.
#include <cstdint>

#include "api/array_values.h"
#include "api/property_frame.h"

namespace vx::props {
namespace {

bool HasRanges(const Property& p) {
    return (IsNumericArray(p.row->shape) || p.row->shape == Shape::Labels) && !p.Has(kScrollAppend);
}

// The range start .. start + count - 1 lies where an array may reach.
bool IsRange(int start, int count) {
    return start >= 0 && count >= 0 && int64_t(start) + count <= kCellGrowthCap;
}

// The chart's field of the id, after the checks every range call shares.
void* RangeField(RBaseEnt*& chart, HWND hChart, UINT id, const Property*& property) {
    chart = vx::LookUpChart(hChart);
    if (!chart || !Accepts(*chart, id)) return nullptr;
    property = KnownProperty(id, HasRanges);
    return property ? FieldOf(*chart, *property, id) : nullptr;
}

}  // namespace
}  // namespace vx::props

using namespace vx::props;

VX_EXTERN_C VXGRAPHS_API BOOL VXvsetEx(HWND hChart, UINT nProperty, int nStart, int nCount, const void* lpData,
                                       const void* lpFill) {
    return Guarded<BOOL>(FALSE, [&]() -> BOOL {
        RBaseEnt* chart = nullptr;
        const Property* property = nullptr;
        void* field = RangeField(chart, hChart, nProperty, property);
        if (!field || !IsRange(nStart, nCount)) return FALSE;
        if (property->row->shape == Shape::Labels) {
            static_cast<NCLabelArray*>(field)->ImportRange(static_cast<LPCSTR>(lpData), nStart, nCount);
        } else {
            VisitNumericArray(property->row->shape, field, [&](auto& array, auto element) {
                using T = decltype(element);
                array.SetRange(static_cast<const T*>(lpData), nStart, nCount, static_cast<const T*>(lpFill));
            });
        }
        return TRUE;
    });
}

VX_EXTERN_C VXGRAPHS_API int VXvgetEx(HWND hChart, UINT nProperty, int nStart, int nCount, void* lpDest) {
    return Guarded<int>(0, [&]() -> int {
        RBaseEnt* chart = nullptr;
        const Property* property = nullptr;
        void* field = RangeField(chart, hChart, nProperty, property);
        if (!field) return 0;
        if (property->row->shape == Shape::Labels) {
            const auto& labels = *static_cast<const NCLabelArray*>(field);
            // A null destination with a negative count asks for the bytes of
            // the range start .. start - count - 1, so the host can size its buffer.
            if (!lpDest && nCount < 0) {
                const int64_t count = -int64_t(nCount);
                return (count <= kCellGrowthCap && IsRange(nStart, int(count)))
                           ? labels.TextLength(nStart, int(count))
                           : 0;
            }
            if (!lpDest) return labels.GetSize();
            if (!IsRange(nStart, nCount)) return 0;
            labels.ExportRange(static_cast<LPSTR>(lpDest), labels.TextLength(nStart, nCount), nStart, nCount);
            return 1;
        }
        if (!IsRange(nStart, nCount)) return 0;
        VisitNumericArray(property->row->shape, field, [&](auto& array, auto element) {
            array.GetRange(static_cast<decltype(element)*>(lpDest), nStart, nCount);
        });
        return 1;
    });
}
