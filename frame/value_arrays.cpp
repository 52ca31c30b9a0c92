/*
 * Grows, stores and loads the numeric arrays. Serialize writes a count and then the raw elements;
 * loading reads the count in the width that the array type and state version call for and passes
 * it to LoadElements, which replaces the contents. Storing and loading both move the elements in
 * blocks of kLoadStep, so the size of one archive call stays bounded.
 */
#include "frame/value_arrays.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "frame/archive_version.h"

// Elements are written straight from memory, so another byte order would change the stored form.
static_assert(std::endian::native == std::endian::little, "stored forms are little-endian element images");

namespace {

// Elements travel in steps of this many.  Stored counts are read ahead of
// their elements; growing step by step lets a damaged count fail at the end
// of the stream instead of taking storage for all of it.
constexpr int kLoadStep = 1 << 16;

// States older than this format carry 16-bit counts for float and double arrays.
constexpr int kVersionWith32BitCounts = 3000;

}  // namespace

template <class T>
void NCValueArray<T>::SetAtGrow(int i, T value) {
    // The largest int is refused because the new size, i + 1, would overflow.
    if (i < 0 || i == std::numeric_limits<int>::max()) return;
    if (i >= GetSize()) SetSize(i + 1);
    GetData()[i] = value;
}

template <class T>
int NCValueArray<T>::Add(T value) {
    const int index = GetSize();
    SetAtGrow(index, value);
    return index;
}

template <class T>
void NCValueArray<T>::StoreElements(CArchive& ar) const {
    for (int done = 0; done < GetSize(); done += kLoadStep) {
        const int step = std::min(GetSize() - done, kLoadStep);
        ar.Write(GetData() + done, UINT(sizeof(T) * size_t(step)));
    }
}

template <class T>
void NCValueArray<T>::LoadElements(CArchive& ar, DWORD count) {
    // Sizes are ints, so a larger count is turned down before the old elements are dropped.
    if (count > DWORD(std::numeric_limits<int>::max())) AfxThrowArchiveException(CArchiveException::badIndex);
    RemoveAll();
    const int total = int(count);
    for (int done = 0; done < total;) {
        const int step = std::min(total - done, kLoadStep);
        // Capacity at least doubles per step, capped at the total, to keep copying low. If Reserve
        // takes exactly what is asked, 200000 elements reserve 65536, then 131072, then 200000.
        // The 64-bit arithmetic keeps the doubling from overflowing.
        block_.Reserve(int(std::min<int64_t>(total, std::max<int64_t>(done + step, 2 * int64_t(block_.GetCapacity())))));
        SetSize(done + step);
        const UINT bytes = UINT(sizeof(T) * size_t(step));
        // A short read throws with the old elements already gone and the array sized for the step
        // that failed.
        if (ar.Read(GetData() + done, bytes) != bytes) AfxThrowArchiveException(CArchiveException::endOfFile);
        done += step;
    }
}

template <class T>
void NCFillValueArray<T>::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << DWORD(this->GetSize());
        this->StoreElements(ar);
        return;
    }
    DWORD count = 0;
    // The count's width must match the state, or the elements after it would be read from the
    // wrong place.
    if (vx::GetArchiveFormatVersion(ar) < kVersionWith32BitCounts) {
        WORD shortCount = 0;
        ar >> shortCount;
        count = shortCount;
    } else {
        ar >> count;
    }
    this->LoadElements(ar, count);
}

// The member templates are defined in this file only, so an array of another element type needs
// its own line here.
template class NCValueArray<float>;
template class NCValueArray<double>;
template class NCValueArray<UINT>;
template class NCFillValueArray<float>;
template class NCFillValueArray<double>;

IMPLEMENT_SERIAL(NCFloatArray, CObject, 0)
IMPLEMENT_SERIAL(NCDoubleArray, CObject, 0)
IMPLEMENT_SERIAL(NCUIntArray, CObject, 0)

void NCUIntArray::RemoveAt(int i, int count) {
    if (i < 0 || i >= GetSize() || count <= 0) return;
    // Taking the minimum against the rest of the array avoids computing i + count, which could
    // overflow. With 5 elements, removing 10 at index 3 removes 2 and leaves 3.
    const int removed = std::min(count, GetSize() - i);
    UINT* data = GetData();
    std::copy(data + i + removed, data + GetSize(), data + i);
    Truncate(GetSize() - removed);
}

BOOL NCUIntArray::Contains(UINT value) const {
    const UINT* data = GetData();
    return std::find(data, data + GetSize(), value) != data + GetSize();
}

// Unlike the float and double arrays, the count is 32 bits in every state version.
void NCUIntArray::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << DWORD(GetSize());
        StoreElements(ar);
        return;
    }
    DWORD count = 0;
    ar >> count;
    LoadElements(ar, count);
}
