// The growable value arrays behind every numeric list of a chart: reads
// outside the array answer 0, writes outside are ignored, only the explicit
// growing operations change the size.  The float, double and DWORD arrays
// also scroll-append on a subsets x points matrix.
#pragma once

#include "frame/array_ops.h"
#include "frame/growable_block.h"
#include "platform/afx/afx.h"

// The operations shared by the arrays that own their storage.
template <class T>
class NCValueArray : public CObject {
public:
    int GetSize() const { return block_.GetSize(); }
    int GetUpperBound() const { return GetSize() - 1; }
    // A negative count empties the array.
    void SetSize(int n, int growBy = -1) { block_.SetSize(n < 0 ? 0 : n, growBy); }
    void RemoveAll() { block_.Free(); }
    T* GetData() { return block_.GetData(); }
    const T* GetData() const { return block_.GetData(); }
    // Drops the first `count` elements, the size unchanged, the last
    // `count` left to the caller to write (see vx::GrowableBlock::DropFront).
    bool DropFront(int count) { return block_.DropFront(count); }

    T GetAt(int i) const { return vx::BoundedGetAt<T>(*this, i); }
    void SetAt(int i, T value) { vx::BoundedSetAt(*this, i, value); }
    // Negative indexes are ignored.
    void SetAtGrow(int i, T value);
    int Add(T value);

    void CopyToBuffer(T* destination) const { vx::CopyArrayToBuffer(*this, destination); }
    void SetFromBuffer(const T* source, int n) { vx::SetArrayFromBuffer(*this, source, n); }
    void SetRange(const T* source, int start, int count, const T* fill) {
        vx::SetArrayRange(*this, source, start, count, fill);
    }
    void GetRange(T* destination, int start, int count) const {
        vx::GetArrayRange(*this, destination, start, count);
    }

protected:
    NCValueArray() = default;

    // Shrinks to n elements without giving the storage back.
    void Truncate(int n) { block_.Truncate(n); }

    // The elements as little-endian images, and their way back; a count the
    // stream cannot hold raises the archive's end-of-file exception before
    // storage for all of it is taken.
    void StoreElements(CArchive& ar) const;
    void LoadElements(CArchive& ar, DWORD count);

private:
    vx::GrowableBlock<T> block_;
};

// Float and double arrays: a fill value for the cells that a scroll-append
// without a source creates, and a 32-bit stored count (16-bit in states
// older than format version 3000).
template <class T>
class NCFillValueArray : public NCValueArray<T> {
public:
    double m_dFillValue = 0.0;

    // `towardsStart` drops the oldest points; `subsetMajor` says that the
    // rows follow one another.  A shorter array is first grown to rows x points.
    void ScrollAppend(const T* source, int rows, int points, int count, bool towardsStart, bool subsetMajor) {
        vx::ScrollAppendArray(*this, source, rows, points, count, towardsStart, subsetMajor, T(m_dFillValue));
    }

    void Serialize(CArchive& ar) override;
};

class NCFloatArray : public NCFillValueArray<float> {
    DECLARE_SERIAL(NCFloatArray)
public:
    // Unchecked access for hot loops; callers keep i inside the array.
    float& ElementAt(int i) { return GetData()[i]; }
    float& operator[](int i) { return ElementAt(i); }
};

class NCDoubleArray : public NCFillValueArray<double> {
    DECLARE_SERIAL(NCDoubleArray)
};

class NCUIntArray : public NCValueArray<UINT> {
    DECLARE_SERIAL(NCUIntArray)
public:
    // Removes count elements at i; the part of the range outside the array
    // is ignored.  The storage is kept, even when the array becomes empty.
    void RemoveAt(int i, int count = 1);
    void Copy(const NCUIntArray& other) { vx::CopyArray<UINT>(*this, other); }
    BOOL Contains(UINT value) const;

    void Serialize(CArchive& ar) override;
};

// Colour tables and other DWORD lists, on the framework's DWORD array: its
// growth and its stored form (a 16-bit count, or 0xFFFF and a 32-bit count).
class NCDWordArray : public CDWordArray {
public:
    DWORD GetAt(int i) const { return vx::BoundedGetAt<DWORD>(*this, i); }
    void SetAt(int i, DWORD value) { vx::BoundedSetAt(*this, i, value); }
    void Copy(const NCDWordArray& other) { vx::CopyArray<DWORD>(*this, other); }

    void CopyToBuffer(DWORD* destination) const { vx::CopyArrayToBuffer(*this, destination); }
    void SetFromBuffer(const DWORD* source, int n) { vx::SetArrayFromBuffer(*this, source, n); }
    void SetRange(const DWORD* source, int start, int count, const DWORD* fill) {
        vx::SetArrayRange(*this, source, start, count, fill);
    }
    void GetRange(DWORD* destination, int start, int count) const {
        vx::GetArrayRange(*this, destination, start, count);
    }
    // New cells without a source are 0.
    void ScrollAppend(const DWORD* source, int rows, int points, int count, bool towardsStart, bool subsetMajor) {
        vx::ScrollAppendArray(*this, source, rows, points, count, towardsStart, subsetMajor, DWORD(0));
    }
};
