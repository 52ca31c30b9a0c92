// The stored texts of a label list, in blocks of a fixed number of labels.
// A block is allocated only when a text that is not empty is written into
// it, so a list presized to a million empty point labels holds a few
// thousand null block pointers and nothing per label.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/afx/afx.h"

class LabelStore {
public:
    static constexpr int kBlockLabels = 256;

    int Size() const { return size_; }

    // Label i, 0 <= i < Size(); a label of a block never written is empty.
    const CString& At(int i) const {
        const CString* block = blocks_[size_t(i / kBlockLabels)].get();
        return block ? block[i % kBlockLabels] : Empty();
    }
    // Writes label i, 0 <= i < Size().
    void Set(int i, CString text);
    // Labels beyond n go; new ones are empty.
    void Resize(int n);
    void Add(CString text);
    void Swap(LabelStore& other) noexcept {
        std::swap(size_, other.size_);
        blocks_.swap(other.blocks_);
    }
    // Every label moves n places towards the start (or the end); the n
    // labels left behind are empty.  0 < n < Size().
    void Shift(int n, bool towardsStart);

    // In index order over first .. last - 1 (within the size): written(i,
    // text) for each label of an allocated block, unwritten(i, count) for
    // each run of labels in blocks never written (all empty).
    template <class Written, class Unwritten>
    void Visit(int first, int last, Written&& written, Unwritten&& unwritten) const {
        VisitOf(*this, first, last, written, unwritten);
    }

private:
    // Visit for a store or a const store: the written labels come as CString&
    // or const CString&.
    template <class Store, class Written, class Unwritten>
    static void VisitOf(Store& store, int first, int last, Written& written, Unwritten& unwritten) {
        for (int i = first; i < last;) {
            auto* block = store.blocks_[size_t(i / kBlockLabels)].get();
            if (block) {
                const int end = int(std::min<int64_t>(last, BlockEnd(i)));
                for (; i < end; ++i) written(i, block[i % kBlockLabels]);
                continue;
            }
            int64_t end = BlockEnd(i);
            while (end < last && !store.blocks_[size_t(end / kBlockLabels)]) end = BlockEnd(int(end));
            end = std::min<int64_t>(end, last);
            unwritten(i, int(end - i));
            i = int(end);
        }
    }
    static const CString& Empty();
    // One past the last index of i's block.
    static int64_t BlockEnd(int i) { return (int64_t(i) / kBlockLabels + 1) * kBlockLabels; }

    int size_ = 0;
    // Labels of an allocated block beyond the size are empty, so that
    // growing the list again finds them empty.
    std::vector<std::unique_ptr<CString[]>> blocks_;
};
