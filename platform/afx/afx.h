// The framework core in one include: objects and run-time classes,
// strings, geometry, collections, exceptions, files and archives, and the
// application object.
#pragma once

#include "platform/afx/arrays.h"
#include "platform/afx/archive.h"
#include "platform/afx/cstring.h"
#include "platform/afx/diagnostics.h"
#include "platform/afx/exceptions.h"
#include "platform/afx/file.h"
#include "platform/afx/lists.h"
#include "platform/afx/maps.h"
#include "platform/afx/mem_file.h"
#include "platform/afx/module_state.h"
#include "platform/afx/object.h"
#include "platform/afx/position.h"
#include "platform/afx/rect.h"
#include "platform/afx/winapp.h"
