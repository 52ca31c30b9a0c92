#include "frame/hot_spot_array.h"

#include <algorithm>
#include <cstdint>
#include <limits>

IMPLEMENT_DYNAMIC(CHotSpotArray, CObject)

namespace {

constexpr int64_t kMaxRecords = std::numeric_limits<int>::max();

// Whether index i can be stored at all; sizes are ints, so the cap above
// them cannot be reached and only the int range bounds the list.
bool StorableIndex(int i) { return DWORD(i) < CHotSpotArray::m_nLimit && i < kMaxRecords; }

}  // namespace

void CHotSpotArray::StoreAt(int i, const Entry& entry) {
    if (!StorableIndex(i)) return;
    if (i >= GetSize()) {
        ReserveFor(i + 1);
        SetSize(i + 1);
    }
    block_.GetData()[i] = entry;
}

// A dense chart adds hundreds of thousands of records one by one: a list
// that outgrows its storage at least doubles it, where the grow-by step
// alone would copy every record again each few hundred adds.  The first
// storage stays exactly what is asked.
void CHotSpotArray::ReserveFor(int n) {
    const int64_t capacity = block_.GetCapacity();
    if (capacity == 0 || n <= capacity) return;
    const int64_t stepped = capacity + std::max(block_.GetGrowBy(), 0);
    block_.Reserve(int(std::min<int64_t>(std::max({int64_t(n), stepped, 2 * capacity}), kMaxRecords)));
}

int CHotSpotArray::Append(const Entry& entry) {
    const int index = GetSize();
    if (!StorableIndex(index)) return 0;
    if (!block_.AppendInPlace(entry)) StoreAt(index, entry);
    return index;
}

void CHotSpotArray::SetAtGrow(int i, int left, int top, int right, int bottom, int type, int index1, int index2) {
    StoreAt(i, Entry{{{left, top, right, bottom}, type, index1, index2}, HRGN()});
}

int CHotSpotArray::Add(int left, int top, int right, int bottom, int type, int index1, int index2) {
    return Append(Entry{{{left, top, right, bottom}, type, index1, index2}, HRGN()});
}

int CHotSpotArray::AddRegion(HRGN hRegion, int type, int index1, int index2) {
    return Append(Entry{{{LONG(hRegion.value), 1, 2, 3}, type, index1, index2}, hRegion});
}

VXHOTSPOT* CHotSpotArray::GetAt(int i, VXHOTSPOT* destination) const {
    if (!destination) return destination;
    *destination = (i >= 0 && i < GetSize()) ? block_.GetData()[i].spot : VXHOTSPOT{};
    return destination;
}


bool CHotSpotArray::Holds(const Entry& entry, POINT at) {
    if (entry.hRegion) return ::PtInRegion(entry.hRegion, at.x, at.y);
    const RECT& r = entry.spot.rcArea;
    return at.x >= r.left && at.x < r.right && at.y >= r.top && at.y < r.bottom;
}

int CHotSpotArray::FindLast(POINT at, int nSkippedType) const {
    const Entry* entries = block_.GetData();
    for (int i = GetSize() - 1; i >= 0; --i)
        if (entries[i].spot.nType != nSkippedType && Holds(entries[i], at)) return i;
    return -1;
}

int CHotSpotArray::FindFirst(POINT at) const {
    const Entry* entries = block_.GetData();
    for (int i = 0; i < GetSize(); ++i)
        if (Holds(entries[i], at)) return i;
    return -1;
}
