// The property table: one row per property id, from which every property
// export dispatches.  The rows of the chart fields come from the member
// tables (frame/rbase_ent_members.h and later the chart kinds' own), each
// field reached through a pointer to member; a second, short list gives the
// rules beyond a plain store (clamps, read-only ids, the reinitialize-mark
// exceptions, kept text lengths, cell bounds, side effects).  A property is
// added with one line in either list.
#pragma once

#include <cstddef>
#include <cstdint>

#include "vxplatform.h"

class RBaseEntFields;

namespace vx::props {

// What one value of the property is.
enum class Shape : uint8_t {
    Int,         // a 32-bit field: int, BOOL, COLORREF, a handle
    Word,        // an unsigned 16-bit field, read widened
    Float,
    Double,
    Record,      // a fixed-size structure copied whole
    String,      // NCString
    Chars,       // a fixed character array
    UIntArray,   // NCUIntArray
    DWordArray,  // NCDWordArray
    FloatArray,  // NCFloatArray
    DoubleArray, // NCDoubleArray
    Labels,      // NCLabelArray, exchanged as tab-separated text
    Rects,       // CRectArray, read cell by cell
    FixedDoubles,  // a fixed table of `size` doubles, reached cell by cell only
};

// Which element of an array-valued field the id addresses.
enum class Select : uint8_t {
    Whole,         // the field itself
    WorkingTable,  // the element of RBaseEnt::m_nCurrentTable
    WorkingAxis,   // the element of the working axis (Graph and Scientific Graph), else 0
    ByIdStep,      // element (id - first id) / 5: the colour sets
};

enum Flags : uint16_t {
    kReadOnly = 1 << 0,      // setters refuse it as unknown
    kSetOnly = 1 << 1,       // getters refuse it as unknown
    kKeepsMark = 1 << 2,     // a set leaves the reinitialize mark alone
    kStringToo = 1 << 3,     // a text list that VXszset and VXszget carry too
    kAtLeastOne = 1 << 4,    // VXnset stores a value below 1 as 1, then presizes the data
    kMaxPrecision = 1 << 5,  // VXnset stores at most RBaseEnt::m_nMaxPrecision
    kScrollAppend = 1 << 6,  // VXvset scrolls new points into `appendTarget`
};

// The index bound of a cell id: which indexes a cell call accepts.
enum class Bound : uint8_t {
    NoCells,    // the id has no cell access
    Below,      // i < limit
    Subsets,    // i < subsets
    Points,     // i < points
    Cells,      // i < subsets x points
    Size,       // i < the array's current size
    Unbounded,  // any i >= 0, growing the array (capped, see kCellGrowthCap)
};

struct CellBound {
    Bound kind = Bound::NoCells;
    int limit = 0;
};

// What a set does beyond storing the value.
enum class Action : uint8_t {
    None,
    CursorSubset,   // 2618
    CursorPoint,    // 2619
    DebugSwitch,    // 2629: the library-wide switch
    QuickStyle,     // 2672
    PageByType,     // 2930-2933: field chosen by the chart type
    LegendStyle,    // 2975: forgets the remembered legend styles
    WorkingTable,   // 2977: 0..19 only
    HostBitmap,     // 2117-2119: the chart owns the host's bitmap
    BitmapName,     // 2690, 2695, 2700: frees the loaded bitmap
    TableLocation,  // 2961: only codes that have a place
    Graph2D,        // 2D graph ids with clamps or side effects (api/property_rules_2d.h)
    ExtraAxisRecord,  // 3693, 3694: the record's texts are terminated on store
    MissingValue,     // 3268, 3656, 4050: also the fill value of the matching data arrays
    IntAsDouble,      // 4030: an integer id kept in a double, read back truncated
    HostPolygons,     // 4014: the host's records replace the 3D chart's polygons
};

// The part of a chart that holds a row's field.  One id may have a row for
// each part that keeps such a field (the 3D chart keeps its own copies of
// some graph fields); the chart's kind decides which row serves it.
enum class Owner : uint8_t { Base, Graph2D, Pie, Surface };

// The field behind a row for one element (0 for Select::Whole); null when
// the chart has no such field or the element is outside the field.
using FieldAccess = void* (*)(RBaseEntFields& chart, int element);

struct PropertyRow {
    UINT id = 0;
    const char* name = "";
    Owner owner = Owner::Base;
    Shape shape = Shape::Int;
    Select select = Select::Whole;
    FieldAccess field = nullptr;
    size_t size = 0;   // bytes of a Record or Chars field, elements of a selected std::array
    UINT firstId = 0;  // Select::ByIdStep: the id of element 0
};

struct PropertyRule {
    UINT id = 0;
    uint16_t flags = 0;
    Action action = Action::None;
    int kept = 0;  // characters a string set keeps, or a text cell keeps
    CellBound setBound{};
    CellBound getBound{};
    UINT appendTarget = 0;  // kScrollAppend: the array id that scrolls
};

// One id's rows with its rule merged in; rule.id is 0 for a plain store.
// The rows of one id share their shape.
struct Property {
    static constexpr int kMaxOwners = 4;
    const PropertyRow* row = nullptr;
    const PropertyRow* others[kMaxOwners - 1] = {};
    PropertyRule rule{};

    bool Has(Flags flag) const { return (rule.flags & flag) != 0; }
};

// The property of `id`, or null when no export knows it.
const Property* FindProperty(UINT id);

// The rows and rules of the 2D graph object's fields (api/property_table_2d.cpp).
const PropertyRow* GraphRows2D(size_t& count);
const PropertyRule* GraphRules2D(size_t& count);

// The rows and rules of the 3D chart beyond its member table (api/property_table_3d.cpp).
const PropertyRow* SurfaceRows3D(size_t& count);
const PropertyRule* SurfaceRules3D(size_t& count);

// Every known id in ascending order, for tests that walk the table.
const Property* const* AllProperties(size_t& count);

// Cell growth of an unbounded id stops here, so a host index cannot ask for
// gigabytes or overflow i + 1.
inline constexpr int kCellGrowthCap = 1 << 24;

}  // namespace vx::props
