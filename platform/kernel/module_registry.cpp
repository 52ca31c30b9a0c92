/*
 * Keeps the table of modules that LoadLibrary, FreeLibrary and GetProcAddress work on, with a load
 * count for each. ModuleKey reduces a name to a key, byKey_ leads from the key to a handle value,
 * and modules_ from the handle value to the module. Load refuses an unavailable built-in, then
 * reuses a module already in the table, and only then adds a built-in or reads a resource file
 * from the folders. Public methods lock mutex_ before touching this state; it is not recursive, so
 * the private helpers expect it held and must not lock it.
 */
#include "module_registry.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "bounded_read.h"
#include "resource_store.h"

namespace vxp {
namespace {

// Resource libraries are small; anything far larger is not one.
constexpr size_t kMaxResourceFile = 64u << 20;

std::string Lower(std::string text) {
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char above 127 may give.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string ProcessPath() {
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("process") : path.string();
}

// Only absolute folders count: a relative one would depend on the working
// directory, where a planted library could sit.
std::vector<std::string> FoldersFromEnvironment() {
    // An unset variable is treated as an empty list. With "/a:b:/c" the pieces are "/a", "b" and
    // "/c", and "b" is dropped as relative. The last piece ends at list.size(), so start becomes
    // size + 1 and the loop stops.
    std::vector<std::string> folders;
    const char* value = std::getenv("VX_RESOURCE_PATH");
    std::string list = value ? value : "";
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = std::min(list.find(':', start), list.size());
        std::string folder = list.substr(start, end - start);
        if (!folder.empty() && folder[0] == '/') folders.push_back(folder);
        start = end + 1;
    }
    return folders;
}

std::optional<std::vector<uint8_t>> ReadSmallFile(const std::filesystem::path& path) {
    std::optional<std::string> text = ReadRegularFile(path.string(), kMaxResourceFile);
    if (!text) return std::nullopt;
    return std::vector<uint8_t>(text->begin(), text->end());
}

// Sets the last error and returns T's empty value, so that a failure exit is one statement.
template <class T>
T Fail(DWORD error, T result = T()) {
    SetLastError(error);
    return result;
}

}  // namespace

// "Charts" gives "charts.dll", while "charts." already has a dot and stays as it is. Refusing '/'
// keeps a name from reaching outside the searched folders.
std::string ModuleKey(LPCSTR name) {
    if (name == nullptr || *name == '\0') return {};
    std::string key = Lower(name);
    if (key.find('/') != std::string::npos || key == "." || key == "..") return {};
    if (key.find('.') == std::string::npos) key += ".dll";
    return key;
}

ModuleRegistry& ModuleRegistry::Instance() {
    // Never destroyed: static destructors elsewhere (a framework application
    // object, a chart left at exit) may still call in.
    static ModuleRegistry& registry = *new ModuleRegistry;
    return registry;
}

// Written directly in the form ModuleKey produces, since operator[] does not normalize it.
ModuleRegistry::ModuleRegistry() { builtins_["msimg32.dll"]; }

// Needs mutex_ held and a key not yet in byKey_, whose entry would be overwritten. The count
// starts at 1, for the load that caused the call.
HMODULE ModuleRegistry::Add(const std::string& key, std::string fileName, Origin origin) {
    auto module = std::make_unique<Module>(Module{key, std::move(fileName), origin, 1});
    uint32_t value = modules_.Add(std::move(module));
    byKey_[key] = value;
    return HMODULE(value);
}

HMODULE ModuleRegistry::RegisterComponent(const std::string& name) {
    std::string key = ModuleKey(name.c_str());
    if (key.empty()) return Fail<HMODULE>(ERROR_INVALID_PARAMETER);
    std::lock_guard lock(mutex_);
    auto it = byKey_.find(key);
    // A repeated registration does not raise the load count.
    if (it != byKey_.end()) return HMODULE(it->second);
    return Add(key, name, Origin::Component);
}

void ModuleRegistry::RegisterBuiltin(const std::string& name) {
    std::string key = ModuleKey(name.c_str());
    if (key.empty()) return;
    std::lock_guard lock(mutex_);
    // operator[] inserts only when the key is absent, so registering again keeps the entries and
    // the availability already set.
    builtins_[key];
}

void ModuleRegistry::SetBuiltinEntry(const std::string& module, const std::string& entry, FARPROC function) {
    std::string key = ModuleKey(module.c_str());
    if (key.empty()) return;
    std::lock_guard lock(mutex_);
    // Registers the module too if it is unknown. Entry names, unlike module names, are matched
    // with their case.
    builtins_[key].entries[entry] = function;
}

void ModuleRegistry::SetBuiltinAvailable(const std::string& name, bool available) {
    std::string key = ModuleKey(name.c_str());
    std::lock_guard lock(mutex_);
    auto it = builtins_.find(key);
    if (it != builtins_.end()) it->second.available = available;
}

void ModuleRegistry::SetFolders(std::vector<std::string> folders) {
    // Filtering may leave the list empty; folders_ is then still set, so VX_RESOURCE_PATH is not
    // consulted until ResetFolders.
    std::erase_if(folders, [](const std::string& f) { return f.empty() || f[0] != '/'; });
    std::lock_guard lock(mutex_);
    folders_ = std::move(folders);
}

void ModuleRegistry::ResetFolders() {
    std::lock_guard lock(mutex_);
    folders_.reset();
}

std::vector<std::string> ModuleRegistry::Folders() {
    std::lock_guard lock(mutex_);
    return folders_ ? *folders_ : FoldersFromEnvironment();
}

HMODULE ModuleRegistry::Process() {
    std::lock_guard lock(mutex_);
    // The process module is added on first request, and its handle value is kept for later calls.
    if (process_ == 0) {
        std::string path = ProcessPath();
        process_ = modules_.Add(std::make_unique<Module>(
            Module{Lower(std::filesystem::path(path).filename().string()), path, Origin::Process, 1}));
    }
    return HMODULE(process_);
}

HMODULE ModuleRegistry::Load(LPCSTR name) {
    std::string key = ModuleKey(name);
    if (key.empty()) return Fail<HMODULE>(name == nullptr ? ERROR_INVALID_PARAMETER : ERROR_MOD_NOT_FOUND);
    std::lock_guard lock(mutex_);
    auto builtin = builtins_.find(key);
    bool isBuiltin = builtin != builtins_.end();
    // Checked first so that a test can take the module away even while an
    // earlier load still holds it.
    if (isBuiltin && !builtin->second.available) return Fail<HMODULE>(ERROR_MOD_NOT_FOUND);
    // byKey_ also holds registered components, so they can be loaded by name without a file.
    auto loaded = byKey_.find(key);
    if (loaded != byKey_.end()) {
        ++modules_.Find(loaded->second)->loads;
        return HMODULE(loaded->second);
    }
    // A built-in wins over a file of the same name in the folders.
    return isBuiltin ? Add(key, key, Origin::Builtin) : LoadResourceLibrary(key);
}

std::optional<std::string> ModuleRegistry::FindInFolders(const std::string& key) {
    for (const std::string& folder : folders_ ? *folders_ : FoldersFromEnvironment()) {
        // Error codes throughout: nothing may throw out of LoadLibrary.
        std::error_code error;
        // The folder is listed rather than the path opened directly, because the key is lower case
        // and the file on disk may not be. A folder that cannot be opened gives no entries, and
        // the search goes on with the next one.
        for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
            std::error_code typeError;
            if (Lower(it->path().filename().string()) == key && it->is_regular_file(typeError))
                return it->path().string();
        }
    }
    return std::nullopt;
}

