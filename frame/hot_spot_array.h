// The places of a chart image that the user can point at, recorded in
// drawing order while the image is built, searched by the hit tests and
// handed to the host record by record.
#pragma once

#include "frame/growable_block.h"
#include "platform/afx/afx.h"
#include "vxgraphs.h"

class CHotSpotArray : public CObject {
    DECLARE_DYNAMIC(CHotSpotArray)
public:
    // Cap on the number of records, compared unsigned.
    static constexpr DWORD m_nLimit = 0xFFFFFFCE;

    int GetSize() const { return block_.GetSize(); }
    void SetSize(int n, int growBy = -1) { block_.SetSize(n, growBy); }
    void RemoveAll() { block_.Free(); }

    // A rectangular hot spot at index i, growing the list when needed;
    // indexes at or above the cap (negative ones among them) store nothing.
    void SetAtGrow(int i, int left, int top, int right, int bottom, int type, int index1, int index2);
    // Appends a rectangle and returns its index; at the cap nothing is
    // stored and 0 is returned.
    int Add(int left, int top, int right, int bottom, int type, int index1, int index2);
    // Appends a non-rectangular hot spot (a pie slice ...).  The list does
    // not own the region: whoever rebuilds the image deletes it.
    int AddRegion(HRGN hRegion, int type, int index1, int index2);

    // Record i in the host's form (a region travels as its handle in `left`
    // with top, right and bottom 1, 2 and 3); outside the list an all-zero
    // record, whose type 0 is no hot spot.  Returns the destination.
    VXHOTSPOT* GetAt(int i, VXHOTSPOT* destination) const;
    // The region of record i, null for a rectangle or an index outside;
    // inline, as every rebuild and hit test asks it of every record.
    HRGN GetRegion(int i) const { return (i >= 0 && i < GetSize()) ? block_.GetData()[i].hRegion : HRGN(); }

    // The index of the last (FindLast) or the first (FindFirst) record that
    // holds the point, -1 when none does: a region by its area, a rectangle
    // with its left and top edges but not its right and bottom ones (an
    // empty or inverted rectangle holds nothing).  The hit tests run them
    // on every mouse move, over a record per data point.
    // FindLast passes over the records of type nSkippedType.
    static constexpr int kSkipNone = -1;
    int FindLast(POINT at, int nSkippedType = kSkipNone) const;
    int FindFirst(POINT at) const;

private:
    // The kind is kept apart from the coordinates, so a rectangle whose top,
    // right and bottom happen to be 1, 2 and 3 stays a rectangle.
    struct Entry {
        VXHOTSPOT spot;
        HRGN hRegion;
    };

    static bool Holds(const Entry& entry, POINT at);
    int Append(const Entry& entry);
    void StoreAt(int i, const Entry& entry);
    void ReserveFor(int n);

    vx::GrowableBlock<Entry> block_;
};
