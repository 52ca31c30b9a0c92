// Member table of BaseGrph, in the form of frame/rbase_ent_members.h (no
// include guard; the includer defines the row macros).  Three parts, in
// declaration order: axes and scaling, settings and view, layout,
// annotations and plotting.  Every member has a defined starting value,
// including those that the layout or range code later computes.
#include "graph2d/model/base_grph_axis_members.h"
#include "graph2d/model/base_grph_view_members.h"
#include "graph2d/model/base_grph_layout_members.h"

#undef VX_FIELD
#undef VX_ARRAY
#undef VX_LIST
#undef VX_OBJECT
