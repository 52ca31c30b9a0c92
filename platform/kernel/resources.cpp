// FindResource and its family, LoadString, and the registration calls of
// resources.h.  A null module means the process, as on the system.
#include "resources.h"

#include <atomic>
#include <cstring>

#include "module_registry.h"
#include "resource_store.h"

namespace vxp {
namespace {

HMODULE OrProcess(HMODULE module) { return module ? module : ModuleRegistry::Instance().Process(); }

// Sets the last error itself, so callers just return their failure value. They pass the module
// through OrProcess first, as null stands for the process only there.
bool CheckModule(HMODULE module) {
    if (ModuleRegistry::Instance().IsLive(module)) return true;
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
}

// The raw handle value, 0 while no module is set.
std::atomic<uint32_t> currentResourceModule{0};

}  // namespace

BOOL RegisterResource(HINSTANCE module, LPCSTR type, LPCSTR name, const void* data, size_t size) {
    module = OrProcess(module);
    // A null type or name would turn into the number 0 as a key, so it is refused. Null data is
    // fine with size 0 and registers an empty resource.
    if (!CheckModule(module) || !type || !name || (!data && size)) return FALSE;
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    ResourceStore::Instance().Add(module, MakeResourceKey(type), MakeResourceKey(name),
                                  std::vector<uint8_t>(bytes, bytes + size));
    return TRUE;
}

BOOL RegisterStrings(HINSTANCE module, std::span<const StringResource> strings) {
    module = OrProcess(module);
    if (!CheckModule(module)) return FALSE;
    // A null text is stored as an empty string, so the id exists and LoadString does not report it
    // as missing.
    for (const StringResource& s : strings) ResourceStore::Instance().AddString(module, s.id, s.text ? s.text : "");
    return TRUE;
}

HINSTANCE CurrentResourceModule() { return HINSTANCE(currentResourceModule.load()); }
// Stored as given, without asking whether the module is live; a null handle brings back the unset
// state.
void SetCurrentResourceModule(HINSTANCE module) { currentResourceModule = module.value; }

}  // namespace vxp

HRSRC FindResourceA(HMODULE hModule, LPCSTR lpName, LPCSTR lpType) {
    HMODULE module = vxp::OrProcess(hModule);
    if (!vxp::CheckModule(module)) return nullptr;
    if (!lpName || !lpType) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // Find takes the type before the name, the reverse of this function's parameters.
    return vxp::ResourceStore::Instance().Find(module, vxp::MakeResourceKey(lpType), vxp::MakeResourceKey(lpName));
}

// The resource handle doubles as its data handle: nothing is copied.
HGLOBAL LoadResource(HMODULE hModule, HRSRC hResInfo) {
    // The module is not put through OrProcess here: null matches a resource of any module, whereas
    // FindResourceA takes it as the process.
    if (!vxp::ResourceStore::Instance().Data(hModule, hResInfo.value)) {
        SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
        return nullptr;
    }
    return HGLOBAL(hResInfo.value);
}

LPVOID LockResource(HGLOBAL hResData) {
    const std::vector<uint8_t>* data = vxp::ResourceStore::Instance().Data(nullptr, hResData.value);
    if (!data) {
        SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
        return nullptr;
    }
    // Resources are read-only to their users; the system hands out a
    // writable-typed pointer all the same.  An empty resource still locks:
    // a null pointer would read as a failure.
    static const uint8_t empty = 0;
    return const_cast<uint8_t*>(data->empty() ? &empty : data->data());
}

DWORD SizeofResource(HMODULE hModule, HRSRC hResInfo) {
    const std::vector<uint8_t>* data = vxp::ResourceStore::Instance().Data(hModule, hResInfo.value);
    // An empty resource also answers 0, but leaves the last error alone.
    if (!data) {
        SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
        return 0;
    }
    return static_cast<DWORD>(data->size());
}

// Zero is this call's answer for success. There is nothing to release, as the store keeps the data
// until its module is removed.
BOOL FreeResource(HGLOBAL) { return FALSE; }

int LoadStringA(HINSTANCE hInstance, UINT uID, LPSTR lpBuffer, int nBufferMax) {
    // Checked before anything else because the buffer is emptied next, which needs room for one
    // character. From then on a failing call leaves an empty string behind.
    if (lpBuffer == nullptr || nBufferMax <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    *lpBuffer = '\0';
    HMODULE module = vxp::OrProcess(hInstance);
    if (!vxp::CheckModule(module)) return 0;
    std::optional<std::string> text = vxp::ResourceStore::Instance().String(module, uID);
    if (!text) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return 0;
    }
    // One place is kept for the terminator, which the returned length leaves out: "Hello" into a
    // buffer of 4 gives "Hel" and 3. A buffer of 1 gives an empty string and 0, with no error set.
    size_t copied = std::min<size_t>(text->size(), static_cast<size_t>(nBufferMax - 1));
    std::memcpy(lpBuffer, text->data(), copied);
    lpBuffer[copied] = '\0';
    return static_cast<int>(copied);
}
