/*
 * Stores finished text images so that a repeated run can be found instead of rendered again. Find
 * looks an image up by font, run and place; Keep stores one and does not check for an equal entry,
 * so it belongs after a Find that returned null. Entries fill up to kCapacity and are then
 * replaced in turn. Each thread has its own store, so the entries need no lock.
 */
#include "platform/gdi/run_images.h"

#include <cstdint>
#include <cstring>

namespace vxp::gdi::text {
namespace {

size_t Mix(size_t hash, uint64_t value) { return (hash ^ value) * 0x100000001B3ull; }

// Equal bits are stricter than equal values: 0.0 and -0.0 hash differently, which costs only a
// miss.
uint64_t Bits(double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

size_t HashOf(const TextRun& run, const RunPlace& place) {
    size_t hash = 0xCBF29CE484222325ull;
    for (const char32_t code : run.codes) hash = Mix(hash, code);
    for (const int pen : run.pens) hash = Mix(hash, uint32_t(pen));
    for (const LONG side : {place.limit.left, place.limit.top, place.limit.right, place.limit.bottom})
        hash = Mix(hash, uint32_t(side));
    return Mix(Mix(Mix(hash, uint32_t(run.extent)), Bits(place.originX)), Bits(place.originY));
}

// Neither pointer ordering before the other means they share one control block. This works even
// after the kept font has expired.
bool SameOwner(const std::weak_ptr<font::FontInstance>& kept, const std::shared_ptr<font::FontInstance>& font) {
    return !kept.owner_before(font) && !font.owner_before(kept);
}

}  // namespace

const font::CoverageMask* RunImages::Find(const std::shared_ptr<font::FontInstance>& font, const TextRun& run,
                                          const RunPlace& place) const {
    // The hash only rejects quickly; the full comparison decides, so a collision cannot return the
    // wrong image.
    const size_t hash = HashOf(run, place);
    for (const Entry& e : entries_)
        if (e.hash == hash && SameOwner(e.font, font) && e.extent == run.extent && e.codes == run.codes &&
            e.pens == run.pens && e.place.originX == place.originX && e.place.originY == place.originY &&
            EqualRect(&e.place.limit, &place.limit))
            return &e.image;
    return nullptr;
}

const font::CoverageMask& RunImages::Keep(const std::shared_ptr<font::FontInstance>& font, const TextRun& run,
                                          const RunPlace& place, font::CoverageMask image) {
    Entry entry{font, HashOf(run, place), run.codes, run.pens, run.extent, place, std::move(image)};
    // Growing the vector may move the entries, which ends references and pointers handed out
    // earlier.
    if (entries_.size() < kCapacity) return entries_.emplace_back(std::move(entry)).image;
    Entry& slot = entries_[next_];
    // next_ points at the oldest entry: it starts at slot 0 and wraps from 63 back to 0.
    next_ = (next_ + 1) % kCapacity;
    slot = std::move(entry);
    return slot.image;
}

RunImages& ThreadRunImages() {
    thread_local RunImages images;
    return images;
}

}  // namespace vxp::gdi::text