HMODULE ModuleRegistry::LoadResourceLibrary(const std::string& key) {
    std::optional<std::string> path = FindInFolders(key);
    if (!path) return Fail<HMODULE>(ERROR_MOD_NOT_FOUND);
    std::optional<std::vector<uint8_t>> bytes = ReadSmallFile(*path);
    // A file that cannot be read, exceeds the size limit or does not decode ends in the same
    // error. Decoding comes before Add, so a bad file leaves no module behind.
    std::optional<std::vector<ResourceEntry>> entries = bytes ? DecodeResourceFile(*bytes) : std::nullopt;
    if (!entries) return Fail<HMODULE>(ERROR_BAD_EXE_FORMAT);
    HMODULE module = Add(key, *path, Origin::ResourceLibrary);
    ResourceStore::Instance().AddEntries(module, std::move(*entries));
    return module;
}

BOOL ModuleRegistry::Free(HMODULE handle) {
    std::vector<std::function<void(HMODULE)>> handlers;
    {
        std::lock_guard lock(mutex_);
        Module* module = modules_.Find(handle.value);
        if (!module) return Fail<BOOL>(ERROR_INVALID_HANDLE);
        // The process and the components are permanent: for them the test below succeeds before
        // the count is touched. For the others, two loads need two calls: the first takes the
        // count from 2 to 1, the second to 0 and goes on to the removal.
        bool transient = module->origin == Origin::Builtin || module->origin == Origin::ResourceLibrary;
        if (!transient || --module->loads > 0) return TRUE;
        // The key is read from the module, so this must come before Remove. Once it is gone, the
        // next Load of the name makes a new module.
        byKey_.erase(module->key);
        modules_.Remove(handle.value);
        ResourceStore::Instance().RemoveModule(handle);
        // Copied under the lock, so that a handler added meanwhile cannot disturb the loop below.
        handlers = freeHandlers_;
    }
    // Outside the lock: a handler may ask the registry again.
    for (const auto& handler : handlers) handler(handle);
    return TRUE;
}

