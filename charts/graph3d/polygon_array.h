// The polygon list of the 3D Surface Graph: POLYGON3D records (the host's
// and the saved state's 64-byte form) in one movable, zero-initialised
// memory block, so that the depth sort runs over the block in place and the
// renderer walks it by index.  The dwFlags fields are read and written only
// through the accessors below.
#pragma once

#include "platform/afx/afx.h"
#include "vxgraphs.h"

namespace vx {

inline constexpr DWORD kShadeMask = 0x3F;
inline constexpr int kGridRowShift = 6;
inline constexpr int kGridColumnShift = 19;
inline constexpr DWORD kGridFieldMask = 0x1FFF;
// Grid positions end below the skirt code, so no data cell reads as a skirt.
inline constexpr int kLastGridPosition = VXPF_SKIRT - 1;
inline constexpr int kBrightestShade = 31;

inline int ShadeLevel(const POLYGON3D& polygon) { return int(polygon.dwFlags & kShadeMask); }
inline int GridRow(const POLYGON3D& polygon) { return int((polygon.dwFlags >> kGridRowShift) & kGridFieldMask); }
inline int GridColumn(const POLYGON3D& polygon) {
    return int((polygon.dwFlags >> kGridColumnShift) & kGridFieldMask);
}
inline bool IsSkirt(const POLYGON3D& polygon) {
    return GridRow(polygon) == VXPF_SKIRT || GridColumn(polygon) == VXPF_SKIRT;
}
// Only a triangle or a quad is drawn; every reader skips any other record.
inline bool HasShape(const POLYGON3D& polygon) { return polygon.nVertices == 3 || polygon.nVertices == 4; }
// The vertices a walk over the record may touch: none of a record without shape.
inline int UsedVertices(const POLYGON3D& polygon) { return HasShape(polygon) ? polygon.nVertices : 0; }

// A grid position as its field holds it: VXPF_SKIRT stays the skirt code,
// any other value is clamped to 0..kLastGridPosition.
int GridField(int position);
// The flags of a polygon with this shade level (clamped to 0..31) and cell.
DWORD PolygonFlags(int shade, int row, int column);
// Rewrites the shade level alone; row and column stay.
void SetShadeLevel(POLYGON3D& polygon, int shade);

// A record from outside (the host or a stored state) enters as given only
// with 3 or 4 vertices of finite coordinates; any other becomes all zero.
void AcceptOutsidePolygon(POLYGON3D& polygon);

// qsort's comparison of two records by depth key, ascending; a NaN key
// orders as minus infinity, so the order stays strict and weak.
int ComparePolygonDepth(const void* first, const void* second);

}  // namespace vx

class CPolygonArray : public CObject {
public:
    CPolygonArray() = default;
    ~CPolygonArray() override;
    CPolygonArray(const CPolygonArray&) = delete;
    CPolygonArray& operator=(const CPolygonArray&) = delete;

    // Replaces the contents with n zeroed records (none for n <= 0); the
    // old records are never kept.  Answers the new count: 0 when the block
    // cannot be had.
    int SetSize(int n);

    // Replaces the contents with `count` outside records, each accepted or
    // emptied by vx::AcceptOutsidePolygon, and keeps them unturned; the
    // count that was stored.
    int AssignOutsidePolygons(const POLYGON3D* records, int count);

    // The records as they are now become the unturned ones that each turn
    // starts from, so rounding never builds up over many turns.  Without
    // memory for the copy the list just has none.
    void KeepUnturned();
    // Puts the unturned records back (order, flags and keys too); false,
    // changing nothing, when the list keeps none.
    bool RestoreUnturned();

    // Storing: the count (32 bits), then the records as 64 raw bytes each,
    // the unturned ones when the list keeps them.
    // Loading reads the records before it sizes the block, so a count that
    // the stream does not hold ends in the archive's end-of-file exception
    // without allocating for it; a block that cannot be had leaves the list
    // empty with the stream read past its records.  bPartial is not used.
    virtual void Serialize(CArchive& ar, BOOL bPartial);
    // The same, as the chart state stores its lists.
    void Serialize(CArchive& ar) override { Serialize(ar, FALSE); }

    POLYGON3D* m_pData = nullptr;  // the locked block; null without one
    int m_nSize = 0;
    COLORREF m_crDefault = 0x008000;
    HGLOBAL m_hMem = HGLOBAL();

private:
    void Free();
    void FreeUnturned();

    HGLOBAL m_hUnturned = HGLOBAL();
    POLYGON3D* m_pUnturned = nullptr;  // m_nSize records when not null
};
