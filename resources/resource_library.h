// The resource library the application object chose at start-up, which
// replaces the built-in texts, menus, dialogs and bitmaps.  Kept here, below
// the chart code, because the string table reads it too.
#pragma once

#include "vxplatform.h"

extern HINSTANCE dllResourceInstance;  // the resource library chosen, or null
extern int dllResourceCharSet;         // its character set, 0 for no override
