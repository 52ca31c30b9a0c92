// VXvsetcell, VXvgetcell and their two-coordinate forms: one element of an
// array property, within the id's index bound.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "api/array_values.h"
#include "api/property_frame.h"
#include "api/property_rules_3d.h"
#include "charts/graph3d/sgraph3d.h"
#include "api/text_values.h"

namespace vx::props {
namespace {

// Writing and reading have separate bounds in the rule, so a property may offer cells in one
// direction only or with different limits.
bool HasSetCells(const Property& p) { return p.rule.setBound.kind != Bound::NoCells && !p.Has(kReadOnly); }
bool HasGetCells(const Property& p) { return p.rule.getBound.kind != Bound::NoCells && !p.Has(kSetOnly); }

// The current element count, which WithinBound uses for Bound::Size alone. VXvsetcell takes it
// before the store, so growth by the same call is not counted.
int SizeOfField(const PropertyRow& row, void* field) {
    const Shape shape = row.shape;
    if (shape == Shape::FixedDoubles) return int(row.size);
    if (shape == Shape::Labels) return static_cast<NCLabelArray*>(field)->GetSize();
    if (shape == Shape::Rects) return static_cast<CRectArray*>(field)->GetSize();
    return VisitNumericArray(shape, field, [](auto& array, auto) { return int(array.GetSize()); });
}

// `grows`: the call may grow the array to i + 1 cells.
bool WithinBound(const RBaseEnt& chart, CellBound bound, int size, int i, bool grows) {
    // The size form, index -1, is handled in VXvsetcell before this test. A read with -1 does come
    // here and is refused.
    if (i < 0) return false;
    const int64_t index = i;
    switch (bound.kind) {
    case Bound::Below:
        return index < bound.limit;
    case Bound::Subsets:
        // The limits by subsets and points follow the chart's present counts, not the length of
        // the array. An index may therefore pass here and still lie beyond the stored cells.
        return index < chart.m_nSubsets;
    case Bound::Points:
        return index < chart.m_nPoints;
    case Bound::Cells:
        // The product needs 64 bits: 70,000 subsets of 70,000 points make 4,900,000,000 cells,
        // more than an int can hold.
        return index < int64_t(chart.m_nSubsets) * chart.m_nPoints;
    case Bound::Size:
        // Under this bound a store can only overwrite cells that exist, as index == size is
        // already refused.
        return index < size;
    case Bound::Unbounded:
        // Only growth is capped; a read outside the array answers 0.
        return !grows || index < kCellGrowthCap;
    default:
        return false;
    }
}

// The new count of the size form, read as the cell's own type: numbers
// truncated toward zero, a text by its leading decimal integer.  False
// for a value that is no count at all (NaN, out of range).
bool ReadCount(Shape shape, const void* value, int& count) {
    double number = 0;
    switch (shape) {
    case Shape::FloatArray:
        number = *static_cast<const float*>(value);
        break;
    case Shape::DoubleArray:
        number = *static_cast<const double*>(value);
        break;
    case Shape::Labels: {
        const char* text = static_cast<const char*>(value);
        // strtoll sets errno on overflow but does not clear it on success, so an ERANGE left by an
        // earlier call would refuse a good count. A text such as "12 rows" gives 12, and one
        // without leading digits gives 0.
        errno = 0;
        const long long parsed = std::strtoll(text, nullptr, 10);
        if (errno == ERANGE) return false;
        number = double(parsed);
        break;
    }
    default:
        // The unsigned shapes are read as signed, so 0xFFFFFFFF arrives as -1 and empties the
        // array.
        number = *static_cast<const int*>(value);
        break;
    }
    // This test has to come before the conversion, because turning a NaN or a double too large for
    // int into an int is undefined in C++.
    if (!std::isfinite(number) || std::trunc(number) > kCellGrowthCap) return false;
    // Every negative count of -1 or below becomes -1, which keeps the conversion in range. So 2.9
    // gives 2, and -3.7 gives -1, which Resize takes as 0.
    count = int(std::max(std::trunc(number), -1.0));
    return true;
}

// A negative count empties the array or list instead of being refused. ReadCount has already
// limited the upper end.
void Resize(Shape shape, void* field, int count) {
    const int size = count < 0 ? 0 : count;
    if (shape == Shape::Labels) {
        static_cast<NCLabelArray*>(field)->SetSize(size);
    } else {
        VisitNumericArray(shape, field, [&](auto& array, auto) { array.SetSize(size); });
    }
}

// Element i of a fixed table of doubles; the caller has checked i against
// the table's bound.  Copied bytewise: the work buffer is raw bytes.
BYTE* FixedCell(void* field, int i) { return static_cast<BYTE*>(field) + size_t(i) * sizeof(double); }

// The index must have passed WithinBound, since nothing here checks it again. The host's value
// must be as wide as the element: 8 bytes for doubles, 4 for the other numeric arrays, a text for
// labels.
void StoreCell(const Property& property, void* field, int i, const void* value) {
    const Shape shape = property.row->shape;
    if (shape == Shape::FixedDoubles) {
        std::memcpy(FixedCell(field, i), value, sizeof(double));
        return;
    }
    if (shape == Shape::Labels) {
        auto& labels = *static_cast<NCLabelArray*>(field);
        // The text is built, cut to the length the rule keeps, before the list grows. If building
        // it fails, the list still has its old size.
        const CString text = BoundedText(static_cast<LPCSTR>(value), property.rule.kept);
        if (labels.GetSize() <= i) labels.SetSize(i + 1);
        labels.SetAt(i, text);
        return;
    }
    VisitNumericArray(shape, field, [&](auto& array, auto element) {
        using T = decltype(element);
        T cell;
        // Copied as bytes because the host's pointer need not be aligned for the element type.
        std::memcpy(&cell, value, sizeof(T));
        // Growth reaches exactly to the cell being written: storing index 9 in an array of 5 makes
        // it 10 long. An index inside the array leaves the size alone.
        if (array.GetSize() <= i) array.SetSize(i + 1);
        array.SetAt(i, cell);
    });
}

// Reading does not grow anything. For the arrays and lists an index past the stored cells is left
// to GetAt, but a fixed table is addressed directly and relies wholly on the bound.
void ReadCell(const Property& property, void* field, int i, void* destination) {
    const Shape shape = property.row->shape;
    if (shape == Shape::FixedDoubles) {
        std::memcpy(destination, FixedCell(field, i), sizeof(double));
    } else if (shape == Shape::Labels) {
        CopyTextOut(static_cast<NCLabelArray*>(field)->GetAt(i), static_cast<LPSTR>(destination),
                    property.rule.kept);
    } else if (shape == Shape::Rects) {
        static_cast<CRectArray*>(field)->GetAt(i, static_cast<RECT*>(destination));
    } else {
        VisitNumericArray(shape, field, [&](auto& array, auto element) {
            const decltype(element) cell = array.GetAt(i);
            std::memcpy(destination, &cell, sizeof(cell));
        });
    }
}

// These ids are addressed by table row and column, so CellIndex must catch them before it falls
// through to the subset and point layouts.
bool IsTableCellId(UINT id) {
    return id == VXP_anTABLECELLSYMBOL || id == VXP_aszTABLECELLTEXT || id == VXP_adwTABLECELLCOLORS ||
           id == VXP_anTABLECELLHOTSPOT || id == VXP_anTABLECELLJUSTIFY || id == VXP_aszTABLECELLFONT;
}

constexpr int kMenuGrid = 30;

// The index of (a, b): subset and point, table row and column, or menu
// item and sub-item.  False when the pair has no index.
bool CellIndex(const RBaseEnt& chart, UINT id, int a, int b, int& index) {
    if (a < 0 || b < 0) return false;
    // Held in 64 bits so that the products below cannot wrap before the range test at the end.
    int64_t result;
    if (chart.m_wObjectType == VXOT_GRAPH && (id == VXP_afXDATA || id == VXP_adXDATA)) {
        // A Graph has a single row of X values shared by its subsets, so the subset is ignored:
        // (3, 7) gives 7.
        result = b;
    } else if (IsTableCellId(id)) {
        // The row length is that of the current table, so the same pair can mean another cell once
        // the host selects a different table. With 4 columns, (2, 1) gives 9.
        result = int64_t(a) * chart.m_anTableColumns[size_t(chart.m_nCurrentTable)] + b;
    } else if (id == VXP_anUSERMENUSTATE || id == VXP_anUSERMENUCHECK) {
        if (a > kMenuGrid || b > kMenuGrid) return false;
        result = int64_t(a) * kMenuGrid + b;
    } else {
        // The order of the data decides the stride. With 4 subsets of 10 points, subset 2 and
        // point 3 give 2 * 10 + 3 = 23 when subsets come first, and 3 * 4 + 2 = 14 when points do.
        // A 3D surface chart works out its own index.
        result = chart.m_wObjectType == VXOT_SGRAPH3D ? static_cast<const SGraph3D&>(chart).CellIndex(a, b)
                 : chart.m_bSubsetMajor                ? int64_t(a) * chart.m_nPoints + b
                                                       : int64_t(b) * chart.m_nSubsets + a;
    }
    // A pair such as (100000, 3) with 50,000 points gives 5,000,000,003, which would turn into a
    // wrong index if narrowed without this test.
    if (result < 0 || result > INT32_MAX) return false;
    index = int(result);
    return true;
}

}  // namespace
}  // namespace vx::props

