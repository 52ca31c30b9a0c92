/*
 * Keeps registered resources in memory and answers look-ups by module, type and name. A data blob
 * lives in the handle table, and byKey_ maps its key to the handle value that Find gives out and
 * Data takes back; strings have a map of their own and no handle. One mutex guards all three, and
 * an entry of byKey_ and its blob are added and removed under the same hold of it.
 */
#include "resource_store.h"

namespace vxp {

ResourceStore& ResourceStore::Instance() {
    // Never destroyed: static destructors elsewhere (a framework application
    // object, a chart left at exit) may still call in.
    static ResourceStore& store = *new ResourceStore;
    return store;
}

void ResourceStore::Add(HMODULE module, const ResourceKey& type, const ResourceKey& name, std::vector<uint8_t> data) {
    std::lock_guard lock(mutex_);
    Key key{module.value, type, name};
    auto it = byKey_.find(key);
    if (it != byKey_.end()) {
        // Replacing the data in place keeps the handle value, so an HRSRC found earlier now leads
        // to the new bytes.
        items_.Find(it->second)->data = std::move(data);
        return;
    }
    byKey_[key] = items_.Add(std::make_unique<Item>(Item{module, std::move(data)}));
}

void ResourceStore::AddString(HMODULE module, UINT id, std::string text) {
    std::lock_guard lock(mutex_);
    strings_[{module.value, id}] = std::move(text);
}

// Takes no lock itself: Add and AddString lock for each entry, and the mutex is not recursive.
// Other threads may therefore see a library half added.
void ResourceStore::AddEntries(HMODULE module, std::vector<ResourceEntry> entries) {
    const ResourceKey stringType = MakeResourceKey(RT_STRING);
    for (ResourceEntry& entry : entries) {
        const WORD* id = std::get_if<WORD>(&entry.name);
        // Only a numbered RT_STRING entry can serve String, which looks up by id; one named by a
        // text is kept as an ordinary blob.
        if (entry.type == stringType && id)
            AddString(module, *id, std::string(entry.data.begin(), entry.data.end()));
        else
            Add(module, entry.type, entry.name, std::move(entry.data));
    }
}

void ResourceStore::RemoveModule(HMODULE module) {
    std::lock_guard lock(mutex_);
    for (auto it = byKey_.begin(); it != byKey_.end();) {
        if (std::get<0>(it->first) != module.value) {
            ++it;
            continue;
        }
        items_.Remove(it->second);
        it = byKey_.erase(it);
    }
    // The map sorts by module, then id, so the range from id 0 to the largest UINT holds exactly
    // this module's strings.
    auto first = strings_.lower_bound({module.value, 0});
    auto last = strings_.upper_bound({module.value, ~0u});
    strings_.erase(first, last);
}

HRSRC ResourceStore::Find(HMODULE module, const ResourceKey& type, const ResourceKey& name) {
    std::lock_guard lock(mutex_);
    auto it = byKey_.find(Key{module.value, type, name});
    if (it != byKey_.end()) return HRSRC(it->second);
    // Numbers sort before texts, so this is the type's first entry if any.
    auto first = byKey_.lower_bound(Key{module.value, type, WORD(0)});
    // lower_bound may land on another type, another module or the end, so each is ruled out before
    // the type counts as known.
    bool typeKnown = first != byKey_.end() && std::get<0>(first->first) == module.value &&
                     std::get<1>(first->first) == type;
    SetLastError(typeKnown ? ERROR_RESOURCE_NAME_NOT_FOUND : ERROR_RESOURCE_TYPE_NOT_FOUND);
    return nullptr;
}

// The lock ends on return, so the pointer must not be used past RemoveModule, and a later Add
// under the same key changes the bytes behind it.
const std::vector<uint8_t>* ResourceStore::Data(HMODULE module, uint32_t resource) {
    std::lock_guard lock(mutex_);
    Item* item = items_.Find(resource);
    if (!item || (module && !(item->module == module))) return nullptr;
    return &item->data;
}

std::optional<std::string> ResourceStore::String(HMODULE module, UINT id) {
    std::lock_guard lock(mutex_);
    auto it = strings_.find({module.value, id});
    if (it == strings_.end()) return std::nullopt;
    // Returned as a copy, which stays valid whatever happens to the table afterwards.
    return it->second;
}

}  // namespace vxp
