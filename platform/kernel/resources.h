// Registration of a module's resources as C++ data, and the current resource
// module.  Registered data are copied, so the caller's may be temporaries.
#pragma once

#include <cstddef>
#include <span>

#include "vxplatform.h"

namespace vxp {

struct StringResource {
    UINT id;
    const char* text;
};

// Adds (or replaces) one resource of `module`.  `type` and `name` are
// MAKEINTRESOURCE numbers or texts, as FindResource takes them.  FALSE for a
// module handle that is not live.
VXPLATFORM_API BOOL RegisterResource(HINSTANCE module, LPCSTR type, LPCSTR name, const void* data, size_t size);

// Adds (or replaces) entries of the module's string table, read by LoadString.
VXPLATFORM_API BOOL RegisterStrings(HINSTANCE module, std::span<const StringResource> strings);

// The module whose resources the framework loads by default (its
// AfxGetResourceHandle/AfxSetResourceHandle); null until one is set.
VXPLATFORM_API HINSTANCE CurrentResourceModule();
VXPLATFORM_API void SetCurrentResourceModule(HINSTANCE module);

}  // namespace vxp