using namespace vx::props;

VX_EXTERN_C VXGRAPHS_API int VXvsetcell(HWND hChart, UINT nProperty, int nIndex, const void* lpData) {
    return Guarded<int>(0, [&]() -> int {
        if (!lpData) {
            VXDebugOutput(kMsgNullSource);
            return 0;
        }
        RBaseEnt* chart = vx::LookUpChart(hChart);
        if (!chart || !Accepts(*chart, nProperty)) return 0;
        // Tried before the property table, since these colours have a store of their own and skip
        // the bound, the size form and StoreCell.
        if (SurfaceColorCell(*chart, nProperty, nIndex)) {
            StoreSurfaceColorCell(*chart, nIndex, *static_cast<const COLORREF*>(lpData));
            chart->m_bReinitPending = TRUE;
            return 1;
        }
        const Property* property = KnownProperty(nProperty, HasSetCells);
        if (!property) return 0;
        void* field = FieldOf(*chart, *property, nProperty);
        if (!field) return 0;
        const Shape shape = property->row->shape;
        // Index -1 makes lpData the new element count, in the cell's own type: a double holding
        // 12.0 sets an array of doubles to 12 cells.
        if (nIndex == -1) {
            // A fixed table keeps its size: it has no size form.
            if (shape == Shape::FixedDoubles) return 0;
            int count = 0;
            if (!ReadCount(shape, lpData, count)) return 0;
            Resize(shape, field, count);
        } else {
            if (!WithinBound(*chart, property->rule.setBound, SizeOfField(*property->row, field), nIndex, true))
                return 0;
            StoreCell(*property, field, nIndex, lpData);
        }
        // Reached only after a store or resize, so a refused call does not make the chart
        // reinitialize.
        chart->m_bReinitPending = TRUE;
        return 1;
    });
}

