// Per-kind tables of 32-bit handle values.  Values encode their kind, are
// never 0 and never fall in 1..32000 (a windowless chart's number), and a
// value is not handed out again while it is live.
// The tables of handles and what they hold are made with new and never
// destroyed: the library deletes the charts a host left at exit after the
// static destructors ran, and those charts still delete their windows,
// menus, DCs and objects.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "vxplatform.h"

namespace vxp {

enum class HandleKind : uint8_t {
    Window,
    Dc,
    GdiObject,
    Metafile,
    Global,
    Menu,
    Icon,
    Hook,
    Module,
    File,
    Resource,
    Printer,
    Count
};

// Live handles of one kind across the process, for tests that check a
// component released everything it created.
VXPLATFORM_API size_t LiveHandleCount(HandleKind kind);

namespace detail {
void AdjustLiveCount(HandleKind kind, int delta);
uint32_t HandleRangeBase(HandleKind kind);
inline constexpr uint32_t kHandleRangeSize = 0x00FF0000u;
}  // namespace detail

template <class T>
class HandleTable {
public:
    explicit HandleTable(HandleKind kind) : kind_(kind), base_(detail::HandleRangeBase(kind)) {}
    HandleTable(const HandleTable&) = delete;
    HandleTable& operator=(const HandleTable&) = delete;
    ~HandleTable() { detail::AdjustLiveCount(kind_, -static_cast<int>(entries_.size())); }

    // Takes ownership; returns the new handle value.
    uint32_t Add(std::unique_ptr<T> object) {
        uint32_t value;
        do {
            next_ = next_ + 1 >= detail::kHandleRangeSize ? 0 : next_ + 1;
            value = base_ + next_;
        } while (entries_.count(value) != 0);
        T* added = object.get();
        entries_.emplace(value, std::move(object));
        recent_[value & kRecentMask] = {value, added};
        detail::AdjustLiveCount(kind_, +1);
        return value;
    }

    T* Find(uint32_t value) const {
        const Recent& recent = recent_[value & kRecentMask];
        if (recent.value == value) return recent.object;
        auto it = entries_.find(value);
        return it == entries_.end() ? nullptr : it->second.get();
    }

    std::unique_ptr<T> Remove(uint32_t value) {
        auto it = entries_.find(value);
        if (it == entries_.end()) return nullptr;
        Recent& recent = recent_[value & kRecentMask];
        if (recent.value == value) recent = Recent{};
        std::unique_ptr<T> object = std::move(it->second);
        entries_.erase(it);
        detail::AdjustLiveCount(kind_, -1);
        return object;
    }

    size_t Size() const { return entries_.size(); }

    template <class F>
    void ForEach(F&& visit) const {
        for (const auto& [value, object] : entries_) visit(value, *object);
    }

private:
    // Drawing looks its DC and objects up for every call: values are handed
    // out in sequence, so the recent ones sit in slots of their own here and
    // are found without hashing; a value whose slot a later one took is
    // found in the map.
    struct Recent {
        uint32_t value = 0;
        T* object = nullptr;
    };
    static constexpr uint32_t kRecentMask = 1023;

    HandleKind kind_;
    uint32_t base_;
    uint32_t next_ = 0;
    std::unordered_map<uint32_t, std::unique_ptr<T>> entries_;
    std::array<Recent, kRecentMask + 1> recent_{};
};

}  // namespace vxp
