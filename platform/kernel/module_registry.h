// The modules of the process behind LoadLibrary and its family.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "handle_table.h"

namespace vxp {

class ModuleRegistry {
public:
    static ModuleRegistry& Instance();

    HMODULE RegisterComponent(const std::string& name);
    void RegisterBuiltin(const std::string& name);
    void SetBuiltinEntry(const std::string& module, const std::string& entry, FARPROC function);
    void SetBuiltinAvailable(const std::string& name, bool available);
    void SetFolders(std::vector<std::string> folders);
    void ResetFolders();
    std::vector<std::string> Folders();

    HMODULE Load(LPCSTR name);
    BOOL Free(HMODULE module);
    FARPROC Entry(HMODULE module, LPCSTR entry);
    HMODULE Handle(LPCSTR name);
    // The process for a null handle.
    std::optional<std::string> FileName(HMODULE module);
    bool IsLive(HMODULE module);
    HMODULE Process();
    // Called with each module as its last FreeLibrary removes it, so that
    // other layers drop what they keep of it.
    void AddFreeHandler(std::function<void(HMODULE)> handler);

private:
    enum class Origin { Process, Component, Builtin, ResourceLibrary };
    struct Module {
        std::string key;  // the lower-case name, with its extension
        std::string fileName;
        Origin origin;
        int loads = 0;
    };
    struct Builtin {
        bool available = true;
        std::map<std::string, FARPROC> entries;
    };

    ModuleRegistry();
    HMODULE Add(const std::string& key, std::string fileName, Origin origin);
    HMODULE LoadResourceLibrary(const std::string& key);
    std::optional<std::string> FindInFolders(const std::string& key);

    std::mutex mutex_;
    HandleTable<Module> modules_{HandleKind::Module};
    std::map<std::string, uint32_t> byKey_;
    std::map<std::string, Builtin> builtins_;
    std::optional<std::vector<std::string>> folders_;
    std::vector<std::function<void(HMODULE)>> freeHandlers_;
    uint32_t process_ = 0;
};

// The key a module name is known by: lower case, ".dll" added when the name
// has no extension; empty when the name is not acceptable (null, empty, or
// holding a folder).
std::string ModuleKey(LPCSTR name);

}  // namespace vxp
