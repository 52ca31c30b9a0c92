// LoadLibrary and its family, and the registration calls of modules.h.
#include "modules.h"

#include <atomic>
#include <cstring>

#include "module_registry.h"

namespace vxp {

// These calls forward to the one registry instance, which does the locking and the name checks.
HINSTANCE RegisterModule(const std::string& name) { return ModuleRegistry::Instance().RegisterComponent(name); }
void RegisterBuiltinModule(const std::string& name) { ModuleRegistry::Instance().RegisterBuiltin(name); }
void RegisterBuiltinEntry(const std::string& module, const std::string& entry, FARPROC function) {
    ModuleRegistry::Instance().SetBuiltinEntry(module, entry, function);
}
void SetBuiltinModuleAvailable(const std::string& name, bool available) {
    ModuleRegistry::Instance().SetBuiltinAvailable(name, available);
}
void SetResourceFolders(std::vector<std::string> folders) { ModuleRegistry::Instance().SetFolders(std::move(folders)); }
void ResetResourceFolders() { ModuleRegistry::Instance().ResetFolders(); }
std::vector<std::string> ResourceFolders() { return ModuleRegistry::Instance().Folders(); }

}  // namespace vxp

namespace {
// Holds the last mode given to SetErrorMode. It is atomic so that concurrent calls each get the
// value they replaced.
std::atomic<UINT> errorMode{0};
}

HMODULE LoadLibraryA(LPCSTR lpLibFileName) { return vxp::ModuleRegistry::Instance().Load(lpLibFileName); }

// Every module here is data to the layer, so loading as a data file is the
// same load; a file handle is reserved by the system and must be null.
HMODULE LoadLibraryExA(LPCSTR lpLibFileName, HANDLE hFile, DWORD) {
    // Refused before the registry is reached, so no load is counted.
    if (hFile) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return LoadLibraryA(lpLibFileName);
}

BOOL FreeLibrary(HMODULE hLibModule) { return vxp::ModuleRegistry::Instance().Free(hLibModule); }

FARPROC GetProcAddress(HMODULE hModule, LPCSTR lpProcName) {
    return vxp::ModuleRegistry::Instance().Entry(hModule, lpProcName);
}

HMODULE GetModuleHandleA(LPCSTR lpModuleName) { return vxp::ModuleRegistry::Instance().Handle(lpModuleName); }

// Returns the length without the terminator, or nSize when the name was cut. For "/opt/app", 8
// characters, a size of 9 gives the whole name and 8; a size of 5 gives "/opt" and 5, with
// ERROR_INSUFFICIENT_BUFFER.
DWORD GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize) {
    std::optional<std::string> name = vxp::ModuleRegistry::Instance().FileName(hModule);
    // FileName has already set the last error.
    if (!name) return 0;
    if (lpFilename == nullptr || nSize == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    // nSize is at least 1 here, so the subtraction cannot wrap, and one byte is left for the
    // terminator.
    size_t copied = std::min<size_t>(name->size(), nSize - 1);
    std::memcpy(lpFilename, name->data(), copied);
    lpFilename[copied] = '\0';
    if (copied < name->size()) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return nSize;
    }
    return static_cast<DWORD>(copied);
}

UINT SetErrorMode(UINT uMode) {
    return errorMode.exchange(uMode);
}
