/*
 * Keeps label texts in lazily allocated blocks, so resizing, adding and shifting cost little while
 * blocks stay unwritten. Every write goes through Set, which relies on Resize having made the
 * block's slot first.
 */
#include "frame/label_store.h"

namespace {

size_t BlocksFor(int labels) {
    return size_t((int64_t(labels) + LabelStore::kBlockLabels - 1) / LabelStore::kBlockLabels);
}

}  // namespace

const CString& LabelStore::Empty() {
    static const CString empty;
    return empty;
}

void LabelStore::Set(int i, CString text) {
    std::unique_ptr<CString[]>& block = blocks_[size_t(i / kBlockLabels)];
    if (!block) {
        // A null block already reads as empty; in an allocated one an empty text must still
        // overwrite the old label.
        if (text.IsEmpty()) return;
        block = std::make_unique<CString[]>(kBlockLabels);
    }
    block[i % kBlockLabels] = std::move(text);
}

void LabelStore::Resize(int n) {
    n = std::max(n, 0);
    if (n == 0) {
        std::vector<std::unique_ptr<CString[]>>().swap(blocks_);
    } else {
        const int kept = n % kBlockLabels;
        CString* partial = n < size_ && kept > 0 ? blocks_[size_t(n / kBlockLabels)].get() : nullptr;
        if (partial) {
            // Shrinking 700 labels to 300 keeps 44 in block 1 and empties its labels 44 to 255, so
            // later growth finds no old text.
            const int held = int(std::min<int64_t>(kBlockLabels, size_ - int64_t(n - kept)));
            std::for_each(partial + kept, partial + held, [](CString& label) { label.Empty(); });
        }
        blocks_.resize(BlocksFor(n));
    }
    size_ = n;
}

void LabelStore::Add(CString text) {
    Resize(size_ + 1);
    Set(size_ - 1, std::move(text));
}

void LabelStore::Shift(int n, bool towardsStart) {
    LabelStore shifted;
    shifted.Resize(size_);
    const int offset = towardsStart ? -n : n;
    auto move = [&](int i, CString& text) {
        if (!text.IsEmpty()) shifted.Set(i + offset, std::move(text));
    };
    auto none = [](int, int) {};
    // With 5 labels and n = 2 towards the start, labels 2 to 4 land on 0 to 2.
    VisitOf(*this, towardsStart ? n : 0, towardsStart ? size_ : size_ - n, move, none);
    Swap(shifted);
}
