// The resources of every module: typed data blobs under an HRSRC each, and
// the string tables.  A module's entries go when it is unloaded.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "handle_table.h"
#include "resource_file.h"

namespace vxp {

class ResourceStore {
public:
    static ResourceStore& Instance();

    void Add(HMODULE module, const ResourceKey& type, const ResourceKey& name, std::vector<uint8_t> data);
    void AddString(HMODULE module, UINT id, std::string text);
    // Resource library entries: RT_STRING ones feed the string table.
    void AddEntries(HMODULE module, std::vector<ResourceEntry> entries);
    void RemoveModule(HMODULE module);

    // Null with ERROR_RESOURCE_TYPE_NOT_FOUND or _NAME_NOT_FOUND.
    HRSRC Find(HMODULE module, const ResourceKey& type, const ResourceKey& name);
    // The data of a resource of `module`, or null; a null module accepts
    // a resource of any module (LockResource has no module argument).
    const std::vector<uint8_t>* Data(HMODULE module, uint32_t resource);
    std::optional<std::string> String(HMODULE module, UINT id);

private:
    struct Item {
        HMODULE module;
        std::vector<uint8_t> data;
    };
    using Key = std::tuple<uint32_t, ResourceKey, ResourceKey>;

    std::mutex mutex_;
    HandleTable<Item> items_{HandleKind::Resource};
    std::map<Key, uint32_t> byKey_;
    std::map<std::pair<uint32_t, UINT>, std::string> strings_;
};

}  // namespace vxp
