// Per-thread maps from handles to the framework wrappers that stand for
// them: permanent entries for wrappers that own their handle (Attach), and
// temporary wrappers that FromHandle makes for foreign handles.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

// The framework is the library's interface to the layer: all of it is exported.
#pragma GCC visibility push(default)

namespace vxp::afx {

template <class Object>
class HandleMap {
public:
    // `forget` clears a temporary wrapper's handles so that deleting it
    // leaves them alone.
    explicit HandleMap(void (*forget)(Object&)) : forget_(forget) {}
    HandleMap(const HandleMap&) = delete;
    HandleMap& operator=(const HandleMap&) = delete;
    ~HandleMap() { DeleteTemporaries(); }

    void AddPermanent(uint32_t handle, Object* object) { permanent_[handle] = object; }
    void RemovePermanent(uint32_t handle, const Object* object) {
        auto it = permanent_.find(handle);
        if (it != permanent_.end() && it->second == object) permanent_.erase(it);
    }

    // The wrapper that owns the handle, or null (no temporary is made).
    Object* FindPermanent(uint32_t handle) const {
        auto it = permanent_.find(handle);
        return it == permanent_.end() ? nullptr : it->second;
    }

    // The owner of the handle if it is a T, else a temporary T made by
    // `make` and kept until DeleteTemporaries.
    template <class T, class Make>
    T* Lookup(uint32_t handle, Make make) {
        auto owner = permanent_.find(handle);
        if (owner != permanent_.end())
            if (T* typed = dynamic_cast<T*>(owner->second)) return typed;
        auto range = temporary_.equal_range(handle);
        for (auto it = range.first; it != range.second; ++it)
            if (T* typed = dynamic_cast<T*>(it->second.get())) return typed;
        std::unique_ptr<T> made = make();
        T* result = made.get();
        temporary_.emplace(handle, std::move(made));
        return result;
    }

    void DeleteTemporaries() {
        for (auto& [handle, object] : temporary_) forget_(*object);
        temporary_.clear();
        // Clearing wipes every bucket: after a burst of temporaries each
        // later call would wipe a table sized for the burst.
        if (temporary_.bucket_count() > kKeptBuckets) temporary_.rehash(0);
    }

private:
    static constexpr size_t kKeptBuckets = 64;

    void (*forget_)(Object&);
    std::unordered_map<uint32_t, Object*> permanent_;
    std::unordered_multimap<uint32_t, std::unique_ptr<Object>> temporary_;
};

}  // namespace vxp::afx

#pragma GCC visibility pop
