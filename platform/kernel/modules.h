// The module registry behind LoadLibrary, GetModuleHandle and GetProcAddress:
// the process, the components that register themselves (the library, the
// platform), the layer's built-in modules and the resource libraries loaded
// from the resource folder.
#pragma once

#include <string>
#include <vector>

#include "vxplatform.h"

namespace vxp {

// The handle of a component's own module, registered under `name` on the
// first call ("vxgraphs.dll"); later calls with the same name (any case)
// answer the same handle.  Such a module lives as long as the process:
// LoadLibrary counts loads on it, FreeLibrary never removes it.
VXPLATFORM_API HINSTANCE RegisterModule(const std::string& name);

// Built-in modules answer LoadLibrary without any file.  "msimg32.dll" is
// known from the start, without entries; other layers fill its entries in.
// The entry is served from then on, to modules loaded before or after.  A
// registration made by a static object runs only when its object file is
// linked: in the static test programs, keep it in a file that is linked for
// other reasons, or call a registration function from one.
VXPLATFORM_API void RegisterBuiltinModule(const std::string& name);
VXPLATFORM_API void RegisterBuiltinEntry(const std::string& module, const std::string& entry, FARPROC function);

// For tests: an unavailable built-in module fails LoadLibrary with
// ERROR_MOD_NOT_FOUND, as when the system lacks it.  Handles already loaded
// stay valid.
VXPLATFORM_API void SetBuiltinModuleAvailable(const std::string& name, bool available);

// The folders searched for resource libraries, in order.  Until this is
// called they come from VX_RESOURCE_PATH (folders separated by ':').  Only
// absolute folders count, never the working directory; an empty list means
// no resource library is ever found.
VXPLATFORM_API void SetResourceFolders(std::vector<std::string> folders);
// Back to VX_RESOURCE_PATH, read again at each search.
VXPLATFORM_API void ResetResourceFolders();
VXPLATFORM_API std::vector<std::string> ResourceFolders();

}  // namespace vxp