VX_EXTERN_C VXGRAPHS_API int VXvgetcell(HWND hChart, UINT nProperty, int nIndex, void* lpDest) {
    return Guarded<int>(0, [&]() -> int {
        RBaseEnt* chart = vx::LookUpChart(hChart);
        if (!chart || !Accepts(*chart, nProperty)) return 0;
        const Property* property = KnownProperty(nProperty, HasGetCells);
        if (!property) return 0;
        if (!lpDest) {
            VXDebugOutput(kMsgNullDestination);
            return 0;
        }
        // Unlike the setter, this comes after the property lookup and the null test, so an id
        // without readable cells is refused before a surface colour is tried.
        if (const COLORREF* color = SurfaceColorCell(*chart, nProperty, nIndex)) {
            std::memcpy(lpDest, color, sizeof(*color));
            return 1;
        }
        void* field = FieldOf(*chart, *property, nProperty);
        if (!field || !WithinBound(*chart, property->rule.getBound, SizeOfField(*property->row, field), nIndex, false))
            return 0;
        ReadCell(*property, field, nIndex, lpDest);
        return 1;
    });
}

// The pair is turned into one index and the rest is left to VXvsetcell, including whether the
// chart accepts the property. CellIndex yields no negative index, so the size form cannot be
// reached from here.
VX_EXTERN_C VXGRAPHS_API int VXvsetcellEx(HWND hChart, UINT nProperty, int nA, int nB, const void* lpData) {
    return Guarded<int>(0, [&]() -> int {
        if (!lpData) {
            VXDebugOutput(kMsgNullSource);
            return 0;
        }
        const RBaseEnt* chart = vx::LookUpChart(hChart);
        int index = 0;
        if (!chart || !CellIndex(*chart, nProperty, nA, nB, index)) return 0;
        return VXvsetcell(hChart, nProperty, index, lpData);
    });
}

// A null destination is not tested here because VXvgetcell reports it. A pair without an index
// answers 0 with no message.
VX_EXTERN_C VXGRAPHS_API int VXvgetcellEx(HWND hChart, UINT nProperty, int nA, int nB, void* lpDest) {
    return Guarded<int>(0, [&]() -> int {
        const RBaseEnt* chart = vx::LookUpChart(hChart);
        int index = 0;
        if (!chart || !CellIndex(*chart, nProperty, nA, nB, index)) return 0;
        return VXvgetcell(hChart, nProperty, index, lpDest);
    });
}