void ModuleRegistry::AddFreeHandler(std::function<void(HMODULE)> handler) {
    std::lock_guard lock(mutex_);
    freeHandlers_.push_back(std::move(handler));
}

FARPROC ModuleRegistry::Entry(HMODULE handle, LPCSTR entry) {
    std::lock_guard lock(mutex_);
    Module* module = modules_.Find(handle.value);
    if (!module) return Fail<FARPROC>(ERROR_INVALID_HANDLE);
    // Tested before the map lookup, which would read an ordinal as a string pointer.
    if (entry == nullptr || IS_INTRESOURCE(entry)) return Fail<FARPROC>(ERROR_PROC_NOT_FOUND);
    // Looked up at each call, so entries set after the module was loaded are found.
    auto builtin = builtins_.find(module->key);
    if (module->origin != Origin::Builtin || builtin == builtins_.end()) return Fail<FARPROC>(ERROR_PROC_NOT_FOUND);
    auto it = builtin->second.entries.find(entry);
    if (it == builtin->second.entries.end() || it->second == nullptr) return Fail<FARPROC>(ERROR_PROC_NOT_FOUND);
    return it->second;
}

HMODULE ModuleRegistry::Handle(LPCSTR name) {
    // Process takes mutex_ itself, so it must be called before the lock below; FileName keeps the
    // same order.
    if (name == nullptr) return Process();
    std::string key = ModuleKey(name);
    std::lock_guard lock(mutex_);
    auto it = byKey_.find(key);
    if (it == byKey_.end()) return Fail<HMODULE>(ERROR_MOD_NOT_FOUND);
    return HMODULE(it->second);
}

std::optional<std::string> ModuleRegistry::FileName(HMODULE handle) {
    if (!handle) handle = Process();
    std::lock_guard lock(mutex_);
    Module* module = modules_.Find(handle.value);
    if (!module) return Fail<std::optional<std::string>>(ERROR_INVALID_HANDLE);
    return module->fileName;
}

bool ModuleRegistry::IsLive(HMODULE handle) {
    std::lock_guard lock(mutex_);
    return modules_.Find(handle.value) != nullptr;
}

}  // namespace vxp
