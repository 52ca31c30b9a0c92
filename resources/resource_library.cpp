/*
 * Defines the chosen library's handle and character set, both starting at zero.
 */
#include "resources/resource_library.h"

HINSTANCE dllResourceInstance;
int dllResourceCharSet = 0;
