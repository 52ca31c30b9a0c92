// The chart base's member table as plain starting values, without its
// member objects: what the state rows that an older state lacks take
// (VX_ROW_DEFAULT, frame/state_row_macros.h).  Holds no handles or
// buffers, so a static copy needs no cleanup.  The chart kinds derive
// their own from it with their tables.
#pragma once

#include <type_traits>

#include "frame/rbase_ent_fields.h"

namespace vx::state {

struct RBaseEntDefaults {
#include "frame/member_declarations.h"
#undef VX_OBJECT
#define VX_OBJECT(type, name, property)
#include "frame/rbase_ent_members.h"
};
static_assert(std::is_trivially_destructible_v<RBaseEntDefaults>);

}  // namespace vx::state
